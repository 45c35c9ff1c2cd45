#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "zyn/export.h"
#include "zyn/values.h"

namespace ZYN {

// Data that one converter attaches to an object for another that knows its type id. The framework
// does not look inside.
class ZYN_API ExtensionDataContent {
 public:
  enum class ObjectPathTypeEnum : int { kOccurrencePath = 0, kPersistentIdPath = 1 };

  const UTF8String& TypeId() const { return type_id_; }
  void SetTypeId(UTF8String type_id) { type_id_ = std::move(type_id); }

  // Leads to the entity that the data describes.
  const IdSet& ObjectPath() const { return object_path_; }
  ObjectPathTypeEnum ObjectPathType() const { return object_path_type_; }
  void SetObjectPath(IdSet path, ObjectPathTypeEnum type) {
    object_path_ = std::move(path);
    object_path_type_ = type;
  }

  UnitTypeEnum LengthUnit() const { return length_unit_; }
  void SetLengthUnit(UnitTypeEnum unit) { length_unit_ = unit; }

  // Never null: the identity until one is set. Lives as long as the content.
  const Matrix3d* Transform() const { return &transform_; }
  void SetTransform(const Matrix3d& transform) { transform_ = transform; }

  // Any bytes.
  const UTF8String& Data() const { return data_; }
  void SetData(UTF8String data) { data_ = std::move(data); }

  std::uint64_t FileReferenceCount() const { return file_references_.size(); }
  // `source` is the path as the data spells it, `resolved` where the file can be found.
  IsValueSpecifiedEnum FileReferenceAt(std::uint64_t index, UTF16String& source,
                                       UTF16String& resolved) const {
    if (index >= file_references_.size()) return kNotSpecified;
    source = file_references_[index].first;
    resolved = file_references_[index].second;
    return kSpecified;
  }
  void AddFileReference(UTF16String source, UTF16String resolved) {
    file_references_.emplace_back(std::move(source), std::move(resolved));
  }

  friend bool operator==(const ExtensionDataContent&, const ExtensionDataContent&) = default;

 private:
  UTF8String type_id_;
  IdSet object_path_;
  ObjectPathTypeEnum object_path_type_ = ObjectPathTypeEnum::kOccurrencePath;
  UnitTypeEnum length_unit_ = UnitTypeEnum::kNull;
  Matrix3d transform_;
  UTF8String data_;
  std::vector<std::pair<UTF16String, UTF16String>> file_references_;
};

}  // namespace ZYN
