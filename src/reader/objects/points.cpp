/*
 * Loads points, sketches and construction geometry by copying the converted fields of one record
 * into members. Each Load hands the shared geometry part to the base class if the record has it,
 * then reads its own fields. Most are read without asking whether they are present, because
 * protobuf returns a default message for an absent one; only values with an optional member are
 * tested.
 */
#include "reader/objects/points.h"

#include "container/enums/points.h"

namespace ZYN {

void ZYNXPoint::Load(const ZYNX::PBIPoint& record) {
  if (record.has_geometry()) LoadGeometry(record.geometry());
  position_ = ConvertPBPointToZYNPosition(record.point());
  is_graphic_pmi_ = OptionalOf(record.has_is_graphic_pmi_ex(), record.is_graphic_pmi_ex());
}

void ZYNXSketch::Load(const ZYNX::PBISketch& record) {
  if (record.has_geometry()) LoadGeometry(record.geometry());
  type_ = ConvertPBSketchTypeToZYNSketchType(record.sketch_type());
  // The ids are converted with the importer context, so it must be set before loading.
  curves_ = PrefixedIds(record.curves());
  points_ = PrefixedIds(record.points());
}

void ZYNXCoordSys::Load(const ZYNX::PBICoordSys& record) {
  if (record.has_geometry()) LoadGeometry(record.geometry());
  origin_ = ConvertPBPointToZYNPosition(record.origin());
  x_axis_ = ConvertPBVectorToZYNVector(record.x_axis());
  y_axis_ = ConvertPBVectorToZYNVector(record.y_axis());
}

void ZYNXWorkPoint::Load(const ZYNX::PBIWorkPoint& record) {
  if (record.has_geometry()) LoadGeometry(record.geometry());
  position_ = ConvertPBPointToZYNPosition(record.position());
}

// The direction comes from the record and is not derived from the two end points.
void ZYNXWorkAxis::Load(const ZYNX::PBIWorkAxis& record) {
  if (record.has_geometry()) LoadGeometry(record.geometry());
  start_ = ConvertPBPointToZYNPosition(record.start_point());
  end_ = ConvertPBPointToZYNPosition(record.end_point());
  axis_ = ConvertPBVectorToZYNVector(record.axis());
}

void ZYNXWorkPlane::Load(const ZYNX::PBIWorkPlane& record) {
  if (record.has_geometry()) LoadGeometry(record.geometry());
  origin_ = ConvertPBPointToZYNPosition(record.origin());
  normal_ = ConvertPBVectorToZYNVector(record.normal());
  // The conversion runs even without a reference, on the default message; the flag alone decides
  // whether the result is kept.
  reference_ = OptionalOf(record.has_reference(), ConvertPBVectorToZYNVector(record.reference()));
  if (record.has_display_range()) {
    display_range_.emplace(ConvertPBPointToZYNPosition(record.display_range().min_point()),
                           ConvertPBPointToZYNPosition(record.display_range().max_point()));
  }
}

// Fills all six numbers or none of them.
IsValueSpecifiedEnum ZYNXWorkPlane::DisplayRange(double& min_x, double& min_y, double& min_z,
                                                 double& max_x, double& max_y,
                                                 double& max_z) const {
  if (!display_range_) return kNotSpecified;
  Split(display_range_->MinPoint(), min_x, min_y, min_z);
  Split(display_range_->MaxPoint(), max_x, max_y, max_z);
  return kSpecified;
}

}  // namespace ZYN
