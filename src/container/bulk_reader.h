// Reads the long repeated fields of a record one element at a time, the counterpart of
// bulk_writer.h. It knows no field: callers name them by the generated constants. Every field named
// must hold messages, or be a map.

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/zero_copy_stream.h>
#include <google/protobuf/message_lite.h>

namespace ZYN {

// The numbers of an element, by field number: a list for each field of repeated uint64, and a
// value for each of double.
class ElementNumbers {
 public:
  explicit ElementNumbers(const google::protobuf::Descriptor& element);

  // Empty for a field that is no such list, or that the element does not hold.
  std::span<const std::uint32_t> List(int field) const {
    return IsField(field, list_fields_) ? std::span(lists_[field].data(), sizes_[field])
                                        : std::span<const std::uint32_t>();
  }
  // 0 for a field that is no double, or that the element does not hold.
  double Double(int field) const { return IsField(field, double_fields_) ? doubles_[field] : 0; }
  // Whether the element holds the double, for a field that tells.
  bool Has(int field) const { return IsField(field, present_doubles_); }

 private:
  friend class BulkReader;

  // Fields beyond this take the general way.
  static constexpr int kMaxField = 15;

  static bool IsField(int field, std::uint32_t fields) {
    return field >= 0 && field <= kMaxField && (fields >> field & 1) != 0;
  }
  void Clear();
  // Room for `count` more numbers in the list, which end up written behind its size.
  std::uint32_t* Reserve(int field, std::size_t count);

  std::uint32_t list_fields_ = 0;  // one bit a field
  std::uint32_t double_fields_ = 0;
  std::uint32_t present_doubles_ = 0;
  std::vector<std::uint32_t> lists_[kMaxField + 1];
  std::size_t sizes_[kMaxField + 1] = {};
  double doubles_[kMaxField + 1] = {};
};

// Accepts exactly the bytes that the record's generated parser accepts. Where their framing is
// broken, it refuses them at the byte where that parser would; what the fields passed on to the
// record hold, such as text that is not UTF-8, is judged at the end. Elements arrive in stored
// order, and before it is known whether the record as a whole is sound.
class BulkReader {
 public:
  // `take` is lent each element for the length of the call.
  template <typename Element, typename Take>
  void OnElement(int field, Take take) {
    On(field, [take, element = Element()](Input& input, int length, const Type* /*type*/,
                                          std::string& /*rest*/) mutable {
      if (!ParseElement(input, length, element)) return false;
      take(std::as_const(element));
      return true;
    });
  }

  // For elements that usually hold nothing but numbers, such as coordinates or a polygon's indices.
  // One that holds only doubles and lists of unsigned numbers, each within 32 bits, goes to
  // `take_numbers` with its numbers read straight from the buffer. Any other, such as one with a
  // sub-message or a larger number, goes to `take` as a message. Both are lent their argument for
  // the length of the call.
  template <typename Element, typename TakeNumbers, typename Take>
  void OnNumbers(int field, TakeNumbers take_numbers, Take take) {
    On(field,
       [take_numbers, take, numbers = ElementNumbers(*Element::descriptor()), element = Element()](
           Input& input, int length, const Type* /*type*/, std::string& /*rest*/) mutable {
         if (ReadNumbers(input, length, numbers)) {
           take_numbers(std::as_const(numbers));
           return true;
         }
         if (!ParseElement(input, length, element)) return false;
         take(std::as_const(element));
         return true;
       });
  }

  // A key can come several times, and then its last value counts.
  void OnMapEntry(int field, std::function<void(std::uint64_t key, std::uint64_t value)> take);

  // For a map of any other types, whose entries have no public class. Before each call of `take`,
  // `piece`, a message of the record's type, is made to hold one entry and nothing else.
  void OnPiece(int field, google::protobuf::MessageLite& piece, std::function<void()> take);

  // For a map from text to messages, whose entries mostly come in their usual form: a key of plain
  // ASCII, then a value, each at most once. Such an entry goes to `take` with its key, lent for the
  // call, and `value` made to hold its value. Any other goes through `piece` to `take_piece`, as in
  // OnPiece.
  void OnTextMap(int field, google::protobuf::MessageLite& value,
                 std::function<void(std::string_view key)> take,
                 google::protobuf::MessageLite& piece, std::function<void()> take_piece);

  // For long fields inside a sub-message, whose other fields end up in their usual place in the
  // record. `on_start` precedes each occurrence of the sub-message.
  void OnNested(int field, BulkReader nested, std::function<void()> on_start = {});

  // `record` gets the fields that were not asked for.
  bool Parse(google::protobuf::io::ZeroCopyInputStream* stream,
             google::protobuf::MessageLite& record);

 private:
  class Input;
  using Type = google::protobuf::Descriptor;
  // Reads the `length` bytes of the field, whose message has `type` if it is known, and false if
  // they are not sound.
  using Handler =
      std::function<bool(Input& input, int length, const Type* type, std::string& rest)>;

  static bool ParseElement(Input& input, int length, google::protobuf::MessageLite& element);
  // False, having read nothing, unless the entry is in the usual form of OnTextMap, lies in one
  // block, and its value parses into `value`.
  static bool ReadTextEntry(Input& input, int length, google::protobuf::MessageLite& value,
                            std::string_view& key);
  // False, having read nothing, unless the element is one for `take_numbers` and lies in one block.
  static bool ReadNumbers(Input& input, int length, ElementNumbers& numbers);

  struct Field {
    std::uint32_t tag;
    Handler handler;
    // The reader serves one type of message, so this is looked up once.
    bool resolved = false;
    const Type* type = nullptr;
  };

  void On(int field, Handler handler);
  // Reads a sub-message of `length` bytes, and puts the fields that have no handler into `rest`
  // as a field of that number.
  bool ReadNested(Input& input, int field, int length, const Type* type, std::string& rest);
  Field* FieldOf(std::uint32_t tag);
  // Reads up to `end`, the position where the message ends, and appends the fields that have no
  // handler to `rest`. With the message's `type`, those of a known message type are checked on the
  // way as the generated parser would walk them.
  bool ReadFields(Input& input, std::int64_t end, const Type* type, std::string& rest);

  std::vector<Field> fields_;
};

}  // namespace ZYN
