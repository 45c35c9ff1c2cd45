#include "writer/text.h"

#include <cstddef>
#include <string_view>

namespace ZYN {
namespace {

struct Sequence {
  std::size_t length;
  bool well_formed;
};

// Measures the multi-byte sequence at the start of `bytes`. An ill-formed one ends before the first
// byte that cannot continue it, as Unicode recommends.
Sequence Measure(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0xC2 || lead > 0xF4) return {1, false};
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
  unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (std::size_t i = 1; i < length; ++i, low = 0x80, high = 0xBF) {
    if (i == bytes.size()) return {i, false};
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < low || byte > high) return {i, false};
  }
  return {length, true};
}

}  // namespace

std::string Text(const UTF8String& text) {
  const std::string_view bytes = text.View();
  std::string result;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const Sequence sequence = Measure(bytes.substr(i));
    if (!sequence.well_formed) {
      result.append(bytes.substr(copied, i - copied)).append("\xEF\xBF\xBD");
      copied = i + sequence.length;
    }
    i += sequence.length;
  }
  result.append(bytes.substr(copied));
  return result;
}

std::string Text(const UTF16String& text) { return Text(UTF8String(text)); }

}  // namespace ZYN
