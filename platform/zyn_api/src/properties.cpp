/*
 * Gives properties a text form and keeps them in a database that finds them by id. The database
 * owns the properties in one list and looks them up through a hash table of slots, with open
 * addressing. AddProperty grows the table before it searches, so that a free slot exists to end
 * each probe.
 */
#include "zyn/properties.h"

namespace ZYN {
namespace {

UTF8String TextOf(const IValue* value) { return value ? value->ToString() : UTF8String(); }

UTF8String Heading(const UTF16String& name) { return UTF8String(name) + ": "; }

}  // namespace

UTF8String PropertySingle::ToString() const { return Heading(name_) + TextOf(Value()); }

UTF8String PropertySet::ToString() const { return Heading(name_) + TextOf(members_.get()); }

UTF8String PropertyRelation::ToString() const {
  return Heading(name_) + TextOf(relating_.get()) + " -> " + TextOf(related_.get());
}

// Owns the row from here on. Its length is not compared with the columns.
bool PropertyTable::AddRow(ValueSet* row) {
  if (!row) return false;
  rows_.push_back(std::unique_ptr<ValueSet>(row));
  return true;
}

const IValue* PropertyTable::ValueAt(std::size_t row, std::size_t column) const {
  return row < rows_.size() ? rows_[row]->At(column) : nullptr;
}

UTF16String PropertyTable::NameAt(std::size_t column) const {
  return column < columns_.size() ? columns_[column] : UTF16String();
}

// Gives, for example, "Sizes: [A, B] [1, 2] [3, 4]".
UTF8String PropertyTable::ToString() const {
  UTF8String text = Heading(name_) + "[";
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (i != 0) text += ", ";
    text += UTF8String(columns_[i]);
  }
  text += "]";
  for (const auto& row : rows_) text += " " + row->ToString();
  return text;
}

UTF8String PropertySchema::ToString() const { return value_.ToString(); }

// Takes ownership even when it refuses: a property whose id is already present is deleted.
bool PropertyDatabase::AddProperty(IProperty* property) {
  std::unique_ptr<IProperty> owned(property);
  if (!owned) return false;
  // Keeps at least half of the slots empty: with 8 slots, a fifth property gives 10 > 8 and
  // doubles them.
  if (2 * (Size() + 1) > slots_.size()) Grow();
  const UTF8String id = owned->Id();
  const std::size_t hash = std::hash<UTF8String>()(id);
  Slot& slot = slots_[Find(hash, id)];
  if (slot.property) return false;
  properties_.push_back(std::move(owned));
  slot = {hash, property};
  return true;
}

const IProperty* PropertyDatabase::QueryProperty(const UTF8String& id) const {
  return slots_[Find(std::hash<UTF8String>()(id), id)].property;
}

// Gives the slot of the id, or the empty one where it belongs. The mask needs a power of two: with
// 8 slots, hash 15 starts at 7 and goes on at 0.
std::size_t PropertyDatabase::Find(std::size_t hash, const UTF8String& id) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.property || (slot.hash == hash && slot.property->Id() == id)) return i;
  }
}

void PropertyDatabase::Grow() {
  std::vector<Slot> slots(2 * slots_.size());
  const std::size_t mask = slots.size() - 1;
  // The ids are known to differ, so the stored hashes suffice to place them.
  for (const Slot& slot : slots_) {
    if (!slot.property) continue;
    std::size_t i = slot.hash & mask;
    while (slots[i].property) i = (i + 1) & mask;
    slots[i] = slot;
  }
  slots_ = std::move(slots);
}

}  // namespace ZYN
