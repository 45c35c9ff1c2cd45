/*
 * Copies small host values, such as points, planes, matrices, colours, units and id sets, into the
 * messages that larger records embed. The converters build on one another: a plane uses those for
 * points and unit vectors, which end in SetTriple. Optional values are written only when the host
 * has them, and otherwise stay unset.
 */
#include "writer/fields.h"

namespace ZYN {

// Appends in the set's order without clearing, so the record should start empty.
void ConvertIdSetToPBIdSet(const IdSet& ids, ZYNX::PBIdSet* record) {
  for (std::size_t i = 0; i < ids.Size(); ++i) record->add_id(Text(ids.At(i)));
}

// An empty inner set still gets its message, which keeps positions aligned: sets of 2, 0 and 1 ids
// give three messages.
void ConvertIdSetSetToPBIdSetSet(const IdSetSet& sets, ZYNX::PBIdSetSet* record) {
  for (std::size_t i = 0; i < sets.Size(); ++i) {
    ConvertIdSetToPBIdSet(sets.At(i), record->add_idsets());
  }
}

void SetPBPoint(ZYNX::PBPoint* record, double x, double y, double z) { SetTriple(record, x, y, z); }

void SetPBVector(ZYNX::PBVector* record, double x, double y, double z) {
  SetTriple(record, x, y, z);
}

void ConvertPositionToPBPoint(const Position& position, ZYNX::PBPoint* record) {
  SetPBPoint(record, position.X(), position.Y(), position.Z());
}

void ConvertVectorToPBVector(const Vector& vector, ZYNX::PBVector* record) {
  SetPBVector(record, vector.X(), vector.Y(), vector.Z());
}

// Nothing is normalised here: (0, 0, 2) is stored as it is, so the caller has to pass a vector of
// unit length.
void ConvertVectorToPBUnitVector(const Vector& vector, ZYNX::PBUnitVector* record) {
  ConvertVectorToPBVector(vector, record->mutable_vector());
}

void ConvertPlaneToPBPlane(const Plane& plane, ZYNX::PBPlane* record) {
  ConvertPositionToPBPoint(plane.Origin(), record->mutable_origin());
  ConvertVectorToPBUnitVector(plane.Normal(), record->mutable_normal());
  if (auto direction = Specified(plane, &Plane::ReferenceDirection)) {
    ConvertVectorToPBUnitVector(*direction, record->mutable_reference_direction());
  }
}

// Elements are appended row by row, so row 1, column 2 lands at index 4 * 1 + 2 = 6. A record that
// already held elements would shift these.
void ConvertMatrix3dToPBMatrix3d(const Matrix3d& matrix, ZYNX::PBMatrix3d* record) {
  record->mutable_element()->Reserve(16);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) record->add_element(matrix.Element(row, column));
  }
}

void ConvertColorToPBColor(const Color& color, ZYNX::PBColor* record) {
  record->set_red(color.FractionRed());
  record->set_green(color.FractionGreen());
  record->set_blue(color.FractionBlue());
  record->set_alpha(color.FractionAlpha());
}

void ConvertITransformableToPBITransformable(const ITransformable& object,
                                             ZYNX::PBITransformable* record) {
  // The matrix is made present only for an object that has a transform.
  if (const Matrix3d* matrix = object.Transform()) {
    ConvertMatrix3dToPBMatrix3d(*matrix, record->mutable_matrix3d());
  }
}

void ConvertIUnitToPBIUnit(const IUnit& object, ZYNX::PBIUnit* record) {
  if (auto unit = Specified(object, &IUnit::DisplayLengthUnit)) {
    record->set_display_length_unit(ConvertZYNUnitTypeToPBUnitType(*unit));
  }
  if (auto unit = Specified(object, &IUnit::DisplayAngleUnit)) {
    record->set_display_angle_unit(ConvertZYNUnitTypeToPBUnitType(*unit));
  }
  if (auto unit = Specified(object, &IUnit::LengthUnit)) {
    record->set_length_unit(ConvertZYNUnitTypeToPBUnitType(*unit));
  }
}

void ConvertIVisibleToPBIVisible(const IVisible& object, ZYNX::PBIVisible* record) {
  record->set_is_visible(object.IsVisible());
}

}  // namespace ZYN
