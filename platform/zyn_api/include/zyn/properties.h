// Properties, and the database that holds those of a model.
//
// A property owns the values that it receives by pointer and lends them out for as long as it
// lives. Such a pointer may be null, and is then answered as null.

#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "zyn/export.h"
#include "zyn/property_values.h"
#include "zyn/strings.h"

namespace ZYN {

// A property can stand wherever a value can.
class ZYN_API IProperty : public IValue {
 public:
  virtual UTF8String Id() const = 0;
};

// Its text has the form "name: value".
class ZYN_API PropertySingle : public IProperty {
 public:
  PropertySingle(UTF8String id, UTF16String name, IValue* value)
      : id_(std::move(id)), name_(std::move(name)), value_(value) {}

  UTF8String Id() const override { return id_; }
  const UTF16String& Name() const { return name_; }
  const IValue* Value() const { return value_.get(); }
  UTF8String ToString() const override;

 private:
  UTF8String id_;
  UTF16String name_;
  std::unique_ptr<IValue> value_;
};

// Groups other properties by id. Its text has the form "name: [a, b]".
class ZYN_API PropertySet : public IProperty {
 public:
  PropertySet(UTF8String id, UTF16String name, UTF16String description, ValueIdSet* members)
      : id_(std::move(id)),
        name_(std::move(name)),
        description_(std::move(description)),
        members_(members) {}

  UTF8String Id() const override { return id_; }
  const UTF16String& Name() const { return name_; }
  const UTF16String& Description() const { return description_; }
  const ValueIdSet* PropertyValueIdSet() const { return members_.get(); }
  UTF8String ToString() const override;

 private:
  UTF8String id_;
  UTF16String name_;
  UTF16String description_;
  std::unique_ptr<ValueIdSet> members_;
};

// Ties one object to many. Its text has the form "name: a -> [b, c]".
class ZYN_API PropertyRelation : public IProperty {
 public:
  PropertyRelation(UTF8String id, UTF16String name, UTF16String description, ValueId* relating,
                   ValueIdSet* related)
      : id_(std::move(id)),
        name_(std::move(name)),
        description_(std::move(description)),
        relating_(relating),
        related_(related) {}

  UTF8String Id() const override { return id_; }
  const UTF16String& Name() const { return name_; }
  const UTF16String& Description() const { return description_; }
  const ValueId* RelatingObjectValueId() const { return relating_.get(); }
  const ValueIdSet* RelatedObjectValueIdSet() const { return related_.get(); }
  UTF8String ToString() const override;

 private:
  UTF8String id_;
  UTF16String name_;
  UTF16String description_;
  std::unique_ptr<ValueId> relating_;
  std::unique_ptr<ValueIdSet> related_;
};

// Its text has the form "name: [column, column] [a, b] [c, d]".
class ZYN_API PropertyTable : public IProperty {
 public:
  PropertyTable(UTF8String id, UTF16String name) : id_(std::move(id)), name_(std::move(name)) {}

  void AddColumnName(UTF16String name) { columns_.push_back(std::move(name)); }
  // Accepts a row of any length. False, and no row, for null.
  bool AddRow(ValueSet* row);

  UTF8String Id() const override { return id_; }
  const UTF16String& TableName() const { return name_; }
  std::size_t RowCount() const { return rows_.size(); }
  std::size_t ColumnCount() const { return columns_.size(); }
  // Null where there is no such row, or the row has no such cell.
  const IValue* ValueAt(std::size_t row, std::size_t column) const;
  // Empty past the end.
  UTF16String NameAt(std::size_t column) const;
  UTF8String ToString() const override;

 private:
  UTF8String id_;
  UTF16String name_;
  std::vector<UTF16String> columns_;
  std::vector<std::unique_ptr<ValueSet>> rows_;
};

// Describes a type in JSON, which is also its text. The type's id is the property's id.
class ZYN_API PropertySchema : public IProperty {
 public:
  PropertySchema(UTF8String type_id, UTF16String json)
      : type_id_(std::move(type_id)), value_(std::move(json)) {}

  UTF8String Id() const override { return type_id_; }
  const UTF8String& TypeId() const { return type_id_; }
  // Never null.
  const ValueJSON* Value() const { return &value_; }
  UTF8String ToString() const override;

 private:
  UTF8String type_id_;
  ValueJSON value_;
};

// Owns one property for each id, and walks them in the order in which they were added. Adding and
// looking up take constant time on average. Any number of threads may read while none adds.
class ZYN_API PropertyDatabase {
  using List = std::vector<std::unique_ptr<IProperty>>;

 public:
  // Invalidated by AddProperty.
  class Iterator {
   public:
    UTF8String first() const { return second()->Id(); }
    const IProperty* second() const { return position_->get(); }
    Iterator& operator++() {
      ++position_;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    friend class PropertyDatabase;
    explicit Iterator(List::const_iterator position) : position_(position) {}

    List::const_iterator position_;
  };

  PropertyDatabase() = default;
  PropertyDatabase(const PropertyDatabase&) = delete;
  PropertyDatabase& operator=(const PropertyDatabase&) = delete;

  // Takes ownership in every case. False for null, and for an id that is taken: the earlier
  // property stays and this one is destroyed.
  bool AddProperty(IProperty* property);
  // Lent for the life of the database. Null for an unknown id.
  const IProperty* QueryProperty(const UTF8String& id) const;
  std::size_t Size() const { return properties_.size(); }

  Iterator begin() const { return Iterator(properties_.begin()); }
  Iterator end() const { return Iterator(properties_.end()); }

 private:
  struct Slot {
    std::size_t hash = 0;
    const IProperty* property = nullptr;
  };

  // The slot that holds the id, or else the free one where it belongs.
  std::size_t Find(std::size_t hash, const UTF8String& id) const;
  void Grow();

  List properties_;
  // A flat hash table, at most half full and a power of two long. A node and a copy of the id for
  // each property would make large databases slow to fill and to destroy.
  std::vector<Slot> slots_ = std::vector<Slot>(2);
};

}  // namespace ZYN
