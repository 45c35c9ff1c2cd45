/*
 * Turns text into a hex digest, paths into file names and numbers into text, and copies memory
 * with a bounds check. The number conversions share one formatter, which takes a printf format
 * from the caller. Failures of the digest or the copy are thrown as GeneralException.
 */
#include "zyn/util.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace ZYN {
namespace {

template <typename Number>
UTF8String Format(const char* format, Number number) {
  // This call only measures: 42 with "%d" gives 2, without the terminating zero.
  const int length = std::snprintf(nullptr, 0, format, number);
  std::string text(NumericConverter::IntToSize(length), '\0');
  // The extra 1 is for the terminating zero, which lands on the string's own; without it the last
  // character would be cut.
  std::snprintf(text.data(), text.size() + 1, format, number);
  return UTF8String(std::move(text));
}

}  // namespace

UTF8String StringUtil::AStringToSHA1(const UTF8String& text) {
  unsigned char digest[SHA_DIGEST_LENGTH];
  if (EVP_Digest(text.Data(), text.Length(), digest, nullptr, EVP_sha1(), nullptr) != 1) {
    throw GeneralException("SHA-1 is not available: check the OpenSSL configuration.");
  }
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * sizeof digest);
  for (unsigned char byte : digest) {
    // High half first, so 0xAF becomes "af".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return UTF8String(std::move(hex));
}

UTF16String StringUtil::ExtractFileName(const UTF16String& path) {
  // Either slash separates: "a/b\c.txt" gives "c.txt", and a path that ends in a slash gives an
  // empty name.
  const std::size_t separator = path.View().find_last_of(u"/\\");
  if (separator == std::u16string_view::npos) return path;
  return UTF16String(path.View().substr(separator + 1));
}

UTF8String StringUtil::FromInt(int number, const char* format) { return Format(format, number); }

UTF8String StringUtil::FromSizet(std::size_t number, const char* format) {
  // The number is passed as unsigned long long, so `format` needs a matching conversion such as
  // %llu.
  return Format<unsigned long long>(format, number);
}

UTF8String StringUtil::FromUnsignedlong(std::uint32_t number, const char* format) {
  return Format<unsigned long>(format, number);
}

void SafeString::memcpy_sf(void* destination, std::size_t destination_size, const void* source,
                           std::size_t count) {
  // Comes before the checks, so copying nothing is allowed even with null pointers.
  if (count == 0) return;
  if (!destination || !source || count > destination_size) {
    throw GeneralException("A buffer is missing, or too small for the bytes to be copied into it.");
  }
  std::memcpy(destination, source, count);
}

int Version::MajorVersion() { return 13; }
int Version::MinorVersion() { return 0; }
int Version::PointVersion() { return 0; }

bool AssertOption::IsAssertEnabled() { return false; }

}  // namespace ZYN
