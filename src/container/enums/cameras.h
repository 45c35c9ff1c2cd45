/*
 * Maps camera type and stereo role to the schema and back by number, with the same bounds in both
 * directions.
 */
#pragma once

#include <zyn/cameras.h>

#include "container/conversions.h"
#include "zynx_icamera.pb.h"

namespace ZYN {

inline ZYNX::PBICamera::PBType ConvertZYNCameraTypeToPBCameraType(ICamera::CameraTypeEnum type) {
  // `PERSPECTIVE` is both bound and fallback, so a negative number ends up there just as one too
  // large does.
  return KeepInRange<ZYNX::PBICamera::PBType>(type, ZYNX::PBICamera::PERSPECTIVE,
                                              ZYNX::PBICamera::PERSPECTIVE);
}

inline ICamera::CameraTypeEnum ConvertPBCameraTypeToZYNCameraType(ZYNX::PBICamera::PBType type) {
  return KeepInRange<ICamera::CameraTypeEnum>(type, ZYNX::PBICamera::PERSPECTIVE,
                                              ZYNX::PBICamera::PERSPECTIVE);
}

inline ZYNX::PBICamera::PBStereoRoleType ConvertZYNStereoRoleToPBStereoRoleType(
    ICamera::StereoRoleEnum role) {
  // `MONO` likewise serves as both, so an unknown role reads as a camera without a stereo partner.
  return KeepInRange<ZYNX::PBICamera::PBStereoRoleType>(role, ZYNX::PBICamera::MONO,
                                                        ZYNX::PBICamera::MONO);
}

inline ICamera::StereoRoleEnum ConvertPBStereoRoleTypeToZYNStereoRole(
    ZYNX::PBICamera::PBStereoRoleType role) {
  return KeepInRange<ICamera::StereoRoleEnum>(role, ZYNX::PBICamera::MONO, ZYNX::PBICamera::MONO);
}

}  // namespace ZYN
