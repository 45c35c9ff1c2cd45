// The objects of the product tree. Those that only gather others are in structure_sets.h.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <zyn/structure.h>

#include "reader/objects/component.h"
#include "reader/typed_ids.h"
#include "zynx_iassembly.pb.h"
#include "zynx_iassembly_feature_override.pb.h"
#include "zynx_ifile.pb.h"
#include "zynx_iinstance.pb.h"
#include "zynx_ipart.pb.h"

namespace ZYN {

// Load fills the members and the getters just read them. A value that may be missing is kept as an
// optional or, for the path, as an empty string.
class ZYNXFile : public WithAttributeSets<ZYNXObject<IFile>> {
 public:
  void Load(const ZYNX::PBIFile& record);

  // The type needs its namespace because the method of the same name hides it inside the class.
  // The object stays owned by the file, so the pointer must not outlive it; before Load it is
  // null.
  const ZYN::FileProperties* FileProperties() const override { return file_properties_.get(); }
  std::uint64_t ChildCount() const override { return children_.size(); }
  // Valid indexes run from 0 to ChildCount() - 1; the text is for At to report others with.
  FileChildId ChildId(std::uint64_t index) const override {
    return At(children_, index, "Invalid ZYNXFile children index.");
  }
  bool IsRoot() const override { return is_root_; }
  // An empty path counts as not specified, so a stored empty path and a missing one look the same
  // to the caller.
  IsValueSpecifiedEnum FileFullPath(UTF16String& path) const override {
    return AnswerUnlessEmpty(full_path_, path);
  }
  IsValueSpecifiedEnum TimeStamp(Time& time) const override { return Answer(time_stamp_, time); }
  std::uint64_t RefFileCount() const override { return reference_files_.size(); }
  // Splits the pair into the two outputs. The index follows the sorted keys, so the same file
  // gives the same order on each load.
  IsValueSpecifiedEnum RefFileIdAndPath(std::uint64_t index, UTF8String& id,
                                        UTF16String& path) const override {
    return AnswerAt(reference_files_, index, id, path);
  }
  // Unlike other objects, a file answers with the null unit too.
  IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override {
    return AnswerWith(display_length_unit_, unit);
  }

 private:
  UTF16String full_path_;
  std::vector<FileChildId> children_;
  UnitTypeEnum display_length_unit_ = UnitTypeEnum::kNull;
  bool is_root_ = false;
  std::optional<Time> time_stamp_;
  std::unique_ptr<ZYNXFileProperties> file_properties_;
  // The id and the path, in the order of the stored keys.
  std::vector<std::pair<UTF8String, UTF16String>> reference_files_;
};

// Adds nothing to the shared component but its typed child ids.
class ZYNXPart : public ZYNXComponent<IPart> {
 public:
  void Load(const ZYNX::PBIPart& record);

  std::uint64_t ChildCount() const override { return children_.size(); }
  PartChildId ChildId(std::uint64_t index) const override {
    return At(children_, index, "Invalid ZYNXPart children index.");
  }

 private:
  std::vector<PartChildId> children_;
};

// Beyond the component and the children, holds three independent lists of overrides. Each has its
// own count, and an index into one says nothing about the other two.
class ZYNXAssembly : public ZYNXComponent<IAssembly> {
 public:
  void Load(const ZYNX::PBIAssembly& record);

  std::uint64_t ChildCount() const override { return children_.size(); }
  AssemblyChildId ChildId(std::uint64_t index) const override {
    return At(children_, index, "Invalid ZYNXAssembly children index.");
  }
  std::uint64_t NumberOfOverridingVisibilities() const override {
    return overriding_visibilities_.size();
  }
  void OverridingVisibility(std::uint64_t index, IdSet& path, bool& visible) const override {
    // std::tie makes a tuple of references to the outputs, so one assignment writes both from the
    // stored pair. The two getters below work the same way.
    std::tie(path, visible) = At(overriding_visibilities_, index);
  }
  std::uint64_t NumberOfOverridingStyles() const override { return overriding_styles_.size(); }
  void OverridingStyles(std::uint64_t index, IdSet& path, IdSet& styles) const override {
    std::tie(path, styles) = At(overriding_styles_, index);
  }
  std::uint64_t NumberOfOverridingTransformation() const override {
    return overriding_transforms_.size();
  }
  void OverridingTransformation(std::uint64_t index, IdSet& path,
                                Matrix3d& transform) const override {
    std::tie(path, transform) = At(overriding_transforms_, index);
  }

 private:
  std::vector<AssemblyChildId> children_;
  // The overrides, each with its occurrence path.
  std::vector<std::pair<IdSet, bool>> overriding_visibilities_;
  // The path comes first and its styles second; both are IdSets, so swapping them would compile
  // without a word.
  std::vector<std::pair<IdSet, IdSet>> overriding_styles_;
  // The path, then the transform that applies to it.
  std::vector<std::pair<IdSet, Matrix3d>> overriding_transforms_;
};

// Refers to its one child by id and does not hold the child itself. Visibility and styles are kept
// twice, plain and net, and the net ones are taken from the record, not worked out from the plain
// ones.
class ZYNXInstance : public WithUnits<ZYNXObject<IInstance>> {
 public:
  void Load(const ZYNX::PBIInstance& record);

  // Never null, as it points at a member; it is valid as long as the instance lives.
  const Matrix3d* Transform() const override { return &transform_; }
  // The typed id is built anew from the stored id on each call.
  InstanceChildId ChildId() const override { return MakeInstanceChildId(child_id_); }
  IsValueSpecifiedEnum InstanceChildConfigId(UTF8String& id) const override {
    return Answer(child_config_id_, id);
  }
  bool IsNetVisible() const override { return net_visible_; }
  // Returns a copy, so the caller may change it or keep it longer than the instance.
  IdSet Styles() const override { return styles_; }
  IdSet NetStyles() const override { return net_styles_; }
  bool IsVisible() const override { return visible_; }

 private:
  UTF8String child_id_;
  // Empty if the record names no configuration, which differs from naming an empty one.
  std::optional<UTF8String> child_config_id_;
  Matrix3d transform_;
  bool visible_ = true;
  bool net_visible_ = false;
  IdSet styles_;
  IdSet net_styles_;
};

// Child ids and paths are separate lists with no link between their positions.
class ZYNXAssemblyFeatureOverride : public ZYNXObject<IAssemblyFeatureOverride> {
 public:
  void Load(const ZYNX::PBIAssemblyFeatureOverride& record);

  std::uint64_t ChildCount() const override { return children_.size(); }
  AssemblyFeatureOverrideChildId ChildId(std::uint64_t index) const override {
    return At(children_, index, "Invalid AssemblyFeatureOverride ChildId index.");
  }
  // Replaces whatever the caller's collection held before with a copy of the stored one.
  void AppliedOccurrencePaths(OccurrencePathCollection& paths) const override { paths = paths_; }
  bool IsVisible() const override { return visible_; }

 private:
  // Visible until Load finds otherwise, as for an instance.
  bool visible_ = true;
  std::vector<AssemblyFeatureOverrideChildId> children_;
  OccurrencePathCollection paths_;
};

}  // namespace ZYN
