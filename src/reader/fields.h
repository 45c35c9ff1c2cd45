// The helpers through which every family takes a value out of a record, and later answers with it.

#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <zyn/exceptions.h>
#include <zyn/values.h>

#include "container/conversions.h"
#include "zynx_color.pb.h"
#include "zynx_itransformable.pb.h"
#include "zynx_iunit.pb.h"
#include "zynx_plane.pb.h"

namespace ZYN {

// A text ends at its first zero byte; data does not.
inline UTF8String TextOf(const std::string& field) { return UTF8String(field.c_str()); }
inline UTF16String WideTextOf(const std::string& field) { return UTF16String(TextOf(field)); }
inline UTF8String BytesOf(const std::string& field) { return {field.data(), field.size()}; }
inline Blob BlobOf(const std::string& field) { return Blob(field.size(), field.data()); }

template <typename T>
std::optional<T> OptionalOf(bool present, T value) {
  if (!present) return std::nullopt;
  return value;
}

// What `convert` makes of each entry of a repeated field.
template <typename Entry, typename Convert>
auto ListOf(const google::protobuf::RepeatedPtrField<Entry>& field, Convert convert) {
  std::vector<std::invoke_result_t<Convert, const Entry&>> list;
  list.reserve(field.size());
  for (const Entry& entry : field) list.push_back(convert(entry));
  return list;
}

// Nothing for "no time", which is also what an absent field reads as.
std::optional<Time> TimeOf(const google::protobuf::Timestamp& record);

Color ConvertPBColorToZYNColor(const ZYNX::PBColor& record);
std::optional<Color> ColorOf(bool present, const ZYNX::PBColor& record);
Position ConvertPBPointToZYNPosition(const ZYNX::PBPoint& record);
Vector ConvertPBVectorToZYNVector(const ZYNX::PBVector& record);
UnitVector ConvertPBUnitVectorToZYNVector(const ZYNX::PBUnitVector& record);
Plane ConvertPBPlaneToZYNPlane(const ZYNX::PBPlane& record);

// Nothing unless there are exactly 16 elements.
std::optional<Matrix3d> ConvertPBMatrix3dToZYNMatrix3d(const ZYNX::PBMatrix3d& record);
std::optional<Matrix3d> ConvertPBITransformableToZYNMatrix3d(const ZYNX::PBITransformable& record);

// The same, with the identity in place of nothing.
Matrix3d MatrixOf(const ZYNX::PBMatrix3d& record);
Matrix3d MatrixOf(const ZYNX::PBITransformable& record);

struct Units {
  UnitTypeEnum length = UnitTypeEnum::kNull;
  UnitTypeEnum display_length = UnitTypeEnum::kNull;
  UnitTypeEnum display_angle = UnitTypeEnum::kNull;
};
Units ConvertPBIUnitToZYNUnits(const ZYNX::PBIUnit& record);

// The `visible` field of a record in which its absence means visible.
template <typename Record>
bool VisibleUnlessHidden(const Record& record) {
  return !record.has_visible() || record.visible().is_visible();
}

// The body of a getter of x, y and z.
void Split(const auto& value, double& x, double& y, double& z) {
  x = value.X();
  y = value.Y();
  z = value.Z();
}

// The bodies of optional getters. None touches an out parameter unless it answers kSpecified.

template <typename T>
IsValueSpecifiedEnum AnswerWith(const T& value, T& out) {
  out = value;
  return kSpecified;
}

template <typename T>
IsValueSpecifiedEnum AnswerIf(bool specified, const T& value, T& out) {
  return specified ? AnswerWith(value, out) : kNotSpecified;
}

template <typename T>
IsValueSpecifiedEnum Answer(const std::optional<T>& value, T& out) {
  return value ? AnswerWith(*value, out) : kNotSpecified;
}

template <typename T>
IsValueSpecifiedEnum Answer(const std::optional<std::pair<T, T>>& pair, T& first, T& second) {
  if (!pair) return kNotSpecified;
  first = pair->first;
  second = pair->second;
  return kSpecified;
}

template <typename T>
IsValueSpecifiedEnum Answer(const std::optional<T>& value, double& x, double& y, double& z) {
  if (!value) return kNotSpecified;
  Split(*value, x, y, z);
  return kSpecified;
}

template <typename T>
IsValueSpecifiedEnum AnswerUnlessEmpty(const T& value, T& out) {
  return AnswerIf(!value.IsEmpty(), value, out);
}

inline IsValueSpecifiedEnum AnswerUnlessNull(UnitTypeEnum unit, UnitTypeEnum& out) {
  return AnswerIf(unit != UnitTypeEnum::kNull, unit, out);
}

// Entry `index` of a list; not specified past the end.
template <typename T>
IsValueSpecifiedEnum AnswerAt(const std::vector<T>& list, std::uint64_t index, T& out) {
  return index < list.size() ? AnswerWith(list[index], out) : kNotSpecified;
}

// The same for a list of pairs.
template <typename First, typename Second>
IsValueSpecifiedEnum AnswerAt(const std::vector<std::pair<First, Second>>& list,
                              std::uint64_t index, First& first, Second& second) {
  if (index >= list.size()) return kNotSpecified;
  first = list[index].first;
  second = list[index].second;
  return kSpecified;
}

// The two ways in which an accessor throws past the end. Hosts rely on the types and the texts.

template <typename T>
const T& At(const std::vector<T>& list, std::uint64_t index) {
  if (index >= list.size()) throw std::out_of_range("invalid vector subscript");
  return list[index];
}

template <typename T>
const T& At(const std::vector<T>& list, std::uint64_t index, const char* error_text) {
  if (index >= list.size()) throw GeneralException(error_text);
  return list[index];
}

}  // namespace ZYN
