// Formatted text. A text lends its lines, and a line its fragments, for as long as it lives.

#pragma once

#include <cstdint>

#include "zyn/export.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

// A run of characters in one format.
class ZYN_API ITextFragment {
 public:
  enum class ScriptTypeEnum : int { kNormal = 0, kSubscript = 1, kSuperscript = 2 };

  virtual ~ITextFragment() = default;

  // Pure virtual, so a concrete fragment has to supply its text, while the format getters below
  // can be left at their defaults.
  virtual UTF16String TextContent() const = 0;
  virtual IsValueSpecifiedEnum TextColor(Color& /*color*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum BackgroundColor(Color& /*color*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum FontName(UTF16String& /*name*/) const { return kNotSpecified; }
  // The return value tells whether there is an answer, and `bold` holds it. kSpecified with false
  // is an explicit "not bold", so testing the return value alone would take it for bold.
  virtual IsValueSpecifiedEnum IsBold(bool& /*bold*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum IsItalic(bool& /*italic*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum IsUnderlined(bool& /*underlined*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum IsOverlined(bool& /*overlined*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum TextHeight(double& /*height*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum TextWidth(double& /*width*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum FontSize(double& /*size*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Gap(double& /*gap*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ScriptType(ScriptTypeEnum& /*type*/) const { return kNotSpecified; }
};

class ZYN_API ITextLine {
 public:
  enum class TextAlignmentEnum : int {
    kUnknown = 0,
    kLeft = 1,
    kCenter = 2,
    kRight = 3,
  };

  virtual ~ITextLine() = default;

  // Override it together with FragmentAt: a count of 2 over the default FragmentAt yields two null
  // pointers.
  virtual std::uint64_t FragmentCount() const { return 0; }
  // May be null.
  virtual ITextFragment* FragmentAt(std::uint64_t /*index*/) const { return nullptr; }
  // Unknown can arrive in two ways, as kNotSpecified with the argument untouched or as kSpecified
  // with kUnknown.
  virtual IsValueSpecifiedEnum TextAlignment(TextAlignmentEnum& /*alignment*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum Indentation(double& /*indentation*/) const { return kNotSpecified; }
};

class ZYN_API IText {
 public:
  // From 1 on, the values run row by row: 1 + 3 * row + column, counting from 0. Bottom centre is
  // row 2, column 1, so 1 + 6 + 1 = 8.
  enum class TextJustificationEnum : int {
    kUnknown = 0,
    kTopLeft = 1,
    kTopCenter = 2,
    kTopRight = 3,
    kMiddleLeft = 4,
    kMiddleCenter = 5,
    kMiddleRight = 6,
    kBottomLeft = 7,
    kBottomCenter = 8,
    kBottomRight = 9,
  };

  virtual ~IText() = default;

  virtual void Origin(Position& origin) const = 0;
  // A default Matrix3d is the identity, so a caller that passes a fresh one has no rotation when
  // this answers kNotSpecified.
  virtual IsValueSpecifiedEnum Rotation(Matrix3d& /*rotation*/) const { return kNotSpecified; }
  virtual std::uint64_t LineCount() const { return 0; }
  // May be null.
  virtual ITextLine* LineAt(std::uint64_t /*index*/) const { return nullptr; }
  // Unlike the optional getters, this one overwrites the argument even when nothing is known.
  virtual void TextJustification(TextJustificationEnum& justification) const {
    justification = TextJustificationEnum::kUnknown;
  }
  virtual IsValueSpecifiedEnum IsVertical(bool& /*vertical*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
};

}  // namespace ZYN
