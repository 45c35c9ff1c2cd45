// A material and the data that it owns. The material ids in that data do not take the import's
// prefix. Where a record cannot tell "not specified" from zero or empty, the value is specified.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <zyn/materials.h>

#include "reader/objects/object.h"
#include "zynx_imaterial.pb.h"

namespace ZYN {

// Supplies the name and description for every kind of material data. T is the interface to
// implement; deriving from it here lets these overrides serve all the classes below, and requires
// T to be default constructible.
template <typename T>
class ZYNXMaterialData : public T {
 public:
  // An absent name and an empty one look the same to a caller, whereas the description keeps them
  // apart.
  UTF16String Name() const override { return name_; }
  IsValueSpecifiedEnum Description(UTF16String& description) const override {
    return Answer(description_, description);
  }

 protected:
  // Protected, since this is only ever a base: the classes below pass in the common part of their
  // own record.
  explicit ZYNXMaterialData(const ZYNX::PBIMaterialData& record)
      : name_(WideTextOf(record.name())),
        description_(OptionalOf(record.has_description(), WideTextOf(record.description()))) {}

 private:
  UTF16String name_;
  std::optional<UTF16String> description_;
};

// One layer, either alone in a material or as a member of a layer set.
class ZYNXMaterialLayerData : public ZYNXMaterialData<IMaterialLayerData> {
 public:
  explicit ZYNXMaterialLayerData(const ZYNX::PBIMaterialLayerData& record);

  IsValueSpecifiedEnum Material(UTF8String& id) const override {
    return AnswerWith(material_id_, id);
  }
  double LayerThickness() const override { return thickness_; }
  // The exception among the values read without a presence test: a null vector counts as no
  // direction, so it answers not specified, and any other vector is specified.
  IsValueSpecifiedEnum OffsetDir(UnitVector& direction) const override {
    return AnswerIf(!offset_direction_.IsNullUnitvec(), offset_direction_, direction);
  }
  // An offset of 0 is specified, so a caller cannot learn from this whether the record held one.
  IsValueSpecifiedEnum StartOffset(double& offset) const override {
    return AnswerWith(start_offset_, offset);
  }
  IsValueSpecifiedEnum EndOffset(double& offset) const override {
    return AnswerWith(end_offset_, offset);
  }
  UnitTypeEnum LayerThicknessLengthUnit() const override { return unit_; }
  IsValueSpecifiedEnum IsVentilated(bool& ventilated) const override {
    return Answer(ventilated_, ventilated);
  }
  // Priority 0 is a real answer here, as absence is held by the optional.
  IsValueSpecifiedEnum Priority(std::uint64_t& priority) const override {
    return Answer(priority_, priority);
  }
  IsValueSpecifiedEnum Category(UTF16String& category) const override {
    return Answer(category_, category);
  }

 private:
  UTF8String material_id_;
  double thickness_;
  UnitVector offset_direction_;
  double start_offset_;
  double end_offset_;
  UnitTypeEnum unit_;
  std::optional<bool> ventilated_;
  std::optional<std::uint64_t> priority_;
  std::optional<UTF16String> category_;
};

class ZYNXMaterialPieceData : public ZYNXMaterialData<IMaterialPieceData> {
 public:
  explicit ZYNXMaterialPieceData(const ZYNX::PBIMaterialPieceData& record);

  // Hands out a reference into this object, so it must not be kept longer than the piece. This
  // form also has no way to answer not specified; a missing id shows as empty text.
  const UTF8String& Material() const override { return material_id_; }
  IsValueSpecifiedEnum Fraction(double& fraction) const override {
    return Answer(fraction_, fraction);
  }
  IsValueSpecifiedEnum Category(UTF16String& category) const override {
    return Answer(category_, category);
  }

 private:
  UTF8String material_id_;
  std::optional<double> fraction_;
  std::optional<UTF16String> category_;
};

// No record holds an outline, so neither a profile nor a set of them answers with one.
class ZYNXMaterialProfileData : public ZYNXMaterialData<IMaterialProfileData> {
 public:
  explicit ZYNXMaterialProfileData(const ZYNX::PBIMaterialProfileData& record);

  IsValueSpecifiedEnum Material(UTF8String& id) const override {
    return AnswerWith(material_id_, id);
  }
  // The profile's own unit, which is stored apart from that of a set that contains it.
  UnitTypeEnum ProfileLengthUnit() const override { return unit_; }
  IsValueSpecifiedEnum Priority(std::uint64_t& priority) const override {
    return Answer(priority_, priority);
  }
  IsValueSpecifiedEnum Category(UTF16String& category) const override {
    return Answer(category_, category);
  }
  IsValueSpecifiedEnum StartOffset(double& offset) const override {
    return AnswerWith(start_offset_, offset);
  }
  IsValueSpecifiedEnum EndOffset(double& offset) const override {
    return AnswerWith(end_offset_, offset);
  }

 private:
  UTF8String material_id_;
  UnitTypeEnum unit_;
  std::optional<std::uint64_t> priority_;
  std::optional<UTF16String> category_;
  double start_offset_;
  double end_offset_;
};

// A list of layers, pieces or profiles behind a set interface. T is that interface and Member the
// concrete class, whose pointer must be able to stand in for the return type of T's MaterialAt.
// The list is filled by the constructor and not changed afterwards, so pointers to members stay
// valid while the set lives.
template <typename T, typename Member>
class ZYNXMaterialSetData : public ZYNXMaterialData<T> {
 public:
  std::uint64_t MaterialCount() const override { return members_.size(); }
  // With three members, indexes 0 to 2 give a pointer and 3 gives null.
  const Member* MaterialAt(std::uint64_t index) const override {
    if (index < members_.size()) return &members_[index];
    AssertOption::IsAssertEnabled();
    return nullptr;
  }

 protected:
  // Builds one Member from each Record, in the record's order. Member needs a constructor that
  // takes a Record, and it may be explicit because the vector constructs its elements directly.
  template <typename Record>
  ZYNXMaterialSetData(const ZYNX::PBIMaterialData& record,
                      const google::protobuf::RepeatedPtrField<Record>& members)
      : ZYNXMaterialData<T>(record), members_(members.begin(), members.end()) {}

 private:
  // Held by value, so destroying the set destroys its members.
  std::vector<Member> members_;
};

class ZYNXMaterialLayerSetData
    : public ZYNXMaterialSetData<IMaterialLayerSetData, ZYNXMaterialLayerData> {
 public:
  explicit ZYNXMaterialLayerSetData(const ZYNX::PBIMaterialLayerSetData& record);

  IsValueSpecifiedEnum TotalThickness(double& thickness) const override {
    return AnswerWith(thickness_, thickness);
  }
  UnitTypeEnum LayerTotalThicknessLengthUnit() const override { return unit_; }

 private:
  double thickness_;
  UnitTypeEnum unit_;
};

// Adds nothing to the base: the record's pieces carry no common unit or total here.
class ZYNXMaterialPieceSetData
    : public ZYNXMaterialSetData<IMaterialPieceSetData, ZYNXMaterialPieceData> {
 public:
  explicit ZYNXMaterialPieceSetData(const ZYNX::PBIMaterialPieceSetData& record);
};

class ZYNXMaterialProfileSetData
    : public ZYNXMaterialSetData<IMaterialProfileSetData, ZYNXMaterialProfileData> {
 public:
  explicit ZYNXMaterialProfileSetData(const ZYNX::PBIMaterialProfileSetData& record);

  UnitTypeEnum ProfileLengthUnit() const override { return unit_; }

 private:
  UnitTypeEnum unit_;
};

// Owns its data, so a pointer from MaterialData is valid until the material is destroyed or loaded
// again.
class ZYNXMaterial : public ZYNXObject<IMaterial> {
 public:
  void Load(const ZYNX::PBIMaterial& record);

  // The material's own text. The data object has a separate Description, read from its own part of
  // the record, and either can be present without the other.
  IsValueSpecifiedEnum Description(UTF16String& description) const override {
    return Answer(description_, description);
  }
  IsValueSpecifiedEnum Category(UTF16String& category) const override {
    return Answer(category_, category);
  }
  // Specified even when it is null.
  IsValueSpecifiedEnum MaterialData(const IMaterialData*& data) const override {
    return AnswerWith(data_.get(), data);
  }
  IdSet Styles() const override { return styles_; }

 private:
  std::optional<UTF16String> description_;
  std::optional<UTF16String> category_;
  // Null when the record has no data. It is deleted through the interface, which therefore needs a
  // virtual destructor.
  std::unique_ptr<const IMaterialData> data_;
  IdSet styles_;
};

}  // namespace ZYN
