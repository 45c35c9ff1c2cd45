/*
 * Decodes one ZIP entry block by block and holds it to the size and CRC that the directory claims.
 * Whatever is read passes through underflow, which takes a block from NextBlock, updates left_ and
 * crc_, and makes it the get area that Next, CopyTo and the std::istream share. Start comes before
 * any reading, and Finish drains the rest before it judges.
 */
#include "zip/entry_stream.h"

#include <algorithm>
#include <utility>

#include "zip/crc.h"
#include "zip/format.h"

namespace ZYN::zip {

EntryStream::EntryStream(const Entry& entry, RawData data, bool& in_use)
    : entry_(entry), data_(std::move(data)), in_use_(in_use), left_(entry.size) {
  in_use_ = true;
}

bool EntryStream::CopyTo(File& file) {
  do {
    // The first pass writes what is left of the current block, which may be nothing.
    if (!file.Write({gptr(), egptr()})) return false;
  } while (underflow() != traits_type::eof());
  return true;
}

std::span<const char> EntryStream::Next() {
  if (gptr() == egptr() && underflow() == traits_type::eof()) return {};
  const std::span<const char> block(gptr(), egptr());
  // Marks the block as read but keeps its start, so that BackUp can step back into it.
  setg(eback(), egptr(), egptr());
  return block;
}

Verdict EntryStream::Finish() {
  while (underflow() != traits_type::eof()) {
  }
  if (!failed_ && decoder_) {
    char surplus;
    // The declared size has been reached here, so one more byte, or an error from the decoder,
    // makes the entry unreadable.
    failed_ = decoder_->Read({&surplus, 1}) != std::size_t{0};
  }
  if (failed_) return Verdict::kUnreadable;
  return crc_ == entry_.crc ? Verdict::kSound : Verdict::kWrongCrc;
}

// False when the directory alone shows that the entry cannot be decoded.
bool EntryStream::Start() {
  if (entry_.method == Method::kStored) return entry_.size == entry_.compressed_size;
  decoder_ = Decoder::Create(entry_, data_);
  if (!decoder_) return false;
  // Some tools name a method for an empty entry, and then store nothing.
  if (entry_.size == 0 && entry_.compressed_size == 0) decoder_.reset();
  decoded_.resize(std::min(left_, kBlockSize));
  return true;
}

std::span<char> EntryStream::NextBlock() {
  if (!decoder_) return data_.Next();
  const std::span<char> room(decoded_.data(), std::min(left_, decoded_.size()));
  return room.first(decoder_->Read(room).value_or(0));
}

EntryStream::int_type EntryStream::underflow() {
  setg(nullptr, nullptr, nullptr);
  if (failed_ || left_ == 0) return traits_type::eof();
  failed_ = true;  // stays set if decoding throws, which the std::istream would hide
  const std::span<char> block = NextBlock();
  // An empty block while bytes are still owed leaves failed_ set.
  if (block.empty()) return traits_type::eof();
  failed_ = false;
  left_ -= block.size();
  crc_ = Crc32({block.data(), block.size()}, crc_);
  setg(block.data(), block.data(), block.data() + block.size());
  return traits_type::to_int_type(block.front());
}

}  // namespace ZYN::zip
