/*
 * Carries three settings of a render style between the framework's enums and the record's by
 * number: shading model, point marker and curve font. Both functions of a pair share the upper
 * bound and the fallback, so a value in range survives the way out and back, and one past the
 * range becomes the same default in both directions.
 */
#pragma once

#include <zyn/styles.h>

#include "container/conversions.h"
#include "zynx_irender_style.pb.h"

namespace ZYN {

inline ZYNX::PBIRenderStyle::PBShadingModelType ConvertZYNShadingModelTypeToPBShadingModelType(
    IRenderStyle::ShadingModelType type) {
  // NONE stands in for a shading model past GOURAUD.
  return KeepInRange<ZYNX::PBIRenderStyle::PBShadingModelType>(type, ZYNX::PBIRenderStyle::GOURAUD,
                                                               ZYNX::PBIRenderStyle::NONE);
}

inline IRenderStyle::ShadingModelType ConvertPBShadingModelTypeToZYNShadingModelType(
    ZYNX::PBIRenderStyle::PBShadingModelType type) {
  return KeepInRange<IRenderStyle::ShadingModelType>(type, ZYNX::PBIRenderStyle::GOURAUD,
                                                     ZYNX::PBIRenderStyle::NONE);
}

inline ZYNX::PBIRenderStyle::PBPointStyleMarkerType
ConvertZYNPointStyleMarkerTypeToPBPointStyleMarkerType(
    IRenderStyle::PointStyleMarkerTypeEnum marker) {
  // A marker past FILLED_DIAMOND becomes DOT, a marker in its own right, so the replacement cannot
  // be told from a real DOT afterwards.
  return KeepInRange<ZYNX::PBIRenderStyle::PBPointStyleMarkerType>(
      marker, ZYNX::PBIRenderStyle::FILLED_DIAMOND, ZYNX::PBIRenderStyle::DOT);
}

inline IRenderStyle::PointStyleMarkerTypeEnum
ConvertPBPointStyleMarkerTypeToZYNPointStyleMarkerType(
    ZYNX::PBIRenderStyle::PBPointStyleMarkerType marker) {
  return KeepInRange<IRenderStyle::PointStyleMarkerTypeEnum>(
      marker, ZYNX::PBIRenderStyle::FILLED_DIAMOND, ZYNX::PBIRenderStyle::DOT);
}

inline ZYNX::PBIRenderStyle::PBCurveStyleFontType
ConvertZYNCurveStyleFontTypeToPBCurveStyleFontType(IRenderStyle::CurveStyleFontTypeEnum font) {
  // A font past ISO_DOUBLEDASHTRIPLEDOT likewise turns into CONTINUOUS.
  return KeepInRange<ZYNX::PBIRenderStyle::PBCurveStyleFontType>(
      font, ZYNX::PBIRenderStyle::ISO_DOUBLEDASHTRIPLEDOT, ZYNX::PBIRenderStyle::CONTINUOUS);
}

inline IRenderStyle::CurveStyleFontTypeEnum ConvertPBCurveStyleFontTypeToZYNCurveStyleFontType(
    ZYNX::PBIRenderStyle::PBCurveStyleFontType font) {
  return KeepInRange<IRenderStyle::CurveStyleFontTypeEnum>(
      font, ZYNX::PBIRenderStyle::ISO_DOUBLEDASHTRIPLEDOT, ZYNX::PBIRenderStyle::CONTINUOUS);
}

}  // namespace ZYN
