/*
 * Maps names to positions with one hash table that is probed slot by slot. Insert, Add and Find
 * look a name up through SlotOf, which stops at the name or at the first free slot, and Grow
 * doubles the table from the stored hashes. A duplicate given to Add uses up a position but no
 * slot.
 */
#include "zip/name_index.h"

#include <utility>

namespace ZYN::zip {

void NameIndex::Reserve(std::size_t count) {
  if (!name_of_) names_.reserve(count);
  while (slots_.size() < 2 * count) Grow();
}

bool NameIndex::Add(std::string_view name) {
  const bool first = Insert(name).second;
  if (!first) {
    // Keeps names_ in step with count_, so that a position still indexes its own name.
    if (!name_of_) names_.push_back(name);
    ++count_;
  }
  return first;
}

std::pair<std::size_t, bool> NameIndex::Insert(std::string_view name) {
  // Must come before the lookup, since growing would leave the slot reference dangling. With 8
  // positions taken, 16 slots become 32.
  if (2 * count_ >= slots_.size()) Grow();
  const std::uint32_t hash = HashOf(name);
  Slot& slot = slots_[SlotOf(name, hash)];
  if (slot.position != kFree) return {slot.position, false};
  if (!name_of_) names_.push_back(name);
  slot = {hash, static_cast<std::uint32_t>(count_)};
  return {count_++, true};
}

std::optional<std::size_t> NameIndex::Find(std::string_view name) const {
  const Slot& slot = slots_[SlotOf(name, HashOf(name))];
  if (slot.position == kFree) return std::nullopt;
  return slot.position;
}

std::string_view NameIndex::NameAt(std::size_t position) const {
  return name_of_ ? name_of_(position) : names_[position];
}

std::size_t NameIndex::SlotOf(std::string_view name, std::uint32_t hash) const {
  for (std::size_t i = hash;; ++i) {
    i &= slots_.size() - 1;
    const Slot& slot = slots_[i];
    // The name is fetched only when the hashes match. The loop ends because at least half of the
    // slots are free.
    if (slot.position == kFree || (slot.hash == hash && NameAt(slot.position) == name)) return i;
  }
}

std::size_t NameIndex::FreeSlotOf(std::uint32_t hash) const {
  for (std::size_t i = hash;; ++i) {
    i &= slots_.size() - 1;
    if (slots_[i].position == kFree) return i;
  }
}

// Each slot holds a distinct name, so moving it needs no name.
void NameIndex::Grow() {
  for (const Slot& slot : std::exchange(slots_, std::vector<Slot>(2 * slots_.size()))) {
    if (slot.position != kFree) slots_[FreeSlotOf(slot.hash)] = slot;
  }
}

}  // namespace ZYN::zip
