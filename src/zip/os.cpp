/*
 * Puts the file calls of Windows and of POSIX behind one File class, with a body for each system
 * that the preprocessor picks. A File owns its handle from Open or CreateLike until Close or the
 * destructor, and -1 marks a closed one on both systems. Reads and writes loop, because one system
 * call may move fewer bytes than asked. With CreateLike, Write, Sync and RenameOver, in that
 * order, a caller can write a new file beside an old one and then put it in its place.
 */
#include "zip/os.h"

#include <algorithm>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#ifdef __linux__
#include <sys/xattr.h>
#endif
#endif

namespace ZYN::zip {

#ifdef _WIN32

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE Native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
// Windows takes the size as a DWORD, into which 4 GiB would be cast as 0, so one call moves at
// most 16 MiB.
DWORD Chunk(std::size_t size) { return static_cast<DWORD>(std::min<std::size_t>(size, 1 << 24)); }

}  // namespace

File::File(std::intptr_t handle) : handle_(handle) {
  if (*this) return;
  // Read at once, before another call can replace the code. The cases below become portable
  // conditions, which compare alike on both systems; other codes stay as Windows gave them.
  const DWORD code = GetLastError();
  if (code == ERROR_ACCESS_DENIED) {
    error_ = std::make_error_code(std::errc::permission_denied);
  } else if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) {
    error_ = std::make_error_code(std::errc::file_exists);
  } else {
    error_ = std::error_code(static_cast<int>(code), std::system_category());
  }
}

// Opening a pipe's client end never waits for its server, so both ways of reading are one.
File File::Open(const std::filesystem::path& path, Mode mode) {
  const DWORD access = mode == Mode::kWrite           ? GENERIC_WRITE
                       : mode == Mode::kWriteOrCreate ? GENERIC_READ | GENERIC_WRITE
                                                      : GENERIC_READ;
  const DWORD creation = mode == Mode::kWriteOrCreate ? OPEN_ALWAYS : OPEN_EXISTING;
  return File(reinterpret_cast<std::intptr_t>(CreateFileW(
      path.c_str(), access, kShareAll, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

File File::CreateLike(const std::filesystem::path& path, const File& model) {
  // File systems without access lists have no descriptor to copy.
  DWORD size = 0;
  // This call has no buffer and only reports the size needed; the next one fills the descriptor.
  GetKernelObjectSecurity(Native(model.handle_), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  std::vector<char> descriptor(size);
  const bool known = GetKernelObjectSecurity(Native(model.handle_), DACL_SECURITY_INFORMATION,
                                             descriptor.data(), size, &size);
  // With a null descriptor the new file gets the default access list.
  SECURITY_ATTRIBUTES security{sizeof security, known ? descriptor.data() : nullptr, FALSE};
  // Share mode 0 keeps others from opening the file while this handle is open.
  return File(reinterpret_cast<std::intptr_t>(
      CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, &security, CREATE_NEW,
                  FILE_ATTRIBUTE_NORMAL, nullptr)));
}

std::optional<std::uint64_t> File::RegularSize() const {
  LARGE_INTEGER size;
  if (GetFileType(Native(handle_)) != FILE_TYPE_DISK) return std::nullopt;
  if (!GetFileSizeEx(Native(handle_), &size)) return std::nullopt;
  return size.QuadPart;
}

std::optional<File::State> File::RegularState() const {
  FILE_BASIC_INFO times;
  LARGE_INTEGER size;
  if (GetFileType(Native(handle_)) != FILE_TYPE_DISK ||
      !GetFileInformationByHandleEx(Native(handle_), FileBasicInfo, &times, sizeof times) ||
      !GetFileSizeEx(Native(handle_), &size)) {
    return std::nullopt;
  }
  return State{static_cast<std::uint64_t>(size.QuadPart),
               static_cast<std::uint64_t>(times.LastWriteTime.QuadPart),
               static_cast<std::uint64_t>(times.ChangeTime.QuadPart)};
}

std::size_t File::ReadAt(std::uint64_t offset, std::span<char> buffer) const {
  std::size_t done = 0;
  for (DWORD count = 0; done < buffer.size(); done += count) {
    OVERLAPPED position{};
    // The offset is passed in two halves: 0x100000010 becomes Offset 0x10 and OffsetHigh 1.
    position.Offset = static_cast<DWORD>(offset + done);
    position.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
    const DWORD wanted = Chunk(buffer.size() - done);
    // A failure and the end of the file both stop the loop, and done keeps the count of the rounds
    // before.
    if (!ReadFile(Native(handle_), &buffer[done], wanted, &count, &position) || count == 0) break;
  }
  return done;
}

bool File::Write(std::string_view bytes) {
  for (DWORD count = 0; !bytes.empty(); bytes.remove_prefix(count)) {
    const DWORD wanted = Chunk(bytes.size());
    // Without an OVERLAPPED, the write goes to the handle's own position and moves it on.
    if (!WriteFile(Native(handle_), bytes.data(), wanted, &count, nullptr) || count == 0) break;
  }
  return bytes.empty();
}

bool File::WriteAt(std::uint64_t offset, std::string_view bytes) {
  for (DWORD count = 0; !bytes.empty(); bytes.remove_prefix(count), offset += count) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    const DWORD wanted = Chunk(bytes.size());
    if (!WriteFile(Native(handle_), bytes.data(), wanted, &count, &position) || count == 0) break;
  }
  return bytes.empty();
}

// An unknown size compares below any number, so it leads to Resize too. A file that is long enough
// stays as it is: a request for 100 bytes does not shorten one of 300.
bool File::Reserve(std::uint64_t size) { return RegularSize() >= size || Resize(size); }

bool File::Resize(std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  return SetFileInformationByHandle(Native(handle_), FileEndOfFileInfo, &end, sizeof end);
}

bool File::Sync() { return FlushFileBuffers(Native(handle_)); }

// The handle is marked closed before the call, so a second Close, or the destructor, does not
// close it again. A File that is already closed gives false.
bool File::Close() { return *this && CloseHandle(Native(std::exchange(handle_, kClosed))); }

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Write-through makes the call return only once the move has reached the disk.
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  return localtime_s(&local, &time) == 0 ? local : std::tm{};
}

#else

namespace {

int Native(std::intptr_t handle) { return static_cast<int>(handle); }

// Repeats a system call that a signal interrupted.
auto Retry(auto call) {
  // Only -1 with EINTR is repeated; a short count goes back to the caller, whose loop asks for the
  // rest.
  auto result = call();
  while (result == -1 && errno == EINTR) result = call();
  return result;
}

bool CopyAccessList([[maybe_unused]] int from, [[maybe_unused]] int to) {
#ifdef __linux__
  constexpr char kName[] = "system.posix_acl_access";
  std::vector<char> list(65536);  // the most that an attribute can hold
  const ssize_t size = fgetxattr(from, kName, list.data(), list.size());
  if (size > 0) return fsetxattr(to, kName, list.data(), static_cast<std::size_t>(size), 0) == 0;
  // Otherwise a default list of the folder could grant access that the model does not.
  fremovexattr(to, kName);  // one inherited from the folder
#endif
  return true;
}

// Owner and group come before the mode, because changing them can clear the set-user-ID and
// set-group-ID bits.
bool CopyPermissions(int from, int to) {
  struct stat wanted, present;
  if (fstat(from, &wanted) != 0 || fstat(to, &present) != 0) return false;
  // Only root may give a file away, but any member of the group may keep the group.
  [[maybe_unused]] const bool kept = fchown(to, wanted.st_uid, wanted.st_gid) == 0 ||
                                     fchown(to, present.st_uid, wanted.st_gid) == 0;
  // File systems with one mode for all files refuse to set it.
  return CopyAccessList(from, to) &&
         (wanted.st_mode == present.st_mode || fchmod(to, wanted.st_mode & 07777) == 0);
}

}  // namespace

File::File(std::intptr_t handle) : handle_(handle) {
  // errno has to be read here, before another call can change it.
  if (!*this) error_.assign(errno, std::generic_category());
}

File File::Open(const std::filesystem::path& path, Mode mode) {
  int flags = O_RDONLY;
  // Reads of a regular file are the same.
  if (mode == Mode::kReadWithoutWaiting) flags = O_RDONLY | O_NONBLOCK;
  if (mode == Mode::kWrite) flags = O_WRONLY;
  if (mode == Mode::kWriteOrCreate) flags = O_RDWR | O_CREAT;
  // O_CLOEXEC keeps the descriptor from programs that a child executes, and O_NOCTTY keeps a
  // terminal at this path from becoming the controlling one. The umask still narrows 0666.
  return File(Retry([&] { return open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666); }));
}

File File::CreateLike(const std::filesystem::path& path, const File& model) {
  // Mode 0600 shuts out other users until CopyPermissions has applied the model's permissions.
  File file(Retry([&] { return open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600); }));
  if (!file || CopyPermissions(Native(model.handle_), Native(file.handle_))) return file;
  unlink(path.c_str());
  return File(std::make_error_code(std::errc::io_error));
}

std::optional<std::uint64_t> File::RegularSize() const {
  struct stat status;
  if (fstat(Native(handle_), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

std::optional<File::State> File::RegularState() const {
  struct stat status;
  if (fstat(Native(handle_), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // Wrapping, which only times centuries apart can make equal.
  const auto nanoseconds = [](const timespec& time) {
    return static_cast<std::uint64_t>(time.tv_sec) * 1'000'000'000 +
           static_cast<std::uint64_t>(time.tv_nsec);
  };
  return State{static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim),
               nanoseconds(status.st_ctim)};
}

std::size_t File::ReadAt(std::uint64_t offset, std::span<char> buffer) const {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count = Retry([&] {
      // pread, like pwrite in WriteAt, leaves alone the position where Write goes on.
      return pread(Native(handle_), &buffer[done], buffer.size() - done,
                   static_cast<off_t>(offset + done));
    });
    // Zero is the end of the file and -1 a failure; either way the count so far is the answer.
    if (count <= 0) break;
    done += static_cast<std::size_t>(count);
  }
  return done;
}

bool File::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = Retry([&] { return write(Native(handle_), bytes.data(), bytes.size()); });
    // The bytes of earlier rounds stay in the file when a later one fails.
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool File::WriteAt(std::uint64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = Retry([&] {
      return pwrite(Native(handle_), bytes.data(), bytes.size(), static_cast<off_t>(offset));
    });
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
    offset += static_cast<std::uint64_t>(count);
  }
  return true;
}

bool File::Reserve(std::uint64_t size) {
  // posix_fallocate returns its error instead of setting errno, so Retry cannot serve here.
  // Starting from EINTR makes the loop run at least once.
  int error = EINTR;
  while (error == EINTR) error = posix_fallocate(Native(handle_), 0, static_cast<off_t>(size));
  // Not every file system can reserve, and none reserves nothing; any other error is a failure.
  return error == 0 || error == EOPNOTSUPP || error == EINVAL;
}

bool File::Resize(std::uint64_t size) {
  return Retry([&] { return ftruncate(Native(handle_), static_cast<off_t>(size)); }) == 0;
}

bool File::Sync() {
  // EINVAL: the file system has no such operation.
  return Retry([&] { return fsync(Native(handle_)); }) == 0 || errno == EINVAL;
}

// Not repeated after EINTR: Linux has released the descriptor by then, and its number may already
// belong to another file.
bool File::Close() { return *this && close(Native(std::exchange(handle_, kClosed))) == 0; }

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  // The new name is recorded in the folder, so syncing the folder is what makes the rename outlast
  // a crash. If the folder cannot be opened, the rename goes ahead without that.
  File folder = File::Open(to.parent_path(), File::Mode::kRead);
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  if (folder) static_cast<void>(folder.Sync());  // too late to fail: the earlier file is gone
  return true;
}

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  // localtime_r gives null when the year does not fit its field.
  return localtime_r(&time, &local) != nullptr ? local : std::tm{};
}

#endif

}  // namespace ZYN::zip
