/*
 * Runs benchmark operations in fresh copies of this program and holds the medians against limits.
 * One binary plays both parts, and main picks the part by the first argument. The new process
 * looks its operation up in a registry filled before main, lets Measure fill the single result
 * slot, and writes that slot to a file. The parent reads the file back, turns several runs into
 * one time and a few counters, and the reporter collects these by name. Once all the cases have
 * run, the ratios are worked out from the collected figures and decide the exit status.
 */
#include "harness.h"

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "support/round_trip.h"

namespace ZYN::bench {
namespace {

// The program starts itself with this, an operation's name, a file for the figures, and the
// operation's arguments.
constexpr std::string_view kInNewProcessFlag = "--in_new_process";

// How many processes a case starts, each timing its operation once. An odd number has a median.
constexpr std::string_view kRunsFlag = "--runs=";
// Set by main before a benchmark starts. It is not passed on to the new processes, which run their
// operation once whatever it says.
int runs_per_case = 5;

// What one process measured. Memory in bytes.
struct Figures {
  double seconds = 0;
  double cpu_seconds = 0;
  double peak = 0;
  double added = 0;
};

// A local static, built on first use: Define is called while other source files initialize their
// constants, and the order between files is not fixed.
std::map<std::string, Operation>& Operations() {
  static std::map<std::string, Operation> operations;
  return operations;
}

// Empty until Measure has finished. Measure uses this to refuse a second call, and RunOperation to
// notice that there was none.
std::optional<Figures>& Measured() {
  static std::optional<Figures> figures;
  return figures;
}

std::vector<Ratio>& Ratios() {
  static std::vector<Ratio> ratios;
  return ratios;
}

// Linux only. Not getrusage, whose peak starts at what the parent process held.
std::uint64_t MemoryStatus(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (std::uint64_t kibibytes = 0; word == field && status >> kibibytes) return kibibytes * 1024;
  }
  throw std::runtime_error("The system does not tell " + std::string(field));
}

// From here on, the peak ("VmHWM") counts from what the process holds now.
void ResetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  // The stream buffers the write, so a refusal by the kernel shows only once the file is closed.
  // Checking earlier would miss it.
  clear.close();
  if (!clear) throw std::runtime_error("The system cannot reset the peak memory.");
}

// Of all the process's threads, in seconds.
double CpuTime() {
  timespec time{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time) != 0) {
    throw std::runtime_error("The system does not tell the processor time.");
  }
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Takes a copy, because nth_element reorders the values. They must not be empty. Of 5 values it
// returns the third smallest; of an even number, the upper of the middle two.
double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Picks one figure out of every run, as &Figures::peak does, so that each figure gets a median of
// its own and the medians may come from different runs.
std::vector<double> Each(const std::vector<Figures>& runs, double Figures::*figure) {
  std::vector<double> values;
  values.reserve(runs.size());
  for (const Figures& run : runs) values.push_back(run.*figure);
  return values;
}

Figures RunInNewProcess(const std::string& operation, const std::vector<std::string>& arguments) {
  const test::TempFolder folder;
  // The order is what main expects: the flag in argv[1], the operation in argv[2], the answer's
  // file in argv[3], and the operation's own arguments from argv[4] on.
  std::vector<std::string> words = {"/proc/self/exe", std::string(kInNewProcessFlag), operation,
                                    folder / "figures"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // These pointers go into the strings of `words`, which must stay unchanged until the process has
  // been started. The list itself has to end with a null.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  // Only a process that was started is waited for. A status other than 0 covers both a failing
  // exit code and an end by a signal.
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("The operation \"" + operation + "\" failed in a new process.");
  }
  Figures figures;
  std::istringstream answer(test::ReadFile(folder / "figures"));
  // Reads the four numbers in the order in which RunOperation writes them; the two have to change
  // together.
  if (!(answer >> figures.seconds >> figures.cpu_seconds >> figures.peak >> figures.added)) {
    throw std::runtime_error("The operation \"" + operation + "\" gave no figures.");
  }
  return figures;
}

// What the new process does.
int RunOperation(const std::string& name, const std::filesystem::path& answer,
                 const std::vector<std::string>& arguments) {
  const auto operation = Operations().find(name);
  if (operation == Operations().end()) throw std::runtime_error("No operation \"" + name + "\".");
  operation->second(arguments);
  if (!Measured()) throw std::logic_error("The operation \"" + name + "\" measured nothing.");
  std::ostringstream figures;
  // With 17 digits a double survives the way through text. The default of 6 would turn a peak of
  // 123456789 into 1.23457e+08.
  figures.precision(17);
  figures << Measured()->seconds << ' ' << Measured()->cpu_seconds << ' ' << Measured()->peak << ' '
          << Measured()->added;
  test::WriteFile(answer, figures.str());
  return EXIT_SUCCESS;
}

void Load(const std::vector<std::string>& arguments) {
  const std::filesystem::path file = arguments.at(0);
  // Declared outside the lambda, so that destroying the model is not timed and its events can be
  // checked afterwards.
  std::optional<test::Import> model;
  Measure([&] { model.emplace(file); });
  if (!model->events().empty()) {
    throw std::runtime_error("Did not load cleanly: " + file.string() + ": " + model->events()[0]);
  }
}

void Query(const std::vector<std::string>& arguments) {
  const std::filesystem::path file = arguments.at(0);
  // Outlives the lambda for the same reason as in Load, and is still there when the result is
  // checked.
  std::optional<ZYNXImporter> importer;
  const FileQueryResult* result = nullptr;
  Measure([&] { result = importer.emplace(test::PathOf(file)).QueryFile(); });
  if (!result) throw std::runtime_error("Could not query " + file.string());
}

// Initialized before main runs, so both names are registered when RunOperation looks for one.
[[maybe_unused]] const bool kDefined[] = {Define(kLoad, Load), Define(kQuery, Query)};

// Prints like the console reporter, and also keeps each time and counter under the name that a
// Ratio uses. PrintRatios is meant for after the last case, when all the figures are in.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Skips the aggregates that the library adds for repeated cases. Figure takes its own median
      // of the repetitions.
      if (run.run_type != Run::RT_Iteration) continue;
      std::string name = run.run_name.function_name;
      // Put together from two parts, because the library's full name also carries suffixes such as
      // the iteration count. "Load/instances" with the argument 200000 becomes
      // "Load/instances/200000".
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      times_.insert(name);
      Note(name, run.real_accumulated_time / static_cast<double>(run.iterations));
      // Counters follow the case's name, as in "Load/instances/200000/peak". They stay out of
      // times_, which is how Shown tells the two apart.
      name += "/";
      for (const auto& [counter, value] : run.counters) Note(name + counter, value);
    }
  }

  // False if one is over its limit.
  bool PrintRatios() const {
    bool all_met = true;
    std::printf(
        "\nEach figure is the median of %d run%s, each in a new process that times the "
        "operation alone.\n",
        runs_per_case, runs_per_case == 1 ? "" : "s");
    for (const auto& [title, numerator, denominator, at_most] : Ratios()) {
      // A case left out by a filter has no figures. Its ratios are passed over and do not count as
      // missed.
      if (!figures_.contains(numerator) || !figures_.contains(denominator)) continue;
      const double ratio = Figure(numerator) / Figure(denominator);
      // A ratio exactly at its limit is met.
      const bool met = ratio <= at_most;
      std::printf("%-58s %6.3f  at most %5.2f  %-6s  %s / %s\n", title.c_str(), ratio, at_most,
                  met ? "met" : "MISSED", Shown(numerator).c_str(), Shown(denominator).c_str());
      all_met = all_met && met;
    }
    return all_met;
  }

 private:
  void Note(const std::string& figure, double value) { figures_[figure].push_back(value); }

  // Should the case itself be repeated, the median of its repetitions.
  double Figure(const std::string& figure) const { return Median(figures_.at(figure)); }

  std::string Shown(const std::string& figure) const {
    char shown[32];
    // Times are kept in seconds and shown in milliseconds. Every figure that is not a time is
    // taken for bytes and shown in MiB.
    if (times_.contains(figure)) {
      std::snprintf(shown, sizeof shown, "%.0f ms", Figure(figure) * 1e3);
    } else {
      std::snprintf(shown, sizeof shown, "%.1f MiB", Figure(figure) / (1 << 20));
    }
    return shown;
  }

  std::map<std::string, std::vector<double>> figures_;
  std::set<std::string> times_;
};

}  // namespace

// A name that is already taken keeps its first operation, and the result is false.
bool Define(std::string name, Operation operation) {
  return Operations().emplace(std::move(name), operation).second;
}

void Measure(const std::function<void()>& operation) {
  if (Measured()) throw std::logic_error("A process measures one operation.");
  // Comes before the readings, so that a higher peak from the preparation does not hide what the
  // operation needs.
  ResetPeakMemory();
  const std::uint64_t before = MemoryStatus("VmRSS:");
  const double cpu_start = CpuTime();
  // The wall clock starts last and stops first, which keeps the reading of the other figures out
  // of the time.
  const auto start = std::chrono::steady_clock::now();
  operation();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  const double cpu_seconds = CpuTime() - cpu_start;
  // The peak is raised to at least `before`, since the unsigned subtraction below would otherwise
  // wrap to a huge number. If the peak reads lower, "added" is 0.
  const std::uint64_t peak = std::max(MemoryStatus("VmHWM:"), before);
  // Set only when the operation has returned. One that throws leaves the slot empty, and main
  // turns the exception into a failing exit.
  Measured() = {seconds.count(), cpu_seconds, static_cast<double>(peak),
                static_cast<double>(peak - before)};
}

void InNewProcesses(benchmark::internal::Benchmark* benchmark) {
  // One iteration, because RunInNewProcesses does the repeating itself. The time is manual because
  // the library's own clock would include starting the processes and their preparation.
  benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void RunInNewProcesses(benchmark::State& state, const std::string& operation,
                       const std::vector<std::string>& arguments) {
  std::vector<Figures> runs;
  for ([[maybe_unused]] auto _ : state) {
    for (int run = 0; run < runs_per_case; ++run) {
      runs.push_back(RunInNewProcess(operation, arguments));
    }
    state.SetIterationTime(Median(Each(runs, &Figures::seconds)));
  }
  // For runs of 90, 100 and 120 ms the spread is (120 - 90) / 100 = 0.3.
  const auto [fastest, slowest] = std::ranges::minmax(Each(runs, &Figures::seconds));
  state.counters["spread"] = (slowest - fastest) / Median(Each(runs, &Figures::seconds));
  state.counters["cpu_ms"] = Median(Each(runs, &Figures::cpu_seconds)) * 1e3;
  state.counters["peak"] = Bytes(Median(Each(runs, &Figures::peak)));
  state.counters["added"] = Bytes(Median(Each(runs, &Figures::added)));
}

benchmark::Counter Bytes(double bytes) {
  return benchmark::Counter(bytes, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

// The figures are dropped, but the operation must still call Measure, or its process fails.
void RunOnceInNewProcess(const std::string& operation, const std::vector<std::string>& arguments) {
  RunInNewProcess(operation, arguments);
}

std::filesystem::path Scratch(const std::string& name) {
  // Created by the first call and kept until the program ends. New processes receive finished
  // paths as arguments and have no need to call this.
  static const test::TempFolder folder;
  return folder / name;
}

bool Require(Ratio ratio) {
  Ratios().push_back(std::move(ratio));
  return true;
}

}  // namespace ZYN::bench

int main(int argc, char** argv) try {
  using namespace ZYN::bench;
  // Four words are the least: the program, the flag, the operation and the answer's file. With
  // exactly four, the operation gets an empty list.
  if (argc >= 4 && argv[1] == kInNewProcessFlag) {
    return RunOperation(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
  }

  // Taken out before the benchmark library sees the arguments, since it knows no such flag.
  const auto end = std::remove_if(argv + 1, argv + argc, [](std::string_view argument) {
    if (!argument.starts_with(kRunsFlag)) return false;
    // Text that is no number makes stoi throw, which ends in the handler at the bottom of main.
    runs_per_case = std::stoi(std::string(argument.substr(kRunsFlag.size())));
    if (runs_per_case < 1 || runs_per_case % 2 == 0) {
      throw std::invalid_argument("--runs needs an odd number.");
    }
    return true;
  });
  *end = nullptr;
  // The count has to shrink along with the list: three words with one --runs among them leave argc
  // at 2.
  argc = static_cast<int>(end - argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintRatios() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  // A new process inherits this error stream, so its message appears even though the parent only
  // sees a failing status.
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
