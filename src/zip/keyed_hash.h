#pragma once

#include <cstdint>
#include <string_view>

namespace ZYN::zip {

// A hash of names and ids that a file chooses. Each instance draws a key of its own at random, so
// nobody who writes a file can know which names will share a hash, however a table probes.
// SipHash-1-3; copies share the key.
class KeyedHash {
 public:
  KeyedHash();
  // For tests: a fixed key gives the published values.
  KeyedHash(std::uint64_t key0, std::uint64_t key1) : key0_(key0), key1_(key1) {}

  std::uint64_t operator()(std::string_view bytes) const { return Hash(bytes, 1, 3); }

  // With `compression` rounds for each word and `finalization` rounds at the end.
  std::uint64_t Hash(std::string_view bytes, int compression, int finalization) const;

 private:
  std::uint64_t key0_;
  std::uint64_t key1_;
};

}  // namespace ZYN::zip
