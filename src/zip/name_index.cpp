#include "zip/name_index.h"

#include <functional>
#include <utility>

namespace ZYN::zip {
namespace {

std::uint32_t HashOf(std::string_view name) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>()(name));
}

}  // namespace

void NameIndex::Reserve(std::size_t count) {
  names_.reserve(count);
  while (slots_.size() < 2 * count) Grow();
}

void NameIndex::Add(std::string_view name) {
  if (2 * names_.size() >= slots_.size()) Grow();
  names_.push_back(name);
  const std::uint32_t hash = HashOf(name);
  Slot& slot = slots_[SlotOf(name, hash)];
  if (slot.position == kFree) slot = {hash, static_cast<std::uint32_t>(names_.size() - 1)};
}

std::optional<std::size_t> NameIndex::Find(std::string_view name) const {
  const Slot& slot = slots_[SlotOf(name, HashOf(name))];
  if (slot.position == kFree) return std::nullopt;
  return slot.position;
}

std::size_t NameIndex::SlotOf(std::string_view name, std::uint32_t hash) const {
  for (std::size_t i = hash;; ++i) {
    i &= slots_.size() - 1;
    const Slot& slot = slots_[i];
    if (slot.position == kFree || (slot.hash == hash && names_[slot.position] == name)) return i;
  }
}

void NameIndex::Grow() {
  for (const Slot& slot : std::exchange(slots_, std::vector<Slot>(2 * slots_.size()))) {
    if (slot.position != kFree) slots_[SlotOf(names_[slot.position], slot.hash)] = slot;
  }
}

}  // namespace ZYN::zip
