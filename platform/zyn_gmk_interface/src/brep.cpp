/*
 * Answers the brep's optional properties and merges sub-entity maps into its own. An optional
 * getter writes its output only when it returns kSpecified, so callers must look at the result
 * first. Both append methods go through one template, which adds entry by entry and leaves the
 * merging to the map.
 */
#include "zyn/gmk/brep.h"

#include <cstddef>
#include <utility>

namespace ZYN {
namespace {

IsValueSpecifiedEnum AnswerUnit(UnitTypeEnum stored, UnitTypeEnum& unit) {
  // kNull doubles as the "never set" mark, so setting a unit back to kNull clears it.
  if (stored == UnitTypeEnum::kNull) return kNotSpecified;
  unit = stored;
  return kSpecified;
}

template <typename Set>
void AppendAll(const SubEntityMap<Set>& from, EditableSubEntityMap<Set>& to) {
  // Find gets an id taken from the same map, which is why its result is dereferenced without a
  // null check.
  for (std::size_t i = 0; i < from.Size(); ++i) to.Add(from.IdAt(i), *from.Find(from.IdAt(i)));
}

}  // namespace

GMKBrep::GMKBrep(UTF8String id, UTF16String label, BODY* body, ProducerGeometryTypeEnum source_type)
    : body_(body), id_(std::move(id)), label_(std::move(label)), source_type_(source_type) {}

GMKBrep::~GMKBrep() = default;

IsValueSpecifiedEnum GMKBrep::VersionPersistentId(UTF8String& id) const {
  if (version_persistent_id_.IsEmpty()) return kNotSpecified;
  id = version_persistent_id_;
  return kSpecified;
}

IsValueSpecifiedEnum GMKBrep::KeyframeAnimationChannels(IdSet& channels) const {
  // Unlike the version id, an empty set that was set explicitly still counts as specified.
  if (!channels_) return kNotSpecified;
  channels = *channels_;
  return kSpecified;
}

IBrep::BrepTypeEnum GMKBrep::BrepType_ex() const {
  switch (source_type_) {
    case ProducerGeometryTypeEnum::kBrepMixed:
      return BrepTypeEnum::kMixed;
    case ProducerGeometryTypeEnum::kBrepSolid:
      return BrepTypeEnum::kSolid;
    case ProducerGeometryTypeEnum::kBrepSheet:
    // A lone surface counts as a sheet and, below, a lone curve as a wire. Source types without a
    // case of their own are kNotKnown.
    case ProducerGeometryTypeEnum::kSurface:
      return BrepTypeEnum::kSheet;
    case ProducerGeometryTypeEnum::kBrepWire:
    case ProducerGeometryTypeEnum::kCurve:
      return BrepTypeEnum::kWire;
    default:
      return BrepTypeEnum::kNotKnown;
  }
}

IsValueSpecifiedEnum GMKBrep::LengthUnit(UnitTypeEnum& unit) const {
  return AnswerUnit(length_unit_, unit);
}

IsValueSpecifiedEnum GMKBrep::DisplayAngleUnit(UnitTypeEnum& unit) const {
  return AnswerUnit(display_angle_unit_, unit);
}

IsValueSpecifiedEnum GMKBrep::DisplayLengthUnit(UnitTypeEnum& unit) const {
  return AnswerUnit(display_length_unit_, unit);
}

void GMKBrep::AppendStylesToMap(const SubEntityToStylesMap& styles) {
  AppendAll(styles, styles_map_);
}

void GMKBrep::AppendPersistentIDsToMap(const DataIdToPersistentIdMap& ids) {
  AppendAll(ids, persistent_ids_map_);
}

// Goes through the virtual Body(), so an override of that changes this too. The caller must not
// delete the result.
BODY* DetachableGMKBrep::DetachGMKBody() const { return Body(); }

}  // namespace ZYN
