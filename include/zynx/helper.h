#pragma once

#include <zyn/api.h>
#include <zynx/export.h>

namespace ZYN {

// Questions about a file that need no importer. Safe to call from several threads.
class ZYNX_API ZYNXHelper {
 public:
  // Reads that one record and nothing else. Not specified if the file has none that can be read.
  // Throws FileException if the file is missing or cannot be opened.
  static IsValueSpecifiedEnum QuerySnapshotStream(const UTF16String& path, SnapshotStream& stream);
};

}  // namespace ZYN
