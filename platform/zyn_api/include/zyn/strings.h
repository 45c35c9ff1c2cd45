#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "zyn/export.h"
#include "zyn/keyed_hash.h"

namespace ZYN {

class UTF16String;

// Any bytes with their length: zero bytes and ill-formed UTF-8 are kept as they are. Strings are
// ordered by unsigned byte value.
class ZYN_API UTF8String {
 public:
  UTF8String() = default;
  // Takes the bytes before the first zero. Null gives the empty string.
  // NOLINTNEXTLINE(google-explicit-constructor): a literal is a string.
  UTF8String(const char* text) : bytes_(text ? text : "") {}
  UTF8String(const char* bytes, std::size_t length) : bytes_(std::string_view(bytes, length)) {}
  explicit UTF8String(std::string_view bytes) : bytes_(bytes) {}
  explicit UTF8String(std::string bytes) : bytes_(std::move(bytes)) {}
  // A lone surrogate becomes U+FFFD. Throws NumericConverterException if the result could reach 2
  // GiB.
  explicit UTF8String(const UTF16String& text);

  // Never null, and followed by a zero byte. Valid until the string changes.
  const char* Data() const { return bytes_.c_str(); }
  // In bytes.
  std::size_t Length() const { return bytes_.size(); }
  bool IsEmpty() const { return bytes_.empty(); }
  std::string_view View() const { return bytes_; }

  UTF8String& operator+=(const UTF8String& tail) {
    bytes_ += tail.bytes_;
    return *this;
  }
  friend UTF8String operator+(UTF8String head, const UTF8String& tail) {
    head += tail;
    return head;
  }
  friend bool operator==(const UTF8String&, const UTF8String&) = default;
  friend std::strong_ordering operator<=>(const UTF8String& a, const UTF8String& b) {
    return a.bytes_ <=> b.bytes_;
  }

 private:
  std::string bytes_;
};

// Any 16-bit code units with their length. Strings are ordered by code unit.
class ZYN_API UTF16String {
 public:
  UTF16String() = default;
  // Takes the code units before the first zero. Null gives the empty string.
  // NOLINTNEXTLINE(google-explicit-constructor): a literal is a string.
  UTF16String(const char16_t* text) : units_(text ? text : u"") {}
  UTF16String(const char16_t* units, std::size_t length)
      : units_(std::u16string_view(units, length)) {}
  explicit UTF16String(std::u16string_view units) : units_(units) {}
  explicit UTF16String(std::u16string units) : units_(std::move(units)) {}
  // An ill-formed sequence becomes U+FFFD. Throws NumericConverterException if the text reaches 2
  // GiB.
  explicit UTF16String(const UTF8String& text);

  // Never null, and followed by a zero. Valid until the string changes.
  const char16_t* Data() const { return units_.c_str(); }
  // In code units.
  std::size_t Length() const { return units_.size(); }
  bool IsEmpty() const { return units_.empty(); }
  std::u16string_view View() const { return units_; }

  // Works in place, by Unicode's rules and whatever the locale. The length can change.
  void ToLower();

  UTF16String& operator+=(const UTF16String& tail) {
    units_ += tail.units_;
    return *this;
  }
  friend UTF16String operator+(UTF16String head, const UTF16String& tail) {
    head += tail;
    return head;
  }
  friend bool operator==(const UTF16String&, const UTF16String&) = default;
  friend std::strong_ordering operator<=>(const UTF16String& a, const UTF16String& b) {
    return a.units_ <=> b.units_;
  }

 private:
  std::u16string units_;
};

}  // namespace ZYN

// Keyed once for each process, so that no file can choose ids that crowd one bucket of a table.
// The same text gets the same hash only within one process.
template <>
struct std::hash<ZYN::UTF8String> {
  std::size_t operator()(const ZYN::UTF8String& text) const {
    return static_cast<std::size_t>(ZYN::KeyedHash::OfProcess()(text.View()));
  }
};

template <>
struct std::hash<ZYN::UTF16String> {
  std::size_t operator()(const ZYN::UTF16String& text) const {
    return static_cast<std::size_t>(ZYN::KeyedHash::OfProcess()(
        {reinterpret_cast<const char*>(text.Data()), text.Length() * sizeof(char16_t)}));
  }
};
