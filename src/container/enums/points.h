/*
 * Carries a sketch's type between the framework's enum and the record's by number. SkETCH3D tops
 * the range, so a later value would turn into SKETCH2D until both bounds here are raised.
 */
#pragma once

#include <zyn/points.h>

#include "container/conversions.h"
#include "zynx_isketch.pb.h"

namespace ZYN {

inline ZYNX::PBISketch::PBSketchType ConvertZYNSketchTypeToPBSketchType(
    ISketch::SketchTypeEnum type) {
  return KeepInRange<ZYNX::PBISketch::PBSketchType>(type, ZYNX::PBISketch::SkETCH3D,
                                                    ZYNX::PBISketch::SKETCH2D);
}

inline ISketch::SketchTypeEnum ConvertPBSketchTypeToZYNSketchType(
    ZYNX::PBISketch::PBSketchType type) {
  return KeepInRange<ISketch::SketchTypeEnum>(type, ZYNX::PBISketch::SkETCH3D,
                                              ZYNX::PBISketch::SKETCH2D);
}

}  // namespace ZYN
