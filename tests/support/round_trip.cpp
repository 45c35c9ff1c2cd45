/*
 * Drives the public exporter and importer on files in temporary folders. Event logs, settings and
 * the collector are attached before anything is written or loaded, and the job is finished when
 * the constructor returns. An Import can write its model out again, so a test can go from file to
 * model and back.
 */
#include "support/round_trip.h"

namespace ZYN::test {
namespace {

class WithChangeKeys : public ModelingServiceSettings {
  bool WantChangeKey(SnapshotVersionEnum& /*version*/) const override { return true; }
};

}  // namespace

Exported::Exported(const std::function<void(ZYNXExporter&)>& write) {
  // Declared before the exporter and so destroyed after it, since the exporter's context is given
  // its address.
  const WithChangeKeys settings;
  ZYNXExporter exporter(PathOf(path()));
  exporter.Context()->SetEventManager(&events_);
  exporter.Context()->SetModelingSettings(&settings);
  exporter.Context()->SetSupportedExtensions({"extension"});
  write(exporter);
  exporter.ExportRoot();
}

Exported::Exported(const IObject& object)
    : Exported([&object](ZYNXExporter& exporter) { ExportObject(exporter, object); }) {}

Import::Import(const std::filesystem::path& path, const UTF8String& prefix) { Load(path, prefix); }

Import::Import(const RawFile& file, const UTF8String& prefix) {
  const TempFolder folder;
  file.Write(folder / "raw.zynx");
  Load(folder / "raw.zynx", prefix);
}

void Import::Load(const std::filesystem::path& path, const UTF8String& prefix) {
  // The importer is given pointers to collector_ and events_. The class declares both ahead of
  // importer_, so they outlive it.
  ZYNXImporter& importer = importer_.emplace(PathOf(path));
  importer.Context()->SetObjectCollector(&collector_);
  importer.Context()->SetEventManager(&events_);
  importer.Context()->SetObjectIdPrefix(prefix);
  importer.Load();
}

Exported Import::ExportAgain() const {
  return Exported(
      [this](ZYNXExporter& exporter) { ExportModel(exporter, importer().Universe(), collector_); });
}

RawFile FileWith(ObjectKind kind, const google::protobuf::Message& record) {
  RawFile file;
  file.AddObject(kind, record.SerializeAsString());
  return file;
}

}  // namespace ZYN::test
