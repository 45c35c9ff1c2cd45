#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ZYN::zip {

// Finds entries by name. One flat table, because with 200,000 entries the nodes of a standard hash
// map cost more in cache misses than the entries cost to write.
class NameIndex {
 public:
  // Makes room for this many names in all.
  void Reserve(std::size_t count);

  // Gives the name the next position. Its bytes must stay where they are.
  void Add(std::string_view name);

  // The first position of the name.
  std::optional<std::size_t> Find(std::string_view name) const;

 private:
  static constexpr std::uint32_t kFree = UINT32_MAX;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = kFree;
  };

  // The name's slot, or the free one where it belongs.
  std::size_t SlotOf(std::string_view name, std::uint32_t hash) const;
  void Grow();

  std::vector<std::string_view> names_;
  std::vector<Slot> slots_ = std::vector<Slot>(16);  // a power of two, and at most half full
};

}  // namespace ZYN::zip
