// A hash of texts that others choose, such as the ids and names in a file.

#pragma once

#include <cstdint>
#include <string_view>

#include "zyn/export.h"

namespace ZYN {

// SipHash-1-3 under a key drawn at random, so that nobody who writes a file can know which of its
// texts will share a hash, however a table probes. The values differ from one key to the next, and
// so from one process to the next: never store them. Copies share the key; any number of threads
// may hash at once.
class ZYN_API KeyedHash {
 public:
  // A key of its own.
  KeyedHash();
  // A key from `draw`, which gives 64 random bits a call. Should it throw, the key comes from the
  // clock and this object's address instead, which no file's author knows in advance either.
  explicit KeyedHash(std::uint64_t (*draw)());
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
