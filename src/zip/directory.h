#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zip/format.h"
#include "zip/os.h"

namespace ZYN::zip {

// What the central directory claims of an entry. Nothing here has been checked.
struct Entry {
  std::string name;
  std::uint16_t version_needed;
  std::uint16_t flags;
  Method method;
  std::uint32_t crc;
  std::uint32_t compressed_size;
  std::uint32_t size;
  std::uint32_t header_offset;
};

struct Directory {
  std::vector<Entry> entries;
  bool cut_short = false;  // the end record promises more entries than these
};

// Reads headers for as long as they are whole. A file that is no ZIP archive has no entries.
Directory ReadDirectory(const File& file, std::uint64_t file_size);

// The same, but keeps only the first entry of this name, and reads no further.
Directory FindInDirectory(const File& file, std::uint64_t file_size, std::string_view name);

}  // namespace ZYN::zip
