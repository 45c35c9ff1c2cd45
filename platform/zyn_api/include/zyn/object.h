// What every object of a model has in common. An implementation overrides only what it has:
// optional getters answer "not specified" by default, and collections are empty. A pointer that a
// getter returns is lent, and lives as long as the object.

#pragma once

#include "zyn/export.h"
#include "zyn/extension_data.h"
#include "zyn/sub_entities.h"
#include "zyn/values.h"
#include "zyn/visitor.h"

namespace ZYN {

class IDomainData;

// The scheme by which change keys are computed. Hosts may use numbers that have no name here.
enum class SnapshotVersionEnum : int { kDefault = 0 };

class ZYN_API IObject {
 public:
  virtual ~IObject() = default;

  // Each kind's interface implements this as `visitor->Visit(this)`. The visitor must not be null.
  virtual void AcceptVisitor(ObjectVisitor* visitor) const = 0;
  // Unique within a model. Other objects refer to this one by it.
  virtual UTF8String Id() const = 0;
  // The name shown to people.
  virtual UTF16String Label() const { return {}; }
  // Whether several threads may call the getters at once.
  virtual bool IsThreadSafe() const { return false; }
  virtual IsValueSpecifiedEnum ExtensionData(const UTF8String& /*type_id*/,
                                             ExtensionDataContent& /*content*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum ExtensionDataChangeKeyByTypeId(const UTF8String& /*type_id*/,
                                                              UTF8String& /*key*/) const {
    return kNotSpecified;
  }
  // Differs whenever the object's content does.
  virtual IsValueSpecifiedEnum ChangeKey(SnapshotVersionEnum /*version*/,
                                         UTF8String& /*key*/) const {
    return kNotSpecified;
  }
  // Names the object across versions of its document.
  virtual IsValueSpecifiedEnum VersionPersistentId(UTF8String& /*id*/) const {
    return kNotSpecified;
  }
  // Keys into the universe's property database.
  virtual IdSet PropertyIds() const { return {}; }
  // May be null.
  virtual const IDomainData* DomainData() const { return nullptr; }
  // The ids of the animations that move this object.
  virtual IsValueSpecifiedEnum KeyframeAnimationChannels(IdSet& /*channels*/) const {
    return kNotSpecified;
  }
};

class ZYN_API ITransformable {
 public:
  // Relative to the parent. May be null, which places the object as the identity does.
  virtual const Matrix3d* Transform() const { return nullptr; }
  virtual ~ITransformable() = default;
};

class ZYN_API IUnit {
 public:
  // The unit that the object's numbers are in; the other two only affect how they are shown.
  virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& /*unit*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& /*unit*/) const {
    return kNotSpecified;
  }
  virtual ~IUnit() = default;
};

class ZYN_API IVisible {
 public:
  // The object's own flag, whatever its parents say.
  virtual bool IsVisible() const { return true; }
  virtual ~IVisible() = default;
};

// "Net" values are those in effect once parents and layers have been taken into account.
class ZYN_API IGeometry : public IObject, public ITransformable, public IUnit, public IVisible {
 public:
  virtual double AngularTolerance() const { return 0.0; }
  virtual double LinearTolerance() const { return 0.0; }
  virtual double ParamTolerance() const { return 0.0; }
  virtual bool IsNetVisible() const { return IsVisible(); }
  virtual IdSet Styles() const { return {}; }
  virtual IdSet NetStyles() const { return {}; }
  virtual IdSet Materials() const { return {}; }
};

// Base of the ids that say by their type what they may refer to. One is made from the object it
// names, and keeps no pointer to it; null gives the empty id.
class ZYN_API TypesafeId {
 public:
  const UTF8String& Id() const { return id_; }

 protected:
  TypesafeId() = default;
  explicit TypesafeId(const IObject* object) : id_(object ? object->Id() : UTF8String()) {}

 private:
  UTF8String id_;
};

// The host's registry of the objects that a reader creates.
class ZYN_API ObjectCollector {
 public:
  virtual ~ObjectCollector() = default;
  // Takes ownership, even if it throws.
  virtual void AddObject(IObject* object) = 0;
  // Null if no object has that id. The collector stays the owner.
  virtual IObject* QueryObject(const UTF8String& id) const = 0;
};

class ZYN_API ModelingServiceSettings {
 public:
  virtual ~ModelingServiceSettings() = default;
  // When true, `version` is what to pass to IObject::ChangeKey.
  virtual bool WantChangeKey(SnapshotVersionEnum& /*version*/) const { return false; }
};

}  // namespace ZYN
