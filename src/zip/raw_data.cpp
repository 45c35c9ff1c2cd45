/*
 * Finds an entry's bytes in the archive and hands them out in blocks. Locate reads the local
 * header, from the shared read-ahead window if it can, and works out from it where the data start.
 * A small entry usually arrives in that same read, and Next then returns it without touching the
 * file; otherwise Next reads block by block into a buffer placed for the data. Buffers have shared
 * ownership, so an entry's bytes stay valid when the window moves on.
 */
#include "zip/raw_data.h"

#include <algorithm>
#include <string_view>

#include "zip/format.h"

namespace ZYN::zip {
namespace {

constexpr std::size_t kPageSize = 4096;

// Enough for the times and owners that common tools put in a local header's extra field.
constexpr std::size_t kLikelyExtraSize = 64;

}  // namespace

FileBuffer::FileBuffer(std::uint64_t offset, std::size_t size)
    : memory_(std::make_unique_for_overwrite<char[]>(size + kPageSize - 1)), size_(size) {
  MoveTo(offset);
}

void FileBuffer::MoveTo(std::uint64_t offset) {
  const auto address = reinterpret_cast<std::uintptr_t>(memory_.get());
  // Makes address and offset equal modulo the page size: for offset 5000 and memory 100 bytes into
  // a page, the shift is 4900 % 4096 = 804, and 904 is also 5000 % 4096. The shift is at most
  // 4095, hence the extra bytes allocated.
  start_ = memory_.get() + (offset - address) % kPageSize;
  offset_ = offset;
}

std::span<char> ReadAhead::Holding(std::uint64_t offset, std::size_t wanted,
                                   std::shared_ptr<FileBuffer>& buffer) const {
  if (!window_ || offset < window_->offset()) return {};
  const std::uint64_t start = offset - window_->offset();
  if (start + wanted > held_.size()) return {};
  buffer = window_;
  return held_.subspan(start);
}

std::span<char> ReadAhead::ReadFrom(const File& file, std::uint64_t offset,
                                    std::shared_ptr<FileBuffer>& buffer) {
  if (offset != next_) return {};
  // An entry located earlier may still point into the window, so its memory is reused only when
  // nothing else holds it.
  if (!window_ || window_.use_count() > 1) {
    window_ = std::make_shared<FileBuffer>(offset, kBlockSize);
  } else {
    window_->MoveTo(offset);
  }
  held_ = window_->bytes().first(file.ReadAt(offset, window_->bytes()));
  buffer = window_;
  return held_;
}

std::optional<RawData> RawData::Locate(const File& file, std::uint64_t file_size,
                                       const Entry& entry, ReadAhead& ahead) {
  RawData data(file, entry.compressed_size);
  // A small entry's data come along with its header.
  const std::size_t header_guess = kLocalHeaderSize + entry.name.size() + kLikelyExtraSize;
  const bool small = header_guess + data.size_ <= kBlockSize;
  const std::size_t wanted = small ? header_guess + data.size_ : header_guess;
  std::span<char> bytes = ahead.Holding(entry.header_offset, wanted, data.buffer_);
  if (bytes.empty() && small) bytes = ahead.ReadFrom(file, entry.header_offset, data.buffer_);
  if (bytes.empty()) {
    data.buffer_ = std::make_shared<FileBuffer>(entry.header_offset, wanted);
    bytes = data.buffer_->bytes();
    bytes = bytes.first(file.ReadAt(entry.header_offset, bytes));
  }
  const std::string_view header(bytes.data(), bytes.size());
  if (header.size() < kLocalHeaderSize || !header.starts_with(kLocalHeaderSignature)) {
    return std::nullopt;
  }

  const std::size_t name_size = Get<std::uint16_t>(&header[26]);
  const std::size_t extra_size = Get<std::uint16_t>(&header[28]);
  const std::size_t header_size = kLocalHeaderSize + name_size + extra_size;
  data.start_ = entry.header_offset + header_size;
  if (data.start_ + data.size_ > file_size) return std::nullopt;
  // Only an entry whose header starts exactly here lets ReadFrom refill the window.
  ahead.Passed(data.start_ + data.size_);
  // An extra field longer than guessed can push the end of the data beyond what was read; Next
  // then reads them afresh.
  if (header_size + data.size_ <= header.size()) {
    data.whole_ = bytes.subspan(header_size, data.size_);
  } else {
    data.buffer_.reset();  // blocks are placed where the data start
  }
  return data;
}

std::span<char> RawData::Next() {
  const std::size_t size = std::min(size_ - position_, kBlockSize);
  if (size == 0) return {};
  std::span<char> block = whole_;
  if (block.empty()) {
    // Blocks start a whole number of pages apart, so one placement serves them all.
    if (!buffer_) buffer_ = std::make_shared<FileBuffer>(start_, std::min(size_, kBlockSize));
    block = buffer_->bytes().first(size);
    // A short read leaves the position where it was.
    if (file_->ReadAt(start_ + position_, block) != size) return {};
  }
  position_ += size;
  return block;
}

}  // namespace ZYN::zip
