#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <zyn/keyed_hash.h>

namespace ZYN::zip {

// Finds entries by name. One flat table, because with 200,000 entries the nodes of a standard hash
// map cost more in cache misses than the entries cost to write. Its hash has a key of its own, so
// that no file can choose names that crowd one run of slots.
class NameIndex {
 public:
  // The name at a position, for an index that keeps none of its own.
  using NameOf = std::function<std::string_view(std::size_t position)>;

  // Keeps a view of each name added.
  NameIndex() = default;
  // Keeps only the hashes, and asks `name_of` for a name whose hash matches.
  explicit NameIndex(NameOf name_of) : name_of_(std::move(name_of)) {}

  // Makes room for this many names in all.
  void Reserve(std::size_t count);

  // Gives the name the next position, and tells whether it is the first of that name. Unless the
  // index asks for names, its bytes must stay where they are.
  bool Add(std::string_view name);
  // The same for a new name, but one that is there already takes no position. Returns the name's
  // first position, and whether it is new.
  std::pair<std::size_t, bool> Insert(std::string_view name);

  // The first position of the name.
  std::optional<std::size_t> Find(std::string_view name) const;

 private:
  static constexpr std::uint32_t kFree = UINT32_MAX;
  struct Slot {
    std::uint32_t hash = 0;  // the low half of the keyed hash, which also picks the first slot
    std::uint32_t position = kFree;
  };

  std::uint32_t HashOf(std::string_view name) const {
    return static_cast<std::uint32_t>(hash_(name));
  }
  std::string_view NameAt(std::size_t position) const;
  // The name's slot, or the free one where it belongs.
  std::size_t SlotOf(std::string_view name, std::uint32_t hash) const;
  // The first free slot for a hash, for a name known to be new.
  std::size_t FreeSlotOf(std::uint32_t hash) const;
  void Grow();

  KeyedHash hash_;
  NameOf name_of_;
  std::vector<std::string_view> names_;  // unless `name_of_` tells them
  std::size_t count_ = 0;
  std::vector<Slot> slots_ = std::vector<Slot>(16);  // a power of two, and at most half full
};

}  // namespace ZYN::zip
