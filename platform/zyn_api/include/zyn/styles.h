// How surfaces, curves and points are drawn.

#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

// Textures are named by the id of an IMaterialTexture.
class ZYN_API IRenderStyle : public IObject {
 public:
  enum class ShadingModelType : int {
    kNone = 0,
    kPhong = 1,
    kPhongE = 2,
    kBlinn = 3,
    kLambert = 4,
    kGouraud = 5,
  };
  enum class PointStyleMarkerTypeEnum : int {
    kDot = 0,
    kX = 1,
    kPlus = 2,
    kAsterisk = 3,
    kSquare = 4,
    kTriangle = 5,
    kCircle = 6,
    kDiamond = 7,
    kFilledSquare = 8,
    kFilledTriangle = 9,
    kFilledCircle = 10,
    kFilledDiamond = 11,
  };
  enum class CurveStyleFontTypeEnum : int {
    kContinuous = 0,
    kIsoDash = 1,
    kIsoDashSpace = 2,
    kIsoLongDashDot = 3,
    kIsoLongDashDoubleDot = 4,
    kIsoLongDashTripleDot = 5,
    kIsoDot = 6,
    kIsoLongDashShortDash = 7,
    kIsoLongDashDoubleShortDash = 8,
    kIsoDashDot = 9,
    kIsoDoubleDashDot = 10,
    kIsoDashDoubleDot = 11,
    kIsoDoubleDashDoubleDot = 12,
    kIsoDashTripleDot = 13,
    kIsoDoubleDashTripleDot = 14,
  };
  enum class CurveStyleFillTypeEnum : int { kSolid = 0 };

  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual IsValueSpecifiedEnum DiffuseColor(Color& /*color*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum DiffuseTexture(UTF8String& /*id*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum DiffuseFactor(double& /*factor*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum AmbientColor(Color& /*color*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum AmbientTexture(UTF8String& /*id*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum AmbientFactor(double& /*factor*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum EmissionColor(Color& /*color*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum EmissionTexture(UTF8String& /*id*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum EmissionFactor(double& /*factor*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum SpecularColor(Color& /*color*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum SpecularTexture(UTF8String& /*id*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum SpecularFactor(double& /*factor*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Shininess(double& /*shininess*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ShaderType(ShadingModelType& /*type*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum Reflection(double& /*reflection*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Eccentricity(double& /*value*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Rolloff(double& /*rolloff*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Transparency(Color& /*color*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Transparency(double& /*value*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum TransparencyTexture(UTF8String& /*id*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum BumpMap(UTF8String& /*id*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum CutoutTexture(UTF8String& /*id*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum PointStyleMarker(PointStyleMarkerTypeEnum& /*marker*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum PointStyleMarkerSize(double& /*size*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum CurveStyleFont(CurveStyleFontTypeEnum& /*font*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum CurveStyleWidth(double& /*width*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum CurveStyleFillArea(CurveStyleFillTypeEnum& /*fill*/) const {
    return kNotSpecified;
  }
};

// An appearance in the Rubex library's own encoding, which is opaque here.
class ZYN_API RubexSerializedAsset {
 public:
  const UTF8String& AssetReferenceId() const { return asset_reference_id_; }
  // DataLength bytes, lent until the next SetData. May be null when there are none.
  const char* Data() const { return data_.data(); }
  std::size_t DataLength() const { return data_.size(); }
  // A number that travels with the asset. It says nothing about the length of Data.
  std::size_t BufferSize() const { return buffer_size_; }

  void SetAssetReferenceId(UTF8String id) { asset_reference_id_ = std::move(id); }
  // Copies the bytes.
  void SetData(const char* data, std::size_t length) { data_ = std::vector(data, data + length); }
  void SetBufferSize(std::size_t size) { buffer_size_ = size; }

 private:
  UTF8String asset_reference_id_;
  std::vector<char> data_;
  std::size_t buffer_size_ = 0;
};

class ZYN_API IRubexRenderStyle : public IRenderStyle {
 public:
  // Lent for the life of the style. May be null.
  virtual const RubexSerializedAsset* SerializedAsset() const { return nullptr; }
  virtual IsValueSpecifiedEnum RubexLibraryId(UTF16String& /*id*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum AssetDefinitionId(UTF16String& /*id*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum AssetInstanceVersionGUID(UTF16String& /*guid*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum BestFitDiffuseColor(Color& /*color*/) const { return kNotSpecified; }
};

class ZYN_API IMaterialXRenderStyle : public IRenderStyle {
 public:
  virtual IsValueSpecifiedEnum MaterialXContent(Blob& /*content*/) const { return kNotSpecified; }
  virtual std::uint64_t FileReferenceCount() const { return 0; }
  // `source` is a path as the content spells it, and `resolved` is where that file lies.
  virtual IsValueSpecifiedEnum FileReferenceAt(std::uint64_t /*index*/, UTF16String& /*source*/,
                                               UTF16String& /*resolved*/) const {
    return kNotSpecified;
  }
  // Answers from the first reference with this source. Empty when there is none.
  virtual UTF16String ResolvedFileReference(const UTF16String& source) const;
};

}  // namespace ZYN
