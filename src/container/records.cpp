/*
 * Turns records into bytes and back. Writing measures the message, makes room and then serializes
 * into it; reading opens an archive entry, lets the caller's function parse it and reports a
 * failure with the entry's name.
 */
#include "container/records.h"

#include <utility>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>

#include "zynx_snapshot_stream.pb.h"

namespace ZYN {

// What SerializeWithCachedSizesToArray does, except that the stream is told to be deterministic
// here instead of asking the process-wide default. That sorts map entries and changes nothing else.
std::uint8_t* SerializeInOrder(const google::protobuf::MessageLite& message, std::size_t size,
                               std::uint8_t* out) {
  google::protobuf::io::EpsCopyOutputStream stream(out, static_cast<int>(size),
                                                   /*deterministic=*/true);
  // Relies on the sizes that ByteSizeLong cached in the message, so the message must not change in
  // between.
  return message._InternalSerialize(out, &stream);
}

bool AppendInOrder(const google::protobuf::MessageLite& message, std::string& bytes) {
  const std::size_t size = message.ByteSizeLong();
  // Compares with the room left, so that no sum can overflow: with 2147483600 bytes present, 47
  // more fit and 48 are refused.
  if (size > kMaxRecordSize - bytes.size()) return false;
  const std::size_t start = bytes.size();
  bytes.resize(start + size);
  // The address is taken after the resize, which may move the string.
  SerializeInOrder(message, size, reinterpret_cast<std::uint8_t*>(bytes.data() + start));
  return true;
}

std::optional<std::string> Serialize(const google::protobuf::MessageLite& record) {
  std::string bytes;
  if (!AppendInOrder(record, bytes)) return std::nullopt;
  return bytes;
}

bool ReadEntry(ZYNXArchive& archive, const UTF8String& name, const Reporter& reporter,
               const std::function<bool(google::protobuf::io::ZeroCopyInputStream*)>& parse) {
  const std::unique_ptr<ZYNXArchiveRecord> entry = archive.OpenRecord(name);
  if (!entry) {
    reporter.Error(kEntryMissing, name);
    return false;
  }
  if (auto* input = entry->GetInput()) {
    // Finish runs after a successful parse and can still fail the entry. An entry without an input
    // ends in the same error.
    if (parse(input) && entry->Finish()) return true;
  }
  reporter.Error(kEntryNotRead, name);
  return false;
}

UTF8String ReadSnapshotStreamRecord(const UTF8String& name, ZYNXArchive& archive,
                                    const Reporter& reporter) {
  ZYNX::PBSnapshotStream record;
  // ReadEntry has reported the failure by now.
  if (!ReadRecord(archive, name, reporter, record)) return {};
  return UTF8String(std::move(*record.mutable_blob()));
}

}  // namespace ZYN
