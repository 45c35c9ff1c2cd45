// The framework makes a typed id only from an object, and the object that a record names may not be
// loaded yet. So each maker shows the framework a blank object that has the id. None adds a prefix.

#pragma once

#include <zyn/api.h>

namespace ZYN {

FileChildId MakeFileChildId(const UTF8String& id);
PartChildId MakePartChildId(const UTF8String& id);
AssemblyChildId MakeAssemblyChildId(const UTF8String& id);
InstanceChildId MakeInstanceChildId(const UTF8String& id);
AssemblyFeatureOverrideChildId MakeAssemblyFeatureOverrideChildId(const UTF8String& id);
GeometricSetChildId MakeGeometricSetChildId(const UTF8String& id);
ExtensionGeometryChildId MakeExtensionGeometryChildId(const UTF8String& id);
AnnotationCalloutChildId MakeAnnotationCalloutChildId(const UTF8String& id);
AnnotationCalloutElementChildId MakeAnnotationCalloutElementChildId(const UTF8String& id);
SharedGeometryComponentId MakeSharedGeometryComponentId(const UTF8String& id);
AECTypeObjectId MakeAECTypeObjectId(const UTF8String& id);

}  // namespace ZYN
