// Runs exports and loads where the system gives no random bits, or is always interrupted, or gives
// the same bits twice, and where the clocks stand still. getrandom and clock_gettime are defined
// here, in the executable, so that the dynamic linker binds the framework layer's calls to them:
// that layer is a shared library, which --wrap does not reach, and it reads the clocks through the
// C++ library, another one.

#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zyn/keyed_hash.h>

#include "support/files.h"
#include "support/host.h"
#include "support/round_trip.h"

namespace ZYN::test {
namespace {

namespace fs = std::filesystem;

// What getrandom answers. One thread at a time touches it.
struct Source {
  enum class Mode {
    kSystem,
    kFailing,      // as where the kernel has no such call
    kInterrupted,  // as under a filter that answers every call with EINTR
    kRecording,    // the system's bits, kept in `drawn`
    kReplaying,    // the bits of `drawn`, call for call where the sizes agree, then the system's
  };
  Mode mode = Mode::kSystem;
  std::vector<std::string> drawn;
  std::size_t replayed = 0;
  int calls = 0;
  // Interrupted this often, the source fails instead, so that a caller which never gives up ends
  // anyway, and the test can tell.
  static constexpr int kPatience = 100'000;
  bool outlasted = false;
};
Source source;

// Clocks that, while still, give the first reading of each that they gave while still, again and
// again: each time they stand still, they stand at the same moment.
struct Clocks {
  static constexpr clockid_t kCount = 16;
  bool still = false;
  std::optional<timespec> readings[kCount];
};
Clocks clocks;

void Still(bool still) { clocks.still = still; }

// Sets the mode from now on, and counts calls anew.
void Answer(Source::Mode mode) {
  if (mode == Source::Mode::kRecording) source.drawn.clear();
  source.mode = mode;
  source.replayed = 0;
  source.calls = 0;
  source.outlasted = false;
}

}  // namespace
}  // namespace ZYN::test

// Visible, so that the dynamic linker finds it before the C library's.
extern "C" __attribute__((visibility("default"))) ssize_t getrandom(void* buffer, size_t size,
                                                                    unsigned int flags) {
  using Mode = ZYN::test::Source::Mode;
  ZYN::test::Source& source = ZYN::test::source;
  ++source.calls;
  if (source.mode == Mode::kInterrupted && source.calls <= source.kPatience) {
    errno = EINTR;
    return -1;
  }
  if (source.mode == Mode::kFailing || source.mode == Mode::kInterrupted) {
    source.outlasted = source.mode == Mode::kInterrupted;
    errno = ENOSYS;
    return -1;
  }
  if (source.mode == Mode::kReplaying && source.replayed < source.drawn.size()) {
    const std::string& bits = source.drawn[source.replayed++];
    if (bits.size() == size) {
      std::memcpy(buffer, bits.data(), size);
      return static_cast<ssize_t>(size);
    }
  }
  const long count = syscall(SYS_getrandom, buffer, size, flags);
  if (source.mode == Mode::kRecording && count > 0) {
    source.drawn.emplace_back(static_cast<const char*>(buffer), static_cast<std::size_t>(count));
  }
  return count;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): libc's names are reserved
extern "C" __attribute__((visibility("default"))) int clock_gettime(clockid_t clock,
                                                                    timespec* time) {
  ZYN::test::Clocks& clocks = ZYN::test::clocks;
  const bool kept = clocks.still && clock >= 0 && clock < clocks.kCount;
  if (kept && clocks.readings[clock]) {
    *time = *clocks.readings[clock];
    return 0;
  }
  const long result = syscall(SYS_clock_gettime, clock, time);
  if (kept && result == 0) clocks.readings[clock] = *time;
  return static_cast<int>(result);
}

namespace ZYN::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kTexture = "the texture's bytes";

// The samples exported again with a side file, queried and loaded back. The container's bytes,
// less what the moment of writing gives.
std::string ThroughAFileAndBack(Source::Mode mode) {
  const TempFolder sources;
  WriteFile(sources / "wood.ppm", kTexture);
  Answer(mode);
  const Import samples(SampleModel());
  const Exported exported([&](ZYNXExporter& exporter) {
    ExportModel(exporter, samples.importer().Universe(), samples.collector());
    exporter.Context()->AddTextureRefFile(PathOf(sources / "wood.ppm"));
  });
  ZYNXImporter importer(PathOf(exported.path()));
  const std::optional<bool> valid = Ask(*importer.QueryFile(), &FileQueryResult::IsValidFile);
  const Import loaded(exported.path());
  const int calls = source.calls;
  const bool outlasted = source.outlasted;
  Answer(Source::Mode::kSystem);

  EXPECT_GT(calls, 0);  // for keys and names
  EXPECT_FALSE(outlasted);
  EXPECT_THAT(samples.events(), IsEmpty());
  EXPECT_THAT(exported.events(), IsEmpty());
  EXPECT_EQ(valid, true);
  EXPECT_THAT(loaded.events(), IsEmpty());
  EXPECT_EQ(loaded.collector().objects().size(), samples.collector().objects().size());
  const fs::path folder = PathOf(loaded.importer().Context()->TempFolder());
  EXPECT_EQ(ReadFile(folder / "TextureFileRefs" / "wood.ppm"), kTexture);
  return WithoutDates(ReadFile(exported.path()));
}

TEST(RandomFaultsTest, WithoutRandomBitsEverythingWorksAndWritesTheSameFile) {
  const std::string with_bits = ThroughAFileAndBack(Source::Mode::kSystem);
  for (const Source::Mode mode : {Source::Mode::kFailing, Source::Mode::kInterrupted}) {
    SCOPED_TRACE(mode == Source::Mode::kFailing ? "failing" : "interrupted");
    EXPECT_EQ(ThroughAFileAndBack(mode), with_bits);
  }
}

// Bits and keys are still unforeseeable, and differ from draw to draw, even where the clocks stand
// still: in a row, and in a process forked off, whose addresses and count of draws are the same.
TEST(RandomFaultsTest, WithoutRandomBitsAndWithClocksThatStandStillDrawsDiffer) {
  Answer(Source::Mode::kFailing);
  Still(true);
  std::uint64_t first[2] = {}, second[2] = {}, parent[2] = {}, forked[2] = {};
  FillRandom(first);
  FillRandom(second);
  const std::string message = "a text from a file";
  const std::uint64_t keyed[] = {KeyedHash()(message), KeyedHash()(message)};
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FillRandom(forked);
    _exit(write(pipe_ends[1], forked, sizeof forked) == sizeof forked ? 0 : 1);
  }
  FillRandom(parent);
  close(pipe_ends[1]);
  const ssize_t received = read(pipe_ends[0], forked, sizeof forked);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const int calls = source.calls;
  Still(false);
  Answer(Source::Mode::kSystem);

  EXPECT_GT(calls, 0);
  EXPECT_NE(first[0], first[1]);
  EXPECT_NE(second[0], first[0]);
  EXPECT_NE(second[1], first[1]);
  EXPECT_NE(keyed[0], keyed[1]);
  EXPECT_NE(keyed[0], KeyedHash(0, 0)(message));
  ASSERT_EQ(received, static_cast<ssize_t>(sizeof forked));
  EXPECT_NE(forked[0], parent[0]);
  EXPECT_NE(forked[1], parent[1]);
}

// A second export beside a first, and a second load while the first one's folder is there: each
// name they make first must not be one that the first took. Given the same bits again, it is taken,
// and gives way to another. Given no bits, where the clocks stand still, it must differ at once.
TEST(RandomFaultsTest, ANameThatIsTakenGivesWayToAnother) {
  static_cast<void>(std::hash<UTF8String>()(UTF8String("draws the process's key")));
  const struct {
    const char* name;
    Source::Mode first, second;
    bool still;
    int more_draws;  // by the second than by the first
  } rows[] = {
      {"the same bits again", Source::Mode::kRecording, Source::Mode::kReplaying, false, 1},
      {"no bits, clocks that stand still", Source::Mode::kFailing, Source::Mode::kFailing, true, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto draw = [&](bool second, const auto& make) {
      Answer(second ? row.second : row.first);
      Still(row.still);
      make();
      Still(false);
      const int calls = source.calls;
      Answer(Source::Mode::kSystem);
      return calls;
    };
    const TempFolder folder;
    WriteFile(folder / "wood.ppm", kTexture);
    const EventLog events;
    std::vector<int> calls;
    std::vector<fs::path> drafts;
    {
      std::vector<std::unique_ptr<ZYNXExporter>> exporters;
      for (const char* name : {"first.zynx", "second.zynx"}) {
        calls.push_back(draw(!exporters.empty(), [&] {
          exporters.push_back(std::make_unique<ZYNXExporter>(PathOf(folder / name)));
        }));
      }
      for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        if (entry.path().extension() == ".tmp") drafts.push_back(entry.path());
      }
      for (const auto& exporter : exporters) {
        exporter->Context()->SetEventManager(&events);
        exporter->Context()->AddTextureRefFile(PathOf(folder / "wood.ppm"));
        exporter->ExportRoot();
      }
    }
    EXPECT_EQ(drafts.size(), 2u);
    EXPECT_EQ(calls[1], calls[0] + row.more_draws);
    EXPECT_THAT(events.lines, ElementsAre());

    std::vector<std::unique_ptr<Import>> imports;
    for (const char* name : {"first.zynx", "second.zynx"}) {
      calls.push_back(draw(!imports.empty(),
                           [&] { imports.push_back(std::make_unique<Import>(folder / name)); }));
    }
    EXPECT_EQ(calls[3], calls[2] + row.more_draws);
    for (const auto& import : imports) {
      EXPECT_THAT(import->events(), IsEmpty());
      const fs::path extracted = PathOf(import->importer().Context()->TempFolder());
      EXPECT_EQ(ReadFile(extracted / "TextureFileRefs" / "wood.ppm"), kTexture);
    }
    EXPECT_NE(imports[0]->importer().Context()->TempFolder(),
              imports[1]->importer().Context()->TempFolder());
  }
}

}  // namespace
}  // namespace ZYN::test
