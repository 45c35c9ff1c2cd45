/*
 * Turns property values of many types into text and holds the owning containers for them. Numbers
 * go through NumberText and the two kinds of set through ListText, which calls ToString on each
 * element, so that nested sets print as nested brackets. A Measure wraps a single value, and one
 * with a unit appends the unit's id.
 */
#include "zyn/property_values.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "zyn/exceptions.h"

namespace ZYN {
namespace {

template <typename Number>
UTF8String NumberText(Number number) {
  std::array<char, 32> text;  // the longest double takes 24
  // Without a precision, to_chars writes a double in the shortest form that reads back as the same
  // value, whatever the locale.
  const char* end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
  return UTF8String(std::string_view(text.data(), end));
}

// A null entry keeps its place as empty text: 1, null, 2 gives "[1, , 2]".
template <typename Value>
UTF8String ListText(const std::vector<std::unique_ptr<Value>>& values) {
  UTF8String text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i != 0) text += ", ";
    if (values[i]) text += values[i]->ToString();
  }
  text += "]";
  return text;
}

}  // namespace

UTF8String ValueNull::ToString() const { return {}; }

UTF8String ValueInt::ToString() const { return NumberText(value_); }

UTF8String ValueUInt::ToString() const { return NumberText(value_); }

UTF8String ValueLong::ToString() const { return NumberText(value_); }

UTF8String ValueDouble::ToString() const { return NumberText(value_); }

UTF8String ValueBoolean::ToString() const { return value_ ? "true" : "false"; }

UTF8String ValueLogical::ToString() const {
  if (value_ == ValueLogicalEnum::kTrue) return "true";
  return value_ == ValueLogicalEnum::kFalse ? "false" : "unknown";
}

UTF8String ValueAString::ToString() const { return value_; }

UTF8String ValueWString::ToString() const { return UTF8String(value_); }

UTF8String ValueJSON::ToString() const { return UTF8String(value_); }

// Lends the bytes without copying, so the pointer holds only as long as this value keeps them.
void ValueBinary::Value(const char*& bytes, std::size_t& size) const {
  bytes = bytes_.data();
  size = bytes_.size();
}

UTF8String ValueBinary::ToString() const {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(2 * bytes_.size());
  // Unsigned, since a negative char would index outside the digits. Byte 47 gives 2 and 15, so
  // "2f".
  for (const unsigned char byte : bytes_) {
    text += kDigits[byte / 16];
    text += kDigits[byte % 16];
  }
  return UTF8String(std::move(text));
}

UTF8String ValueTime::ToString() const {
  const std::tm& time = value_.Value();
  std::array<char, 96> text;  // enough for six fields of any value
  // tm counts years from 1900 and months from 0. The long long constants widen the sums, so that
  // extreme fields do not overflow an int.
  std::snprintf(text.data(), text.size(), "%04lld-%02lld-%02dT%02d:%02d:%02dZ",
                time.tm_year + 1900LL, time.tm_mon + 1LL, time.tm_mday, time.tm_hour, time.tm_min,
                time.tm_sec);
  return text.data();
}

UTF8String ValuePoint2D::ToString() const {
  return "(" + NumberText(value_.U()) + ", " + NumberText(value_.V()) + ")";
}

UTF8String ValuePoint3D::ToString() const {
  return "(" + NumberText(value_.X()) + ", " + NumberText(value_.Y()) + ", " +
         NumberText(value_.Z()) + ")";
}

// Takes ownership. Null is dropped here, whereas ValueSet::Add stores it, which keeps later values
// at their positions.
void ValueIdSet::Add(ValueId* id) {
  if (id) ids_.push_back(std::unique_ptr<ValueId>(id));
}

const ValueId* ValueIdSet::At(std::size_t index) const {
  return index < ids_.size() ? ids_[index].get() : nullptr;
}

UTF8String ValueIdSet::ToString() const { return ListText(ids_); }

void ValueSet::Add(IValue* value) { values_.push_back(std::unique_ptr<IValue>(value)); }

// Null means either an index past the end or a null that was added.
const IValue* ValueSet::At(std::size_t index) const {
  return index < values_.size() ? values_[index].get() : nullptr;
}

UTF8String ValueSet::ToString() const { return ListText(values_); }

// Refusing null here lets ToString dereference the value unchecked.
Measure::Measure(IValue* value) : value_(value) {
  if (!value_) throw GeneralException("A measure needs a value");
}

UTF8String Measure::ToString() const { return value_->ToString(); }

UTF8String MeasureWithUnit::ToString() const {
  if (unit_type_id_.IsEmpty()) return Measure::ToString();
  return Measure::ToString() + " " + unit_type_id_;
}

}  // namespace ZYN
