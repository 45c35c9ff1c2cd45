#include "container/bulk_reader.h"

#include <algorithm>
#include <climits>

#include <google/protobuf/empty.pb.h>
#include <google/protobuf/unknown_field_set.h>

#include "container/records.h"
#include "container/wire.h"

namespace ZYN {
namespace {

using google::protobuf::MessageLite;
using google::protobuf::io::CodedInputStream;
using wire::kEndGroup;
using wire::kFixed32;
using wire::kFixed64;
using wire::kKeyField;
using wire::kLengthDelimited;
using wire::kStartGroup;
using wire::kValueField;
using wire::kVarint;
using wire::TagOf;
using wire::Varints;
using wire::WireTypeOf;

// CodedInputStream lets a tag or a length be padded to ten bytes; generated parsers stop at five.
bool ReadShortVarint(CodedInputStream& input, std::uint64_t& value) {
  const int start = input.CurrentPosition();
  return input.ReadVarint64(&value) && input.CurrentPosition() - start <= 5;
}

bool ReadLength(CodedInputStream& input, int& length) {
  std::uint64_t value = 0;
  if (!ReadShortVarint(input, value) || value > kMaxRecordSize) return false;
  length = static_cast<int>(value);
  return true;
}

// Block by block, so that a false length reserves nothing.
bool CopyBytes(CodedInputStream& input, int count, std::string& out) {
  while (count > 0) {
    const void* block = nullptr;
    int size = 0;
    if (!input.GetDirectBufferPointer(&block, &size)) return false;
    size = std::min(size, count);
    out.append(static_cast<const char*>(block), size);
    input.Skip(size);
    count -= size;
  }
  return true;
}

// The fields of a group follow its start as fields of their own.
bool CopyField(CodedInputStream& input, std::uint32_t tag, std::string& out) {
  out += Varints(tag).View();
  switch (WireTypeOf(tag)) {
    case kVarint: {
      std::uint64_t value = 0;
      if (!input.ReadVarint64(&value)) return false;
      out += Varints(value).View();
      return true;
    }
    case kLengthDelimited: {
      int length = 0;
      if (!ReadLength(input, length)) return false;
      out += Varints(length).View();
      return CopyBytes(input, length, out);
    }
    case kFixed64:
      return CopyBytes(input, 8, out);
    case kFixed32:
      return CopyBytes(input, 4, out);
    case kStartGroup:
    case kEndGroup:
      return true;
  }
  return false;
}

bool AtEnd(CodedInputStream& input) {
  const void* block = nullptr;
  int size = 0;
  return !input.GetDirectBufferPointer(&block, &size);
}

}  // namespace

void BulkReader::OnMapEntry(int field, std::function<void(std::uint64_t, std::uint64_t)> take) {
  // An entry has no public class. Read as a message without fields, all it holds is "unknown".
  using google::protobuf::Empty;
  using google::protobuf::UnknownField;
  OnElement<Empty>(
      field, [take = std::move(take), reflection = Empty::GetReflection()](const Empty& entry) {
        const google::protobuf::UnknownFieldSet& parts = reflection->GetUnknownFields(entry);
        std::uint64_t key = 0, value = 0;
        for (int i = 0; i < parts.field_count(); ++i) {
          const UnknownField& part = parts.field(i);
          if (part.type() != UnknownField::TYPE_VARINT) continue;
          if (part.number() == kKeyField) key = part.varint();
          if (part.number() == kValueField) value = part.varint();
        }
        take(key, value);
      });
}

void BulkReader::OnPiece(int field, MessageLite& piece, std::function<void()> take) {
  On(field, [field, &piece, take = std::move(take), bytes = std::string()](
                Input& input, std::string& /*rest*/) mutable {
    const int length = input.BytesUntilLimit();
    if (length < 0) return false;
    bytes = Varints(TagOf(field, kLengthDelimited), length).View();
    if (!CopyBytes(input, length, bytes) || !piece.ParseFromString(bytes)) return false;
    take();
    return true;
  });
}

void BulkReader::OnNested(int field, BulkReader nested, std::function<void()> on_start) {
  On(field, [field, nested = std::move(nested), on_start = std::move(on_start)](
                Input& input, std::string& rest) mutable {
    if (on_start) on_start();
    const std::size_t start = rest.size();
    if (!nested.ReadFields(input, rest)) return false;
    rest.insert(start, Varints(TagOf(field, kLengthDelimited), rest.size() - start).View());
    return true;
  });
}

bool BulkReader::Parse(google::protobuf::io::ZeroCopyInputStream* stream, MessageLite& record) {
  Input input(stream);
  std::string rest;
  // At 2 GiB the input pretends to end.
  return ReadFields(input, rest) && input.CurrentPosition() < INT_MAX &&
         record.ParseFromString(rest);
}

void BulkReader::On(int field, Handler handler) {
  handlers_.emplace_back(TagOf(field, kLengthDelimited), std::move(handler));
}

BulkReader::Handler* BulkReader::HandlerOf(std::uint32_t tag) {
  for (auto& [known_tag, handler] : handlers_) {
    if (tag == known_tag) return &handler;
  }
  return nullptr;
}

// Only finds where fields end. Whether those in `rest` make sense, and whether groups match, is for
// the generated parser to say.
bool BulkReader::ReadFields(Input& input, std::string& rest) {
  int open_groups = 0;
  while (!AtEnd(input)) {
    std::uint64_t wide_tag = 0;
    if (!ReadShortVarint(input, wide_tag)) return false;
    const auto tag = static_cast<std::uint32_t>(wide_tag);

    if (Handler* handler = open_groups == 0 ? HandlerOf(tag) : nullptr) {
      int length = 0;
      if (!ReadLength(input, length)) return false;
      const int start = input.CurrentPosition();
      const Input::Limit outer = input.IncrementRecursionDepthAndPushLimit(length).first;
      // The field falls short if the record, or the message around it, ends first.
      if (!(*handler)(input, rest) || input.CurrentPosition() - start != length) return false;
      input.PopLimit(outer);
      input.DecrementRecursionDepth();
    } else {
      if (!CopyField(input, tag, rest)) return false;
      if (WireTypeOf(tag) == kStartGroup) ++open_groups;
      if (WireTypeOf(tag) == kEndGroup) --open_groups;
    }
  }
  return true;
}

}  // namespace ZYN
