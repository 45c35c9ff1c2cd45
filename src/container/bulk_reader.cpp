#include "container/bulk_reader.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <optional>
#include <string_view>

#include <google/protobuf/empty.pb.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/unknown_field_set.h>

#include "container/wire.h"

namespace ZYN {
namespace {

using google::protobuf::MessageLite;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::ZeroCopyInputStream;
using wire::kEndGroup;
using wire::kFixed32;
using wire::kFixed64;
using wire::kKeyField;
using wire::kLengthDelimited;
using wire::kMaxVarintSize;
using wire::kStartGroup;
using wire::kValueField;
using wire::kVarint;
using wire::TagOf;
using wire::Varints;
using wire::WireTypeOf;

// Generated parsers read tags and lengths of at most five bytes.
constexpr int kMaxTagSize = 5;
// Past the last byte of the stream.
constexpr std::int64_t kNoEnd = INT64_MAX;

// A number of at most 32 bits from [p, end), or null if it is longer, larger or runs past the end.
inline const char* ReadSmallVarint(const char* p, const char* end, std::uint32_t& value) {
  if (end - p >= 5) {
    // Each byte but the last carries a continuation bit, which the next one takes off again.
    const auto byte = [p](int i) { return std::uint32_t{static_cast<std::uint8_t>(p[i])}; };
    std::uint32_t result = byte(0);
    if (result < 0x80) return value = result, p + 1;
    result += (byte(1) - 1) << 7;
    if (byte(1) < 0x80) return value = result, p + 2;
    result += (byte(2) - 1) << 14;
    if (byte(2) < 0x80) return value = result, p + 3;
    result += (byte(3) - 1) << 21;
    if (byte(3) < 0x80) return value = result, p + 4;
    // The fifth byte holds the last four bits.
    if (byte(4) > 0x0f) return nullptr;
    return value = result + ((byte(4) - 1) << 28), p + 5;
  }
  std::uint64_t result = 0;
  for (int shift = 0; shift < 35 && p < end; shift += 7) {
    const auto byte = static_cast<std::uint8_t>(*p++);
    result |= std::uint64_t{byte & 0x7fu} << shift;
    if (byte < 0x80) {
      if (result > UINT32_MAX) return nullptr;
      value = static_cast<std::uint32_t>(result);
      return p;
    }
  }
  return nullptr;
}

// Of at most nine bytes, which hold 63 bits exactly.
const char* ReadPlainVarint(const char* p, const char* end, std::uint64_t& value) {
  std::uint64_t result = 0;
  for (int shift = 0; shift < 63 && p < end; shift += 7) {
    const auto byte = static_cast<std::uint8_t>(*p++);
    result |= std::uint64_t{byte & 0x7fu} << shift;
    if (byte < 0x80) {
      value = result;
      return p;
    }
  }
  return nullptr;
}

}  // namespace

// The record's bytes block by block, with the depth that the reader has come to.
class BulkReader::Input {
 public:
  // Counts the record as a message, and the messages and groups opened inside it, as generated
  // parsers do.
  static constexpr int kMaxDepth = 100;
  // An element of at most this many bytes is parsed straight from the block, where a generated
  // parser starts with a full budget of depth. It cannot nest deep enough to notice, since each
  // level costs two bytes, as long as it lies no deeper than kMaxDepth - kFlatElementSize / 2.
  static constexpr int kFlatElementSize = 128;

  explicit Input(ZeroCopyInputStream* stream) : stream_(stream) {}

  std::int64_t Position() const { return end_position_ - (end_ - next_); }
  std::ptrdiff_t Buffered() const { return end_ - next_; }
  int depth() const { return depth_; }

  bool Enter() { return ++depth_ <= kMaxDepth; }
  void Leave() { --depth_; }

  // Whether the stream holds no further byte.
  bool AtEnd() { return next_ == end_ && !Refill(); }

  // False past the end, or for a number of more than `max_size` bytes.
  bool ReadVarint(std::uint64_t& value, int max_size = kMaxVarintSize) {
    if (next_ < end_ && static_cast<std::uint8_t>(*next_) < 0x80) {
      value = static_cast<std::uint8_t>(*next_++);
      return true;
    }
    if (Buffered() >= static_cast<std::ptrdiff_t>(kMaxVarintSize)) {
      std::uint64_t result = 0;
      for (int i = 0; i < max_size; ++i) {
        const auto byte = static_cast<std::uint8_t>(next_[i]);
        result |= std::uint64_t{byte & 0x7fu} << (7 * i);
        if (byte < 0x80) {
          next_ += i + 1;
          value = result;
          return true;
        }
      }
      return false;
    }
    return ReadVarintAcrossBlocks(value, max_size);
  }

  // Whether the next byte is `byte`, which it then passes. A tag of one byte is below 0x80.
  bool SkipByte(std::uint32_t byte) {
    if (next_ == end_ || static_cast<std::uint8_t>(*next_) != byte) return false;
    ++next_;
    return true;
  }

  // The next `count` bytes, if they lie in the current block.
  const char* Peek(std::int64_t count) const { return Buffered() >= count ? next_ : nullptr; }
  void Advance(std::int64_t count) { next_ += count; }

  bool CopyTo(std::int64_t count, std::string& out) {
    while (count > 0) {
      if (AtEnd()) return false;
      const std::int64_t size = std::min<std::int64_t>(count, Buffered());
      out.append(next_, size);
      next_ += size;
      count -= size;
    }
    return true;
  }

  // Parses the next `count` bytes, after `prefix`, as `message`: a generated parser given `budget`
  // levels of depth, which reads them block by block and stops where it refuses them.
  bool ParseStreamed(int count, int budget, MessageLite& message, std::string_view prefix = {}) {
    Blocks blocks(*this, count, prefix);
    bool parsed = false;
    {
      CodedInputStream coded(&blocks);
      coded.SetRecursionLimit(budget);
      parsed = message.ParseFromCodedStream(&coded) && coded.ConsumedEntireMessage();
    }
    return parsed && blocks.left() == 0;
  }

 private:
  // The next bytes as a stream of their own.
  class Blocks final : public ZeroCopyInputStream {
   public:
    Blocks(Input& input, int count, std::string_view prefix)
        : input_(input), left_(count), prefix_(prefix) {}

    bool Next(const void** data, int* size) override {
      in_prefix_ = prefix_offset_ < prefix_.size();
      if (in_prefix_) {
        *data = prefix_.data() + prefix_offset_;
        *size = static_cast<int>(prefix_.size() - prefix_offset_);
        prefix_offset_ = prefix_.size();
      } else {
        if (left_ == 0 || input_.AtEnd()) return false;
        *data = input_.next_;
        *size = static_cast<int>(std::min<std::int64_t>(left_, input_.Buffered()));
        input_.next_ += *size;
        left_ -= *size;
      }
      count_ += *size;
      return true;
    }
    // Only into the block handed out last.
    void BackUp(int count) override {
      count_ -= count;
      if (in_prefix_) {
        prefix_offset_ -= count;
      } else {
        input_.next_ -= count;
        left_ += count;
      }
    }
    bool Skip(int count) override {
      const void* data = nullptr;
      int size = 0;
      while (count > 0) {
        if (!Next(&data, &size)) return false;
        if (size > count) BackUp(size - count);
        count -= std::min(size, count);
      }
      return true;
    }
    std::int64_t ByteCount() const override { return count_; }

    int left() const { return left_; }

   private:
    Input& input_;
    int left_;
    std::string_view prefix_;
    std::size_t prefix_offset_ = 0;
    bool in_prefix_ = false;
    std::int64_t count_ = 0;
  };

  bool Refill() {
    const void* data = nullptr;
    int size = 0;
    do {
      // Like CodedInputStream, the reader pretends that the stream ends at 2 GiB.
      if (end_position_ >= INT_MAX || !stream_->Next(&data, &size)) return false;
    } while (size <= 0);
    size = static_cast<int>(std::min<std::int64_t>(size, INT_MAX - end_position_));
    next_ = static_cast<const char*>(data);
    end_ = next_ + size;
    end_position_ += size;
    return true;
  }

  bool ReadVarintAcrossBlocks(std::uint64_t& value, int max_size) {
    std::uint64_t result = 0;
    for (int i = 0; i < max_size; ++i) {
      if (AtEnd()) return false;
      const auto byte = static_cast<std::uint8_t>(*next_++);
      result |= std::uint64_t{byte & 0x7fu} << (7 * i);
      if (byte < 0x80) {
        value = result;
        return true;
      }
    }
    return false;
  }

  ZeroCopyInputStream* stream_;
  const char* next_ = nullptr;
  const char* end_ = nullptr;
  std::int64_t end_position_ = 0;
  int depth_ = 0;
};

ElementNumbers::ElementNumbers(const google::protobuf::Descriptor& element) {
  using google::protobuf::FieldDescriptor;
  for (int i = 0; i < element.field_count(); ++i) {
    const FieldDescriptor& field = *element.field(i);
    if (field.number() > kMaxField) continue;
    if (field.is_repeated() && field.type() == FieldDescriptor::TYPE_UINT64) {
      list_fields_ |= 1u << field.number();
    }
    if (!field.is_repeated() && field.type() == FieldDescriptor::TYPE_DOUBLE) {
      double_fields_ |= 1u << field.number();
    }
  }
}

void ElementNumbers::Clear() {
  for (std::uint32_t fields = list_fields_; fields != 0; fields &= fields - 1) {
    sizes_[std::countr_zero(fields)] = 0;
  }
  for (std::uint32_t fields = present_doubles_; fields != 0; fields &= fields - 1) {
    doubles_[std::countr_zero(fields)] = 0;
  }
  present_doubles_ = 0;
}

inline std::uint32_t* ElementNumbers::Reserve(int field, std::size_t count) {
  std::vector<std::uint32_t>& list = lists_[field];
  if (list.size() < sizes_[field] + count) list.resize(sizes_[field] + count);
  return list.data() + sizes_[field];
}

bool BulkReader::ParseElement(Input& input, int length, MessageLite& element) {
  if (length <= Input::kFlatElementSize &&
      input.depth() <= Input::kMaxDepth - Input::kFlatElementSize / 2) {
    if (const char* bytes = input.Peek(length)) {
      input.Advance(length);
      return element.ParseFromArray(bytes, length);
    }
  }
  return input.ParseStreamed(length, Input::kMaxDepth - input.depth(), element);
}

bool BulkReader::ReadNumbers(Input& input, int length, ElementNumbers& numbers) {
  const char* p = input.Peek(length);
  if (!p) return false;
  numbers.Clear();
  const char* const end = p + length;
  // Numbers are read up to the end of the block, and then held to the end of their list.
  const char* const readable = p + input.Buffered();
  while (p < end) {
    // One byte, for a field number of at most 15.
    const auto tag = static_cast<std::uint8_t>(*p++);
    const int field = tag >> 3;
    if (tag >= 0x80) return false;
    if (WireTypeOf(tag) == kFixed64 && ElementNumbers::IsField(field, numbers.double_fields_)) {
      if (end - p < 8) return false;
      static_assert(std::endian::native == std::endian::little, "The wire format's byte order");
      std::memcpy(&numbers.doubles_[field], p, 8);
      numbers.present_doubles_ |= 1u << field;
      p += 8;
      continue;
    }
    if (!ElementNumbers::IsField(field, numbers.list_fields_)) return false;
    if (WireTypeOf(tag) == kVarint) {
      std::uint32_t* const target = numbers.Reserve(field, 1);
      if (!(p = ReadSmallVarint(p, end, *target))) return false;
      ++numbers.sizes_[field];
    } else if (WireTypeOf(tag) == kLengthDelimited) {
      std::uint32_t size = 0;
      if (!(p = ReadSmallVarint(p, end, size)) || size > static_cast<std::size_t>(end - p)) {
        return false;
      }
      // Each number takes a byte at least.
      std::uint32_t* const start = numbers.Reserve(field, size);
      std::uint32_t* target = start;
      const char* const list_end = p + size;
      while (p < list_end) {
        if (static_cast<std::uint8_t>(*p) < 0x80) {
          *target++ = static_cast<std::uint8_t>(*p++);
        } else if (!(p = ReadSmallVarint(p, readable, *target++)) || p > list_end) {
          return false;
        }
      }
      numbers.sizes_[field] += target - start;
    } else {
      return false;
    }
  }
  input.Advance(length);
  return true;
}

void BulkReader::OnMapEntry(int field, std::function<void(std::uint64_t, std::uint64_t)> take) {
  // An entry has no public class. Read as a message without fields, all it holds is "unknown".
  using google::protobuf::Empty;
  using google::protobuf::UnknownField;
  On(field, [take = std::move(take), entry = Empty(), reflection = Empty::GetReflection()](
                Input& input, int length, const Type* /*type*/, std::string& /*rest*/) mutable {
    // Most entries are a key and a value as a writer puts them.
    if (const char* p = input.Peek(length)) {
      const char* const end = p + length;
      std::uint64_t key = 0, value = 0;
      if (p < end && *p++ == TagOf(kKeyField, kVarint) && (p = ReadPlainVarint(p, end, key)) &&
          p < end && *p++ == TagOf(kValueField, kVarint) && (p = ReadPlainVarint(p, end, value)) &&
          p == end) {
        input.Advance(length);
        take(key, value);
        return true;
      }
    }
    if (!ParseElement(input, length, entry)) return false;
    const google::protobuf::UnknownFieldSet& parts = reflection->GetUnknownFields(entry);
    std::uint64_t key = 0, value = 0;
    for (int i = 0; i < parts.field_count(); ++i) {
      const UnknownField& part = parts.field(i);
      if (part.type() != UnknownField::TYPE_VARINT) continue;
      if (part.number() == kKeyField) key = part.varint();
      if (part.number() == kValueField) value = part.varint();
    }
    take(key, value);
    return true;
  });
}

void BulkReader::OnPiece(int field, MessageLite& piece, std::function<void()> take) {
  On(field, [field, &piece, take = std::move(take), bytes = std::string()](
                Input& input, int length, const Type* /*type*/, std::string& /*rest*/) mutable {
    // The piece stands one level above the entry.
    const int budget = Input::kMaxDepth - input.depth() + 1;
    const Varints prefix(TagOf(field, kLengthDelimited), length);
    bool parsed = false;
    if (length <= Input::kFlatElementSize && budget >= Input::kFlatElementSize / 2 + 1) {
      bytes = prefix.View();
      parsed = input.CopyTo(length, bytes) && piece.ParseFromString(bytes);
    } else {
      parsed = input.ParseStreamed(length, budget, piece, prefix.View());
    }
    if (!parsed) return false;
    take();
    return true;
  });
}

bool BulkReader::ReadTextEntry(Input& input, int length, MessageLite& value,
                               std::string_view& key) {
  const char* p = input.Peek(length);
  if (!p) return false;
  const char* const end = p + length;
  key = {};
  const char* value_bytes = nullptr;
  std::uint32_t value_size = 0;
  if (p != end && static_cast<std::uint8_t>(*p) == TagOf(kKeyField, kLengthDelimited)) {
    std::uint32_t size = 0;
    if (!(p = ReadSmallVarint(p + 1, end, size)) || size > static_cast<std::size_t>(end - p)) {
      return false;
    }
    key = {p, size};
    if (!wire::IsPlainAscii(key)) return false;
    p += size;
  }
  if (p != end && static_cast<std::uint8_t>(*p) == TagOf(kValueField, kLengthDelimited)) {
    if (!(p = ReadSmallVarint(p + 1, end, value_size)) ||
        value_size != static_cast<std::size_t>(end - p)) {
      return false;
    }
    value_bytes = p;
    p = end;
  }
  if (p != end) return false;
  if (value_bytes) {
    // The value lies two levels below the record's piece, which stands one above the entry.
    const int budget = Input::kMaxDepth - input.depth() - 1;
    if (budget < 0) return false;
    // A short value cannot nest deep enough for the budget to tell, as in ParseElement.
    if (value_size <= Input::kFlatElementSize && budget >= Input::kFlatElementSize / 2 + 1) {
      if (!value.ParseFromArray(value_bytes, static_cast<int>(value_size))) return false;
    } else {
      CodedInputStream coded(reinterpret_cast<const std::uint8_t*>(value_bytes),
                             static_cast<int>(value_size));
      coded.SetRecursionLimit(budget);
      if (!value.ParseFromCodedStream(&coded) || !coded.ConsumedEntireMessage()) return false;
    }
  } else {
    value.Clear();
  }
  input.Advance(length);
  return true;
}

void BulkReader::OnTextMap(int field, MessageLite& value,
                           std::function<void(std::string_view key)> take, MessageLite& piece,
                           std::function<void()> take_piece) {
  OnPiece(field, piece, std::move(take_piece));
  Handler by_piece = std::move(fields_.back().handler);
  fields_.pop_back();
  On(field, [&value, take = std::move(take), by_piece = std::move(by_piece)](
                Input& input, int length, const Type* type, std::string& rest) mutable {
    if (std::string_view key; ReadTextEntry(input, length, value, key)) {
      take(key);
      return true;
    }
    return by_piece(input, length, type, rest);
  });
}

void BulkReader::OnNested(int field, BulkReader nested, std::function<void()> on_start) {
  On(field, [field, nested = std::move(nested), on_start = std::move(on_start)](
                Input& input, int length, const Type* type, std::string& rest) mutable {
    if (on_start) on_start();
    return nested.ReadNested(input, field, length, type, rest);
  });
}

bool BulkReader::Parse(ZeroCopyInputStream* stream, MessageLite& record) {
  Input input(stream);
  std::string rest;
  const Type* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
      record.GetTypeName());
  return ReadFields(input, kNoEnd, type, rest) && input.Position() < INT_MAX &&
         record.ParseFromString(rest);
}

void BulkReader::On(int field, Handler handler) {
  fields_.push_back({TagOf(field, kLengthDelimited), std::move(handler)});
}

BulkReader::Field* BulkReader::FieldOf(std::uint32_t tag) {
  for (Field& field : fields_) {
    if (tag == field.tag) return &field;
  }
  return nullptr;
}

// Refuses what breaks the framing at the byte where a generated parser would: field number 0, an
// unknown wire type, a group closed by another number or never closed, a field that runs past the
// end of its message, too deep a nesting. Whether the fields in `rest` make sense is for the
// generated parser to say at the end.
bool BulkReader::ReadNested(Input& input, int field, int length, const Type* type,
                            std::string& rest) {
  const std::size_t start = rest.size();
  if (!ReadFields(input, input.Position() + length, type, rest)) return false;
  // Its fields can take fewer bytes in `rest` than they did in the record.
  rest.insert(start, Varints(TagOf(field, kLengthDelimited), rest.size() - start).View());
  return true;
}

bool BulkReader::ReadFields(Input& input, std::int64_t end, const Type* type, std::string& rest) {
  // A failure ends the whole parse, which is why the depth is not restored after one.
  std::vector<std::uint32_t> open_groups;
  const auto within = [&input, end] { return input.Position() <= end; };

  while (input.Position() != end) {
    if (input.AtEnd()) {
      if (end != kNoEnd || !open_groups.empty()) return false;
      break;
    }
    std::uint64_t wide_tag = 0;
    if (!input.ReadVarint(wide_tag, kMaxTagSize) || !within()) return false;
    // Bits beyond 32 are dropped, as generated parsers do.
    const auto tag = static_cast<std::uint32_t>(wide_tag);
    if (tag >> 3 == 0) return false;

    const auto read_length = [&](std::int64_t& length) {
      std::uint64_t value = 0;
      if (!input.ReadVarint(value, kMaxTagSize) || !within() ||
          value > static_cast<std::uint64_t>(end - input.Position()) || value >= INT_MAX) {
        return false;
      }
      length = static_cast<std::int64_t>(value);
      return true;
    };

    // The type of a sub-message that the record's type knows. Inside a group, every field is
    // unknown.
    const auto type_of = [type, tag] {
      const google::protobuf::FieldDescriptor* known =
          type ? type->FindFieldByNumber(static_cast<int>(tag >> 3)) : nullptr;
      return known && WireTypeOf(tag) == kLengthDelimited ? known->message_type() : nullptr;
    };
    if (Field* field = open_groups.empty() ? FieldOf(tag) : nullptr) {
      if (!field->resolved) {
        field->type = type_of();
        field->resolved = true;
      }
      // Elements mostly come in runs, which take the short way from one to the next.
      do {
        std::int64_t length = 0;
        if (!read_length(length) || !input.Enter()) return false;
        const std::int64_t start = input.Position();
        if (!field->handler(input, static_cast<int>(length), field->type, rest) ||
            input.Position() - start != length) {
          return false;
        }
        input.Leave();
      } while (input.Position() < end && field->tag < 0x80 && input.SkipByte(field->tag));
      continue;
    }

    if (const Type* known_type = open_groups.empty() ? type_of() : nullptr) {
      std::int64_t length = 0;
      if (!read_length(length) || !input.Enter()) return false;
      if (!BulkReader().ReadNested(input, static_cast<int>(tag >> 3), static_cast<int>(length),
                                   known_type, rest)) {
        return false;
      }
      input.Leave();
      continue;
    }

    rest += Varints(tag).View();
    switch (WireTypeOf(tag)) {
      case kVarint: {
        std::uint64_t value = 0;
        if (!input.ReadVarint(value) || !within()) return false;
        rest += Varints(value).View();
        break;
      }
      case kLengthDelimited: {
        std::int64_t length = 0;
        if (!read_length(length)) return false;
        rest += Varints(length).View();
        if (!input.CopyTo(length, rest)) return false;
        break;
      }
      case kFixed64:
        if (!input.CopyTo(8, rest) || !within()) return false;
        break;
      case kFixed32:
        if (!input.CopyTo(4, rest) || !within()) return false;
        break;
      case kStartGroup:
        if (!input.Enter()) return false;
        open_groups.push_back(tag >> 3);
        break;
      case kEndGroup:
        if (open_groups.empty() || open_groups.back() != tag >> 3) return false;
        open_groups.pop_back();
        input.Leave();
        break;
      default:
        return false;
    }
  }
  return open_groups.empty();
}

}  // namespace ZYN
