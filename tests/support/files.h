#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <zyn/strings.h>

namespace ZYN::test {

// A new, empty folder that no other test shares. Removed with its contents on destruction.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view utf8) const;

 private:
  std::filesystem::path path_;
};

// Both throw on failure. WriteFile creates missing parent folders.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

UTF16String PathOf(const std::filesystem::path& path);
std::filesystem::path PathOf(const UTF16String& path);

// Makes writes past the limit fail as they do on a full disk, while it exists. POSIX only.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uint64_t bytes);
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit();

 private:
  void (*old_handler_)(int);
  std::uint64_t old_limit_;
};

}  // namespace ZYN::test
