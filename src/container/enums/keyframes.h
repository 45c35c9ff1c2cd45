/*
 * Carries an animation's interpolation type between the framework's enum and the record's by
 * number, with LINEAR for a number out of range.
 */
#pragma once

#include <zyn/keyframes.h>

#include "container/conversions.h"
#include "zynx_ianimation.pb.h"

namespace ZYN {

inline ZYNX::PBIAnimation::PBInterpolationType ConvertZYNInterpolationTypeToPBInterpolationType(
    IAnimation::InterpolationTypeEnum type) {
  return KeepInRange<ZYNX::PBIAnimation::PBInterpolationType>(type, ZYNX::PBIAnimation::CUBICSPLINE,
                                                              ZYNX::PBIAnimation::LINEAR);
}

inline IAnimation::InterpolationTypeEnum ConvertPBInterpolationTypeToZYNInterpolationType(
    ZYNX::PBIAnimation::PBInterpolationType type) {
  // The bounds are the record's constants in this direction too, so both enums must give a type
  // the same number.
  return KeepInRange<IAnimation::InterpolationTypeEnum>(type, ZYNX::PBIAnimation::CUBICSPLINE,
                                                        ZYNX::PBIAnimation::LINEAR);
}

}  // namespace ZYN
