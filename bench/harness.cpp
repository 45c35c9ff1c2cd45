#include "harness.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "support/round_trip.h"

namespace ZYN::bench {
namespace {

// The program starts itself with this, a file to load and a file for the answer.
constexpr std::string_view kPeakMemoryFlag = "--peak_memory_of_loading";

std::vector<Ratio>& Ratios() {
  static std::vector<Ratio> ratios;
  return ratios;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      Note(name, run.real_accumulated_time / static_cast<double>(run.iterations));
      name += "/";
      for (const auto& [counter, value] : run.counters) Note(name + counter, value);
    }
  }

  // False if one is over its limit.
  bool PrintRatios() const {
    bool all_met = true;
    std::printf("\n");
    for (const auto& [title, numerator, denominator, at_most] : Ratios()) {
      if (!lowest_.contains(numerator) || !lowest_.contains(denominator)) continue;
      const double ratio = lowest_.at(numerator) / lowest_.at(denominator);
      const bool met = ratio <= at_most;
      std::printf("%-50s %6.2f  at most %4.1f  %s\n", title.c_str(), ratio, at_most,
                  met ? "met" : "MISSED");
      all_met = all_met && met;
    }
    return all_met;
  }

 private:
  void Note(const std::string& figure, double value) {
    double& lowest = lowest_.try_emplace(figure, value).first->second;
    lowest = std::min(lowest, value);
  }

  std::map<std::string, double> lowest_;
};

// Not getrusage, whose figure starts at what the parent process held.
std::uint64_t OwnPeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (std::uint64_t kibibytes = 0; word == "VmHWM:" && status >> kibibytes) {
      return kibibytes * 1024;
    }
  }
  throw std::runtime_error("The system does not tell the peak memory.");
}

int LoadAndTellPeakMemory(const char* path, const char* answer_path) {
  const test::Import model{std::filesystem::path(path)};
  if (model.collector().objects().empty() || !model.events().empty()) return EXIT_FAILURE;
  test::WriteFile(answer_path, std::to_string(OwnPeakMemory()));
  return EXIT_SUCCESS;
}

}  // namespace

void WholeOperation(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Repetitions(5)->UseRealTime()->Unit(benchmark::kMillisecond);
}

bool Require(Ratio ratio) {
  Ratios().push_back(std::move(ratio));
  return true;
}

std::uint64_t PeakMemoryOfLoading(const std::filesystem::path& path) {
  const test::TempFolder folder;
  std::string program = "/proc/self/exe", flag(kPeakMemoryFlag), file = path,
              answer = folder / "answer";
  char* const arguments[] = {program.data(), flag.data(), file.data(), answer.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("A new process could not load " + file);
  }
  return std::stoull(test::ReadFile(answer));
}

}  // namespace ZYN::bench

int main(int argc, char** argv) try {
  using namespace ZYN::bench;
  if (argc == 4 && argv[1] == kPeakMemoryFlag) return LoadAndTellPeakMemory(argv[2], argv[3]);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintRatios() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
