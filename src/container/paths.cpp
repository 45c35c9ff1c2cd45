/*
 * Judges paths by their text. A relative path is walked name by name while its depth below the
 * folder is counted, once with both slashes as separators and once with the forward slash alone,
 * and both walks have to stay inside.
 */
#include "container/paths.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>

namespace ZYN {
namespace {

constexpr bool kOnPosix = std::filesystem::path::preferred_separator == '/';

bool IsSeparatorAt(std::string_view path, std::size_t index) {
  return index < path.size() && (path[index] == '/' || path[index] == '\\');
}

bool StartsWithDrive(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return false;
  return (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
}

// With both separators, "a/..\..\b" goes to depth 1, then 0, then out; with "/" alone it is two
// plain names and stays inside.
bool StaysInsideWhenSplitAt(std::string_view separators, std::string_view path) {
  std::size_t depth = 0;
  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find_first_of(separators));
    // The last name has no separator after it, so its size plus one would overshoot the end.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    if (name == "..") {
      if (depth == 0) return false;
      --depth;
    } else if (!name.empty() && name != ".") {
      // Depth 0 can come again after the first name: "a/../C:x" is refused at its third.
      if (depth == 0 && StartsWithDrive(name)) return false;
      ++depth;
    }
  }
  return true;
}

}  // namespace

bool IsAbsolutePath(std::string_view path) {
  // "C:a" has a drive but no root, and "C:" ends before index 2; neither is absolute.
  if (StartsWithDrive(path)) return IsSeparatorAt(path, 2);
  if (IsSeparatorAt(path, 0) && IsSeparatorAt(path, 1)) return true;
  return kOnPosix && path.starts_with('/');
}

bool StaysInsideFolder(std::string_view relative_path) {
  if (IsSeparatorAt(relative_path, 0)) return false;
  if (relative_path.find('\0') != std::string_view::npos) return false;
  // Neither reading implies the other: "a\b/../.." escapes only where a backslash is a letter.
  return StaysInsideWhenSplitAt("/\\", relative_path) && StaysInsideWhenSplitAt("/", relative_path);
}

}  // namespace ZYN
