// The values that properties hold.
//
// Values form trees: whatever receives a value by pointer owns it from that moment, even if the
// call then fails, and lends it out for as long as it lives itself.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "zyn/export.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

enum class ValueLogicalEnum : int { kFalse = 0, kTrue = 1, kUnknown = 2 };
enum class ValueIdTypeEnum : int { kUnknown = 0, kObjectId = 1, kPropertyId = 2 };

class ZYN_API IValue {
 public:
  IValue() = default;
  IValue(const IValue&) = delete;
  IValue& operator=(const IValue&) = delete;
  virtual ~IValue() = default;

  // Text values give their text. Numbers use the fewest digits that read back exactly, in no
  // particular locale.
  virtual UTF8String ToString() const = 0;
};

// Its text is empty.
class ZYN_API ValueNull : public IValue {
 public:
  UTF8String ToString() const override;
};

class ZYN_API ValueInt : public IValue {
 public:
  explicit ValueInt(std::int32_t value) : value_(value) {}
  std::int32_t Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  std::int32_t value_;
};

class ZYN_API ValueUInt : public IValue {
 public:
  explicit ValueUInt(std::uint32_t value) : value_(value) {}
  std::uint32_t Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  std::uint32_t value_;
};

class ZYN_API ValueLong : public IValue {
 public:
  explicit ValueLong(std::int64_t value) : value_(value) {}
  std::int64_t Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  std::int64_t value_;
};

class ZYN_API ValueDouble : public IValue {
 public:
  explicit ValueDouble(double value) : value_(value) {}
  double Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  double value_;
};

// Its text is "true" or "false".
class ZYN_API ValueBoolean : public IValue {
 public:
  explicit ValueBoolean(bool value) : value_(value) {}
  bool Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  bool value_;
};

// Its text is "true", "false" or "unknown".
class ZYN_API ValueLogical : public IValue {
 public:
  explicit ValueLogical(ValueLogicalEnum value) : value_(value) {}
  ValueLogicalEnum Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  ValueLogicalEnum value_;
};

class ZYN_API ValueAString : public IValue {
 public:
  explicit ValueAString(UTF8String value) : value_(std::move(value)) {}
  const UTF8String& Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  UTF8String value_;
};

class ZYN_API ValueWString : public IValue {
 public:
  explicit ValueWString(UTF16String value) : value_(std::move(value)) {}
  const UTF16String& Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  UTF16String value_;
};

// The text is kept as given and not checked.
class ZYN_API ValueJSON : public IValue {
 public:
  explicit ValueJSON(UTF16String value) : value_(std::move(value)) {}
  const UTF16String& Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  UTF16String value_;
};

// Its text is two lower-case hexadecimal digits a byte.
class ZYN_API ValueBinary : public IValue {
 public:
  // Copies the bytes.
  ValueBinary(const char* bytes, std::size_t size) : bytes_(bytes, bytes + size) {}
  // `bytes` is lent, and may be null when `size` is zero.
  void Value(const char*& bytes, std::size_t& size) const;
  UTF8String ToString() const override;

 private:
  std::vector<char> bytes_;
};

// Its text has the form "2024-02-29T13:05:09Z".
class ZYN_API ValueTime : public IValue {
 public:
  explicit ValueTime(const Time& value) : value_(value) {}
  const Time& Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  Time value_;
};

// Its text has the form "(u, v)".
class ZYN_API ValuePoint2D : public IValue {
 public:
  explicit ValuePoint2D(const ParameterPosition& value) : value_(value) {}
  const ParameterPosition& Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  ParameterPosition value_;
};

// Its text has the form "(x, y, z)".
class ZYN_API ValuePoint3D : public IValue {
 public:
  explicit ValuePoint3D(const Position& value) : value_(value) {}
  const Position& Value() const { return value_; }
  UTF8String ToString() const override;

 private:
  Position value_;
};

// Refers to an object or to another property.
class ZYN_API ValueId : public ValueAString {
 public:
  explicit ValueId(UTF8String id, ValueIdTypeEnum type = ValueIdTypeEnum::kUnknown)
      : ValueAString(std::move(id)), type_(type) {}
  ValueIdTypeEnum IdType() const { return type_; }
  void SetIdType(ValueIdTypeEnum type) { type_ = type; }

 private:
  ValueIdTypeEnum type_;
};

// Keeps order and duplicates. Its text has the form "[a, b]".
class ZYN_API ValueIdSet : public IValue {
 public:
  // A null id is ignored.
  void Add(ValueId* id);
  std::size_t Size() const { return ids_.size(); }
  // Null only past the end.
  const ValueId* At(std::size_t index) const;
  UTF8String ToString() const override;

 private:
  std::vector<std::unique_ptr<ValueId>> ids_;
};

// Keeps order and duplicates. Its text has the form "[a, b]".
class ZYN_API ValueSet : public IValue {
 public:
  // A null value takes a place too, as an empty cell of a table row must.
  void Add(IValue* value);
  std::size_t Size() const { return values_.size(); }
  // Null for an empty place and past the end.
  const IValue* At(std::size_t index) const;
  UTF8String ToString() const override;

 private:
  std::vector<std::unique_ptr<IValue>> values_;
};

// A measured quantity. Its text is that of its value.
class ZYN_API Measure : public IValue {
 public:
  // Accepts a value of any kind. Throws GeneralException for null.
  explicit Measure(IValue* value);
  const IValue* Value() const { return value_.get(); }
  UTF8String ToString() const override;

 private:
  std::unique_ptr<IValue> value_;
};

// Its text is that of its value, followed by a space and the unit if there is one.
class ZYN_API MeasureWithUnit : public Measure {
 public:
  MeasureWithUnit(IValue* value, const UTF8String& unit_type_id)
      : Measure(value), unit_type_id_(unit_type_id) {}
  const UTF8String& CloudServiceUnitTypeId() const { return unit_type_id_; }
  UTF8String ToString() const override;

 private:
  UTF8String unit_type_id_;
};

}  // namespace ZYN
