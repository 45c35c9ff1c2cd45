#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "zip/directory.h"
#include "zip/os.h"

namespace ZYN::zip {

// Memory for the bytes of a file from `offset` on, placed at the same offset within a page as they
// lie in the file. Copying into memory that is not so placed can take five times as long.
class FileBuffer {
 public:
  FileBuffer(std::uint64_t offset, std::size_t size);

  // Places the memory for the bytes from another offset on.
  void MoveTo(std::uint64_t offset);

  std::uint64_t offset() const { return offset_; }
  std::span<char> bytes() const { return {start_, size_}; }

 private:
  std::unique_ptr<char[]> memory_;
  std::size_t size_;
  std::uint64_t offset_ = 0;
  char* start_ = nullptr;  // within `memory_`
};

// A window of the file read ahead of need, for runs of small entries that lie one after the other.
// It holds at most kBlockSize bytes, and is read anew only when an entry follows the one before.
class ReadAhead {
 public:
  // At least `wanted` bytes from `offset` on, if the window holds them; then `buffer` keeps them.
  // Empty otherwise.
  std::span<char> Holding(std::uint64_t offset, std::size_t wanted,
                          std::shared_ptr<FileBuffer>& buffer) const;

  // Reads the window anew from `offset` on, if that is where the last entry located ended; then
  // `buffer` keeps the bytes. Empty otherwise, and when the file ends there.
  std::span<char> ReadFrom(const File& file, std::uint64_t offset,
                           std::shared_ptr<FileBuffer>& buffer);

  // Notes where the data of the last entry located ends.
  void Passed(std::uint64_t end) { next_ = end; }

 private:
  std::shared_ptr<FileBuffer> window_;
  std::span<char> held_;
  std::optional<std::uint64_t> next_;
};

// An entry's bytes as they lie in the file, block by block.
class RawData {
 public:
  // Nothing when the entry has no local header, or reaches past the end of the file. The file must
  // outlive the result.
  static std::optional<RawData> Locate(const File& file, std::uint64_t file_size,
                                       const Entry& entry, ReadAhead& ahead);

  // Valid until the next call. Only the last block is shorter than kBlockSize. Empty at the end,
  // and when the file fails.
  std::span<char> Next();

  void Rewind() { position_ = 0; }

 private:
  RawData(const File& file, std::uint32_t size) : file_(&file), size_(size) {}

  const File* file_;
  std::uint64_t start_ = 0;
  std::size_t size_;
  std::size_t position_ = 0;
  std::shared_ptr<FileBuffer> buffer_;
  std::span<char> whole_;  // all of a small entry, read along with its header
};

}  // namespace ZYN::zip
