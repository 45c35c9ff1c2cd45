/*
 * Describes variants of parts and assemblies. The common base answers what both have, and each
 * derived class adds a list of children, named by id and typed by what may stand there. Every
 * query has a default, so an implementation overrides only what it knows.
 */
#pragma once

#include <cstdint>

#include "zyn/child_ids.h"
#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

// A variant of a part or an assembly.
class ZYN_API IConfig : public IObject {
 public:
  enum class UsageTypeEnum : int {
    kUnknown = 0,
    kCenterOfGravity = 1,
    kBoundingBox = 2,
    kAnnotation = 3,
    kAxis = 4,
    kFootPrint = 5,
    kProfile = 6,
    kSurface = 7,
    kReference = 8,
    kBody = 9,
    kBodyFallback = 10,
    kClearance = 11,
    kLighting = 12,
  };

  // Both derived classes inherit this, so they reach the visitor as an IConfig unless they
  // override it.
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual UTF16String Description() const { return {}; }
  virtual bool IsActive() const { return false; }
  virtual IdSet Styles() const { return {}; }
  virtual IdSet Materials() const { return {}; }
  // Can tell a missing number from an empty one, which Description() cannot.
  virtual IsValueSpecifiedEnum PartNumber(UTF16String& /*number*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Usage(UsageTypeEnum& /*usage*/) const { return kNotSpecified; }
};

class ZYN_API IPartConfig : public IConfig {
 public:
  virtual std::uint64_t ChildCount() const { return 0; }
  // Throws past the end.
  virtual PartChildId ChildId(std::uint64_t index) const;
};

// Differs from IPartConfig in its id type, which also admits instances and feature overrides.
class ZYN_API IAssemblyConfig : public IConfig {
 public:
  virtual std::uint64_t ChildCount() const { return 0; }
  // Throws past the end.
  virtual AssemblyChildId ChildId(std::uint64_t index) const;
};

}  // namespace ZYN
