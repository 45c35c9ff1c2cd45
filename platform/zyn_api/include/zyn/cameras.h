/*
 * Describes a point of view as questions that an implementing class answers. It must supply the
 * projection type, the position and the two direction vectors; the other camera settings default
 * to not specified, and a section camera to no planes. Optional values come back through a
 * reference parameter while the return value says whether there is one, so a caller checks the
 * return value before it reads the argument.
 */
#pragma once

#include <cstdint>

#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

class ZYN_API ICamera : public IObject, public IVisible, public ITransformable {
 public:
  enum class CameraTypeEnum : int { kParallel = 0, kPerspective = 1 };
  enum class StereoRoleEnum : int { kLeft = 0, kRight = 1, kMono = 2 };

  // Here `this` is an ICamera, so a section camera reaches the visitor as an ICamera too, unless
  // its class overrides this again.
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual CameraTypeEnum Type() const = 0;
  virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
  virtual Position CameraPosition() const = 0;
  // The direction of view.
  virtual UnitVector CameraVector() const = 0;
  virtual UnitVector CameraUpVector() const = 0;
  virtual IsValueSpecifiedEnum DistanceToViewPlane(double& /*distance*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum ViewWindowAspectRatio(double& /*ratio*/) const {
    return kNotSpecified;
  }
  // Measured horizontally.
  virtual IsValueSpecifiedEnum ViewAngle(double& /*angle*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ViewWindowHeightForParallelCamera(double& /*height*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum IsDepthFieldDefined(bool& /*defined*/) const {
    return kNotSpecified;
  }
  // A whole plane rather than a distance, and specified independently of the far one.
  virtual IsValueSpecifiedEnum NearPlane(Plane& /*plane*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum FarPlane(Plane& /*plane*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum VerticalAperture(double& /*aperture*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum VerticalApertureOffset(double& /*offset*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum HorizontalApertureOffset(double& /*offset*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum FStop(double& /*f_stop*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum StereoRole(StereoRoleEnum& /*role*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Exposure(double& /*exposure*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ShutterOpenTime(double& /*time*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ShutterCloseTime(double& /*time*/) const { return kNotSpecified; }
};

// Shows the model cut open.
class ZYN_API ISectionCamera : public ICamera {
 public:
  // While this stays 0 no planes are announced, so a class that overrides SectioningPlaneAt() has
  // to override this as well.
  virtual std::uint64_t SectioningPlaneCount() const { return 0; }
  // The default answers any index with a default Plane and does not throw, so only the count tells
  // which planes are real.
  virtual Plane SectioningPlaneAt(std::uint64_t /*index*/) const { return {}; }
  // How the cuts combine, in a notation of the host's.
  virtual UTF8String SectioningOperations() const { return {}; }
};

}  // namespace ZYN
