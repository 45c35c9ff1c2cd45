// ZYNX files made and inspected without the exporter and the importer. Whatever fails, throws.

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>

#include "container/kinds.h"

namespace ZYN::test {

void ParseText(std::string_view text, google::protobuf::Message& record);

template <typename Record>
Record Parse(std::string_view text) {
  Record record;
  ParseText(text, record);
  return record;
}

// A full file unless the root is changed.
struct RawFile {
  RawFile() { root.mutable_full_metadata(); }

  // Lists the record in the object table, under its own name.
  void AddObject(ObjectKind kind, std::string bytes, const std::string& name = "object.zx");
  // Names one of the fixed records in the root.
  void AddFixedRecord(const std::string& name, std::string bytes);

  // An entry "root.zx" takes the place of `root`.
  void Write(const std::filesystem::path& path) const;

  ZYNX::PBRoot root;
  std::map<std::string, std::string> entries;
};

// Nothing if the container has no such entry.
std::optional<std::string> EntryBytes(const std::filesystem::path& path, const std::string& name);

template <typename Record>
Record StoredRecord(const std::filesystem::path& path, const std::string& name) {
  Record record;
  if (!record.ParseFromString(EntryBytes(path, name).value())) {
    throw std::runtime_error("Cannot parse " + name);
  }
  return record;
}

// The row of the object table.
ZYNX::PBSCODelegate RowOf(const std::filesystem::path& path, const std::string& object_id);

// A container's bytes with what follows from the moment of writing set to zero: the DOS time and
// date of every entry, the date in the header of "root.zx", and that entry's CRC-32. Takes a
// container without ZIP64 records or a comment, whose root is stored.
std::string WithoutDates(std::string container);

}  // namespace ZYN::test
