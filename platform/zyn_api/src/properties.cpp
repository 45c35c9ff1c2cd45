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

bool PropertyDatabase::AddProperty(IProperty* property) {
  std::unique_ptr<IProperty> owned(property);
  if (!owned) return false;
  const auto [entry, is_new] = by_id_.try_emplace(owned->Id(), property);
  if (!is_new) return false;
  try {
    properties_.push_back(std::move(owned));
  } catch (...) {
    by_id_.erase(entry);
    throw;
  }
  return true;
}

const IProperty* PropertyDatabase::QueryProperty(const UTF8String& id) const {
  const auto entry = by_id_.find(id);
  return entry == by_id_.end() ? nullptr : entry->second;
}

}  // namespace ZYN
