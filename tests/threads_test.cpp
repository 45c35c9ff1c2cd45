// These say most under the preset "thread".

#include <thread>

#include "support/matchers.h"

namespace ZYN::test {
namespace {

// Returns when the four threads are done: destroying the vector joins each jthread. Callers may
// therefore capture their locals by reference in `work`.
void OnSeveralThreads(const std::function<void()>& work) {
  std::vector<std::jthread> threads(4);
  for (std::jthread& thread : threads) thread = std::jthread(work);
}

// The threads share `file` and only read it. Each makes its own importers and exporter, and the
// second load must give as many objects as the first.
TEST(ThreadsTest, ExportersAndImportersOfDifferentFilesRunSideBySide) {
  RawFile file = SampleModel();
  file.entries["TextureFileRefs/image.png"] = "bytes";
  OnSeveralThreads([&file] {
    const Import first(file);
    const Import second(first.ExportAgain().path());
    EXPECT_THAT(second.events(), IsEmpty());
    EXPECT_EQ(second.collector().objects().size(), first.collector().objects().size());
  });
}

// Exporting calls every getter.
TEST(ThreadsTest, OneLoadedModelIsReadFromSeveralThreads) {
  const Import model(SampleModel());
  OnSeveralThreads([&model] { EXPECT_THAT(model.ExportAgain().events(), IsEmpty()); });
}

}  // namespace
}  // namespace ZYN::test
