/*
 * Loads plain and section cameras through one template, so that their common fields are read in
 * one place. A section camera first runs that load on the camera nested in its record and then
 * adds its planes and operations. Some fields are converted in any case, while others are kept
 * only if their has_ flag is set.
 */
#include "reader/objects/cameras.h"

#include "container/enums/cameras.h"

namespace ZYN {

template <typename T>
void ZYNXCamera<T>::Load(const ZYNX::PBICamera& record) {
  // The base class depends on T, so without this-> the compiler would not look for LoadObject
  // there.
  this->LoadObject(record.object());
  type_ = ConvertPBCameraTypeToZYNCameraType(record.type());
  length_unit_ = ConvertPBUnitTypeToZYNUnitType(record.length_unit());
  position_ = ConvertPBPointToZYNPosition(record.position());
  view_vector_ = ConvertPBUnitVectorToZYNVector(record.vector());
  up_vector_ = ConvertPBUnitVectorToZYNVector(record.up());
  transform_ = ConvertPBITransformableToZYNMatrix3d(record.matrix());
  visible_ = VisibleUnlessHidden(record);

  view_plane_distance_ =
      OptionalOf(record.has_distance_to_view_plane(), record.distance_to_view_plane());
  aspect_ratio_ = OptionalOf(record.has_aspect_ratio(), record.aspect_ratio());
  view_angle_ = OptionalOf(record.has_horizental_view_angle(), record.horizental_view_angle());
  window_height_ = OptionalOf(record.has_view_window_height(), record.view_window_height());
  // Any stored value other than 0.0 counts as true, so 1.0 gives true and 0.0 gives false, while
  // an absent field gives no value.
  depth_field_defined_ =
      OptionalOf(record.has_is_depth_field_defined(), record.is_depth_field_defined() != 0.0);
  // Arguments are evaluated before the call, so the converter also runs on protobuf's default
  // plane when the field is absent, and OptionalOf then drops the result.
  near_plane_ = OptionalOf(record.has_near_plane(), ConvertPBPlaneToZYNPlane(record.near_plane()));
  far_plane_ = OptionalOf(record.has_far_plane(), ConvertPBPlaneToZYNPlane(record.far_plane()));

  vertical_aperture_ = OptionalOf(record.has_vertical_aperture(), record.vertical_aperture());
  vertical_offset_ =
      OptionalOf(record.has_vertical_aperture_offset(), record.vertical_aperture_offset());
  horizontal_offset_ =
      OptionalOf(record.has_horizontal_aperture_offset(), record.horizontal_aperture_offset());
  f_stop_ = OptionalOf(record.has_fstop(), record.fstop());
  shutter_open_ = OptionalOf(record.has_shutter_open_time(), record.shutter_open_time());
  shutter_close_ = OptionalOf(record.has_shutter_close_time(), record.shutter_close_time());
  exposure_ = OptionalOf(record.has_exposure(), record.exposure());
  stereo_role_ = OptionalOf(record.has_stereo_role(),
                            ConvertPBStereoRoleTypeToZYNStereoRole(record.stereo_role()));
}

// The template's body is visible only in this source file, so each interface it serves needs an
// instantiation here, or its users fail to link.
template class ZYNXCamera<ICamera>;
template class ZYNXCamera<ISectionCamera>;

void ZYNXSectionCamera::Load(const ZYNX::PBISectionCamera& record) {
  // The class name is needed because this Load hides the base's; a plain call would not find it.
  ZYNXCamera::Load(record.camera());
  planes_ = ListOf(record.sectioning_planes(), ConvertPBPlaneToZYNPlane);
  operations_ = TextOf(record.sectioning_operations());
}

}  // namespace ZYN
