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
    element.SerializeWithCachedSizesToArray(PutHeader(field, size, out));
  }
}

void BulkWriter::AddMapEntry(int field, std::uint64_t key, std::uint64_t value) {
  constexpr std::uint32_t kKeyTag = TagOf(kKeyField, kVarint);
  constexpr std::uint32_t kValueTag = TagOf(kValueField, kVarint);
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
  if (run == 0 || too_large_) return;
  const std::size_t wanted = std::min(count, (kMaxRecordSize - size_) / run) * run;
  // With a little more for the fields after, lest the last of them double the buffer. Memory that
  // is reserved but never written costs only address space.
  const std::size_t slack = wanted / 16 + 4096;
  try {
    bytes_.reserve(size_ + wanted + slack);
  } catch (const std::bad_alloc&) {
    // The buffer grows as it goes instead.
  }
}

void BulkWriter::AddPiece(const MessageLite& piece) {
  const std::size_t size = piece.ByteSizeLong();
  if (std::uint8_t* out = Extend(size)) piece.SerializeWithCachedSizesToArray(out);
}

std::optional<std::string> BulkWriter::Finish(const MessageLite& record) && {
  AddPiece(record);
  if (too_large_) return std::nullopt;
  bytes_.resize(size_);
  return std::move(bytes_);
}

void BulkWriter::Close(int field, std::size_t start, const MessageLite& message) {
  const std::size_t size = message.ByteSizeLong();
  const std::size_t end = size_;
  const Varints header(TagOf(field, kLengthDelimited), end - start + size);
  std::uint8_t* out = Extend(header.View().size() + size);
  if (!out) return;
  char* const nested = bytes_.data() + start;
  std::memmove(nested + header.View().size(), nested, end - start);
  header.View().copy(nested, header.View().size());
  message.SerializeWithCachedSizesToArray(out + header.View().size());
}

// Beyond `size_`, the buffer holds zeros, written a block ahead so that a small field costs no call
// that fills memory.
std::uint64_t BulkWriter::LengthDelimitedSize(int field, std::uint64_t size) {
  return CodedOutputStream::VarintSize32(TagOf(field, kLengthDelimited)) +
         CodedOutputStream::VarintSize64(size) + size;
}

std::uint8_t* BulkWriter::PutHeader(int field, std::uint64_t size, std::uint8_t* out) {
  out = CodedOutputStream::WriteVarint32ToArray(TagOf(field, kLengthDelimited), out);
  return CodedOutputStream::WriteVarint64ToArray(size, out);
}

std::uint8_t* BulkWriter::Extend(std::uint64_t size) {
  if (size > kMaxRecordSize) too_large_ = true;
  if (!Admit(static_cast<std::size_t>(size))) return nullptr;
  const std::size_t end = size_;
  if (end + size > bytes_.size()) {
    constexpr std::size_t kBlock = 65536;
    bytes_.resize(std::max(end + size, std::min(bytes_.size() + kBlock, bytes_.capacity())));
  }
  size_ += size;
  return reinterpret_cast<std::uint8_t*>(bytes_.data() + end);
}

// What does not fit spoils the record.
bool BulkWriter::Admit(std::size_t size) {
  if (size > kMaxRecordSize - size_) too_large_ = true;
  return !too_large_;
}

}  // namespace ZYN
