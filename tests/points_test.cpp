/*
 * Loads sample points, sketches, coordinate systems and work features and checks what their
 * getters give. Getters with out parameters go through Values, which presets the outputs so that
 * an unassigned one can be recognized. Other tests export objects and compare the stored records:
 * WrittenAgain takes a single record through loading and export, and the last test writes a change
 * set, then reads its root record and its rows.
 */
#include <array>

#include "support/matchers.h"
#include "zynx_ipoint.pb.h"
#include "zynx_isketch.pb.h"
#include "zynx_iwork_feature.pb.h"

namespace ZYN::test {
namespace {

// No coordinate expected in these tests has this value; the largest is 15. An output that still
// holds it was not assigned.
constexpr double kUntouched = 99;

// What a getter leaves in its out parameters.
template <typename Object, typename Result, typename... Out>
std::vector<double> Values(const Object& object, Result (Object::*getter)(Out&...) const) {
  // The array's size comes from the getter's own signature, so the same helper serves getters with
  // three outputs and DisplayRange with six.
  std::array<double, sizeof...(Out)> values = {};
  values.fill(kUntouched);
  // std::apply treats the array as a tuple and passes its elements by reference, so the getter
  // writes straight into it. This compiles only if each out parameter is a double.
  std::apply([&](Out&... out) { (object.*getter)(out...); }, values);
  return {values.begin(), values.end()};
}

TEST(PointsTest, ReadsAPoint) {
  const Loaded<IPoint> point(SampleNamed("POINT"), "p:");
  ExpectSampleGeometry(*point);
  EXPECT_EQ(Position(point->X(), point->Y(), point->Z()), Position(1, 2, 3));
  EXPECT_EQ(Ask(*point, &IPoint::IsGraphicPMI_ex), false);
}

TEST(PointsTest, ReadsASketch) {
  const Loaded<ISketch> sketch(SampleNamed("SKETCH"), "p:");
  ExpectSampleGeometry(*sketch);
  EXPECT_EQ(sketch->SketchType(), ISketch::SketchTypeEnum::kSketch3D);
  // The ids of referenced objects come back with the prefix that was passed on loading.
  EXPECT_EQ(sketch->Curves(), (IdSet{"p:CURVE", "p:GMK_CURVE", "p:CURVE"}));
  EXPECT_EQ(sketch->Points(), IdSet{"p:POINT"});
}

TEST(PointsTest, ReadsACoordinateSystem) {
  const Loaded<ICoordSys> system(SampleNamed("COORD_SYS"), "p:");
  ExpectSampleGeometry(*system);
  EXPECT_THAT(Values(*system, &ICoordSys::Origin), ElementsAre(1, 2, 3));
  EXPECT_THAT(Values(*system, &ICoordSys::XAxis), ElementsAre(4, 5, 6));
  EXPECT_THAT(Values(*system, &ICoordSys::YAxis), ElementsAre(7, 8, 9));
}

TEST(PointsTest, ReadsWorkFeatures) {
  const Loaded<IWorkPoint> point(SampleNamed("WORK_POINT"), "p:");
  ExpectSampleGeometry(*point);
  EXPECT_THAT(Values(*point, &IWorkPoint::Position), ElementsAre(1, 2, 3));

  const Loaded<IWorkAxis> axis(SampleNamed("WORK_AXIS"), "p:");
  ExpectSampleGeometry(*axis);
  EXPECT_THAT(Values(*axis, &IWorkAxis::StartPoint), ElementsAre(1, 2, 3));
  EXPECT_THAT(Values(*axis, &IWorkAxis::EndPoint), ElementsAre(4, 5, 6));
  EXPECT_THAT(Values(*axis, &IWorkAxis::Axis), ElementsAre(7, 8, 9));

  const Loaded<IWorkPlane> plane(SampleNamed("WORK_PLANE"), "p:");
  ExpectSampleGeometry(*plane);
  EXPECT_THAT(Values(*plane, &IWorkPlane::Origin), ElementsAre(1, 2, 3));
  EXPECT_THAT(Values(*plane, &IWorkPlane::Normal), ElementsAre(4, 5, 6));
  EXPECT_THAT(Values(*plane, &IWorkPlane::Reference), ElementsAre(7, 8, 9));
  EXPECT_THAT(Values(*plane, &IWorkPlane::DisplayRange), ElementsAre(10, 11, 12, 13, 14, 15));
}

// The record that `text` becomes when it is loaded and exported, without the geometry part.
template <typename Record>
Record WrittenAgain(ObjectKind kind, std::string_view text) {
  auto record = Exported{*Loaded<IObject>(kind, Parse<Record>(text))}.template RecordOf<Record>("");
  record.clear_geometry();
  return record;
}

TEST(PointsTest, WhatIsAbsentIsZeroOrStaysUnspecified) {
  EXPECT_TRUE(SameAsText(WrittenAgain<ZYNX::PBIPoint>(Kinds::POINT, ""), "point {}"));
  // The number 7 does not come back: the record is written without a sketch type.
  EXPECT_TRUE(SameAsText(WrittenAgain<ZYNX::PBISketch>(Kinds::SKETCH, "sketch_type: 7"),
                         "curves {} points {}"));
  // Origin and normal are written as empty messages even if the loaded record lacks them.
  // Reference and display range appear only if they were present.
  EXPECT_TRUE(
      SameAsText(WrittenAgain<ZYNX::PBIWorkPlane>(Kinds::WORK_PLANE, ""), "origin {} normal {}"));
  // An empty reference still counts as present, and a range with just a maximum gains an empty
  // minimum.
  EXPECT_TRUE(SameAsText(
      WrittenAgain<ZYNX::PBIWorkPlane>(Kinds::WORK_PLANE,
                                       "reference {} display_range { max_point { x: 1 } }"),
      "origin {} normal {} reference {} display_range { min_point {} max_point { x: 1 } }"));

  const Loaded<IWorkPlane> plane(Kinds::WORK_PLANE, ZYNX::PBIWorkPlane());
  EXPECT_THAT(Values(*plane, &IWorkPlane::Reference), testing::Each(kUntouched));
  EXPECT_THAT(Values(*plane, &IWorkPlane::DisplayRange), testing::Each(kUntouched));
}

TEST(PointsTest, APointIsAskedForItsCoordinatesLastToFirst) {
  // Answers each query with the number of queries before it.
  class CountingPoint : public HostObject<IPoint> {
   public:
    double X() const override { return queries_++; }
    double Y() const override { return queries_++; }
    double Z() const override { return queries_++; }

   private:
    mutable int queries_ = 0;
  };
  auto record = Exported(CountingPoint()).RecordOf<ZYNX::PBIPoint>("host");
  // Z is asked first and gets 0, which the text form leaves out as a default. Y then gets 1 and X
  // gets 2.
  EXPECT_TRUE(SameAsText(record.point(), "x: 2 y: 1"));
}

TEST(PointsTest, AChangeSetHoldsWorkFeaturesWithoutListingThem) {
  const char* const ids[] = {"WORK_POINT", "POINT",     "WORK_AXIS", "SKETCH",
                             "WORK_PLANE", "COORD_SYS", "CURVE",     "GMK_CURVE"};
  const TempFolder folder;
  const std::filesystem::path path = folder / "changes.zynx";
  {
    // The exporter's life ends with this block, before the file is opened for reading.
    ZYNXUpdateExporter exporter(PathOf(path));
    for (const char* id : ids) ExportObject(exporter, *Loaded<IObject>(SampleNamed(id)));
    exporter.ExportRoot();
  }
  // Five of the eight exported ids are listed, in the order of export; the work point, axis and
  // plane are left out.
  EXPECT_THAT(StoredRecord<ZYNX::PBRoot>(path, "root.zx").delta_metadata().updated_object_ids(),
              ElementsAre("POINT", "SKETCH", "COORD_SYS", "CURVE", "GMK_CURVE"));
  // The three unlisted objects are stored all the same, each in a row with its own kind.
  for (const char* id : ids) EXPECT_EQ(RowOf(path, id).type(), SampleNamed(id).kind);
}

}  // namespace
}  // namespace ZYN::test
