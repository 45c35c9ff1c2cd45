/*
 * Exercises ZYNXArchive, which writes records and side files into a zip container, reads them back
 * and extracts the side files to a temporary folder, along with the path checks IsAbsolutePath and
 * StaysInsideFolder. The fixture keeps one container path and collects in problems_ what the
 * archive reports through its callback. A container is complete once the writing archive has been
 * destroyed, so tests end its scope before they read or look at the folder. Scoped helpers bring
 * about write failures and real permission checks, and undo both on exit.
 */
#include "container/archive.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/exception.hpp>
#include <gmock/gmock.h>
#include <google/protobuf/io/zero_copy_stream.h>
#include <gtest/gtest.h>
#include <zyn/exceptions.h>

#include "container/paths.h"
#include "support/files.h"
#include "support/hostile.h"
#include "support/round_trip.h"
#include "zip/format.h"

namespace ZYN {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using enum ArchiveProblem;
using test::PathOf;
using test::ReadFile;
using test::WriteFile;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Entries = std::vector<std::pair<std::string, std::string>>;
using Files = std::map<std::string, std::string>;

// The regular files beneath a folder, with their contents.
Files FilesIn(const fs::path& folder) {
  Files files;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    // Folders, pipes and dangling links are left out, and an empty folder gives an empty map. Keys
    // are relative to the folder, so they can be compared with literals.
    if (file.is_regular_file()) files[file.path().lexically_relative(folder)] = ReadFile(file);
  }
  return files;
}

// Makes writes fail as they do on a full disk.
class FileSizeLimit {
 public:
  // By default SIGXFSZ ends the process when a write passes the limit. Once it is ignored, the
  // write merely returns an error. The limit holds for the whole process, so it affects every file
  // written during the scope.
  explicit FileSizeLimit(rlim_t bytes) : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    // Only the soft limit is lowered. Keeping the hard limit lets the destructor raise the soft
    // one again without privileges.
    const rlimit limit{bytes, old_limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes first: with the old handler back while the limit still held, a large write
    // could kill the process.
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  void (*old_handler_)(int);
  rlimit old_limit_{};
};

// Permissions do not bind root, so root acts as "nobody" for a while.
class OrdinaryUser {
 public:
  explicit OrdinaryUser(const fs::path& own_folder) : was_root_(geteuid() == 0) {
    constexpr uid_t kNobody = 65534;
    if (!was_root_) return;
    // The folder must change hands while the process is still root, or the tests could no longer
    // create files in it. A group of -1 leaves the group as it is.
    EXPECT_EQ(chown(own_folder.c_str(), kNobody, -1), 0);
    // Only the effective user changes. The real user stays root, which is what allows the
    // destructor to switch back.
    EXPECT_EQ(seteuid(kNobody), 0);
  }
  ~OrdinaryUser() { EXPECT_TRUE(!was_root_ || seteuid(0) == 0); }

 private:
  bool was_root_;
};

class ArchiveTest : public testing::Test {
 protected:
  ZYNXArchive Open(bool read_only) {
    // The callback captures the fixture, so an archive must not outlive it.
    return ZYNXArchive(PathOf(path_), read_only, [this](auto problem, const UTF8String& subject) {
      problems_.emplace_back(problem, subject.View());
    });
  }
  ZYNXArchive ForReading() { return Open(true); }
  ZYNXArchive ForWriting() { return Open(false); }

  void Write(const Entries& entries) {
    ZYNXArchive archive = ForWriting();
    // Results are ignored because some tests add entries that are refused or cannot be written;
    // they check problems_ or the folder instead. The container is finished when `archive` goes
    // out of scope.
    for (const auto& [name, bytes] : entries) static_cast<void>(archive.AddRecord(bytes, name));
  }

  std::optional<std::string> Read(const char* name) {
    ZYNXArchive archive = ForReading();
    const auto record = archive.OpenRecord(name);
    // An absent record, a record without a stream and a failed Finish all give std::nullopt. A
    // damaged record does not, because Finish still returns true for it.
    if (!record || record->GetStream() == nullptr) return std::nullopt;
    std::string bytes(std::istreambuf_iterator<char>(*record->GetStream()), {});
    return record->Finish() ? std::optional(bytes) : std::nullopt;
  }

  // Changes a byte, counted from the last place where `text` stands in the container.
  void Patch(const std::string& text, int offset, char value) {
    std::string zip = ReadFile(path_);
    // A name stands both before its data and in the central directory at the end of the zip, so
    // the last match is the one in the directory. Entry contents can be patched as well, as long
    // as their text does not occur again later.
    zip.at(zip.rfind(text) + offset) = value;
    WriteFile(path_, zip);
  }
  // In a zip's central directory the name follows 46 fixed bytes that start with the signature.
  // The compression method is at offset 10 of them, hence 10 - 46 = -36.
  static constexpr int kSignatureFromName = -46, kMethodFromName = -36;

  // Returns 0 when opening succeeds, otherwise the numeric code of the exception, which must also
  // name the path that was asked for.
  int ErrorCodeOfOpening(bool read_only) {
    try {
      Open(read_only);
    } catch (const FileException& exception) {
      EXPECT_EQ(PathOf(exception.FileName()), path_);
      return static_cast<int>(exception.ErrorCode());
    }
    return 0;
  }

  void ExpectNotWritten(const Files& left) {
    // Taking the list out leaves it empty, so a test can call this after each of several failures.
    // Comparing the whole folder also catches a draft left behind.
    EXPECT_THAT(std::exchange(problems_, {}), ElementsAre(Pair(kNotWritten, path_.string())));
    EXPECT_EQ(FilesIn(folder_.path()), left);
  }

  static constexpr const char* kName = "mod\xC3\xA8le.zynx";
  test::TempFolder folder_;
  // Built from folder_, which therefore has to be declared first.
  fs::path path_ = folder_ / kName;
  std::vector<std::pair<ArchiveProblem, std::string>> problems_;
};

TEST_F(ArchiveTest, ReplacesTheEarlierEntriesAndKeepsTheFirstOfAName) {
  Write({{"old", std::string(1000, 'x')}});
  // The literals with the s suffix keep the zero byte, which a plain C string would cut off. Of
  // the two entries named "a" the first must win, and the nameless one must not be found.
  Write({{"a", "first\0"s}, {"a", "second"}, {"empty", ""}, {"", "nameless"}});
  EXPECT_EQ(Read("a"), "first\0"s);
  EXPECT_EQ(Read("empty"), "");
  for (const char* name : {"old", "A", ""}) EXPECT_FALSE(ForReading().OpenRecord(name)) << name;
  EXPECT_THAT(FilesIn(folder_.path()), ElementsAre(testing::Key(kName)));
  EXPECT_THAT(problems_, IsEmpty());
}

TEST_F(ArchiveTest, ThrowsForAPathThatCannotBeOpened) {
  // Root could read the file even without permissions, and the checks for code 4 would fail.
  const OrdinaryUser user(folder_.path());
  EXPECT_EQ(ErrorCodeOfOpening(true), 1);
  WriteFile(path_, "secret");
  fs::permissions(path_, fs::perms::none);
  EXPECT_EQ(ErrorCodeOfOpening(true), 4);
  EXPECT_EQ(ErrorCodeOfOpening(false), 4);
  // A missing parent folder, a folder and an empty path all give 1 for reading but 4 for writing.
  for (const fs::path& path : {folder_ / "missing/a.zynx", folder_.path(), fs::path()}) {
    path_ = path;
    EXPECT_EQ(ErrorCodeOfOpening(true), 1) << path;
    EXPECT_EQ(ErrorCodeOfOpening(false), 4) << path;
  }
  EXPECT_THAT(problems_, IsEmpty());
}

TEST_F(ArchiveTest, AnEntryHasOneStreamAtATime) {
  Write({{"a", "bytes"}});
  ZYNXArchive archive = ForReading();
  auto first = archive.OpenRecord("a");
  const auto second = archive.OpenRecord("a");
  ASSERT_NE(first->GetStream(), nullptr);
  EXPECT_EQ(second->GetStream(), nullptr);
  // While `first` holds the entry, `second` can neither read nor finish. Once it is released,
  // Finish succeeds even though nothing was read through `second`.
  EXPECT_FALSE(second->Finish());
  first.reset();
  EXPECT_TRUE(second->Finish());
}

TEST_F(ArchiveTest, DeliversADamagedRecordAndReportsItOnce) {
  Write({{"record", "bytes"}});
  // Alters the stored contents but not their checksum. The record is still delivered, Finish still
  // succeeds, and two calls of it produce a single report.
  Patch("bytes", 0, 'B');
  ZYNXArchive archive = ForReading();
  const auto record = archive.OpenRecord("record");
  EXPECT_EQ(record->GetStream()->get(), 'B');
  EXPECT_TRUE(record->Finish());
  EXPECT_TRUE(record->Finish());
  EXPECT_THAT(problems_, ElementsAre(Pair(kEntryDamaged, "record")));

  Patch("record", kMethodFromName, 8);
  EXPECT_EQ(Read("record"), std::nullopt);
}

TEST_F(ArchiveTest, AContainerForOneRecordKnowsNoOther) {
  EXPECT_THROW(ZYNXArchive::ForRecord(PathOf(path_), "b"), FileException);
  Write({{"a", "1"}, {"b", "2"}, {"TextureFileRefs/c", "3"}});
  ZYNXArchive archive = ZYNXArchive::ForRecord(PathOf(path_), "b");
  const auto record = archive.OpenRecord("b");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetStream()->get(), '2');
  EXPECT_FALSE(archive.OpenRecord("a"));
  // The container does hold a side file, but an archive opened for one record does not see it.
  EXPECT_EQ(archive.ExtractReferenceFiles(), u"");
}

TEST_F(ArchiveTest, HandsAParserTheBlocksOfAnEntry) {
  std::string bytes(3 * zip::kBlockSize + 5, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 / 5);
  Write({{"a", bytes}});
  ZYNXArchive archive = ForReading();
  const auto record = archive.OpenRecord("a");
  google::protobuf::io::ZeroCopyInputStream* input = record->GetInput();
  ASSERT_NE(input, nullptr);
  const void* block = nullptr;
  int size = 0;
  ASSERT_TRUE(input->Next(&block, &size));
  // With B for the block size: Next reads to B, BackUp returns to B - 10, and Skip(B) arrives at
  // 2B - 10, which is what ByteCount must say.
  input->BackUp(10);
  ASSERT_TRUE(input->Skip(static_cast<int>(zip::kBlockSize)));  // into the next block
  EXPECT_EQ(input->ByteCount(), 2 * zip::kBlockSize - 10);
  // Stream and input share one position. This get moves it to 2B - 9, so the following Next yields
  // the last 9 bytes of the second block.
  EXPECT_EQ(record->GetStream()->get(), bytes[2 * zip::kBlockSize - 10]);
  ASSERT_TRUE(input->Next(&block, &size));
  EXPECT_EQ(std::string(static_cast<const char*>(block), size),
            bytes.substr(2 * zip::kBlockSize - 9, 9));
  // The position is now 2B of 3B + 5 bytes, so B + 5 are left and skipping B + 6 must fail. The
  // entry can be finished all the same.
  EXPECT_FALSE(input->Skip(static_cast<int>(zip::kBlockSize + 6)));
  EXPECT_TRUE(record->Finish());
}

TEST_F(ArchiveTest, ReadsSideFilesAtOnceAndReportsThoseItCannot) {
  const OrdinaryUser user(folder_.path());
  WriteFile(folder_ / "wood", "grain");
  WriteFile(folder_ / "locked", "secret");
  fs::permissions(folder_ / "locked", fs::perms::none);
  {
    ZYNXArchive archive = ForWriting();
    // All four sources ask for the same entry name. Those that fail must not claim it, or "wood"
    // would be dropped as a duplicate.
    for (const char* name : {"gone", "locked", ".", "wood"}) {
      archive.AddFile(PathOf(folder_ / name), u"TextureFileRefs/ch\u00EAne");
    }
    // Removed before the archive is closed: the contents must have been copied during AddFile.
    fs::remove(folder_ / "wood");
  }
  EXPECT_EQ(Read("TextureFileRefs/ch\xC3\xAAne"), "grain");
  EXPECT_THAT(problems_, ElementsAre(Pair(kSourceMissing, (folder_ / "gone").string()),
                                     Pair(kSourceMissing, (folder_ / "locked").string()),
                                     Pair(kSourceMissing, (folder_ / ".").string())));
}

TEST_F(ArchiveTest, AFailedWriteOutLeavesTheFolderAsItWas) {
  // A folder apart from the container's, because ExpectNotWritten compares everything found in the
  // latter.
  const test::TempFolder sources;
  WriteFile(sources / "sparse", "");
  // Sets the length without writing any data. The 2000 bytes of "a" and these 0xFFFFFFFF - 1000
  // together exceed what a 32-bit zip offset can express.
  fs::resize_file(sources / "sparse", 0xFFFFFFFF - 1000);
  const std::map<std::string, std::function<void()>> failures = {
      {"disk full",
       [&] {
         const FileSizeLimit limit(1000);
         Write({{"a", std::string(2000, 'x')}});
       }},
      {"abandoned", [&] { ForWriting().Abandon(); }},
      {"4 GiB in all",
       [&] {
         ZYNXArchive archive = ForWriting();
         EXPECT_TRUE(archive.AddRecord(std::string(2000, 'x'), "a"));
         archive.AddFile(PathOf(sources / "sparse"), u"b");
         // Once the archive has failed it refuses even a record that would be small enough.
         EXPECT_FALSE(archive.AddRecord("fits", "c"));
       }},
  };
  for (const auto& [what, fail] : failures) {
    SCOPED_TRACE(what);
    fail();
    ExpectNotWritten({});
    // Each failure runs three times: with no file at the path, with one that has contents, and
    // with an empty one, which must survive as well.
    for (const char* earlier : {"earlier", ""}) {
      WriteFile(path_, earlier);
      fail();
      ExpectNotWritten({{kName, earlier}});
    }
    fs::remove(path_);
  }
}

TEST_F(ArchiveTest, AFailureSparesWhatAnotherWriterPutThere) {
  {
    // The callback throws, and neither Abandon nor the destructor may let that escape. The other
    // writer finishes its container while this archive is still open, so a cleanup by path would
    // destroy that work.
    ZYNXArchive archive(PathOf(path_), false, [](auto&&...) { throw std::runtime_error("host"); });
    Write({{"a", "theirs"}});
    archive.Abandon();
  }
  EXPECT_EQ(Read("a"), "theirs");
}

TEST_F(ArchiveTest, FollowsALinkAndKeepsThePermissions) {
  // 255 bytes is the usual limit for a file name on Linux, so a draft named by adding a suffix to
  // this name could not be created.
  const fs::path real = folder_ / std::string(255, 'n');
  fs::create_symlink(real.filename(), path_);
  // The link still points to nothing here. A failed write must not create its target, and the
  // report names the link rather than the target.
  ForWriting().Abandon();
  ExpectNotWritten({});

  Write({{"a", "one"}});
  fs::permissions(real, static_cast<fs::perms>(0640));
  Write({{"a", "two"}});
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(fs::status(real).permissions(), static_cast<fs::perms>(0640));
  EXPECT_EQ(Read("a"), "two");
}

TEST_F(ArchiveTest, KeepsItsPlaceWhenTheWorkingFolderChanges) {
  const test::TempFolder elsewhere;
  const fs::path original = fs::current_path();
  fs::current_path(folder_.path());
  {
    // Opened by a relative name. The working folder changes before the archive is closed, and the
    // container must still end up where the name pointed at opening.
    ZYNXArchive archive(UTF16String(UTF8String(kName)), false);
    EXPECT_TRUE(archive.AddRecord("bytes", "a"));
    fs::current_path(elsewhere.path());
  }
  fs::current_path(original);
  EXPECT_EQ(Read("a"), "bytes");
}

TEST_F(ArchiveTest, DoesNotReplaceAReadOnlyFile) {
  const OrdinaryUser user(folder_.path());
  WriteFile(path_, "earlier");
  fs::permissions(path_, static_cast<fs::perms>(0444));
  // The folder is writable, so the system would allow a rename over this file. The archive has to
  // respect the file's own permissions.
  Write({{"a", "bytes"}});
  ExpectNotWritten({{kName, "earlier"}});
}

TEST_F(ArchiveTest, WritesInPlaceWhereNoNewFileIsAllowed) {
  const OrdinaryUser user(folder_.path());
  const std::string earlier(500, 'e');
  WriteFile(path_, earlier);
  // Without write permission on the folder no draft can be created or renamed there, which leaves
  // only the existing file to write into.
  fs::permissions(folder_.path(), static_cast<fs::perms>(0500));
  {
    const FileSizeLimit limit(1000);
    Write({{"a", std::string(2000, 'x')}});
  }
  // The failed attempt needed over 2000 bytes against a limit of 1000, yet all 500 earlier bytes
  // are still there.
  ExpectNotWritten({{kName, earlier}});
  Write({{"a", "bytes"}});
  EXPECT_EQ(Read("a"), "bytes");
  // A container shorter than the old contents shows that the rest of the file was cut off.
  EXPECT_LT(fs::file_size(path_), earlier.size());
  // Gives the folder back its write permission so that its contents can be deleted.
  fs::permissions(folder_.path(), fs::perms::owner_all);
}

TEST_F(ArchiveTest, WritesIntoAPipe) {
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  // The reader is opened first and without blocking: a plain open would wait for a writer, and a
  // writer needs a reader at the other end.
  const int pipe = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
  Write({});
  char bytes[100];
  // An empty zip consists only of its end record, which takes 22 bytes.
  EXPECT_EQ(read(pipe, bytes, sizeof bytes), 22);
  close(pipe);
  EXPECT_TRUE(fs::is_fifo(path_));
  EXPECT_THAT(problems_, IsEmpty());
}

// Gives the test a system temporary folder of its own, to see all that extraction leaves there.
class ExtractionTest : public ArchiveTest {
 protected:
  // temp_ already exists when this body runs and still exists in the destructor's body, which
  // points TMPDIR at its parent folder.
  ExtractionTest() { setenv("TMPDIR", temp_.path().c_str(), 1); }
  ~ExtractionTest() override { setenv("TMPDIR", temp_.path().parent_path().c_str(), 1); }

  Files Extract() {
    // The caller has to delete the returned folder. Use this only when something is extracted:
    // without side files the returned path is empty, and listing it would throw.
    const fs::path folder = PathOf(ForReading().ExtractReferenceFiles());
    Files files = FilesIn(folder);
    fs::remove_all(folder);
    EXPECT_TRUE(fs::is_empty(temp_.path()));
    return files;
  }

  test::TempFolder temp_;
};

TEST_F(ExtractionTest, ExtractsTheSideFilesOnly) {
  Write({{"root.zx", "record"},
         {"TextureFileRefs/", ""},
         {"TextureFileRefs\\folder\\", ""},
         {"a/TextureFileRefs/b", "other"}});
  // Names that end in a slash or backslash are folders, and the prefix counts only at the start of
  // a name. Nothing qualifies here, so no temporary folder may be made.
  EXPECT_TRUE(ForReading().ExtractReferenceFiles().IsEmpty());
  EXPECT_TRUE(fs::is_empty(temp_.path()));

  const std::string large(200'000, 'x');
  // "TextureFileRefs\b.png" and "TextureFileRefs/2/../b.png" lead to the same file. The first
  // keeps it and the second is reported. "TextureFileRefsX" counts as a side file because the
  // prefix is compared without a separator.
  Write({{"root.zx", "record"},
         {"TextureFileRefs/1/a.png", large},
         {"TextureFileRefs\\b.png", "the longer one"},
         {"TextureFileRefs/2/../b.png", "b"},
         {"TextureFileRefsX", "x"},
         {"ExtDataFileRefs/\xC3\xA9", ""}});
  EXPECT_EQ(Extract(), (Files{{"TextureFileRefs/1/a.png", large},
                              {"TextureFileRefs/b.png", "the longer one"},
                              {"TextureFileRefsX", "x"},
                              {"ExtDataFileRefs/\xC3\xA9", ""}}));
  EXPECT_THAT(problems_, ElementsAre(Pair(kEntryNotExtracted, "TextureFileRefs/2/../b.png")));
}

TEST_F(ExtractionTest, SkipsAndReportsNamesThatCannotBeFilesInTheFolder) {
  std::string too_deep = "TextureFileRefs";
  // Gives a name of 15 + 1500 * 2 = 3015 characters.
  for (int i = 0; i < 1500; ++i) too_deep += "/d";
  const std::pair<std::string, ArchiveProblem> names[] = {
      {"TextureFileRefs/../../x", kEntryUnreadable},
      {"TextureFileRefs\\..\\..\\x", kEntryUnreadable},
      {"TextureFileRefs/x\0y"s, kEntryUnreadable},
      {too_deep, kEntryUnreadable},
      {"TextureFileRefs/..", kEntryNotExtracted},
      {"TextureFileRefs", kEntryNotExtracted},
      {"TextureFileRefs/" + std::string(300, 'n'), kEntryNotExtracted},
  };
  for (const auto& [name, problem] : names) {
    // The bad entry stands between two good ones, so the file after it shows that extraction
    // carries on. The first also makes TextureFileRefs a folder, which an entry of that very name
    // then cannot replace.
    Write({{"TextureFileRefs/a", "a"}, {name, "bad"}, {"TextureFileRefs/b", "b"}});
    EXPECT_EQ(Extract(), (Files{{"TextureFileRefs/a", "a"}, {"TextureFileRefs/b", "b"}})) << name;
    EXPECT_THAT(std::exchange(problems_, {}), ElementsAre(Pair(problem, name)));
  }
}

TEST_F(ExtractionTest, ReportsEachFileThatDoesNotArriveIntact) {
  Write({{"TextureFileRefs/crc", "bytes"},
         {"TextureFileRefs/method", "undecoded"},
         {"TextureFileRefs/full", std::string(2000, 'x')},
         {"TextureFileRefs/lost", "lost"}});
  Patch("bytes", 0, 'B');
  Patch("TextureFileRefs/method", kMethodFromName, 93);
  // With its signature broken, the last directory entry cannot be listed. The report carries the
  // container's path because there is no entry name to give, and it comes before those about
  // single files.
  Patch("TextureFileRefs/lost", kSignatureFromName, 'X');
  Files files;
  {
    // "full" has 2000 bytes and fails at the limit. It leaves an empty file, not a partial one,
    // while the damaged "crc" keeps its bytes.
    const FileSizeLimit limit(1000);
    files = Extract();
  }
  EXPECT_EQ(files, (Files{{"TextureFileRefs/crc", "Bytes"},
                          {"TextureFileRefs/method", ""},
                          {"TextureFileRefs/full", ""}}));
  EXPECT_THAT(problems_, ElementsAre(Pair(kEntryUnreadable, path_.string()),
                                     Pair(kEntryDamaged, "TextureFileRefs/crc"),
                                     Pair(kEntryUnreadable, "TextureFileRefs/method"),
                                     Pair(kEntryUnreadable, "TextureFileRefs/full")));
}

TEST_F(ExtractionTest, SkipsEachEntryThatCannotBecomeAFileOfItsOwn) {
  for (const test::SideFileCase& hostile : test::HostileSideFiles()) {
    SCOPED_TRACE(hostile.what);
    // Each case brings raw zip entries together with the files that should arrive and the problems
    // that should be reported.
    WriteFile(path_, test::CraftedZip(hostile.entries));
    EXPECT_EQ(Extract(), hostile.arrived);
    EXPECT_EQ(std::exchange(problems_, {}), hostile.problems);
  }
}

TEST_F(ExtractionTest, SideFilesThatCannotBeExtractedCostNoObject) {
  test::RawFile file;
  file.AddObject(Kinds::PART, test::SampleNamed("PART").record->SerializeAsString());
  for (const test::SideFileCase& hostile : test::HostileSideFiles()) {
    SCOPED_TRACE(hostile.what);
    std::vector<std::string> events;
    for (const auto& [problem, name] : hostile.problems) {
      // Only two kinds of problem are told apart here: whatever is not kEntryNotExtracted is
      // expected as "can not be read".
      events.push_back((problem == kEntryNotExtracted ? "reader: File entry can not be extracted: "
                                                      : "reader: File entry can not be read: ") +
                       name);
    }
    WriteFile(path_, test::CraftedFile(file, hostile.entries));
    {
      // The scope ends the import before the check that the temporary folder is empty again.
      const test::Import model(path_);
      EXPECT_EQ(model.events(), events);
      EXPECT_EQ(model.collector().objects().size(), 1u);
    }
    EXPECT_TRUE(fs::is_empty(temp_.path()));
  }
}

TEST_F(ExtractionTest, RemovesTheFolderWhenItThrows) {
  // "1" becomes a file, so "1/a.png" finds no folder to go into. Reporting that calls the throwing
  // callback in the middle of extraction, when a file has already been written.
  Write({{"TextureFileRefs/1", "file"}, {"TextureFileRefs/1/a.png", "beneath the file"}});
  ZYNXArchive archive(PathOf(path_), true, [](auto&&...) { throw std::runtime_error("host"); });
  EXPECT_THROW(archive.ExtractReferenceFiles(), std::runtime_error);
  EXPECT_TRUE(fs::is_empty(temp_.path()));

  // The one failure that is the machine's, not the file's.
  setenv("TMPDIR", (temp_ / "missing").c_str(), 1);
  EXPECT_THROW(archive.ExtractReferenceFiles(), boost::filesystem::filesystem_error);
}

TEST(PathsTest, KnowsAbsolutePathsOfEverySystem) {
  for (const char* path : {"C:\\a", "z:/a", "\\\\host\\a", "//host/a", "/a"}) {
    EXPECT_TRUE(IsAbsolutePath(path)) << path;
  }
  // "C:" and "C:a" depend on the current folder of the drive, and "\a" on the current drive, so
  // none of them is absolute. A drive must be a letter, which rules out "1:/a".
  for (const char* path : {"", "a/b", "C:", "C:a", "1:/a", "\\a"}) {
    EXPECT_FALSE(IsAbsolutePath(path)) << path;
  }
}

TEST(PathsTest, KnowsWhatLeadsOutOfAFolder) {
  // Counting depth, "a/../b" goes 1, 0, 1 and never below 0. In "./a//..b" the dot and the empty
  // part change nothing, and "..b" is an ordinary name.
  for (const char* path : {"a", "a/../b", "a\\..\\b", "./a//..b", "a/c:d"}) {
    EXPECT_TRUE(StaysInsideFolder(path)) << path;
  }
  // A path must stay inside whether or not the backslash separates. "a\b/../../c" is fine if it
  // does, but with "a\b" as one name the depth goes 1, 0, -1. "a/../C:/b" reduces to a path on a
  // drive.
  for (const char* path :
       {"..", "/a", "\\a", "C:a", "a/../C:/b", "a/.//../../a", "a\\..\\..\\b", "a\\b/../../c"}) {
    EXPECT_FALSE(StaysInsideFolder(path)) << path;
  }
}

// Side files.

TEST_F(ArchiveTest, LeavesOutAndReportsASourceThatGrowsWhileItIsCopied) {
  const std::string large(3 * zip::kBlockSize, 'x');
  fs::path draft;
  {
    ZYNXArchive archive = ForWriting();
    EXPECT_TRUE(archive.AddRecord(large, "a"));
    for (const fs::directory_entry& file : fs::directory_iterator(folder_.path())) {
      // The archive's own unfinished draft serves as the source. Copying it into the archive
      // appends to the very file being read, so it grows during the copy.
      if (file.path().extension() == ".tmp") draft = file.path();
    }
    archive.AddFile(PathOf(draft), u"TextureFileRefs/draft");
    // The abandoned copy must not harm its neighbours: "a" before it and "b" after it are both
    // read back below.
    EXPECT_TRUE(archive.AddRecord("b", "b"));
  }
  EXPECT_THAT(problems_, ElementsAre(Pair(kSourceMissing, draft.string())));
  EXPECT_EQ(Read("a"), large);
  EXPECT_EQ(Read("b"), "b");
  EXPECT_EQ(ForReading().OpenRecord("TextureFileRefs/draft"), nullptr);
}

TEST_F(ArchiveTest, ReportsEachMissingSourceAfterAFailureToo) {
  // Root could write to the 0444 file, and that case would not fail.
  const OrdinaryUser user(folder_.path());
  const fs::path sources = folder_ / "sources";
  WriteFile(sources / "wood", "grain");
  WriteFile(sources / "sparse", "");
  fs::resize_file(sources / "sparse", 0xFFFFFFFF - 1000);
  const std::map<std::string, std::function<void(ZYNXArchive&)>> failures = {
      {"a write of the draft fails",
       [](ZYNXArchive& archive) {
         // The limit is lifted when this function returns, but the archive stays failed and the
         // container is not written.
         const FileSizeLimit limit(1000);
         EXPECT_FALSE(archive.AddRecord(std::string(zip::kBlockSize, 'x'), "a"));
       }},
      {"the file may not be written",
       [](ZYNXArchive& archive) { EXPECT_FALSE(archive.AddRecord("x", "a")); }},
      {"4 GiB in all",
       [&](ZYNXArchive& archive) {
         EXPECT_TRUE(archive.AddRecord(std::string(2000, 'x'), "a"));
         archive.AddFile(PathOf(sources / "sparse"), u"b");
       }},
  };
  for (const auto& [what, fail] : failures) {
    SCOPED_TRACE(what);
    WriteFile(path_, "earlier");
    // Compares with a key of the map above, so the two texts have to be changed together.
    const bool read_only = what == "the file may not be written";
    fs::permissions(path_, static_cast<fs::perms>(read_only ? 0444 : 0644));
    {
      ZYNXArchive archive = ForWriting();
      fail(archive);
      // Sources are still checked after the failure: "gone" and the folder "." are reported, while
      // "wood" is not. The report on the container itself follows last, at the end of the scope.
      for (const char* name : {"gone", "wood", "."}) {
        archive.AddFile(PathOf(sources / name), u"TextureFileRefs/t");
      }
    }
    EXPECT_THAT(std::exchange(problems_, {}),
                ElementsAre(Pair(kSourceMissing, (sources / "gone").string()),
                            Pair(kSourceMissing, (sources / ".").string()),
                            Pair(kNotWritten, path_.string())));
    EXPECT_EQ(ReadFile(path_), "earlier");
    // Makes the file writable again for the WriteFile of the next round.
    fs::permissions(path_, static_cast<fs::perms>(0644));
  }
}

}  // namespace
}  // namespace ZYN
