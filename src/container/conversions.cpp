/*
 * Converts times between the framework and protobuf, and holds the small path and version mappings
 * of the container. Both time directions split off whole 400-year cycles, let <chrono> work on the
 * remainder, and add the cycles back, so they must use the same constants. Neither touches its
 * output before it is sure to succeed.
 */
#include "container/conversions.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include <zyn/gmk.h>

namespace ZYN {
namespace {

namespace chrono = std::chrono;

// <chrono> ends at the year 32767 and std::tm does not. The calendar repeats every 400 years, so
// whole cycles are counted apart and <chrono> gets the rest.
constexpr std::int64_t kYearsPerCycle = 400;
// 400 Gregorian years have 146097 days. The first factor is 64 bits wide because the product,
// 12622780800, overflows 32.
constexpr std::int64_t kSecondsPerCycle = std::int64_t{146097} * 24 * 60 * 60;

// Fields out of range carry over, so month 12 is next January.
std::int64_t SecondsSinceEpoch(const std::tm& time) {
  const std::int64_t year = std::int64_t{time.tm_year} + 1900 + time.tm_mon / 12;
  const chrono::year_month month =
      chrono::year(static_cast<int>(year % kYearsPerCycle)) / chrono::January +
      chrono::months(time.tm_mon % 12);
  // Days are added as a plain count, so day 0 is the last of the month before. For January 1,
  // 1970, <chrono> sees the year 370, four cycles too early, and the four cycles added below bring
  // the sum to 0.
  const std::int64_t days =
      std::int64_t{chrono::sys_days{month / 1}.time_since_epoch().count()} + time.tm_mday - 1;
  return year / kYearsPerCycle * kSecondsPerCycle +
         ((days * 24 + time.tm_hour) * 60 + time.tm_min) * 60 + time.tm_sec;
}

}  // namespace

bool ConvertZYNTimeToPBTimestamp(google::protobuf::Timestamp* timestamp, const Time& time) {
  const std::int64_t seconds = SecondsSinceEpoch(time.Value());
  // A time with the same seconds as a default-constructed `Time` counts as none.
  if (!timestamp || seconds == SecondsSinceEpoch(Time().Value())) return false;
  timestamp->set_seconds(seconds);
  timestamp->set_nanos(0);
  return true;
}

bool ConvertPBTimestampToZYNTime(Time& time, const google::protobuf::Timestamp& timestamp) {
  if (timestamp.seconds() == 0) return false;
  // Quotient and remainder both round toward zero, so they add up for times before 1970 as well.
  // Nanoseconds are dropped.
  const chrono::sys_seconds instant(chrono::seconds(timestamp.seconds() % kSecondsPerCycle));
  // Rounds down, not toward zero: -1 second falls on December 31, 1969, and leaves a clock of
  // 23:59:59.
  const chrono::sys_days day = chrono::floor<chrono::days>(instant);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss clock(instant - day);
  const std::int64_t year =
      timestamp.seconds() / kSecondsPerCycle * kYearsPerCycle + static_cast<int>(date.year());
  // `tm_year` is an int, which a 64-bit count of seconds can exceed.
  if (!std::in_range<int>(year - 1900)) return false;

  std::tm value = {};
  value.tm_year = static_cast<int>(year - 1900);
  value.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  value.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  value.tm_hour = static_cast<int>(clock.hours().count());
  value.tm_min = static_cast<int>(clock.minutes().count());
  value.tm_sec = static_cast<int>(clock.seconds().count());
  // Right for the full date too, since a cycle is exactly 20871 weeks.
  value.tm_wday = static_cast<int>(chrono::weekday(day).c_encoding());
  value.tm_yday =
      static_cast<int>((day - chrono::sys_days{date.year() / chrono::January / 1}).count());
  time = Time(value);
  return true;
}

UTF16String ExtDataFileRefsFolder() { return u"ExtDataFileRefs"; }
UTF16String TextureFileRefsFolder() { return u"TextureFileRefs"; }

UTF16String NormalizeEntryPath(const UTF16String& path) {
  std::u16string units(path.View());
  std::replace(units.begin(), units.end(), u'\\', u'/');
  return UTF16String(std::move(units));
}

int ConvertZYNVersionToGMKMajorVersion(int framework_major_version) {
  switch (framework_major_version) {
    case 11:
      return 228;
    case 12:
      return 229;
    case 13:
      return 230;
    // The result for an unlisted version, older or newer, depends on the kernel in use.
    default:
      if (framework_major_version != Version::MajorVersion()) AssertOption::IsAssertEnabled();
      return GMKUtil::GMKMajorVersion();
  }
}

}  // namespace ZYN
