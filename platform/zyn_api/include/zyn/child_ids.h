// The ids by which the structure objects name their children. The constructors admit the kinds that
// may stand in each place; Create admits any object, for callers that looked one up by its id.

#pragma once

#include "zyn/export.h"
#include "zyn/object.h"

namespace ZYN {

// The declaration is enough for the pointer parameters below; code that converts such a pointer to
// IObject needs the full class.
class IComponent;

// There is no Create here, so a caller that holds a plain IObject must first obtain an IFile from
// it.
class ZYN_API RootId : public TypesafeId {
 public:
  RootId() = default;
  explicit RootId(const IFile* file);
};

class ZYN_API FileChildId : public TypesafeId {
 public:
  FileChildId() = default;
  explicit FileChildId(const IGeometry* geometry);
  explicit FileChildId(const IComponent* component);
  explicit FileChildId(const IInstance* instance);
  static FileChildId Create(const IObject* object) { return FileChildId(object); }

 private:
  // Private, so that an object of a kind not listed above does not compile as a constructor
  // argument; Create is the deliberate way in.
  explicit FileChildId(const IObject* object) : TypesafeId(object) {}
};

class ZYN_API PartChildId : public TypesafeId {
 public:
  PartChildId() = default;
  explicit PartChildId(const IGeometry* geometry);
  static PartChildId Create(const IObject* object) { return PartChildId(object); }

 private:
  explicit PartChildId(const IObject* object) : TypesafeId(object) {}
};

class ZYN_API AssemblyChildId : public TypesafeId {
 public:
  AssemblyChildId() = default;
  explicit AssemblyChildId(const IGeometry* geometry);
  // A component enters an assembly by way of an instance: unlike FileChildId, this class has no
  // constructor for one.
  explicit AssemblyChildId(const IInstance* instance);
  explicit AssemblyChildId(const IAssemblyFeatureOverride* feature_override);
  static AssemblyChildId Create(const IObject* object) { return AssemblyChildId(object); }

 private:
  explicit AssemblyChildId(const IObject* object) : TypesafeId(object) {}
};

// Names what an instance places, which is a file or a component and not bare geometry.
class ZYN_API InstanceChildId : public TypesafeId {
 public:
  InstanceChildId() = default;
  explicit InstanceChildId(const IFile* file);
  explicit InstanceChildId(const IComponent* component);
};

class ZYN_API GeometricSetChildId : public TypesafeId {
 public:
  GeometricSetChildId() = default;
  explicit GeometricSetChildId(const IGeometry* geometry);
};

class ZYN_API ExtensionGeometryChildId : public TypesafeId {
 public:
  ExtensionGeometryChildId() = default;
  explicit ExtensionGeometryChildId(const IGeometry* geometry);
};

// Names what a feature override holds. The override itself is named by an AssemblyChildId in its
// assembly.
class ZYN_API AssemblyFeatureOverrideChildId : public TypesafeId {
 public:
  AssemblyFeatureOverrideChildId() = default;
  explicit AssemblyFeatureOverrideChildId(const IGeometry* geometry);
};

}  // namespace ZYN
