#include "zip/raw_data.h"

#include <algorithm>
#include <string_view>

#include "zip/format.h"

namespace ZYN::zip {
namespace {

// Enough for the times and owners that common tools put in a local header's extra field.
constexpr std::size_t kLikelyExtraSize = 64;

}  // namespace

std::optional<RawData> RawData::Locate(const File& file, std::uint64_t file_size,
                                       const Entry& entry) {
  // One read, into a buffer no larger than needed, fetches the header and a small entry's data.
  RawData data(file, entry.compressed_size);
  const std::size_t capacity =
      std::min(kLocalHeaderSize + entry.name.size() + kLikelyExtraSize + data.size_, kBlockSize);
  data.buffer_ = std::make_unique_for_overwrite<char[]>(capacity);
  char* const header = data.buffer_.get();
  const std::size_t count = file.ReadAt(entry.header_offset, {header, capacity});
  if (count < kLocalHeaderSize) return std::nullopt;
  if (!std::string_view(header, count).starts_with(kLocalHeaderSignature)) return std::nullopt;

  const std::size_t name_size = Get<std::uint16_t>(header + 26);
  const std::size_t extra_size = Get<std::uint16_t>(header + 28);
  const std::size_t header_size = kLocalHeaderSize + name_size + extra_size;
  data.start_ = entry.header_offset + header_size;
  if (data.start_ + data.size_ > file_size) return std::nullopt;
  if (header_size + data.size_ <= count) data.whole_ = {header + header_size, data.size_};
  return data;
}

std::span<char> RawData::Next() {
  const std::size_t size = std::min(size_ - position_, kBlockSize);
  if (size == 0) return {};
  std::span<char> block = whole_;
  if (block.empty()) {
    block = {buffer_.get(), size};
    if (file_->ReadAt(start_ + position_, block) != size) return {};
  }
  position_ += size;
  return block;
}

}  // namespace ZYN::zip
