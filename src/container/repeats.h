#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <zyn/keyed_hash.h>

#include "zip/name_index.h"

namespace ZYN {

// For each of `count` keys, whether an equal one comes before it; `key_of(i)` gives the i-th as a
// string view. Meant for hundreds of thousands of keys, where a hash set would spend its time on
// cache misses: the keys are sorted by hash first, so that hardly any comparison touches a key.
// The hash is keyed, so that no keys can be chosen to share one and make the sort compare them.
template <typename KeyOf>
std::vector<bool> FindRepeats(std::size_t count, KeyOf key_of) {
  struct Place {
    std::uint32_t hash;
    std::uint32_t index;
  };
  const KeyedHash& hash = KeyedHash::OfProcess();
  std::vector<Place> places(count);
  for (std::size_t i = 0; i < count; ++i) {
    places[i] = {static_cast<std::uint32_t>(hash(key_of(i))), static_cast<std::uint32_t>(i)};
  }
  // The index last, so that the first of equal keys comes first.
  std::sort(places.begin(), places.end(), [&key_of](const Place& a, const Place& b) {
    if (a.hash != b.hash) return a.hash < b.hash;
    const std::string_view key_a = key_of(a.index), key_b = key_of(b.index);
    return std::tie(key_a, a.index) < std::tie(key_b, b.index);
  });
  std::vector<bool> repeats(count);
  for (std::size_t i = 1; i < count; ++i) {
    repeats[places[i].index] = places[i - 1].hash == places[i].hash &&
                               key_of(places[i - 1].index) == key_of(places[i].index);
  }
  return repeats;
}

std::vector<bool> FindRepeats(const std::vector<std::string>& keys);

// The keys of a map as a file spells out its entries, where a key can come any number of times and
// its last entry counts. Numbers the distinct keys 0, 1, 2 and so on as they first come, and
// remembers when each came last, so that memory follows the keys that the map keeps. Its index is
// keyed at random: no file can choose keys that crowd one place of it. Takes fewer than 2^32 keys
// and bytes of distinct keys, as any record below 2 GiB holds.
class MapKeys {
 public:
  struct Found {
    std::uint32_t number;
    bool repeated;  // whether the key came before
  };

  MapKeys() = default;
  MapKeys(const MapKeys&) = delete;  // the index asks this one for its keys
  MapKeys& operator=(const MapKeys&) = delete;

  Found Add(std::string_view key);

  std::size_t size() const { return lasts_.size(); }

  // Puts `values`, one for each number, into the order in which their keys came last: that of the
  // map's entries as stored.
  template <typename Value>
  void Reorder(std::vector<Value>& values) const {
    if (!repeated_) return;
    std::vector<std::uint32_t> numbers(size());
    std::iota(numbers.begin(), numbers.end(), 0);
    std::sort(numbers.begin(), numbers.end(),
              [this](std::uint32_t a, std::uint32_t b) { return lasts_[a] < lasts_[b]; });
    std::vector<Value> ordered;
    ordered.reserve(values.size());
    for (const std::uint32_t number : numbers) ordered.push_back(std::move(values[number]));
    values = std::move(ordered);
  }

 private:
  std::string_view KeyOf(std::size_t number) const;

  zip::NameIndex index_{[this](std::size_t number) { return KeyOf(number); }};
  std::string keys_;                  // one after the other
  std::vector<std::uint32_t> ends_;   // of each key in `keys_`
  std::vector<std::uint32_t> lasts_;  // for each key, how many keys came before its last coming
  std::uint32_t count_ = 0;           // of keys added
  bool repeated_ = false;
};

}  // namespace ZYN
