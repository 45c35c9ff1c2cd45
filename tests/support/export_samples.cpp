// Loads the samples as one model, or the file MODEL, and exports it again to PATH, in a process of
// its own, for tests that compare what several processes write. Exits with 1 on any event or
// failure.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>

#include "support/round_trip.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s PATH [MODEL]\n", argv[0]);
    return 2;
  }
  try {
    std::optional<ZYN::test::Import> model;
    if (argc == 3) {
      model.emplace(std::filesystem::path(argv[2]));
    } else {
      model.emplace(ZYN::test::SampleModel());
    }
    const ZYN::test::Exported exported = model->ExportAgain();
    if (!model->events().empty() || !exported.events().empty()) {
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
