#include "support/matchers.h"
#include "zynx_isection_camera.pb.h"

namespace ZYN::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(CamerasTest, ReadsACamera) {
  const Loaded<ICamera> camera(SampleNamed("CAMERA"), "p:");
  EXPECT_EQ(dynamic_cast<const ISectionCamera*>(&*camera), nullptr);
  EXPECT_EQ(camera->Type(), ICamera::CameraTypeEnum::kPerspective);
  EXPECT_EQ(Ask(*camera, &ICamera::LengthUnit), UnitTypeEnum::kMeter);
  EXPECT_EQ(camera->CameraPosition(), Position(1, 2, 3));
  EXPECT_EQ(camera->CameraVector(), UnitVector(4, 5, 6));
  EXPECT_EQ(camera->CameraUpVector(), UnitVector(7, 8, 9));
  EXPECT_EQ(Ask(*camera, &ICamera::DistanceToViewPlane), 10);
  EXPECT_EQ(Ask(*camera, &ICamera::ViewWindowAspectRatio), 11);
  EXPECT_EQ(Ask(*camera, &ICamera::ViewAngle), 12);
  EXPECT_EQ(Ask(*camera, &ICamera::ViewWindowHeightForParallelCamera), 13);
  EXPECT_EQ(Ask(*camera, &ICamera::IsDepthFieldDefined), true);
  EXPECT_EQ(Ask(*camera, &ICamera::NearPlane), Plane({14, 15, 16}, {17, 18, 19}, {20, 21, 22}));
  EXPECT_EQ(Ask(*camera, &ICamera::FarPlane), Plane({23, 24, 25}, {26, 27, 28}));
  EXPECT_EQ(Ask(*camera, &ICamera::VerticalAperture), 29);
  EXPECT_EQ(Ask(*camera, &ICamera::VerticalApertureOffset), 30);
  EXPECT_EQ(Ask(*camera, &ICamera::HorizontalApertureOffset), 31);
  EXPECT_EQ(Ask(*camera, &ICamera::FStop), 32);
  EXPECT_EQ(Ask(*camera, &ICamera::Exposure), 33);
  EXPECT_EQ(Ask(*camera, &ICamera::ShutterOpenTime), 34);
  EXPECT_EQ(Ask(*camera, &ICamera::ShutterCloseTime), 35);
  EXPECT_EQ(Ask(*camera, &ICamera::StereoRole), ICamera::StereoRoleEnum::kRight);
  EXPECT_EQ(*camera->Transform(), CountingMatrix(1));
  EXPECT_FALSE(camera->IsVisible());
}

TEST(CamerasTest, ReadsASectionCamera) {
  const Loaded<ISectionCamera> camera(SampleNamed("SECTION_CAMERA"), "p:");
  EXPECT_EQ(camera->Type(), ICamera::CameraTypeEnum::kParallel);
  EXPECT_EQ(Ask(*camera, &ICamera::IsDepthFieldDefined), false);
  EXPECT_EQ(camera->SectioningOperations(), "0 and 1");
  EXPECT_EQ(camera->SectioningPlaneCount(), 2u);
  EXPECT_EQ(camera->SectioningPlaneAt(0), Plane({4, 0, 0}, {1, 0, 0}));
  EXPECT_THAT([&] { camera->SectioningPlaneAt(2); },
              ThrowsMessage<std::out_of_range>(StrEq("invalid vector subscript")));
}

TEST(CamerasTest, AnEmptyRecordIsAVisibleCameraWithTheNullUnit) {
  const Loaded<ICamera> camera(Kinds::CAMERA, ZYNX::PBICamera(), "p:");
  EXPECT_EQ(camera->Id(), "p:");
  EXPECT_EQ(Ask(*camera, &ICamera::LengthUnit), UnitTypeEnum::kNull);
  EXPECT_TRUE(SameAsText(Exported(*camera).RecordOf<ZYNX::PBICamera>("p:"), R"(
      object { id: "p:" } position {} vector { vector {} } up { vector {} }
      visible { is_visible: true } matrix {})"));
}

TEST(CamerasTest, ReadsValuesThatTheWriterNeverStores) {
  const Loaded<ICamera> camera(Kinds::CAMERA, Parse<ZYNX::PBICamera>(R"(
      type: 5 stereo_role: 7 is_depth_field_defined: nan
      matrix { matrix3d { element: [1, 2, 3] } })"));
  EXPECT_EQ(camera->Type(), ICamera::CameraTypeEnum::kPerspective);
  EXPECT_EQ(Ask(*camera, &ICamera::StereoRole), ICamera::StereoRoleEnum::kMono);
  EXPECT_EQ(Ask(*camera, &ICamera::IsDepthFieldDefined), true);
  EXPECT_EQ(camera->Transform(), nullptr);
}

class HostCamera : public HostObject<ISectionCamera> {
 public:
  CameraTypeEnum Type() const override { return CameraTypeEnum{2}; }
  Position CameraPosition() const override { return {}; }
  UnitVector CameraVector() const override { return {}; }
  UnitVector CameraUpVector() const override { return {}; }
  // Claims a role without giving one.
  IsValueSpecifiedEnum StereoRole(StereoRoleEnum& /*role*/) const override { return kSpecified; }
  std::uint64_t SectioningPlaneCount() const override { return 1; }
  Plane SectioningPlaneAt(std::uint64_t /*index*/) const override {
    return Plane({1, 2, 3}, {0, 0, 1}, {0, 1, 0});
  }
  UTF8String SectioningOperations() const override { return {"cut\0off", 7}; }
};

TEST(CamerasTest, WritesOddValuesAsTheFormatAllows) {
  const auto record = Exported(HostCamera()).RecordOf<ZYNX::PBISectionCamera>("host");
  EXPECT_EQ(record.camera().type(), ZYNX::PBICamera::PERSPECTIVE);
  EXPECT_EQ(record.camera().stereo_role(), ZYNX::PBICamera::MONO);
  EXPECT_EQ(record.sectioning_operations(), "cut");
}

TEST(CamerasTest, APlaneKeepsItsReferenceDirection) {
  const Import model(Exported(HostCamera()).path());
  const Plane plane = model.collector().Get<ISectionCamera>("host").SectioningPlaneAt(0);
  EXPECT_EQ(Ask(plane, &Plane::ReferenceDirection), UnitVector(0, 1, 0));
}

TEST(CamerasTest, ASectionCameraWithoutCameraHasTheValuesOfAnEmptyOne) {
  const Loaded<ISectionCamera> camera(Kinds::SECTION_CAMERA, Parse<ZYNX::PBISectionCamera>(R"(
      sectioning_planes { origin { x: 1 } })"));
  EXPECT_TRUE(camera->IsVisible());
  EXPECT_EQ(camera->Transform(), nullptr);
  EXPECT_EQ(Ask(*camera, &ICamera::LengthUnit), UnitTypeEnum::kNull);
  EXPECT_EQ(Ask(*camera, &ICamera::ViewAngle), std::nullopt);
  EXPECT_EQ(camera->SectioningPlaneAt(0), Plane({1, 0, 0}, {}));
  EXPECT_THAT([&] { camera->SectioningPlaneAt(1); },
              ThrowsMessage<std::out_of_range>(StrEq("invalid vector subscript")));
}

}  // namespace
}  // namespace ZYN::test
