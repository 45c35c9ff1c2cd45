#pragma once

#include "zyn/export.h"
#include "zyn/object.h"

namespace ZYN {

// A body's faces, edges and vertices. Only a geometry kernel can describe them.
class IBodyData;

class ZYN_API IBrep : public IGeometry, public ISubEntityStyles, public ISubObjectPersistentIds {
 public:
  // What the body was in the system that made it.
  enum class ProducerGeometryTypeEnum : int {
    kUnknown = 0,
    kBrepMixed = 1,
    kBrepSolid = 2,
    kBrepSheet = 3,
    kSurface = 4,
    kBrepWire = 5,
    kCurve = 6,
  };

  // What its topology says it is.
  enum class BrepTypeEnum : int { kNotKnown = 0, kMixed = 1, kSolid = 2, kSheet = 3, kWire = 4 };

  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  // May be null.
  virtual const IBodyData* BodyDI() const { return nullptr; }
  virtual ProducerGeometryTypeEnum SrcGeomType() const {
    return ProducerGeometryTypeEnum::kUnknown;
  }
  virtual BrepTypeEnum BrepType_ex() const { return BrepTypeEnum::kNotKnown; }
};

}  // namespace ZYN
