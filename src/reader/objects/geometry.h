/*
 * Gives geometric classes their transform, tolerances, visibility and styles on top of the object
 * and unit layers. A derived Load calls LoadGeometry with the geometry part of its record, and the
 * getters then answer from the members.
 */
#pragma once

#include "reader/objects/object.h"
#include "zynx_igeometry.pb.h"

namespace ZYN {

// The layer under every geometric class except bodies.
template <typename T>
class ZYNXGeometry : public WithUnits<ZYNXObject<T>> {
 public:
  double AngularTolerance() const override { return angular_tolerance_; }
  double LinearTolerance() const override { return linear_tolerance_; }
  double ParamTolerance() const override { return parameter_tolerance_; }
  bool IsNetVisible() const override { return net_visible_; }
  IdSet Styles() const override { return styles_; }
  IdSet NetStyles() const override { return net_styles_; }

  // Never null, unlike the transform of a camera. The pointer is valid only as long as this object
  // lives.
  const Matrix3d* Transform() const override { return &transform_; }
  bool IsVisible() const override { return visible_; }

 protected:
  void LoadGeometry(const ZYNX::PBIGeometry& record) {
    if (record.has_object()) this->LoadObject(record.object());
    this->LoadUnits(record.unit());
    transform_ = MatrixOf(record.transform());
    angular_tolerance_ = record.angular_tolerance();
    linear_tolerance_ = record.linear_tolerance();
    parameter_tolerance_ = record.parameter_tolerance();
    // Takes the whole record and not just the flag, unlike the net visibility below.
    visible_ = VisibleUnlessHidden(record);
    net_visible_ = record.is_net_visible();
    styles_ = this->PrefixedIds(record.styles());
    net_styles_ = this->PrefixedIds(record.net_styles());
  }

 private:
  Matrix3d transform_;
  IdSet styles_;
  IdSet net_styles_;
  double angular_tolerance_ = 0.0;
  double linear_tolerance_ = 0.0;
  double parameter_tolerance_ = 0.0;
  // These defaults remain in force when a derived class skips LoadGeometry, as the curves do for a
  // record without geometry.
  bool visible_ = true;
  bool net_visible_ = true;
};

}  // namespace ZYN
