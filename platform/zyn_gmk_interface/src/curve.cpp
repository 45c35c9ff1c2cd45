/*
 * Keeps kernel curves and, beside them, a flat list with one straight piece of curve data per
 * segment. Both are replaced together in SetCurves, which the constructor and the restore share.
 * Restoring splits the buffer into frames and decodes each, or keeps the whole buffer as one
 * foreign curve.
 */
#include "zyn/gmk/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frames.h"

namespace ZYN {
namespace {

class SegmentData final : public IStraightData {
 public:
  // From (0,0,0) to (3,4,0) the length is 5 and the tangent (0.6, 0.8, 0).
  explicit SegmentData(const GMK::segment& segment) : start_(segment.start) {
    const double x = segment.end.X() - start_.X();
    const double y = segment.end.Y() - start_.Y();
    const double z = segment.end.Z() - start_.Z();
    length_ = std::hypot(x, y, z);
    // Without length there is no direction, and the division would give NaN.
    if (length_ > 0.0) tangent_.Set(x / length_, y / length_, z / length_);
  }

  DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const override {
    return Answer(start_, x, y, z);
  }
  DataReturnCodeEnum Tangent(double& x, double& y, double& z) const override {
    return Answer(tangent_, x, y, z);
  }
  DataReturnCodeEnum ParameterRange(Interval& range) const override {
    // As the tangent has length one, start + t * tangent reaches the segment's end at t = length.
    range = Interval(0.0, length_);
    return DataReturnCodeEnum::kOk;
  }

 private:
  template <typename Triple>
  static DataReturnCodeEnum Answer(const Triple& value, double& x, double& y, double& z) {
    x = value.X();
    y = value.Y();
    z = value.Z();
    return DataReturnCodeEnum::kOk;
  }

  Position start_;
  UnitVector tangent_;  // null for a segment without length
  double length_;
};

GMK::gmk_array<GMK::curve> RestoreCurves(const UTF8String& buffer) {
  // Split also returns nothing for an empty buffer, which would then be taken for foreign bytes
  // below.
  if (buffer.IsEmpty()) return {};
  const std::vector<frames::Frame> saved = frames::Split(buffer.View());
  const auto is_body = [](const frames::Frame& frame) { return frame.kind == frames::Kind::kBody; };

  GMK::gmk_array<GMK::curve> curves;
  // One body frame is enough to make the whole buffer foreign, even if the others are curves.
  if (saved.empty() || std::any_of(saved.begin(), saved.end(), is_body)) {
    curves.push_back(GMK::curve::Foreign(buffer));
    return curves;
  }
  for (const frames::Frame& frame : saved) {
    // Bodies are ruled out above, so a frame that is not kCurve is kForeignCurve.
    curves.push_back(frame.kind == frames::Kind::kCurve
                         ? GMK::curve(frames::DecodeSegments(frame.payload))
                         : GMK::curve::Foreign(UTF8String(frame.payload)));
  }
  return curves;
}

}  // namespace

GMKCurve::~GMKCurve() = default;

LightGMKCurve::LightGMKCurve() = default;

LightGMKCurve::LightGMKCurve(GMK::gmk_array<GMK::curve> curves) { SetCurves(std::move(curves)); }

LightGMKCurve::~LightGMKCurve() = default;

std::uint64_t LightGMKCurve::CurveDICount() const { return curve_data_.size(); }

ICurveData* LightGMKCurve::CurveDI(std::uint64_t index) const {
  // The object keeps ownership, and the pointer dies when the curves are next replaced.
  return index < curve_data_.size() ? curve_data_[index].get() : nullptr;
}

void LightGMKCurve::Curves(GMK::gmk_array<const GMK::curve*>& curves) const {
  curves.clear();
  for (const GMK::curve& curve : curves_) curves.push_back(&curve);
}

bool LightGMKCurve::RestoreGMKCurveFromBuffer(const UTF8String& buffer) {
  // The old curves are replaced even when the buffer is empty and the result is false.
  SetCurves(RestoreCurves(buffer));
  return !curves_.empty();
}

// Indices run on across curves: with 2 and 3 segments, the second curve's data starts at index 2.
// Foreign curves have no segments and add nothing.
void LightGMKCurve::SetCurves(GMK::gmk_array<GMK::curve> curves) {
  std::vector<std::unique_ptr<ICurveData>> curve_data;
  for (const GMK::curve& curve : curves) {
    for (const GMK::segment& segment : curve.Segments()) {
      curve_data.push_back(std::make_unique<SegmentData>(segment));
    }
  }
  // Both lists change only after all the data is built, so running out of memory above leaves the
  // old ones intact.
  curves_ = std::move(curves);
  curve_data_ = std::move(curve_data);
}

}  // namespace ZYN
