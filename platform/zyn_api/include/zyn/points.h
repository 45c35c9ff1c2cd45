// Points, sketches and construction geometry.

#pragma once

#include <cstdint>

#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/values.h"

namespace ZYN {

class ZYN_API IPoint : public IGeometry {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual double X() const = 0;
  virtual double Y() const = 0;
  virtual double Z() const = 0;
  // Whether the point draws manufacturing information instead of the product's shape.
  virtual IsValueSpecifiedEnum IsGraphicPMI_ex(bool& /*is_pmi*/) const { return kNotSpecified; }
};

class ZYN_API IPointCloud : public IGeometry {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t PointCount() const = 0;
  // Writes nothing past the end.
  virtual void PointAt(std::uint64_t index, double& x, double& y, double& z) const = 0;
};

class ZYN_API ISketch : public IGeometry {
 public:
  enum class SketchTypeEnum : int { kSketch2D = 0, kSketch3D = 1 };

  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual SketchTypeEnum SketchType() const { return SketchTypeEnum::kSketch2D; }
  virtual IdSet Curves() const { return {}; }
  virtual IdSet Points() const { return {}; }
};

// Geometry that helps to construct a product and is no part of it.
class ZYN_API IWorkFeature : public IGeometry {};

class ZYN_API ICoordSys : public IWorkFeature {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual void Origin(double& x, double& y, double& z) const = 0;
  virtual void XAxis(double& x, double& y, double& z) const = 0;
  virtual void YAxis(double& x, double& y, double& z) const = 0;
};

class ZYN_API IWorkPoint : public IWorkFeature {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual void Position(double& x, double& y, double& z) const = 0;
};

class ZYN_API IWorkAxis : public IWorkFeature {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual void StartPoint(double& x, double& y, double& z) const = 0;
  virtual void Axis(double& x, double& y, double& z) const = 0;
  virtual void EndPoint(double& x, double& y, double& z) const = 0;
};

class ZYN_API IWorkPlane : public IWorkFeature {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual void Origin(double& x, double& y, double& z) const = 0;
  virtual void Normal(double& x, double& y, double& z) const = 0;
  // A direction within the plane.
  virtual IsValueSpecifiedEnum Reference(double& /*x*/, double& /*y*/, double& /*z*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum DisplayRange(double& /*min_x*/, double& /*min_y*/, double& /*min_z*/,
                                            double& /*max_x*/, double& /*max_y*/,
                                            double& /*max_z*/) const {
    return kNotSpecified;
  }
};

}  // namespace ZYN
