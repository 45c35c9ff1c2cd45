// The value types that the interfaces pass around. All copy deeply and move cheaply.

#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <variant>

#include "zyn/export.h"
#include "zyn/sets.h"
#include "zyn/spatial.h"
#include "zyn/specified.h"
#include "zyn/strings.h"
#include "zyn/units.h"

namespace ZYN {

// Opaque black by default. Fractions outside 0..1 are kept.
class ZYN_API Color {
 public:
  Color() = default;
  Color(double red, double green, double blue, double alpha = 1.0)
      : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

  double FractionRed() const { return red_; }
  double FractionGreen() const { return green_; }
  double FractionBlue() const { return blue_; }
  double FractionAlpha() const { return alpha_; }

  friend bool operator==(const Color&, const Color&) = default;

 private:
  double red_ = 0.0;
  double green_ = 0.0;
  double blue_ = 0.0;
  double alpha_ = 1.0;
};

// A calendar date and time of day in UTC, kept as given.
class ZYN_API Time {
 public:
  // 1970-01-01 00:00:00, which stands for "no time".
  Time();
  explicit Time(const std::tm& value) : value_(value) {}

  const std::tm& Value() const { return value_; }

  // Compares the fields from the year to the second, and no others.
  bool operator==(const Time& other) const;

 private:
  std::tm value_;
};

// Opaque bytes.
class ZYN_API Blob {
 public:
  Blob() = default;
  // Copies the bytes, which may be null if `size` is 0.
  Blob(std::size_t size, const void* bytes)
      : bytes_(std::string_view(static_cast<const char*>(bytes), size)) {}

  // Never null. Valid until the blob changes.
  const char* Buffer() const { return bytes_.data(); }
  std::size_t Size() const { return bytes_.size(); }

  friend bool operator==(const Blob&, const Blob&) = default;

 private:
  std::string bytes_;
};

// One value of ten kinds, or none.
class ZYN_API Variant {
 public:
  enum class ValueTypeEnum : int {
    kNone = 0,
    kInt = 1,
    kLong = 2,
    kBool = 3,
    kFloat = 4,
    kAString = 5,
    kWString = 6,
    kTime = 7,
    kBlob = 8,
    kIdSet = 9,
    kDouble = 10,
  };

  ValueTypeEnum Type() const { return static_cast<ValueTypeEnum>(value_.index()); }

  // Nothing is converted: each throws GeneralException if the value is of another kind.
  int IntValue() const;
  std::int32_t LongValue() const;
  bool BoolValue() const;
  float FloatValue() const;
  const UTF8String& AStringValue() const;
  const UTF16String& WStringValue() const;
  const Time& TimeValue() const;
  const Blob& BlobValue() const;
  const IdSet& IdSetValue() const;
  double DoubleValue() const;

  void SetIntValue(int value);
  void SetLongValue(std::int32_t value);
  void SetBoolValue(bool value);
  void SetFloatValue(float value);
  void SetAStringValue(UTF8String value);
  void SetWStringValue(UTF16String value);
  void SetTimeValue(const Time& value);
  void SetBlobValue(Blob value);
  void SetIdSetValue(IdSet value);
  void SetDoubleValue(double value);

  friend bool operator==(const Variant&, const Variant&) = default;

 private:
  // In the order of ValueTypeEnum.
  std::variant<std::monostate, int, std::int32_t, bool, float, UTF8String, UTF16String, Time, Blob,
               IdSet, double>
      value_;
};

}  // namespace ZYN
