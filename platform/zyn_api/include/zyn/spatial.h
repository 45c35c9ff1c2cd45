// Points, directions and transforms. They keep the numbers they are given, bit for bit, and compare
// without a tolerance.

#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "zyn/export.h"
#include "zyn/specified.h"

namespace ZYN {

// Three doubles, zero by default. Values of different kinds neither convert nor compare.
template <typename Kind>
class Coordinates {
 public:
  Coordinates() = default;
  Coordinates(double x, double y, double z) : x_(x), y_(y), z_(z) {}

  double X() const { return x_; }
  double Y() const { return y_; }
  double Z() const { return z_; }

  void Set(double x, double y, double z) { *this = Coordinates(x, y, z); }
  void SetX(double x) { x_ = x; }
  void SetY(double y) { y_ = y; }
  void SetZ(double z) { z_ = z; }

  friend bool operator==(const Coordinates&, const Coordinates&) = default;

 private:
  double x_ = 0.0;
  double y_ = 0.0;
  double z_ = 0.0;
};

class ZYN_API Position : public Coordinates<Position> {
 public:
  using Coordinates::Coordinates;
};

class ZYN_API Vector : public Coordinates<Vector> {
 public:
  using Coordinates::Coordinates;
};

// Nothing normalises it: the length is the caller's promise.
class ZYN_API UnitVector : public Vector {
 public:
  using Vector::Vector;

  // True for (0, 0, 0), the default, which stands for no direction.
  bool IsNullUnitvec() const { return *this == UnitVector(); }
};

// A point in the parameter plane of a surface.
class ZYN_API ParameterPosition {
 public:
  ParameterPosition() = default;
  ParameterPosition(double u, double v) : u_(u), v_(v) {}

  double U() const { return u_; }
  double V() const { return v_; }

  friend bool operator==(const ParameterPosition&, const ParameterPosition&) = default;

 private:
  double u_ = 0.0;
  double v_ = 0.0;
};

// Aligned with the axes.
class ZYN_API BoundingBox {
 public:
  BoundingBox() = default;
  BoundingBox(const Position& min_point, const Position& max_point)
      : min_point_(min_point), max_point_(max_point) {}

  const Position& MinPoint() const { return min_point_; }
  const Position& MaxPoint() const { return max_point_; }

  friend bool operator==(const BoundingBox&, const BoundingBox&) = default;

 private:
  Position min_point_;
  Position max_point_;
};

class ZYN_API Plane {
 public:
  Plane() = default;
  Plane(const Position& origin, const UnitVector& normal) : origin_(origin), normal_(normal) {}
  Plane(const Position& origin, const UnitVector& normal, const UnitVector& reference_direction)
      : origin_(origin), normal_(normal), reference_direction_(reference_direction) {}

  const Position& Origin() const { return origin_; }
  const UnitVector& Normal() const { return normal_; }
  // The plane's own x axis.
  IsValueSpecifiedEnum ReferenceDirection(UnitVector& direction) const {
    if (!reference_direction_) return kNotSpecified;
    direction = *reference_direction_;
    return kSpecified;
  }

  friend bool operator==(const Plane&, const Plane&) = default;

 private:
  Position origin_;
  UnitVector normal_;
  std::optional<UnitVector> reference_direction_;
};

// A 4 x 4 transform of column vectors, so the translation is column 3. The identity by default.
class ZYN_API Matrix3d {
 public:
  Matrix3d() = default;
  // Reads 16 values, row by row.
  explicit Matrix3d(const double* elements) { std::copy_n(elements, 16, elements_.begin()); }

  int RowDimension() const { return 4; }
  int ColDimension() const { return 4; }
  // Both indices must be in 0..3.
  double Element(int row, int column) const { return elements_[4 * row + column]; }
  void SetElement(int row, int column, double value) { elements_[4 * row + column] = value; }
  bool IsIdentity() const { return *this == Matrix3d(); }

  friend bool operator==(const Matrix3d&, const Matrix3d&) = default;

 private:
  std::array<double, 16> elements_ = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

}  // namespace ZYN
