// Points, sketches and construction geometry.

#pragma once

#include <optional>

#include <zyn/points.h>

#include "reader/objects/geometry.h"
#include "zynx_icoord_sys.pb.h"
#include "zynx_ipoint.pb.h"
#include "zynx_isketch.pb.h"
#include "zynx_iwork_feature.pb.h"

namespace ZYN {

// The coordinates are plain getters without a status, so a point that the record lacks cannot be
// told from one at the default position. The PMI flag does keep that difference.
class ZYNXPoint : public ZYNXGeometry<IPoint> {
 public:
  void Load(const ZYNX::PBIPoint& record);

  double X() const override { return position_.X(); }
  double Y() const override { return position_.Y(); }
  double Z() const override { return position_.Z(); }
  IsValueSpecifiedEnum IsGraphicPMI_ex(bool& is_pmi) const override {
    return Answer(is_graphic_pmi_, is_pmi);
  }

 private:
  Position position_;
  std::optional<bool> is_graphic_pmi_;
};

// Refers to its curves and points by id only and does not hold the objects themselves.
class ZYNXSketch : public ZYNXGeometry<ISketch> {
 public:
  void Load(const ZYNX::PBISketch& record);

  SketchTypeEnum SketchType() const override { return type_; }
  IdSet Curves() const override { return curves_; }
  IdSet Points() const override { return points_; }

 private:
  // Answered as is until Load replaces it with the record's type.
  SketchTypeEnum type_ = SketchTypeEnum::kSketch2D;
  IdSet curves_;
  IdSet points_;
};

// Stores the origin and two axes as the record gives them; there is no third axis here, and the
// two are neither normalized nor checked for being perpendicular.
class ZYNXCoordSys : public ZYNXGeometry<ICoordSys> {
 public:
  void Load(const ZYNX::PBICoordSys& record);

  void Origin(double& x, double& y, double& z) const override { Split(origin_, x, y, z); }
  void XAxis(double& x, double& y, double& z) const override { Split(x_axis_, x, y, z); }
  void YAxis(double& x, double& y, double& z) const override { Split(y_axis_, x, y, z); }

 private:
  Position origin_;
  Vector x_axis_;
  Vector y_axis_;
};

class ZYNXWorkPoint : public ZYNXGeometry<IWorkPoint> {
 public:
  void Load(const ZYNX::PBIWorkPoint& record);

  void Position(double& x, double& y, double& z) const override { Split(position_, x, y, z); }

 private:
  // Qualified because the method Position hides the type of the same name inside this class.
  ZYN::Position position_;
};

// Start, direction and end are stored independently, so a change to one has to be carried over to
// the others by whoever makes it.
class ZYNXWorkAxis : public ZYNXGeometry<IWorkAxis> {
 public:
  void Load(const ZYNX::PBIWorkAxis& record);

  void StartPoint(double& x, double& y, double& z) const override { Split(start_, x, y, z); }
  void Axis(double& x, double& y, double& z) const override { Split(axis_, x, y, z); }
  void EndPoint(double& x, double& y, double& z) const override { Split(end_, x, y, z); }

 private:
  Position start_;
  Vector axis_;
  Position end_;
};

// Origin and normal are always answered, while the reference direction and the display range may
// be absent and then report kNotSpecified.
class ZYNXWorkPlane : public ZYNXGeometry<IWorkPlane> {
 public:
  void Load(const ZYNX::PBIWorkPlane& record);

  void Origin(double& x, double& y, double& z) const override { Split(origin_, x, y, z); }
  void Normal(double& x, double& y, double& z) const override { Split(normal_, x, y, z); }
  IsValueSpecifiedEnum Reference(double& x, double& y, double& z) const override {
    return Answer(reference_, x, y, z);
  }
  IsValueSpecifiedEnum DisplayRange(double& min_x, double& min_y, double& min_z, double& max_x,
                                    double& max_y, double& max_z) const override;

 private:
  Position origin_;
  Vector normal_;
  std::optional<Vector> reference_;
  // Both corners live in one optional, so there is never a range with only one of them.
  std::optional<BoundingBox> display_range_;
};

}  // namespace ZYN
