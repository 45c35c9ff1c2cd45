#include "zyn/child_ids.h"

#include "zyn/structure.h"

namespace ZYN {

RootId::RootId(const IFile* file) : TypesafeId(file) {}
FileChildId::FileChildId(const IGeometry* geometry) : TypesafeId(geometry) {}
FileChildId::FileChildId(const IComponent* component) : TypesafeId(component) {}
FileChildId::FileChildId(const IInstance* instance) : TypesafeId(instance) {}
PartChildId::PartChildId(const IGeometry* geometry) : TypesafeId(geometry) {}
AssemblyChildId::AssemblyChildId(const IGeometry* geometry) : TypesafeId(geometry) {}
AssemblyChildId::AssemblyChildId(const IInstance* instance) : TypesafeId(instance) {}
AssemblyChildId::AssemblyChildId(const IAssemblyFeatureOverride* feature_override)
    : TypesafeId(feature_override) {}
InstanceChildId::InstanceChildId(const IFile* file) : TypesafeId(file) {}
InstanceChildId::InstanceChildId(const IComponent* component) : TypesafeId(component) {}
GeometricSetChildId::GeometricSetChildId(const IGeometry* geometry) : TypesafeId(geometry) {}
ExtensionGeometryChildId::ExtensionGeometryChildId(const IGeometry* geometry)
    : TypesafeId(geometry) {}
AssemblyFeatureOverrideChildId::AssemblyFeatureOverrideChildId(const IGeometry* geometry)
    : TypesafeId(geometry) {}

}  // namespace ZYN
