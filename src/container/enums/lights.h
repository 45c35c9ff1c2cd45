/*
 * Carries intensity units and dome texture formats between the framework's enums and the record's
 * by number. Both directions of a pair share one upper bound and one fallback, so a value out of
 * range becomes NONE whether it is written or read.
 */
#pragma once

#include <zyn/lights.h>

#include "container/conversions.h"
#include "zynx_ilight.pb.h"

namespace ZYN {

inline ZYNX::PBILight::PBIntensityUnitType ConvertZYNIntensityUnitTypeToPBIntensityUnitType(
    ILight::IntensityUnitEnum unit) {
  return KeepInRange<ZYNX::PBILight::PBIntensityUnitType>(unit, ZYNX::PBILight::LUX,
                                                          ZYNX::PBILight::NONE);
}

inline ILight::IntensityUnitEnum ConvertPBIntensityUnitTypeToZYNIntensityUnitType(
    ZYNX::PBILight::PBIntensityUnitType unit) {
  return KeepInRange<ILight::IntensityUnitEnum>(unit, ZYNX::PBILight::LUX, ZYNX::PBILight::NONE);
}

inline ZYNX::PBIDomeLightData::PBDomeTextureFormat ConvertZYNDomeTextureFormatToPBDomeTextureFormat(
    IDomeLightData::TextureFormatEnum format) {
  // PBILight and PBIDomeLightData have a NONE each; the fallback here must be the dome light's.
  return KeepInRange<ZYNX::PBIDomeLightData::PBDomeTextureFormat>(
      format, ZYNX::PBIDomeLightData::CUBEMAP_VERTICALCROSSS, ZYNX::PBIDomeLightData::NONE);
}

inline IDomeLightData::TextureFormatEnum ConvertPBDomeTextureFormatToZYNDomeTextureFormat(
    ZYNX::PBIDomeLightData::PBDomeTextureFormat format) {
  return KeepInRange<IDomeLightData::TextureFormatEnum>(
      format, ZYNX::PBIDomeLightData::CUBEMAP_VERTICALCROSSS, ZYNX::PBIDomeLightData::NONE);
}

}  // namespace ZYN
