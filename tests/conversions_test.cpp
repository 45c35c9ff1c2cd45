/*
 * Checks the functions that translate single values between the framework and the stored records:
 * times, enumerations, kernel versions, entry paths, record names and text. They are called
 * directly, without a file or an importer. ExpectRange sends each pair of enumeration converters
 * through the same four numbers, and the time tests go through both directions, including fields
 * and seconds that lie far outside the ordinary calendar.
 */
#include "container/conversions.h"

#include <climits>
#include <cstdint>

#include <zyn/gmk.h>

#include "container/enums/annotations.h"
#include "container/enums/bodies.h"
#include "container/enums/cameras.h"
#include "container/enums/configs.h"
#include "container/enums/curves.h"
#include "container/enums/keyframes.h"
#include "container/enums/lights.h"
#include "container/enums/meshes.h"
#include "container/enums/points.h"
#include "container/enums/properties.h"
#include "container/enums/textures.h"
#include "container/enums/universe.h"
#include "support/matchers.h"
#include "writer/text.h"

namespace ZYN::test {
namespace {

// Leaves nanos at 0.
google::protobuf::Timestamp Stamp(std::int64_t seconds) {
  google::protobuf::Timestamp stamp;
  stamp.set_seconds(seconds);
  return stamp;
}

// Both directions keep 0 to `last`, and turn the values on either side of that into `fallback`.
template <typename Record, typename Framework>
void ExpectRange(const char* name, Record (*write)(Framework), Framework (*read)(Record), int last,
                 int fallback) {
  // Record and Framework are deduced from both function pointers, so a writer and a reader that do
  // not belong together fail to compile.
  SCOPED_TRACE(name);
  // With last 50 and fallback 0, the inputs -1, 0, 50 and 51 must give 0, 0, 50 and 0.
  for (const int value : {-1, 0, last, last + 1}) {
    const int expected = value < 0 || value > last ? fallback : value;
    EXPECT_EQ(static_cast<int>(write(static_cast<Framework>(value))), expected) << value;
    EXPECT_EQ(static_cast<int>(read(static_cast<Record>(value))), expected) << value;
  }
}

// 951'868'799 is the last second of 29 February 2000, and 4'107'542'400 the first of 1 March 2100,
// a year without a leap day. Zero is not in the list because it stands for no time, as a later
// test shows.
TEST(ConversionsTest, TimesAgreeWithTheCLibrary) {
  // Around 1970, a leap day, past 2038, before year 0, and past the end of <chrono>'s calendar.
  for (const std::int64_t seconds : {1LL, -1LL, 951'868'799LL, 4'107'542'400LL, -70'000'000'000LL,
                                     60'000'000'000'000'000LL, -60'000'000'000'000'000LL}) {
    SCOPED_TRACE(seconds);
    const Time expected = TimeAt(seconds);
    Time time;
    ASSERT_TRUE(ConvertPBTimestampToZYNTime(time, Stamp(seconds)));
    EXPECT_EQ(time, expected);
    // The weekday and the day of the year are compared on their own, so the check does not depend
    // on what Time's equality covers.
    EXPECT_EQ(time.Value().tm_wday, expected.Value().tm_wday);
    EXPECT_EQ(time.Value().tm_yday, expected.Value().tm_yday);

    google::protobuf::Timestamp stamp;
    ASSERT_TRUE(ConvertZYNTimeToPBTimestamp(&stamp, expected));
    EXPECT_EQ(stamp.seconds(), seconds);
  }
}

// The same number goes into five fields at once. With 14, month index 14 of 2000 is March 2001,
// giving 14 March 2001, 14:14:14. With 0, day 0 of January is 31 December 1999. At INT_MAX the
// hours alone exceed 7 trillion seconds, so the sum needs more than 32 bits.
TEST(ConversionsTest, CalendarFieldsOutOfRangeCarryOver) {
  for (const int field : {-13, 0, 14, 400, INT_MAX, INT_MIN}) {
    std::tm value = {};
    value.tm_year = 100;
    value.tm_mon = value.tm_mday = value.tm_hour = value.tm_min = value.tm_sec = field;
    google::protobuf::Timestamp stamp;
    ASSERT_TRUE(ConvertZYNTimeToPBTimestamp(&stamp, Time(value)));
    // timegm may normalise the fields of its argument in place, so it runs only after the
    // conversion has used them.
    EXPECT_EQ(stamp.seconds(), timegm(&value)) << field;
  }
}

TEST(ConversionsTest, NoTimeAndImpossibleTimesAreNotSpecified) {
  google::protobuf::Timestamp stamp;
  EXPECT_FALSE(ConvertZYNTimeToPBTimestamp(&stamp, Time()));
  // Zero seconds mean no time, even with nanos set. The two extremes lie about 292 billion years
  // from 1970, too far for the int in tm_year, whereas the 60'000'000'000'000'000 seconds used
  // further up, some 1.9 billion years, still fit.
  for (const std::int64_t seconds : {std::int64_t{0}, INT64_MAX, INT64_MIN}) {
    Time time = TimeAt(5);
    google::protobuf::Timestamp stamp = Stamp(seconds);
    stamp.set_nanos(500);
    EXPECT_FALSE(ConvertPBTimestampToZYNTime(time, stamp));
    // A failed conversion leaves its output as it was.
    EXPECT_EQ(time, TimeAt(5));
  }
}

TEST(ConversionsTest, AnEnumerationOutOfRangeBecomesItsDefault) {
  ExpectRange("unit", ConvertZYNUnitTypeToPBUnitType, ConvertPBUnitTypeToZYNUnitType, 50, 0);
  ExpectRange("data return", ConvertZYNDataReturnCodeToPBDataReturnType,
              ConvertPBDataReturnTypeToZYNDataReturnCode, 5, 0);
  ExpectRange("interval", ConvertZYNIntervalTypeToPBIntervalType,
              ConvertPBIntervalTypeToZYNIntervalType, 4, 0);
  ExpectRange("interpolation", ConvertZYNInterpolationTypeToPBInterpolationType,
              ConvertPBInterpolationTypeToZYNInterpolationType, 4, 0);
  ExpectRange("polygon mesh", ConvertZYNPolygonMeshTypeToPBPolygonMeshType,
              ConvertPBPolygonMeshTypeToZYNPolygonMeshType, 3, 0);
  ExpectRange("producer geometry", ConvertZYNProducerGeometryTypeToPBProducerGeometryType,
              ConvertPBProducerGeometryTypeToZYNProducerGeometryType, 6, 0);
  ExpectRange("sketch", ConvertZYNSketchTypeToPBSketchType, ConvertPBSketchTypeToZYNSketchType, 1,
              0);
  // The fallback here is 2, not 0: -1 becomes 2, and 2 itself, one past the last role, stays 2.
  ExpectRange("stereo role", ConvertZYNStereoRoleToPBStereoRoleType,
              ConvertPBStereoRoleTypeToZYNStereoRole, 1, 2);
  ExpectRange("usage", ConvertZYNUsageTypeToPBUsageType, ConvertPBUsageTypeToZYNUsageType, 12, 0);
  ExpectRange("material texture", ConvertZYNMaterialTextureTypeToPBMaterialTextureType,
              ConvertPBMaterialTextureTypeToZYNMaterialTextureType, 2, 0);
  ExpectRange("image", ConvertZYNImageTypeToPBImageType, ConvertPBImageTypeToZYNImageType, 13, 0);
  ExpectRange("projection", ConvertZYNTextureProjectionTypeToPBTextureProjectionType,
              ConvertPBTextureProjectionTypeToZYNTextureProjectionType, 8, 0);
  ExpectRange("wrap", ConvertZYNTextureWrapToPBTextureWrapType,
              ConvertPBTextureWrapTypeToZYNTextureWrap, 3, 0);
  ExpectRange("intensity unit", ConvertZYNIntensityUnitTypeToPBIntensityUnitType,
              ConvertPBIntensityUnitTypeToZYNIntensityUnitType, 2, 0);
  ExpectRange("dome texture", ConvertZYNDomeTextureFormatToPBDomeTextureFormat,
              ConvertPBDomeTextureFormatToZYNDomeTextureFormat, 5, 0);
  ExpectRange("alignment", ConvertZYNTextAlignmentToPBTextAlignmentType,
              ConvertPBTextAlignmentTypeToZYNTextAlignment, 3, 0);
  ExpectRange("justification", ConvertZYNTextJustificationToPBTextJustificationType,
              ConvertPBTextJustificationTypeToZYNTextJustification, 9, 0);
  ExpectRange("script", ConvertZYNScriptTypeToPBScriptType, ConvertPBScriptTypeToZYNScriptType, 2,
              0);
  ExpectRange("change action", ConvertZYNChangeActionToPBChangeActionType,
              ConvertPBChangeActionTypeToZYNChangeAction, 4, 0);
  ExpectRange("state", ConvertZYNStateToPBStateType, ConvertPBStateTypeToZYNState, 4, 0);
  // The fallback is also the last valid value, so 0 and 2 are kept while -1 and 3 both become 2.
  ExpectRange("logical", ConvertZYNValueLogicalToPBLogicalValue,
              ConvertPBLogicalValueToZYNValueLogical, 2, 2);
  ExpectRange("value id", ConvertZYNValueIdTypeToPBIdType, ConvertPBIdTypeToZYNValueIdType, 2, 0);

  using Origin = IUniverse::TextureUVOriginTypeEnum;
  // Covers reading only. Any stored number tried here other than 1 yields the bottom left origin.
  for (const auto& [stored, origin] :
       {std::pair(0, Origin::kBottomLeft), std::pair(1, Origin::kTopLeft),
        std::pair(5, Origin::kBottomLeft), std::pair(-1, Origin::kBottomLeft)}) {
    EXPECT_EQ(ConvertPBTextureUVOriginTypeToZYNTextureUVOrigin(
                  static_cast<ZYNX::PBIUniverse::TextureUVOriginType>(stored)),
              origin)
        << stored;
  }
}

TEST(ConversionsTest, DeletedObjectsKeepTheirKindsWhereTheSchemaHasThem) {
  // 36 and 38 sit next to types that have a kind, so a converter that accepted a whole range of
  // numbers would fail here.
  for (const auto& [type, kind] :
       {std::pair(1, Kinds::FILE), std::pair(35, Kinds::DECAL_MATERIAL_TEXTURE),
        std::pair(37, Kinds::MATERIAL), std::pair(0, Kinds::UNKNOWN), std::pair(36, Kinds::UNKNOWN),
        std::pair(38, Kinds::UNKNOWN), std::pair(40, Kinds::UNKNOWN),
        std::pair(-1, Kinds::UNKNOWN)}) {
    EXPECT_EQ(ConvertZYNSCOTypeToPBSCOType(static_cast<SCOTypeEnum>(type)), kind) << type;
  }
}

TEST(ConversionsTest, KernelVersionsFollowTheFrameworkVersion) {
  EXPECT_EQ(ConvertZYNVersionToGMKMajorVersion(11), 228);
  EXPECT_EQ(ConvertZYNVersionToGMKMajorVersion(12), 229);
  EXPECT_EQ(ConvertZYNVersionToGMKMajorVersion(13), 230);
  // The framework's own version, and numbers outside 11 to 13, give the major version of the
  // kernel in use.
  for (const int version : {Version::MajorVersion(), 10, 14, -1}) {
    EXPECT_EQ(ConvertZYNVersionToGMKMajorVersion(version), GMKUtil::GMKMajorVersion()) << version;
  }
}

TEST(ConversionsTest, EntryPathsOnlyTurnBackslashesIntoSlashes) {
  EXPECT_EQ(NormalizeEntryPath(u"C:\\tex\\wood.png"), u"C:/tex/wood.png");
  // Case, "..", a trailing slash and doubled slashes all stay, so two spellings of one place
  // remain two different entries.
  EXPECT_EQ(NormalizeEntryPath(u"..\\Up\\"), u"../Up/");
  EXPECT_EQ(NormalizeEntryPath(u"/a//B/../c"), u"/a//B/../c");
}

TEST(ConversionsTest, RecordsAreNamedByKindAndId) {
  // The id enters the name only as a hash, so characters in it that do not suit a file name do no
  // harm.
  const UTF8String tail = "@a9993e364706816aba3e25717850c26c9cd0d89d.zx";  // SHA-1 of "abc"
  EXPECT_EQ(MakeRecordName(Kinds::PART, "abc"), "PART" + tail);
  // The kind's part of the name is not always the name of its enumerator: here it is AFO, and for
  // the next one RUBEX.
  EXPECT_EQ(MakeRecordName(Kinds::ASSEMBLY_FEATURE_OVERRIDE, "abc"), "AFO" + tail);
  EXPECT_EQ(MakeRecordName(Kinds::RUBEX_STYLE, "abc"), "RUBEX" + tail);
  // A number without a kind still gets a usable name, with the same hash.
  EXPECT_EQ(MakeRecordName(ObjectKind{39}, "abc"), "UNKNOWN" + tail);
}

TEST(ConversionsTest, IllFormedTextIsRepaired) {
  // A cut-off beginning of a valid sequence becomes one U+FFFD, as with F0 9F 98. Bytes that
  // cannot begin or continue a sequence are replaced one by one: in E0 80 the 80 is not allowed
  // after E0, so both bytes are replaced. A zero byte is ordinary text and is kept.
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
  // D800 is the first half of a surrogate pair, and "z" is no second half, so only the half is
  // replaced.
  EXPECT_EQ(Text(UTF16String(u"\xD800z")), "\uFFFDz");
}

}  // namespace
}  // namespace ZYN::test
