/*
 * Converts the small value records, such as points, colours, planes, matrices and units, into the
 * toolkit's own value types. Larger conversions are built from smaller ones: a plane from a point
 * and unit vectors, a transformable from its matrix. No state is kept between calls.
 */
#include "reader/fields.h"

namespace ZYN {

std::optional<Time> TimeOf(const google::protobuf::Timestamp& record) {
  Time time;
  if (!ConvertPBTimestampToZYNTime(time, record)) return std::nullopt;
  return time;
}

Color ConvertPBColorToZYNColor(const ZYNX::PBColor& record) {
  return Color(record.red(), record.green(), record.blue(), record.alpha());
}

std::optional<Color> ColorOf(bool present, const ZYNX::PBColor& record) {
  // The record is converted even when absent, which is harmless because protobuf then hands out a
  // default message; `present` alone decides the answer.
  return OptionalOf(present, ConvertPBColorToZYNColor(record));
}

Position ConvertPBPointToZYNPosition(const ZYNX::PBPoint& record) {
  return Position(record.x(), record.y(), record.z());
}

Vector ConvertPBVectorToZYNVector(const ZYNX::PBVector& record) {
  return Vector(record.x(), record.y(), record.z());
}

UnitVector ConvertPBUnitVectorToZYNVector(const ZYNX::PBUnitVector& record) {
  return UnitVector(record.vector().x(), record.vector().y(), record.vector().z());
}

Plane ConvertPBPlaneToZYNPlane(const ZYNX::PBPlane& record) {
  const Position origin = ConvertPBPointToZYNPosition(record.origin());
  const UnitVector normal = ConvertPBUnitVectorToZYNVector(record.normal());
  // An absent reference direction would read as 0, 0, 0, so the plane is built without one
  // instead.
  if (!record.has_reference_direction()) return Plane(origin, normal);
  return Plane(origin, normal, ConvertPBUnitVectorToZYNVector(record.reference_direction()));
}

std::optional<Matrix3d> ConvertPBMatrix3dToZYNMatrix3d(const ZYNX::PBMatrix3d& record) {
  // Matrix3d gets a bare pointer with no length, so the count has to be checked first.
  if (record.element_size() != 16) return std::nullopt;
  return Matrix3d(record.element().data());
}

std::optional<Matrix3d> ConvertPBITransformableToZYNMatrix3d(const ZYNX::PBITransformable& record) {
  return ConvertPBMatrix3dToZYNMatrix3d(record.matrix3d());
}

Matrix3d MatrixOf(const ZYNX::PBMatrix3d& record) {
  return ConvertPBMatrix3dToZYNMatrix3d(record).value_or(Matrix3d());
}

Matrix3d MatrixOf(const ZYNX::PBITransformable& record) { return MatrixOf(record.matrix3d()); }

Units ConvertPBIUnitToZYNUnits(const ZYNX::PBIUnit& record) {
  return {.length = ConvertPBUnitTypeToZYNUnitType(record.length_unit()),
          .display_length = ConvertPBUnitTypeToZYNUnitType(record.display_length_unit()),
          .display_angle = ConvertPBUnitTypeToZYNUnitType(record.display_angle_unit())};
}

}  // namespace ZYN
