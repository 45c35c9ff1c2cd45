// Notes, dimensions and the like that are attached to a model.

#pragma once

#include <cstdint>

#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/strings.h"
#include "zyn/text.h"
#include "zyn/values.h"

namespace ZYN {

class ZYN_API AnnotationCalloutChildId : public TypesafeId {
 public:
  AnnotationCalloutChildId() = default;
  explicit AnnotationCalloutChildId(const IAnnotationCalloutElement* element);
};

class ZYN_API AnnotationCalloutElementChildId : public TypesafeId {
 public:
  AnnotationCalloutElementChildId() = default;
  // Usually a curve.
  explicit AnnotationCalloutElementChildId(const IGeometry* geometry) : TypesafeId(geometry) {}
};

// One annotation, drawn by its elements.
class ZYN_API IAnnotationCallout : public IObject, public IVisible {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t ChildCount() const { return 0; }
  // Throws past the end.
  virtual AnnotationCalloutChildId ChildId(std::uint64_t index) const;
  virtual IsValueSpecifiedEnum AnnotationPlane(UTF8String& /*id*/) const { return kNotSpecified; }
  // Lent for the life of the callout. May be null.
  virtual IText* Text() const { return nullptr; }
  virtual IdSet Materials() const { return {}; }
};

// The geometry that draws one part of a callout, such as its leader line.
class ZYN_API IAnnotationCalloutElement : public IObject {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint64_t ChildCount() const { return 0; }
  // Throws past the end.
  virtual AnnotationCalloutElementChildId ChildId(std::uint64_t index) const;
  virtual IdSet Styles() const { return {}; }
};

}  // namespace ZYN
