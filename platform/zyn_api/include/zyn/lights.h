// Light sources and their shapes.

#pragma once

#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

class IDirectionalLightData;
class IDiskLightData;
class IDomeLightData;
class ILightShapeData;
class IRectLightData;
class ISphereLightData;

// Shapes that a visitor does not override are ignored.
class ZYN_API LightShapeDataVisitor {
 public:
  virtual ~LightShapeDataVisitor() = default;
  virtual void Visit(const IDiskLightData* /*shape*/) {}
  virtual void Visit(const ISphereLightData* /*shape*/) {}
  virtual void Visit(const IRectLightData* /*shape*/) {}
  virtual void Visit(const IDomeLightData* /*shape*/) {}
  virtual void Visit(const IDirectionalLightData* /*shape*/) {}
  // A shape of none of the kinds above.
  virtual void Visit(const ILightShapeData* /*shape*/) {}
};

class ZYN_API ILightShapeData {
 public:
  virtual ~ILightShapeData() = default;
  virtual void AcceptVisitor(LightShapeDataVisitor* visitor) const { visitor->Visit(this); }
};

class ZYN_API ISphereLightData : public ILightShapeData {
 public:
  void AcceptVisitor(LightShapeDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual double Radius() const = 0;
  virtual bool IsPointLight() const { return false; }
};

class ZYN_API IRectLightData : public ILightShapeData {
 public:
  void AcceptVisitor(LightShapeDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual void Corners(Position& top_left, Position& bottom_left, Position& top_right,
                       Position& bottom_right) const = 0;
  virtual IsValueSpecifiedEnum Direction(UnitVector& /*direction*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum TextureFile(UTF16String& /*path*/) const { return kNotSpecified; }
};

// Light from an environment that surrounds the whole scene.
class ZYN_API IDomeLightData : public ILightShapeData {
 public:
  enum class TextureFormatEnum : int {
    kNone = 0,
    kAutomatic = 1,
    kLatLong = 2,
    kMirroredBall = 3,
    kAngular = 4,
    kCubeMapVerticalCross = 5,
  };

  void AcceptVisitor(LightShapeDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual IsValueSpecifiedEnum TextureFile(UTF16String& /*path*/) const { return kNotSpecified; }
  virtual TextureFormatEnum TextureFormat() const { return TextureFormatEnum::kNone; }
  virtual IsValueSpecifiedEnum GuideRadius(double& /*radius*/) const { return kNotSpecified; }
};

class ZYN_API IDiskLightData : public ILightShapeData {
 public:
  void AcceptVisitor(LightShapeDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual double Radius() const = 0;
  virtual IsValueSpecifiedEnum Direction(UnitVector& /*direction*/) const { return kNotSpecified; }
};

class ZYN_API IDirectionalLightData : public ILightShapeData {
 public:
  void AcceptVisitor(LightShapeDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual IsValueSpecifiedEnum Direction(UnitVector& /*direction*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Angle(double& /*angle*/) const { return kNotSpecified; }
};

class ZYN_API ILight : public IObject, public IVisible, public IUnit, public ITransformable {
 public:
  enum class IntensityUnitEnum : int { kNone = 0, kLumen = 1, kLux = 2 };

  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual void Intensity(double& intensity, IntensityUnitEnum& unit) const = 0;
  // `shape` is lent for the life of the light, and may be null even when specified.
  virtual IsValueSpecifiedEnum LightShapeData(const ILightShapeData*& /*shape*/) const {
    return kNotSpecified;
  }
  virtual Color LightColor() const = 0;
  virtual bool IsColorTemperatureEnabled() const { return false; }
  virtual IsValueSpecifiedEnum ColorTemperature(double& /*temperature*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum IsShadowEnabled(bool& /*enabled*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ShadowColor(Color& /*color*/) const { return kNotSpecified; }
};

}  // namespace ZYN
