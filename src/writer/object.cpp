/*
 * Fills the object part and the geometry part that other records embed. The geometry part contains
 * the object part and adds transform, unit, visibility, tolerances and styles. The context
 * supplies the settings, the list of supported extensions and the owner history ids. It also takes
 * in the files that extension data refers to, so converting an object can change the context and
 * not just the record.
 */
#include "writer/object.h"

#include "writer/fields.h"

namespace ZYN {
namespace {

// The key is written only if there are settings, they want a key and the object has one. Otherwise
// the field stays absent.
void FillChangeKey(const ZYNXExporterContext& context, const IObject& object,
                   ZYNX::PBIObject* record) {
  const ModelingServiceSettings* settings = context.ModelingSettings();
  SnapshotVersionEnum version = {};
  UTF8String key;
  // The order of the conditions matters: WantChangeKey sets the version that ChangeKey is then
  // asked for.
  if (settings && settings->WantChangeKey(version) &&
      object.ChangeKey(version, key) == kSpecified) {
    record->set_change_key(Text(key));
  }
}

// Packs the file from whichever of its two paths exists. If neither does, both travel as they are.
void FillFileReference(ZYNXExporterContext& context, const UTF16String& source,
                       UTF16String resolved,
                       ZYNX::PBExtensionDataContent::PBFileReference* record) {
  // The source path wins if both files exist, and only one of them is packed. If "a.txt" is gone
  // but the resolved "b.txt" exists, "b.txt" is packed, and the record keeps "a.txt" as source
  // beside the path that the context returned.
  if (IOUtil::IsFileExisted(source)) {
    resolved = context.AddExtensionDataRefFile(source);
  } else if (IOUtil::IsFileExisted(resolved)) {
    resolved = context.AddExtensionDataRefFile(resolved);
  }
  record->set_source_file_ref(Text(source));
  record->set_resolved_file_ref(Text(resolved));
}

void ConvertExtensionDataContentToPB(ZYNXExporterContext& context,
                                     const ExtensionDataContent& content,
                                     ZYNX::PBExtensionDataContent* record) {
  record->set_type_id(Text(content.TypeId()));
  // The field is left unset for an occurrence path. Any other type is written as a persistent id
  // path.
  if (content.ObjectPathType() != ExtensionDataContent::ObjectPathTypeEnum::kOccurrencePath) {
    record->set_object_path_type(ZYNX::PBExtensionDataContent::PERSISTENT_ID_PATH);
  }
  ConvertIdSetToPBIdSet(content.ObjectPath(), record->mutable_object_path());
  record->set_length_unit(ConvertZYNUnitTypeToPBUnitType(content.LengthUnit()));
  // Created before the check, so content without a transform still gets a matrix message, with
  // nothing filled in.
  ZYNX::PBMatrix3d* transform = record->mutable_transform();
  if (content.Transform()) ConvertMatrix3dToPBMatrix3d(*content.Transform(), transform);
  // Passed with its length, so zero bytes within the data do not cut it short.
  record->set_data(content.Data().Data(), content.Data().Length());
  for (std::uint64_t i = 0; i < content.FileReferenceCount(); ++i) {
    UTF16String source, resolved;
    content.FileReferenceAt(i, source, resolved);
    // Both paths are normalized before the files are looked up, so the record holds normalized
    // paths even where nothing was packed.
    FillFileReference(context, NormalizeEntryPath(source), NormalizeEntryPath(resolved),
                      record->add_file_references());
  }
}

void FillAECDomainData(const ZYNXExporterContext& context, const IAECDomainData& data,
                       ZYNX::PBIAECDomainData* record) {
  record->mutable_domain_data()->set_type_id(Text(data.TypeId()));
  record->mutable_domain_data()->set_owner_id(Text(data.OwnerObjectId()));
  if (auto id = Specified(data, &IAECDomainData::SubTypeId)) record->set_sub_type_id(Text(*id));
  record->set_source_type(Text(data.SourceType()));

  // The history message is present in any case. Its id is set only if the context's map already
  // knows this owner history; nothing is added to the map here.
  ZYNX::PBOwnerHistoryData* history = record->mutable_owner_history_data();
  const auto& history_ids = context.OwnerHistoryToHistoryContextIdMap();
  if (const auto found = history_ids.find(data.OwnerHistory()); found != history_ids.end()) {
    history->set_owner_history_id(Text(found->second));
  }
}

void FillAECObjectData(const ZYNXExporterContext& context, const IAECObjectData& data,
                       ZYNX::PBIAECObjectData* record) {
  FillAECDomainData(context, data, record->mutable_iaec_domain_data());
  // The optional holds an object id type, from which the text is taken through Id().
  if (auto type = Specified(data, &IAECObjectData::TypeObjectId)) {
    record->set_type_object_id(Text(type->Id()));
  }
}

void FillAECTypeObjectData(const ZYNXExporterContext& context, const IAECTypeObjectData& data,
                           ZYNX::PBIAECTypeObjectData* record) {
  FillAECDomainData(context, data, record->mutable_iaec_domain_data());
  // The list message is first created inside the loop, so a type without shared components leaves
  // the field absent.
  for (std::uint64_t i = 0; i < data.SharedGeometryComponentIdCount(); ++i) {
    record->mutable_shared_geometry_component_ids()->add_id(
        Text(data.SharedGeometryComponentIdAt(i).Id()));
  }
}

}  // namespace

void ConvertIObjectToPBIObject(ZYNXExporterContext& context, const IObject& object,
                               ZYNX::PBIObject* record) {
  record->set_id(Text(object.Id()));
  record->set_label(Text(object.Label()));
  FillChangeKey(context, object, record);
  if (auto id = Specified(object, &IObject::VersionPersistentId)) {
    record->set_version_persistent_id(Text(*id));
  }
  // The object is asked only for the extensions that the context supports, in the context's order.
  // With two supported extensions and data for the second alone, the record gets one entry. Data
  // for other extensions is not exported.
  const IdSet& extensions = context.SupportedExtensions();
  for (std::size_t i = 0; i < extensions.Size(); ++i) {
    // A new content object for each extension keeps the answer to one question out of the next.
    if (ExtensionDataContent content;
        object.ExtensionData(extensions.At(i), content) == kSpecified) {
      ConvertExtensionDataContentToPB(context, content, record->add_extension_data());
    }
  }
  // An empty list leaves the field absent, whereas the style lists of a geometry are written even
  // if empty.
  if (const IdSet ids = object.PropertyIds(); !ids.IsEmpty()) {
    ConvertIdSetToPBIdSet(ids, record->mutable_property_ids());
  }
  // May be null. Both casts then give null, and no domain data is written. The same happens for
  // domain data of another type.
  const IDomainData* domain_data = object.DomainData();
  // Tested first, so data that implements both interfaces is written as object data only.
  if (const auto* element = dynamic_cast<const IAECObjectData*>(domain_data)) {
    FillAECObjectData(context, *element, record->mutable_aec_object_data());
  } else if (const auto* type = dynamic_cast<const IAECTypeObjectData*>(domain_data)) {
    FillAECTypeObjectData(context, *type, record->mutable_aec_type_object_data());
  }
  // Channels that are specified but empty still create the message, so a reader can tell them from
  // unspecified ones.
  if (auto channels = Specified(object, &IObject::KeyframeAnimationChannels)) {
    ConvertIdSetToPBIdSet(*channels, record->mutable_keyframe_animation_channels());
  }
}

// The geometry is passed whole to the converters for its transform, unit and visibility. The
// getters called here directly have no unspecified state, so their fields are set for any
// geometry.
void ConvertIGeometryToPBIGeometry(ZYNXExporterContext& context, const IGeometry& geometry,
                                   ZYNX::PBIGeometry* record) {
  ConvertIObjectToPBIObject(context, geometry, record->mutable_object());
  ConvertITransformableToPBITransformable(geometry, record->mutable_transform());
  ConvertIUnitToPBIUnit(geometry, record->mutable_unit());
  ConvertIVisibleToPBIVisible(geometry, record->mutable_visible());
  record->set_angular_tolerance(geometry.AngularTolerance());
  record->set_linear_tolerance(geometry.LinearTolerance());
  record->set_parameter_tolerance(geometry.ParamTolerance());
  record->set_is_net_visible(geometry.IsNetVisible());
  ConvertIdSetToPBIdSet(geometry.Styles(), record->mutable_styles());
  ConvertIdSetToPBIdSet(geometry.NetStyles(), record->mutable_net_styles());
}

}  // namespace ZYN
