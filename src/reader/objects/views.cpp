/*
 * Turns view records into views whose members each gather their path, visibility, transform and
 * styles. The record stores these as parallel lists that may differ in length, so loading joins
 * them by index and lets defaults fill the gaps. The flat-to-screen view loads its nested plain
 * view first, then adds its placement and a second list with flags and association paths.
 */
#include "reader/objects/views.h"

#include <algorithm>

namespace ZYN {

template <typename T>
void ZYNXView<T>::Load(const ZYNX::PBIView& record) {
  this->LoadObject(record.object());
  // Unlike a geometry, a view is hidden unless its record says otherwise.
  visible_ = record.visible().is_visible();
  active_ = record.is_active();
  transform_unit_ = OptionalOf(record.has_member_transform_unit(),
                               ConvertPBUnitTypeToZYNUnitType(record.member_transform_unit()));
  cameras_ = this->PrefixedIds(record.cameras());

  // The member list alone sets the count, so surplus items in the other lists are ignored.
  members_.resize(record.members_size());
  for (int i = 0; i < record.members_size(); ++i) {
    Member& member = members_[i];
    member.path = this->PrefixedIds(record.members(i));
    // With three members and the single visibility false, member 0 is hidden and members 1 and 2
    // keep the default true.
    if (i < record.member_visibilities_size()) member.visible = record.member_visibilities(i);
    if (i < record.member_transforms_size()) {
      member.transform = MatrixOf(record.member_transforms(i));
    }
    if (i < record.member_styles_size()) member.styles = this->PrefixedIds(record.member_styles(i));
  }
}

template class ZYNXView<IView>;
template class ZYNXView<IViewWithFlatToScreen>;

void ZYNXViewWithFlatToScreen::Load(const ZYNX::PBIViewWithFlatToScreen& record) {
  ZYNXView::Load(record.view());

  // Of the five values only the corner's y may be missing, which makes it 0.
  if (record.has_left_bottom_corner_x_coord() && record.has_width() && record.has_height() &&
      record.has_is_scalable_with_camera()) {
    // The placement is all or nothing: a record without a width, say, leaves it unset even if the
    // other values are there.
    placement_ = Placement{.left = record.left_bottom_corner_x_coord(),
                           .bottom = record.left_bottom_corner_y_coord(),
                           .width = record.width(),
                           .height = record.height(),
                           .scales_with_camera = record.is_scalable_with_camera()};
  }

  // A member whose paths are missing still keeps its flag.
  const int count = std::max(record.view().members_size(), record.flag_association_paths_size());
  // Two members and three path sets give three entries, the last with paths but no member. Flags
  // beyond the count are dropped.
  entries_.resize(count);
  for (int i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (i < record.members_flat_to_screen_size()) entry.flat = record.members_flat_to_screen(i);
    if (i < record.flag_association_paths_size()) {
      entry.paths = ConvertPBIdSetSetToZYNIdSetSet(context(), record.flag_association_paths(i));
    }
  }
}

IsValueSpecifiedEnum ZYNXViewWithFlatToScreen::FlatToScreen(double& left, double& bottom,
                                                            double& width, double& height,
                                                            bool& scales_with_camera) const {
  // The five outputs are left untouched in this case.
  if (!placement_) return kNotSpecified;
  left = placement_->left;
  bottom = placement_->bottom;
  width = placement_->width;
  height = placement_->height;
  scales_with_camera = placement_->scales_with_camera;
  return kSpecified;
}

}  // namespace ZYN
