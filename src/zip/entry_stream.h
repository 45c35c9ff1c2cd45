#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <streambuf>
#include <vector>

#include "zip/decoder.h"
#include "zip/directory.h"
#include "zip/raw_data.h"

namespace ZYN::zip {

enum class Verdict {
  kSound,
  kWrongCrc,    // as many bytes as declared, but not the ones that were stored
  kUnreadable,  // corrupt, cut off, or of another size than declared
};

// An entry's decoded bytes. It never yields more than the entry declares, and ends early on
// corrupt data.
//
// They can be read as a std::istream, or block by block without a copy. Both ways share one
// position. A stored entry's blocks are the bytes as read from the file, in buffers placed like the
// file's pages; a small entry comes as one block, and a large one in blocks of kBlockSize and a
// shorter last one. Decoded entries come in blocks of at most kBlockSize.
class EntryStream final : private std::streambuf {
 public:
  EntryStream(const EntryStream&) = delete;
  EntryStream& operator=(const EntryStream&) = delete;
  ~EntryStream() override { in_use_ = false; }

  std::istream& stream() {
    if (!stream_) stream_.emplace(static_cast<std::streambuf*>(this));
    return *stream_;
  }

  // The bytes after those read, valid until the next call of any operation. Empty at the end, and
  // when the entry cannot be read further.
  std::span<const char> Next();
  // Returns the last `count` bytes of the block that Next gave, which must have held them.
  void BackUp(std::size_t count) { gbump(-static_cast<int>(count)); }
  // The count of bytes read so far.
  std::uint64_t ByteCount() const { return entry_.size - left_ - (egptr() - gptr()); }

  // Writes what has not been read. False when the file fails; for the entry, ask Finish.
  bool CopyTo(File& file);

  // Skips what has not been read, and judges the whole entry. May be called again.
  Verdict Finish();

 private:
  friend class Reader;

  // Keeps `in_use` set for as long as it lives.
  EntryStream(const Entry& entry, RawData data, bool& in_use);

  bool Start();
  std::span<char> NextBlock();
  int_type underflow() override;

  const Entry& entry_;
  RawData data_;
  bool& in_use_;
  std::unique_ptr<Decoder> decoder_;  // null for stored data
  std::vector<char> decoded_;
  std::size_t left_;
  std::uint32_t crc_ = 0;
  bool failed_ = false;
  std::optional<std::istream> stream_;  // made only when asked for, since it costs a locale
};

}  // namespace ZYN::zip
