/*
 * Reads the snapshot stream of an existing archive, opened read-only, without an exporter.
 */
#include <utility>

#include <zynx/helper.h>

#include "container/records.h"

namespace ZYN {

IsValueSpecifiedEnum ZYNXHelper::QuerySnapshotStream(const UTF16String& path,
                                                     SnapshotStream& stream) {
  ZYNXArchive archive(path, /*read_only=*/true);
  UTF8String blob = ReadSnapshotStreamRecord(SnapshotStreamRecordName(), archive, Reporter());
  // An empty blob counts as no stream, and the caller's object is left untouched.
  if (blob.IsEmpty()) return kNotSpecified;
  stream.SetBlob(std::move(blob));
  return kSpecified;
}

}  // namespace ZYN
