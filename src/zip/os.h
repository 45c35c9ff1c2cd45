#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

// What the standard library cannot do, for POSIX and for Windows.

namespace ZYN::zip {

// An unbuffered file that other processes may use at the same time, and children do not inherit.
// Operations answer false when they fail.
class File {
 public:
  enum class Mode {
    kRead,
    kReadWithoutWaiting,  // the same, but opening a pipe does not wait for a writer
    kWrite,               // a file that exists; its contents are kept
    kWriteOrCreate,       // the same, or a new one, which can also be read
  };

  // A file that could not be opened converts to false, and error() tells why.
  [[nodiscard]] static File Open(const std::filesystem::path& path, Mode mode);

  // Creates a file for writing and reading, with the permissions of `model` and, if allowed, its
  // owner. Fails if the path is taken.
  [[nodiscard]] static File CreateLike(const std::filesystem::path& path, const File& model);

  File(File&& other) noexcept
      : handle_(std::exchange(other.handle_, kClosed)), error_(other.error_) {}
  ~File() { static_cast<void>(Close()); }

  explicit operator bool() const { return handle_ != kClosed; }
  std::error_code error() const { return error_; }

  // What a change of the contents moves: the size, and the times of the last write and of the last
  // change of contents or metadata, in the system's own units, which serve only to compare. A write
  // within the same tick of the file system's clock as the one before may leave them as they were.
  struct State {
    std::uint64_t size = 0;
    std::uint64_t written = 0;
    std::uint64_t changed = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  // Nothing for a folder, device or pipe, or where the system cannot tell.
  std::optional<std::uint64_t> RegularSize() const;
  std::optional<State> RegularState() const;

  // Fills the buffer, unless the file ends or fails first. Returns the count of bytes read.
  [[nodiscard]] std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) const;

  // Writes on from the last write, or from the start of the file.
  [[nodiscard]] bool Write(std::string_view bytes);
  // Writes at the offset. Where the file is also read or written this way, Write may then go
  // anywhere: on Windows, every read and write at an offset moves the place where Write goes on.
  [[nodiscard]] bool WriteAt(std::uint64_t offset, std::string_view bytes);

  // Claims disk space for the first `size` bytes, which may lengthen the file.
  [[nodiscard]] bool Reserve(std::uint64_t size);
  [[nodiscard]] bool Resize(std::uint64_t size);
  [[nodiscard]] bool Sync();
  [[nodiscard]] bool Close();

 private:
  static constexpr std::intptr_t kClosed = -1;

  // Takes the result of the system call just made, and its error if it failed.
  explicit File(std::intptr_t handle);
  explicit File(std::error_code error) : error_(error) {}

  std::intptr_t handle_ = kClosed;
  std::error_code error_;
};

// Replaces `to` by `from`, a file of the same folder, in one step.
[[nodiscard]] bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// All zero when the time has no calendar form.
std::tm LocalTime(std::time_t time);

}  // namespace ZYN::zip
