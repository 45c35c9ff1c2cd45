#pragma once

#include <string_view>

// Tests on paths found inside a file, which may have been written on another system or by an
// attacker. They look at the UTF-8 text alone, never at the disk.

namespace ZYN {

// A drive with a root ("C:\a", "C:/a") and a network share ("\\host\a", "//host/a") are absolute
// wherever the library runs. A single leading slash is absolute on POSIX only.
bool IsAbsolutePath(std::string_view path);

// True when the path, joined to a folder, names that folder or something beneath it, whether or
// not backslashes are taken as separators. False for a path with a root, a drive or a zero byte,
// and for one that leaves the folder on the way.
bool StaysInsideFolder(std::string_view relative_path);

}  // namespace ZYN
