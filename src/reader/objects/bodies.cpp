/*
 * Rebuilds a GMK body and the data around it from one record. Create restores the kernel body
 * first, because the bridge's constructor takes it together with the id and the label, and Load
 * then hands over the remaining fields. The styles and persistent ids of parts of the body are
 * first converted into complete maps and then appended to the bridge's own.
 */
#include "reader/objects/bodies.h"

#include "container/enums/bodies.h"

namespace ZYN {
namespace {

SubEntityToStylesMap ConvertPBSubEntityToStylesToZYNStylesMap(
    const ZYNXImporterContext* context, const ZYNX::PBSubEntityToStyles& record) {
  SubEntityToStylesMap map;
  for (const ZYNX::PBSubEntityStyles& entry : record.sub_entity_to_styles()) {
    // A part without a style set gets no entry, while one with a stored empty set is still added.
    if (!entry.has_sub_entity_styles()) continue;
    map.Add(TextOf(entry.sub_entity_id()),
            ConvertPBIdSetToZYNIdSet(context, entry.sub_entity_styles()));
  }
  return map;
}

// Keeps the grouping of the ids: if one sub-object stores the sets {1, 2} and {3}, its entry holds
// two inner sets and not one set of three ids.
EditableDataIdToPersistentIdMap ConvertPBSubObjectToPersistentIdsToZYNPersistentIdMap(
    const ZYNX::PBSubObjectToPersistentIds& record) {
  EditableDataIdToPersistentIdMap map;
  for (const ZYNX::PBSubObjectPersistentIds& entry : record.sub_object_to_persistent_ids()) {
    if (!entry.has_persistent_ids_set()) continue;
    PersistentIdSetSet sets;
    for (const ZYNX::PBPersistentIdSet& stored : entry.persistent_ids_set().persistent_ids()) {
      PersistentIdSet ids;
      for (const std::int32_t id : stored.id()) ids.Add(id);
      sets.Add(std::move(ids));
    }
    map.Add(TextOf(entry.sub_object_id()), std::move(sets));
  }
  return map;
}

}  // namespace

std::unique_ptr<ZYNXGMKBrep> ZYNXGMKBrep::Create(const ZYNXImporterContext& context,
                                                 const ZYNX::PBIBrep& record) {
  const ZYNX::PBIObject& object = record.geometry().object();
  GMKBodyRestoreFromBuffer restorer(record.gmk_body().data(), record.gmk_body().size(), true);
  // A record without a usable body still gives a brep, with a null body, so its id, label and
  // other fields are not lost with it.
  auto brep = std::make_unique<ZYNXGMKBrep>(
      MakeObjectId(&context, TextOf(object.id())), WideTextOf(object.label()),
      restorer.BodyCount() > 0 ? restorer.BodyAt(0) : nullptr,
      ConvertPBProducerGeometryTypeToZYNProducerGeometryType(record.source_geometry_type()));
  // Without stored bytes there was nothing to lose, so the flag stays false. With 200 bytes and a
  // BodyCount() of 0 it becomes true, and IsLoadedInPart() reports it.
  brep->body_lost_ = !record.gmk_body().empty() && restorer.BodyCount() == 0;
  brep->Load(&context, record);
  return brep;
}

void ZYNXGMKBrep::Load(const ZYNXImporterContext* context, const ZYNX::PBIBrep& record) {
  LoadGeometry(context, record.geometry());
  if (record.has_sub_entity_styles()) {
    AppendStylesToMap(
        ConvertPBSubEntityToStylesToZYNStylesMap(context, record.sub_entity_styles()));
  }
  if (record.has_sub_object_persistent_ids()) {
    AppendPersistentIDsToMap(
        ConvertPBSubObjectToPersistentIdsToZYNPersistentIdMap(record.sub_object_persistent_ids()));
  }
  // Unlike the reader's own objects, the bridge answers a stored empty set as specified.
  const ZYNX::PBIObject& object = record.geometry().object();
  if (object.has_keyframe_animation_channels()) {
    SetKeyframeAnimationChannels(
        ConvertPBIdSetToZYNIdSet(context, object.keyframe_animation_channels()));
  }
}

// An absent field leaves the bridge's default in place.
void ZYNXGMKBrep::LoadGeometry(const ZYNXImporterContext* context,
                               const ZYNX::PBIGeometry& record) {
  // metadata_ keeps what this class answers itself, such as property ids and domain data, while
  // the version id goes to the bridge.
  if (record.has_object()) {
    metadata_.Load(*context, record.object());
    SetVersionPersistentId(TextOf(record.object().version_persistent_id()));
  }
  if (record.has_visible()) SetVisible(record.visible().is_visible());
  if (record.has_unit()) {
    // One field carries all three units, so they are either replaced together or all left at the
    // bridge's defaults.
    const Units units = ConvertPBIUnitToZYNUnits(record.unit());
    SetDisplayAngleUnit(units.display_angle);
    SetDisplayLengthUnit(units.display_length);
    SetLengthUnit(units.length);
  }
  if (record.has_angular_tolerance()) SetAngularTolerance(record.angular_tolerance());
  if (record.has_linear_tolerance()) SetLinearTolerance(record.linear_tolerance());
  if (record.has_parameter_tolerance()) SetParamTolerance(record.parameter_tolerance());
  // The converter's result is tested before use, so a record without a matrix never reaches
  // SetTransform.
  if (auto matrix = ConvertPBITransformableToZYNMatrix3d(record.transform())) SetTransform(*matrix);
  if (record.has_styles()) SetStyles(ConvertPBIdSetToZYNIdSet(context, record.styles()));
  if (record.has_is_net_visible()) SetNetVisibility(record.is_net_visible());
  if (record.has_net_styles()) SetNetStyles(ConvertPBIdSetToZYNIdSet(context, record.net_styles()));
}

}  // namespace ZYN
