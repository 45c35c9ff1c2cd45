// Reads the long repeated fields of a record one element at a time, the counterpart of
// bulk_writer.h. It knows no field: callers name them by the generated constants. Every field named
// must hold messages, or be a map.

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>
#include <google/protobuf/message_lite.h>

namespace ZYN {

// Accepts exactly the bytes that the record's generated parser accepts. Elements arrive in stored
// order, and before it is known whether the record as a whole is sound.
class BulkReader {
 public:
  // `take` is lent each element for the length of the call.
  template <typename Element, typename Take>
  void OnElement(int field, Take take) {
    On(field, [take, element = Element()](Input& input, std::string& /*rest*/) mutable {
      if (!element.ParseFromCodedStream(&input) || !input.ConsumedEntireMessage()) return false;
      take(std::as_const(element));
      return true;
    });
  }

  // A key can come several times, and then its last value counts.
  void OnMapEntry(int field, std::function<void(std::uint64_t key, std::uint64_t value)> take);

  // For a map of any other types, whose entries have no public class. Before each call of `take`,
  // `piece`, a message of the record's type, is made to hold one entry and nothing else.
  void OnPiece(int field, google::protobuf::MessageLite& piece, std::function<void()> take);

  // For long fields inside a sub-message, whose other fields end up in their usual place in the
  // record. `on_start` precedes each occurrence of the sub-message.
  void OnNested(int field, BulkReader nested, std::function<void()> on_start = {});

  // `record` gets the fields that were not asked for.
  bool Parse(google::protobuf::io::ZeroCopyInputStream* stream,
             google::protobuf::MessageLite& record);

 private:
  using Input = google::protobuf::io::CodedInputStream;
  // Reads up to the input's limit, which is the end of the field.
  using Handler = std::function<bool(Input& input, std::string& rest)>;

  void On(int field, Handler handler);
  Handler* HandlerOf(std::uint32_t tag);
  // Appends the fields that have no handler to `rest`.
  bool ReadFields(Input& input, std::string& rest);

  std::vector<std::pair<std::uint32_t, Handler>> handlers_;
};

}  // namespace ZYN
