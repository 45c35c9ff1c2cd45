#include "container/root.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include <google/protobuf/io/coded_stream.h>

#include "container/records.h"
#include "container/repeats.h"
#include "container/wire.h"

namespace ZYN {
namespace {

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using wire::kEndGroup;
using wire::kFixed32;
using wire::kFixed64;
using wire::kLengthDelimited;
using wire::kStartGroup;
using wire::kVarint;
using wire::TagOf;
using wire::Varints;
using wire::WireTypeOf;

// How deep the generated parser lets messages and groups nest, counting from the root.
constexpr int kMaxDepth = 100;

constexpr std::uint32_t kTableTag = TagOf(ZYNX::PBRoot::kScoTableFieldNumber, kLengthDelimited);
constexpr std::uint32_t kRowTag =
    TagOf(ZYNX::PBSCOTable::kObjectidToScoDelegateMapFieldNumber, kLengthDelimited);
constexpr std::uint32_t kKeyTag = TagOf(wire::kKeyField, kLengthDelimited);
constexpr std::uint32_t kValueTag = TagOf(wire::kValueField, kLengthDelimited);
constexpr std::uint32_t kKindTag = TagOf(ZYNX::PBSCODelegate::kTypeFieldNumber, kVarint);
constexpr std::uint32_t kNameTag =
    TagOf(ZYNX::PBSCODelegate::kFilePathFieldNumber, kLengthDelimited);

bool AtEnd(CodedInputStream& input) {
  const void* block = nullptr;
  int size = 0;
  return !input.GetDirectBufferPointer(&block, &size);
}

// The generated parser reads a tag or a length in at most five bytes, and no length of 2 GiB.
bool ReadShortVarint(CodedInputStream& input, std::uint64_t& value) {
  const int start = input.CurrentPosition();
  return input.ReadVarint64(&value) && input.CurrentPosition() - start <= 5;
}

bool ReadTag(CodedInputStream& input, std::uint32_t& tag) {
  std::uint64_t value = 0;
  if (!ReadShortVarint(input, value)) return false;
  tag = static_cast<std::uint32_t>(value);
  return true;
}

bool ReadLength(CodedInputStream& input, int& length) {
  std::uint64_t value = 0;
  if (!ReadShortVarint(input, value) || value > INT_MAX) return false;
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

// Copies a field whose tag was just read, a group with all it holds, into `out`. Refuses what the
// generated parser refuses before it reaches the field's end: field number 0, a wire type that does
// not exist, an end of a group that was not begun, a group that ends with another number, and one
// nested too deep. `depth` is that of the message the field is in.
bool CopyField(CodedInputStream& input, std::uint32_t tag, int depth, std::string& out) {
  if (tag >> 3 == 0) return false;
  out += Varints(tag).View();
  switch (WireTypeOf(tag)) {
    case kVarint: {
      std::uint64_t value = 0;
      if (!input.ReadVarint64(&value)) return false;
      out += Varints(value).View();
      return true;
    }
    case kFixed64:
      return CopyBytes(input, 8, out);
    case kFixed32:
      return CopyBytes(input, 4, out);
    case kLengthDelimited: {
      int length = 0;
      if (!ReadLength(input, length)) return false;
      out += Varints(length).View();
      return CopyBytes(input, length, out);
    }
    case kStartGroup:
      if (depth + 1 > kMaxDepth) return false;
      for (std::uint32_t inner = 0; !AtEnd(input);) {
        if (!ReadTag(input, inner)) return false;
        if (WireTypeOf(inner) == kEndGroup) {
          out += Varints(inner).View();
          return inner >> 3 == tag >> 3;
        }
        if (!CopyField(input, inner, depth + 1, out)) return false;
      }
      return false;
    default:
      return false;
  }
}

// Whether the generated parser accepts `bytes` as fields of `record` at this depth.
bool ParsesAt(const std::string& bytes, int depth, google::protobuf::MessageLite& record) {
  CodedInputStream input(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                         static_cast<int>(bytes.size()));
  input.SetRecursionLimit(kMaxDepth - depth);
  return record.ParseFromCodedStream(&input) && input.ConsumedEntireMessage();
}

// Reads a varint from the array whose end is `end`, as the generated parser does. Null when it is
// cut off or too long.
const char* ReadVarint(const char* bytes, const char* end, std::uint64_t& value) {
  value = 0;
  for (int shift = 0; bytes < end && shift < 70; shift += 7) {
    const auto byte = static_cast<unsigned char>(*bytes++);
    value |= std::uint64_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) return bytes;
  }
  return nullptr;
}

// A string of one-byte length whose characters are all plain ASCII.
const char* ReadPlainText(const char* bytes, const char* end, std::string_view& text) {
  if (bytes == end || static_cast<unsigned char>(*bytes) >= 0x80) return nullptr;
  const std::size_t size = static_cast<unsigned char>(*bytes++);
  if (static_cast<std::size_t>(end - bytes) < size) return nullptr;
  text = {bytes, size};
  return wire::IsPlainAscii(text) ? bytes + size : nullptr;
}

// Walks a root as the generated parser would, and decodes the table's rows in their usual form
// straight from the buffer. Every other row, and every other field, goes to the generated parser.
class RootScan {
 public:
  // Takes each row, in stored order, with the bytes of its id and its record name.
  using TakeRow = std::function<void(std::string_view id, ObjectKind kind, std::string_view name)>;

  RootScan(google::protobuf::io::ZeroCopyInputStream* stream, TakeRow take)
      : input_(stream), take_(std::move(take)) {}

  // `fields` gets all but the object table.
  bool Run(ZYNX::PBRoot& fields) {
    while (!AtEnd(input_)) {
      std::uint32_t tag = 0;
      if (!ReadTag(input_, tag)) return false;
      if (tag == kTableTag) {
        if (!Nested(1, [this] { return ReadTable(); })) return false;
      } else if (!CopyField(input_, tag, 0, rest_)) {
        return false;
      }
    }
    // At 2 GiB the input pretends to end.
    ZYNX::PBSCOTable table;
    return input_.CurrentPosition() < INT_MAX && ParsesAt(table_rest_, 1, table) &&
           ParsesAt(rest_, 0, fields);
  }

 private:
  // Reads a sub-message at `depth` with `read`, which stops at its end.
  template <typename Read>
  bool Nested(int depth, Read read) {
    int length = 0;
    if (depth > kMaxDepth || !ReadLength(input_, length)) return false;
    const int start = input_.CurrentPosition();
    const CodedInputStream::Limit outer = input_.PushLimit(length);
    if (!read() || input_.CurrentPosition() - start != length) return false;
    input_.PopLimit(outer);
    return true;
  }

  bool ReadTable() {
    while (!AtEnd(input_)) {
      std::uint32_t tag = 0;
      if (!ReadTag(input_, tag)) return false;
      if (tag == kRowTag) {
        if (!Nested(2, [this] { return ReadRow(); })) return false;
      } else if (!CopyField(input_, tag, 1, table_rest_)) {
        return false;
      }
    }
    return true;
  }

  bool ReadRow() {
    const int length = input_.BytesUntilLimit();
    // An empty entry holds an empty id and a value of defaults.
    if (length == 0) {
      take_({}, ObjectKind{}, {});
      return true;
    }
    const void* block = nullptr;
    int size = 0;
    if (input_.GetDirectBufferPointer(&block, &size) && size == length &&
        ReadPlainRow(static_cast<const char*>(block), length)) {
      return input_.Skip(length);
    }
    std::string bytes(Varints(kRowTag, length).View());
    ZYNX::PBSCOTable piece;
    if (!CopyBytes(input_, length, bytes) || !ParsesAt(bytes, 1, piece)) return false;
    for (const auto& [id, row] : piece.objectid_to_sco_delegate_map()) {
      take_(id, row.type(), row.file_path());
    }
    return true;
  }

  // A key, then a value of a kind and a name, each at most once, in that order and nothing else.
  // What is absent takes its default.
  bool ReadPlainRow(const char* bytes, int length) {
    const char* const end = bytes + length;
    std::string_view id, name;
    std::uint64_t kind = 0;
    if (bytes != end && static_cast<unsigned char>(*bytes) == kKeyTag) {
      if (!(bytes = ReadPlainText(bytes + 1, end, id))) return false;
    }
    if (bytes != end && static_cast<unsigned char>(*bytes) == kValueTag) {
      std::uint64_t value_size = 0;
      const char* const value = ReadVarint(++bytes, end, value_size);
      if (!value || value - bytes > 5 || value_size != static_cast<std::uint64_t>(end - value)) {
        return false;
      }
      bytes = value;
      if (bytes != end && static_cast<unsigned char>(*bytes) == kKindTag) {
        if (!(bytes = ReadVarint(bytes + 1, end, kind))) return false;
      }
      if (bytes != end && static_cast<unsigned char>(*bytes) == kNameTag) {
        if (!(bytes = ReadPlainText(bytes + 1, end, name))) return false;
      }
    }
    if (bytes != end) return false;
    take_(id, static_cast<ObjectKind>(static_cast<std::int32_t>(kind)), name);
    return true;
  }

  CodedInputStream input_;
  TakeRow take_;
  std::string rest_;        // the root's other fields
  std::string table_rest_;  // the table's other fields
};

// Of a field with this tag and `size` bytes of payload.
std::uint64_t LengthDelimitedSize(std::uint32_t tag, std::uint64_t size) {
  return CodedOutputStream::VarintSize32(tag) + CodedOutputStream::VarintSize64(size) + size;
}

// An enum is written as its 64-bit extension, so a negative one takes ten bytes.
std::uint64_t KindValue(ObjectKind kind) {
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(kind));
}

// The value of a row: the kind and the name, each left out when it is zero or empty.
std::uint64_t ValueSize(ObjectKind kind, std::uint64_t name_size) {
  std::uint64_t size = 0;
  if (kind != 0) {
    size += CodedOutputStream::VarintSize32(kKindTag) +
            CodedOutputStream::VarintSize64(KindValue(kind));
  }
  if (name_size != 0) size += LengthDelimitedSize(kNameTag, name_size);
  return size;
}

// A map entry always has its key and its value.
std::uint64_t EntrySize(std::uint64_t id_size, ObjectKind kind, std::uint64_t name_size) {
  return LengthDelimitedSize(kKeyTag, id_size) +
         LengthDelimitedSize(kValueTag, ValueSize(kind, name_size));
}

// A row as a field of the table.
std::uint64_t RowSize(std::uint64_t id_size, ObjectKind kind, std::uint64_t name_size) {
  return LengthDelimitedSize(kRowTag, EntrySize(id_size, kind, name_size));
}

template <typename... Numbers>
void PutVarints(std::string& out, Numbers... numbers) {
  out += Varints(numbers...).View();
}

// The bytes that a generated table with this one row makes.
void PutRow(std::string& out, std::string_view id, ObjectKind kind, std::string_view name) {
  PutVarints(out, kRowTag, EntrySize(id.size(), kind, name.size()), kKeyTag, id.size());
  out += id;
  PutVarints(out, kValueTag, ValueSize(kind, name.size()));
  if (kind != 0) PutVarints(out, kKindTag, KindValue(kind));
  if (!name.empty()) {
    PutVarints(out, kNameTag, name.size());
    out += name;
  }
}

}  // namespace

void RootRecord::RegisterObject(std::string_view object_id, ObjectKind kind,
                                std::string_view record_name, std::optional<std::size_t> entry) {
  ids_ += object_id;
  registered_.push_back({ids_.size(), kind, entry ? static_cast<std::uint32_t>(*entry) : kNoEntry,
                         static_cast<std::uint32_t>(record_name.size())});
}

std::string_view RootRecord::IdOf(std::size_t row) const {
  const std::uint64_t start = row == 0 ? 0 : registered_[row - 1].id_end;
  const std::string_view ids = ids_;
  return ids.substr(start, registered_[row].id_end - start);
}

std::vector<bool> RootRecord::FindRepeatedIds() const {
  return FindRepeats(registered_.size(), [this](std::size_t row) { return IdOf(row); });
}

bool RootRecord::Store(ZYNXArchive& archive, const std::string& record_name) const {
  const std::vector<bool> repeated = FindRepeatedIds();
  std::uint64_t table_size = 0;
  for (std::size_t i = 0; i < registered_.size(); ++i) {
    if (repeated[i]) continue;
    table_size += RowSize(IdOf(i).size(), registered_[i].kind, registered_[i].name_size);
  }
  const std::uint64_t rest_size = fields_.ByteSizeLong();
  const std::uint64_t table_field =
      registered_.empty() ? 0 : LengthDelimitedSize(kTableTag, table_size);
  if (table_field + rest_size > kMaxRecordSize) return false;

  // Rows gather in blocks of about this size.
  constexpr std::size_t kBlock = std::size_t{64} << 10;
  const auto write = [&](const std::function<bool(std::string_view)>& put) {
    std::string block;
    block.reserve(kBlock + 64);
    if (!registered_.empty()) PutVarints(block, kTableTag, table_size);
    for (std::size_t i = 0; i < registered_.size(); ++i) {
      if (repeated[i]) continue;
      const Registered& row = registered_[i];
      if (row.entry == kNoEntry) return false;
      const std::string_view name = archive.RecordName(row.entry);
      if (name.size() != row.name_size) return false;
      PutRow(block, IdOf(i), row.kind, name);
      if (block.size() >= kBlock) {
        if (!put(block)) return false;
        block.clear();
      }
    }
    return AppendInOrder(fields_, block) && put(block);
  };
  // Without its root the container loads nothing, so it must not replace an earlier file.
  if (!archive.AddRecord(write, record_name)) archive.Abandon();
  return true;
}

bool RootRecord::ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input) {
  MapKeys ids;
  std::vector<Row> rows;
  const auto take = [&](std::string_view id, ObjectKind kind, std::string_view name) {
    const MapKeys::Found found = ids.Add(id);
    if (!found.repeated) {
      rows.push_back({kind, std::string(name)});
      return;
    }
    Row& row = rows[found.number];
    row.kind = kind;
    row.record_name.assign(name);
  };
  if (!RootScan(input, take).Run(fields_)) return false;
  ids.Reorder(rows);
  rows_ = std::move(rows);
  return true;
}

bool RootQuery::ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input) {
  candidate_.reset();
  candidate_replaced_ = false;
  ZYNX::PBRoot fields;
  const auto take = [this](std::string_view id, ObjectKind kind, std::string_view /*name*/) {
    Take(id, kind);
  };
  return RootScan(input, take).Run(fields);
}

std::optional<bool> RootQuery::lists_assembly() const {
  if (!candidate_) return false;
  if (candidate_replaced_) return std::nullopt;
  return true;
}

// Any ASSEMBLY or INSTANCE row that no later row replaces would do, but only the last one can be
// told without keeping every id.
void RootQuery::Take(std::string_view id, ObjectKind kind) {
  if (kind == Kinds::ASSEMBLY || kind == Kinds::INSTANCE) {
    // Assigned, so that a row said over and over takes no allocation each.
    if (candidate_) {
      candidate_->assign(id);
    } else {
      candidate_.emplace(id);
    }
    candidate_replaced_ = false;
  } else if (candidate_ && *candidate_ == id) {
    candidate_replaced_ = true;
  }
}

}  // namespace ZYN
