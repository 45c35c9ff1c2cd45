// Stateless services, all safe to call from several threads.

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "zyn/exceptions.h"
#include "zyn/export.h"
#include "zyn/strings.h"

namespace ZYN {

class ZYN_API StringUtil {
 public:
  // Forty lower-case hexadecimal digits. Throws GeneralException if the system refuses SHA-1.
  static UTF8String AStringToSHA1(const UTF8String& text);

  // What follows the last slash or backslash, on every system.
  static UTF16String ExtractFileName(const UTF16String& path);

  // `format` is a printf format of the caller's own with one conversion: "%d", "%llu" and "%lu"
  // respectively, with any flags and width.
  static UTF8String FromInt(int number, const char* format);
  static UTF8String FromSizet(std::size_t number, const char* format);
  static UTF8String FromUnsignedlong(std::uint32_t number, const char* format);
};

// The operations that touch the disk take a path as the operating system does, so a backslash
// separates only on Windows. A path that holds a zero names nothing.
class ZYN_API IOUtil {
 public:
  // Creates an empty folder inside the system's temporary folder, with an unguessable name and open
  // to the current user alone, and returns its absolute path. The caller removes it. Throws
  // boost::filesystem::filesystem_error.
  static UTF16String ZYNTempFolderPath();

  // Joins as text, with a slash unless either side has a slash or backslash at the seam. Nothing is
  // resolved, and an empty side gives the other one.
  static UTF16String AppendFilePath(const UTF16String& folder, const UTF16String& name);

  // True only for a regular file, or a symbolic link that leads to one.
  static bool IsFileExisted(const UTF16String& path);

  // Symbolic links are removed, not followed. Returns false if something had to be left; a folder
  // that is not there is no failure.
  static bool RemoveAll(const UTF8String& folder);
};

class ZYN_API HashUtil {
 public:
  using AStringHash = std::hash<UTF8String>;
};

// Each conversion keeps the value or throws NumericConverterException. "Long" and "ULong" are 32
// bits on every system.
class ZYN_API NumericConverter {
 public:
  static int SizeToInt(std::size_t value) { return Convert<int>(value); }
  static std::int64_t SizeToInt64(std::size_t value) { return Convert<std::int64_t>(value); }
  static std::uint32_t SizeToULong(std::size_t value) { return Convert<std::uint32_t>(value); }
  static std::size_t IntToSize(int value) { return Convert<std::size_t>(value); }
  static std::uint64_t IntToUInt64(int value) { return Convert<std::uint64_t>(value); }
  static std::size_t UInt64ToSize(std::uint64_t value) { return Convert<std::size_t>(value); }
  static std::uint32_t UInt64ToULong(std::uint64_t value) { return Convert<std::uint32_t>(value); }

  // With `throw_on_overflow` false, a value out of range gives the nearest one in range.
  static std::int32_t Int64ToLong(std::int64_t value, bool throw_on_overflow = true) {
    if (!throw_on_overflow) value = std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX);
    return Convert<std::int32_t>(value);
  }

 private:
  template <typename To, typename From>
  static To Convert(From value) {
    if (!std::in_range<To>(value)) throw NumericConverterException();
    return static_cast<To>(value);
  }
};

class ZYN_API SafeString {
 public:
  // Throws GeneralException, and copies nothing, if `count` exceeds `destination_size` or a pointer
  // is null. Copying no bytes always succeeds.
  static void memcpy_sf(void* destination, std::size_t destination_size, const void* source,
                        std::size_t count);
};

// Of the framework that is running, not the one a host was compiled against.
class ZYN_API Version {
 public:
  static int MajorVersion();
  static int MinorVersion();
  static int PointVersion();
};

class ZYN_API AssertOption {
 public:
  // Asked where a case thought impossible is met, which makes it a good place for a breakpoint.
  static bool IsAssertEnabled();
};

}  // namespace ZYN
