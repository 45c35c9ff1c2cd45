#pragma once

#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

// An image file, an embedded image or a procedure, and its placement on a surface.
class ZYN_API IMaterialTexture : public IObject {
 public:
  enum class MaterialTextureTypeEnum : int { kReference = 0, kEmbedded = 1, kProcedural = 2 };
  enum class ImageTypeEnum : int {
    kUnknown = 0,
    kRgb = 1,
    kRgba = 2,
    kJpg = 3,
    kPng = 4,
    kTiff = 5,
    kBmp = 6,
    kGif = 7,
    kSgi = 8,
    kAls = 9,
    kTga = 10,
    kHdr = 11,
    kExr = 12,
    kIff = 13,
  };
  enum class TextureProjectionTypeEnum : int {
    kPlanar = 0,
    kSpherical = 1,
    kCylindrical = 2,
    kCubic = 3,
    kTriplanar = 4,
    kConcentric = 5,
    kCamera = 6,
    kBall = 7,
    kPerspective = 8,
  };
  enum class TextureWrapEnum : int {
    kNone = 0,
    kClamp = 1,
    kRepeat = 2,
    kMirrored = 3,
  };

  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual IsValueSpecifiedEnum TextureType(MaterialTextureTypeEnum& /*type*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum TextureFileReference(UTF16String& /*path*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum EmbeddedTextureImageSize(int& /*size*/) const {
    return kNotSpecified;
  }
  // Copies the image into the caller's buffer. Not specified, and nothing copied, when the buffer
  // is smaller than EmbeddedTextureImageSize.
  virtual IsValueSpecifiedEnum EmbeddedTextureImage(int /*buffer_size*/, char* /*buffer*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum TextureImageType(ImageTypeEnum& /*type*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum TextureImageDimensions(int& /*horizontal*/,
                                                      int& /*vertical*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum TextureCenter(double& /*horizontal*/, double& /*vertical*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum TextureOffset(double& /*horizontal*/, double& /*vertical*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum TextureScale(double& /*horizontal*/, double& /*vertical*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum TextureSizeForScale(double& /*horizontal*/,
                                                   double& /*vertical*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum RotateAngle(double& /*angle*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ProjectionType(TextureProjectionTypeEnum& /*type*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum ProcedureU(TextureWrapEnum& /*wrap*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum RepeatU(double& /*repeat*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ProcedureV(TextureWrapEnum& /*wrap*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum RepeatV(double& /*repeat*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ProceduralName(UTF16String& /*name*/) const { return kNotSpecified; }
};

class ZYN_API IDecalMaterialTexture : public IMaterialTexture {
 public:
  virtual IsValueSpecifiedEnum Transparency(double& /*value*/) const { return kNotSpecified; }
};

}  // namespace ZYN
