/*
 * Gives checked access to a Variant, which holds one value of one kind, and defines the default
 * and the equality of Time. Each setter replaces both the value and its kind. Each getter asks for
 * exactly one kind and throws GeneralException on another, with no conversion between kinds.
 */
#include "zyn/values.h"

#include <tuple>
#include <utility>

#include "zyn/exceptions.h"

namespace ZYN {
namespace {

using Kind = Variant::ValueTypeEnum;

// The enumerator's number is the index of the alternative in the storage, so the order of
// ValueTypeEnum and the order of the alternatives must change together.
template <Kind kKind, typename Storage>
const auto& Get(const Storage& storage) {
  const auto* value = std::get_if<static_cast<std::size_t>(kKind)>(&storage);
  if (!value) throw GeneralException("The Variant holds another kind of value: ask Type() first.");
  return *value;
}

// Takes a copy, because the value may be the one that is being replaced.
template <Kind kKind, typename Storage, typename Value>
void Set(Storage& storage, Value value) {
  // Chosen by index, not by type, because int and std::int32_t are commonly the same type and kInt
  // and kLong could not be told apart.
  storage.template emplace<static_cast<std::size_t>(kKind)>(std::move(value));
}

// Ties references to the fields, so `time` must outlive the result. Weekday, day of the year and
// the daylight saving flag are left out and do not affect equality.
auto Fields(const std::tm& time) {
  return std::tie(time.tm_year, time.tm_mon, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

}  // namespace

Time::Time() : value_() {
  // tm_year counts from 1900 and tm_wday from Sunday, so this is Thursday, 1 January 1970, at
  // midnight.
  value_.tm_year = 70;
  value_.tm_mday = 1;
  value_.tm_wday = 4;
}

bool Time::operator==(const Time& other) const { return Fields(value_) == Fields(other.value_); }

int Variant::IntValue() const { return Get<Kind::kInt>(value_); }
std::int32_t Variant::LongValue() const { return Get<Kind::kLong>(value_); }
bool Variant::BoolValue() const { return Get<Kind::kBool>(value_); }
float Variant::FloatValue() const { return Get<Kind::kFloat>(value_); }
// The getters that return references point into the Variant: setting a new value ends them.
const UTF8String& Variant::AStringValue() const { return Get<Kind::kAString>(value_); }
const UTF16String& Variant::WStringValue() const { return Get<Kind::kWString>(value_); }
const Time& Variant::TimeValue() const { return Get<Kind::kTime>(value_); }
const Blob& Variant::BlobValue() const { return Get<Kind::kBlob>(value_); }
const IdSet& Variant::IdSetValue() const { return Get<Kind::kIdSet>(value_); }
double Variant::DoubleValue() const { return Get<Kind::kDouble>(value_); }

void Variant::SetIntValue(int value) { Set<Kind::kInt>(value_, value); }
void Variant::SetLongValue(std::int32_t value) { Set<Kind::kLong>(value_, value); }
void Variant::SetBoolValue(bool value) { Set<Kind::kBool>(value_, value); }
void Variant::SetFloatValue(float value) { Set<Kind::kFloat>(value_, value); }
void Variant::SetAStringValue(UTF8String value) { Set<Kind::kAString>(value_, std::move(value)); }
void Variant::SetWStringValue(UTF16String value) { Set<Kind::kWString>(value_, std::move(value)); }
void Variant::SetTimeValue(const Time& value) { Set<Kind::kTime>(value_, value); }
void Variant::SetBlobValue(Blob value) { Set<Kind::kBlob>(value_, std::move(value)); }
void Variant::SetIdSetValue(IdSet value) { Set<Kind::kIdSet>(value_, std::move(value)); }
void Variant::SetDoubleValue(double value) { Set<Kind::kDouble>(value_, value); }

}  // namespace ZYN
