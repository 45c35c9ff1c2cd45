// The few pieces of the Protocol Buffers wire format that the bulk writer and reader spell out.

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <google/protobuf/io/coded_stream.h>

namespace ZYN::wire {

enum WireType : std::uint8_t {
  kVarint = 0,
  kFixed64 = 1,
  kLengthDelimited = 2,
  kStartGroup = 3,
  kEndGroup = 4,
  kFixed32 = 5,
};

// The fields of any map's entries.
inline constexpr int kKeyField = 1;
inline constexpr int kValueField = 2;

inline constexpr std::size_t kMaxVarintSize = 10;

constexpr std::uint32_t TagOf(int field, WireType type) {
  return static_cast<std::uint32_t>(field) << 3 | type;
}

constexpr WireType WireTypeOf(std::uint32_t tag) { return static_cast<WireType>(tag & 7); }

// A few numbers, encoded one after the other.
template <std::size_t kCount>
class Varints {
 public:
  template <typename... Numbers>
  explicit Varints(Numbers... numbers) {
    using google::protobuf::io::CodedOutputStream;
    std::uint8_t* end = bytes_.data();
    ((end = CodedOutputStream::WriteVarint64ToArray(numbers, end)), ...);
    size_ = end - bytes_.data();
  }

  std::string_view View() const { return {reinterpret_cast<const char*>(bytes_.data()), size_}; }

 private:
  std::array<std::uint8_t, kCount * kMaxVarintSize> bytes_;
  std::size_t size_;
};

template <typename... Numbers>
Varints(Numbers...) -> Varints<sizeof...(Numbers)>;

// Whether no byte is zero or above 127, which makes the text valid UTF-8 beyond doubt. Eight bytes
// at a time, the last eight perhaps again: subtracting one from each byte sets the top bit of one
// that was zero.
inline bool IsPlainAscii(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kTops = 0x8080808080808080;
  constexpr std::size_t kWord = sizeof kOnes;
  if (text.size() < kWord) {
    for (const char c : text) {
      if (c <= 0) return false;
    }
    return true;
  }
  for (std::size_t i = 0;; i = std::min(i + kWord, text.size() - kWord)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, kWord);
    if (((word - kOnes) | word) & kTops) return false;
    if (i == text.size() - kWord) return true;
  }
}

}  // namespace ZYN::wire
