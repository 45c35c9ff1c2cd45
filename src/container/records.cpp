#include "container/records.h"

#include <utility>

#include "zynx_snapshot_stream.pb.h"

namespace ZYN {

std::optional<std::string> Serialize(const google::protobuf::MessageLite& record) {
  std::string bytes;
  if (!record.SerializeToString(&bytes)) return std::nullopt;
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
    if (parse(input) && entry->Finish()) return true;
  }
  reporter.Error(kEntryNotRead, name);
  return false;
}

UTF8String ReadSnapshotStreamRecord(const UTF8String& name, ZYNXArchive& archive,
                                    const Reporter& reporter) {
  ZYNX::PBSnapshotStream record;
  if (!ReadRecord(archive, name, reporter, record)) return {};
  return UTF8String(std::move(*record.mutable_blob()));
}

}  // namespace ZYN
