// Loads the samples as one model and exports it again to the path it is given, in a process of its
// own, for tests that compare what several processes write. Exits with 1 on any event or failure.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "support/round_trip.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
    return 2;
  }
  try {
    const ZYN::test::Import model(ZYN::test::SampleModel());
    const ZYN::test::Exported exported = model.ExportAgain();
    if (!model.events().empty() || !exported.events().empty()) {
      std::fprintf(stderr, "The model did not go through unchanged.\n");
      return 1;
    }
    std::filesystem::copy_file(exported.path(), argv[1],
                               std::filesystem::copy_options::overwrite_existing);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
