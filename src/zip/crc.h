#pragma once

#include <zlib.h>

#include <cstdint>
#include <string_view>

namespace ZYN::zip {

// The CRC-32 of the bytes, continued from `crc`, which is 0 to start.
inline std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace ZYN::zip
