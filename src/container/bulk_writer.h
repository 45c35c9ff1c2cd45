// Writes the long repeated fields of a record one element at a time.
//
// One generated message for a whole mesh means millions of small allocations. The writer passes
// the long fields through one reused element message each, and all others through the record's own
// message as usual. It knows no field: callers name them by the generated constants. Every field
// named must hold messages, or be a map.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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

 private:
  // Makes one field of the bytes from `start` on and `message`.
  void Close(int field, std::size_t start, const google::protobuf::MessageLite& message);
  // Room for `size` more bytes at the end. Null if they do not fit.
  std::uint8_t* Extend(std::size_t size);
  bool Admit(std::size_t size);

  std::string bytes_;  // the first `size_` of them made
  std::size_t size_ = 0;
  bool too_large_ = false;
};

}  // namespace ZYN
