// Physical materials, and how they are built up from other materials.

#pragma once

#include <cstdint>

#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

class ICurveData;
class IMaterialData;
class IMaterialLayerData;
class IMaterialLayerSetData;
class IMaterialPieceData;
class IMaterialPieceSetData;
class IMaterialProfileData;
class IMaterialProfileSetData;

// Kinds that a visitor does not override are ignored.
class ZYN_API MaterialDataVisitor {
 public:
  virtual ~MaterialDataVisitor() = default;
  virtual void Visit(const IMaterialProfileSetData* /*data*/) {}
  virtual void Visit(const IMaterialLayerSetData* /*data*/) {}
  virtual void Visit(const IMaterialPieceSetData* /*data*/) {}
  virtual void Visit(const IMaterialProfileData* /*data*/) {}
  virtual void Visit(const IMaterialLayerData* /*data*/) {}
  virtual void Visit(const IMaterialPieceData* /*data*/) {}
  // Data of none of the kinds above.
  virtual void Visit(const IMaterialData* /*data*/) {}
};

// Layers, pieces and profiles name their material by the id of an IMaterial. Sets lend their
// members for as long as they live, and answer null past the end.
class ZYN_API IMaterialData {
 public:
  virtual ~IMaterialData() = default;

  virtual UTF16String Name() const { return {}; }
  virtual IsValueSpecifiedEnum Description(UTF16String& /*description*/) const {
    return kNotSpecified;
  }
  virtual void AcceptVisitor(MaterialDataVisitor* visitor) const { visitor->Visit(this); }
};

class ZYN_API IMaterialLayerData : public IMaterialData {
 public:
  void AcceptVisitor(MaterialDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual IsValueSpecifiedEnum Material(UTF8String& /*id*/) const { return kNotSpecified; }
  virtual double LayerThickness() const = 0;
  virtual IsValueSpecifiedEnum OffsetDir(UnitVector& /*direction*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum StartOffset(double& /*offset*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum EndOffset(double& /*offset*/) const { return kNotSpecified; }
  virtual UnitTypeEnum LayerThicknessLengthUnit() const { return {}; }
  virtual IsValueSpecifiedEnum IsVentilated(bool& /*ventilated*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Priority(std::uint64_t& /*priority*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Category(UTF16String& /*category*/) const { return kNotSpecified; }
};

class ZYN_API IMaterialLayerSetData : public IMaterialData {
 public:
  void AcceptVisitor(MaterialDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t MaterialCount() const { return 0; }
  virtual const IMaterialLayerData* MaterialAt(std::uint64_t /*index*/) const { return nullptr; }
  virtual IsValueSpecifiedEnum TotalThickness(double& /*thickness*/) const { return kNotSpecified; }
  virtual UnitTypeEnum LayerTotalThicknessLengthUnit() const { return {}; }
};

// One constituent of a mixture.
class ZYN_API IMaterialPieceData : public IMaterialData {
 public:
  void AcceptVisitor(MaterialDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual const UTF8String& Material() const = 0;
  virtual IsValueSpecifiedEnum Fraction(double& /*fraction*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Category(UTF16String& /*category*/) const { return kNotSpecified; }
};

class ZYN_API IMaterialPieceSetData : public IMaterialData {
 public:
  void AcceptVisitor(MaterialDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t MaterialCount() const { return 0; }
  virtual const IMaterialPieceData* MaterialAt(std::uint64_t /*index*/) const { return nullptr; }
};

// The cross-section of a beam or a like member.
class ZYN_API IMaterialProfileData : public IMaterialData {
 public:
  void AcceptVisitor(MaterialDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual IsValueSpecifiedEnum Material(UTF8String& /*id*/) const { return kNotSpecified; }
  // `outline` is lent for the life of this object.
  virtual IsValueSpecifiedEnum Profile(const ICurveData*& /*outline*/) const {
    return kNotSpecified;
  }
  virtual UnitTypeEnum ProfileLengthUnit() const { return {}; }
  virtual IsValueSpecifiedEnum Priority(std::uint64_t& /*priority*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Category(UTF16String& /*category*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum StartOffset(double& /*offset*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum EndOffset(double& /*offset*/) const { return kNotSpecified; }
};

class ZYN_API IMaterialProfileSetData : public IMaterialData {
 public:
  void AcceptVisitor(MaterialDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t MaterialCount() const { return 0; }
  virtual const IMaterialProfileData* MaterialAt(std::uint64_t /*index*/) const { return nullptr; }
  // The outline of all members together, lent for the life of the set. May be null.
  virtual const ICurveData* CompositeProfile() const { return nullptr; }
  virtual UnitTypeEnum ProfileLengthUnit() const { return {}; }
};

class ZYN_API IMaterial : public IObject {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual IsValueSpecifiedEnum Description(UTF16String& /*description*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum Category(UTF16String& /*category*/) const { return kNotSpecified; }
  // `data` is lent for the life of the material, and may be null even when specified.
  virtual IsValueSpecifiedEnum MaterialData(const IMaterialData*& /*data*/) const {
    return kNotSpecified;
  }
  virtual IdSet Styles() const { return {}; }
};

}  // namespace ZYN
