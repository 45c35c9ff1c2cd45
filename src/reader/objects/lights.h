// A light and the shapes that it can own. A shape's direction, angle and guide radius are always
// specified: where the record has none, a default stands in.

#pragma once

#include <memory>
#include <optional>

#include <zyn/lights.h>

#include "reader/objects/object.h"
#include "zynx_ilight.pb.h"

namespace ZYN {

// The two values do not affect each other: a record with radius 0.5 and the point flag set answers
// with both.
class ZYNXSphereLightData : public ISphereLightData {
 public:
  void Load(const ZYNX::PBISphereLightData& record);

  double Radius() const override { return radius_; }
  bool IsPointLight() const override { return is_point_light_; }

 private:
  double radius_ = 0.0;
  bool is_point_light_ = false;
};

// Keeps all four corners as the record gives them and derives none from the others, so a change to
// one has no effect on the rest.
class ZYNXRectLightData : public IRectLightData {
 public:
  void Load(const ZYNX::PBIRectLightData& record, const ZYNXImporterContext* context);

  void Corners(Position& top_left, Position& bottom_left, Position& top_right,
               Position& bottom_right) const override;
  IsValueSpecifiedEnum Direction(UnitVector& direction) const override {
    return AnswerWith(direction_, direction);
  }
  // Not specified when the record has no texture; otherwise the path as resolved during Load.
  IsValueSpecifiedEnum TextureFile(UTF16String& path) const override {
    return Answer(texture_file_, path);
  }

 private:
  UnitVector direction_;
  Position top_left_;
  Position bottom_left_;
  Position top_right_;
  Position bottom_right_;
  std::optional<UTF16String> texture_file_;
};

class ZYNXDomeLightData : public IDomeLightData {
 public:
  void Load(const ZYNX::PBIDomeLightData& record, const ZYNXImporterContext* context);

  IsValueSpecifiedEnum TextureFile(UTF16String& path) const override {
    return Answer(texture_file_, path);
  }
  // A format means something only with a texture. A record that names a format but no file answers
  // kNone, while `format_` still holds the converted value.
  TextureFormatEnum TextureFormat() const override {
    return texture_file_ ? format_ : TextureFormatEnum::kNone;
  }
  IsValueSpecifiedEnum GuideRadius(double& radius) const override {
    return AnswerWith(guide_radius_, radius);
  }

 private:
  std::optional<UTF16String> texture_file_;
  TextureFormatEnum format_ = TextureFormatEnum::kNone;
  // Survives Load only when the record has no radius; a stored 0 replaces it.
  double guide_radius_ = 10000.0;
};

class ZYNXDiskLightData : public IDiskLightData {
 public:
  void Load(const ZYNX::PBIDiskLightData& record);

  double Radius() const override { return radius_; }
  IsValueSpecifiedEnum Direction(UnitVector& direction) const override {
    return AnswerWith(direction_, direction);
  }

 private:
  double radius_ = 0.0;
  UnitVector direction_;
};

// Has no position or size, only where the light points and its angle.
class ZYNXDirectionalLightData : public IDirectionalLightData {
 public:
  void Load(const ZYNX::PBIDirectonalLightData& record);

  IsValueSpecifiedEnum Direction(UnitVector& direction) const override {
    return AnswerWith(direction_, direction);
  }
  // Load reads the angle without a presence test, so a caller cannot tell an absent angle from a
  // stored default.
  IsValueSpecifiedEnum Angle(double& angle) const override { return AnswerWith(angle_, angle); }

 private:
  UnitVector direction_;
  double angle_ = 0.0;
};

// Owns its shape and matrix, so the pointers from LightShapeData and Transform end with the light.
// Load expects a fresh object: when the record lacks a unit or a shape, the earlier one stays in
// place.
class ZYNXLight : public ZYNXObject<ILight> {
 public:
  void Load(const ZYNX::PBILight& record);

  // Number and unit go out together, since the number cannot be read without its unit.
  void Intensity(double& intensity, IntensityUnitEnum& unit) const override {
    intensity = intensity_;
    unit = intensity_unit_;
  }
  // Specified even when it is null.
  IsValueSpecifiedEnum LightShapeData(const ILightShapeData*& shape) const override {
    return AnswerWith(shape_.get(), shape);
  }
  Color LightColor() const override { return color_; }
  bool IsColorTemperatureEnabled() const override { return color_temperature_enabled_; }
  // Independent of the flag above: a record with 6500 and the flag off still answers 6500 here.
  IsValueSpecifiedEnum ColorTemperature(double& temperature) const override {
    return Answer(color_temperature_, temperature);
  }
  // Three outcomes: on, off, or not specified when the record is silent.
  IsValueSpecifiedEnum IsShadowEnabled(bool& enabled) const override {
    return Answer(shadow_enabled_, enabled);
  }
  IsValueSpecifiedEnum ShadowColor(Color& color) const override {
    return Answer(shadow_color_, color);
  }

  bool IsVisible() const override { return visible_; }
  // A light answers with the null unit too, and keeps no display angle unit.
  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override {
    return AnswerWith(units_.length, unit);
  }
  IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override {
    return AnswerWith(units_.display_length, unit);
  }
  // Never null. It points at the member, so a further Load changes the matrix under a caller that
  // kept the pointer.
  const Matrix3d* Transform() const override { return &transform_; }

 private:
  // Sets `shape_` only if the record has a shape that it knows.
  void LoadShapeData(const ZYNX::PBILight& record);

  bool visible_ = false;
  Units units_ = {.length = UnitTypeEnum::kMeter, .display_length = UnitTypeEnum::kMeter};
  Matrix3d transform_;
  // Deleted through the interface, which therefore needs a virtual destructor. The const keeps
  // callers from changing a shape that the light owns.
  std::unique_ptr<const ILightShapeData> shape_;
  double intensity_ = 0.0;
  IntensityUnitEnum intensity_unit_ = IntensityUnitEnum::kNone;
  Color color_;
  bool color_temperature_enabled_ = false;
  std::optional<double> color_temperature_;
  std::optional<bool> shadow_enabled_;
  std::optional<Color> shadow_color_;
};

}  // namespace ZYN
