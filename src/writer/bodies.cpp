/*
 * Writes a brep as one record: its geometry part, the styles of its sub-entities, the persistent
 * ids of its sub-objects and, where there is a kernel body, the shape as bytes. Export passes
 * FillBrepRecord to ExportAs, and that function runs the two map converters before it adds the
 * shape. The kernel version is derived from the context, so it must be set there before the
 * export.
 */
#include "container/enums/bodies.h"

#include <zyn/gmk.h>

#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"

namespace ZYN {
namespace {

// The loop condition tests `map` before asking for its size, so a brep without a map gives a
// message with no entries.
void ConvertSubEntityStylesToPB(const ISubEntityStyles& object, ZYNX::PBSubEntityToStyles* record) {
  const SubEntityToStylesMap* map = object.StylesMap();
  for (std::size_t i = 0; map && i < map->Size(); ++i) {
    ZYNX::PBSubEntityStyles* entry = record->add_sub_entity_to_styles();
    entry->set_sub_entity_id(Text(map->IdAt(i)));
    // The id was just read from this same map, which is why the result of Find is dereferenced
    // directly.
    ConvertIdSetToPBIdSet(*map->Find(map->IdAt(i)), entry->mutable_sub_entity_styles());
  }
}

// Empty sets are left out.
void FillPersistentIds(const PersistentIdSetSet& sets, ZYNX::PBPersistentIdSetSet* record) {
  // Leaving sets out shifts positions: sets of 2, 0 and 3 ids become two entries, the second
  // holding the three ids from index 2.
  for (std::size_t i = 0; i < sets.Size(); ++i) {
    const PersistentIdSet& ids = sets.At(i);
    if (ids.IsEmpty()) continue;
    ZYNX::PBPersistentIdSet* entry = record->add_persistent_ids();
    for (std::size_t k = 0; k < ids.Size(); ++k) entry->add_id(ids.At(k));
  }
}

void ConvertSubObjectPersistentIdsToPB(const ISubObjectPersistentIds& object,
                                       ZYNX::PBSubObjectToPersistentIds* record) {
  const DataIdToPersistentIdMap* map = object.PersistentIDsMap();
  for (std::size_t i = 0; map && i < map->Size(); ++i) {
    ZYNX::PBSubObjectPersistentIds* entry = record->add_sub_object_to_persistent_ids();
    entry->set_sub_object_id(Text(map->IdAt(i)));
    const PersistentIdSetSet& sets = *map->Find(map->IdAt(i));
    // A sub-object without sets still gets its entry with the id; only the inner message is not
    // created.
    if (!sets.IsEmpty()) FillPersistentIds(sets, entry->mutable_persistent_ids_set());
  }
}

void FillBrepRecord(ZYNXExporterContext& context, const IBrep& brep, ZYNX::PBIBrep* record) {
  ConvertIGeometryToPBIGeometry(context, brep, record->mutable_geometry());
  record->set_source_geometry_type(
      ConvertZYNProducerGeometryTypeToPBProducerGeometryType(brep.SrcGeomType()));
  ConvertSubEntityStylesToPB(brep, record->mutable_sub_entity_styles());
  ConvertSubObjectPersistentIdsToPB(brep, record->mutable_sub_object_persistent_ids());

  // Only the kernel can save a shape, so any other brep travels without one.
  const auto* kernel_brep = dynamic_cast<const DetachableGMKBrep*>(&brep);
  if (BODY* body = kernel_brep ? kernel_brep->DetachGMKBody() : nullptr) {
    // set_gmk_body copies the bytes into the record, so the saver and its buffer may end with this
    // block.
    const GMKBodySaveToBuffer saver(
        body, ConvertZYNVersionToGMKMajorVersion(context.ZYNVersionFor3P()), 0);
    record->set_gmk_body(saver.Buffer().Data(), saver.Buffer().Length());
  }
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const IBrep& brep) {
  ExportAs(Kinds::BREP, brep, FillBrepRecord);
}

}  // namespace ZYN
