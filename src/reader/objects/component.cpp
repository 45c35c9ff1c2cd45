/*
 * Converts the ten id sets of an attribute record into one plain struct, sending each set through
 * the same conversion with the importer's context.
 */
#include "reader/objects/component.h"

namespace ZYN {

ZYNXAttributeSets ConvertPBIAttributeSetsToZYNAttributeSets(const ZYNXImporterContext* context,
                                                            const ZYNX::PBIAttributeSets& record) {
  // C++ requires designated initializers to follow the order in which the struct declares its
  // members, so a new set must take the same place in both.
  return {.style = ConvertPBIdSetToZYNIdSet(context, record.style_set()),
          .texture = ConvertPBIdSetToZYNIdSet(context, record.texture_set()),
          .layer = ConvertPBIdSetToZYNIdSet(context, record.layer_set()),
          .group = ConvertPBIdSetToZYNIdSet(context, record.group_set()),
          .view = ConvertPBIdSetToZYNIdSet(context, record.view_set()),
          .camera = ConvertPBIdSetToZYNIdSet(context, record.camera_set()),
          .lod = ConvertPBIdSetToZYNIdSet(context, record.lod_set()),
          .material = ConvertPBIdSetToZYNIdSet(context, record.material_set()),
          .light = ConvertPBIdSetToZYNIdSet(context, record.light_set()),
          .animation = ConvertPBIdSetToZYNIdSet(context, record.animation_set())};
}

}  // namespace ZYN
