#include "container/conversions.h"

#include <climits>
#include <cstdint>

#include "container/enums/cameras.h"
#include "container/enums/properties.h"
#include "container/enums/universe.h"
#include "support/matchers.h"
#include "writer/text.h"

namespace ZYN::test {
namespace {

google::protobuf::Timestamp Stamp(std::int64_t seconds) {
  google::protobuf::Timestamp stamp;
  stamp.set_seconds(seconds);
  return stamp;
}

TEST(ConversionsTest, TimesAgreeWithTheCLibrary) {
  // Around 1970, a leap day, past 2038, before year 0, and past the end of <chrono>'s calendar.
  for (const std::int64_t seconds : {1LL, -1LL, 951'868'799LL, 4'107'542'400LL, -70'000'000'000LL,
                                     60'000'000'000'000'000LL, -60'000'000'000'000'000LL}) {
    SCOPED_TRACE(seconds);
    const Time expected = TimeAt(seconds);
    Time time;
    ASSERT_TRUE(ConvertPBTimestampToZYNTime(time, Stamp(seconds)));
    EXPECT_EQ(time, expected);
    EXPECT_EQ(time.Value().tm_wday, expected.Value().tm_wday);
    EXPECT_EQ(time.Value().tm_yday, expected.Value().tm_yday);

    google::protobuf::Timestamp stamp;
    ASSERT_TRUE(ConvertZYNTimeToPBTimestamp(&stamp, expected));
    EXPECT_EQ(stamp.seconds(), seconds);
  }
}

TEST(ConversionsTest, CalendarFieldsOutOfRangeCarryOver) {
  for (const int field : {-13, 0, 14, 400, INT_MAX, INT_MIN}) {
    std::tm value = {};
    value.tm_year = 100;
    value.tm_mon = value.tm_mday = value.tm_hour = value.tm_min = value.tm_sec = field;
    google::protobuf::Timestamp stamp;
    ASSERT_TRUE(ConvertZYNTimeToPBTimestamp(&stamp, Time(value)));
    EXPECT_EQ(stamp.seconds(), timegm(&value)) << field;
  }
}

TEST(ConversionsTest, NoTimeAndImpossibleTimesAreNotSpecified) {
  google::protobuf::Timestamp stamp;
  EXPECT_FALSE(ConvertZYNTimeToPBTimestamp(&stamp, Time()));
  for (const std::int64_t seconds : {std::int64_t{0}, INT64_MAX, INT64_MIN}) {
    Time time = TimeAt(5);
    EXPECT_FALSE(ConvertPBTimestampToZYNTime(time, Stamp(seconds)));
    EXPECT_EQ(time, TimeAt(5));
  }
}

TEST(ConversionsTest, AnEnumerationOutOfRangeBecomesItsDefault) {
  EXPECT_EQ(ConvertZYNUnitTypeToPBUnitType(UnitTypeEnum{50}), ZYNX::YEAR);
  EXPECT_EQ(ConvertZYNUnitTypeToPBUnitType(UnitTypeEnum{51}), ZYNX::NULL_);
  EXPECT_EQ(ConvertPBUnitTypeToZYNUnitType(ZYNX::PBUnitType{-1}), UnitTypeEnum::kNull);
  EXPECT_EQ(ConvertZYNStereoRoleToPBStereoRoleType(ICamera::StereoRoleEnum{7}), 2);
  EXPECT_EQ(ConvertZYNValueLogicalToPBLogicalValue(ValueLogicalEnum{3}), 2);
  EXPECT_EQ(
      ConvertPBTextureUVOriginTypeToZYNTextureUVOrigin(ZYNX::PBIUniverse::TextureUVOriginType{5}),
      IUniverse::TextureUVOriginTypeEnum::kBottomLeft);
}

TEST(ConversionsTest, RecordsAreNamedByKindAndId) {
  const UTF8String tail = "@a9993e364706816aba3e25717850c26c9cd0d89d.zx";  // SHA-1 of "abc"
  EXPECT_EQ(MakeRecordName(Kinds::PART, "abc"), "PART" + tail);
  EXPECT_EQ(MakeRecordName(Kinds::ASSEMBLY_FEATURE_OVERRIDE, "abc"), "AFO" + tail);
  EXPECT_EQ(MakeRecordName(Kinds::RUBEX_STYLE, "abc"), "RUBEX" + tail);
  EXPECT_EQ(MakeRecordName(ObjectKind{39}, "abc"), "UNKNOWN" + tail);
}

TEST(ConversionsTest, IllFormedTextIsRepaired) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\u00E9\u20AC\U0001F600\U0010FFFF", "a\u00E9\u20AC\U0001F600\U0010FFFF"},
      {{"a\0b", 3}, {"a\0b", 3}},
      {"\xE9z", "\uFFFDz"},                              // Latin-1
      {"z\xF0\x9F\x98", "z\uFFFD"},                      // cut short
      {"\xC0\xAF\xE0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\xFF", "\uFFFD\uFFFD\uFFFD"},            // past U+10FFFF
  };
  for (const auto& [text, stored] : cases) EXPECT_EQ(Text(UTF8String(text)), stored);
  EXPECT_EQ(Text(UTF16String(u"\xD800z")), "\uFFFDz");
}

}  // namespace
}  // namespace ZYN::test
