// Adding or removing a byte inside a nested message spoils every length around it, so plain
// mutations rarely get past the parser. This one changes a field and writes the lengths anew.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include <google/protobuf/unknown_field_set.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

void MutateBytes(std::string& bytes) {
  const std::size_t size = bytes.size();
  bytes.resize(size + 16);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

void MutateMessage(std::string& bytes, std::minstd_rand& random) {
  UnknownFieldSet fields;
  if (random() % 16 == 0 || !fields.ParseFromString(bytes) || fields.empty()) {
    return MutateBytes(bytes);
  }
  const int index = static_cast<int>(random() % fields.field_count());
  UnknownField& field = *fields.mutable_field(index);
  const auto choice = random() % 12;
  if (choice == 0) {
    fields.DeleteSubrange(index, 1);
  } else if (choice == 1) {
    fields.AddField(UnknownField(field));
  } else if (field.type() == UnknownField::TYPE_LENGTH_DELIMITED) {
    MutateMessage(*field.mutable_length_delimited(), random);
  } else if (field.type() == UnknownField::TYPE_VARINT) {
    field.set_varint((std::uint64_t{1} << random() % 64) - random() % 2);
  } else {
    return MutateBytes(bytes);
  }
  fields.SerializeToString(&bytes);
}

}  // namespace

// Leaves the selector byte to libFuzzer's own mutations.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned seed) {
  std::minstd_rand random(seed);
  if (size > 1 && random() % 4 != 0) {
    std::string record(data + 1, data + size);
    MutateMessage(record, random);
    if (record.size() < max_size) return std::copy(record.begin(), record.end(), data + 1) - data;
  }
  return LLVMFuzzerMutate(data, size, max_size);
}
