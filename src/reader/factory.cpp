// Which class each kind of record becomes.

#include <utility>

#include "container/records.h"
#include "reader/importer_impl.h"
#include "reader/objects/annotations.h"
#include "reader/objects/bodies.h"
#include "reader/objects/cameras.h"
#include "reader/objects/configs.h"
#include "reader/objects/curves.h"
#include "reader/objects/keyframes.h"
#include "reader/objects/lights.h"
#include "reader/objects/materials.h"
#include "reader/objects/meshes.h"
#include "reader/objects/point_clouds.h"
#include "reader/objects/points.h"
#include "reader/objects/structure.h"
#include "reader/objects/structure_sets.h"
#include "reader/objects/styles.h"
#include "reader/objects/textures.h"
#include "reader/objects/views.h"

namespace ZYN {
namespace {

// Loaders may move large fields out of the record.
template <typename Class, typename Record>
std::unique_ptr<Class> Build(const ZYNXImporterContext& context, Record& record) {
  auto object = std::make_unique<Class>();
  // The context goes in before Load, so that loading can already use it. What is passed is the
  // address of the importer's own context_, since every function on the way takes it by reference.
  object->SetImporterContext(&context);
  // The record is spent after this call; ReadObjectRecord reads nothing more from it and lets it
  // go out of scope.
  object->Load(record);
  return object;
}

// A body is constructed around its kernel body, so it cannot start out blank.
template <>
std::unique_ptr<ZYNXGMKBrep> Build(const ZYNXImporterContext& context, ZYNX::PBIBrep& record) {
  // Replaces all three steps of the general template, so Create receives both the context and the
  // record at once. ReadObjectRecord picks this form by itself when its class is ZYNXGMKBrep and
  // its record is PBIBrep.
  return ZYNXGMKBrep::Create(context, record);
}

// Reads the record called `name` from the archive and builds a Class from it. Class and Record
// appear only as template arguments, never in the signature, so every instantiation fits the one
// pointer type RecordReader and can stand in the same table. Class has to convert to IObject, and
// its loader has to accept Record.
template <typename Class, typename Record>
std::unique_ptr<IObject> ReadObjectRecord(const UTF8String& name,
                                          const ZYNXImporterContext& context,
                                          ZYNXArchive& archive) {
  const Reporter reporter = ReporterOf(context);
  Record record;
  // ReadRecord is given the reporter, so nothing more is reported here when it fails. The null is
  // returned before any object is built.
  if (!ReadRecord(archive, name, reporter, record)) return nullptr;
  std::unique_ptr<Class> object = Build<Class>(context, record);
  // An object that loaded only in part is still returned. The error, filed under the record's
  // name, is what sets it apart from a complete one, as the pointer looks the same in both cases.
  if (object->IsLoadedInPart()) reporter.Error(kEntryNotRead, name);
  return object;
}

using RecordReader = std::unique_ptr<IObject> (*)(const UTF8String&, const ZYNXImporterContext&,
                                                  ZYNXArchive&);

// Pairs each kind with the reader that makes its object. The class and the record vary
// independently: CURVE and GMK_CURVE both parse a PBICurve but become different classes. A new
// kind needs one more line here, and a Build specialisation only if its class cannot be
// default-constructed, given its context and then loaded.
constexpr std::pair<ObjectKind, RecordReader> kReaders[] = {
    {Kinds::FILE, ReadObjectRecord<ZYNXFile, ZYNX::PBIFile>},
    {Kinds::ASSEMBLY, ReadObjectRecord<ZYNXAssembly, ZYNX::PBIAssembly>},
    {Kinds::PART, ReadObjectRecord<ZYNXPart, ZYNX::PBIPart>},
    {Kinds::INSTANCE, ReadObjectRecord<ZYNXInstance, ZYNX::PBIInstance>},
    {Kinds::BREP, ReadObjectRecord<ZYNXGMKBrep, ZYNX::PBIBrep>},
    {Kinds::CURVE, ReadObjectRecord<ZYNXCurve, ZYNX::PBICurve>},
    {Kinds::POINT, ReadObjectRecord<ZYNXPoint, ZYNX::PBIPoint>},
    {Kinds::GEOMETRICSET, ReadObjectRecord<ZYNXGeometricSet, ZYNX::PBIGeometricSet>},
    {Kinds::WORK_PLANE, ReadObjectRecord<ZYNXWorkPlane, ZYNX::PBIWorkPlane>},
    {Kinds::WORK_AXIS, ReadObjectRecord<ZYNXWorkAxis, ZYNX::PBIWorkAxis>},
    {Kinds::WORK_POINT, ReadObjectRecord<ZYNXWorkPoint, ZYNX::PBIWorkPoint>},
    {Kinds::POLYGONMESH, ReadObjectRecord<ZYNXPolygonMesh<IPolygonMesh>, PolygonMeshRecord>},
    {Kinds::RENDERSTYLE, ReadObjectRecord<ZYNXStyle<IRenderStyle>, ZYNX::PBIRenderStyle>},
    {Kinds::LAYER, ReadObjectRecord<ZYNXLayer, ZYNX::PBILayer>},
    {Kinds::GROUP, ReadObjectRecord<ZYNXGroup, ZYNX::PBIGroup>},
    {Kinds::ASSEMBLY_FEATURE_OVERRIDE,
     ReadObjectRecord<ZYNXAssemblyFeatureOverride, ZYNX::PBIAssemblyFeatureOverride>},
    {Kinds::SKETCH, ReadObjectRecord<ZYNXSketch, ZYNX::PBISketch>},
    {Kinds::GMK_CURVE, ReadObjectRecord<ZYNXGMKCurve, ZYNX::PBICurve>},
    {Kinds::SUBDIVMESH, ReadObjectRecord<ZYNXSubdivMesh, SubdivMeshRecord>},
    {Kinds::POINT_CLOUD, ReadObjectRecord<ZYNXPointCloud, PointCloudRecord>},
    {Kinds::COORD_SYS, ReadObjectRecord<ZYNXCoordSys, ZYNX::PBICoordSys>},
    {Kinds::CAMERA, ReadObjectRecord<ZYNXCamera<ICamera>, ZYNX::PBICamera>},
    {Kinds::SECTION_CAMERA, ReadObjectRecord<ZYNXSectionCamera, ZYNX::PBISectionCamera>},
    {Kinds::VIEW, ReadObjectRecord<ZYNXView<IView>, ZYNX::PBIView>},
    {Kinds::VIEW_WITH_FLAT_TO_SCREEN,
     ReadObjectRecord<ZYNXViewWithFlatToScreen, ZYNX::PBIViewWithFlatToScreen>},
    {Kinds::ANNOTATION_CALLOUT,
     ReadObjectRecord<ZYNXAnnotationCallout, ZYNX::PBIAnnotationCallout>},
    {Kinds::ANNOTATION_CALLOUT_ELEMENT,
     ReadObjectRecord<ZYNXAnnotationCalloutElement, ZYNX::PBIAnnotationCalloutElement>},
    {Kinds::LOD, ReadObjectRecord<ZYNXLod, ZYNX::PBILod>},
    {Kinds::RUBEX_STYLE, ReadObjectRecord<ZYNXRubexStyle, ZYNX::PBIRubexRenderStyle>},
    {Kinds::PART_CONFIG, ReadObjectRecord<ZYNXPartConfig, ZYNX::PBIPartConfig>},
    {Kinds::ASSEMBLY_CONFIG, ReadObjectRecord<ZYNXAssemblyConfig, ZYNX::PBIAssemblyConfig>},
    {Kinds::EXTENSION_GEOMETRY,
     ReadObjectRecord<ZYNXExtensionGeometry, ZYNX::PBIExtensionGeometry>},
    {Kinds::GENERIC_OBJECT, ReadObjectRecord<ZYNXGenericObject, ZYNX::PBIGenericObject>},
    {Kinds::MATERIAL_TEXTURE,
     ReadObjectRecord<ZYNXMaterialTexture<IMaterialTexture>, ZYNX::PBIMaterialTexture>},
    {Kinds::DECAL_MATERIAL_TEXTURE,
     ReadObjectRecord<ZYNXDecalMaterialTexture, ZYNX::PBIDecalMaterialTexture>},
    {Kinds::MATERIAL, ReadObjectRecord<ZYNXMaterial, ZYNX::PBIMaterial>},
    {Kinds::LIGHT, ReadObjectRecord<ZYNXLight, ZYNX::PBILight>},
    {Kinds::MATERIALX_STYLE, ReadObjectRecord<ZYNXMaterialXStyle, ZYNX::PBIMaterialXRenderStyle>},
    {Kinds::KEYFRAME_ANIMATION,
     ReadObjectRecord<ZYNXKeyframeAnimation, ZYNX::PBIKeyframeAnimation>},
};

}  // namespace

// Finds the reader for `kind` and lets it do all the work: for PART it calls ReadObjectRecord with
// ZYNXPart and PBIPart. A null result means either that the kind is not in the table or that its
// record could not be read, so callers cannot tell the two apart by the pointer alone.
std::unique_ptr<IObject> ZYNXImporterBaseImpl::CreateObject(ObjectKind kind,
                                                            const UTF8String& record_name,
                                                            ZYNXArchive& archive) const {
  for (const auto& [known_kind, read] : kReaders) {
    // The first match returns at once, even when its reader yields null, so a failed read never
    // falls through to the unknown-kind path below.
    if (kind == known_kind) return read(record_name, context_, archive);
  }
  // A newer writer's kind is no damage.
  AssertOption::IsAssertEnabled();
  // Nothing is reported, and the archive has not been touched for this record.
  return nullptr;
}

}  // namespace ZYN
