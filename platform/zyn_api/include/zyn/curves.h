#pragma once

#include <cstdint>

#include "zyn/curve_data.h"
#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/values.h"

namespace ZYN {

class ZYN_API ICurve : public IGeometry, public ISubEntityStyles {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t CurveDICount() const { return 0; }
  // Lent for the life of the curve. May be null.
  virtual ICurveData* CurveDI(std::uint64_t /*index*/) const { return nullptr; }
  // Whether the curve draws manufacturing information instead of the product's shape.
  virtual IsValueSpecifiedEnum IsGraphicPMI_ex(bool& /*is_pmi*/) const { return kNotSpecified; }
};

}  // namespace ZYN
