#pragma once

#include <string>
#include <vector>

namespace ZYN {

// For each key, whether an equal one comes before it. Meant for hundreds of thousands of keys,
// where a hash set would spend its time on cache misses.
std::vector<bool> FindRepeats(const std::vector<std::string>& keys);

// For each key, whether an equal one comes after it, and so replaces it in a map.
std::vector<bool> FindReplaced(std::vector<std::string> keys);

}  // namespace ZYN
