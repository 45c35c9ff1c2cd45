#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What reading and writing share of the ZIP format (PKWARE's APPNOTE, section 4).

namespace ZYN::zip {

inline constexpr std::string_view kLocalHeaderSignature = "PK\3\4";
inline constexpr std::string_view kCentralHeaderSignature = "PK\1\2";
inline constexpr std::string_view kEndSignature = "PK\5\6";
inline constexpr std::string_view kZip64EndSignature = "PK\6\6";
inline constexpr std::string_view kZip64LocatorSignature = "PK\6\7";

// Without the names, extra fields and comments that follow.
inline constexpr std::size_t kLocalHeaderSize = 30;
inline constexpr std::size_t kCentralHeaderSize = 46;
inline constexpr std::size_t kEndSize = 22;
inline constexpr std::size_t kZip64EndSize = 56;
inline constexpr std::size_t kZip64LocatorSize = 20;

// A field with all bits set says that the value is in a ZIP64 record.
inline constexpr std::uint16_t kOverflow16 = 0xFFFF;
inline constexpr std::uint32_t kOverflow32 = 0xFFFFFFFF;

inline constexpr std::uint16_t kFormatVersion = 63;  // 6.3
inline constexpr std::uint16_t kEncryptedFlag = 0x0001;
inline constexpr std::uint16_t kUtf8NameFlag = 0x0800;

enum class Method : std::uint16_t { kStored = 0, kDeflate = 8, kBzip2 = 12, kLzma = 14 };

// How much of a file is read or decoded at a time: few system calls, and still well within the
// processor's second-level cache when the bytes are parsed.
inline constexpr std::size_t kBlockSize = std::size_t{256} << 10;

// The little-endian integer at `bytes`.
template <typename Integer>
Integer Get(const char* bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < sizeof(Integer); ++i) {
    value |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return static_cast<Integer>(value);
}

// Appends the value as a little-endian integer of the given type.
template <typename Integer>
void Put(std::string& out, std::uint64_t value) {
  for (std::size_t i = 0; i < sizeof(Integer); ++i) out += static_cast<char>(value >> (8 * i));
}

}  // namespace ZYN::zip
