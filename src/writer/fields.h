// The helpers through which every family moves a value from the host's object into a record.
//
// Fillers take the sub-message as a generated `mutable_` or `add_` accessor returns it, never null,
// so the call that fills a field also makes it present.

#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include <zyn/api.h>
#include <zynx/exporter_context.h>

#include "container/conversions.h"
#include "container/events.h"
#include "writer/text.h"
#include "zynx_color.pb.h"
#include "zynx_idsetset.pb.h"
#include "zynx_itransformable.pb.h"
#include "zynx_iunit.pb.h"
#include "zynx_ivisible.pb.h"
#include "zynx_plane.pb.h"

namespace ZYN {

// The value of an optional getter, whose out parameter starts as `initial`. Name `Value` to choose
// among overloaded getters.
template <typename Value, typename Object, typename Interface>
std::optional<Value> Specified(const Object& object,
                               IsValueSpecifiedEnum (Interface::*getter)(Value&) const,
                               std::type_identity_t<Value> initial = {}) {
  if ((object.*getter)(initial) != kSpecified) return std::nullopt;
  return initial;
}

// The same for a getter of two values.
template <typename Value, typename Object, typename Interface>
std::optional<std::pair<Value, Value>> Specified(
    const Object& object, IsValueSpecifiedEnum (Interface::*getter)(Value&, Value&) const) {
  std::pair<Value, Value> pair;
  if ((object.*getter)(pair.first, pair.second) != kSpecified) return std::nullopt;
  return pair;
}

// The same for a getter of x, y and z.
template <typename Object, typename Interface>
std::optional<Vector> Specified(const Object& object,
                                IsValueSpecifiedEnum (Interface::*getter)(double&, double&, double&)
                                    const) {
  double x = 0.0, y = 0.0, z = 0.0;
  if ((object.*getter)(x, y, z) != kSpecified) return std::nullopt;
  return Vector(x, y, z);
}

inline Reporter ReporterOf(const ZYNXExporterContext& context) {
  return Reporter(context.GetEventManager(), ComponentRoleEnum::kWriter);
}

// The ids of anything that has ChildCount and ChildId.
template <typename Parent>
void ConvertChildrenToPBIdSet(const Parent& parent, ZYNX::PBIdSet* record) {
  for (std::uint64_t i = 0; i < parent.ChildCount(); ++i) {
    record->add_id(Text(parent.ChildId(i).Id()));
  }
}

void ConvertIdSetToPBIdSet(const IdSet& ids, ZYNX::PBIdSet* record);
void ConvertIdSetSetToPBIdSetSet(const IdSetSet& sets, ZYNX::PBIdSetSet* record);

// For any message with the fields x, y and z.
void SetTriple(auto* record, double x, double y, double z) {
  record->set_x(x);
  record->set_y(y);
  record->set_z(z);
}

void SetPBPoint(ZYNX::PBPoint* record, double x, double y, double z);
void SetPBVector(ZYNX::PBVector* record, double x, double y, double z);
void ConvertPositionToPBPoint(const Position& position, ZYNX::PBPoint* record);
void ConvertVectorToPBVector(const Vector& vector, ZYNX::PBVector* record);
void ConvertVectorToPBUnitVector(const Vector& vector, ZYNX::PBUnitVector* record);
void ConvertPlaneToPBPlane(const Plane& plane, ZYNX::PBPlane* record);
void ConvertMatrix3dToPBMatrix3d(const Matrix3d& matrix, ZYNX::PBMatrix3d* record);
void ConvertColorToPBColor(const Color& color, ZYNX::PBColor* record);

void ConvertITransformableToPBITransformable(const ITransformable& object,
                                             ZYNX::PBITransformable* record);
void ConvertIUnitToPBIUnit(const IUnit& object, ZYNX::PBIUnit* record);
void ConvertIVisibleToPBIVisible(const IVisible& object, ZYNX::PBIVisible* record);

}  // namespace ZYN
