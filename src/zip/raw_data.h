#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "zip/directory.h"
#include "zip/os.h"

namespace ZYN::zip {

// An entry's bytes as they lie in the file, block by block.
class RawData {
 public:
  // Nothing when the entry has no local header, or reaches past the end of the file. The file must
  // outlive the result.
  static std::optional<RawData> Locate(const File& file, std::uint64_t file_size,
                                       const Entry& entry);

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
  std::unique_ptr<char[]> buffer_;
  std::span<char> whole_;  // all of a small entry, read along with its header
};

}  // namespace ZYN::zip
