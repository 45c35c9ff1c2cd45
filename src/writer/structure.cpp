/*
 * Writes the records of the product structure: files, assemblies, parts, instances, feature
 * overrides, geometry containers, groups, layers, LODs and generic objects. Each Export overload
 * hands ExportAs a kind, the object and a function that fills the matching record. These functions
 * build on shared converters for the object, unit, visibility and children parts, and a part and
 * an assembly share the component converter. Related objects are referred to by id and are not
 * embedded.
 */
#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/file_properties.h"
#include "writer/object.h"
#include "zynx_iassembly.pb.h"
#include "zynx_iassembly_feature_override.pb.h"
#include "zynx_iextension_geometry.pb.h"
#include "zynx_ifile.pb.h"
#include "zynx_igeneric_object.pb.h"
#include "zynx_igeometric_set.pb.h"
#include "zynx_igroup.pb.h"
#include "zynx_iinstance.pb.h"
#include "zynx_ilayer.pb.h"
#include "zynx_ilod.pb.h"
#include "zynx_ipart.pb.h"

namespace ZYN {
namespace {

// Files and components both pass themselves in as IAttributeSets. A new kind of set added here
// therefore reaches the records of files, parts and assemblies alike.
void ConvertIAttributeSetsToPBIAttributeSets(const IAttributeSets& sets,
                                             ZYNX::PBIAttributeSets* record) {
  // Each mutable_ call creates its submessage, so a set without ids is still present in the
  // record, only empty.
  ConvertIdSetToPBIdSet(sets.StyleSet(), record->mutable_style_set());
  ConvertIdSetToPBIdSet(sets.TextureSet(), record->mutable_texture_set());
  ConvertIdSetToPBIdSet(sets.LayerSet(), record->mutable_layer_set());
  ConvertIdSetToPBIdSet(sets.GroupSet(), record->mutable_group_set());
  ConvertIdSetToPBIdSet(sets.LODSet(), record->mutable_lod_set());
  ConvertIdSetToPBIdSet(sets.AnimationSet(), record->mutable_animation_set());
  ConvertIdSetToPBIdSet(sets.CameraSet(), record->mutable_camera_set());
  ConvertIdSetToPBIdSet(sets.ViewSet(), record->mutable_view_set());
  ConvertIdSetToPBIdSet(sets.MaterialSet(), record->mutable_material_set());
  ConvertIdSetToPBIdSet(sets.LightSet(), record->mutable_light_set());
}

void ConvertIFileToPBIFile(ZYNXExporterContext& context, const IFile& file, ZYNX::PBIFile* record) {
  record->set_is_root(file.IsRoot());
  // Optional values are asked for through Specified, and the field stays unset when the file gives
  // none. A reader can then tell a missing time stamp from a zero one.
  if (auto path = Specified(file, &IFile::FileFullPath)) record->set_full_file_path(Text(*path));
  if (auto time = Specified(file, &IFile::TimeStamp)) {
    ConvertZYNTimeToPBTimestamp(record->mutable_time_stamp(), *time);
  }
  ConvertIObjectToPBIObject(context, file, record->mutable_object());
  ConvertIUnitToPBIUnit(file, record->mutable_unit());
  ConvertChildrenToPBIdSet(file, record->mutable_children());
  ConvertIAttributeSetsToPBIAttributeSets(file, record->mutable_attribute_sets());
  // A null pointer means that the file has no properties, and the submessage is then not created.
  if (const FileProperties* properties = file.FileProperties()) {
    ConvertFilePropertiesToPB(*properties, record->mutable_file_properties());
  }
  for (std::uint64_t i = 0; i < file.RefFileCount(); ++i) {
    // Declared inside the loop so that each pass starts with empty strings and nothing carries
    // over from the previous reference.
    UTF8String id;
    UTF16String path;
    if (file.RefFileIdAndPath(i, id, path) == kSpecified) {
      // The references form a map keyed by id, and insert does not replace an existing key. If two
      // references share an id, the path of the first one stays.
      record->mutable_reference_files()->insert({Text(id), Text(path)});
    }
  }
}

// The common core of parts and assemblies. Children are not written here: FillPartRecord and
// ConvertIAssemblyToPBIAssembly put them in their own records, beside the component.
void ConvertIComponentToPBIComponent(ZYNXExporterContext& context, const IComponent& component,
                                     ZYNX::PBIComponent* record) {
  ConvertIUnitToPBIUnit(component, record->mutable_unit());
  ConvertIObjectToPBIObject(context, component, record->mutable_object());
  ConvertIdSetToPBIdSet(component.Styles(), record->mutable_styles());
  ConvertIdSetToPBIdSet(component.ConfigSet(), record->mutable_config_set());
  ConvertIAttributeSetsToPBIAttributeSets(component, record->mutable_attribute_sets());
  // A component without a default configuration leaves the field unset and does not store an empty
  // id.
  if (auto id = Specified(component, &IComponent::DefaultConfigId)) {
    record->set_default_config_id(Text(*id));
  }
  if (const FileProperties* properties = component.FileProperties()) {
    ConvertFilePropertiesToPB(*properties, record->mutable_file_properties());
  }
  record->set_is_single_under_root_ex(component.IsSingleUnderRoot_ex());
}

void FillPartRecord(ZYNXExporterContext& context, const IPart& part, ZYNX::PBIPart* record) {
  ConvertChildrenToPBIdSet(part, record->mutable_children());
  ConvertIComponentToPBIComponent(context, part, record->mutable_component());
}

// An override with an empty path addresses nothing. It keeps its place, but not its value.
void FillOverrides(const IAssembly& assembly, ZYNX::PBIAssembly* record) {
  // The three loops work alike: fetch override i into fresh locals, add an entry, write its path,
  // then write the value if the path is not empty. As an entry is added on each pass, entry i of
  // the record matches override i of the assembly.
  for (std::uint64_t i = 0; i < assembly.NumberOfOverridingVisibilities(); ++i) {
    IdSet path;
    bool visible = false;
    assembly.OverridingVisibility(i, path, visible);
    auto* entry = record->add_overriding_visibilities();
    ConvertIdSetToPBIdSet(path, entry->mutable_path());
    // For paths of [a, b] and then an empty one, the record gets two entries, and only the first
    // has its visibility set.
    if (!path.IsEmpty()) entry->set_visible(visible);
  }
  for (std::uint64_t i = 0; i < assembly.NumberOfOverridingStyles(); ++i) {
    // `path` leads to the overridden occurrence, and `styles` holds what applies there. They have
    // the same type, so swapping the arguments would still compile.
    IdSet path, styles;
    assembly.OverridingStyles(i, path, styles);
    auto* entry = record->add_overriding_styles();
    ConvertIdSetToPBIdSet(path, entry->mutable_path());
    if (!path.IsEmpty()) ConvertIdSetToPBIdSet(styles, entry->mutable_style());
  }
  for (std::uint64_t i = 0; i < assembly.NumberOfOverridingTransformation(); ++i) {
    IdSet path;
    Matrix3d transform;
    assembly.OverridingTransformation(i, path, transform);
    auto* entry = record->add_overriding_transformations();
    ConvertIdSetToPBIdSet(path, entry->mutable_path());
    // With an empty path the transform stays unset, which differs from storing an identity matrix.
    if (!path.IsEmpty()) ConvertMatrix3dToPBMatrix3d(transform, entry->mutable_transform());
  }
}

void ConvertIAssemblyToPBIAssembly(ZYNXExporterContext& context, const IAssembly& assembly,
                                   ZYNX::PBIAssembly* record) {
  ConvertIComponentToPBIComponent(context, assembly, record->mutable_component());
  ConvertChildrenToPBIdSet(assembly, record->mutable_children());
  // Overrides belong to the assembly record itself. The component it shares with parts has no
  // place for them.
  FillOverrides(assembly, record);
}

void ConvertIInstanceToPBIInstance(ZYNXExporterContext& context, const IInstance& instance,
                                   ZYNX::PBIInstance* record) {
  ConvertIObjectToPBIObject(context, instance, record->mutable_object());
  ConvertIUnitToPBIUnit(instance, record->mutable_unit());
  ConvertITransformableToPBITransformable(instance, record->mutable_transform());
  ConvertIVisibleToPBIVisible(instance, record->mutable_visible());
  // The net values are stored beside the instance's own ones, here for visibility and below for
  // styles. Both are asked of the instance, and nothing is worked out from its parents here.
  record->set_net_visible(instance.IsNetVisible());
  // The child is named by its id, so its content needs a record of its own. Many instances can
  // point to the same child this way.
  record->set_child(Text(instance.ChildId().Id()));
  if (auto id = Specified(instance, &IInstance::InstanceChildConfigId)) {
    record->set_child_config_id(Text(*id));
  }
  ConvertIdSetToPBIdSet(instance.Styles(), record->mutable_styles());
  ConvertIdSetToPBIdSet(instance.NetStyles(), record->mutable_net_styles());
}

void ConvertIAssemblyFeatureOverrideToPB(ZYNXExporterContext& context,
                                         const IAssemblyFeatureOverride& feature_override,
                                         ZYNX::PBIAssemblyFeatureOverride* record) {
  ConvertIObjectToPBIObject(context, feature_override, record->mutable_object());
  ConvertIVisibleToPBIVisible(feature_override, record->mutable_visible());
  ConvertChildrenToPBIdSet(feature_override, record->mutable_children());
  OccurrencePathCollection paths;
  feature_override.AppliedOccurrencePaths(paths);
  // Taken before the loop, so the collection is present in the record even when the override
  // applies to no path.
  ZYNX::PBOccurrencePathCollection* collection = record->mutable_occurrence_path_collection();
  for (std::uint64_t i = 0; i < paths.PathCount(); ++i) {
    // Each path becomes one id set, in the order of the collection.
    ConvertIdSetToPBIdSet(paths.PathAt(i), collection->add_paths());
  }
}

// Serves records that consist of a geometry part and a list of child ids. Interface and Record
// must be paired by the caller, as the Export overloads for geometric sets and extension geometry
// do.
template <typename Interface, typename Record>
void FillGeometryWithChildren(ZYNXExporterContext& context, const Interface& parent,
                              Record* record) {
  ConvertIGeometryToPBIGeometry(context, parent, record->mutable_geometry());
  ConvertChildrenToPBIdSet(parent, record->mutable_children());
}

void FillGroupRecord(ZYNXExporterContext& context, const IGroup& group, ZYNX::PBIGroup* record) {
  record->set_description(Text(group.Description()));
  ConvertIObjectToPBIObject(context, group, record->mutable_object());
  // Only the ids of the items are stored, so the group does not write its members.
  ConvertIdSetToPBIdSet(group.Items(), record->mutable_items());
}

void FillLayerRecord(ZYNXExporterContext& context, const ILayer& layer, ZYNX::PBILayer* record) {
  record->set_description(Text(layer.Description()));
  // The layer's own number, kept apart from the object id that comes with the object part.
  record->set_layer_id(layer.LayerId());
  ConvertIVisibleToPBIVisible(layer, record->mutable_visible());
  ConvertIObjectToPBIObject(context, layer, record->mutable_object());
  ConvertIdSetToPBIdSet(layer.Items(), record->mutable_items());
  ConvertIdSetToPBIdSet(layer.Styles(), record->mutable_styles());
}

void FillLodRecord(ZYNXExporterContext& context, const ILod& lod, ZYNX::PBILod* record) {
  record->set_description(Text(lod.Description()));
  ConvertIObjectToPBIObject(context, lod, record->mutable_object());
}

// A plain wrapper: the signature that ExportAs is given takes a PBIGenericObject, while the shared
// converter fills only the object part inside it.
void FillGenericObjectRecord(ZYNXExporterContext& context, const IGenericObject& object,
                             ZYNX::PBIGenericObject* record) {
  ConvertIObjectToPBIObject(context, object, record->mutable_object());
}

}  // namespace

// The overload is chosen at compile time from the static type of the argument. The kind and the
// fill function have to belong together, as each call pairs them by hand.
void ZYNXExporterBaseImpl::Export(const IFile& file) {
  ExportAs(Kinds::FILE, file, ConvertIFileToPBIFile);
}

void ZYNXExporterBaseImpl::Export(const IAssembly& assembly) {
  ExportAs(Kinds::ASSEMBLY, assembly, ConvertIAssemblyToPBIAssembly);
}

void ZYNXExporterBaseImpl::Export(const IPart& part) {
  ExportAs(Kinds::PART, part, FillPartRecord);
}

void ZYNXExporterBaseImpl::Export(const IInstance& instance) {
  ExportAs(Kinds::INSTANCE, instance, ConvertIInstanceToPBIInstance);
}

void ZYNXExporterBaseImpl::Export(const IAssemblyFeatureOverride& feature_override) {
  ExportAs(Kinds::ASSEMBLY_FEATURE_OVERRIDE, feature_override, ConvertIAssemblyFeatureOverrideToPB);
}

// The template arguments are written out because the interface alone does not say which record
// type is to be filled.
void ZYNXExporterBaseImpl::Export(const IGeometricSet& set) {
  ExportAs(Kinds::GEOMETRICSET, set,
           FillGeometryWithChildren<IGeometricSet, ZYNX::PBIGeometricSet>);
}

void ZYNXExporterBaseImpl::Export(const IExtensionGeometry& geometry) {
  ExportAs(Kinds::EXTENSION_GEOMETRY, geometry,
           FillGeometryWithChildren<IExtensionGeometry, ZYNX::PBIExtensionGeometry>);
}

void ZYNXExporterBaseImpl::Export(const IGroup& group) {
  ExportAs(Kinds::GROUP, group, FillGroupRecord);
}

void ZYNXExporterBaseImpl::Export(const ILayer& layer) {
  ExportAs(Kinds::LAYER, layer, FillLayerRecord);
}

void ZYNXExporterBaseImpl::Export(const ILod& lod) { ExportAs(Kinds::LOD, lod, FillLodRecord); }

void ZYNXExporterBaseImpl::Export(const IGenericObject& object) {
  ExportAs(Kinds::GENERIC_OBJECT, object, FillGenericObjectRecord);
}

}  // namespace ZYN
