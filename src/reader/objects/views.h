/*
 * Declares views that answer by member index from data gathered at load time. The template holds
 * what the kinds of view share, and the flat-to-screen class adds its own list beside the members.
 * The two lists are indexed alike but can differ in length, so an index must be checked against
 * the list it is used on.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <zyn/views.h>

#include "reader/objects/object.h"
#include "zynx_iview.pb.h"
#include "zynx_iview_with_flat_to_screen.pb.h"

namespace ZYN {

// With IView, the class of plain views; with IViewWithFlatToScreen, the layer under the others.
template <typename T>
class ZYNXView : public ZYNXObject<T> {
 public:
  void Load(const ZYNX::PBIView& record);

  bool IsActive() const override { return active_; }
  std::uint64_t MemberCount() const override { return members_.size(); }
  IdSet MemberAt(std::uint64_t index) const override { return At(members_, index).path; }
  bool IsVisibleAt(std::uint64_t index) const override { return At(members_, index).visible; }
  // The matrix is returned as stored. MemberTransformUnit reports the unit separately, and nothing
  // here applies it.
  Matrix3d TransformAt(std::uint64_t index) const override { return At(members_, index).transform; }
  IsValueSpecifiedEnum MemberTransformUnit(UnitTypeEnum& unit) const override {
    return Answer(transform_unit_, unit);
  }
  IdSet StyleAt(std::uint64_t index) const override { return At(members_, index).styles; }
  IdSet Cameras() const override { return cameras_; }
  bool IsVisible() const override { return visible_; }

 private:
  // The defaults stand in for what one of the record's parallel lists lacks.
  struct Member {
    // A set of ids rather than one id, as the record gives each member a whole path.
    IdSet path;
    bool visible = true;
    Matrix3d transform;
    IdSet styles;
  };

  bool active_ = false;
  std::optional<UnitTypeEnum> transform_unit_;
  std::vector<Member> members_;
  IdSet cameras_;
  // Starts hidden, which agrees with a record that says nothing about visibility.
  bool visible_ = false;
};

extern template class ZYNXView<IView>;
extern template class ZYNXView<IViewWithFlatToScreen>;

class ZYNXViewWithFlatToScreen : public ZYNXView<IViewWithFlatToScreen> {
 public:
  void Load(const ZYNX::PBIViewWithFlatToScreen& record);

  IsValueSpecifiedEnum FlatToScreen(double& left, double& bottom, double& width, double& height,
                                    bool& scales_with_camera) const override;
  // An index past the end answers false instead of failing.
  bool IsMemberFlatToScreen(std::uint64_t index) const override {
    return index < entries_.size() && entries_[index].flat;
  }
  // An entry that was made only for its flag has an empty set, so emptiness is what marks missing
  // paths.
  IsValueSpecifiedEnum FlagAssociationPaths(std::uint64_t index, IdSetSet& paths) const override {
    if (index >= entries_.size()) return kNotSpecified;
    return AnswerUnlessEmpty(entries_[index].paths, paths);
  }

 private:
  // Kept as one optional, so the values are present together or not at all.
  struct Placement {
    double left, bottom, width, height;
    bool scales_with_camera;
  };
  struct Entry {
    IdSetSet paths;
    bool flat = false;
  };

  std::optional<Placement> placement_;
  std::vector<Entry> entries_;
};

}  // namespace ZYN
