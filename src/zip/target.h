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
  [[nodiscard]] static std::unique_ptr<Target> Claim(const std::filesystem::path& path);

  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  // Removes the draft, if any, and the empty file again unless an archive took its place.
  ~Target();

  // Takes the entries. Each goes at once into a draft beside the file, which follows symbolic links
  // and gets the file's permissions. Devices, pipes and files in a folder that admits no new file
  // are written in place, so their entries wait in memory. A file that may not be written takes
  // none.
  Writer& archive() { return *archive_; }

  // Completes the archive and puts it in place: syncs the draft and renames it over the file. In
  // place, space is reserved first, but a failure after that cannot be undone. False if the
  // archive stopped fitting, or this fails. Call it once.
  [[nodiscard]] bool Commit();

 private:
  class Draft;

  explicit Target(std::filesystem::path path);

  [[nodiscard]] bool CreateIfMissing();
  // Picks the way the entries go.
  void Prepare(bool regular);

  std::filesystem::path path_;
  std::filesystem::path placeholder_;  // the empty file made here, if any
  std::filesystem::path resolved_;     // where the links lead, for a draft
  std::unique_ptr<Draft> draft_;
  std::unique_ptr<Writer> archive_;  // after the draft, which it writes to
};

}  // namespace ZYN::zip
