// A query that fails is no error here: whatever the host answers is stored in a wrapper message,
// together with the result code.

#include "writer/curve_data.h"

#include "container/enums/curves.h"
#include "writer/fields.h"
#include "zynx_icomposite_curve_data.pb.h"
#include "zynx_iellipse_data.pb.h"
#include "zynx_inurbs_curve_data.pb.h"
#include "zynx_ipolyline_data.pb.h"
#include "zynx_iray_data.pb.h"
#include "zynx_istraight_data.pb.h"

namespace ZYN {
namespace {

using google::protobuf::Any;

// Accepts any wrapper message with a return_type field. Callers pass the query itself as the
// argument, so the query has run, and its outputs are set, by the time this returns.
void SetCode(auto* wrapper, DataReturnCodeEnum code) {
  wrapper->set_return_type(ConvertZYNDataReturnCodeToPBDataReturnType(code));
}

// For the wrappers whose field is called `value`.
void FillValue(const auto& data, auto getter, auto* wrapper, auto... index) {
  // The type comes from the wrapper's getter and must match what the host method takes by
  // reference. This suits scalar fields, whose getters return by value. The initializer gives
  // false or zero, which is stored if the query writes nothing.
  decltype(wrapper->value()) value = {};
  // An index, if given, goes before the output: Knot with index 2 is called as `Knot(2, value)`.
  // Without one the pack is empty and the output is the sole argument.
  SetCode(wrapper, (data.*getter)(index..., value));
  wrapper->set_value(value);
}

// `triple` is the wrapper's point or vector.
void FillTriple(const auto& data, auto getter, auto* wrapper, auto* triple, auto... index) {
  // Zeros are what a failing query leaves behind if it writes nothing, so the triple is defined in
  // either case and the result code tells how to read it.
  double x = 0.0, y = 0.0, z = 0.0;
  SetCode(wrapper, (data.*getter)(index..., x, y, z));
  SetTriple(triple, x, y, z);
}

void FillPoint(const auto& data, auto getter, ZYNX::PBPointWithReturnType* wrapper, auto... index) {
  FillTriple(data, getter, wrapper, wrapper->mutable_point(), index...);
}

void FillTangent(const auto& data, auto getter, ZYNX::PBTangent* wrapper, auto... index) {
  FillTriple(data, getter, wrapper, wrapper->mutable_tangent(), index...);
}

// A count is stored only as the length of a list, so its result code has no place.
int CountOf(const auto& data, auto getter) {
  // Starting at zero turns a failed count that writes nothing into an empty list, since the
  // callers' loops then do not run.
  int count = 0;
  (data.*getter)(count);
  return count;
}

void FillCurveDataPart(const ICurveData& data, ZYNX::PBICurveData* record) {
  FillValue(data, &ICurveData::IsClosed, record->mutable_is_closed());
  FillValue(data, &ICurveData::IsPeriodic, record->mutable_is_periodic());

  Interval range;
  ZYNX::PBParameterRange* wrapper = record->mutable_parameter_range();
  SetCode(wrapper, data.ParameterRange(range));
  // One bound is enough to create the interval message. If neither is specified, it stays absent
  // until the type is examined below.
  if (auto low = Specified(range, &Interval::StartPt)) wrapper->mutable_interval()->set_low(*low);
  if (auto high = Specified(range, &Interval::EndPt)) wrapper->mutable_interval()->set_high(*high);
  // A range without bounds still tells whether it is infinite.
  const ZYNX::PBInterval::PBType type = ConvertZYNIntervalTypeToPBIntervalType(range.Type());
  // With a bound present, the type is stored even if it is unknown. Without bounds, a known type
  // creates the interval to hold the type alone, and an unknown type leaves it absent.
  if (wrapper->has_interval() || type != ZYNX::PBInterval::UNkNOWN) {
    wrapper->mutable_interval()->set_interval_type(type);
  }
}

// Straight and ray data consist of the same three parts, so one body serves both. The member
// pointers are taken from `Line`, the interface that is passed in.
template <typename Record, typename Line>
bool PackLineData(const Line& line, Any* packed) {
  Record record;
  FillCurveDataPart(line, record.mutable_curve_data());
  FillPoint(line, &Line::StartPoint, record.mutable_start_point());
  FillTangent(line, &Line::Tangent, record.mutable_tangent());
  // PackFrom stores the type url along with the bytes. PackComponent relies on that url to tell
  // whether anything was packed.
  return packed->PackFrom(record);
}

bool PackStraightData(const IStraightData& straight, Any* packed) {
  return PackLineData<ZYNX::PBIStraightData>(straight, packed);
}

bool PackRayData(const IRayData& ray, Any* packed) {
  return PackLineData<ZYNX::PBIRayData>(ray, packed);
}

bool PackEllipseData(const IEllipseData& ellipse, Any* packed) {
  ZYNX::PBIEllipseData record;
  FillCurveDataPart(ellipse, record.mutable_curve_data());
  FillPoint(ellipse, &IEllipseData::Center, record.mutable_center());
  ZYNX::PBMajorAxis* major_axis = record.mutable_major_axis();
  // The two levels share a name: the outer message takes the result code, the inner one the
  // vector.
  FillTriple(ellipse, &IEllipseData::MajorAxis, major_axis, major_axis->mutable_major_axis());
  ZYNX::PBCenterAxis* center_axis = record.mutable_center_axis();
  FillTriple(ellipse, &IEllipseData::CenterAxis, center_axis, center_axis->mutable_center_axis());

  double ratio = 1.0;  // A circle, unless the host says otherwise.
  SetCode(record.mutable_elliptic_ratio(), ellipse.EllipticRatio(ratio));
  record.mutable_elliptic_ratio()->set_radius_ratio(ratio);
  return packed->PackFrom(record);
}

bool PackPolyLineData(const IPolyLineData& polyline, Any* packed) {
  ZYNX::PBIPolyLineData record;
  FillCurveDataPart(polyline, record.mutable_curve_data());
  // Stays false if the query writes nothing, and the points are then stored without tangents.
  bool has_tangents = false;
  SetCode(record.mutable_tangents_data(), polyline.HasTangents(has_tangents));
  record.mutable_tangents_data()->set_has_tangents(has_tangents);

  const int points = CountOf(polyline, &IPolyLineData::NumberOfPoints);
  for (int i = 0; i < points; ++i) {
    FillPoint(polyline, &IPolyLineData::Point, record.add_points(), i);
  }
  // Runs over the point count, so tangent i belongs to point i. A polyline of 4 points has either
  // 4 tangent entries or none.
  for (int i = 0; has_tangents && i < points; ++i) {
    FillTangent(polyline, &IPolyLineData::Tangent, record.add_tangents(), i);
  }
  return packed->PackFrom(record);
}

// The query answers four numbers at once, which fits neither FillValue nor FillTriple.
void FillControlPoint(const INurbsCurveData& nurbs, int index, ZYNX::PBControlPt* wrapper) {
  double x = 0.0, y = 0.0, z = 0.0, weight = 0.0;
  SetCode(wrapper, nurbs.ControlPt(index, x, y, z, weight));
  SetPBPoint(wrapper->mutable_point(), x, y, z);
  wrapper->set_weight(weight);
}

bool PackNurbsCurveData(const INurbsCurveData& nurbs, Any* packed) {
  ZYNX::PBINurbsCurveData record;
  FillCurveDataPart(nurbs, record.mutable_curve_data());
  FillValue(nurbs, &INurbsCurveData::Degree, record.mutable_degree());
  FillValue(nurbs, &INurbsCurveData::IsRational, record.mutable_is_rational());
  const int points = CountOf(nurbs, &INurbsCurveData::NumberOfControlPoints);
  for (int i = 0; i < points; ++i) FillControlPoint(nurbs, i, record.add_control_points());
  // The host is asked for the knot count; it is not derived from the degree and the control
  // points. Each knot then carries its own result code.
  const int knots = CountOf(nurbs, &INurbsCurveData::NumberOfKnots);
  for (int i = 0; i < knots; ++i) FillValue(nurbs, &INurbsCurveData::Knot, record.add_knots(), i);
  FillValue(nurbs, &INurbsCurveData::CurveContinuity, record.mutable_curve_continuity());

  double tolerance = 0.0;
  SetCode(record.mutable_knot_tol(), nurbs.KnotTolerance(tolerance));
  record.mutable_knot_tol()->set_tolerance_val(tolerance);
  return packed->PackFrom(record);
}

// Declared ahead because this function and PackKnownCurveData call each other. The recursion ends
// after one level, since components are packed with composites disallowed.
bool PackCompositeCurveData(const ICompositeCurveData& composite, Any* packed);

// Tried in this order, so data of several kinds is packed as the first. A composite is tried last,
// and only where it is allowed, since composites do not nest. Data of no kind leaves `packed`
// empty.
bool PackKnownCurveData(const ICurveData* data, Any* packed, bool composite_allowed) {
  // dynamic_cast of a null pointer gives null, so null data falls through all the tests without a
  // check of its own.
  if (const auto* straight = dynamic_cast<const IStraightData*>(data)) {
    return PackStraightData(*straight, packed);
  }
  if (const auto* ellipse = dynamic_cast<const IEllipseData*>(data)) {
    return PackEllipseData(*ellipse, packed);
  }
  if (const auto* polyline = dynamic_cast<const IPolyLineData*>(data)) {
    return PackPolyLineData(*polyline, packed);
  }
  if (const auto* ray = dynamic_cast<const IRayData*>(data)) return PackRayData(*ray, packed);
  if (const auto* nurbs = dynamic_cast<const INurbsCurveData*>(data)) {
    return PackNurbsCurveData(*nurbs, packed);
  }
  const auto* composite =
      composite_allowed ? dynamic_cast<const ICompositeCurveData*>(data) : nullptr;
  // True means that nothing failed, not that something was packed: null, an unknown kind and a
  // composite inside a composite all end here with `packed` untouched.
  return composite ? PackCompositeCurveData(*composite, packed) : true;
}

bool PackComponent(const ICompositeCurveData& composite, int index, ZYNX::PBComponent* wrapper) {
  // Remains null if the host supplies no component. The result code is stored all the same.
  ICurveData* component = nullptr;
  SetCode(wrapper, composite.Component(index, component));
  if (!PackKnownCurveData(component, wrapper->mutable_curve_di(), /*composite_allowed=*/false)) {
    return false;
  }
  // The call above had to create curve_di to have something to pack into. An empty type url shows
  // that nothing was packed, so the message is removed again and only the result code remains.
  if (wrapper->curve_di().type_url().empty()) wrapper->clear_curve_di();
  return true;
}

void FillComponentRange(const ICompositeCurveData& composite, int index,
                        ZYNX::PBComponentRange* wrapper) {
  double start = 0.0, end = 0.0;
  SetCode(wrapper, composite.ComponentRange(index, start, end));
  wrapper->set_start_param(start);
  wrapper->set_end_param(end);
}

bool PackCompositeCurveData(const ICompositeCurveData& composite, Any* packed) {
  const int components = CountOf(composite, &ICompositeCurveData::NumberOfComponents);
  if (components == 0) return true;

  ZYNX::PBICompositeCurveData record;
  FillCurveDataPart(composite, record.mutable_curve_data());
  for (int i = 0; i < components; ++i) {
    // Every index gets an entry, even if its component packs nothing. That keeps the component,
    // its negation, range and continuity together at the host's index.
    auto* entry = record.add_curve_components();
    // One component that cannot be serialised fails the whole composite. `packed` is still
    // untouched then, because PackFrom comes last.
    if (!PackComponent(composite, i, entry->mutable_component())) return false;
    FillValue(composite, &ICompositeCurveData::ComponentNegated, entry->mutable_component_negated(),
              i);
    FillComponentRange(composite, i, entry->mutable_component_range());
    FillValue(composite, &ICompositeCurveData::TransitionContinuity,
              entry->mutable_transition_continuity(), i);
  }
  return packed->PackFrom(record);
}

}  // namespace

bool PackCurveData(const ICurveData* data, Any* packed) {
  return PackKnownCurveData(data, packed, /*composite_allowed=*/true);
}

}  // namespace ZYN
