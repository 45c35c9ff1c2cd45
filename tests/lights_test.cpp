/*
 * Checks lights in both directions: records read through ILight, and lights written back out as
 * records. The reading tests load a named sample, a whole model or a record parsed from text, then
 * narrow the light's shape data to the expected kind and ask its fields. The writing tests pass a
 * light to Exported and compare the record that comes out. The test of shape defaults joins both,
 * since it loads a bare shape, exports it and looks for the defaults in the result.
 */
#include "support/matchers.h"
#include "zynx_ilight.pb.h"

namespace ZYN::test {
namespace {

// Narrows the light's shape data to one kind. The cast gives null both for a null shape and for a
// shape of another kind, so either case throws before a null pointer is dereferenced.
template <typename Shape>
const Shape& ShapeOf(const ILight& light) {
  const auto* shape = dynamic_cast<const Shape*>(Ask(light, &ILight::LightShapeData).value());
  if (!shape) throw std::runtime_error("The light has no such shape.");
  return *shape;
}

Loaded<ILight> LightWith(std::string_view text) {
  return Loaded<ILight>(Kinds::LIGHT, Parse<ZYNX::PBILight>(text));
}

TEST(LightsTest, ReadsASphereLight) {
  const Loaded<ILight> light(SampleNamed("LIGHT-sphere"), "p:");
  EXPECT_TRUE(light->IsVisible());
  EXPECT_EQ(Ask(*light, &IUnit::LengthUnit), UnitTypeEnum::kFoot);
  EXPECT_EQ(Ask(*light, &IUnit::DisplayLengthUnit), UnitTypeEnum::kInch);
  EXPECT_EQ(*light->Transform(), CountingMatrix(1));

  // Intensity answers through its two parameters. The start value 0.0 differs from the expected
  // 800, so a call that left it alone would fail.
  double intensity = 0.0;
  ILight::IntensityUnitEnum unit = {};
  light->Intensity(intensity, unit);
  EXPECT_EQ(intensity, 800.0);
  EXPECT_EQ(unit, ILight::IntensityUnitEnum::kLux);
  EXPECT_EQ(light->LightColor(), Color(0.1, 0.2, 0.3, 0.4));
  EXPECT_TRUE(light->IsColorTemperatureEnabled());
  EXPECT_EQ(Ask(*light, &ILight::ColorTemperature), 6500.0);
  EXPECT_EQ(Ask(*light, &ILight::IsShadowEnabled), false);
  EXPECT_EQ(Ask(*light, &ILight::ShadowColor), Color(0.5, 0.6, 0.7, 0.8));

  EXPECT_EQ(ShapeOf<ISphereLightData>(*light).Radius(), 2.5);
  EXPECT_TRUE(ShapeOf<ISphereLightData>(*light).IsPointLight());
}

TEST(LightsTest, ReadsTheOtherShapes) {
  const Import model(SampleModel(), "p:");
  const Collector& objects = model.collector();

  const auto& rect = ShapeOf<IRectLightData>(objects.Get<ILight>("p:LIGHT-rect"));
  Position corners[4];
  rect.Corners(corners[0], corners[1], corners[2], corners[3]);
  EXPECT_THAT(corners, ElementsAre(Position(1, 2, 3), Position(4, 5, 6), Position(7, 8, 9),
                                   Position(10, 11, 12)));
  EXPECT_EQ(Ask(rect, &IRectLightData::Direction), UnitVector(13, 14, 15));
  // Backslashes are expected here and forward slashes for the dome, so paths are not brought to
  // one form.
  EXPECT_EQ(Ask(rect, &IRectLightData::TextureFile), u"C:\\nowhere\\screen.png");

  const auto& dome = ShapeOf<IDomeLightData>(objects.Get<ILight>("p:LIGHT-dome"));
  EXPECT_EQ(Ask(dome, &IDomeLightData::TextureFile), u"C:/nowhere/sky.hdr");
  EXPECT_EQ(dome.TextureFormat(), IDomeLightData::TextureFormatEnum::kCubeMapVerticalCross);
  EXPECT_EQ(Ask(dome, &IDomeLightData::GuideRadius), 50.0);

  const auto& disk = ShapeOf<IDiskLightData>(objects.Get<ILight>("p:LIGHT-disk"));
  EXPECT_EQ(disk.Radius(), 1.0);
  EXPECT_EQ(Ask(disk, &IDiskLightData::Direction), UnitVector(2, 3, 4));

  const auto& sun = ShapeOf<IDirectionalLightData>(objects.Get<ILight>("p:LIGHT-directional"));
  EXPECT_EQ(Ask(sun, &IDirectionalLightData::Direction), UnitVector(1, 2, 3));
  EXPECT_EQ(Ask(sun, &IDirectionalLightData::Angle), 4.0);
}

TEST(LightsTest, AbsentFieldsTakeTheirDefaults) {
  const Loaded<ILight> light = LightWith("");
  EXPECT_FALSE(light->IsVisible());
  EXPECT_EQ(Ask(*light, &IUnit::LengthUnit), UnitTypeEnum::kMeter);
  EXPECT_EQ(Ask(*light, &IUnit::DisplayLengthUnit), UnitTypeEnum::kMeter);
  EXPECT_EQ(light->LightColor(), Color(0, 0, 0, 0));
  // The null shape still counts as specified: value() would throw on an empty answer.
  EXPECT_EQ(Ask(*light, &ILight::LightShapeData).value(), nullptr);

  // Once a unit message exists, the meter default no longer applies: the length unit it leaves out
  // reads as kNull.
  const Loaded<ILight> with_units = LightWith("unit { display_angle_unit: DEGREE }");
  EXPECT_EQ(Ask(*with_units, &IUnit::LengthUnit), UnitTypeEnum::kNull);
  EXPECT_EQ(Ask(*with_units, &IUnit::DisplayAngleUnit), std::nullopt);
}

TEST(LightsTest, AbsentShapeFieldsTakeTheirDefaults) {
  const std::string down = "direction { vector { z: -1 } }";
  const std::string corners = "top_left {} bottom_left {} top_right {} bottom_right {} ";
  // Pairs a stored shape with the fields it must come back with. A bare disk, for example, returns
  // with a direction whose z is -1.
  const std::pair<std::string, std::string> cases[] = {
      {"rect {}", "rect { " + corners + down + " }"},
      {"dome { format: LATLONG }", "dome { guide_radius: 10000 }"},
      {"disk {}", "disk { " + down + " }"},
      {"direction {}", "direction { angle: 0 " + down + " }"},
  };
  for (const auto& [stored, answered] : cases) {
    // Exporting an empty light supplies the fields that do not depend on the shape, and the merge
    // adds the answered shape to them.
    auto expected = Exported(*LightWith("")).RecordOf<ZYNX::PBILight>("");
    expected.MergeFrom(Parse<ZYNX::PBILight>(answered));
    EXPECT_TRUE(SameRecord(Exported(*LightWith(stored)).RecordOf<ZYNX::PBILight>(""), expected));
  }
}

// Hands the visitor a null shape of its kind.
template <typename Shape>
class NoShape : public ILightShapeData {
  // The cast gives the null pointer a type, which selects the Visit overload for Shape.
  void AcceptVisitor(LightShapeDataVisitor* visitor) const override {
    visitor->Visit(static_cast<const Shape*>(nullptr));
  }
};

TEST(LightsTest, AShapeThatHandsOverNothingGetsNoShapeData) {
  class Light : public HostObject<ILight> {
   public:
    explicit Light(const ILightShapeData& shape) : shape_(shape) {}
    void Intensity(double& /*intensity*/, IntensityUnitEnum& /*unit*/) const override {}
    Color LightColor() const override { return {}; }
    IsValueSpecifiedEnum LightShapeData(const ILightShapeData*& shape) const override {
      shape = &shape_;
      return kSpecified;
    }

   private:
    // Held by reference, so the shape has to outlive the light.
    const ILightShapeData& shape_;
  };
  const NoShape<IDiskLightData> disk;
  const NoShape<ISphereLightData> sphere;
  const NoShape<IRectLightData> rect;
  const NoShape<IDomeLightData> dome;
  const NoShape<IDirectionalLightData> directional;
  for (const ILightShapeData* shape :
       std::initializer_list<const ILightShapeData*>{&disk, &sphere, &rect, &dome, &directional}) {
    // A shape message without fields would still set the oneof, so this tells "no shape" from
    // "empty shape".
    EXPECT_EQ(Exported(Light(*shape)).RecordOf<ZYNX::PBILight>("host").shapedata_case(),
              ZYNX::PBILight::SHAPEDATA_NOT_SET);
  }
}

}  // namespace
}  // namespace ZYN::test
