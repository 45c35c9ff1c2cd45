// What the benchmark's cases share. A new .cpp file in this folder is picked up by itself.

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

namespace ZYN::bench {

// For BENCHMARK(...)->Apply: an operation that takes long enough to be timed once a repetition.
void WholeOperation(benchmark::internal::Benchmark* benchmark);

// Two figures of the same run. A figure is a case's wall time, named like the case, or one of its
// counters, named "<case>/<counter>". Of the repetitions the lowest counts, because a busy machine
// only ever adds.
struct Ratio {
  std::string title;
  std::string numerator;
  std::string denominator;
  double at_most;
};

// Has it printed after the cases, if both ran. A ratio over its limit fails the program. The result
// only serves to make the call at namespace scope.
bool Require(Ratio ratio);

// The most memory, in bytes, that a new process holds while it loads the file. Linux only.
std::uint64_t PeakMemoryOfLoading(const std::filesystem::path& path);

}  // namespace ZYN::bench
