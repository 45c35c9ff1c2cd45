#pragma once

#include <filesystem>
#include <memory>

#include "zip/writer.h"

namespace ZYN::zip {

// The place an archive goes to. Unless it must be written in place, it ends up with the whole
// archive or with what was there before.
class Target {
 public:
  // Creates an empty file if the path is free. Null when that fails, or when the path names a
  // folder or an unreadable file. A relative path is resolved now.
  static std::unique_ptr<Target> Claim(const std::filesystem::path& path);

  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  // Removes the empty file again unless an archive took its place.
  ~Target();

  // Writes beside the file, syncs, and renames. Follows symbolic links, keeps the permissions,
  // and fails on a file that may not be written.
  //
  // Devices, pipes and files in a folder that admits no new file are written in place. Space is
  // reserved first, but a failure after that cannot be undone.
  bool Write(const Writer& archive);

 private:
  explicit Target(std::filesystem::path path);

  bool CreateIfMissing();

  std::filesystem::path path_;
  std::filesystem::path placeholder_;  // the empty file made here, if any
};

}  // namespace ZYN::zip
