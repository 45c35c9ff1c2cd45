// Mappings that must agree in both directions, kept side by side. Those of a single family's
// enumerations are in enums/.

#pragma once

#include <google/protobuf/timestamp.pb.h>
#include <zyn/util.h>
#include <zyn/values.h>

#include "zynx_unit.pb.h"

namespace ZYN {

// For an enumeration that the framework and the schema number alike, from 0 to `last`.
template <typename To, typename From>
To KeepInRange(From value, auto last, auto fallback) {
  const int number = static_cast<int>(value);
  const bool known = number >= 0 && number <= static_cast<int>(last);
  return static_cast<To>(known ? number : static_cast<int>(fallback));
}

// The same, where a value out of range counts as an impossible case.
template <typename To, typename From>
To KeepInRangeOrAssert(From value, auto last, auto fallback) {
  const To kept = KeepInRange<To>(value, last, fallback);
  if (static_cast<int>(kept) != static_cast<int>(value)) AssertOption::IsAssertEnabled();
  return kept;
}

inline ZYNX::PBUnitType ConvertZYNUnitTypeToPBUnitType(UnitTypeEnum unit) {
  return KeepInRange<ZYNX::PBUnitType>(unit, ZYNX::YEAR, ZYNX::NULL_);
}
inline UnitTypeEnum ConvertPBUnitTypeToZYNUnitType(ZYNX::PBUnitType unit) {
  return KeepInRange<UnitTypeEnum>(unit, ZYNX::YEAR, ZYNX::NULL_);
}

// Times are whole seconds in UTC, and zero seconds mean "no time". Both return false, and leave
// their output alone, for no time or one that the other side cannot represent.
bool ConvertZYNTimeToPBTimestamp(google::protobuf::Timestamp* timestamp, const Time& time);
bool ConvertPBTimestampToZYNTime(Time& time, const google::protobuf::Timestamp& timestamp);

// The container's two folders of side files.
UTF16String ExtDataFileRefsFolder();
UTF16String TextureFileRefsFolder();

// Turns backslashes into slashes, and changes nothing else.
UTF16String NormalizeEntryPath(const UTF16String& path);

// The kernel that shipped with a major version of the framework; the running one for any other.
int ConvertZYNVersionToGMKMajorVersion(int framework_major_version);

}  // namespace ZYN
