/*
 * Loads the objects that gather or label others. The geometric ones pass their shared part to the
 * geometry base and make typed child ids, while the others start from the plain object base and
 * keep descriptions and id sets. A missing shared part is skipped and the remaining fields are
 * still read.
 */
#include "reader/objects/structure_sets.h"

#include "reader/typed_ids.h"

namespace ZYN {

void ZYNXGeometricSet::Load(const ZYNX::PBIGeometricSet& record) {
  if (record.has_geometry()) LoadGeometry(record.geometry());
  children_ = ChildIdsOf(context(), record.children(), MakeGeometricSetChildId);
}

void ZYNXExtensionGeometry::Load(const ZYNX::PBIExtensionGeometry& record) {
  if (record.has_geometry()) LoadGeometry(record.geometry());
  children_ = ChildIdsOf(context(), record.children(), MakeExtensionGeometryChildId);
}

void ZYNXGroup::Load(const ZYNX::PBIGroup& record) {
  if (record.has_object()) LoadObject(record.object());
  description_ = WideTextOf(record.description());
  items_ = PrefixedIds(record.items());
}

void ZYNXLayer::Load(const ZYNX::PBILayer& record) {
  if (record.has_object()) LoadObject(record.object());
  description_ = WideTextOf(record.description());
  layer_id_ = record.layer_id();
  // Goes through the same helper as instances do, so that a layer is hidden under the same rule.
  visible_ = VisibleUnlessHidden(record);
  items_ = PrefixedIds(record.items());
  styles_ = PrefixedIds(record.styles());
}

void ZYNXLod::Load(const ZYNX::PBILod& record) {
  if (record.has_object()) LoadObject(record.object());
  description_ = WideTextOf(record.description());
}

void ZYNXGenericObject::Load(const ZYNX::PBIGenericObject& record) {
  // There are no fields beyond the shared part.
  if (record.has_object()) LoadObject(record.object());
}

}  // namespace ZYN
