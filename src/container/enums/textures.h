/*
 * Carries four enums of a material texture between framework and record by number: texture type,
 * image type, projection and wrap. The functions come in pairs, one to write and one to read, and
 * both of a pair name the same last value and the same fallback. A value added after the last one
 * has to be entered in both, or it is replaced on one of the two ways.
 */
#pragma once

#include <zyn/textures.h>

#include "container/conversions.h"
#include "zynx_imaterial_texture.pb.h"

namespace ZYN {

inline ZYNX::PBIMaterialTexture::PBMaterialTextureType
ConvertZYNMaterialTextureTypeToPBMaterialTextureType(
    IMaterialTexture::MaterialTextureTypeEnum type) {
  // Whatever lies past PROCEDURAL is taken for a REFERENCE texture.
  return KeepInRange<ZYNX::PBIMaterialTexture::PBMaterialTextureType>(
      type, ZYNX::PBIMaterialTexture::PROCEDURAL, ZYNX::PBIMaterialTexture::REFERENCE);
}

inline IMaterialTexture::MaterialTextureTypeEnum
ConvertPBMaterialTextureTypeToZYNMaterialTextureType(
    ZYNX::PBIMaterialTexture::PBMaterialTextureType type) {
  return KeepInRange<IMaterialTexture::MaterialTextureTypeEnum>(
      type, ZYNX::PBIMaterialTexture::PROCEDURAL, ZYNX::PBIMaterialTexture::REFERENCE);
}

inline ZYNX::PBIMaterialTexture::PBImageType ConvertZYNImageTypeToPBImageType(
    IMaterialTexture::ImageTypeEnum type) {
  // IFF bounds the range by its number, so an image type numbered above it is written as UNKNOWN
  // even if both enums list it.
  return KeepInRange<ZYNX::PBIMaterialTexture::PBImageType>(type, ZYNX::PBIMaterialTexture::IFF,
                                                            ZYNX::PBIMaterialTexture::UNKNOWN);
}

inline IMaterialTexture::ImageTypeEnum ConvertPBImageTypeToZYNImageType(
    ZYNX::PBIMaterialTexture::PBImageType type) {
  return KeepInRange<IMaterialTexture::ImageTypeEnum>(type, ZYNX::PBIMaterialTexture::IFF,
                                                      ZYNX::PBIMaterialTexture::UNKNOWN);
}

inline ZYNX::PBIMaterialTexture::PBTextureProjectionType
ConvertZYNTextureProjectionTypeToPBTextureProjectionType(
    IMaterialTexture::TextureProjectionTypeEnum type) {
  // The fallback is a projection in its own right, PLANAR, not a mark for an unknown one.
  return KeepInRange<ZYNX::PBIMaterialTexture::PBTextureProjectionType>(
      type, ZYNX::PBIMaterialTexture::PERSPECTIVE, ZYNX::PBIMaterialTexture::PLANAR);
}

inline IMaterialTexture::TextureProjectionTypeEnum
ConvertPBTextureProjectionTypeToZYNTextureProjectionType(
    ZYNX::PBIMaterialTexture::PBTextureProjectionType type) {
  return KeepInRange<IMaterialTexture::TextureProjectionTypeEnum>(
      type, ZYNX::PBIMaterialTexture::PERSPECTIVE, ZYNX::PBIMaterialTexture::PLANAR);
}

inline ZYNX::PBIMaterialTexture::PBTextureWrapType ConvertZYNTextureWrapToPBTextureWrapType(
    IMaterialTexture::TextureWrapEnum wrap) {
  // A wrap past MIRRORED becomes NONE, while MIRRORED itself is still kept.
  return KeepInRange<ZYNX::PBIMaterialTexture::PBTextureWrapType>(
      wrap, ZYNX::PBIMaterialTexture::MIRRORED, ZYNX::PBIMaterialTexture::NONE);
}

inline IMaterialTexture::TextureWrapEnum ConvertPBTextureWrapTypeToZYNTextureWrap(
    ZYNX::PBIMaterialTexture::PBTextureWrapType wrap) {
  return KeepInRange<IMaterialTexture::TextureWrapEnum>(wrap, ZYNX::PBIMaterialTexture::MIRRORED,
                                                        ZYNX::PBIMaterialTexture::NONE);
}

}  // namespace ZYN
