#include "container/bulk_writer.h"

#include "container/records.h"
#include "container/wire.h"

namespace ZYN {
namespace {

using google::protobuf::MessageLite;
using wire::kKeyField;
using wire::kLengthDelimited;
using wire::kValueField;
using wire::kVarint;
using wire::TagOf;
using wire::Varints;

}  // namespace

void BulkWriter::AddMapEntry(int field, std::uint64_t key, std::uint64_t value) {
  const Varints entry(TagOf(kKeyField, kVarint), key, TagOf(kValueField, kVarint), value);
  const Varints header(TagOf(field, kLengthDelimited), entry.View().size());
  if (Admit(header.View().size() + entry.View().size())) {
    bytes_.append(header.View()).append(entry.View());
  }
}

void BulkWriter::AddPiece(const MessageLite& piece) {
  if (const std::size_t size = piece.ByteSizeLong(); Admit(size)) AppendSized(piece, size);
}

std::optional<std::string> BulkWriter::Finish(const MessageLite& record) && {
  AddPiece(record);
  if (too_large_) return std::nullopt;
  return std::move(bytes_);
}

void BulkWriter::Close(int field, std::size_t start, const MessageLite& message) {
  const std::size_t size = message.ByteSizeLong();
  const Varints header(TagOf(field, kLengthDelimited), bytes_.size() - start + size);
  if (!Admit(header.View().size() + size)) return;
  bytes_.insert(start, header.View());
  AppendSized(message, size);
}

void BulkWriter::AppendSized(const MessageLite& message, std::size_t size) {
  const std::size_t end = bytes_.size();
  bytes_.resize(end + size);
  message.SerializeWithCachedSizesToArray(reinterpret_cast<std::uint8_t*>(bytes_.data() + end));
}

// What does not fit spoils the record.
bool BulkWriter::Admit(std::size_t size) {
  if (size > kMaxRecordSize - bytes_.size()) too_large_ = true;
  return !too_large_;
}

}  // namespace ZYN
