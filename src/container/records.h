// The fixed record names, and the way of any record from and to its bytes.

#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <google/protobuf/io/zero_copy_stream.h>
#include <zyn/strings.h>

#include "container/archive.h"
#include "container/events.h"

namespace google::protobuf {
class MessageLite;
}

namespace ZYN {

inline UTF8String RootRecordName() { return "root.zx"; }
inline UTF8String UniverseRecordName() { return "universe.zx"; }
inline UTF8String PropertyDatabaseRecordName() { return "property_database.zx"; }
inline UTF8String SnapshotStreamRecordName() { return "snapshot_stream.zx"; }

// How deep property values are written and read, where the value of a database entry is at depth 1.
// They nest through Any, which hides them from the parser's own limit.
inline constexpr int kMaxValueDepth = 100;

// The most that Protocol Buffers writes or parses.
inline constexpr std::size_t kMaxRecordSize = INT_MAX;

// Every record goes to bytes through these three, which write the entries of a map in the order of
// their keys. The generated code would follow its hash table, whose order changes with each
// process, so the same model would give other bytes each time. (Values packed into an Any hold no
// map, so Any::PackFrom needs no such care.)
//
// Writes `message` to `out` and returns the end. `size` is what ByteSizeLong has just answered for
// it, and `out` has room for that many bytes.
std::uint8_t* SerializeInOrder(const google::protobuf::MessageLite& message, std::size_t size,
                               std::uint8_t* out);
// False, and nothing appended, for a message that would make `bytes` 2 GiB or more.
[[nodiscard]] bool AppendInOrder(const google::protobuf::MessageLite& message, std::string& bytes);
// Nothing for a record of 2 GiB or more.
std::optional<std::string> Serialize(const google::protobuf::MessageLite& record);

// Lets `parse` read the entry. False, and reported, if it is missing or not read whole.
bool ReadEntry(ZYNXArchive& archive, const UTF8String& name, const Reporter& reporter,
               const std::function<bool(google::protobuf::io::ZeroCopyInputStream*)>& parse);

// `Record` is a generated message, or a class that parses like one. After a failure it may be
// half-filled.
template <typename Record>
bool ReadRecord(ZYNXArchive& archive, const UTF8String& name, const Reporter& reporter,
                Record& record) {
  return ReadEntry(archive, name, reporter,
                   [&record](auto* input) { return record.ParseFromZeroCopyStream(input); });
}

// The record's blob; empty if it cannot be read.
UTF8String ReadSnapshotStreamRecord(const UTF8String& name, ZYNXArchive& archive,
                                    const Reporter& reporter);

}  // namespace ZYN
