/*
 * Numbers the distinct keys of a map and keeps them end to end in one string, cut by a list of end
 * positions.
 */
#include "container/repeats.h"

namespace ZYN {

std::vector<bool> FindRepeats(const std::vector<std::string>& keys) {
  return FindRepeats(keys.size(), [&keys](std::size_t i) -> const std::string& { return keys[i]; });
}

MapKeys::Found MapKeys::Add(std::string_view key) {
  const auto [number, added] = index_.Insert(key);
  if (!added) {
    // Adding a, b, a leaves lasts_ at 2 and 1, so Reorder puts b before a.
    lasts_[number] = count_++;
    repeated_ = true;
    return {static_cast<std::uint32_t>(number), true};
  }
  keys_ += key;
  ends_.push_back(static_cast<std::uint32_t>(keys_.size()));
  lasts_.push_back(count_++);
  return {static_cast<std::uint32_t>(number), false};
}

std::string_view MapKeys::KeyOf(std::size_t number) const {
  // After "ab" and "c", ends_ holds 2 and 3, so key 1 is the one byte from 2 to 3.
  const std::uint32_t start = number == 0 ? 0 : ends_[number - 1];
  const std::string_view keys = keys_;
  return keys.substr(start, ends_[number] - start);
}

}  // namespace ZYN
