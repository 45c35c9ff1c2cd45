/*
 * Checks how view records read back through IView and IViewWithFlatToScreen. The records come from
 * named samples, from an empty message or from protobuf text in the test, and go through Loaded,
 * whose arrow and star reach the view. Helpers fold an answer and its out parameters into one
 * value, so that a single comparison covers both. Several cases turn on lists that are shorter or
 * longer than the list of members.
 */
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "support/matchers.h"
#include "zynx_iview_with_flat_to_screen.pb.h"

namespace ZYN::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class FlatView : public Loaded<IViewWithFlatToScreen> {
 public:
  explicit FlatView(std::string_view text)
      : Loaded(Kinds::VIEW_WITH_FLAT_TO_SCREEN, Parse<ZYNX::PBIViewWithFlatToScreen>(text)) {}
};

// The answer of FlatToScreen, then its outs, which start as -1 and true.
using Placement = std::tuple<IsValueSpecifiedEnum, double, double, double, double, bool>;
// Serves both as the starting value and as the expected result of a refusal, so equality also
// proves that a refusing call left its outs alone.
constexpr Placement kNoPlacement = {kNotSpecified, -1, -1, -1, -1, true};

Placement PlacementOf(const IViewWithFlatToScreen& view) {
  Placement placement = kNoPlacement;
  // The names are references into the tuple, so the call below writes its outs straight into the
  // value returned.
  auto& [answer, left, bottom, width, height, scalable] = placement;
  answer = view.FlatToScreen(left, bottom, width, height, scalable);
  return placement;
}

std::optional<IdSetSet> PathsOf(const IViewWithFlatToScreen& view, std::uint64_t index) {
  IdSetSet paths;
  // Keeps "not specified" apart from a specified but empty set of paths, which comes back as an
  // empty IdSetSet.
  if (view.FlagAssociationPaths(index, paths) != kSpecified) return std::nullopt;
  return paths;
}

TEST(ViewsTest, ReadsAView) {
  const Loaded<IView> view(SampleNamed("VIEW"), "p:");
  EXPECT_TRUE(view->IsVisible());
  EXPECT_TRUE(view->IsActive());
  EXPECT_EQ(view->Cameras(), (IdSet{"p:CAMERA", "p:SECTION_CAMERA"}));
  EXPECT_EQ(Ask(*view, &IView::MemberTransformUnit), UnitTypeEnum::kInch);
  EXPECT_EQ(view->MemberCount(), 2u);
  EXPECT_EQ(view->MemberAt(0), (IdSet{"p:INSTANCE", "p:BREP"}));
  EXPECT_FALSE(view->IsVisibleAt(0));
  EXPECT_EQ(view->TransformAt(1), CountingMatrix(21));
  EXPECT_EQ(view->StyleAt(1), (IdSet{"p:style", "p:style"}));

  // The sample has two members, so index 2 is the first past the end. The text is matched in full,
  // not just the type of the exception.
  const auto throws = ThrowsMessage<std::out_of_range>(StrEq("invalid vector subscript"));
  EXPECT_THAT([&] { view->MemberAt(2); }, throws);
  EXPECT_THAT([&] { view->IsVisibleAt(2); }, throws);
  EXPECT_THAT([&] { view->TransformAt(2); }, throws);
  EXPECT_THAT([&] { view->StyleAt(2); }, throws);
}

TEST(ViewsTest, ReadsAFlatToScreenView) {
  const Loaded<IViewWithFlatToScreen> view(SampleNamed("VIEW_WITH_FLAT_TO_SCREEN"), "p:");
  EXPECT_EQ(PlacementOf(*view), Placement(kSpecified, 1, 2, 3, 4, true));
  EXPECT_FALSE(view->IsMemberFlatToScreen(0));
  EXPECT_TRUE(view->IsMemberFlatToScreen(1));
  EXPECT_EQ(PathsOf(*view, 0), std::nullopt);
  EXPECT_EQ(PathsOf(*view, 1), (IdSetSet{IdSet{"p:INSTANCE", "p:BREP"}, IdSet()}));
  // Past the end these two answer "no" instead of throwing as the accessors of IView do. The
  // largest index would wrap to 0 if one were added to it.
  for (const std::uint64_t past : {std::uint64_t{2}, std::numeric_limits<std::uint64_t>::max()}) {
    EXPECT_FALSE(view->IsMemberFlatToScreen(past));
    EXPECT_EQ(PathsOf(*view, past), std::nullopt);
  }
}

TEST(ViewsTest, AnEmptyRecordIsAHiddenView) {
  const Loaded<IView> view(Kinds::VIEW, ZYNX::PBIView(), "p:");
  EXPECT_EQ(view->Id(), "p:");
  EXPECT_FALSE(view->IsVisible());
  EXPECT_EQ(Ask(*view, &IView::MemberTransformUnit), std::nullopt);
}

// The second member has no visibility, transform, style or flag of its own and gets the defaults.
// The first has a transform of three numbers, too few for a matrix, which reads as identity
// without an event. The second member's paths are still found although its flag is missing.
TEST(ViewsTest, ShortListsLeaveMembersVisibleUnstyledInPlaceAndNotFlat) {
  const FlatView view(R"(
      view {
        members { id: "a" } members { id: "b" }
        member_visibilities: false
        member_transforms { element: [2, 2, 2] }
        member_styles { id: "style" }
      }
      members_flat_to_screen: true
      flag_association_paths {} flag_association_paths { idsets { id: "path" } })");
  EXPECT_THAT(view.events(), IsEmpty());
  EXPECT_FALSE(view->IsVisibleAt(0));
  EXPECT_TRUE(view->TransformAt(0).IsIdentity());
  EXPECT_EQ(view->StyleAt(0), IdSet{"style"});
  EXPECT_TRUE(view->IsMemberFlatToScreen(0));

  EXPECT_EQ(view->MemberAt(1), IdSet{"b"});
  EXPECT_TRUE(view->IsVisibleAt(1));
  EXPECT_TRUE(view->TransformAt(1).IsIdentity());
  EXPECT_EQ(view->StyleAt(1), IdSet());
  EXPECT_FALSE(view->IsMemberFlatToScreen(1));
  EXPECT_EQ(PathsOf(*view, 1), IdSetSet{IdSet{"path"}});
}

// One member with two flags and no paths: the surplus flag reads as false and is not written
// again, while the list of paths is filled up to one entry.
TEST(ViewsTest, AMemberWithoutPathsKeepsItsFlag) {
  const FlatView view("view { members {} } members_flat_to_screen: [true, true]");
  EXPECT_TRUE(view->IsMemberFlatToScreen(0));
  EXPECT_EQ(PathsOf(*view, 0), std::nullopt);
  EXPECT_FALSE(view->IsMemberFlatToScreen(1));

  const auto written = view.ExportAgain().RecordOf<ZYNX::PBIViewWithFlatToScreen>("");
  EXPECT_THAT(written.members_flat_to_screen(), ElementsAre(true));
  EXPECT_EQ(written.flag_association_paths_size(), 1);
  EXPECT_FALSE(written.has_left_bottom_corner_x_coord());
}

TEST(ViewsTest, APlacementNeedsEveryValueButTheCornersY) {
  // The x is 0 and the last value false, so a check for non-zero values in place of present ones
  // would fail here.
  const std::vector<std::string_view> fields = {"left_bottom_corner_x_coord: 0",
                                                "left_bottom_corner_y_coord: 2", "width: 3",
                                                "height: 4", "is_scalable_with_camera: false"};
  const auto without = [&fields](std::size_t left_out) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i != left_out) text.append(fields[i]).append(" ");
    }
    return text;
  };
  // Without its y the corner reads as 0, not as the 2 in the list and not as the -1 that the out
  // started with.
  EXPECT_EQ(PlacementOf(*FlatView(without(1))), Placement(kSpecified, 0, 0, 3, 4, false));
  for (std::size_t left_out : {0, 2, 3, 4}) {
    EXPECT_EQ(PlacementOf(*FlatView(without(left_out))), kNoPlacement) << without(left_out);
  }
}

}  // namespace
}  // namespace ZYN::test
