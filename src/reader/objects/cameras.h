/*
 * Keeps a loaded camera in memory and answers the ICamera and ISectionCamera getters from it. Load
 * takes the protobuf record, and the getters read nothing but the members, so an object must be
 * loaded before it is handed out; until then it shows the defaults given below. One template
 * serves both interfaces, and the section camera adds its cutting planes and operations on top.
 * Values that a camera may lack are optionals, and their getters return whether the value is
 * specified next to the value itself.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <zyn/cameras.h>

#include "reader/objects/object.h"
#include "zynx_icamera.pb.h"
#include "zynx_isection_camera.pb.h"

namespace ZYN {

// With ICamera, the class of plain cameras; with ISectionCamera, the layer under section cameras.
template <typename T>
class ZYNXCamera : public ZYNXObject<T> {
 public:
  // Takes the plain camera record whichever interface T is. The Load of the section camera has
  // another parameter type and hides this one, so a derived class must name the base to reach it.
  void Load(const ZYNX::PBICamera& record);

  ICamera::CameraTypeEnum Type() const override { return type_; }
  // Unlike geometry, a camera answers with the null unit too.
  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override {
    return AnswerWith(length_unit_, unit);
  }
  Position CameraPosition() const override { return position_; }
  UnitVector CameraVector() const override { return view_vector_; }
  UnitVector CameraUpVector() const override { return up_vector_; }
  IsValueSpecifiedEnum DistanceToViewPlane(double& distance) const override {
    return Answer(view_plane_distance_, distance);
  }
  IsValueSpecifiedEnum ViewWindowAspectRatio(double& ratio) const override {
    return Answer(aspect_ratio_, ratio);
  }
  IsValueSpecifiedEnum ViewAngle(double& angle) const override {
    return Answer(view_angle_, angle);
  }
  IsValueSpecifiedEnum ViewWindowHeightForParallelCamera(double& height) const override {
    return Answer(window_height_, height);
  }
  IsValueSpecifiedEnum IsDepthFieldDefined(bool& defined) const override {
    return Answer(depth_field_defined_, defined);
  }
  IsValueSpecifiedEnum NearPlane(Plane& plane) const override { return Answer(near_plane_, plane); }
  IsValueSpecifiedEnum FarPlane(Plane& plane) const override { return Answer(far_plane_, plane); }
  IsValueSpecifiedEnum VerticalAperture(double& aperture) const override {
    return Answer(vertical_aperture_, aperture);
  }
  IsValueSpecifiedEnum VerticalApertureOffset(double& offset) const override {
    return Answer(vertical_offset_, offset);
  }
  IsValueSpecifiedEnum HorizontalApertureOffset(double& offset) const override {
    return Answer(horizontal_offset_, offset);
  }
  IsValueSpecifiedEnum FStop(double& f_stop) const override { return Answer(f_stop_, f_stop); }
  IsValueSpecifiedEnum StereoRole(ICamera::StereoRoleEnum& role) const override {
    return Answer(stereo_role_, role);
  }
  IsValueSpecifiedEnum Exposure(double& exposure) const override {
    return Answer(exposure_, exposure);
  }
  IsValueSpecifiedEnum ShutterOpenTime(double& time) const override {
    return Answer(shutter_open_, time);
  }
  IsValueSpecifiedEnum ShutterCloseTime(double& time) const override {
    return Answer(shutter_close_, time);
  }

  bool IsVisible() const override { return visible_; }
  // Null when the camera has no matrix, so callers must test the result. Otherwise it points into
  // this object and is valid only as long as the camera lives.
  const Matrix3d* Transform() const override { return transform_ ? &*transform_ : nullptr; }

 private:
  // Type() has no way to report a missing type, so this default is what it gives until another is
  // set.
  ICamera::CameraTypeEnum type_ = ICamera::CameraTypeEnum::kParallel;
  UnitTypeEnum length_unit_ = UnitTypeEnum::kNull;
  Position position_;
  UnitVector view_vector_;
  UnitVector up_vector_;
  // An empty optional keeps a missing value apart from a stored 0.0, which a plain double could
  // not do.
  std::optional<double> view_plane_distance_;
  std::optional<double> aspect_ratio_;
  std::optional<double> view_angle_;
  std::optional<double> window_height_;
  std::optional<bool> depth_field_defined_;
  std::optional<Plane> near_plane_;
  std::optional<Plane> far_plane_;
  bool visible_ = true;
  std::optional<Matrix3d> transform_;
  std::optional<double> f_stop_;
  std::optional<double> vertical_aperture_;
  std::optional<double> vertical_offset_;
  std::optional<double> horizontal_offset_;
  std::optional<double> shutter_open_;
  std::optional<double> shutter_close_;
  std::optional<double> exposure_;
  std::optional<ICamera::StereoRoleEnum> stereo_role_;
};

// These declarations stop each includer from instantiating the template itself. Load has no body
// in this header, so a third interface would need its own explicit instantiation where that body
// is.
extern template class ZYNXCamera<ICamera>;
extern template class ZYNXCamera<ISectionCamera>;

class ZYNXSectionCamera : public ZYNXCamera<ISectionCamera> {
 public:
  void Load(const ZYNX::PBISectionCamera& record);

  std::uint64_t SectioningPlaneCount() const override { return planes_.size(); }
  // The index counts from zero and must be below SectioningPlaneCount(): with three planes, 0, 1
  // and 2 are valid.
  Plane SectioningPlaneAt(std::uint64_t index) const override { return At(planes_, index); }
  UTF8String SectioningOperations() const override { return operations_; }

 private:
  std::vector<Plane> planes_;
  UTF8String operations_;
};

}  // namespace ZYN
