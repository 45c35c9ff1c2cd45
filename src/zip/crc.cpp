#include "zip/crc.h"

#include <libdeflate.h>

namespace ZYN::zip {

// libdeflate's, because it uses carry-less multiplication where the processor has it: three times
// zlib's speed on large entries.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
  return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

}  // namespace ZYN::zip
