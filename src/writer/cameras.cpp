/*
 * Writes plain cameras and section cameras. Export tests for the section interface first and
 * chooses the kind and the fill function accordingly. A section record embeds a complete camera
 * record, so FillCameraRecord serves both cases and leaves projection and optics to two helpers.
 * The helpers store only what the camera specifies, while type, position and the two direction
 * vectors are written for every camera.
 */
#include "container/enums/cameras.h"

#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "zynx_isection_camera.pb.h"

namespace ZYN {
namespace {

// The camera type is not consulted. Whatever the camera specifies is stored, so a view angle and a
// parallel window height can stand side by side in one record.
void FillProjection(const ICamera& camera, ZYNX::PBICamera* record) {
  if (auto distance = Specified(camera, &ICamera::DistanceToViewPlane)) {
    record->set_distance_to_view_plane(*distance);
  }
  if (auto ratio = Specified(camera, &ICamera::ViewWindowAspectRatio)) {
    record->set_aspect_ratio(*ratio);
  }
  if (auto angle = Specified(camera, &ICamera::ViewAngle)) {
    record->set_horizental_view_angle(*angle);
  }
  if (auto height = Specified(camera, &ICamera::ViewWindowHeightForParallelCamera)) {
    record->set_view_window_height(*height);
  }
  if (auto defined = Specified(camera, &ICamera::IsDepthFieldDefined)) {
    // The flag is stored as a number, 1.0 for true and 0.0 for false. A flag that is specified as
    // false therefore stores 0.0, while an unspecified one leaves the field alone.
    record->set_is_depth_field_defined(*defined ? 1.0 : 0.0);
  }
  if (auto plane = Specified(camera, &ICamera::NearPlane)) {
    // Each plane is stored on its own account, whatever the depth field flag says. The sub-message
    // is created only inside the condition, so an unspecified plane leaves none behind.
    ConvertPlaneToPBPlane(*plane, record->mutable_near_plane());
  }
  if (auto plane = Specified(camera, &ICamera::FarPlane)) {
    ConvertPlaneToPBPlane(*plane, record->mutable_far_plane());
  }
}

// The values are independent of each other: a camera with an open time but no close time gets just
// the open time.
void FillOptics(const ICamera& camera, ZYNX::PBICamera* record) {
  if (auto aperture = Specified(camera, &ICamera::VerticalAperture)) {
    record->set_vertical_aperture(*aperture);
  }
  if (auto offset = Specified(camera, &ICamera::VerticalApertureOffset)) {
    record->set_vertical_aperture_offset(*offset);
  }
  if (auto offset = Specified(camera, &ICamera::HorizontalApertureOffset)) {
    record->set_horizontal_aperture_offset(*offset);
  }
  if (auto f_stop = Specified(camera, &ICamera::FStop)) record->set_fstop(*f_stop);
  if (auto time = Specified(camera, &ICamera::ShutterOpenTime)) {
    record->set_shutter_open_time(*time);
  }
  if (auto time = Specified(camera, &ICamera::ShutterCloseTime)) {
    record->set_shutter_close_time(*time);
  }
  if (auto exposure = Specified(camera, &ICamera::Exposure)) record->set_exposure(*exposure);
  if (auto role = Specified(camera, &ICamera::StereoRole, ICamera::StereoRoleEnum::kMono)) {
    record->set_stereo_role(ConvertZYNStereoRoleToPBStereoRoleType(*role));
  }
}

// Fills a record it is handed instead of creating one, which lets FillSectionCameraRecord point it
// at the embedded camera message.
void FillCameraRecord(ZYNXExporterContext& context, const ICamera& camera,
                      ZYNX::PBICamera* record) {
  ConvertIObjectToPBIObject(context, camera, record->mutable_object());
  record->set_type(ConvertZYNCameraTypeToPBCameraType(camera.Type()));
  if (auto unit = Specified(camera, &ICamera::LengthUnit)) {
    record->set_length_unit(ConvertZYNUnitTypeToPBUnitType(*unit));
  }
  ConvertPositionToPBPoint(camera.CameraPosition(), record->mutable_position());
  ConvertVectorToPBUnitVector(camera.CameraVector(), record->mutable_vector());
  ConvertVectorToPBUnitVector(camera.CameraUpVector(), record->mutable_up());
  FillProjection(camera, record);
  ConvertITransformableToPBITransformable(camera, record->mutable_matrix());
  ConvertIVisibleToPBIVisible(camera, record->mutable_visible());
  FillOptics(camera, record);
}

void FillSectionCameraRecord(ZYNXExporterContext& context, const ISectionCamera& camera,
                             ZYNX::PBISectionCamera* record) {
  FillCameraRecord(context, camera, record->mutable_camera());
  // No plane is skipped, so entry i of the record is plane i of the camera.
  for (std::uint64_t i = 0; i < camera.SectioningPlaneCount(); ++i) {
    ConvertPlaneToPBPlane(camera.SectioningPlaneAt(i), record->add_sectioning_planes());
  }
  record->set_sectioning_operations(TextUpToZero(camera.SectioningOperations()));
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const ICamera& camera) {
  // A section camera is an ICamera too, so this test has to come before the plain case. Without it
  // the object would be written as an ordinary camera and lose its planes and operations.
  if (const auto* section = dynamic_cast<const ISectionCamera*>(&camera)) {
    ExportAs(Kinds::SECTION_CAMERA, *section, FillSectionCameraRecord);
  } else {
    ExportAs(Kinds::CAMERA, camera, FillCameraRecord);
  }
}

}  // namespace ZYN
