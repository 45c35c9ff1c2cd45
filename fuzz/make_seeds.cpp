// Fills FOLDER/file, FOLDER/record and FOLDER/keyframe from the tests' model with every kind, and
// FOLDER/file and FOLDER/record also with the tests' hostile containers and records.

#include <algorithm>
#include <iostream>
#include <string>

#include "bulk_seeds.h"
#include "container/records.h"
#include "selectors.h"
#include "support/hostile.h"
#include "support/round_trip.h"
#include "zynx_ikeyframe_animation.pb.h"
#include "zynx_iproperty_database.pb.h"
#include "zynx_iuniverse.pb.h"

namespace ZYN::fuzz {
namespace {

namespace fs = std::filesystem;

// Puts the selector in front as a single byte, which the fuzzers read back as data[0]. The highest
// one for a record is 39 + 3 = 42.
void WriteSeed(const fs::path& path, std::ptrdiff_t selector, const std::string& bytes) {
  test::WriteFile(path, static_cast<char>(selector) + bytes);
}

// Takes the fixed records out of a written container and makes each one a seed. Records that the
// container lacks are skipped. The position in kFixedRecords gives the selector, so "universe.zx"
// at 1 becomes 40. The container's stem starts the seed's name, as in "model-universe.zx", so that
// seeds from different containers do not overwrite each other.
void WriteFixedRecords(const fs::path& folder, const fs::path& file) {
  for (std::size_t i = 0; i < kFixedRecords.size(); ++i) {
    const std::string name(kFixedRecords[i]);
    if (const auto bytes = test::EntryBytes(file, name)) {
      WriteSeed(folder / (file.stem().string() + "-" + name), kKindCount + static_cast<int>(i),
                *bytes);
    }
  }
}

// Writes a change set that holds an exported part, changed attributes, a snapshot, a deletion and
// two references to a side file.
void WriteChangeSet(const fs::path& path) {
  const fs::path image = path.string() + ".png";
  test::WriteFile(image, "the bytes of an image");
  {
    // The inner block ends the exporter's life, and only then is the image copied in and the file
    // written.
    EntityAttributes attributes;
    attributes.SetStyles({"style"});
    attributes.SetTransform(test::CountingMatrix(1));
    SnapshotStream snapshot;
    snapshot.SetBlob("snapshot");
    const test::HostObject<IPart> part;

    ZYNXUpdateExporter exporter(test::PathOf(path));
    exporter.Context()->AddTextureRefFile(test::PathOf(image));
    exporter.Context()->AddExtensionDataRefFile(test::PathOf(image));
    exporter.Export(&part);
    exporter.Consume("changed", attributes);
    exporter.Consume(snapshot);
    exporter.Delete("deleted", DeleteContext());
    exporter.ExportRoot();
  }
  // Not earlier, since the exporter needs the image until its destructor has run.
  fs::remove(image);
}

// A part beside side entries that cannot all be extracted, and LZMA data that break off.
void WriteHostileFiles(const fs::path& folder) {
  test::RawFile file;
  file.AddObject(Kinds::PART, test::SampleNamed("PART").record->SerializeAsString());
  for (const test::SideFileCase& hostile : test::HostileSideFiles()) {
    test::WriteFile(folder / ("hostile-" + hostile.what + ".zynx"),
                    test::CraftedFile(file, hostile.entries));
  }
}

// A part beside side entries whose names all share the hash of a fixed seed.
void WriteNamesOfOneFixedHash(const fs::path& folder) {
  test::RawFile file;
  file.AddObject(Kinds::PART, test::SampleNamed("PART").record->SerializeAsString());
  // The names are what counts here, so each entry holds just one byte.
  std::vector<test::CraftedEntry> entries;
  for (const std::string& name : test::NamesOfOneFixedHash("TextureFileRefs/", 6)) {
    entries.push_back({.name = name, .data = "n"});
  }
  test::WriteFile(folder / "hostile-names-of-one-fixed-hash.zynx",
                  test::CraftedFile(file, entries));
}

// A universe and a property database whose ids all share the hash of a fixed seed, as a file and
// as records.
void WriteIdsOfOneFixedHash(const fs::path& folder) {
  ZYNX::PBIUniverse universe;
  auto* history = universe.mutable_aec_project_context()->mutable_project_history_context();
  ZYNX::PBPropertyDatabase database;
  // Each id goes into three lists of the universe and into the property map, where it also serves
  // as property id and schema type. So every one of these collections gets the same set of
  // colliding keys.
  for (const std::string& id : test::NamesOfOneFixedHash("history/", 6)) {
    history->add_organization()->set_organization_id(id);
    history->add_application()->set_application_id(id);
    history->add_owner_history_data()->set_owner_history_id(id);
    ZYNX::PBIProperty& property = (*database.mutable_properties())[id];
    property.set_property_id(id);
    ZYNX::PBPropertySchema schema;
    schema.set_type_id(id);
    property.mutable_property()->PackFrom(schema);
  }
  test::RawFile file;
  file.AddObject(Kinds::PART, test::SampleNamed("PART").record->SerializeAsString());
  file.AddFixedRecord("universe.zx", Serialize(universe).value());
  file.AddFixedRecord("property_database.zx", Serialize(database).value());
  const fs::path path = folder / "file/hostile-ids-of-one-fixed-hash.zynx";
  // The file has to be written first, because the record seeds are read back out of it.
  file.Write(path);
  WriteFixedRecords(folder / "record", path);
}

// The order matters at the start: model.zynx and changes.zynx must exist before WriteFixedRecords
// opens them. After that, each sample with a kind yields a whole file and a bare record, and a
// keyframe animation yields a blob as well.
void WriteSeeds(const fs::path& folder) {
  fs::create_directories(folder / "file");
  test::SampleModel().Write(folder / "file/model.zynx");
  WriteChangeSet(folder / "file/changes.zynx");
  WriteHostileFiles(folder / "file");
  WriteFixedRecords(folder / "record", folder / "file/model.zynx");
  WriteFixedRecords(folder / "record", folder / "file/changes.zynx");
  WriteBulkSeeds(folder / "record");

  for (const test::Sample& sample : test::Samples()) {
    // Without a kind there is no selector to write and no object to put into a file.
    if (!sample.kind) continue;
    test::FileWith(*sample.kind, *sample.record).Write(folder / "file" / sample.name);
    WriteSeed(folder / "record" / sample.name, *sample.kind, sample.record->SerializeAsString());
    if (const auto* animation =
            dynamic_cast<const ZYNX::PBIKeyframeAnimation*>(sample.record.get())) {
      // The selector has to agree with the blob, since the fuzzer picks the converter by it. An
      // animation that has no mesh counts as a transform; if it has no transform either, the blob
      // is empty and the seed is the selector alone.
      const bool is_mesh = animation->has_mesh();
      WriteSeed(folder / "keyframe" / sample.name, is_mesh ? kMeshBlob : kTransformBlob,
                is_mesh ? animation->mesh().SerializeAsString()
                        : animation->transform().SerializeAsString());
    }
  }
  WriteNamesOfOneFixedHash(folder / "file");
  WriteIdsOfOneFixedHash(folder);
  // Object tables and property databases that say a key over and over, deflated.
  for (const test::RepeatedKeysFile& repeated : test::RepeatedKeyFiles(10'000)) {
    test::WriteFile(folder / "file" / ("repeated-" + repeated.what + ".zynx"), repeated.bytes);
  }
}

}  // namespace
}  // namespace ZYN::fuzz

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "Usage: make_seeds FOLDER\n";
    return 2;
  }
  ZYN::fuzz::WriteSeeds(argv[1]);
}
