/*
 * Tests the ZIP writer and reader against each other, against exact bytes and against Python's
 * zipfile and unzip. An archive is made by a Writer, by Python or from crafted entries, often has
 * one field overwritten, and is then loaded from a file in a temporary folder and read by name.
 * Reading gives the bytes together with a verdict, which is settled by finishing the stream after
 * its bytes are drained. Writers come in two kinds, one that holds the archive until it is saved
 * and one that streams to an open file, and both must give the same bytes apart from the times.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/hostile.h"
#include "zip/format.h"
#include "zip/name_index.h"
#include "zip/reader.h"
#include "zip/writer.h"

namespace ZYN::zip {
namespace {

using test::ReadFile;
using test::WriteFile;

// Offsets of fields in a central header.
constexpr std::size_t kVersion = 6, kFlags = 8, kMethod = 10, kCrc = 16, kCompressedSize = 20,
                      kSize = 24, kNameSize = 28, kHeaderOffset = 42;

// The generator starts from its default seed, so the bytes are the same in each run and Noise(5)
// is the beginning of Noise(10). Entries that must differ need something more than noise of equal
// size.
std::string Noise(std::size_t size) {
  std::minstd_rand random;
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
  return bytes;
}

// The bytes of pairs of hexadecimal digits; spaces are for the eye.
std::string FromHex(std::string hex) {
  std::erase(hex, ' ');
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

template <typename Integer>
std::string With(std::string zip, std::size_t offset, std::uint64_t value) {
  // The archive is taken by value, so the caller's copy stays as it was and calls can be nested to
  // change several fields. The whole field must lie inside the archive, as only its first byte is
  // checked by at().
  std::string field;
  Put<Integer>(field, value);
  field.copy(&zip.at(offset), field.size());
  return zip;
}

class ZipTest : public testing::Test {
 protected:
  // The bytes are kept whatever the verdict, so a test can also check how much was handed out
  // before a refusal.
  struct Outcome {
    std::string bytes;
    Verdict verdict;
  };

  bool Run(const std::string& command) {
    // Runs inside the temporary folder, so commands can name a.zip without a path; the quotes let
    // that path hold spaces.
    return std::system(("cd '" + folder_.path().string() + "' && " + command).c_str()) == 0;
  }

  std::string Save(Writer& writer) {
    // Starts from no file, so that nothing of a longer archive saved before can remain behind the
    // new one. Saving does not use the writer up: a test may add more entries and save again.
    std::filesystem::remove(path_);
    File file = File::Open(path_, File::Mode::kWriteOrCreate);
    EXPECT_TRUE(writer.WriteTo(file));
    EXPECT_EQ(file.RegularSize(), writer.size());
    return ReadFile(path_);
  }

  // The archive that Python statements make of `z`, a ZipFile.
  std::string MadeByPython(const std::string& statements) {
    // The statements run with `z` already open on a.zip, the file that path_ names, and must leave
    // the closing to the last line, which writes the directory.
    WriteFile(folder_ / "make.py",
              "from zipfile import *\nz = ZipFile('a.zip', 'w')\n" + statements + "\nz.close()\n");
    EXPECT_TRUE(Run("python3 make.py"));
    return ReadFile(path_);
  }

  // An archive of the one entry "e".
  std::string Foreign(Method method, std::string_view bytes) {
    // The number of the method goes to Python as its compress_type, so the values of Method have
    // to be those of the ZIP format.
    WriteFile(folder_ / "e", bytes);
    return MadeByPython("z.write('e', 'e', " + std::to_string(static_cast<int>(method)) + ")");
  }

  Reader Load(std::string_view zip) {
    // Goes through the same path_ as Save and MadeByPython, so there is one archive at a time, and
    // a test can alter the file under a loaded reader.
    WriteFile(path_, zip);
    return Reader(File::Open(path_, File::Mode::kRead));
  }

  // Nothing when there is no such entry, or no stream.
  static std::optional<Outcome> Read(Reader& reader, std::string_view name) {
    const Entry* entry = reader.Find(name);
    const auto stream = entry != nullptr ? reader.Open(*entry) : nullptr;
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    // An empty entry sets failbit on `bytes`, as nothing was inserted, but str() still gives the
    // empty string.
    bytes << stream->stream().rdbuf();
    // Braces evaluate from left to right, and the stream was drained above, so Finish judges the
    // entry after all its bytes were asked for.
    return Outcome{bytes.str(), stream->Finish()};
  }

  std::optional<Outcome> Read(std::string_view zip) {
    Reader reader = Load(zip);
    return Read(reader, "e");
  }

  static bool Holds(const std::optional<Outcome>& outcome, std::string_view bytes) {
    return outcome && outcome->verdict == Verdict::kSound && outcome->bytes == bytes;
  }

  // A wrong CRC is not a refusal: there the entry was decoded, and its verdict is kWrongCrc.
  static bool IsRefused(const std::optional<Outcome>& outcome) {
    return !outcome || outcome->verdict == Verdict::kUnreadable;
  }

  test::TempFolder folder_;
  // Must stay below folder_, from which it is initialized; members are initialized in the order of
  // their declaration.
  std::filesystem::path path_ = folder_ / "a.zip";
};

// Pins each byte. The entry "b" takes 30 + 1 + 9 = 40 bytes, hence the offset 0x28 of "a"; that
// takes 31 more, so the directory starts at 71, 0x47. Its two headers of 46 + 1 bytes make 94,
// 0x5e.
TEST_F(ZipTest, WritesTheExactLayout) {
  const std::time_t before = std::time(nullptr);
  Writer writer;
  EXPECT_EQ(writer.Add("b", "123456789"), 0u);
  // A name already taken gives the position of its first entry, and the new bytes are dropped.
  EXPECT_EQ(writer.Add("b", "ignored"), 0u);
  EXPECT_EQ(writer.Add("a", ""), 1u);
  const std::string zip = Save(writer);
  // The times depend on the clock, so they are cut out of the result and checked apart below. They
  // lie 10 bytes into a local header, and the second header starts at 40, hence 50.
  const std::string b_time = zip.substr(10, 4);
  const std::string a_time = zip.substr(50, 4);
  // The run from the version needed to the sizes is the same in local and central headers, so one
  // string serves for both. Numbers lie low byte first: 2639f4cb is 0xCBF43926, the CRC-32 of
  // "123456789".
  const std::string b = FromHex("0a00 0008 0000") + b_time + FromHex("2639f4cb 09000000 09000000");
  const std::string a = FromHex("0a00 0008 0000") + a_time + FromHex("00000000 00000000 00000000");
  EXPECT_EQ(zip, FromHex("504b0304") + b + FromHex("0100 0000") + "b123456789" +  //
                     FromHex("504b0304") + a + FromHex("0100 0000") + "a" +       //
                     FromHex("504b0102 3f00") + b +
                     FromHex("0100 0000 0000 0000 0000 20000000 00000000") + "b" +
                     FromHex("504b0102 3f00") + a +
                     FromHex("0100 0000 0000 0000 0000 20000000 28000000") + "a" +
                     FromHex("504b0506 0000 0000 0200 0200 5e000000 47000000 0000"));

  const int time = Get<std::uint16_t>(&zip[10]);
  const int date = Get<std::uint16_t>(&zip[12]);
  // Starting from a full local time supplies tm_isdst, which the archive does not record and
  // mktime takes into account.
  std::tm local = LocalTime(before);
  // The archive counts years from 1980 and months from 1, while tm counts from 1900 and from 0.
  local.tm_year = (date >> 9) + 80;
  local.tm_mon = (date >> 5 & 15) - 1;
  local.tm_mday = date & 31;
  local.tm_hour = time >> 11;
  local.tm_min = time >> 5 & 63;
  local.tm_sec = (time & 31) * 2;
  // Seconds are stored in steps of two, so an odd second comes back one lower: 13 is kept as 6 and
  // reads as 12.
  EXPECT_GE(std::mktime(&local), before - 1);
  EXPECT_LE(std::mktime(&local), std::time(nullptr));
}

TEST_F(ZipTest, SwitchesToZip64At65535Entries) {
  const std::string large = Noise(3 * kBlockSize + 1);
  Writer writer;
  EXPECT_TRUE(writer.Add("large", large));
  // One writer grows from round to round. Names of earlier rounds are added again and just give
  // their old positions, and "large" is counted too, so the loop from 1 ends with exactly `count`
  // entries.
  for (std::size_t count : {65534, 65535, 65537}) {
    SCOPED_TRACE(count);
    for (std::size_t i = 1; i < count; ++i) {
      EXPECT_TRUE(writer.Add(std::to_string(i), std::to_string(i * 7)));
    }
    const std::string zip = Save(writer);
    EXPECT_TRUE(Run("unzip -tqq a.zip"));
    if (count == 65534) {
      // Up to 65534, bytes fe ff, the count stands in the plain end record of 22 bytes, and there
      // is nothing of ZIP64.
      EXPECT_EQ(zip.substr(zip.size() - 22, 12), FromHex("504b0506 0000 0000 feff feff"));
    } else {
      const std::size_t directory = zip.find(kCentralHeaderSignature);
      // The tail is 56 bytes of ZIP64 end record, 20 of its locator and 22 of the plain end
      // record, 98 in all.
      const std::size_t end = zip.size() - 98;
      std::string tail = FromHex("504b0606 2c00000000000000 3f00 2d00 00000000 00000000");
      // In order: entries on this disk, entries in total, size of the directory and its offset.
      for (auto value : {count, count, end - directory, directory}) Put<std::uint64_t>(tail, value);
      tail += FromHex("504b0607 00000000");
      Put<std::uint64_t>(tail, end);
      tail += FromHex("01000000 504b0506 ffff ffff ffff ffff ffffffff ffffffff 0000");
      EXPECT_EQ(zip.substr(end), tail);
      // The offset of the directory lies 48 bytes into the ZIP64 record. As 64 bits, -2 is so
      // large that adding the directory's size to it wraps around, and the reader must still find
      // no entries.
      EXPECT_TRUE(Load(With<std::uint64_t>(zip, end + 48, -2)).directory().entries.empty());
    }
    Reader reader = Load(zip);
    EXPECT_EQ(reader.directory().entries.size(), count);
    EXPECT_FALSE(reader.directory().cut_short);
    // The last number added in the first round, so it is there in all three: 65533 * 7 = 458731.
    EXPECT_TRUE(Holds(Read(reader, "65533"), "458731"));
    EXPECT_TRUE(Holds(Read(reader, "large"), large));
  }
}

TEST_F(ZipTest, RefusesANameThatOutgrowsItsField) {
  Writer writer;
  // The length of a name has 16 bits, so 65535 is the longest that fits. One more is refused and
  // spoils the writer for good measure of fits(), not just that one call.
  EXPECT_TRUE(writer.Add(std::string(65535, 'n'), "x"));
  Reader reader = Load(Save(writer));
  EXPECT_TRUE(Holds(Read(reader, std::string(65535, 'n')), "x"));
  EXPECT_FALSE(writer.Add(std::string(65536, 'n'), "x"));
  EXPECT_FALSE(writer.fits());
}

TEST_F(ZipTest, Reads65535EntriesWithoutZip64Records) {
  // 65535 is also the value that points a reader to ZIP64 records. Here there are none, so it has
  // to be taken as the true count.
  Reader reader = Load(MadeByPython("for i in range(65535): z.writestr(str(i), 'x')"));
  EXPECT_TRUE(Holds(Read(reader, "65534"), "x"));
}

TEST_F(ZipTest, ReadsPastExtraFieldsAndCommentsAndFindsTheFirstOfAName) {
  // The extra field is a four-byte head, whose size e8 03 is 1000, and then 1000 bytes. The
  // archive comment has the greatest length possible, so the end record lies as far from the end
  // as a comment can push it.
  const std::string zip = MadeByPython(R"(
import warnings; warnings.simplefilter('ignore')
info = ZipInfo('e')
info.extra = b'\xfe\xca\xe8\x03' + bytes(1000)
info.comment = b'comment'
z.writestr(info, 'first')
z.writestr('e', 'second')
z.writestr('E', 'other')
z.comment = bytes(65535))");
  for (int padding = 0; padding < 6; ++padding) {  // moves the signature across a block's edge
    // The spaces follow the declared comment, so the end record no longer accounts for the file to
    // its last byte.
    Reader reader = Load(zip + std::string(padding, ' '));
    // Asked twice in a row, the name must not be taken from the entry that follows the first.
    EXPECT_TRUE(Holds(Read(reader, "e"), "first"));
    EXPECT_TRUE(Holds(Read(reader, "e"), "first"));
    EXPECT_TRUE(Holds(Read(reader, "E"), "other"));
    EXPECT_TRUE(Holds(Read(reader, "e"), "first"));
  }
}

// The archive has 110 bytes: 41 for the entry, 47 for its central header and 22 for the end
// record. Each case changes one thing in it, and the reader must give no stream at all, not a
// stream with a bad verdict.
TEST_F(ZipTest, GivesNoStreamForAnEntryThatCannotBeRead) {
  Writer writer;
  EXPECT_TRUE(writer.Add("e", "0123456789"));
  const std::string zip = Save(writer);
  const std::size_t header = zip.find(kCentralHeaderSignature);
  // Changes both sizes alike, so that the case is refused for its reach and not because a stored
  // entry has two different sizes.
  const auto sized = [&](std::uint32_t size) {
    return With<std::uint32_t>(With<std::uint32_t>(zip, header + kSize, size),
                               header + kCompressedSize, size);
  };
  // The data start at 31, so a size of 110 - 30 = 80 ends at 111, one byte too far. The 0xFFFF at
  // offset 28 is the length of the local extra field, which pushes the data out of the file. The
  // flags keep the 0x0800 that the writer sets and add bit 0, which means encrypted.
  const std::pair<const char*, std::string> cases[] = {
      {"encrypted", With<std::uint16_t>(zip, header + kFlags, 0x0801)},
      {"later version", With<std::uint16_t>(zip, header + kVersion, 64)},
      {"unknown method", With<std::uint16_t>(zip, header + kMethod, 93)},
      {"sizes differ", With<std::uint32_t>(zip, header + kSize, 9)},
      {"just past the end", sized(zip.size() - 30)},
      {"far past the end", sized(0xFFFFFFFF)},
      {"pushed past the end", With<std::uint16_t>(zip, 28, 0xFFFF)},
      {"no local header", With<std::uint32_t>(zip, header + kHeaderOffset, 1)},
      {"header past the end", With<std::uint32_t>(zip, header + kHeaderOffset, 0xFFFFFFFF)},
      {"name past the end", With<std::uint16_t>(zip, header + kNameSize, 0xFFFF)},
      {"no end record", zip.substr(0, zip.size() - 1)},
      {"empty file", ""},
      {"no archive", Noise(3 * kBlockSize)},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(Read(bytes)) << what;
}

TEST_F(ZipTest, NoticesAFileThatShrinksWhileItIsRead) {
  Writer writer;
  EXPECT_TRUE(writer.Add("e", Noise(3 * kBlockSize)));
  Reader reader = Load(Save(writer));
  // The directory is read by now and promises three blocks, but the file ends after two. The
  // reader may refuse on opening or on reading.
  std::filesystem::resize_file(path_, 2 * kBlockSize);
  EXPECT_TRUE(IsRefused(Read(reader, "e")));
}

TEST_F(ZipTest, ReadsLzmaWithoutAnEndMarker) {
  Writer writer;
  // Stores a ready LZMA stream as plain bytes, then relabels the entry as method 14 with the size
  // and CRC of what it decodes to. The flags do not announce an end marker, so the declared size
  // of 9 has to end the decoding.
  EXPECT_TRUE(writer.Add("e", FromHex("0914 0500 5d 00000400 00188c82b6c411345c4ee046b764")));
  std::string zip = Save(writer);
  const std::size_t header = zip.find(kCentralHeaderSignature);
  zip = With<std::uint16_t>(zip, header + kMethod, 14);
  zip = With<std::uint32_t>(zip, header + kCrc, 0xCBF43926);
  EXPECT_TRUE(Holds(Read(With<std::uint32_t>(zip, header + kSize, 9)), "123456789"));
}

TEST_F(ZipTest, GrowsTheLzmaDictionaryForFarMatches) {
  const std::string noise = Noise(100'000);
  // The second run of noise repeats the first from 1,600,000 bytes back, so decoding it needs a
  // dictionary that reaches this far.
  const std::string bytes = noise + std::string(1'500'000, '\0') + noise;
  const std::string zip = Foreign(Method::kLzma, bytes);
  // Two separate copies of the noise would take about 200,000 bytes, so a smaller archive proves
  // that the far match is really in it.
  ASSERT_LT(zip.size(), 2 * noise.size());
  EXPECT_TRUE(Holds(Read(zip), bytes));
}

TEST_F(ZipTest, AllocatesNothingOnTheWordOfAnLzmaHeader) {
  // The data start at 31, after 30 bytes of header and the name "e". Four bytes of LZMA head and
  // one of properties come before the dictionary size, which now claims 4 GiB.
  std::string zip = With<std::uint32_t>(Foreign(Method::kLzma, "text"), 31 + 5, 0xFFFFFFFF);
  EXPECT_TRUE(Holds(Read(zip), "text"));

  // Untouched memory is never resident, so it is the address space that tells.
  const auto mapped_pages = [] {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages;
  };
  const std::size_t header = zip.find(kCentralHeaderSignature);
  // Now the entry also claims to hold nearly 4 GiB, so neither number may be taken as a reason to
  // allocate that much.
  Reader reader = Load(With<std::uint32_t>(zip, header + kSize, 0xFFFFFFF0));
  const std::size_t before = mapped_pages();
  const auto stream = reader.Open(*reader.Find("e"));
  EXPECT_EQ(stream->Finish(), Verdict::kUnreadable);
  // 16384 pages are 64 MiB where a page has 4 KiB, far below what the header claims. The stream is
  // still alive here, so its memory is counted.
  EXPECT_LT(mapped_pages(), before + 16384);
}

TEST_F(ZipTest, ReadsTheVersionNeededByItsLowByte) {
  // The high byte names the system of the writer, as in "version made by" (3 is Unix).
  const std::pair<std::uint16_t, bool> versions[] = {
      {0x030A, true}, {0x0A3F, true}, {0x0340, false}, {0x0040, false}};
  for (const auto& [version, readable] : versions) {
    const auto outcome =
        Read(test::CraftedZip({{.name = "e", .data = "bytes", .version_needed = version}}));
    EXPECT_EQ(Holds(outcome, "bytes"), readable) << version;
    // Makes sure that a version too high gives no stream, where the check above would also pass on
    // a bad verdict.
    EXPECT_EQ(outcome.has_value(), readable) << version;
  }
}

// Untouched memory is never resident, so it is the address space that tells.
std::size_t MappedBytes() {
  // The first number in statm is the whole mapped size, counted in pages.
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(ZipTest, NeverStartsLzmaOverForDataThatRunOut) {
  Reader reader = Load(test::CraftedZip({test::CutOffLzma("e", 32 << 20)}));
  const std::size_t before = MappedBytes();
  const auto stream = reader.Open(*reader.Find("e"));
  // Reads through one small buffer and drops the bytes, so that the growth measured below is that
  // of the stream and not of a collected result.
  std::vector<char> block(kBlockSize);
  std::size_t decoded = 0;
  // A short read sets failbit but still reports its bytes through gcount. The read after it gives
  // 0 and ends the loop.
  while (stream->stream().read(block.data(), static_cast<std::streamsize>(block.size())).gcount()) {
    decoded += static_cast<std::size_t>(stream->stream().gcount());
  }
  EXPECT_EQ(stream->Finish(), Verdict::kUnreadable);
  EXPECT_GT(decoded, 8u << 20);  // far past the first dictionary
  EXPECT_LT(MappedBytes(), before + (16u << 20));
}

// The archive with the times of its entries set to zero. Without ZIP64 records.
std::string WithoutTimes(std::string zip) {
  constexpr std::size_t kLocalTime = 10, kCentralTime = 12;
  // The offset of the directory lies 16 bytes into the end record, which has to be the last thing
  // in the archive, without a comment.
  std::size_t header = Get<std::uint32_t>(&zip.at(zip.size() - kEndSize + 16));
  // Stops at the first bytes that are not a central header, which are those of the end record.
  while (zip.compare(header, 4, kCentralHeaderSignature) == 0) {
    // Four bytes cover the time and the date, which lie side by side.
    zip = With<std::uint32_t>(zip, header + kCentralTime, 0);
    zip =
        With<std::uint32_t>(zip, Get<std::uint32_t>(&zip[header + kHeaderOffset]) + kLocalTime, 0);
    // Steps over the header and the name alone, so the headers must have no extra field and no
    // comment, as with those that Writer makes.
    header += kCentralHeaderSize + Get<std::uint16_t>(&zip[header + kNameSize]);
  }
  return zip;
}

TEST_F(ZipTest, WritesEachEntryAsItComesAsItWouldHaveWrittenThemAll) {
  const std::string large = Noise(kBlockSize + 1);
  const std::filesystem::path streamed_path = folder_ / "streamed.zip";
  File file = File::Open(streamed_path, File::Mode::kWriteOrCreate);
  Writer streamed(file);
  Writer held;
  // The two writers must agree on each position as well, not just on the final bytes.
  const auto add = [&](const std::string& name, const std::string& bytes) {
    EXPECT_EQ(streamed.Add(name, bytes), held.Add(name, bytes));
  };
  add("large", large);
  // The file has grown before Finish, so the large entry was not held in memory until the end.
  EXPECT_GT(file.RegularSize(), large.size());
  for (int i = 0; i < 3000; ++i) add(std::to_string(i), Noise(i % 50));  // many blocks' worth
  add("large", "ignored");
  add("", "");
  // Given as several strings, one of them empty and one longer than a block, the entry must equal
  // the joined one.
  std::vector<std::string> pieces = {"head", large, "", "tail"};
  EXPECT_EQ(streamed.Add("pieces", pieces), held.Add("pieces", "head" + large + "tail"));
  add("last", large);
  EXPECT_EQ(streamed.size(), held.size());
  EXPECT_TRUE(streamed.Finish());
  // A streamed archive can be finished once; the second call reports failure and must not add to
  // the file, which is compared next.
  EXPECT_FALSE(streamed.Finish());
  EXPECT_EQ(WithoutTimes(ReadFile(streamed_path)), WithoutTimes(Save(held)));
}

TEST_F(ZipTest, StopsAtTheFirstWriteThatFails) {
  // Writes to /dev/full fail for lack of space.
  File file = File::Open("/dev/full", File::Mode::kWrite);
  Writer writer(file);
  // So little is held back at first, so no write has failed yet. A block of data forces one, and
  // from then on the writer stays spoiled.
  EXPECT_TRUE(writer.Add("small", "x"));
  EXPECT_TRUE(writer.fits());
  EXPECT_FALSE(writer.Add("large", Noise(kBlockSize)));
  EXPECT_FALSE(writer.fits());
  EXPECT_FALSE(writer.Finish());
}

TEST_F(ZipTest, TakesAnEntryInPiecesThatItAsksForTwice) {
  const std::string large = Noise(kBlockSize + 1);
  const std::vector<std::string_view> given = {"head", large, "", "tail"};
  // Passes the pieces on until put returns false, and returns that answer. Each call starts again
  // from the first piece, so the same bytes can be asked for twice.
  const auto pieces = [&](const std::function<bool(std::string_view)>& put) {
    return std::all_of(given.begin(), given.end(), put);
  };
  const std::filesystem::path streamed_path = folder_ / "streamed.zip";
  File file = File::Open(streamed_path, File::Mode::kWriteOrCreate);
  Writer streamed(file);
  Writer held;
  Writer joined;
  for (Writer* writer : {&streamed, &held}) {
    EXPECT_EQ(writer->Add("first", "1"), 0u);
    EXPECT_EQ(writer->Add("pieces", pieces), 1u);
    EXPECT_EQ(writer->Add("first", pieces), 0u);  // taken: nothing is asked for
    EXPECT_EQ(writer->NameAt(1), "pieces");
  }
  // The reference is written with the pieces already joined, so the bytes prove that their borders
  // leave no trace in the archive.
  EXPECT_TRUE(joined.Add("first", "1"));
  EXPECT_TRUE(joined.Add("pieces", "head" + large + "tail"));
  EXPECT_TRUE(streamed.Finish());
  EXPECT_EQ(WithoutTimes(ReadFile(streamed_path)), WithoutTimes(Save(joined)));
  EXPECT_EQ(WithoutTimes(Save(held)), WithoutTimes(Save(joined)));
}

TEST_F(ZipTest, PiecesThatFailOrChangeTakeNothingOrSpoilTheArchive) {
  Writer writer;
  // Fails after a piece was already given. The name stays free and the writer usable, so the next
  // entry gets position 0.
  const auto failing = [](const std::function<bool(std::string_view)>& put) {
    put("x");
    return false;
  };
  EXPECT_EQ(writer.Add("failing", failing), std::nullopt);
  EXPECT_TRUE(writer.fits());
  EXPECT_EQ(writer.Add("failing", "now"), 0u);

  // After "x" in the first round come other bytes of the same length, more bytes, and none. Each
  // has to be noticed in the later round, when the entry can no longer be taken back.
  for (const std::string second : {"y", "xy", ""}) {
    SCOPED_TRACE(second);
    Writer changing;
    int round = 0;
    const auto pieces = [&](const std::function<bool(std::string_view)>& put) {
      return put(round++ == 0 ? "x" : second);
    };
    EXPECT_EQ(changing.Add("changing", pieces), std::nullopt);
    EXPECT_FALSE(changing.fits());
  }
}

class ZipMethodTest : public ZipTest, public testing::WithParamInterface<Method> {};

TEST_P(ZipMethodTest, ReadsWhatAnotherToolWrote) {
  // Half of it hardly compresses and half compresses well, and each half spans several blocks.
  const std::string large = Noise(3 * kBlockSize) + std::string(3 * kBlockSize, 'z');
  for (const std::string& bytes : {std::string(), std::string("short"), large}) {
    EXPECT_TRUE(Holds(Read(Foreign(GetParam(), bytes)), bytes)) << bytes.size();
  }
}

TEST_P(ZipMethodTest, ChecksTheDeclaredSizesAndCrc) {
  const std::string bytes = Noise(500) + std::string(2 * kBlockSize, 'z');
  const std::string zip = Foreign(GetParam(), bytes);
  // Searches from the back, as compressed data before the directory could contain the signature by
  // chance.
  const std::size_t header = zip.rfind(kCentralHeaderSignature);
  // Nothing, a size that ends on a block's edge, one byte too few and one too many.
  for (std::size_t size : {std::size_t{0}, kBlockSize, bytes.size() - 1, bytes.size() + 1}) {
    const auto outcome = Read(With<std::uint32_t>(zip, header + kSize, size));
    EXPECT_TRUE(IsRefused(outcome)) << size;
    // Even on the way to a refusal, no more than the declared size may be handed out.
    EXPECT_LE(outcome ? outcome->bytes.size() : 0, size);
  }
  // The 500 bytes of noise do not shrink to 400, so each of these sizes cuts the data off.
  for (std::size_t size : {0, 5, 400}) {
    EXPECT_TRUE(IsRefused(Read(With<std::uint32_t>(zip, header + kCompressedSize, size)))) << size;
  }
  // With a wrong CRC alone the entry is still delivered whole, and only the verdict tells.
  const auto outcome = Read(With<std::uint32_t>(zip, header + kCrc, 1));
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->verdict, Verdict::kWrongCrc);
  EXPECT_TRUE(outcome->bytes == bytes);
}

TEST_P(ZipMethodTest, NeverVouchesForAlteredBytes) {
  const std::string bytes = Noise(40) + std::string(60, 'z');
  const std::string zip = Foreign(GetParam(), bytes);
  // Inverts one byte at a time through the whole archive. Some changes, such as one in a time, do
  // no harm to the data, so a sound verdict is allowed when the bytes are the right ones.
  for (std::size_t i = 0; i < zip.size(); ++i) {
    const auto outcome = Read(With<std::uint8_t>(zip, i, ~zip[i]));
    EXPECT_TRUE(!outcome || outcome->verdict != Verdict::kSound || outcome->bytes == bytes) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(, ZipMethodTest,
                         testing::Values(Method::kStored, Method::kDeflate, Method::kBzip2,
                                         Method::kLzma),
                         [](const auto& info) {
                           // A test name may hold only letters, digits and underscores, so the
                           // number of the method is used, as in "Method8" for deflate.
                           return "Method" + std::to_string(static_cast<int>(info.param));
                         });

// Reads an entry block by block, and checks that each block lies in memory as it lies in the file.
std::string ReadBlocks(EntryStream& stream, std::uint64_t data_offset) {
  constexpr std::uint64_t kPage = 4096;
  std::string bytes;
  // An empty block means the end, so the reader must not hand one out earlier.
  for (std::span<const char> block; !(block = stream.Next()).empty();) {
    // The count already includes the block just handed out, while `bytes` does not have it yet.
    EXPECT_EQ(stream.ByteCount(), bytes.size() + block.size());
    const auto address = reinterpret_cast<std::uintptr_t>(block.data());
    // Address and file offset must agree within a page: data that start at offset 31 start 31
    // bytes into a page of memory, and later blocks follow suit.
    EXPECT_EQ(address % kPage, (data_offset + bytes.size()) % kPage) << bytes.size();
    bytes.append(block.data(), block.size());
  }
  return bytes;
}

TEST_F(ZipTest, HandsOutBlocksPlacedAsInTheFile) {
  // The sizes cover several blocks with a remainder, just under one block, a few bytes and none.
  // The names differ in length, which shifts where the data start.
  const std::string large = Noise(3 * kBlockSize + 5);
  const std::string small = Noise(kBlockSize - 100);
  Writer writer;
  EXPECT_TRUE(writer.Add("a", "short"));
  EXPECT_TRUE(writer.Add("bb", small));
  EXPECT_TRUE(writer.Add("ccc", large));
  EXPECT_TRUE(writer.Add("d", ""));
  const std::string zip = Save(writer);
  Reader reader = Load(zip);
  for (const Entry& entry : reader.directory().entries) {
    SCOPED_TRACE(entry.name);
    const auto stream = reader.Open(entry);
    ASSERT_TRUE(stream);
    // Holds because these local headers have no extra field. For "a" it gives 0 + 30 + 1 = 31, and
    // for "bb", whose header follows at 36, it gives 68.
    const std::uint64_t data_offset = entry.header_offset + kLocalHeaderSize + entry.name.size();
    const std::string bytes = ReadBlocks(*stream, data_offset);
    EXPECT_EQ(bytes, zip.substr(data_offset, entry.size));
    EXPECT_EQ(stream->Finish(), Verdict::kSound);
  }
}

TEST_F(ZipTest, SharesThePositionOfBlocksAndStream) {
  const std::string bytes = Noise(2 * kBlockSize);
  Writer writer;
  EXPECT_TRUE(writer.Add("e", bytes));
  Reader reader = Load(Save(writer));
  const auto stream = reader.Open(*reader.Find("e"));
  const std::span<const char> first = stream->Next();
  ASSERT_EQ(first.size(), kBlockSize);
  // Gives the last three bytes of the block back. The stream must then begin with them, which is
  // why `rest` has room for 3 more than the second block.
  stream->BackUp(3);
  EXPECT_EQ(stream->ByteCount(), kBlockSize - 3);
  std::string rest(3 + kBlockSize, '\0');
  stream->stream().read(rest.data(), static_cast<std::streamsize>(rest.size()));
  EXPECT_EQ(rest, bytes.substr(kBlockSize - 3));
  // What the stream has read is gone for Next as well, so both are at the end.
  EXPECT_TRUE(stream->Next().empty());
  EXPECT_EQ(stream->Finish(), Verdict::kSound);
}

TEST_F(ZipTest, ReadsRunsOfSmallEntriesAhead) {
  Writer writer;
  std::vector<std::string> contents;
  for (int i = 0; i < 5000; ++i) {
    // Entries of a full block interrupt the runs of small ones at 500, 1500 and so on. The number
    // at the end tells apart entries whose noise has the same size.
    const std::size_t size = i % 1000 == 500 ? kBlockSize : static_cast<std::size_t>(i % 300);
    contents.push_back(Noise(size) + std::to_string(i));
    EXPECT_TRUE(writer.Add(std::to_string(i), contents.back()));
  }
  const std::string large = Noise(kBlockSize + 1);
  EXPECT_TRUE(writer.Add("large", large));
  Reader reader = Load(Save(writer));
  // The second entry is the first to come from the window, and its stream keeps the bytes while
  // the others move the window on, several times over.
  EXPECT_TRUE(Holds(Read(reader, "0"), contents[0]));
  const auto kept = reader.Open(*reader.Find("1"));
  for (int i = 2; i < 5000; ++i) EXPECT_TRUE(Holds(Read(reader, std::to_string(i)), contents[i]));
  EXPECT_TRUE(Holds(Read(reader, "large"), large));
  // Drained only now, after thousands of other reads, so the stream must not depend on what the
  // window currently holds.
  std::ostringstream bytes;
  bytes << kept->stream().rdbuf();
  EXPECT_EQ(bytes.str(), contents[1]);
  // Going backwards, each entry lies before the one just read, so reading ahead does not help and
  // must not mislead.
  for (int i = 4999; i >= 4900; --i) {
    EXPECT_TRUE(Holds(Read(reader, std::to_string(i)), contents[i]));
  }
}

TEST_F(ZipTest, ReadsTheDirectoryOnlyAsFarAsTheNameAskedFor) {
  const std::string zip = MadeByPython(R"(
import warnings; warnings.simplefilter('ignore')
z.writestr('a', 'other')
z.writestr('e', 'first')
z.writestr('e', 'second'))");
  WriteFile(path_, zip);
  // With a name given, the directory passes over "a", keeps the first "e" and stops before the
  // second, hence a single entry. A name that is missing leaves it empty.
  Reader reader(File::Open(path_, File::Mode::kRead), "e");
  EXPECT_EQ(reader.directory().entries.size(), 1);
  EXPECT_TRUE(Holds(Read(reader, "e"), "first"));
  EXPECT_FALSE(Read(reader, "a"));
  EXPECT_TRUE(Reader(File::Open(path_, File::Mode::kRead), "x").directory().entries.empty());
}

TEST_F(ZipTest, ANameThatCannotBeReadBackSpoilsTheArchive) {
  // Makes the file first, as it is then opened with kWrite and not with kWriteOrCreate.
  WriteFile(path_, "");
  File file = File::Open(path_, File::Mode::kWrite);  // so that every read back fails
  Writer writer(file);
  ASSERT_TRUE(writer.Add("first", Noise(kBlockSize)));  // which goes to the file at once
  // Asks the writer for an earlier name in the middle of an Add. That name has left memory with
  // the block, so it must be read from the file, which fails here.
  const auto naming = [&](const std::function<bool(std::string_view)>& put) {
    return put(writer.NameAt(0));
  };
  EXPECT_EQ(writer.Add("second", naming), std::nullopt);
  EXPECT_FALSE(writer.fits());
  EXPECT_FALSE(writer.Finish());
}

// Side files.

TEST_F(ZipTest, CopiesAFileInBlocksAsItWouldHaveHeldIt) {
  const std::string large = Noise(3 * kBlockSize + 5);
  WriteFile(folder_ / "large", large);
  WriteFile(folder_ / "small", "small");
  WriteFile(folder_ / "empty", "");
  const std::filesystem::path streamed_path = folder_ / "streamed.zip";
  File file = File::Open(streamed_path, File::Mode::kWriteOrCreate);
  Writer streamed(file);
  Writer held;
  for (Writer* writer : {&streamed, &held}) {
    EXPECT_TRUE(writer->Add("first", "1"));
    for (const char* name : {"large", "small", "empty"}) {
      EXPECT_TRUE(writer->AddFile(name, File::Open(folder_ / name, File::Mode::kRead)));
    }
    // The name is taken, so the other file's bytes are ignored; the reader finds "small" with its
    // first contents below.
    EXPECT_TRUE(writer->AddFile("small", File::Open(folder_ / "large", File::Mode::kRead)));
    // A folder is refused without taking a position or spoiling the writer, as the next Add and
    // the equal archives show.
    EXPECT_FALSE(writer->AddFile("folder", File::Open(folder_.path(), File::Mode::kRead)));
    EXPECT_EQ(writer->NameAt(1), "large");
    EXPECT_EQ(writer->NameAt(2), "small");
    EXPECT_TRUE(writer->Add("last", "2"));
  }
  EXPECT_TRUE(streamed.Finish());
  const std::string zip = ReadFile(streamed_path);
  EXPECT_EQ(WithoutTimes(zip), WithoutTimes(Save(held)));
  Reader reader = Load(zip);
  EXPECT_TRUE(Holds(Read(reader, "large"), large));
  EXPECT_TRUE(Holds(Read(reader, "small"), "small"));
}

// As though the source had never been given, whether its change shows before any of it reached the
// file or after several blocks did.
TEST_F(ZipTest, TakesBackAFileThatChangesSizeWhileItIsCopied) {
  const std::filesystem::path streamed_path = folder_ / "streamed.zip";
  // Files in /proc report a size of 0 and yet have contents, while those in /sys report a page and
  // usually hold less. The map runs in the order of its keys, so the file written comes last, when
  // an earlier round has left one there for the check of existence to find.
  const std::map<std::string, std::filesystem::path> sources = {
      {"longer than it says", "/proc/self/status"},
      {"shorter than it says", "/sys/devices/system/cpu/online"},
      {"the file written, which grows with each block", streamed_path},
  };
  const std::string large = Noise(3 * kBlockSize);
  for (const auto& [what, source] : sources) {
    SCOPED_TRACE(what);
    if (!std::filesystem::exists(source)) continue;
    std::filesystem::remove(streamed_path);
    File file = File::Open(streamed_path, File::Mode::kWriteOrCreate);
    Writer streamed(file);
    Writer held;
    for (Writer* writer : {&streamed, &held}) EXPECT_TRUE(writer->Add("large", large));
    // The held writer is not given the source at all. It shows what the archive must look like
    // once the copy has been taken back, with the name free again.
    EXPECT_FALSE(streamed.AddFile("changing", File::Open(source, File::Mode::kRead)));
    EXPECT_TRUE(streamed.fits());
    for (Writer* writer : {&streamed, &held}) EXPECT_TRUE(writer->Add("changing", "after"));
    EXPECT_EQ(streamed.size(), held.size());
    EXPECT_TRUE(streamed.Finish());
    EXPECT_EQ(WithoutTimes(ReadFile(streamed_path)), WithoutTimes(Save(held)));
  }
}

TEST_F(ZipTest, AFailedWriteOfACopySpoilsTheArchive) {
  WriteFile(folder_ / "large", Noise(kBlockSize));
  File file = File::Open("/dev/full", File::Mode::kWrite);
  Writer writer(file);
  // The source was read well, so the call itself succeeds; the failed write shows in fits(). A
  // source that changes is the reverse: the call fails and the writer still fits.
  EXPECT_TRUE(writer.AddFile("large", File::Open(folder_ / "large", File::Mode::kRead)));
  EXPECT_FALSE(writer.fits());
}

// Names that all ask for one slot under a hash with a fixed seed, and ordinary ones. Either way the
// index compares a name only with the one that it finds, and a directory of them finds every entry.
TEST_F(ZipTest, ComparesNamesOnlyWhereTheyMatch) {
  const std::vector<std::string> colliding = test::NamesOfOneFixedHash("TextureFileRefs/", 10);
#if defined(__GLIBCXX__) && SIZE_MAX == UINT64_MAX
  // Confirms that the names really collide, where the library's hash is the one they were made
  // for. Elsewhere they are tested as plain names.
  for (const std::string& name : colliding) {
    ASSERT_EQ(std::hash<std::string_view>()(name), std::hash<std::string_view>()(colliding[0]));
  }
#endif
  std::vector<std::string> ordinary(colliding.size());
  for (std::size_t i = 0; i < ordinary.size(); ++i) {
    ordinary[i] = "TextureFileRefs/" + std::to_string(i);
  }
  const std::pair<std::string, std::vector<std::string>> cases[] = {{"one fixed hash", colliding},
                                                                    {"ordinary", ordinary}};

  for (const auto& [what, names] : cases) {
    SCOPED_TRACE(what);
    std::vector<std::string_view> added;
    std::size_t compared = 0;
    // The index asks for names by position and keeps none itself, so this callback sees each
    // comparison. A name is appended after its Add, so at() would throw if the index asked for the
    // position still being filled.
    NameIndex index([&](std::size_t position) {
      ++compared;
      return added.at(position);
    });
    for (int round = 0; round < 2; ++round) {
      for (const std::string& name : names) {
        // The second round offers the same names again, and the index must keep the first
        // positions. That is why Find gives `i` below, although `added` holds each name twice.
        EXPECT_EQ(index.Add(name), round == 0);
        added.emplace_back(name);
      }
    }
    for (std::size_t i = names.size(); i-- > 0;) EXPECT_EQ(index.Find(names[i]), i);
    EXPECT_FALSE(index.Find("TextureFileRefs/missing"));
    // One for each name of the second round and each one found, and a few where the kept halves
    // of two hashes happen to agree.
    EXPECT_LE(compared, 2 * names.size() + names.size() / 8);

    std::vector<test::CraftedEntry> entries;
    for (std::size_t i = 0; i < names.size(); ++i) {
      entries.push_back({.name = names[i], .data = std::to_string(i)});
    }
    // The same names once more through a whole archive, looked up from last to first.
    Reader reader = Load(test::CraftedZip(entries));
    for (std::size_t i = names.size(); i-- > 0;) {
      EXPECT_TRUE(Holds(Read(reader, names[i]), std::to_string(i)));
    }
  }
}

}  // namespace
}  // namespace ZYN::zip
