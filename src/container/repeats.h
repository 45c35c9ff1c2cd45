#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace ZYN {

// For each of `count` keys, whether an equal one comes before it; `key_of(i)` gives the i-th as a
// string view. Meant for hundreds of thousands of keys, where a hash set would spend its time on
// cache misses: the keys are sorted by hash first, so that hardly any comparison touches a key.
template <typename KeyOf>
std::vector<bool> FindRepeats(std::size_t count, KeyOf key_of) {
  struct Place {
    std::uint32_t hash;
    std::uint32_t index;
  };
  std::vector<Place> places(count);
  for (std::size_t i = 0; i < count; ++i) {
    places[i] = {static_cast<std::uint32_t>(std::hash<std::string_view>()(key_of(i))),
                 static_cast<std::uint32_t>(i)};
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

// For each key, whether an equal one comes after it, and so replaces it in a map.
std::vector<bool> FindReplaced(std::vector<std::string> keys);

}  // namespace ZYN
