// Each class keeps its message and answers with the stored value and the stored result code, even
// one that reports a failure. An absent wrapper reads as zeros with kOk unless the getter tests for
// it. A getter that has nothing to give leaves its out parameters alone.

#include "reader/objects/curve_data.h"

#include <optional>
#include <utility>
#include <vector>

#include "container/enums/curves.h"
#include "reader/fields.h"
#include "zynx_icomposite_curve_data.pb.h"
#include "zynx_iellipse_data.pb.h"
#include "zynx_inurbs_curve_data.pb.h"
#include "zynx_ipolyline_data.pb.h"
#include "zynx_iray_data.pb.h"
#include "zynx_istraight_data.pb.h"

namespace ZYN {
namespace {

using google::protobuf::Any;
using Code = DataReturnCodeEnum;

// The `auto` parameter makes this a template, so it accepts any wrapper message with a
// `return_type` field; the generated messages have no common base that offers it.
Code CodeOf(const auto& wrapper) {
  return ConvertPBDataReturnTypeToZYNDataReturnCode(wrapper.return_type());
}

// For the wrappers whose field is called `value`.
Code AnswerValue(const auto& wrapper, auto& value) {
  value = wrapper.value();
  return CodeOf(wrapper);
}

// `triple` is the wrapper's point or vector.
Code AnswerTriple(const auto& wrapper, const auto& triple, double& x, double& y, double& z) {
  x = triple.x();
  y = triple.y();
  z = triple.z();
  return CodeOf(wrapper);
}

// The count comes from the list itself and not from a stored field, so there is no stored code to
// pass on.
Code AnswerCount(const auto& list, int& count) {
  count = list.size();
  return Code::kOk;
}

// With three entries, 0 to 2 pass while -1 and 3 do not. The getters call this before indexing,
// because protobuf promises no recoverable check of its own on a repeated field.
bool Holds(const auto& list, int index) { return index >= 0 && index < list.size(); }

// Without a stored type, the bounds imply one.
Interval IntervalOf(const ZYNX::PBInterval& record) {
  using enum Interval::IntervalTypeEnum;
  // A low bound of 0 without a high one gives kFiniteBelow, a high bound alone gives kFiniteAbove,
  // and no bound at all gives kUnknown.
  const auto implied = record.has_low() ? (record.has_high() ? kFinite : kFiniteBelow)
                                        : (record.has_high() ? kFiniteAbove : kUnknown);
  // A stored type wins over the implied one, even if the two disagree. The bounds go in as
  // optionals, so a missing bound is not taken for 0.
  return Interval(
      record.has_interval_type() ? ConvertPBIntervalTypeToZYNIntervalType(record.interval_type())
                                 : implied,
      OptionalOf(record.has_low(), record.low()), OptionalOf(record.has_high(), record.high()));
}

// Without a wrapper the answer is kNotImplemented. A wrapper without an interval still yields its
// stored code but leaves `range` as it was, so the code alone does not tell whether `range` was
// written.
Code ReadCurveDataParameterRange(const ZYNX::PBICurveData& record, Interval& range) {
  if (!record.has_parameter_range()) return Code::kNotImplemented;
  const ZYNX::PBParameterRange& wrapper = record.parameter_range();
  if (wrapper.has_interval()) range = IntervalOf(wrapper.interval());
  return CodeOf(wrapper);
}

// The base of all the curve data here. It owns the message, and the derived getters read from
// `record_` on each call instead of copying fields out. `Record` tells UnpackAs which message
// belongs to the class.
template <typename Interface, typename Message>
class ZYNXCurveData : public Interface {
 public:
  using Record = Message;

  explicit ZYNXCurveData(Record record) : record_(std::move(record)) {}

  // UnpackAs asks this once the object is built. Only the composite sets the flag, because it
  // alone unpacks further messages in its constructor.
  bool IsLoadedInPart() const { return loaded_in_part_; }

  Code ParameterRange(Interval& range) const override {
    // If the shared part is absent, curve_data() gives a default message, which has no range, so
    // the answer is kNotImplemented.
    return ReadCurveDataParameterRange(record_.curve_data(), range);
  }

 protected:
  Record record_;
  bool loaded_in_part_ = false;
};

// The framework knows that a line is neither closed nor periodic, so the stored flags are not read.
template <typename Interface, typename Message>
class ZYNXLineData : public ZYNXCurveData<Interface, Message> {
 public:
  using ZYNXCurveData<Interface, Message>::ZYNXCurveData;

  Code StartPoint(double& x, double& y, double& z) const override {
    const ZYNX::PBPointWithReturnType& wrapper = this->record_.start_point();
    return AnswerTriple(wrapper, wrapper.point(), x, y, z);
  }
  Code Tangent(double& x, double& y, double& z) const override {
    const ZYNX::PBTangent& wrapper = this->record_.tangent();
    return AnswerTriple(wrapper, wrapper.tangent(), x, y, z);
  }
};

using ZYNXStraightData = ZYNXLineData<IStraightData, ZYNX::PBIStraightData>;
using ZYNXRayData = ZYNXLineData<IRayData, ZYNX::PBIRayData>;

// Adds the closed and periodic answers for curves that may be either. Both flags sit in the shared
// curve data part, and a missing flag gives kNotImplemented, so that it cannot pass for a stored
// "false".
template <typename Interface, typename Message>
class ZYNXClosableData : public ZYNXCurveData<Interface, Message> {
 public:
  using ZYNXCurveData<Interface, Message>::ZYNXCurveData;

  Code IsClosed(bool& closed) const override {
    const ZYNX::PBICurveData& part = this->record_.curve_data();
    return part.has_is_closed() ? AnswerValue(part.is_closed(), closed) : Code::kNotImplemented;
  }
  Code IsPeriodic(bool& periodic) const override {
    const ZYNX::PBICurveData& part = this->record_.curve_data();
    if (!part.has_is_periodic()) return Code::kNotImplemented;
    return AnswerValue(part.is_periodic(), periodic);
  }
};

class ZYNXPolyLineData : public ZYNXClosableData<IPolyLineData, ZYNX::PBIPolyLineData> {
 public:
  using ZYNXClosableData::ZYNXClosableData;

  // Reports the stored flag without looking at the list of tangents, so it is no substitute for
  // the index check in Tangent.
  Code HasTangents(bool& has_tangents) const override {
    if (!record_.has_tangents_data()) return Code::kNotImplemented;
    has_tangents = record_.tangents_data().has_tangents();
    return CodeOf(record_.tangents_data());
  }
  Code NumberOfPoints(int& count) const override { return AnswerCount(record_.points(), count); }
  Code Point(int index, double& x, double& y, double& z) const override {
    if (!Holds(record_.points(), index)) return Code::kFailed;
    return AnswerTriple(record_.points(index), record_.points(index).point(), x, y, z);
  }
  // Checks the list of tangents and not that of the points, since the two are stored separately.
  // For a polyline of five points and no tangents, Tangent(0, ...) gives kFailed while Point(0,
  // ...) still answers.
  Code Tangent(int index, double& x, double& y, double& z) const override {
    if (!Holds(record_.tangents(), index)) return Code::kFailed;
    return AnswerTriple(record_.tangents(index), record_.tangents(index).tangent(), x, y, z);
  }
};

class ZYNXEllipseData : public ZYNXClosableData<IEllipseData, ZYNX::PBIEllipseData> {
 public:
  using ZYNXClosableData::ZYNXClosableData;

  Code Center(double& x, double& y, double& z) const override {
    // Without this test a missing center would read as the origin with kOk. The other getters of
    // the ellipse test their wrappers for the same reason.
    if (!record_.has_center()) return Code::kNotImplemented;
    return AnswerTriple(record_.center(), record_.center().point(), x, y, z);
  }
  Code CenterAxis(double& x, double& y, double& z) const override {
    if (!record_.has_center_axis()) return Code::kNotImplemented;
    return AnswerTriple(record_.center_axis(), record_.center_axis().center_axis(), x, y, z);
  }
  Code MajorAxis(double& x, double& y, double& z) const override {
    if (!record_.has_major_axis()) return Code::kNotImplemented;
    return AnswerTriple(record_.major_axis(), record_.major_axis().major_axis(), x, y, z);
  }
  Code EllipticRatio(double& ratio) const override {
    if (!record_.has_elliptic_ratio()) return Code::kNotImplemented;
    ratio = record_.elliptic_ratio().radius_ratio();
    return CodeOf(record_.elliptic_ratio());
  }
};

class ZYNXNurbsCurveData : public ZYNXClosableData<INurbsCurveData, ZYNX::PBINurbsCurveData> {
 public:
  using ZYNXClosableData::ZYNXClosableData;

  Code Degree(int& degree) const override { return AnswerValue(record_.degree(), degree); }
  Code NumberOfKnots(int& count) const override { return AnswerCount(record_.knots(), count); }
  Code NumberOfControlPoints(int& count) const override {
    return AnswerCount(record_.control_points(), count);
  }
  Code IsRational(bool& rational) const override {
    return AnswerValue(record_.is_rational(), rational);
  }
  Code Knot(int index, double& knot) const override {
    return Holds(record_.knots(), index) ? AnswerValue(record_.knots(index), knot) : Code::kFailed;
  }
  Code ControlPt(int index, double& x, double& y, double& z, double& weight) const override {
    if (!Holds(record_.control_points(), index)) return Code::kFailed;
    const ZYNX::PBControlPt& wrapper = record_.control_points(index);
    // Set here because AnswerTriple handles just the three coordinates and the code. The index
    // check comes first, so a bad index leaves all four out parameters untouched.
    weight = wrapper.weight();
    return AnswerTriple(wrapper, wrapper.point(), x, y, z);
  }
  Code KnotTolerance(double& tolerance) const override {
    tolerance = record_.knot_tol().tolerance_val();
    return CodeOf(record_.knot_tol());
  }
  Code CurveContinuity(int& continuity) const override {
    // Tested, unlike the degree and the knot tolerance, so a missing continuity is not reported as
    // 0.
    if (!record_.has_curve_continuity()) return Code::kNotImplemented;
    return AnswerValue(record_.curve_continuity(), continuity);
  }
};

// Builds the first of the classes whose message `packed` names.
template <typename Data, typename... Others>
UnpackedCurveData UnpackAs(const Any& packed) {
  using Record = typename Data::Record;
  // Is() compares the type name in the packed message and parses nothing, so the bytes are parsed
  // once, for the class that matches.
  if (packed.Is<Record>()) {
    Record record;
    // The type is known but its bytes do not parse. The null data together with the flag tells the
    // caller that something was lost.
    if (!packed.UnpackTo(&record)) return {nullptr, /*damaged=*/true};
    auto data = std::make_unique<Data>(std::move(record));
    // Must be read before the return statement, which moves `data` away and leaves it null.
    const bool damaged = data->IsLoadedInPart();
    return {std::move(data), damaged};
  }
  // For the last class `Others` is empty, and UnpackAs<> would have no `Data` to deduce. `if
  // constexpr` removes the call in that case, which ends the recursion at compile time.
  if constexpr (sizeof...(Others) > 0) return UnpackAs<Others...>(packed);
  // No class in the list matches: null data, and not counted as damage.
  return {};
}

// Composites do not nest, so no file can drive this into recursion.
UnpackedCurveData UnpackSimpleCurveData(const Any& packed) {
  // The order does not affect the result, as each class has a message type of its own. The
  // composite is left out, so one that is stored inside another comes back as an unknown type.
  return UnpackAs<ZYNXStraightData, ZYNXPolyLineData, ZYNXRayData, ZYNXEllipseData,
                  ZYNXNurbsCurveData>(packed);
}

// A chain of simple curves. The constructor unpacks the components at once, so later calls change
// nothing and just look up. `components_` runs parallel to the entries of the record, which is why
// a single index check against the entries covers both.
class ZYNXCompositeCurveData
    : public ZYNXClosableData<ICompositeCurveData, ZYNX::PBICompositeCurveData> {
 public:
  explicit ZYNXCompositeCurveData(Record record) : ZYNXClosableData(std::move(record)) {
    // `record` has been moved into the base by now, so the body must work with `record_`, which
    // entries() reads.
    components_.reserve(entries().size());
    for (auto& entry : *record_.mutable_curve_components()) {
      UnpackedCurveData component = UnpackSimpleCurveData(entry.component().curve_di());
      // Null is stored too, to keep the indices aligned. If the second of three entries is
      // unknown, `components_` holds data, null, data, and the third component is still found at
      // index 2.
      components_.push_back(std::move(component.data));
      loaded_in_part_ |= component.damaged;
      // Only the packed curve is dropped, because Component still reads the return code from the
      // same wrapper. The test matters: mutable_component() would create a wrapper where there was
      // none.
      if (entry.has_component()) entry.mutable_component()->clear_curve_di();  // saves memory
    }
  }

  Code NumberOfComponents(int& count) const override { return AnswerCount(entries(), count); }
  Code Component(int index, ICurveData*& component) const override {
    if (!Holds(entries(), index)) return Code::kFailed;
    // The entry exists but gave no data when it was unpacked. `component` is left alone.
    if (!components_[index]) {
      AssertOption::IsAssertEnabled();
      return Code::kNotImplemented;
    }
    // The pointer is lent: the composite owns the component, and it must not be used after the
    // composite is gone.
    component = components_[index].get();
    return CodeOf(entries()[index].component());
  }
  Code ComponentNegated(int index, bool& negated) const override {
    if (!Holds(entries(), index)) return Code::kFailed;
    return AnswerValue(entries()[index].component_negated(), negated);
  }
  Code ComponentRange(int index, double& start, double& end) const override {
    if (!Holds(entries(), index)) return Code::kFailed;
    const ZYNX::PBComponentRange& wrapper = entries()[index].component_range();
    start = wrapper.start_param();
    end = wrapper.end_param();
    return CodeOf(wrapper);
  }
  Code TransitionContinuity(int index, int& continuity) const override {
    if (!Holds(entries(), index)) return Code::kFailed;
    return AnswerValue(entries()[index].transition_continuity(), continuity);
  }

 private:
  const google::protobuf::RepeatedPtrField<Record::PBCurveComponent>& entries() const {
    return record_.curve_components();
  }

  // One for each entry; null where there is no data.
  std::vector<std::unique_ptr<ICurveData>> components_;
};

}  // namespace

// Only a top-level message may be a composite, so this is the one place that tests for it.
// Everything else, unknown types included, goes through the simple list.
UnpackedCurveData UnpackCurveData(const Any& packed) {
  return packed.Is<ZYNXCompositeCurveData::Record>() ? UnpackAs<ZYNXCompositeCurveData>(packed)
                                                     : UnpackSimpleCurveData(packed);
}

}  // namespace ZYN
