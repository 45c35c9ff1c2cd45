#include "support/containers.h"

#include <cstdint>
#include <istream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/wire_format_lite.h>

#include "container/archive.h"
#include "container/records.h"
#include "support/files.h"
#include "zip/format.h"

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
  // The table in one order, so that every process writes the file alike.
  static_cast<void>(archive.AddRecord(Serialize(root).value(), "root.zx"));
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

namespace {

void Zero(std::string& bytes, std::size_t offset, std::size_t count) {
  if (offset > bytes.size() || count > bytes.size() - offset) {
    throw std::runtime_error("Not a container as expected");
  }
  bytes.replace(offset, count, count, '\0');
}

// The payload of the first field of this number and the length-delimited wire type, as an offset
// into `bytes` and a size; nothing if there is none.
std::optional<std::pair<std::size_t, std::size_t>> FieldOf(std::string_view bytes, int number) {
  using google::protobuf::internal::WireFormatLite;
  google::protobuf::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                               static_cast<int>(bytes.size()));
  while (const std::uint32_t tag = input.ReadTag()) {
    if (tag == WireFormatLite::MakeTag(number, WireFormatLite::WIRETYPE_LENGTH_DELIMITED)) {
      std::uint32_t size = 0;
      if (!input.ReadVarint32(&size)) break;
      return std::pair<std::size_t, std::size_t>(input.CurrentPosition(), size);
    }
    if (!WireFormatLite::SkipField(&input, tag)) break;
  }
  return std::nullopt;
}

}  // namespace

std::string WithoutDates(std::string container) {
  using zip::Get;
  constexpr std::size_t kLocalTime = 10, kLocalCrc = 14, kLocalNameSize = 26;
  constexpr std::size_t kTime = 12, kCrc = 16, kStoredSize = 20, kNameSize = 28, kOffset = 42;
  if (container.size() < zip::kEndSize) throw std::runtime_error("Not a container");
  std::size_t header = Get<std::uint32_t>(&container[container.size() - zip::kEndSize + 16]);
  while (header + zip::kCentralHeaderSize <= container.size() &&
         container.compare(header, 4, zip::kCentralHeaderSignature) == 0) {
    const char* central = &container[header];
    const std::size_t name_size = Get<std::uint16_t>(central + kNameSize);
    const std::size_t local = Get<std::uint32_t>(central + kOffset);
    const std::string name = container.substr(header + zip::kCentralHeaderSize, name_size);
    const std::size_t stored_size = Get<std::uint32_t>(central + kStoredSize);
    const std::size_t next = header + zip::kCentralHeaderSize + name_size +
                             Get<std::uint16_t>(central + kNameSize + 2) +
                             Get<std::uint16_t>(central + kNameSize + 4);
    Zero(container, header + kTime, 4);
    Zero(container, local + kLocalTime, 4);
    if (name == "root.zx") {
      Zero(container, header + kCrc, 4);
      Zero(container, local + kLocalCrc, 4);
      const std::size_t data = local + zip::kLocalHeaderSize +
                               Get<std::uint16_t>(&container[local + kLocalNameSize]) +
                               Get<std::uint16_t>(&container[local + kLocalNameSize + 2]);
      const std::string_view whole = container;
      const std::string_view root = whole.substr(data, stored_size);
      constexpr int kHeaderField = 1, kDateField = 4;
      if (const auto root_header = FieldOf(root, kHeaderField)) {
        const auto date = FieldOf(root.substr(root_header->first, root_header->second), kDateField);
        if (date) Zero(container, data + root_header->first + date->first, date->second);
      }
    }
    header = next;
  }
  return container;
}

}  // namespace ZYN::test
