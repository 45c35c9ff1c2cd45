#include "support/containers.h"

#include <istream>
#include <iterator>
#include <stdexcept>

#include <google/protobuf/text_format.h>

#include "container/archive.h"
#include "support/files.h"

namespace ZYN::test {

void ParseText(std::string_view text, google::protobuf::Message& record) {
  if (!google::protobuf::TextFormat::ParseFromString(std::string(text), &record)) {
    throw std::runtime_error("Not a " + record.GetTypeName() + ": " + std::string(text));
  }
}

void RawFile::AddObject(ObjectKind kind, std::string bytes, const std::string& name) {
  auto& row = (*root.mutable_sco_table()->mutable_objectid_to_sco_delegate_map())[name];
  row.set_type(kind);
  row.set_file_path(name);
  entries[name] = std::move(bytes);
}

void RawFile::AddFixedRecord(const std::string& name, std::string bytes) {
  if (name == "universe.zx") root.set_universe_file_path(name);
  if (name == "property_database.zx") root.set_property_database_file_path(name);
  if (name == "snapshot_stream.zx") root.set_snapshot_stream_file_path(name);
  entries[name] = std::move(bytes);
}

void RawFile::Write(const std::filesystem::path& path) const {
  ZYNXArchive archive(PathOf(path), /*read_only=*/false);
  for (const auto& [name, bytes] : entries) static_cast<void>(archive.AddRecord(bytes, name));
  static_cast<void>(archive.AddRecord(root.SerializeAsString(), "root.zx"));
}

std::optional<std::string> EntryBytes(const std::filesystem::path& path, const std::string& name) {
  ZYNXArchive archive(PathOf(path), /*read_only=*/true);
  const auto entry = archive.OpenRecord(UTF8String(name));
  if (!entry) return std::nullopt;
  std::istream* stream = entry->GetStream();
  if (!stream) throw std::runtime_error("Cannot read " + name);
  return std::string(std::istreambuf_iterator<char>(*stream), {});
}

ZYNX::PBSCODelegate RowOf(const std::filesystem::path& path, const std::string& object_id) {
  const auto root = StoredRecord<ZYNX::PBRoot>(path, "root.zx");
  const auto& table = root.sco_table().objectid_to_sco_delegate_map();
  const auto row = table.find(object_id);
  if (row == table.end()) throw std::runtime_error("No row for the object " + object_id);
  return row->second;
}

}  // namespace ZYN::test
