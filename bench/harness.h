// What the benchmark's cases share. A new .cpp file in this folder is picked up by itself.
//
// Every timed operation runs in a new process of this program, as a host would run it: the process
// prepares what a host would already have (the objects to export, say), then times the operation
// alone. A case runs its operation five times (or as --runs=N says), each in its own process, and
// reports the median of each figure: a host pays for page faults and a cold heap every time, and
// the median of several fresh processes is the figure it can expect. Linux only: the figures come
// from /proc.

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace ZYN::bench {

// --- In the new process ---

// Has the new process do its preparation and then call Measure exactly once. An operation fails by
// throwing. The result only serves to make the call at namespace scope.
using Operation = void (*)(const std::vector<std::string>& arguments);
bool Define(std::string name, Operation operation);

// Times `operation` alone, and the memory that the process holds while it runs.
void Measure(const std::function<void()>& operation);

// The operations that every case can use. Both take a file, and check that it was read.
inline constexpr char kLoad[] = "load";    // Load with a collector and an event log
inline constexpr char kQuery[] = "query";  // QueryFile

// --- In the benchmark's own process ---

// For BENCHMARK(...)->Apply, for a case that calls RunInNewProcesses.
void InNewProcesses(benchmark::internal::Benchmark* benchmark);

// Runs the operation of that name five times or as --runs says, each in a new process, and makes
// the medians the case's time and its counters:
// - "cpu_ms", the processor time of all the process's threads, which shows whether the operation
//   waited (for a disk, say);
// - "peak", the most memory the process held while the operation ran;
// - "added", that less what it held just before;
// and "spread", the slowest run's time less the fastest's over the median: how far the runs agree.
void RunInNewProcesses(benchmark::State& state, const std::string& operation,
                       const std::vector<std::string>& arguments);

// A counter of bytes, shown in binary multiples.
benchmark::Counter Bytes(double bytes);

// Runs the operation once in a new process, untimed: to make a file that a case reads.
void RunOnceInNewProcess(const std::string& operation, const std::vector<std::string>& arguments);

// A path in a folder that lasts as long as the program, so that cases can share their files.
std::filesystem::path Scratch(const std::string& name);

// Two figures of the same run. A figure is a case's time, named like the case with its argument
// ("Load/instances/200000"), or one of its counters, named "<case>/<counter>".
struct Ratio {
  std::string title;
  std::string numerator;
  std::string denominator;
  double at_most;
};

// Has it printed after the cases, if both figures ran. A ratio over its limit fails the program.
// The result only serves to make the call at namespace scope.
bool Require(Ratio ratio);

}  // namespace ZYN::bench
