// The core of the framework stand-in, and the kernel bridge.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/filesystem/exception.hpp>
#include <gtest/gtest.h>
#include <zyn/api.h>
#include <zyn/gmk.h>

#include "support/files.h"

namespace ZYN {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::PathOf;
using test::TempFolder;
using test::WriteFile;

TEST(PlatformStrings, ConvertBothWaysWithoutLoss) {
  // The s literals keep the text behind a zero byte, where a plain literal would end. The emoji
  // takes two units in UTF-16 and four bytes in UTF-8, so it covers surrogate pairs.
  const struct {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"a\0b"s, u"a\0b"s},
      {"é\0漢字😀"s, u"é\0漢字😀"s},
  };
  for (const auto& [utf8, utf16] : cases) {
    EXPECT_EQ(UTF16String(UTF8String(utf8)).View(), utf16);
    EXPECT_EQ(UTF8String(UTF16String(utf16)).View(), utf8);
  }
}

TEST(PlatformStrings, ConversionReplacesWhatIsNotUnicode) {
  // FF can't begin a character and gives one replacement. E6 BC is the start of a three-byte
  // character cut short, and both bytes together give just one.
  EXPECT_EQ(UTF16String(UTF8String("a\xFFz\xE6\xBC")), u"a\uFFFDz\uFFFD");
  // A low surrogate with none before it, and a high one with none after it: each is replaced on
  // its own.
  EXPECT_EQ(UTF8String(UTF16String(u"\xDC00z\xD800")), "\uFFFDz\uFFFD");
}

TEST(PlatformStrings, CompareAllBytesAsUnsigned) {
  // The first byte of "é" is C3, which is negative as a signed char and would then sort before
  // "z".
  EXPECT_LT(UTF8String("z"), UTF8String("é"));
  // These differ only behind the zero byte, so a comparison that stops there would find them
  // equal.
  EXPECT_LT(UTF8String("a\0a", 3), UTF8String("a\0b", 3));
  EXPECT_EQ(UTF8String(nullptr, 0), UTF8String(static_cast<const char*>(nullptr)));
}

TEST(PlatformStrings, LowerCaseIsUnicodeAndMayGrow) {
  UTF16String text = u"WOOD-ÄЖ\u0130.PNG";
  text.ToLower();
  EXPECT_EQ(text, u"wood-äжi\u0307.png");
  UTF16String empty;
  empty.ToLower();
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(PlatformStringUtil, HashesEveryByte) {
  EXPECT_EQ(StringUtil::AStringToSHA1("").View(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(StringUtil::AStringToSHA1("abc").View(), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // The length counts the zero byte, so four bytes are hashed here against three.
  EXPECT_NE(StringUtil::AStringToSHA1({"abc\0", 4}), StringUtil::AStringToSHA1("abc"));
}

// The published values of SipHash-2-4 for the key 00 01 … 0f and the messages 00 01 … of each
// length, and the same code with one round fewer for each word and the end.
TEST(PlatformKeyedHash, GivesThePublishedValues) {
  // The key bytes fill each word from its low end: byte 00 is the lowest of the first word and 08
  // the lowest of the second.
  const KeyedHash hash(0x0706050403020100, 0x0f0e0d0c0b0a0908);
  std::string message;
  for (int i = 0; i < 15; ++i) message += static_cast<char>(i);
  EXPECT_EQ(hash.Hash("", 2, 4), 0x726fdb47dd0e0e31u);
  EXPECT_EQ(hash.Hash(message.substr(0, 1), 2, 4), 0x74f839c593dc67fdu);
  EXPECT_EQ(hash.Hash(message, 2, 4), 0xa129ca6149be45e5u);
  // The call operator is the form with fewer rounds, so it must not agree with the full one.
  EXPECT_NE(hash(message), hash.Hash(message, 2, 4));

  // Every length of a last word, in both forms, as this code gave them when it read a byte at a
  // time.
  std::uint64_t full = 0, fast = 0;
  message.clear();
  // In pass i the message has i bytes, 0 to 63, so each possible length of the last word comes up
  // eight times. Multiplying by the odd number 31 loses nothing in 64 bits, so one wrong hash
  // changes the sum.
  for (int i = 0; i < 64; ++i) {
    full = full * 31 + hash.Hash(message, 2, 4);
    fast = fast * 31 + hash(message);
    message += static_cast<char>(i);
  }
  EXPECT_EQ(full, 0x136527f4ea75b804u);
  EXPECT_EQ(fast, 0x71020056298ad661u);
}

// Each hash draws a key of its own; texts hash under the process's key. Without a random source,
// see the fault tests.
TEST(PlatformKeyedHash, AlwaysHasAKeyOfItsOwn) {
  const std::string message = "a text from a file";
  // A default hash must not fall back on a zero key.
  EXPECT_NE(KeyedHash()(message), KeyedHash(0, 0)(message));
  // Two keys of 128 bits give the same hash only by a chance too small to matter, so this does not
  // fail now and then.
  EXPECT_NE(KeyedHash()(message), KeyedHash()(message));

  const UTF8String text(message);
  EXPECT_EQ(std::hash<UTF8String>()(text), KeyedHash::OfProcess()(message));
  // Within one process equal texts must hash alike, or a hash table would not find them again.
  EXPECT_EQ(std::hash<UTF8String>()(text), std::hash<UTF8String>()(UTF8String(message)));
  EXPECT_EQ(std::hash<UTF16String>()(UTF16String(text)),
            std::hash<UTF16String>()(UTF16String(u"a text from a file")));
  EXPECT_NE(std::hash<UTF16String>()(UTF16String(text)), std::hash<UTF8String>()(text));
}

TEST(PlatformStringUtil, FormatsTheWidestNumbers) {
  // The lowest int takes eleven characters with its sign, and the largest 64-bit size below takes
  // twenty.
  EXPECT_EQ(StringUtil::FromInt(INT32_MIN, "%d").View(), "-2147483648");
  EXPECT_EQ(StringUtil::FromUnsignedlong(UINT32_MAX, "%lu").View(), "4294967295");
  EXPECT_EQ(StringUtil::FromSizet(SIZE_MAX, "%llu").View(), "18446744073709551615");
}

TEST(PlatformPaths, SplitAndJoinAtEitherSeparator) {
  const struct {
    const char *path, *name;
  } splits[] = {{"a.png", "a.png"}, {"C:\\x/y\\a.png", "a.png"}, {"x\\y/a", "a"}, {"x/", ""}};
  for (const auto& [path, name] : splits) {
    EXPECT_EQ(UTF8String(StringUtil::ExtractFileName(UTF16String(path))).View(), name);
  }

  const struct {
    const char *folder, *name, *joined;
  } joins[] = {{"x", "a", "x/a"},  {"x/", "a", "x/a"}, {"x\\", "a", "x\\a"},
               {"x", "/a", "x/a"}, {"", "a", "a"},     {"x", "", "x"}};
  for (const auto& [folder, name, joined] : joins) {
    EXPECT_EQ(UTF8String(IOUtil::AppendFilePath(UTF16String(folder), UTF16String(name))).View(),
              joined);
  }
}

TEST(PlatformFiles, OnlyRegularFilesExist) {
  const TempFolder folder;
  WriteFile(folder / "木.png", "");
  // A link to a regular file counts as that file, so it is followed.
  fs::create_symlink(folder / "木.png", folder / "link");

  EXPECT_TRUE(IOUtil::IsFileExisted(PathOf(folder / "木.png")));
  EXPECT_TRUE(IOUtil::IsFileExisted(PathOf(folder / "link")));
  // The part before the zero byte names a file that exists, so a path cut off there would wrongly
  // be found.
  EXPECT_FALSE(IOUtil::IsFileExisted(PathOf(folder / "木.png") + UTF16String(u"\0x", 2)));
  EXPECT_FALSE(IOUtil::IsFileExisted(PathOf(folder / "missing")));
  // Far longer than a file name may be, so the system reports an error. That has to come back as
  // false and not as an exception.
  EXPECT_FALSE(IOUtil::IsFileExisted(PathOf(folder / std::string(5000, 'x'))));
  EXPECT_FALSE(IOUtil::IsFileExisted(PathOf(folder.path())));
  EXPECT_FALSE(IOUtil::IsFileExisted(u"/dev/null"));
  EXPECT_FALSE(IOUtil::IsFileExisted(u""));
}

TEST(PlatformFiles, RemoveAllStaysInsideItsFolder) {
  const TempFolder folder;
  WriteFile(folder / "kept/file", "x");
  WriteFile(folder / "gone/deep/file", "x");
  // The link leads out of the folder to be removed. Following it would delete the kept file.
  fs::create_directory_symlink(folder / "kept", folder / "gone/link");

  EXPECT_TRUE(IOUtil::RemoveAll(UTF8String(PathOf(folder / "gone"))));
  // Removing what is already gone is a success too.
  EXPECT_TRUE(IOUtil::RemoveAll(UTF8String(PathOf(folder / "gone"))));
  // Cut off at the zero byte, this path would name the kept folder. The return value does not
  // matter, only that the file is still there below.
  IOUtil::RemoveAll(UTF8String(PathOf(folder / "kept")) + UTF8String("\0x", 2));

  EXPECT_FALSE(fs::exists(folder / "gone"));
  EXPECT_TRUE(fs::exists(folder / "kept/file"));
}

// Moves the system's temporary folder for the length of a test.
class PlatformTempFolder : public testing::Test {
 protected:
  PlatformTempFolder() {
    // The text is copied, since a later setenv may invalidate what getenv returned. The optional
    // keeps an unset variable apart from an empty one.
    if (const char* value = std::getenv("TMPDIR")) before_ = value;
  }
  ~PlatformTempFolder() override {
    // A variable that was not set is removed again, not left behind as an empty one.
    before_ ? setenv("TMPDIR", before_->c_str(), 1) : unsetenv("TMPDIR");
  }
  // The environment belongs to the whole process, so these tests must not share it with others
  // running at the same time.
  static void MoveTo(const fs::path& path) { setenv("TMPDIR", path.c_str(), 1); }

  // Made before any test moves the variable, and destroyed only after the destructor above has
  // restored it.
  const TempFolder folder_;
  std::optional<std::string> before_;
};

TEST_F(PlatformTempFolder, IsNewEmptyAndPrivate) {
  MoveTo(folder_.path());
  const fs::path first = PathOf(IOUtil::ZYNTempFolderPath());

  // Each call makes a folder of its own, so two importers would never share one.
  EXPECT_NE(first, PathOf(IOUtil::ZYNTempFolderPath()));
  EXPECT_EQ(first.parent_path(), folder_.path());
  EXPECT_TRUE(fs::is_empty(first));
  // The mask leaves out special bits such as set-group-id, which a folder may inherit. What
  // remains must be rwx for the owner alone.
  EXPECT_EQ(fs::status(first).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(PlatformTempFolder, FailsRatherThanNameAFolderThatIsNotThere) {
  // This folder exists, but its name is no valid UTF-8 and could not be returned as text without
  // changing it.
  const fs::path not_unicode = folder_.path() / "\xFF";
  fs::create_directory(not_unicode);
  for (const fs::path& path : {folder_ / "missing", not_unicode}) {
    MoveTo(path);
    EXPECT_THROW(IOUtil::ZYNTempFolderPath(), boost::filesystem::filesystem_error);
  }
  // The refusal must come without leaving a new folder behind.
  EXPECT_TRUE(fs::is_empty(not_unicode));
}

TEST(PlatformNumbers, FitOrThrow) {
  EXPECT_EQ(NumericConverter::UInt64ToULong(UINT32_MAX), UINT32_MAX);
  // The limit is 32 bits, even where unsigned long has 64.
  EXPECT_THROW(NumericConverter::UInt64ToULong(1ull << 32), NumericConverterException);
  // This and the next are each one above the largest value of their signed type.
  EXPECT_THROW(NumericConverter::SizeToInt(1ull << 31), NumericConverterException);
  EXPECT_THROW(NumericConverter::SizeToInt64(1ull << 63), NumericConverterException);
  EXPECT_THROW(NumericConverter::IntToSize(-1), NumericConverterException);
  EXPECT_THROW(NumericConverter::Int64ToLong(INT64_MAX, true), NumericConverterException);
}

TEST(PlatformNumbers, SaturateWhenAskedNotToThrow) {
  // The flag picks between the two ways: true throws, as above, and false gives the nearest limit
  // of 32 bits. A value that fits stays as it is.
  EXPECT_EQ(NumericConverter::Int64ToLong(INT64_MAX, false), INT32_MAX);
  EXPECT_EQ(NumericConverter::Int64ToLong(INT64_MIN, false), INT32_MIN);
  EXPECT_EQ(NumericConverter::Int64ToLong(-7, false), -7);
}

TEST(PlatformSafeString, RefusesToOverrunTheDestination) {
  char buffer[] = "...";
  // Three bytes don't fit into two. The first dot in the final check shows that nothing was
  // written before the refusal.
  EXPECT_THROW(SafeString::memcpy_sf(buffer, 2, "abc", 3), GeneralException);
  // Null pointers are accepted as long as there is nothing to copy.
  SafeString::memcpy_sf(nullptr, 0, nullptr, 0);
  SafeString::memcpy_sf(buffer + 1, 1, "x", 1);
  EXPECT_STREQ(buffer, ".x.");
}

TEST(PlatformEvents, KeepAWholeCopyOfTheirException) {
  auto exception = std::make_unique<FileException>();
  exception->SetFileName(u"模型.zynx");
  exception->SetErrorCode(FileException::ErrorCodeEnum::kNotFound);
  exception->SetReporter(ComponentRoleEnum::kReader);
  const ExceptionEvent event(EventTypeEnum::kError, *exception);
  // The original is gone before the event is asked, so the event needs a copy of its own. The cast
  // below shows that the copy kept its full type and was not cut down to a base.
  exception.reset();

  const auto* kept = dynamic_cast<const FileException*>(&event.GetException());
  ASSERT_NE(kept, nullptr);
  EXPECT_STREQ(kept->what(), "File does not exist: 模型.zynx");
  EXPECT_EQ(kept->Reporter(), ComponentRoleEnum::kReader);
}

TEST(PlatformValues, VariantTellsIntFromLongAndNeverConverts) {
  Variant value;
  EXPECT_EQ(value.Type(), Variant::ValueTypeEnum::kNone);
  value.SetLongValue(5);
  EXPECT_EQ(value.Type(), Variant::ValueTypeEnum::kLong);
  EXPECT_EQ(value.LongValue(), 5);
  // The 5 would fit into an int, but the kind that was set decides, not the value.
  EXPECT_THROW(value.IntValue(), GeneralException);

  value.SetIdSetValue({"a", "a"});
  // The new text is read out of the very set it replaces, so the setter must not drop the set
  // before it has the text.
  value.SetAStringValue(value.IdSetValue().At(1));
  EXPECT_EQ(value.AStringValue(), "a");
}

TEST(PlatformValues, CustomPropertyAnswersOnlyAsItsOwnKind) {
  const CustomProperty property(u"finish", u"matt");
  UTF16String name, text;
  bool flag = false;
  EXPECT_EQ(property.PropertyType(), CustomPropertyTypeEnum::kString);
  // The type of the second argument picks the question. Asking a string property for a flag fails
  // and leaves the name untouched as well.
  EXPECT_EQ(property.Property(name, flag), kNotSpecified);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(property.Property(name, text), kSpecified);
  EXPECT_EQ(name + text, u"finishmatt");
}

TEST(PlatformValues, SetsKeepOrderAndDuplicatesUnlessAskedToCheck) {
  IdSetSet sets;
  sets.AddWithoutUniquenessCheck({"b", "a"});
  sets.AddWithoutUniquenessCheck({"b", "a"});
  EXPECT_FALSE(sets.AddWithUniquenessCheck({"b", "a"}));
  // The same ids in another order make a different set, so the check lets them in.
  EXPECT_TRUE(sets.AddWithUniquenessCheck({"a", "b"}));
  EXPECT_EQ(sets, (IdSetSet{{"b", "a"}, {"b", "a"}, {"a", "b"}}));
}

TEST(PlatformValues, TheSmallestMoveIsNoIdentity) {
  // The matrix is copied out before the temporary content ends with this statement.
  Matrix3d matrix = *ExtensionDataContent().Transform();
  EXPECT_TRUE(matrix.IsIdentity());
  // Far below any usual tolerance, so only an exact comparison notices it.
  matrix.SetElement(0, 3, 1e-300);
  EXPECT_FALSE(matrix.IsIdentity());
}

TEST(PlatformObjects, TypedIdsFindTheObjectBehindAnyBase) {
  struct File : IFile {
    UTF8String Id() const override { return "file"; }
  } const file;
  EXPECT_EQ(InstanceChildId(&file).Id(), "file");
  // A null object gives an empty id instead of failing, which lets callers build an id from an
  // optional parent.
  EXPECT_EQ(RootId(static_cast<const IFile*>(nullptr)).Id(), "");
  EXPECT_EQ(PartChildId::Create(nullptr).Id(), "");
  // The struct does not override ChildId, so this is the answer of the interface itself: with no
  // children, even index 0 throws.
  EXPECT_THROW(file.ChildId(0), GeneralException);
}

TEST(PlatformProjectHistory, OwnsARecordOnceHoweverOftenItIsListed) {
  // Counts how often it is destroyed. The counter is declared before the history, so it is still
  // there when the history goes.
  struct Counted : OrganizationData {
    explicit Counted(int& deaths) : deaths(deaths) {}
    ~Counted() override { ++deaths; }
    int& deaths;
  };
  int deaths = 0;
  std::unique_ptr<EditableAECProjectHistoryContext> history(
      EditableAECProjectHistoryContext::Create());
  const auto* organization = new Counted(deaths);
  history->AddOrganization(organization);
  // The same pointer a second time. It is listed twice but must be deleted once, as deleting it
  // for each entry would free it twice.
  history->AddOrganization(organization);

  EXPECT_EQ(history->OrganizationCount(), 2u);
  EXPECT_EQ(history->OrganizationAt(1), organization);
  EXPECT_EQ(history->OrganizationAt(2), nullptr);
  history.reset();
  EXPECT_EQ(deaths, 1);
}

constexpr auto kSolid = IBrep::ProducerGeometryTypeEnum::kBrepSolid;

// Takes over the constructors of its base and adds only an id, so a test can make one from curves
// or an empty one to restore into.
struct KernelCurve : LightGMKCurve {
  using LightGMKCurve::LightGMKCurve;
  UTF8String Id() const override { return "curve"; }
};

UTF8String Save(const BODY& body, int version = 230) {
  return GMKBodySaveToBuffer(&body, version, 0).Buffer();
}

UTF8String Save(const GMKCurve& curve, int version = 230) {
  return GMKCurveSaveToBuffer(&curve, version, 0).Buffer();
}

TEST(KernelBridge, ABodyOutlivesItsRestorerAndStaysWithItsBrep) {
  const UTF8String payload("a\0b", 3);
  // Two saved bodies, one after the other, with different versions. The restorer has to find where
  // the first ends, and the version read from the whole is that of the first, 228.
  const UTF8String saved = Save(BODY(payload), 228) + Save(BODY(""));
  auto restorer = std::make_unique<GMKBodyRestoreFromBuffer>(saved.Data(), saved.Length(), true);
  ASSERT_EQ(restorer->BodyCount(), 2u);
  const DetachableGMKBrep brep("id", u"", restorer->BodyAt(0), kSolid);
  // The brep must keep its body without the restorer and the buffer it read from.
  restorer.reset();

  EXPECT_EQ(brep.DetachGMKBody()->Payload(), payload);
  EXPECT_EQ(GMKUtil::SavedMajorVersion(saved), 228);
  // Detached a second time, so the first call can't have emptied the brep. The version written is
  // the one asked for, not the one the body was read with.
  EXPECT_EQ(GMKUtil::SavedMajorVersion(Save(*brep.DetachGMKBody(), 229)), 229);
}

TEST(KernelBridge, CurvesRestoreAndAnswerAsStraightSegments) {
  // A path of two segments, a curve of another kernel, and a segment whose ends coincide. Each has
  // to come back equal and in its place.
  const GMK::gmk_array<GMK::curve> curves = {
      GMK::curve({{{0, 0, 0}, {1, 2, 3}}, {{1, 2, 3}, {1, 2, -2}}}),
      GMK::curve::Foreign("other"),
      GMK::curve({{{7, 7, 7}, {7, 7, 7}}}),
  };
  const UTF8String saved = Save(KernelCurve(curves), 229);
  EXPECT_EQ(GMKUtil::SavedMajorVersion(saved), 229);

  KernelCurve restored;
  ASSERT_TRUE(restored.RestoreGMKCurveFromBuffer(saved));
  GMK::gmk_array<const GMK::curve*> lent;
  restored.Curves(lent);
  ASSERT_EQ(lent.size(), curves.size());
  for (std::size_t i = 0; i < curves.size(); ++i) EXPECT_EQ(*lent[i], curves[i]) << i;

  // Two segments from the first curve, none from the foreign one and one from the last, so index 2
  // is the segment without length.
  ASSERT_EQ(restored.CurveDICount(), 3u);
  EXPECT_EQ(restored.CurveDI(3), nullptr);
  const auto& second = dynamic_cast<const IStraightData&>(*restored.CurveDI(1));
  double x, y, z;
  second.StartPoint(x, y, z);
  EXPECT_EQ(Position(x, y, z), Position(1, 2, 3));
  second.Tangent(x, y, z);
  // The segment runs from z = 3 to z = -2. The tangent is scaled to length one, and the range
  // below carries the length, 5.
  EXPECT_EQ(Vector(x, y, z), Vector(0, 0, -1));
  Interval range;
  second.ParameterRange(range);
  EXPECT_EQ(range, Interval(0, 5));
  dynamic_cast<const IStraightData&>(*restored.CurveDI(2)).Tangent(x, y, z);
  // Coinciding ends have no direction, so the tangent is zero and not the result of dividing by
  // zero.
  EXPECT_EQ(Vector(x, y, z), Vector());
}

TEST(KernelBridge, EmptyBytesRestoreToNothing) {
  EXPECT_EQ(GMKBodyRestoreFromBuffer(nullptr, 0, true).BodyCount(), 0u);
  KernelCurve curve({GMK::curve::Foreign("earlier")});
  // A failed restore also clears what the curve held before, as the empty save below shows.
  EXPECT_FALSE(curve.RestoreGMKCurveFromBuffer(""));
  EXPECT_TRUE(Save(curve).IsEmpty());
}

TEST(KernelBridge, AnyOtherBytesPassThroughUnchanged) {
  // Another kernel's bytes, and our own cut short or damaged at every place.
  std::vector<std::string> buffers = {"real\0kernel"s};
  for (const UTF8String& own :
       {Save(BODY("payload")), Save(KernelCurve({GMK::curve({{{1, 2, 3}, {4, 5, 6}}})}))}) {
    const std::string whole(own.View());
    buffers.push_back(whole + "tail");
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // Starts at one byte, because empty input means no body at all and has a test of its own.
      // The last pass gives the whole buffer.
      buffers.push_back(whole.substr(0, i + 1));
      buffers.push_back(whole);
      // Damages a single byte, at each place in turn.
      buffers.back()[i] = '\xFF';
    }
  }

  for (const std::string& bytes : buffers) {
    // Bytes that still read as our own keep their content but take the version asked for.
    const int version = GMKUtil::SavedMajorVersion(UTF8String(bytes)).value_or(228);

    GMKBodyRestoreFromBuffer restorer(bytes.data(), bytes.size(), true);
    ASSERT_EQ(restorer.BodyCount(), 1u);
    // The caller owns the body it takes from the restorer, so the pointer deletes it here.
    EXPECT_EQ(Save(*std::unique_ptr<BODY>(restorer.BodyAt(0)), version).View(), bytes);

    KernelCurve curve;
    // Every buffer goes to both loaders, so a saved body also reaches the curve loader, and a
    // saved curve the body loader. Each has to treat the other's bytes as foreign.
    EXPECT_TRUE(curve.RestoreGMKCurveFromBuffer(UTF8String(bytes)));
    EXPECT_EQ(Save(curve, version).View(), bytes);
  }
}

TEST(KernelBridge, AppendingToASubEntityLosesNothingAndKeepsTheOrder) {
  // Styles can be kept without a body.
  GMKBrep brep("id", u"", nullptr, kSolid);
  SubEntityToStylesMap styles;
  styles.Add("z", {"red"});
  styles.Add("m", {"blue"});
  styles.Add("a", {});
  // A repeated id adds to the styles it has and keeps its first place, while "a" has to survive
  // with no styles at all.
  styles.Add("z", {"matt"});
  brep.AppendStylesToMap(styles);
  const SubEntityToStylesMap& kept = *brep.StylesMap();
  // The id removed is "m", the second one added. The map is held by reference, so the checks below
  // see the change. What remains is z before a, which sorting would turn round.
  brep.RemoveSubEntityStyles(kept.IdAt(1));

  ASSERT_EQ(kept.Size(), 2u);
  EXPECT_EQ(kept.IdAt(0), "z");
  EXPECT_EQ(kept.IdAt(1), "a");
  EXPECT_EQ(*kept.Find("z"), (IdSet{"red", "matt"}));
  EXPECT_EQ(*kept.Find("a"), IdSet());
  EXPECT_EQ(kept.Find("m"), nullptr);
}

}  // namespace
}  // namespace ZYN
