/*
 * Checks how curves and their geometry data travel between records and the framework's interfaces.
 * In a record each piece of data is packed in a protobuf Any; the reader unpacks it into an object
 * of the matching data type, which DataOf casts and Query interrogates. Query returns the result
 * code together with the outputs, preset to a marker, so the tests can tell a written value from
 * one left alone. The later tests go the other way and export host curves, including ones with
 * null, unknown or self-referring data.
 */
#include <tuple>

#include <zyn/gmk.h>

#include "support/matchers.h"
#include "zynx_icomposite_curve_data.pb.h"
#include "zynx_icurve.pb.h"
#include "zynx_iellipse_data.pb.h"
#include "zynx_inurbs_curve_data.pb.h"
#include "zynx_ipolyline_data.pb.h"
#include "zynx_iray_data.pb.h"
#include "zynx_istraight_data.pb.h"

namespace ZYN::test {
namespace {

using enum DataReturnCodeEnum;
using enum Interval::IntervalTypeEnum;
using std::tuple;

// As a bool this marker is true and as an int it is 99. A result of true can therefore mean that
// the getter wrote nothing, while false proves that it wrote.
constexpr double kUntouched = 99;

// A query's result code, followed by what its out parameters hold afterwards.
template <typename Data, typename... Out>
auto Query(const std::type_identity_t<Data>& data,
           DataReturnCodeEnum (Data::*getter)(Out&...) const) {
  // Data is deduced from the getter alone, so a getter of the base ICurveData can be asked of a
  // ray or a polyline.
  tuple<Out...> values{static_cast<Out>(kUntouched)...};
  // The getter receives references to the tuple's elements and writes straight into them.
  const auto code = std::apply([&](Out&... out) { return (data.*getter)(out...); }, values);
  return std::tuple_cat(tuple(code), values);
}

// For getters that take an index first. Here the object takes part in the deduction too, so the
// getter has to be declared in the object's own static type.
template <typename Data, typename... Out>
auto Query(const Data& data, DataReturnCodeEnum (Data::*getter)(int, Out&...) const, int index) {
  tuple<Out...> values{static_cast<Out>(kUntouched)...};
  const auto code = std::apply([&](Out&... out) { return (data.*getter)(index, out...); }, values);
  return std::tuple_cat(tuple(code), values);
}

// What a getter with three outputs gives when it answers with a code and writes nothing.
auto Nothing(DataReturnCodeEnum code) { return tuple(code, kUntouched, kUntouched, kUntouched); }

template <typename Data>
const Data& DataOf(const Loaded<ICurve>& curve, std::uint64_t index = 0) {
  // The cast is to a reference, so an entry of another type throws std::bad_cast; some tests rely
  // on that to check the type.
  return dynamic_cast<const Data&>(*curve->CurveDI(index));
}

google::protobuf::Any Packed(const google::protobuf::Message& data) {
  google::protobuf::Any packed;
  // PackFrom records the type's full name behind "type.googleapis.com/", and the reader chooses
  // the data type by that name.
  packed.PackFrom(data);
  return packed;
}

// The first field is whole, so a careless reader would have something to answer with.
google::protobuf::Any Truncated() {
  auto packed = Packed(Parse<ZYNX::PBIStraightData>("curve_data {} tangent { tangent { x: 1 } }"));
  // The type name stays intact, but the nested tangent is now one byte shorter than its length
  // prefix says, so parsing the value fails.
  packed.mutable_value()->pop_back();
  return packed;
}

// The entries go into the record unchecked and in order, so tests can mix in empty, foreign or
// damaged ones.
Loaded<ICurve> CurveOf(const std::vector<google::protobuf::Any>& entries) {
  ZYNX::PBICurve record;
  record.mutable_curve_di()->Add(entries.begin(), entries.end());
  return {Kinds::CURVE, record};
}

TEST(CurvesTest, ReadsAStraightAndARay) {
  const Loaded<ICurve> curve(SampleNamed("CURVE"), "p:");
  ExpectSampleGeometry(*curve);
  EXPECT_EQ(Ask(*curve, &ICurve::IsGraphicPMI_ex), false);
  EXPECT_EQ(curve->CurveDICount(), 2u);
  EXPECT_THAT([&] { curve->CurveDI(2); },
              testing::ThrowsMessage<std::out_of_range>("invalid vector subscript"));

  const auto& straight = DataOf<IStraightData>(curve);
  EXPECT_EQ(Query(straight, &IStraightData::StartPoint), tuple(kValueNotReliable, 1, 2, 3));
  // The stored code and the stored numbers are passed on independently: even kFailed comes with 4,
  // 5, 6.
  EXPECT_EQ(Query(straight, &IStraightData::Tangent), tuple(kFailed, 4, 5, 6));
  EXPECT_EQ(Query(straight, &ICurveData::ParameterRange), tuple(kOk, Interval(0, 7)));
  const auto& ray = DataOf<IRayData>(curve, 1);
  EXPECT_EQ(Query(ray, &IRayData::StartPoint), tuple(kOk, -1, -2, -3));
  EXPECT_EQ(Query(ray, &IRayData::Tangent), tuple(kUnknownId, -4, -5, -6));
}

TEST(CurvesTest, ReadsAPolyline) {
  const Loaded<ICurve> curve(SampleNamed("CURVE-polyline"));
  EXPECT_EQ(Ask(*curve, &ICurve::IsGraphicPMI_ex), std::nullopt);
  const auto& data = DataOf<IPolyLineData>(curve);
  EXPECT_EQ(Query(data, &ICurveData::IsClosed), tuple(kOk, true));
  // The output was preset to true, so false shows that the stored answer was written despite
  // kFailed.
  EXPECT_EQ(Query(data, &ICurveData::IsPeriodic), tuple(kFailed, false));
  EXPECT_EQ(Query(data, &ICurveData::ParameterRange), tuple(kOk, Interval(kFiniteAbove, {}, 13)));
  EXPECT_EQ(Query(data, &IPolyLineData::HasTangents), tuple(kFailed, true));
  EXPECT_EQ(Query(data, &IPolyLineData::NumberOfPoints), tuple(kOk, 2));
  EXPECT_EQ(Query(data, &IPolyLineData::Point, 1), tuple(kValueNotReliable, 4, 5, 6));
  EXPECT_EQ(Query(data, &IPolyLineData::Tangent, 1), tuple(kUnknownId, 10, 11, 12));
  // With two points stored, -1 and 2 are the nearest indexes outside; they fail and leave the
  // outputs alone.
  for (const int index : {-1, 2}) {
    EXPECT_EQ(Query(data, &IPolyLineData::Point, index), Nothing(kFailed));
    EXPECT_EQ(Query(data, &IPolyLineData::Tangent, index), Nothing(kFailed));
  }
}

TEST(CurvesTest, ReadsAnEllipse) {
  const Loaded<ICurve> curve(SampleNamed("CURVE-ellipse"));
  const auto& data = DataOf<IEllipseData>(curve);
  // All four answers have different codes and numbers, so a getter that read its neighbour's field
  // would be noticed.
  EXPECT_EQ(Query(data, &IEllipseData::Center), tuple(kFailed, 1, 2, 3));
  EXPECT_EQ(Query(data, &IEllipseData::CenterAxis), tuple(kUnknownId, 4, 5, 6));
  EXPECT_EQ(Query(data, &IEllipseData::MajorAxis), tuple(kValueNotReliable, 7, 8, 9));
  EXPECT_EQ(Query(data, &IEllipseData::EllipticRatio), tuple(kNotImplemented, 0.5));
}

TEST(CurvesTest, ReadsANurbsCurve) {
  const Loaded<ICurve> curve(SampleNamed("CURVE-nurbs"));
  const auto& data = DataOf<INurbsCurveData>(curve);
  EXPECT_EQ(Query(data, &INurbsCurveData::Degree), tuple(kUnknownId, 3));
  EXPECT_EQ(Query(data, &INurbsCurveData::IsRational), tuple(kNotImplemented, true));
  EXPECT_EQ(Query(data, &INurbsCurveData::KnotTolerance), tuple(kValueNotReliable, 0.001));
  EXPECT_EQ(Query(data, &INurbsCurveData::CurveContinuity), tuple(kFailed, -2));
  EXPECT_EQ(Query(data, &INurbsCurveData::NumberOfKnots), tuple(kOk, 3));
  EXPECT_EQ(Query(data, &INurbsCurveData::NumberOfControlPoints), tuple(kOk, 2));
  EXPECT_EQ(Query(data, &INurbsCurveData::Knot, 2), tuple(kFailed, 0.75));
  EXPECT_EQ(Query(data, &INurbsCurveData::ControlPt, 1), tuple(kUnknownId, 5, 6, 7, 8));
  // Knot 2 above also answers kFailed, but with its stored 0.75. For an index out of range only
  // the untouched output shows the difference.
  EXPECT_EQ(Query(data, &INurbsCurveData::Knot, 3), tuple(kFailed, kUntouched));
  EXPECT_EQ(Query(data, &INurbsCurveData::ControlPt, 2),
            tuple(kFailed, kUntouched, kUntouched, kUntouched, kUntouched));
}

TEST(CurvesTest, ReadsAComposite) {
  using Data = ICompositeCurveData;
  const Loaded<ICurve> curve(SampleNamed("CURVE-composite"));
  const auto& data = DataOf<Data>(curve);
  EXPECT_EQ(Query(data, &ICurveData::IsClosed), tuple(kOk, true));
  EXPECT_EQ(Query(data, &ICurveData::IsPeriodic), tuple(kUnknownId, false));
  EXPECT_EQ(Query(data, &ICurveData::ParameterRange), tuple(kOk, Interval(5, 6)));
  EXPECT_EQ(Query(data, &Data::NumberOfComponents), tuple(kOk, 2));
  EXPECT_EQ(Query(data, &Data::ComponentNegated, 0), tuple(kFailed, true));
  EXPECT_EQ(Query(data, &Data::ComponentRange, 0), tuple(kUnknownId, 1, 2));
  EXPECT_EQ(Query(data, &Data::TransitionContinuity, 0), tuple(kNotImplemented, -1));

  ICurveData* first = nullptr;
  ASSERT_EQ(data.Component(0, first), kValueNotReliable);
  EXPECT_EQ(Query(dynamic_cast<IRayData&>(*first), &IRayData::StartPoint), tuple(kOk, -1, -2, -3));
  ICurveData* again = nullptr;
  // Component 1 and the indexes out of range must leave this pointer alone. The comparison with
  // first at the end shows that, and also that repeated calls for component 0 return the same
  // object.
  data.Component(0, again);
  EXPECT_EQ(data.Component(1, again), kNotImplemented);
  for (const int index : {-1, 2}) {
    EXPECT_EQ(data.Component(index, again), kFailed);
    // The true is the preset marker, not an answer.
    EXPECT_EQ(Query(data, &Data::ComponentNegated, index), tuple(kFailed, true));
    EXPECT_EQ(Query(data, &Data::ComponentRange, index), tuple(kFailed, kUntouched, kUntouched));
    EXPECT_EQ(Query(data, &Data::TransitionContinuity, index), tuple(kFailed, kUntouched));
  }
  EXPECT_EQ(again, first);
}

TEST(CurvesTest, AbsentAnswersAreZerosOrNotImplemented) {
  // Four nearly empty messages. The return type 17 lies beyond the last known code, 5, and is read
  // as kOk.
  const Loaded<ICurve> curve =
      CurveOf({Packed(ZYNX::PBIRayData()), Packed(ZYNX::PBIEllipseData()),
               Packed(Parse<ZYNX::PBIPolyLineData>("points { return_type: 17 }")),
               Packed(ZYNX::PBINurbsCurveData())});
  const auto& ray = DataOf<IRayData>(curve);
  // For a ray, absent fields read as kOk with zeros, whereas the absent answers of the ellipse
  // below are kNotImplemented and leave the outputs alone.
  EXPECT_EQ(Query(ray, &IRayData::StartPoint), tuple(kOk, 0, 0, 0));
  EXPECT_EQ(Query(ray, &ICurveData::IsClosed), tuple(kOk, false));
  EXPECT_EQ(Query(ray, &ICurveData::ParameterRange), tuple(kNotImplemented, Interval(kUntouched)));

  const auto& ellipse = DataOf<IEllipseData>(curve, 1);
  for (auto getter : {&IEllipseData::Center, &IEllipseData::CenterAxis, &IEllipseData::MajorAxis}) {
    EXPECT_EQ(Query(ellipse, getter), Nothing(kNotImplemented));
  }
  EXPECT_EQ(Query(ellipse, &IEllipseData::EllipticRatio), tuple(kNotImplemented, kUntouched));
  EXPECT_EQ(Query(ellipse, &ICurveData::IsClosed), tuple(kNotImplemented, true));
  EXPECT_EQ(Query(ellipse, &ICurveData::IsPeriodic), tuple(kNotImplemented, true));

  const auto& polyline = DataOf<IPolyLineData>(curve, 2);
  EXPECT_EQ(Query(polyline, &IPolyLineData::HasTangents), tuple(kNotImplemented, true));
  EXPECT_EQ(Query(polyline, &IPolyLineData::Point, 0), tuple(kOk, 0, 0, 0));
  // A point without a stored tangent is treated like an index out of range.
  EXPECT_EQ(Query(polyline, &IPolyLineData::Tangent, 0), Nothing(kFailed));

  const auto& nurbs = DataOf<INurbsCurveData>(curve, 3);
  EXPECT_EQ(Query(nurbs, &INurbsCurveData::Degree), tuple(kOk, 0));
  EXPECT_EQ(Query(nurbs, &INurbsCurveData::KnotTolerance), tuple(kOk, 0));
  EXPECT_EQ(Query(nurbs, &INurbsCurveData::CurveContinuity), tuple(kNotImplemented, kUntouched));
}

TEST(CurvesTest, AnIntervalKeepsItsBoundsAndItsType) {
  // Without a stored type, the bounds that are present decide it: only a high of 2 gives
  // kFiniteAbove. A stored type wins over the bounds, so NONFINITE stays even with a low of 0, and
  // the unknown number 9 becomes kUnknown with both bounds kept. With no interval at all, the
  // output is not written.
  const std::pair<std::string, Interval> cases[] = {
      {"", Interval(kUntouched)},
      {"interval {}", Interval()},
      {"interval { low: 1 high: 2 }", Interval(1, 2)},
      {"interval { low: 1 }", Interval(1)},
      {"interval { high: 2 }", Interval(kFiniteAbove, {}, 2)},
      {"interval { low: 0 interval_type: NONFINITE }", Interval(kNonFinite, 0, {})},
      {"interval { interval_type: NONFINITE }", Interval(kNonFinite, {}, {})},
      {"interval { low: 1 high: 2 interval_type: 9 }", Interval(kUnknown, 1, 2)},
  };
  for (const auto& [text, expected] : cases) {
    const Loaded<ICurve> curve = CurveOf(
        {Packed(Parse<ZYNX::PBIStraightData>("curve_data { parameter_range { " + text + " } }"))});
    EXPECT_EQ(Query(*curve->CurveDI(0), &ICurveData::ParameterRange), tuple(kOk, expected)) << text;
  }
}

TEST(CurvesTest, ARangeWithoutBoundsKeepsItsType) {
  for (const char* text : {"interval { interval_type: NONFINITE }",
                           "interval { high: 2 interval_type: FINITE_ABOVE }", ""}) {
    ZYNX::PBIStraightData straight;
    *straight.mutable_curve_data()->mutable_parameter_range() = Parse<ZYNX::PBParameterRange>(text);
    // The curve is read and written again; its record has no id, so it is looked up under the
    // empty one. Absent bounds must stay absent instead of turning into zeros.
    const auto record = Exported(*CurveOf({Packed(straight)})).RecordOf<ZYNX::PBICurve>("");
    ZYNX::PBIStraightData written;
    ASSERT_TRUE(record.curve_di(0).UnpackTo(&written));
    EXPECT_TRUE(SameAsText(written.curve_data().parameter_range(), text)) << text;
  }
}

TEST(CurvesTest, UnknownDataIsSkippedInSilence) {
  auto other_prefix = Packed(ZYNX::PBIRayData());
  // Only the name after the slash identifies the type, so another prefix is still recognised.
  other_prefix.set_type_url("elsewhere/ZYNX.PBIRayData");
  const Loaded<ICurve> curve =
      CurveOf({{}, Packed(ZYNX::PBIEllipseData()), Packed(ZYNX::PBPoint()), other_prefix});
  // The empty entry and the PBPoint are dropped and the others move up: the ray, fourth in the
  // record, is now at index 1.
  ASSERT_EQ(curve->CurveDICount(), 2u);
  EXPECT_NO_THROW(DataOf<IRayData>(curve, 1));
  EXPECT_THAT(curve.events(), IsEmpty());
}

TEST(CurvesTest, DamagedDataIsSkippedAndReportedOnce) {
  const Loaded<ICurve> curve = CurveOf({Truncated(), Packed(ZYNX::PBIRayData()), Truncated()});
  ASSERT_EQ(curve->CurveDICount(), 1u);
  EXPECT_NO_THROW(DataOf<IRayData>(curve));
  // Two entries are damaged, but the file entry is reported once.
  EXPECT_THAT(curve.events(), ElementsAre("reader: File entry can not be read: object.zx"));
}

TEST(CurvesTest, ANestedOrDamagedComponentKeepsItsPlace) {
  // Components are not dropped as entries of a curve are, because their index also selects the
  // negation, range and continuity. A composite inside a composite is left out without an event; a
  // damaged component causes one.
  const std::pair<google::protobuf::Any, std::size_t> cases[] = {
      {Packed(ZYNX::PBICompositeCurveData()), 0}, {Truncated(), 1}};
  for (const auto& [first, events] : cases) {
    ZYNX::PBICompositeCurveData composite;
    for (const auto& packed : {first, Packed(ZYNX::PBIRayData())}) {
      *composite.add_curve_components()->mutable_component()->mutable_curve_di() = packed;
    }
    const Loaded<ICurve> curve = CurveOf({Packed(composite)});
    EXPECT_EQ(curve.events().size(), events);
    ICurveData* component = nullptr;
    EXPECT_EQ(DataOf<ICompositeCurveData>(curve).Component(0, component), kNotImplemented);
    EXPECT_EQ(component, nullptr);
    // The ray is still at index 1, although the component before it could not be used.
    EXPECT_EQ(DataOf<ICompositeCurveData>(curve).Component(1, component), kOk);
  }
}

// Hands out whatever pointers it is given, null included. It does not own them, so the data must
// live until the export is done.
class HostCurve : public HostObject<ICurve> {
 public:
  explicit HostCurve(std::vector<ICurveData*> data) : data_(std::move(data)) {}
  std::uint64_t CurveDICount() const override { return data_.size(); }
  ICurveData* CurveDI(std::uint64_t index) const override { return data_.at(index); }

 private:
  std::vector<ICurveData*> data_;
};

// Each of its components is the composite itself.
class HostComposite : public ICompositeCurveData {
 public:
  explicit HostComposite(int count) : count_(count) {}
  DataReturnCodeEnum NumberOfComponents(int& count) const override {
    count = count_;
    return kOk;
  }
  DataReturnCodeEnum Component(int /*index*/, ICurveData*& component) const override {
    // The cast is needed because a const getter has to hand out a non-const pointer. Since the
    // component is the object itself, a writer that followed nested composites would never finish.
    component = const_cast<HostComposite*>(this);
    return kValueNotReliable;
  }

 private:
  int count_;
};

TEST(CurvesTest, WhatHasNoMessageKeepsAnEmptyPlace) {
  ICurveData no_kind;
  HostComposite empty(0), nested(1);
  const Exported exported(HostCurve({nullptr, &no_kind, &empty, &nested}));
  auto record = exported.RecordOf<ZYNX::PBICurve>("host");
  // The host's geometry is written as well but is not the point here.
  record.clear_geometry();
  // Null, data of no known kind and a composite without components each leave an empty entry, so
  // the positions match the host's. The last composite is written because it has a component, but
  // that component carries only its code, with no nested data.
  EXPECT_TRUE(SameAsText(record, R"(
      curve_di {} curve_di {} curve_di {}
      curve_di {
        [type.googleapis.com/ZYNX.PBICompositeCurveData] {
          curve_data {
            is_closed { return_type: NOT_IMPLEMENTED }
            is_periodic { return_type: NOT_IMPLEMENTED }
            parameter_range { return_type: NOT_IMPLEMENTED }
          }
          curve_components {
            component { return_type: VALUE_NOT_RELIABLE }
            component_negated { return_type: NOT_IMPLEMENTED }
            component_range { return_type: NOT_IMPLEMENTED }
            transition_continuity { return_type: NOT_IMPLEMENTED }
          }
        }
      })"));
}

TEST(CurvesTest, DataOfTwoKindsIsPackedAsTheSimpleOne) {
  // The object passes a cast to either interface, so the result depends on which one the writer
  // tries first.
  struct RayAndComposite : IRayData, HostComposite {
    RayAndComposite() : HostComposite(1) {}
    DataReturnCodeEnum StartPoint(double& /*x*/, double& /*y*/, double& /*z*/) const override {
      return kOk;
    }
    DataReturnCodeEnum Tangent(double& /*x*/, double& /*y*/, double& /*z*/) const override {
      return kOk;
    }
  } both;
  const Exported exported(HostCurve({static_cast<IRayData*>(&both)}));
  EXPECT_TRUE(exported.RecordOf<ZYNX::PBICurve>("host").curve_di(0).Is<ZYNX::PBIRayData>());
}

TEST(CurvesTest, AnUnansweredRatioMakesACircleAndUnannouncedTangentsStayBehind) {
  const Loaded<ICurve> curve =
      CurveOf({Packed(ZYNX::PBIEllipseData()),
               Packed(Parse<ZYNX::PBIPolyLineData>("points {} tangents {} tangents_data {}"))});
  const auto record = Exported(*curve).RecordOf<ZYNX::PBICurve>("");
  ZYNX::PBIEllipseData ellipse;
  ASSERT_TRUE(record.curve_di(0).UnpackTo(&ellipse));
  // The stored ratio is 1 rather than 0, while the code still says that nobody answered.
  EXPECT_TRUE(SameAsText(ellipse.elliptic_ratio(), "radius_ratio: 1 return_type: NOT_IMPLEMENTED"));
  ZYNX::PBIPolyLineData polyline;
  ASSERT_TRUE(record.curve_di(1).UnpackTo(&polyline));
  // The record holds a tangent but no answer to HasTangents, so the writer does not store the
  // tangent.
  EXPECT_EQ(polyline.tangents_size(), 0);
}

TEST(CurvesTest, ReadsAKernelCurve) {
  const Loaded<GMKCurve> curve(SampleNamed("GMK_CURVE"), "p:");
  ExpectSampleGeometry(*curve);
  EXPECT_EQ(Ask(*curve, &ICurve::IsGraphicPMI_ex), true);
  // The same record gives two entries when loaded as a plain curve. As a kernel curve its curve_di
  // entries are ignored.
  EXPECT_EQ(Loaded<GMKCurve>(Kinds::GMK_CURVE, *SampleNamed("CURVE").record)->CurveDICount(), 0u);
}

TEST(CurvesTest, AKernelCurveTravelsAsBytesForTheChosenVersion) {
  struct HostKernelCurve : LightGMKCurve {
    using LightGMKCurve::LightGMKCurve;
    UTF8String Id() const override { return "host"; }
  };
  const GMK::curve shape({{Position(1, 2, 3), Position(1, 2, 5)}});
  const HostKernelCurve host({shape});
  const Exported exported([&](ZYNXExporter& exporter) {
    // Set before Export so that it applies to the curve: framework version 11 stands for kernel
    // 228, which the saved bytes must show.
    exporter.Context()->SetZYNVersionFor3P(11);
    exporter.Export(&host);
  });
  const auto record = exported.RecordOf<ZYNX::PBICurve>("host");
  EXPECT_EQ(record.curve_di_size(), 0);
  EXPECT_EQ(GMKUtil::SavedMajorVersion(UTF8String(record.gmk_curves())), 228);

  const Import model(exported.path());
  GMK::gmk_array<const GMK::curve*> curves;
  model.collector().Get<GMKCurve>("host").Curves(curves);
  // Pointee compares the curves by value, so the shape survives being saved for the older kernel
  // and read back.
  EXPECT_THAT(curves, ElementsAre(testing::Pointee(shape)));
}

}  // namespace
}  // namespace ZYN::test
