/*
 * Checks annotation callouts in both directions. Some tests turn a stored record into a Loaded
 * object and read it through its getters; others pass an object to Exported and compare the record
 * that comes out. Ask yields the value a getter specifies, or std::nullopt when it specifies none,
 * which keeps a stored false apart from an absent value. The classes that implement the interfaces
 * here answer with null entries, ill-formed text or changing pointers, and so pin down what the
 * exporter does with such hosts.
 */
#include "support/matchers.h"
#include "zynx_iannotation_callout.pb.h"

namespace ZYN::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The match is on the whole message, so a changed wording fails the tests just as another
// exception type would.
auto ThrowsPastTheEnd() {
  return ThrowsMessage<std::out_of_range>(StrEq("invalid vector subscript"));
}

IText::TextJustificationEnum JustificationOf(const IText& text) {
  // No test expects this starting value, so a getter that left its argument untouched would be
  // noticed.
  auto justification = IText::TextJustificationEnum::kMiddleCenter;
  text.TextJustification(justification);
  return justification;
}

TEST(AnnotationsTest, ReadsACalloutWithItsPlaneAsStored) {
  const Loaded<IAnnotationCallout> callout(SampleNamed("ANNOTATION_CALLOUT"), "p:");
  EXPECT_FALSE(callout->IsVisible());
  EXPECT_EQ(ChildrenOf(*callout), (IdSet{"p:ANNOTATION_CALLOUT_ELEMENT", "p:other element"}));
  // The prefix "p:" is put before the ids of children, while the plane comes back without it.
  EXPECT_EQ(Ask(*callout, &IAnnotationCallout::AnnotationPlane), "plane");
  // With two children the valid indexes are 0 and 1, which makes 2 the first one past the end.
  EXPECT_THAT([&] { callout->ChildId(2); }, ThrowsPastTheEnd());
}

TEST(AnnotationsTest, ReadsAnElementWithItsStylesAsStored) {
  const Loaded<IAnnotationCalloutElement> element(SampleNamed("ANNOTATION_CALLOUT_ELEMENT"), "p:");
  EXPECT_EQ(ChildrenOf(*element), (IdSet{"p:CURVE", "p:GMK_CURVE"}));
  EXPECT_EQ(element->Styles(), (IdSet{"style", "style"}));
  EXPECT_THAT([&] { element->ChildId(2); }, ThrowsPastTheEnd());
}

TEST(AnnotationsTest, ReadsATextAndItsLines) {
  const Loaded<IAnnotationCallout> callout(SampleNamed("ANNOTATION_CALLOUT"));
  const IText& text = *callout->Text();
  Position origin;
  text.Origin(origin);
  EXPECT_EQ(origin, Position(1, 2, 3));
  EXPECT_EQ(Ask(text, &IText::Rotation), CountingMatrix(1));
  EXPECT_EQ(JustificationOf(text), IText::TextJustificationEnum::kBottomRight);
  EXPECT_EQ(Ask(text, &IText::IsVertical), true);
  EXPECT_EQ(Ask(text, &IText::LengthUnit), UnitTypeEnum::kMillimeter);
  EXPECT_THAT([&] { text.LineAt(2); }, ThrowsPastTheEnd());

  const ITextLine& line = *text.LineAt(0);
  EXPECT_EQ(Ask(line, &ITextLine::TextAlignment), ITextLine::TextAlignmentEnum::kRight);
  EXPECT_EQ(Ask(line, &ITextLine::Indentation), 8);
  EXPECT_THAT([&] { line.FragmentAt(2); }, ThrowsPastTheEnd());
}

TEST(AnnotationsTest, ReadsFragments) {
  const Loaded<IAnnotationCallout> callout(SampleNamed("ANNOTATION_CALLOUT"));
  const ITextFragment& first = *callout->Text()->LineAt(0)->FragmentAt(0);
  EXPECT_EQ(first.TextContent(), u"⌀ 12");
  EXPECT_EQ(Ask(first, &ITextFragment::TextColor), Color(0.1, 0.2, 0.3, 0.4));
  EXPECT_EQ(Ask(first, &ITextFragment::BackgroundColor), Color(0.5, 0.6, 0.7, 0));
  EXPECT_EQ(Ask(first, &ITextFragment::FontName), u"font");
  EXPECT_EQ(Ask(first, &ITextFragment::IsUnderlined), true);
  EXPECT_EQ(Ask(first, &ITextFragment::IsOverlined), false);
  EXPECT_EQ(Ask(first, &ITextFragment::TextHeight), 4);
  EXPECT_EQ(Ask(first, &ITextFragment::TextWidth), 5);
  EXPECT_EQ(Ask(first, &ITextFragment::FontSize), 6);
  EXPECT_EQ(Ask(first, &ITextFragment::Gap), 7);
  EXPECT_EQ(Ask(first, &ITextFragment::ScriptType), ITextFragment::ScriptTypeEnum::kSuperscript);

  const ITextFragment& second = *callout->Text()->LineAt(0)->FragmentAt(1);
  // An unset flag would read as std::nullopt, so this false is a value that the record holds.
  EXPECT_EQ(Ask(second, &ITextFragment::IsBold), false);
  EXPECT_EQ(Ask(second, &ITextFragment::IsItalic), true);
}

TEST(AnnotationsTest, AnEmptyRecordIsAVisibleCalloutWithoutText) {
  // A record without a visibility field counts as visible, and the export then spells that out as
  // is_visible: true.
  const Loaded<IAnnotationCallout> callout(Kinds::ANNOTATION_CALLOUT, ZYNX::PBIAnnotationCallout(),
                                           "p:");
  EXPECT_EQ(callout->Text(), nullptr);
  EXPECT_TRUE(SameAsText(Exported(*callout).RecordOf<ZYNX::PBIAnnotationCallout>(""),
                         "object {} visible { is_visible: true } children {}"));
}

TEST(AnnotationsTest, ReadsValuesThatTheWriterNeverStores) {
  const Loaded<IAnnotationCallout> callout(Kinds::ANNOTATION_CALLOUT,
                                           Parse<ZYNX::PBIAnnotationCallout>(R"(
      text { rotation { element: [1, 2, 3] } text_justification_type: 12 })"));
  // Three elements cannot fill a 3x3 matrix. The rotation still counts as specified but reads as a
  // default Matrix3d, unlike a missing rotation, which gives std::nullopt.
  EXPECT_EQ(Ask(*callout->Text(), &IText::Rotation), Matrix3d());
  EXPECT_EQ(JustificationOf(*callout->Text()), IText::TextJustificationEnum::kUnknown);
}

// In both lists the first entry is null.
class GappedText : public IText, public ITextLine, public ITextFragment {
 public:
  void Origin(Position& /*origin*/) const override {}
  std::uint64_t LineCount() const override { return 2; }
  // Index 0 gives null and index 1 the object itself, so the exporter has to step over a gap and
  // still reach the entry behind it.
  ITextLine* LineAt(std::uint64_t index) const override { return index ? self_ : nullptr; }
  std::uint64_t FragmentCount() const override { return 2; }
  ITextFragment* FragmentAt(std::uint64_t index) const override { return index ? self_ : nullptr; }
  // A lone high surrogate has no valid UTF-8 form. The export is expected to hold U+FFFD in its
  // place, the bytes EF BF BD, written below in octal as \357\277\275.
  UTF16String TextContent() const override { return u"lone \xD800"; }

 private:
  // The const getters must return non-const pointers, which `this` cannot provide there. A copied
  // object would still point to the one it was copied from.
  GappedText* self_ = this;
};

class HostCallout : public HostObject<IAnnotationCallout> {
 public:
  IText* Text() const override { return &text_; }

 private:
  // Mutable because Text is const yet hands out a non-const pointer to this member.
  mutable GappedText text_;
};

TEST(AnnotationsTest, SkipsNullLinesAndFragmentsAndWritesValidText) {
  const auto record = Exported(HostCallout()).RecordOf<ZYNX::PBIAnnotationCallout>("host");
  EXPECT_TRUE(SameAsText(record.text(), R"(
      origin {} text_lines { text_fragments { text_content: "lone \357\277\275" } })"));
}

// Answers `first` to the first call of Text, and `later` to every other.
class FickleCallout : public HostObject<IAnnotationCallout> {
 public:
  // Both pointers are borrowed: the texts must outlive the callout, and either may be null.
  FickleCallout(IText* first, IText* later) : first_(first), later_(later) {}
  IText* Text() const override { return calls++ ? later_ : first_; }

  // Mutable so that the const getter can count; the test reads it to learn how often the exporter
  // asked.
  mutable int calls = 0;

 private:
  IText* first_;
  IText* later_;
};

class VerticalText : public IText {
 public:
  explicit VerticalText(bool vertical) : vertical_(vertical) {}
  void Origin(Position& /*origin*/) const override {}
  IsValueSpecifiedEnum IsVertical(bool& vertical) const override {
    vertical = vertical_;
    return kSpecified;
  }

 private:
  bool vertical_;
};

TEST(AnnotationsTest, FillsTheTextThatTheSecondCallAnswers) {
  // The two texts differ only in this flag, so the exported is_vertical tells which of them was
  // read.
  VerticalText upright(false), vertical(true);
  const struct {
    FickleCallout callout;
    const char* text;  // null for none
  } cases[] = {
      {{&upright, &vertical}, "origin {} is_vertical: true"},
      {{&upright, nullptr}, ""},
      {{nullptr, &vertical}, nullptr},
  };
  for (const auto& [callout, text] : cases) {
    const auto record = Exported(callout).RecordOf<ZYNX::PBIAnnotationCallout>("host");
    // A null first answer ends the matter after one call. Otherwise a second call supplies the
    // text to read.
    EXPECT_EQ(callout.calls, text ? 2 : 1);
    // When the second answer is null, the record still has a text, but an empty one. That is why
    // the table keeps "" apart from null.
    EXPECT_EQ(record.has_text(), text != nullptr);
    if (text) {
      EXPECT_TRUE(SameAsText(record.text(), text));
    }
  }
}

TEST(AnnotationsTest, AnEmptyTextAndAnEmptyFragmentSpecifyNothing) {
  const Loaded<IAnnotationCallout> callout(
      Kinds::ANNOTATION_CALLOUT,
      Parse<ZYNX::PBIAnnotationCallout>("text { text_lines { text_fragments {} } }"));
  const IText& text = *callout->Text();
  // Justification has a value of its own for "not stored", so it reads as kUnknown where the other
  // getters report std::nullopt.
  EXPECT_EQ(JustificationOf(text), IText::TextJustificationEnum::kUnknown);
  EXPECT_EQ(Ask(text, &IText::Rotation), std::nullopt);
  EXPECT_EQ(Ask(text, &IText::IsVertical), std::nullopt);
  EXPECT_EQ(Ask(text, &IText::LengthUnit), std::nullopt);
  EXPECT_EQ(Ask(*text.LineAt(0), &ITextLine::TextAlignment), std::nullopt);
  EXPECT_EQ(Ask(*text.LineAt(0), &ITextLine::Indentation), std::nullopt);

  const ITextFragment& fragment = *text.LineAt(0)->FragmentAt(0);
  EXPECT_EQ(fragment.TextContent(), u"");
  EXPECT_EQ(Ask(fragment, &ITextFragment::TextColor), std::nullopt);
  EXPECT_EQ(Ask(fragment, &ITextFragment::FontName), std::nullopt);
  EXPECT_EQ(Ask(fragment, &ITextFragment::IsBold), std::nullopt);
  EXPECT_EQ(Ask(fragment, &ITextFragment::FontSize), std::nullopt);
  EXPECT_EQ(Ask(fragment, &ITextFragment::ScriptType), std::nullopt);
}

}  // namespace
}  // namespace ZYN::test
