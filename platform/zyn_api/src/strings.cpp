/*
 * Converts text between UTF-8 and UTF-16 and lowers its case, with ICU doing the work. Plain ASCII
 * is copied unit by unit without ICU. The rest goes through Produce, which sizes the buffer, and
 * malformed input becomes replacement characters instead of an error.
 */
#include "zyn/strings.h"

#include <algorithm>
#include <cstdint>

#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include "zyn/exceptions.h"
#include "zyn/util.h"

namespace ZYN {
namespace {

constexpr UChar32 kReplacementCharacter = 0xFFFD;

template <typename View>
bool IsAscii(View text) {
  // Works for signed char too: a byte above 0x7F turns into a negative int, whose high bits are
  // set.
  return std::all_of(text.begin(), text.end(), [](auto unit) { return (unit & ~0x7F) == 0; });
}

// Runs an ICU operation, `length = write(buffer, capacity, status)`, and once more if `guess` units
// were too few.
template <typename String, typename Write>
String Produce(std::size_t guess, Write write) {
  String result(guess, 0);
  for (;;) {
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length =
        write(result.data(), NumericConverter::SizeToInt(result.size()), &status);
    const bool retry = status == U_BUFFER_OVERFLOW_ERROR;
    if (U_FAILURE(status) && !retry) {
      throw GeneralException(UTF8String("Text can not be converted: ") + u_errorName(status));
    }
    // On overflow ICU reports the full length needed, so this grows the buffer for the second run;
    // on success it trims the excess.
    result.resize(NumericConverter::IntToSize(length));
    if (!retry) return result;
  }
}

std::string ToUtf8(std::u16string_view text) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  // ICU counts the result in 32 bits, and a code unit can take three bytes.
  if (text.size() > INT32_MAX / 3) throw NumericConverterException();
  const int size = static_cast<int>(text.size());
  // The guess is one byte per unit, so a lone "é" overflows at 1 and is written again with 2.
  return Produce<std::string>(text.size(), [&](char* out, int capacity, UErrorCode* status) {
    std::int32_t length = 0;
    u_strToUTF8WithSub(out, capacity, &length, text.data(), size, kReplacementCharacter, nullptr,
                       status);
    return length;
  });
}

std::u16string ToUtf16(std::string_view text) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  const int size = NumericConverter::SizeToInt(text.size());
  // UTF-16 never needs more units than UTF-8 has bytes, so the first run has room enough.
  return Produce<std::u16string>(text.size(), [&](char16_t* out, int capacity, UErrorCode* status) {
    std::int32_t length = 0;
    u_strFromUTF8WithSub(out, capacity, &length, text.data(), size, kReplacementCharacter, nullptr,
                         status);
    return length;
  });
}

}  // namespace

UTF8String::UTF8String(const UTF16String& text) : bytes_(ToUtf8(text.View())) {}

UTF16String::UTF16String(const UTF8String& text) : units_(ToUtf16(text.View())) {}

void UTF16String::ToLower() {
  const int size = NumericConverter::SizeToInt(units_.size());
  units_ =
      Produce<std::u16string>(units_.size(), [&](char16_t* out, int capacity, UErrorCode* status) {
        // The empty locale is ICU's root, so the result does not depend on the machine's language.
        // Lowering can lengthen text: "İ" becomes two units.
        return u_strToLower(out, capacity, units_.data(), size, /*locale=*/"", status);
      });
}

}  // namespace ZYN
