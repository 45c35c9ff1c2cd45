#include "container/kinds.h"

#include <map>
#include <utility>

#include <zyn/util.h>

namespace ZYN {
namespace {

// The words go into the names under which records are stored, and some differ from their constant,
// as AFO and WORKPLANE do. Changing one changes the names of records written from then on.
const std::map<ObjectKind, const char*>& RecordTypeNames() {
  static const std::map<ObjectKind, const char*> names = {
      {Kinds::FILE, "FILE"},
      {Kinds::ASSEMBLY, "ASSEMBLY"},
      {Kinds::PART, "PART"},
      {Kinds::INSTANCE, "INSTANCE"},
      {Kinds::BREP, "BREP"},
      {Kinds::CURVE, "CURVE"},
      {Kinds::POINT, "POINT"},
      {Kinds::GEOMETRICSET, "GEOMETRICSET"},
      {Kinds::WORK_PLANE, "WORKPLANE"},
      {Kinds::WORK_AXIS, "WORKAXIS"},
      {Kinds::WORK_POINT, "WORKPOINT"},
      {Kinds::POLYGONMESH, "POLYGONMESH"},
      {Kinds::RENDERSTYLE, "RENDERSTYLE"},
      {Kinds::LAYER, "LAYER"},
      {Kinds::GROUP, "GROUP"},
      {Kinds::ASSEMBLY_FEATURE_OVERRIDE, "AFO"},
      {Kinds::SKETCH, "SKETCH"},
      {Kinds::GMK_CURVE, "GMKCURVE"},
      {Kinds::SUBDIVMESH, "SUBDIVMESH"},
      {Kinds::POINT_CLOUD, "POINTCLOUD"},
      {Kinds::COORD_SYS, "COORDSYS"},
      {Kinds::CAMERA, "CAMERA"},
      {Kinds::SECTION_CAMERA, "SECTIONCAMERA"},
      {Kinds::VIEW, "VIEW"},
      {Kinds::VIEW_WITH_FLAT_TO_SCREEN, "VIEWWITHFLATTOSCREEN"},
      {Kinds::ANNOTATION_CALLOUT, "ANNOTATIONCALLOUT"},
      {Kinds::ANNOTATION_CALLOUT_ELEMENT, "ANNOTATIONCALLOUTELEMENT"},
      {Kinds::LOD, "LOD"},
      {Kinds::RUBEX_STYLE, "RUBEX"},
      {Kinds::PART_CONFIG, "PARTCONFIG"},
      {Kinds::ASSEMBLY_CONFIG, "ASSEMBLYCONFIG"},
      {Kinds::EXTENSION_GEOMETRY, "EXTENSIONGEOMETRY"},
      {Kinds::GENERIC_OBJECT, "GENERICOBJECT"},
      {Kinds::MATERIAL_TEXTURE, "MATERIALTEXTURE"},
      {Kinds::DECAL_MATERIAL_TEXTURE, "DECALMATERIALTEXTURE"},
      {Kinds::MATERIAL, "MATERIAL"},
      {Kinds::LIGHT, "LIGHT"},
      {Kinds::MATERIALX_STYLE, "MATERIALX"},
      {Kinds::KEYFRAME_ANIMATION, "KEYFRAMEANIMATION"},
  };
  return names;
}

const char* TypeWord(ObjectKind kind) {
  // A kind without a row, such as Kinds::UNKNOWN, still gets a name, with UNKNOWN as its word.
  const auto found = RecordTypeNames().find(kind);
  if (found != RecordTypeNames().end()) return found->second;
  AssertOption::IsAssertEnabled();
  return "UNKNOWN";
}

}  // namespace

UTF8String MakeRecordName(ObjectKind kind, const UTF8String& object_id) {
  // The kind is part of the name, so a part and an instance with the same id get different
  // records.
  return UTF8String(TypeWord(kind)) + "@" + StringUtil::AStringToSHA1(object_id) + ".zx";
}

// Up to decals, the framework's numbers are the schema's plus one.
ObjectKind ConvertZYNSCOTypeToPBSCOType(SCOTypeEnum type) {
  // kFile gives FILE and kDecalMaterialTexture gives DECAL_MATERIAL_TEXTURE, each one lower; the
  // shift is right only while both enums keep the same order in between.
  if (type >= SCOTypeEnum::kFile && type <= SCOTypeEnum::kDecalMaterialTexture) {
    return static_cast<ObjectKind>(static_cast<int>(type) - 1);
  }
  // Materials lie outside the shifted run, so they are matched by name in both directions.
  return type == SCOTypeEnum::kMaterial ? Kinds::MATERIAL : Kinds::UNKNOWN;
}

SCOTypeEnum ConvertPBSCOTypeToZYNSCOType(ObjectKind kind) {
  if (kind >= Kinds::FILE && kind <= Kinds::DECAL_MATERIAL_TEXTURE) {
    return static_cast<SCOTypeEnum>(kind + 1);
  }
  return kind == Kinds::MATERIAL ? SCOTypeEnum::kMaterial : SCOTypeEnum::kUnknown;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// The reference points into `delta` and must not outlive it.
const google::protobuf::RepeatedPtrField<std::string>& LegacyDeletedIds(
    const ZYNX::PBDeltaMetaData& delta) {
  return delta.deleted_object_ids();
}

void AddLegacyDeletedId(std::string object_id, ZYNX::PBDeltaMetaData& delta) {
  delta.add_deleted_object_ids(std::move(object_id));
}

#pragma GCC diagnostic pop

}  // namespace ZYN
