// The objects that gather or label others without placing them.

#pragma once

#include <cstdint>
#include <vector>

#include <zyn/structure.h>

#include "reader/objects/geometry.h"
#include "zynx_iextension_geometry.pb.h"
#include "zynx_igeneric_object.pb.h"
#include "zynx_igeometric_set.pb.h"
#include "zynx_igroup.pb.h"
#include "zynx_ilayer.pb.h"
#include "zynx_ilod.pb.h"

namespace ZYN {

// Its children are found by typed id and index, with the geometry itself left to the base class.
class ZYNXGeometricSet : public ZYNXGeometry<IGeometricSet> {
 public:
  void Load(const ZYNX::PBIGeometricSet& record);

  std::uint64_t ChildCount() const override { return children_.size(); }
  GeometricSetChildId ChildId(std::uint64_t index) const override {
    return At(children_, index, "Invalid ZYNXGeometricSet children index.");
  }

 private:
  std::vector<GeometricSetChildId> children_;
};

// Built like the geometric set, but with its own child id type, so the two kinds of id cannot be
// mixed up.
class ZYNXExtensionGeometry : public ZYNXGeometry<IExtensionGeometry> {
 public:
  void Load(const ZYNX::PBIExtensionGeometry& record);

  std::uint64_t ChildCount() const override { return children_.size(); }
  ExtensionGeometryChildId ChildId(std::uint64_t index) const override {
    return At(children_, index, "Invalid ZYNXExtensionGeometry children index.");
  }

 private:
  std::vector<ExtensionGeometryChildId> children_;
};

// Refers to its items by id and does not own them.
class ZYNXGroup : public ZYNXObject<IGroup> {
 public:
  void Load(const ZYNX::PBIGroup& record);

  UTF16String Description() const override { return description_; }
  // A reference into the group, so it must not be used after the group is gone; copy the set to
  // keep it.
  const IdSet& Items() const override { return items_; }

 private:
  UTF16String description_;
  IdSet items_;
};

// A group with a number, styles and a visibility of its own. It shares no code with ZYNXGroup, so
// a change to how items are handled has to be made in both.
class ZYNXLayer : public ZYNXObject<ILayer> {
 public:
  void Load(const ZYNX::PBILayer& record);

  UTF16String Description() const override { return description_; }
  std::int32_t LayerId() const override { return layer_id_; }
  const IdSet& Items() const override { return items_; }
  const IdSet& Styles() const override { return styles_; }
  bool IsVisible() const override { return visible_; }

 private:
  UTF16String description_;
  // The number given in the record, which is not the object's id.
  std::int32_t layer_id_ = 0;
  IdSet items_;
  IdSet styles_;
  bool visible_ = true;
};

class ZYNXLod : public ZYNXObject<ILod> {
 public:
  void Load(const ZYNX::PBILod& record);

  UTF16String Description() const override { return description_; }

 private:
  UTF16String description_;
};

// Inherits all its answers; it exists to give the interface a concrete class and the record a
// Load.
class ZYNXGenericObject : public ZYNXObject<IGenericObject> {
 public:
  void Load(const ZYNX::PBIGenericObject& record);
};

}  // namespace ZYN
