#pragma once

#include <cstdint>

#include "zyn/export.h"
#include "zyn/object.h"
#include "zyn/values.h"

namespace ZYN {

// A selection of occurrences, each with a visibility, placement and styles of its own.
class ZYN_API IView : public IObject, public IVisible {
 public:
  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual bool IsActive() const { return false; }
  virtual std::uint64_t MemberCount() const { return 0; }
  // The member's occurrence path.
  virtual IdSet MemberAt(std::uint64_t /*index*/) const { return {}; }
  virtual bool IsVisibleAt(std::uint64_t /*index*/) const { return true; }
  virtual Matrix3d TransformAt(std::uint64_t /*index*/) const { return {}; }
  virtual IsValueSpecifiedEnum MemberTransformUnit(UnitTypeEnum& /*unit*/) const {
    return kNotSpecified;
  }
  virtual IdSet StyleAt(std::uint64_t /*index*/) const { return {}; }
  virtual IdSet Cameras() const { return {}; }
};

// A view in which some members always face the screen. Indices count the view's members.
class ZYN_API IViewWithFlatToScreen : public IView {
 public:
  // The rectangle that those members are shown in.
  virtual IsValueSpecifiedEnum FlatToScreen(double& /*left*/, double& /*bottom*/, double& /*width*/,
                                            double& /*height*/,
                                            bool& /*scales_with_camera*/) const {
    return kNotSpecified;
  }
  virtual bool IsMemberFlatToScreen(std::uint64_t /*index*/) const { return false; }
  virtual IsValueSpecifiedEnum FlagAssociationPaths(std::uint64_t /*index*/,
                                                    IdSetSet& /*paths*/) const {
    return kNotSpecified;
  }
};

}  // namespace ZYN
