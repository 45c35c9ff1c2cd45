// Fails each system call that an export makes on the file it writes, one at a time, and checks
// that the host either gets the whole new file or keeps the earlier one and is told. Also swaps a
// side file for a pipe as it is opened, and rewrites one while it is copied. The calls are caught
// by the linker's --wrap, so that the library needs no seam of its own.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/files.h"
#include "support/host.h"
#include "support/round_trip.h"

namespace ZYN::test {
namespace {

namespace fs = std::filesystem;

// Which calls count, and which one fails. One thread at a time touches it.
struct Faults {
  fs::path target;        // the export's file; a draft is any ".tmp" beside it
  bool armed = false;     // while the export runs
  bool in_place = false;  // drafts may not be made, so the target is written in place
  int fail_at = -1;       // the count of calls to let through first
  int calls = 0;
  std::string failed;           // the name of the call that failed
  bool target_written = false;  // or lengthened, by a call that went through
  fs::path swapped;             // a file that becomes a pipe the first time it is opened
  fs::path rewritten;           // a file rewritten in place once half of it has been read
};
Faults faults;

bool IsDraft(const fs::path& path) {
  return path.parent_path() == faults.target.parent_path() && path.extension() == ".tmp";
}

bool IsWatched(const fs::path& path) {
  return IsDraft(path) || (faults.in_place && path == faults.target);
}

fs::path PathOfDescriptor(int descriptor) {
  std::error_code error;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

// Whether this call, on a watched file, is the one to fail.
bool Fails(const char* call, const fs::path& path) {
  if (!faults.armed || !IsWatched(path)) return false;
  if (faults.calls++ != faults.fail_at) return false;
  faults.failed = call;
  return true;
}

bool Fails(const char* call, int descriptor) {
  return faults.armed && Fails(call, PathOfDescriptor(descriptor));
}

// The offset at which the file that the descriptor reads is to be rewritten, if it is the one to
// be and has not been yet.
std::optional<off_t> RewriteAt(int descriptor) {
  if (!faults.armed || faults.rewritten.empty() ||
      PathOfDescriptor(descriptor) != faults.rewritten) {
    return std::nullopt;
  }
  return static_cast<off_t>(fs::file_size(faults.rewritten) / 2);
}

// Other bytes of the same size, and a time of last write that a coarse clock cannot hide.
void Rewrite() {
  const fs::path path = std::exchange(faults.rewritten, {});
  WriteFile(path, std::string(fs::file_size(path), 'r'));
  fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
}

void NoteWrite(int descriptor, bool done) {
  if (done && faults.armed && PathOfDescriptor(descriptor) == faults.target) {
    faults.target_written = true;
  }
}

}  // namespace
}  // namespace ZYN::test

using ZYN::test::Fails;
using ZYN::test::NoteWrite;

// NOLINTBEGIN(bugprone-reserved-identifier): the names that --wrap gives.
extern "C" {
int __real_open(const char* path, int flags, ...);
int __real_close(int descriptor);
ssize_t __real_pread(int descriptor, void* buffer, size_t size, off_t offset);
ssize_t __real_pwrite(int descriptor, const void* buffer, size_t size, off_t offset);
ssize_t __real_write(int descriptor, const void* buffer, size_t size);
int __real_fsync(int descriptor);
int __real_ftruncate(int descriptor, off_t size);
int __real_posix_fallocate(int descriptor, off_t offset, off_t size);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (ZYN::test::faults.armed && ZYN::test::faults.in_place && ZYN::test::IsDraft(path)) {
    errno = EACCES;  // as in a folder that admits no new file
    return -1;
  }
  if (ZYN::test::faults.armed && path == ZYN::test::faults.swapped) {
    std::filesystem::remove(std::exchange(ZYN::test::faults.swapped, {}));
    mkfifo(path, 0600);
  }
  if (ZYN::test::IsDraft(path) && Fails("open", path)) {
    errno = EIO;
    return -1;
  }
  return __real_open(path, flags, mode);
}

// Closes in any case, as the system does.
int __wrap_close(int descriptor) {
  const bool fails = Fails("close", descriptor);
  const int result = __real_close(descriptor);
  if (!fails) return result;
  errno = EIO;
  return -1;
}

ssize_t __wrap_pread(int descriptor, void* buffer, size_t size, off_t offset) {
  if (Fails("pread", descriptor)) {
    errno = EIO;
    return -1;
  }
  // A read across the middle stops there, as a read may, and the rest is of the new bytes.
  if (const std::optional<off_t> middle = ZYN::test::RewriteAt(descriptor);
      middle && offset < *middle && *middle < offset + static_cast<off_t>(size)) {
    const ssize_t read =
        __real_pread(descriptor, buffer, static_cast<size_t>(*middle - offset), offset);
    ZYN::test::Rewrite();
    return read;
  }
  return __real_pread(descriptor, buffer, size, offset);
}

ssize_t __wrap_pwrite(int descriptor, const void* buffer, size_t size, off_t offset) {
  if (Fails("pwrite", descriptor)) {
    errno = EIO;
    return -1;
  }
  const ssize_t result = __real_pwrite(descriptor, buffer, size, offset);
  NoteWrite(descriptor, result > 0);
  return result;
}

ssize_t __wrap_write(int descriptor, const void* buffer, size_t size) {
  if (Fails("write", descriptor)) {
    errno = EIO;
    return -1;
  }
  const ssize_t result = __real_write(descriptor, buffer, size);
  NoteWrite(descriptor, result > 0);
  return result;
}

int __wrap_fsync(int descriptor) {
  if (Fails("fsync", descriptor)) {
    errno = EIO;
    return -1;
  }
  return __real_fsync(descriptor);
}

int __wrap_ftruncate(int descriptor, off_t size) {
  if (Fails("ftruncate", descriptor)) {
    errno = EIO;
    return -1;
  }
  return __real_ftruncate(descriptor, size);
}

int __wrap_posix_fallocate(int descriptor, off_t offset, off_t size) {
  if (Fails("posix_fallocate", descriptor)) return EIO;
  const int error = __real_posix_fallocate(descriptor, offset, size);
  NoteWrite(descriptor, error == 0);  // which may lengthen the file
  return error;
}

int __wrap_rename(const char* from, const char* to) {
  if (Fails("rename", from)) {
    errno = EIO;
    return -1;
  }
  return __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace ZYN::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int kParts = 3000;     // their records and names take several blocks and read-backs
constexpr int kPoints = 20'000;  // 27 bytes each: a record that goes in pieces
// A side file of several blocks, copied into the draft one block at a time.
const std::string kTexture(600'000, 't');

class RootFile : public HostObject<IFile> {
 public:
  using HostObject::HostObject;
  bool IsRoot() const override { return true; }
};

class Cloud : public HostObject<IPointCloud> {
 public:
  using HostObject::HostObject;
  std::uint64_t PointCount() const override { return kPoints; }
  void PointAt(std::uint64_t index, double& x, double& y, double& z) const override {
    x = static_cast<double>(index);
    y = z = 0.5;
  }
};

// Exports the model over an earlier file, failing the call after `fail_at` others. Tells which
// call failed; none when the export made no more calls than that.
std::string ExportFailing(const fs::path& path, bool in_place, int fail_at) {
  WriteFile(path, "earlier");
  const TempFolder sources;
  WriteFile(sources / "wood.ppm", kTexture);
  const EventLog events;
  faults = Faults();
  faults.target = path;
  faults.in_place = in_place;
  faults.fail_at = fail_at;
  faults.armed = true;
  {
    ZYNXExporter exporter(PathOf(path));
    exporter.Context()->SetEventManager(&events);
    ExportObject(exporter, RootFile("file"));
    for (int i = 0; i < kParts; ++i) {
      ExportObject(exporter, HostObject<IPart>(UTF8String("part " + std::to_string(i))));
    }
    ExportObject(exporter, Cloud("cloud"));
    exporter.Context()->AddTextureRefFile(PathOf(sources / "wood.ppm"));
    exporter.ExportRoot();
  }
  faults.armed = false;
  std::string failed = faults.failed;
  SCOPED_TRACE(failed.empty() ? "nothing failed" : failed + " failed");

  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(path.parent_path()), {}),
              ElementsAre(path));
  EXPECT_TRUE(in_place || !faults.target_written);
  if (!events.lines.empty()) {
    EXPECT_THAT(events.lines, ElementsAre("writer: File can not be written: " + path.string()));
    // In place, a failure after the first write cannot be undone.
    if (!faults.target_written) {
      EXPECT_TRUE(ReadFile(path) == "earlier");
    }
    EXPECT_FALSE(failed.empty());
    return failed;
  }
  const Import import(path);
  EXPECT_THAT(import.events(), ElementsAre());
  EXPECT_EQ(import.collector().objects().size(), kParts + 2u);
  for (int i = 0; i < kParts; i += 997) {
    EXPECT_NE(import.collector().QueryObject(UTF8String("part " + std::to_string(i))), nullptr);
  }
  EXPECT_EQ(import.collector().Get<IPointCloud>("cloud").PointCount(), kPoints);
  const fs::path folder = PathOf(import.importer().Context()->TempFolder());
  EXPECT_TRUE(ReadFile(folder / "TextureFileRefs" / "wood.ppm") == kTexture);
  return failed;
}

TEST(DraftFaultsTest, AFailedReadOrWriteNeverPassesAsSuccess) {
  const struct {
    bool in_place;
    std::set<std::string> calls;  // that must be among those failed
  } modes[] = {
      {false, {"open", "pread", "pwrite", "fsync", "close", "rename"}},
      {true, {"write", "fsync", "ftruncate", "posix_fallocate", "close"}},
  };
  for (const auto& [in_place, calls] : modes) {
    SCOPED_TRACE(in_place ? "in place" : "through a draft");
    const TempFolder folder;
    std::set<std::string> failed;
    for (int fail_at = 0;; ++fail_at) {
      SCOPED_TRACE(fail_at);
      const std::string call = ExportFailing(folder / "model.zynx", in_place, fail_at);
      if (call.empty() || testing::Test::HasFailure()) break;
      failed.insert(call);
    }
    EXPECT_THAT(failed, IsSupersetOf(calls));
  }
}

// A source that is a file when its path is checked and a pipe when it is opened.
TEST(SourceFaultsTest, APipeInPlaceOfASourceDoesNotHoldTheExport) {
  const TempFolder folder;
  const fs::path source = folder / "wood.ppm";
  WriteFile(source, kTexture);
  const EventLog events;
  faults = Faults();
  faults.swapped = source;
  faults.armed = true;
  std::future<void> exported = std::async(std::launch::async, [&] {
    ZYNXExporter exporter(PathOf(folder / "model.zynx"));
    exporter.Context()->SetEventManager(&events);
    ExportObject(exporter, RootFile("file"));
    exporter.Context()->AddTextureRefFile(PathOf(source));
    exporter.ExportRoot();
  });
  if (exported.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    ADD_FAILURE() << "the export waits for a writer to the pipe";
    // A writer lets the open go on, so that the test can end.
    while (exported.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
      const int writer = __real_open(source.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) __real_close(writer);
    }
  }
  exported.get();
  faults.armed = false;
  EXPECT_TRUE(fs::is_fifo(source));
  EXPECT_THAT(events.lines, ElementsAre("writer: File can not be found: " + source.string()));
  const Import import(folder / "model.zynx");
  EXPECT_THAT(import.events(), ElementsAre());
  EXPECT_EQ(import.collector().objects().size(), 1u);
}

// A source rewritten in place at the same size while it is copied, through a draft or in memory
// for a target written in place.
TEST(SourceFaultsTest, ASourceRewrittenWhileItIsCopiedIsLeftOut) {
  for (const bool in_place : {false, true}) {
    SCOPED_TRACE(in_place ? "in place" : "through a draft");
    const TempFolder folder;
    const fs::path path = folder / "model.zynx";
    WriteFile(path, "earlier");
    // Several blocks each. The untouched one is copied after the other is taken back.
    const std::string stone(600'000, 's');
    WriteFile(folder / "wood.ppm", std::string(600'000, 'w'));
    WriteFile(folder / "stone.ppm", stone);
    const EventLog events;
    faults = Faults();
    faults.target = path;
    faults.in_place = in_place;
    faults.rewritten = folder / "wood.ppm";
    faults.armed = true;
    {
      ZYNXExporter exporter(PathOf(path));
      exporter.Context()->SetEventManager(&events);
      ExportObject(exporter, RootFile("file"));
      exporter.Context()->AddTextureRefFile(PathOf(folder / "wood.ppm"));
      exporter.Context()->AddTextureRefFile(PathOf(folder / "stone.ppm"));
      exporter.ExportRoot();
    }
    faults.armed = false;
    EXPECT_TRUE(faults.rewritten.empty());
    EXPECT_THAT(events.lines,
                ElementsAre("writer: File can not be found: " + (folder / "wood.ppm").string()));
    const Import import(path);
    EXPECT_THAT(import.events(), ElementsAre());
    const fs::path textures = PathOf(import.importer().Context()->TempFolder()) / "TextureFileRefs";
    EXPECT_FALSE(fs::exists(textures / "wood.ppm"));
    EXPECT_TRUE(ReadFile(textures / "stone.ppm") == stone);
  }
}

}  // namespace
}  // namespace ZYN::test
