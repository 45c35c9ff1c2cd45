/*
 * Fills the record of a view, or of a view with flat-to-screen data, whose record nests the plain
 * one. Export tries the narrower interface first and gives ExportAs the matching kind and
 * function. The members are spread over parallel lists, in which one index stands for one member,
 * so both loops run to the same MemberCount().
 */
#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "zynx_iview.pb.h"
#include "zynx_iview_with_flat_to_screen.pb.h"

namespace ZYN {
namespace {

void FillViewRecord(ZYNXExporterContext& context, const IView& view, ZYNX::PBIView* record) {
  ConvertIObjectToPBIObject(context, view, record->mutable_object());
  ConvertIVisibleToPBIVisible(view, record->mutable_visible());
  record->set_is_active(view.IsActive());
  // Each pass adds one entry to all four lists, without a condition. Leaving out an entry, such as
  // an empty style, would shift those of later members to the wrong index.
  for (std::uint64_t i = 0; i < view.MemberCount(); ++i) {
    ConvertIdSetToPBIdSet(view.MemberAt(i), record->add_members());
    record->add_member_visibilities(view.IsVisibleAt(i));
    ConvertMatrix3dToPBMatrix3d(view.TransformAt(i), record->add_member_transforms());
    ConvertIdSetToPBIdSet(view.StyleAt(i), record->add_member_styles());
  }
  if (auto unit = Specified(view, &IView::MemberTransformUnit)) {
    record->set_member_transform_unit(ConvertZYNUnitTypeToPBUnitType(*unit));
  }
  ConvertIdSetToPBIdSet(view.Cameras(), record->mutable_cameras());
}

void FillViewWithFlatToScreenRecord(ZYNXExporterContext& context, const IViewWithFlatToScreen& view,
                                    ZYNX::PBIViewWithFlatToScreen* record) {
  FillViewRecord(context, view, record->mutable_view());
  double left = 0.0, bottom = 0.0, width = 0.0, height = 0.0;
  bool scalable = false;
  // The five values are stored together or not at all, so the zeros above do not pass for a real
  // placement.
  if (view.FlatToScreen(left, bottom, width, height, scalable) == kSpecified) {
    record->set_left_bottom_corner_x_coord(left);
    record->set_left_bottom_corner_y_coord(bottom);
    record->set_width(width);
    record->set_height(height);
    record->set_is_scalable_with_camera(scalable);
  }
  for (std::uint64_t i = 0; i < view.MemberCount(); ++i) {
    record->add_members_flat_to_screen(view.IsMemberFlatToScreen(i));
    // A member without paths gets an empty entry, which keeps the later ones in their places.
    IdSetSet paths;
    view.FlagAssociationPaths(i, paths);
    ConvertIdSetSetToPBIdSetSet(paths, record->add_flag_association_paths());
  }
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const IView& view) {
  if (const auto* flat = dynamic_cast<const IViewWithFlatToScreen*>(&view)) {
    ExportAs(Kinds::VIEW_WITH_FLAT_TO_SCREEN, *flat, FillViewWithFlatToScreenRecord);
  } else {
    ExportAs(Kinds::VIEW, view, FillViewRecord);
  }
}

}  // namespace ZYN
