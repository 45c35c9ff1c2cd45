#include "container/repeats.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <tuple>

namespace ZYN {

std::vector<bool> FindRepeats(const std::vector<std::string>& keys) {
  struct Place {
    std::size_t hash;
    std::size_t index;
  };
  std::vector<Place> places(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) places[i] = {std::hash<std::string>()(keys[i]), i};

  // The hash comes first, so that hardly any comparison touches a key.
  const auto key_of = [&keys](const Place& p) { return std::tie(p.hash, keys[p.index]); };
  std::stable_sort(places.begin(), places.end(),
                   [&](const Place& a, const Place& b) { return key_of(a) < key_of(b); });

  std::vector<bool> repeats(keys.size());
  for (std::size_t i = 1; i < places.size(); ++i) {
    repeats[places[i].index] = key_of(places[i - 1]) == key_of(places[i]);
  }
  return repeats;
}

std::vector<bool> FindReplaced(std::vector<std::string> keys) {
  std::reverse(keys.begin(), keys.end());
  const std::vector<bool> repeats = FindRepeats(keys);
  return {repeats.rbegin(), repeats.rend()};
}

}  // namespace ZYN
