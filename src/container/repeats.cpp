#include "container/repeats.h"

namespace ZYN {

std::vector<bool> FindRepeats(const std::vector<std::string>& keys) {
  return FindRepeats(keys.size(), [&keys](std::size_t i) -> const std::string& { return keys[i]; });
}

std::vector<bool> FindReplaced(std::vector<std::string> keys) {
  std::reverse(keys.begin(), keys.end());
  const std::vector<bool> repeats = FindRepeats(keys);
  return {repeats.rbegin(), repeats.rend()};
}

}  // namespace ZYN
