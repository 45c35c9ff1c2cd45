#include "container/repeats.h"

namespace ZYN {

std::vector<bool> FindRepeats(const std::vector<std::string>& keys) {
  return FindRepeats(keys.size(), [&keys](std::size_t i) -> const std::string& { return keys[i]; });
}

MapKeys::Found MapKeys::Add(std::string_view key) {
  const std::uint64_t hash = hash_(key) >> 32;
  if (2 * (size() + 1) > places_.size()) Grow();
  const std::size_t mask = places_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t place = places_[i];
    if (place == 0) {
      const auto number = static_cast<std::uint32_t>(size());
      places_[i] = hash << 32 | (std::uint64_t{number} + 1);
      keys_ += key;
      ends_.push_back(static_cast<std::uint32_t>(keys_.size()));
      lasts_.push_back(count_++);
      return {number, false};
    }
    const auto number = static_cast<std::uint32_t>(place - 1);
    if (place >> 32 == hash && KeyOf(number) == key) {
      lasts_[number] = count_++;
      repeated_ = true;
      return {number, true};
    }
  }
}

std::string_view MapKeys::KeyOf(std::uint32_t number) const {
  const std::uint32_t start = number == 0 ? 0 : ends_[number - 1];
  const std::string_view keys = keys_;
  return keys.substr(start, ends_[number] - start);
}

void MapKeys::Grow() {
  std::vector<std::uint64_t> places(std::max<std::size_t>(16, 2 * places_.size()));
  const std::size_t mask = places.size() - 1;
  for (const std::uint64_t place : places_) {
    if (place == 0) continue;
    std::size_t i = (place >> 32) & mask;
    while (places[i] != 0) i = (i + 1) & mask;
    places[i] = place;
  }
  places_ = std::move(places);
}

}  // namespace ZYN
