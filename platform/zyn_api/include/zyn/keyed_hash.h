// A hash of texts that others choose, such as the ids and names in a file, and the random bits
// behind its key.

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "zyn/export.h"

namespace ZYN {

// Fills `words` with bits that nobody outside this process can foresee. They come from the system's
// random source; where it gives none, from the clocks and from addresses that address space layout
// randomisation moves, hashed with the process id and a count of the process's draws, so that even
// where the clocks stand still no two draws of one process, or of two alive at once, are alike.
// Never fails, throws or aborts, also where the source is interrupted over and over; any number of
// threads may call it.
//
// Unforeseeable is not unique: a name made from these bits must still be created so that an
// existing one makes the creation fail, and then take new bits.
ZYN_API void FillRandom(std::span<std::uint64_t> words);

// SipHash-1-3 under a key drawn at random, so that nobody who writes a file can know which of its
// texts will share a hash, however a table probes. The values differ from one key to the next, and
// so from one process to the next: never store them. Copies share the key; any number of threads
// may hash at once.
class ZYN_API KeyedHash {
 public:
  // A key of its own, from FillRandom.
  KeyedHash();
  // For tests: a fixed key gives the published values.
  KeyedHash(std::uint64_t key0, std::uint64_t key1) : key0_(key0), key1_(key1) {}

  // The one key of this process, drawn on first use. Behind std::hash of UTF8String and
  // UTF16String.
  static const KeyedHash& OfProcess();

  std::uint64_t operator()(std::string_view bytes) const;

  // With `compression` rounds for each word and `finalization` rounds at the end, where the
  // operator takes 1 and 3.
  std::uint64_t Hash(std::string_view bytes, int compression, int finalization) const;

 private:
  std::uint64_t key0_;
  std::uint64_t key1_;
};

}  // namespace ZYN
