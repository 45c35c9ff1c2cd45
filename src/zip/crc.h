#pragma once

#include <cstdint>
#include <string_view>

namespace ZYN::zip {

// The CRC-32 that ZIP stores, of `bytes` following those whose CRC-32 is `crc`.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace ZYN::zip
