// Analytic descriptions of curves.
//
// Every query answers with a result code and delivers its values through reference parameters.
// Indices count from zero.

#pragma once

#include <cstdint>
#include <optional>

#include "zyn/export.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

enum class DataReturnCodeEnum : int {
  kOk = 0,
  kFailed = 1,
  kUnspecifiedParameterRange = 2,
  kUnknownId = 3,
  kValueNotReliable = 4,
  kNotImplemented = 5,
};

// A range of a curve's parameter. Either end may be missing.
class ZYN_API Interval {
 public:
  enum class IntervalTypeEnum : int {
    kUnknown = 0,
    kFinite = 1,
    kFiniteBelow = 2,
    kFiniteAbove = 3,
    kNonFinite = 4,
  };

  Interval() = default;
  explicit Interval(double start) : type_(IntervalTypeEnum::kFiniteBelow), start_(start) {}
  Interval(double start, double end) : type_(IntervalTypeEnum::kFinite), start_(start), end_(end) {}
  // Keeps the type and the ends as given, whether or not they agree.
  Interval(IntervalTypeEnum type, std::optional<double> start, std::optional<double> end)
      : type_(type), start_(start), end_(end) {}

  IsValueSpecifiedEnum StartPt(double& start) const;
  IsValueSpecifiedEnum EndPt(double& end) const;
  IntervalTypeEnum Type() const { return type_; }

  bool operator==(const Interval&) const = default;

 private:
  IntervalTypeEnum type_ = IntervalTypeEnum::kUnknown;
  std::optional<double> start_;
  std::optional<double> end_;
};

class ICompositeCurveData;
class IEllipseData;
class INurbsCurveData;
class IPolyLineData;
class IRayData;
class IStraightData;

// Kinds that a visitor does not override are ignored.
class ZYN_API CurveDataVisitor {
 public:
  virtual ~CurveDataVisitor() = default;
  virtual void Visit(const IStraightData* /*data*/) {}
  virtual void Visit(const IRayData* /*data*/) {}
  virtual void Visit(const IPolyLineData* /*data*/) {}
  virtual void Visit(const IEllipseData* /*data*/) {}
  virtual void Visit(const INurbsCurveData* /*data*/) {}
  virtual void Visit(const ICompositeCurveData* /*data*/) {}
};

// The identity and colour of a piece of geometry.
class ZYN_API IBaseData {
 public:
  // Queries that are not overridden go to `base_data`, which is borrowed and may be null.
  explicit IBaseData(const IBaseData* base_data = nullptr) : base_data_(base_data) {}
  virtual ~IBaseData() = default;

  virtual DataReturnCodeEnum DataId(UTF8String& id, UTF8String& name) const;
  virtual DataReturnCodeEnum EntityColor(double& red, double& green, double& blue) const;

 private:
  const IBaseData* base_data_;
};

// Lets an owner destroy data without knowing its kind.
class ZYN_API IDataResourceManager {
 public:
  virtual ~IDataResourceManager() = default;
};

class ZYN_API ICurveData {
 public:
  virtual ~ICurveData() = default;

  virtual DataReturnCodeEnum ParameterRange(Interval& /*range*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum IsClosed(bool& /*closed*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum IsPeriodic(bool& /*periodic*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  // Does nothing for data that is of none of the six kinds below.
  virtual void AcceptVisitor(CurveDataVisitor* /*visitor*/) const {}
  virtual DataReturnCodeEnum StartPoint_ex(double& /*x*/, double& /*y*/, double& /*z*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum EndPoint_ex(double& /*x*/, double& /*y*/, double& /*z*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum Evaluate_ex(double /*parameter*/, double& /*x*/, double& /*y*/,
                                         double& /*z*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum Param_ex(double /*x*/, double /*y*/, double /*z*/,
                                      double& /*parameter*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  // Equal for data of one kind with the same range and defining values. Comparable only within
  // one process.
  virtual std::uint64_t CheckSum() const;
};

// A line. It is never closed or periodic.
class ZYN_API IStraightData : public IBaseData, public IDataResourceManager, public ICurveData {
 public:
  explicit IStraightData(const IBaseData* base_data = nullptr) : IBaseData(base_data) {}

  virtual DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const = 0;
  virtual DataReturnCodeEnum Tangent(double& x, double& y, double& z) const = 0;

  DataReturnCodeEnum IsClosed(bool& closed) const override;
  DataReturnCodeEnum IsPeriodic(bool& periodic) const override;
  void AcceptVisitor(CurveDataVisitor* visitor) const override { visitor->Visit(this); }
  std::uint64_t CheckSum() const override;
};

// A half-line. It is never closed or periodic.
class ZYN_API IRayData : public IBaseData, public IDataResourceManager, public ICurveData {
 public:
  explicit IRayData(const IBaseData* base_data = nullptr) : IBaseData(base_data) {}

  virtual DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const = 0;
  virtual DataReturnCodeEnum Tangent(double& x, double& y, double& z) const = 0;

  DataReturnCodeEnum IsClosed(bool& closed) const override;
  DataReturnCodeEnum IsPeriodic(bool& periodic) const override;
  void AcceptVisitor(CurveDataVisitor* visitor) const override { visitor->Visit(this); }
  std::uint64_t CheckSum() const override;
};

class ZYN_API IPolyLineData : public IBaseData, public IDataResourceManager, public ICurveData {
 public:
  explicit IPolyLineData(const IBaseData* base_data = nullptr) : IBaseData(base_data) {}

  // True promises one tangent for each point.
  virtual DataReturnCodeEnum HasTangents(bool& /*has_tangents*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum NumberOfPoints(int& count) const = 0;
  virtual DataReturnCodeEnum Point(int index, double& x, double& y, double& z) const = 0;
  virtual DataReturnCodeEnum Tangent(int /*index*/, double& /*x*/, double& /*y*/,
                                     double& /*z*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum IsPlanar_ex(bool& /*planar*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum IsSelfIntersect_ex(bool& /*intersects*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }

  void AcceptVisitor(CurveDataVisitor* visitor) const override { visitor->Visit(this); }
  std::uint64_t CheckSum() const override;
};

class ZYN_API IEllipseData : public IBaseData, public IDataResourceManager, public ICurveData {
 public:
  explicit IEllipseData(const IBaseData* base_data = nullptr) : IBaseData(base_data) {}

  virtual DataReturnCodeEnum Center(double& x, double& y, double& z) const = 0;
  // The normal of the ellipse's plane.
  virtual DataReturnCodeEnum CenterAxis(double& x, double& y, double& z) const = 0;
  virtual DataReturnCodeEnum MajorAxis(double& x, double& y, double& z) const = 0;
  // The minor radius over the major one: 1 for a circle.
  virtual DataReturnCodeEnum EllipticRatio(double& ratio) const = 0;

  void AcceptVisitor(CurveDataVisitor* visitor) const override { visitor->Visit(this); }
  std::uint64_t CheckSum() const override;
};

class ZYN_API INurbsCurveData : public IBaseData, public IDataResourceManager, public ICurveData {
 public:
  explicit INurbsCurveData(const IBaseData* base_data = nullptr) : IBaseData(base_data) {}

  virtual DataReturnCodeEnum Degree(int& degree) const = 0;
  virtual DataReturnCodeEnum NumberOfKnots(int& count) const = 0;
  virtual DataReturnCodeEnum NumberOfControlPoints(int& count) const = 0;
  virtual DataReturnCodeEnum IsRational(bool& rational) const = 0;
  virtual DataReturnCodeEnum Knot(int index, double& knot) const = 0;
  virtual DataReturnCodeEnum ControlPt(int index, double& x, double& y, double& z,
                                       double& weight) const = 0;
  virtual DataReturnCodeEnum KnotTolerance(double& /*tolerance*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum CurveContinuity(int& /*continuity*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  // Reverses the direction in place.
  virtual DataReturnCodeEnum Negate_ex() { return DataReturnCodeEnum::kNotImplemented; }

  void AcceptVisitor(CurveDataVisitor* visitor) const override { visitor->Visit(this); }
  std::uint64_t CheckSum() const override;
};

// Curves joined end to end.
class ZYN_API ICompositeCurveData : public IBaseData,
                                    public IDataResourceManager,
                                    public ICurveData {
 public:
  explicit ICompositeCurveData(const IBaseData* base_data = nullptr) : IBaseData(base_data) {}

  virtual DataReturnCodeEnum NumberOfComponents(int& count) const = 0;
  // `component` is lent for the life of the composite.
  virtual DataReturnCodeEnum Component(int index, ICurveData*& component) const = 0;
  virtual DataReturnCodeEnum ComponentNegated(int /*index*/, bool& /*negated*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum ComponentRange(int /*index*/, double& /*start*/,
                                            double& /*end*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }
  virtual DataReturnCodeEnum TransitionContinuity(int /*index*/, int& /*continuity*/) const {
    return DataReturnCodeEnum::kNotImplemented;
  }

  void AcceptVisitor(CurveDataVisitor* visitor) const override { visitor->Visit(this); }
  std::uint64_t CheckSum() const override;
};

}  // namespace ZYN
