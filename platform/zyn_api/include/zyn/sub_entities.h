// What a body or curve records about the faces, edges and vertices inside it.

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zyn/export.h"
#include "zyn/values.h"

namespace ZYN {

using PersistentIdSet = OrderedSet<std::int32_t>;
using PersistentIdSetSet = OrderedSet<PersistentIdSet>;

// One set for each sub-entity id, with the ids in the order they were first added.
template <typename Set>
class SubEntityMap {
 public:
  std::size_t Size() const { return ids_.size(); }
  bool IsEmpty() const { return ids_.empty(); }
  // Throws std::out_of_range past the end.
  const UTF8String& IdAt(std::size_t index) const { return ids_.at(index); }
  // Null for an id that is not there. Valid until the map changes.
  const Set* Find(const UTF8String& id) const {
    const auto found = sets_.find(id);
    return found == sets_.end() ? nullptr : &found->second;
  }

 protected:
  SubEntityMap() = default;

 private:
  template <typename>
  friend class EditableSubEntityMap;

  std::vector<UTF8String> ids_;
  std::unordered_map<UTF8String, Set> sets_;
};

template <typename Set>
class EditableSubEntityMap : public SubEntityMap<Set> {
 public:
  EditableSubEntityMap() = default;

  // An id that is already there keeps its place, and its set grows by the new values.
  void Add(const UTF8String& id, Set set) {
    if (const auto found = this->sets_.find(id); found != this->sets_.end()) {
      for (const auto& value : set) found->second.Add(value);
    } else {
      this->sets_.emplace(id, std::move(set));
      this->ids_.push_back(id);
    }
  }
  void Remove(const UTF8String& id) {
    // By position, because `id` may be the very element that goes.
    if (this->sets_.erase(id) != 0) {
      this->ids_.erase(std::find(this->ids_.begin(), this->ids_.end(), id));
    }
  }
  void Clear() {
    this->ids_.clear();
    this->sets_.clear();
  }
};

using SubEntityToStylesMap = EditableSubEntityMap<IdSet>;
using DataIdToPersistentIdMap = SubEntityMap<PersistentIdSetSet>;
using EditableDataIdToPersistentIdMap = EditableSubEntityMap<PersistentIdSetSet>;

class ZYN_API ISubEntityStyles {
 public:
  // May be null. Lives as long as the object.
  virtual const SubEntityToStylesMap* StylesMap() const { return nullptr; }
  virtual ~ISubEntityStyles() = default;
};

class ZYN_API ISubObjectPersistentIds {
 public:
  // May be null. Lives as long as the object.
  virtual const DataIdToPersistentIdMap* PersistentIDsMap() const { return nullptr; }
  virtual ~ISubObjectPersistentIds() = default;
};

}  // namespace ZYN
