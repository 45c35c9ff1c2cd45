// Writes the long repeated fields of a record one element at a time.
//
// One generated message for a whole mesh means millions of small allocations. The writer passes
// the long fields through one reused element message each, or straight from the caller's lists
// for an element of packed lists alone, and all others through the record's own message as usual.
// It knows no field: callers name them by the generated constants. Every field named must hold
// messages, or be a map. The bytes stay in the pieces in which they were made, so that a large
// record is never moved into a larger buffer.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>

namespace ZYN {

// Makes bytes that parse to the message that holds all that was added.
class BulkWriter {
 public:
  void Add(int field, const google::protobuf::MessageLite& element);

  // Adds `message` as `fill` leaves it, together with what `fill` adds to this writer. That holds
  // also if `fill` throws, so the writer can still be finished.
  template <typename Fill>
  void AddNested(int field, const google::protobuf::MessageLite& message, Fill fill) {
    const std::size_t start = size_;
    try {
      fill();
    } catch (...) {
      Close(field, start, message);
      throw;
    }
    Close(field, start, message);
  }

  void AddMapEntry(int field, std::uint64_t key, std::uint64_t value);

  // One packed list of unsigned integers. Null or empty, it is left out.
  struct PackedList {
    int field;
    const std::uint32_t* values;
    std::size_t count;
  };
  // Adds, as an element of `field`, a message of nothing but such lists. The same bytes as a
  // generated message would make, given the lists in the order of their field numbers.
  template <std::size_t kCount>
  void AddPacked(int field, const std::array<PackedList, kCount>& lists);

  // For a map of any other types. `piece`, a message of the type that has the map, holds the entry.
  void AddPiece(const google::protobuf::MessageLite& piece);

  // The count of bytes made so far.
  std::size_t size() const { return size_; }

  // Makes room for `count` more runs of bytes as long as the one from `start` to the end, on the
  // guess that the rest of a long field looks like its first element. Only a hint: when that much
  // memory is not to be had, nothing changes.
  void ReserveLike(std::size_t start, std::size_t count);

  // Adds the record's other fields. Nothing for a record of 2 GiB or more.
  std::optional<std::string> Finish(const google::protobuf::MessageLite& record) &&;
  // The same bytes in pieces, as they were made, which spares a large record one copy.
  std::optional<std::vector<std::string>> FinishInPieces(
      const google::protobuf::MessageLite& record) &&;

 private:
  // Makes one field of the bytes from `start` on and `message`.
  void Close(int field, std::size_t start, const google::protobuf::MessageLite& message);
  // Room for `size` more bytes at the end. Null if they do not fit.
  std::uint8_t* Extend(std::uint64_t size);
  // Puts bytes in front of those from `offset` on.
  void InsertAt(std::size_t offset, std::string_view bytes);
  // Closes the last piece and starts one that can take `capacity` bytes without moving.
  void NewPiece(std::size_t capacity);
  // Of a length-delimited field with `size` bytes of payload, and the tag and length of one.
  static std::uint64_t LengthDelimitedSize(int field, std::uint64_t size);
  static std::uint8_t* PutHeader(int field, std::uint64_t size, std::uint8_t* out);
  bool Admit(std::size_t size);

  // The bytes in order. Only the last piece grows: it holds `tail_` of them, and zeros after.
  std::vector<std::string> pieces_ = std::vector<std::string>(1);
  std::size_t tail_ = 0;
  std::size_t size_ = 0;  // in all pieces
  bool too_large_ = false;
};

template <std::size_t kCount>
void BulkWriter::AddPacked(int field, const std::array<PackedList, kCount>& lists) {
  using google::protobuf::io::CodedOutputStream;
  std::array<std::uint64_t, kCount> payloads{};
  std::uint64_t body = 0;
  for (std::size_t i = 0; i < kCount; ++i) {
    for (std::size_t k = 0; lists[i].values && k < lists[i].count; ++k) {
      payloads[i] += CodedOutputStream::VarintSize32(lists[i].values[k]);
    }
    if (payloads[i] != 0) body += LengthDelimitedSize(lists[i].field, payloads[i]);
  }
  std::uint8_t* out = Extend(LengthDelimitedSize(field, body));
  if (!out) return;
  out = PutHeader(field, body, out);
  for (std::size_t i = 0; i < kCount; ++i) {
    if (payloads[i] == 0) continue;
    out = PutHeader(lists[i].field, payloads[i], out);
    for (std::size_t k = 0; k < lists[i].count; ++k) {
      out = CodedOutputStream::WriteVarint32ToArray(lists[i].values[k], out);
    }
  }
}

}  // namespace ZYN
