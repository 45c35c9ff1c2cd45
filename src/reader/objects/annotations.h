/*
 * Holds loaded annotation callouts and their elements, and answers queries from members alone,
 * without going back to the record. Each class is filled by its Load and offers only getters
 * besides. Optional members go through Answer, whose result says whether the record had the value,
 * and lists are read by count and index. Ownership runs down the tree, from callout to text to
 * lines to fragments, so a raw pointer from a getter lives no longer than the callout above it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <zyn/annotations.h>

#include "reader/objects/object.h"
#include "zynx_iannotation_callout.pb.h"
#include "zynx_iannotation_callout_element.pb.h"
#include "zynx_itext.pb.h"

namespace ZYN {

// A text, its lines and their fragments belong to a callout, and are no objects of the model.

class ZYNXTextFragment : public ITextFragment {
 public:
  void Load(const ZYNX::PBITextFragment& record);

  UTF16String TextContent() const override { return content_; }
  // The caller has to check the returned value before using the color, since a record may have
  // none.
  IsValueSpecifiedEnum TextColor(Color& color) const override { return Answer(color_, color); }
  IsValueSpecifiedEnum BackgroundColor(Color& color) const override {
    return Answer(background_, color);
  }
  IsValueSpecifiedEnum FontName(UTF16String& name) const override { return Answer(font_, name); }
  IsValueSpecifiedEnum IsBold(bool& bold) const override { return Answer(bold_, bold); }
  IsValueSpecifiedEnum IsItalic(bool& italic) const override { return Answer(italic_, italic); }
  IsValueSpecifiedEnum IsUnderlined(bool& underlined) const override {
    return Answer(underlined_, underlined);
  }
  IsValueSpecifiedEnum IsOverlined(bool& overlined) const override {
    return Answer(overlined_, overlined);
  }
  IsValueSpecifiedEnum TextHeight(double& height) const override { return Answer(height_, height); }
  IsValueSpecifiedEnum TextWidth(double& width) const override { return Answer(width_, width); }
  IsValueSpecifiedEnum FontSize(double& size) const override { return Answer(font_size_, size); }
  IsValueSpecifiedEnum Gap(double& gap) const override { return Answer(gap_, gap); }
  IsValueSpecifiedEnum ScriptType(ScriptTypeEnum& type) const override {
    return Answer(script_type_, type);
  }

 private:
  // Not optional, because TextContent() returns the text directly and cannot report it as absent.
  UTF16String content_;
  // Here and in the members below, an empty optional means that the record lacked the field. A
  // stored zero is a value: a gap of 0.0 is answered as specified.
  std::optional<Color> color_;
  std::optional<Color> background_;
  std::optional<UTF16String> font_;
  std::optional<bool> bold_;
  std::optional<bool> italic_;
  std::optional<bool> underlined_;
  std::optional<bool> overlined_;
  std::optional<double> height_;
  std::optional<double> width_;
  std::optional<double> font_size_;
  std::optional<double> gap_;
  std::optional<ScriptTypeEnum> script_type_;
};

class ZYNXTextLine : public ITextLine {
 public:
  void Load(const ZYNX::PBITextLine& record);

  std::uint64_t FragmentCount() const override { return fragments_.size(); }
  // The line keeps ownership, so the caller must not delete the fragment. Valid indexes run from 0
  // to FragmentCount() - 1.
  ITextFragment* FragmentAt(std::uint64_t index) const override {
    return At(fragments_, index).get();
  }
  IsValueSpecifiedEnum TextAlignment(TextAlignmentEnum& alignment) const override {
    return Answer(alignment_, alignment);
  }
  IsValueSpecifiedEnum Indentation(double& indentation) const override {
    return Answer(indentation_, indentation);
  }

 private:
  // Each fragment is a separate allocation, so its address stays the same while Load makes the
  // vector grow.
  std::vector<std::unique_ptr<ZYNXTextFragment>> fragments_;
  std::optional<TextAlignmentEnum> alignment_;
  std::optional<double> indentation_;
};

class ZYNXText : public IText {
 public:
  void Load(const ZYNX::PBIText& record);

  // There is no status to return, as a text has an origin in any case. The justification works the
  // same way.
  void Origin(Position& origin) const override { origin = origin_; }
  IsValueSpecifiedEnum Rotation(Matrix3d& rotation) const override {
    return Answer(rotation_, rotation);
  }
  std::uint64_t LineCount() const override { return lines_.size(); }
  // Gives a pointer that the text still owns, for an index below LineCount().
  ITextLine* LineAt(std::uint64_t index) const override { return At(lines_, index).get(); }
  void TextJustification(TextJustificationEnum& justification) const override {
    justification = justification_;
  }
  IsValueSpecifiedEnum IsVertical(bool& vertical) const override {
    return Answer(vertical_, vertical);
  }
  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override {
    return Answer(length_unit_, unit);
  }

 private:
  Position origin_;
  std::optional<Matrix3d> rotation_;
  std::vector<std::unique_ptr<ZYNXTextLine>> lines_;
  std::optional<bool> vertical_;
  // Stays empty if the record names no unit; Load puts no default in its place, so the caller has
  // to decide what to assume.
  std::optional<UnitTypeEnum> length_unit_;
  // Load overwrites this in any case, so the default shows only in a text that has not been
  // loaded.
  TextJustificationEnum justification_ = TextJustificationEnum::kTopLeft;
};

class ZYNXAnnotationCallout : public ZYNXObject<IAnnotationCallout> {
 public:
  void Load(const ZYNX::PBIAnnotationCallout& record);

  std::uint64_t ChildCount() const override { return children_.size(); }
  AnnotationCalloutChildId ChildId(std::uint64_t index) const override {
    return At(children_, index);
  }
  IsValueSpecifiedEnum AnnotationPlane(UTF8String& id) const override { return Answer(plane_, id); }
  // Null for a callout without a text, so callers must check it. The callout keeps ownership.
  IText* Text() const override { return text_.get(); }
  bool IsVisible() const override { return visible_; }

 private:
  // A plain bool, because VisibleUnlessHidden settles on one answer during the load and
  // IsVisible() cannot report an absent field.
  bool visible_ = true;
  std::vector<AnnotationCalloutChildId> children_;
  // The stored text as it stands: Load does not pass it through MakeObjectId, so no import prefix
  // is added.
  std::optional<UTF8String> plane_;
  std::unique_ptr<ZYNXText> text_;
};

// Unlike a callout, an element has no text, plane or visibility of its own, only children and
// styles on top of the common object data.
class ZYNXAnnotationCalloutElement : public ZYNXObject<IAnnotationCalloutElement> {
 public:
  void Load(const ZYNX::PBIAnnotationCalloutElement& record);

  std::uint64_t ChildCount() const override { return children_.size(); }
  AnnotationCalloutElementChildId ChildId(std::uint64_t index) const override {
    return At(children_, index);
  }
  IdSet Styles() const override { return styles_; }

 private:
  std::vector<AnnotationCalloutElementChildId> children_;
  // Not optional, so Styles() gives an empty set for an element without styles and cannot say
  // whether the field was absent.
  IdSet styles_;
};

}  // namespace ZYN
