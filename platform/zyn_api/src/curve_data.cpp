#include "zyn/curve_data.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "answer_optional.h"

namespace ZYN {
namespace {

DataReturnCodeEnum AnswerNo(bool& answer) {
  answer = false;
  return DataReturnCodeEnum::kOk;
}

// Gathers the answers of one piece of curve data into its checksum.
template <typename Data>
class Digest {
 public:
  Digest(const Data& data, std::string_view kind) : data_(data), bytes_(kind) {
    Interval range;
    data.ParameterRange(range);
    double start = 0, end = 0;
    Add(range.StartPt(start));
    Add(range.EndPt(end));
    Add(start);
    Add(end);
  }

  template <typename T>
  void Add(T value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  // Adds the `N` values of type `T` that `getter` delivers, and returns the first.
  template <typename T, std::size_t N = 1, typename Getter, typename... Index>
  T Ask(Getter getter, Index... index) {
    std::array<T, N> values{};
    std::apply([&](auto&... out) { (data_.*getter)(index..., out...); }, values);
    for (T value : values) Add(value);
    return values[0];
  }

  std::uint64_t Sum() const { return std::hash<std::string>()(bytes_); }

 private:
  const Data& data_;
  std::string bytes_;
};

template <typename Line>
std::uint64_t LineCheckSum(const Line& line, std::string_view kind) {
  Digest digest(line, kind);
  digest.template Ask<double, 3>(&Line::StartPoint);
  digest.template Ask<double, 3>(&Line::Tangent);
  return digest.Sum();
}

}  // namespace

IsValueSpecifiedEnum Interval::StartPt(double& start) const {
  return AnswerOptional(start_, start);
}

IsValueSpecifiedEnum Interval::EndPt(double& end) const { return AnswerOptional(end_, end); }

DataReturnCodeEnum IBaseData::DataId(UTF8String& id, UTF8String& name) const {
  return base_data_ ? base_data_->DataId(id, name) : DataReturnCodeEnum::kNotImplemented;
}

DataReturnCodeEnum IBaseData::EntityColor(double& red, double& green, double& blue) const {
  return base_data_ ? base_data_->EntityColor(red, green, blue)
                    : DataReturnCodeEnum::kNotImplemented;
}

std::uint64_t ICurveData::CheckSum() const { return Digest(*this, "curve").Sum(); }

DataReturnCodeEnum IStraightData::IsClosed(bool& closed) const { return AnswerNo(closed); }

DataReturnCodeEnum IStraightData::IsPeriodic(bool& periodic) const { return AnswerNo(periodic); }

std::uint64_t IStraightData::CheckSum() const { return LineCheckSum(*this, "straight"); }

DataReturnCodeEnum IRayData::IsClosed(bool& closed) const { return AnswerNo(closed); }

DataReturnCodeEnum IRayData::IsPeriodic(bool& periodic) const { return AnswerNo(periodic); }

std::uint64_t IRayData::CheckSum() const { return LineCheckSum(*this, "ray"); }

std::uint64_t IPolyLineData::CheckSum() const {
  Digest digest(*this, "polyline");
  const bool has_tangents = digest.Ask<bool>(&IPolyLineData::HasTangents);
  const int points = digest.Ask<int>(&IPolyLineData::NumberOfPoints);
  for (int i = 0; i < points; ++i) {
    digest.Ask<double, 3>(&IPolyLineData::Point, i);
    if (has_tangents) digest.Ask<double, 3>(&IPolyLineData::Tangent, i);
  }
  return digest.Sum();
}

std::uint64_t IEllipseData::CheckSum() const {
  Digest digest(*this, "ellipse");
  digest.Ask<double, 3>(&IEllipseData::Center);
  digest.Ask<double, 3>(&IEllipseData::CenterAxis);
  digest.Ask<double, 3>(&IEllipseData::MajorAxis);
  digest.Ask<double>(&IEllipseData::EllipticRatio);
  return digest.Sum();
}

std::uint64_t INurbsCurveData::CheckSum() const {
  Digest digest(*this, "nurbs");
  digest.Ask<int>(&INurbsCurveData::Degree);
  digest.Ask<bool>(&INurbsCurveData::IsRational);
  const int knots = digest.Ask<int>(&INurbsCurveData::NumberOfKnots);
  for (int i = 0; i < knots; ++i) digest.Ask<double>(&INurbsCurveData::Knot, i);
  const int points = digest.Ask<int>(&INurbsCurveData::NumberOfControlPoints);
  for (int i = 0; i < points; ++i) digest.Ask<double, 4>(&INurbsCurveData::ControlPt, i);
  return digest.Sum();
}

std::uint64_t ICompositeCurveData::CheckSum() const {
  Digest digest(*this, "composite");
  const int components = digest.Ask<int>(&ICompositeCurveData::NumberOfComponents);
  for (int i = 0; i < components; ++i) {
    ICurveData* component = nullptr;
    Component(i, component);
    digest.Add(component ? component->CheckSum() : 0);
    digest.Ask<bool>(&ICompositeCurveData::ComponentNegated, i);
    digest.Ask<double, 2>(&ICompositeCurveData::ComponentRange, i);
  }
  return digest.Sum();
}

}  // namespace ZYN
