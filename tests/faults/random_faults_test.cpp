// Runs exports and loads where the system gives no random bits, or is always interrupted, and where
// it gives the same bits twice. getrandom is defined here, in the executable, so that the dynamic
// linker binds the framework layer's calls to it: that layer is a shared library, which --wrap does
// not reach.

#include <sys/syscall.h>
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

  // Bits and keys are still unforeseeable, and differ from call to call.
  Answer(Source::Mode::kFailing);
  std::uint64_t first[2] = {}, second[2] = {};
  FillRandom(first);
  FillRandom(second);
  const std::string message = "a text from a file";
  const std::uint64_t keyed[] = {KeyedHash()(message), KeyedHash()(message)};
  EXPECT_GT(source.calls, 0);
  Answer(Source::Mode::kSystem);
  EXPECT_NE(first[0], first[1]);
  EXPECT_NE(first[0], second[0]);
  EXPECT_NE(first[1], second[1]);
  EXPECT_NE(keyed[0], keyed[1]);
  EXPECT_NE(keyed[0], KeyedHash(0, 0)(message));
}

// A second export beside a first, and a second load while the first one's folder is there, are
// given the same bits: each name they make first is taken, and must give way to another.
TEST(RandomFaultsTest, ANameThatIsTakenGivesWayToAnother) {
  static_cast<void>(std::hash<UTF8String>()(UTF8String("draws the process's key")));
  const TempFolder folder;
  WriteFile(folder / "wood.ppm", kTexture);
  const EventLog events;
  std::vector<int> calls;
  std::vector<fs::path> drafts;
  {
    std::vector<std::unique_ptr<ZYNXExporter>> exporters;
    for (const char* name : {"first.zynx", "second.zynx"}) {
      Answer(exporters.empty() ? Source::Mode::kRecording : Source::Mode::kReplaying);
      exporters.push_back(std::make_unique<ZYNXExporter>(PathOf(folder / name)));
      calls.push_back(source.calls);
    }
    Answer(Source::Mode::kSystem);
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
  EXPECT_EQ(calls[1], calls[0] + 1);  // one more draw, for the second name
  EXPECT_THAT(events.lines, ElementsAre());

  std::vector<std::unique_ptr<Import>> imports;
  for (const char* name : {"first.zynx", "second.zynx"}) {
    Answer(imports.empty() ? Source::Mode::kRecording : Source::Mode::kReplaying);
    imports.push_back(std::make_unique<Import>(folder / name));
    calls.push_back(source.calls);
  }
  Answer(Source::Mode::kSystem);
  EXPECT_EQ(calls[3], calls[2] + 1);
  for (const auto& import : imports) {
    EXPECT_THAT(import->events(), IsEmpty());
    const fs::path extracted = PathOf(import->importer().Context()->TempFolder());
    EXPECT_EQ(ReadFile(extracted / "TextureFileRefs" / "wood.ppm"), kTexture);
  }
  EXPECT_NE(imports[0]->importer().Context()->TempFolder(),
            imports[1]->importer().Context()->TempFolder());
}

}  // namespace
}  // namespace ZYN::test
