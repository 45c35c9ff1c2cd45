/*
 * Appends protobuf wire bytes to a list of strings and hands them over as one record. Additions
 * work out their exact size first, get that much room from `Extend`, and fill it at once, since
 * the next `Extend` may move the memory. `size_` counts the bytes in all pieces and `tail_` those
 * in the last, and both advance before the bytes are written. Once `Admit` refuses something, the
 * record stays refused and `FinishInPieces` returns nothing.
 */
#include "container/bulk_writer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "container/records.h"
#include "container/wire.h"

namespace ZYN {
namespace {

using google::protobuf::MessageLite;
using google::protobuf::io::CodedOutputStream;
using wire::kKeyField;
using wire::kLengthDelimited;
using wire::kValueField;
using wire::kVarint;
using wire::TagOf;
using wire::Varints;

}  // namespace

void BulkWriter::Add(int field, const MessageLite& element) {
  const std::size_t size = element.ByteSizeLong();
  if (std::uint8_t* out = Extend(LengthDelimitedSize(field, size))) {
    SerializeInOrder(element, size, PutHeader(field, size, out));
  }
}

void BulkWriter::AddMapEntry(int field, std::uint64_t key, std::uint64_t value) {
  constexpr std::uint32_t kKeyTag = TagOf(kKeyField, kVarint);
  constexpr std::uint32_t kValueTag = TagOf(kValueField, kVarint);
  // Key 5 and value 300 make an entry of 1 + 1 + 1 + 2 = 5 bytes. A zero key or value is written
  // too.
  const std::size_t entry =
      CodedOutputStream::VarintSize32(kKeyTag) + CodedOutputStream::VarintSize64(key) +
      CodedOutputStream::VarintSize32(kValueTag) + CodedOutputStream::VarintSize64(value);
  std::uint8_t* out = Extend(LengthDelimitedSize(field, entry));
  if (!out) return;
  out = PutHeader(field, entry, out);
  out = CodedOutputStream::WriteVarint32ToArray(kKeyTag, out);
  out = CodedOutputStream::WriteVarint64ToArray(key, out);
  out = CodedOutputStream::WriteVarint32ToArray(kValueTag, out);
  CodedOutputStream::WriteVarint64ToArray(value, out);
}

void BulkWriter::ReserveLike(std::size_t start, std::size_t count) {
  const std::size_t run = size_ - start;
  // An empty run would divide by zero below.
  if (run == 0 || too_large_) return;
  // Rounded down to whole runs within the size limit. Far below it, a run of 100 bytes and a count
  // of 1000 give 100000 here and a room of 110346.
  const std::size_t wanted = std::min(count, (kMaxRecordSize - size_) / run) * run;
  // With a little more for the fields after, lest the last of them need a piece of its own. What is
  // reserved but never written is never touched, so it takes no physical memory.
  const std::size_t room = wanted + wanted / 16 + 4096;
  if (pieces_.back().capacity() - tail_ >= room) return;
  try {
    // The new memory is reserved before the writer changes, so a failure there loses nothing.
    NewPiece(room);
  } catch (const std::bad_alloc&) {
    // The pieces grow as they go instead.
  }
}

void BulkWriter::AddPiece(const MessageLite& piece) {
  const std::size_t size = piece.ByteSizeLong();
  if (std::uint8_t* out = Extend(size)) SerializeInOrder(piece, size, out);
}

std::optional<std::string> BulkWriter::Finish(const MessageLite& record) && {
  std::optional<std::vector<std::string>> pieces = std::move(*this).FinishInPieces(record);
  if (!pieces) return std::nullopt;
  if (pieces->size() == 1) return std::move(pieces->front());
  std::string bytes;
  // `size_` is still the total, because `FinishInPieces` moves out only the pieces.
  bytes.reserve(size_);
  for (const std::string& piece : *pieces) bytes += piece;
  return bytes;
}

std::optional<std::vector<std::string>> BulkWriter::FinishInPieces(const MessageLite& record) && {
  AddPiece(record);
  if (too_large_) return std::nullopt;
  // Cuts off the zeros filled ahead, which a parser would read as an invalid tag.
  pieces_.back().resize(tail_);
  return std::move(pieces_);
}

void BulkWriter::Close(int field, std::size_t start, const MessageLite& message) {
  const std::size_t size = message.ByteSizeLong();
  // The length covers what was added since `start` and the message: 100 and 30 bytes give 130.
  const Varints header(TagOf(field, kLengthDelimited), size_ - start + size);
  // Checks header and message together before either is added, as `InsertAt` checks nothing
  // itself.
  if (!Admit(header.View().size() + size)) return;
  if (std::uint8_t* out = Extend(size)) SerializeInOrder(message, size, out);
  InsertAt(start, header.View());
}

void BulkWriter::InsertAt(std::size_t offset, std::string_view bytes) {
  std::size_t k = 0;
  for (std::size_t begin = 0;; ++k) {
    const bool last = k + 1 == pieces_.size();
    const std::size_t length = last ? tail_ : pieces_[k].size();
    // An offset at the very end of a piece belongs to the next one, so nothing is split. With
    // pieces of 100 and 50 bytes, offset 100 becomes 0 in the second, and offset 120 splits it
    // into 20 and 30.
    if (last || offset < begin + length) {
      offset -= begin;
      break;
    }
    begin += length;
  }
  const bool last = k + 1 == pieces_.size();
  const auto at = pieces_.begin() + static_cast<std::ptrdiff_t>(k);
  if (offset == 0) {
    pieces_.emplace(at, bytes);
  } else {
    // Only the bytes after the offset move, and they are within one piece.
    std::string& piece = *at;
    std::string after = piece.substr(offset, (last ? tail_ : piece.size()) - offset);
    piece.resize(offset);
    pieces_.emplace(at + 1, bytes);
    // Counted from `begin()` again, because the insertion above invalidates `at` and `piece`.
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(k) + 2, std::move(after));
    if (last) tail_ = pieces_.back().size();
  }
  size_ += bytes.size();
}

void BulkWriter::NewPiece(std::size_t capacity) {
  std::string piece;
  piece.reserve(capacity);
  // A last piece without bytes is replaced, so no empty one stays behind.
  if (tail_ == 0) {
    pieces_.back() = std::move(piece);
    return;
  }
  // Every piece but the last must end at its bytes, since `InsertAt` takes its size as its length.
  pieces_.back().resize(tail_);
  pieces_.push_back(std::move(piece));
  tail_ = 0;
}

std::uint64_t BulkWriter::LengthDelimitedSize(int field, std::uint64_t size) {
  return CodedOutputStream::VarintSize32(TagOf(field, kLengthDelimited)) +
         CodedOutputStream::VarintSize64(size) + size;
}

std::uint8_t* BulkWriter::PutHeader(int field, std::uint64_t size, std::uint8_t* out) {
  out = CodedOutputStream::WriteVarint32ToArray(TagOf(field, kLengthDelimited), out);
  return CodedOutputStream::WriteVarint64ToArray(size, out);
}

// The last piece is zero-filled a block ahead, so that a small field costs no call that fills
// memory. A piece that is full and large is not moved into a larger one: the next piece follows it.
std::uint8_t* BulkWriter::Extend(std::uint64_t size) {
  constexpr std::size_t kBlock = 65536;
  // Compared at 64 bits, before the cast below could cut the number short.
  if (size > kMaxRecordSize) too_large_ = true;
  if (!Admit(static_cast<std::size_t>(size))) return nullptr;
  // A piece below one block may still grow by moving. After that, each new piece has at least the
  // capacity of all bytes so far, which keeps the pieces few.
  if (tail_ + size > pieces_.back().capacity() && pieces_.back().capacity() >= kBlock) {
    NewPiece(std::max<std::size_t>(size, size_));
  }
  std::string& piece = pieces_.back();
  if (tail_ + size > piece.size()) {
    // Fills at most one block ahead and stays within the capacity, unless the field itself needs
    // more.
    piece.resize(std::max(tail_ + size, std::min(piece.size() + kBlock, piece.capacity())));
  }
  std::uint8_t* out = reinterpret_cast<std::uint8_t*>(piece.data() + tail_);
  tail_ += size;
  size_ += size;
  return out;
}

// What does not fit spoils the record.
bool BulkWriter::Admit(std::size_t size) {
  // Subtracting cannot wrap, because `size_` never exceeds the limit, whereas a sum could.
  if (size > kMaxRecordSize - size_) too_large_ = true;
  return !too_large_;
}

}  // namespace ZYN
