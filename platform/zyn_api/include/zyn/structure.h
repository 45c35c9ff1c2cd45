// The objects that give a model its shape. They refer to each other by id and own nothing of each
// other. An accessor by index throws past the end, unless it can answer "not specified".

#pragma once

#include <cstdint>
#include <utility>

#include "zyn/child_ids.h"
#include "zyn/export.h"
#include "zyn/file_properties.h"
#include "zyn/object.h"

namespace ZYN {

// The ids of the objects of each kind that a file or component defines.
class ZYN_API IAttributeSets {
 public:
  virtual IdSet StyleSet() const { return {}; }
  virtual IdSet TextureSet() const { return {}; }
  virtual IdSet LayerSet() const { return {}; }
  virtual IdSet GroupSet() const { return {}; }
  virtual IdSet LODSet() const { return {}; }
  virtual IdSet AnimationSet() const { return {}; }
  virtual IdSet CameraSet() const { return {}; }
  virtual IdSet ViewSet() const { return {}; }
  virtual IdSet MaterialSet() const { return {}; }
  virtual IdSet LightSet() const { return {}; }
  virtual ~IAttributeSets() = default;
};

// One document of a model. Of the units it has only the display length unit.
class ZYN_API IFile : public IAttributeSets, public IObject, public IUnit {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  // May be null.
  virtual const ZYN::FileProperties* FileProperties() const { return nullptr; }
  virtual std::uint64_t ChildCount() const { return 0; }
  virtual FileChildId ChildId(std::uint64_t index) const;
  // True for the one document that a model is entered through.
  virtual bool IsRoot() const { return false; }
  // A wish that a read-only file ignores.
  virtual void SetDisplayLengthUnit(UnitTypeEnum /*unit*/) {}
  virtual IsValueSpecifiedEnum FileFullPath(UTF16String& /*path*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum TimeStamp(Time& /*time*/) const { return kNotSpecified; }
  // The other documents that this one refers to.
  virtual std::uint64_t RefFileCount() const { return 0; }
  virtual IsValueSpecifiedEnum RefFileIdAndPath(std::uint64_t /*index*/, UTF8String& /*id*/,
                                                UTF16String& /*path*/) const {
    return kNotSpecified;
  }

 private:
  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& /*unit*/) const override { return kNotSpecified; }
  IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& /*unit*/) const override {
    return kNotSpecified;
  }
};

// A definition that instances can place any number of times.
class ZYN_API IComponent : public IObject, public IAttributeSets, public IUnit {
 public:
  // May be null.
  virtual const ZYN::FileProperties* FileProperties() const { return nullptr; }
  virtual IdSet Styles() const { return {}; }
  // Whether this is the root file's only child.
  virtual bool IsSingleUnderRoot_ex() const { return false; }
  virtual IdSet ConfigSet() const { return {}; }
  virtual IsValueSpecifiedEnum DefaultConfigId(UTF8String& /*id*/) const { return kNotSpecified; }
  virtual IdSet Materials() const { return {}; }
};

class ZYN_API IPart : public IComponent {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t ChildCount() const { return 0; }
  virtual PartChildId ChildId(std::uint64_t index) const;
};

// An override applies to one occurrence, whose path is the ids that lead down to it from here.
class ZYN_API IAssembly : public IComponent {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t ChildCount() const { return 0; }
  virtual AssemblyChildId ChildId(std::uint64_t index) const;
  virtual std::uint64_t NumberOfOverridingVisibilities() const { return 0; }
  virtual void OverridingVisibility(std::uint64_t index, IdSet& path, bool& visible) const;
  virtual std::uint64_t NumberOfOverridingStyles() const { return 0; }
  virtual void OverridingStyles(std::uint64_t index, IdSet& path, IdSet& styles) const;
  virtual std::uint64_t NumberOfOverridingTransformation() const { return 0; }
  virtual void OverridingTransformation(std::uint64_t index, IdSet& path,
                                        Matrix3d& transform) const;
};

// One placement of a component or file.
class ZYN_API IInstance : public ITransformable, public IObject, public IUnit, public IVisible {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual InstanceChildId ChildId() const = 0;
  // When not specified, the child's default configuration is meant.
  virtual IsValueSpecifiedEnum InstanceChildConfigId(UTF8String& /*id*/) const {
    return kNotSpecified;
  }
  virtual bool IsNetVisible() const { return IsVisible(); }
  virtual IdSet Styles() const { return {}; }
  virtual IdSet NetStyles() const { return {}; }
  virtual IdSet Materials() const { return {}; }
};

// Keeps its paths in order, empty and repeated ones too.
class ZYN_API OccurrencePathCollection {
 public:
  std::uint64_t PathCount() const { return paths_.Size(); }
  const IdSet& PathAt(std::uint64_t index) const { return paths_.At(index); }
  void AddPath(IdSet path) { paths_.Add(std::move(path)); }

  friend bool operator==(const OccurrencePathCollection&,
                         const OccurrencePathCollection&) = default;

 private:
  IdSetSet paths_;
};

// Bodies that an assembly's own features have changed, and the occurrences they stand in for.
class ZYN_API IAssemblyFeatureOverride : public IObject, public IVisible {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t ChildCount() const { return 0; }
  virtual AssemblyFeatureOverrideChildId ChildId(std::uint64_t index) const;
  // Replaces the content of `paths`.
  virtual void AppliedOccurrencePaths(OccurrencePathCollection& paths) const { paths = {}; }
};

class ZYN_API IGeometricSet : public IGeometry {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t ChildCount() const { return 0; }
  virtual GeometricSetChildId ChildId(std::uint64_t index) const;
};

// Geometry that its extension data defines, with ordinary geometry as its children.
class ZYN_API IExtensionGeometry : public IGeometry {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t ChildCount() const { return 0; }
  virtual ExtensionGeometryChildId ChildId(std::uint64_t index) const;
};

class ZYN_API IGroup : public IObject {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual UTF16String Description() const { return {}; }
  virtual const IdSet& Items() const;
  virtual IdSet Materials() const { return {}; }
};

class ZYN_API ILayer : public IObject, public IVisible {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual UTF16String Description() const { return {}; }
  // The layer's number in the system that made it.
  virtual std::int32_t LayerId() const { return 0; }
  virtual const IdSet& Items() const;
  virtual const IdSet& Styles() const;
};

// A level of detail, which meshes name to say that they belong to it.
class ZYN_API ILod : public IObject {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual UTF16String Description() const { return {}; }
};

// A carrier of properties and extension data, with no content of its own.
class ZYN_API IGenericObject : public IObject {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }
};

}  // namespace ZYN
