/*
 * Makes typed ids from plain text by way of short-lived blank objects. Most makers can use a blank
 * solid brep, and the others name the class of object that their id type is built from. The ids
 * are used as given, so a caller that needs the import's prefix must add it first.
 */
#include "reader/typed_ids.h"

#include "reader/objects/annotations.h"
#include "reader/objects/bodies.h"
#include "reader/objects/curves.h"
#include "reader/objects/structure.h"
#include "reader/objects/structure_sets.h"

namespace ZYN {
namespace {

template <typename TypedId>
TypedId FromBlankBrep(const UTF8String& id) {
  // This object is gone when the function returns, so the typed id must take what it needs during
  // construction.
  const ZYNXGMKBrep brep(id, UTF16String(), nullptr, IBrep::ProducerGeometryTypeEnum::kBrepSolid);
  return TypedId(&brep);
}

template <typename TypedId, typename Object>
TypedId FromBlank(const UTF8String& id) {
  // The class must be default-constructible and have SetId, and the id has to be set before the
  // typed id is made.
  Object object;
  object.SetId(id);
  // Some id types have a constructor that takes the object and others a static Create. The choice
  // is made at compile time, so the branch not taken need not be valid for the type.
  if constexpr (requires { TypedId(&object); }) {
    return TypedId(&object);
  } else {
    return TypedId::Create(&object);
  }
}

}  // namespace

FileChildId MakeFileChildId(const UTF8String& id) { return FromBlankBrep<FileChildId>(id); }

PartChildId MakePartChildId(const UTF8String& id) { return FromBlankBrep<PartChildId>(id); }

AssemblyChildId MakeAssemblyChildId(const UTF8String& id) {
  return FromBlankBrep<AssemblyChildId>(id);
}

InstanceChildId MakeInstanceChildId(const UTF8String& id) {
  return FromBlank<InstanceChildId, ZYNXFile>(id);
}

AssemblyFeatureOverrideChildId MakeAssemblyFeatureOverrideChildId(const UTF8String& id) {
  return FromBlankBrep<AssemblyFeatureOverrideChildId>(id);
}

GeometricSetChildId MakeGeometricSetChildId(const UTF8String& id) {
  return FromBlankBrep<GeometricSetChildId>(id);
}

ExtensionGeometryChildId MakeExtensionGeometryChildId(const UTF8String& id) {
  return FromBlankBrep<ExtensionGeometryChildId>(id);
}

AnnotationCalloutChildId MakeAnnotationCalloutChildId(const UTF8String& id) {
  return FromBlank<AnnotationCalloutChildId, ZYNXAnnotationCalloutElement>(id);
}

AnnotationCalloutElementChildId MakeAnnotationCalloutElementChildId(const UTF8String& id) {
  return FromBlank<AnnotationCalloutElementChildId, ZYNXCurve>(id);
}

SharedGeometryComponentId MakeSharedGeometryComponentId(const UTF8String& id) {
  return FromBlank<SharedGeometryComponentId, ZYNXPart>(id);
}

AECTypeObjectId MakeAECTypeObjectId(const UTF8String& id) {
  return FromBlank<AECTypeObjectId, ZYNXGroup>(id);
}

}  // namespace ZYN
