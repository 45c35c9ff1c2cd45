// What building models (architecture, engineering and construction) add to objects and projects.

#pragma once

#include <cstdint>
#include <utility>

#include "zyn/aec_history.h"
#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/universe.h"

namespace ZYN {

class IAECObjectData;
class IAECTypeObjectData;

// Names the object that describes a type of building element.
class ZYN_API AECTypeObjectId : public TypesafeId {
 public:
  AECTypeObjectId() = default;
  static AECTypeObjectId Create(const IObject* object) { return AECTypeObjectId(object); }

 private:
  explicit AECTypeObjectId(const IObject* object) : TypesafeId(object) {}
};

// Names a component whose geometry all elements of a type have in common.
class ZYN_API SharedGeometryComponentId : public TypesafeId {
 public:
  SharedGeometryComponentId() = default;
  static SharedGeometryComponentId Create(const IObject* object) {
    return SharedGeometryComponentId(object);
  }

 private:
  explicit SharedGeometryComponentId(const IObject* object) : TypesafeId(object) {}
};

class ZYN_API DomainDataVisitor {
 public:
  virtual ~DomainDataVisitor() = default;

  virtual void Visit(const IAECObjectData* /*data*/) {}
  virtual void Visit(const IAECTypeObjectData* /*data*/) {}
};

// What an industry adds to one object, which owns it.
class ZYN_API IDomainData {
 public:
  explicit IDomainData(UTF8String owner_object_id) : owner_object_id_(std::move(owner_object_id)) {}
  virtual ~IDomainData() = default;

  // The visitor must not be null.
  virtual void AcceptVisitor(DomainDataVisitor* visitor) const = 0;
  // The object's class in the industry's own scheme.
  virtual UTF8String TypeId() const = 0;

  const UTF8String& OwnerObjectId() const { return owner_object_id_; }

 private:
  UTF8String owner_object_id_;
};

class ZYN_API IAECDomainData : public IDomainData {
 public:
  using IDomainData::IDomainData;

  // The object's class in the system that made it.
  virtual UTF8String SourceType() const { return {}; }
  // May be null. The record belongs to the project history, which has to be alive.
  virtual const OwnerHistoryData* OwnerHistory() const { return nullptr; }
  virtual IsValueSpecifiedEnum SubTypeId(UTF8String& /*id*/) const { return kNotSpecified; }
};

// The object is one building element.
class ZYN_API IAECObjectData : public IAECDomainData {
 public:
  using IAECDomainData::IAECDomainData;

  void AcceptVisitor(DomainDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual IsValueSpecifiedEnum TypeObjectId(AECTypeObjectId& /*id*/) const { return kNotSpecified; }
};

// The object is a type of building element.
class ZYN_API IAECTypeObjectData : public IAECDomainData {
 public:
  using IAECDomainData::IAECDomainData;

  void AcceptVisitor(DomainDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t SharedGeometryComponentIdCount() const { return 0; }
  // Throws GeneralException past the end.
  virtual const SharedGeometryComponentId& SharedGeometryComponentIdAt(std::uint64_t index) const;
};

class ZYN_API IAECProjectContext : public IDomainProjectContext {
 public:
  // May be null. Lives as long as the context.
  virtual const AECProjectHistoryContext* ProjectHistoryContext() const { return nullptr; }
};

}  // namespace ZYN
