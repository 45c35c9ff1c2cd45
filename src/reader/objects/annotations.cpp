/*
 * Turns annotation records into reader objects from the top down: a callout loads its text, the
 * text its lines, and a line its fragments. Optional fields pass through OptionalOf with their
 * has_ flag, so that a getter can tell an absent value from a stored default. Lines and fragments
 * are appended to what is there, so a text or a line is to be loaded only once.
 */
#include "reader/objects/annotations.h"

#include "container/enums/annotations.h"
#include "reader/typed_ids.h"

namespace ZYN {

void ZYNXTextFragment::Load(const ZYNX::PBITextFragment& record) {
  // Has no has_ check, so an absent content is not told apart from an empty one.
  content_ = WideTextOf(record.text_content());
  color_ = ColorOf(record.has_text_color(), record.text_color());
  background_ = ColorOf(record.has_background_color(), record.background_color());
  font_ = OptionalOf(record.has_font_name(), WideTextOf(record.font_name()));
  // The flag has three outcomes: absent gives no value, a stored false gives false and a stored
  // true gives true. Testing is_bold() alone would merge the first two.
  bold_ = OptionalOf(record.has_is_bold(), record.is_bold());
  italic_ = OptionalOf(record.has_is_italic(), record.is_italic());
  underlined_ = OptionalOf(record.has_is_underlined(), record.is_underlined());
  overlined_ = OptionalOf(record.has_is_overlined(), record.is_overlined());
  height_ = OptionalOf(record.has_text_height(), record.text_height());
  width_ = OptionalOf(record.has_text_width(), record.text_width());
  font_size_ = OptionalOf(record.has_font_size(), record.font_size());
  gap_ = OptionalOf(record.has_gap(), record.gap());
  script_type_ = OptionalOf(record.has_script_type(),
                            ConvertPBScriptTypeToZYNScriptType(record.script_type()));
}

void ZYNXTextLine::Load(const ZYNX::PBITextLine& record) {
  for (const ZYNX::PBITextFragment& fragment : record.text_fragments()) {
    // emplace_back returns the stored pointer, so the fragment is filled in its final place and
    // the list keeps the record's order.
    fragments_.emplace_back(std::make_unique<ZYNXTextFragment>())->Load(fragment);
  }
  alignment_ =
      OptionalOf(record.has_text_alignment_type(),
                 ConvertPBTextAlignmentTypeToZYNTextAlignment(record.text_alignment_type()));
  indentation_ = OptionalOf(record.has_indentation(), record.indentation());
}

void ZYNXText::Load(const ZYNX::PBIText& record) {
  origin_ = ConvertPBPointToZYNPosition(record.origin());
  rotation_ = OptionalOf(record.has_rotation(), MatrixOf(record.rotation()));
  for (const ZYNX::PBITextLine& line : record.text_lines()) {
    lines_.emplace_back(std::make_unique<ZYNXTextLine>())->Load(line);
  }
  // Converted without a has_ check, as for the origin, because the getters of both have no way to
  // answer "not specified".
  justification_ =
      ConvertPBTextJustificationTypeToZYNTextJustification(record.text_justification_type());
  vertical_ = OptionalOf(record.has_is_vertical(), record.is_vertical());
  length_unit_ =
      OptionalOf(record.has_length_unit(), ConvertPBUnitTypeToZYNUnitType(record.length_unit()));
}

void ZYNXAnnotationCallout::Load(const ZYNX::PBIAnnotationCallout& record) {
  if (record.has_object()) LoadObject(record.object());
  visible_ = VisibleUnlessHidden(record);
  children_ = ChildIdsOf(context(), record.children(), MakeAnnotationCalloutChildId);
  plane_ = OptionalOf(record.has_annotation_plane(), TextOf(record.annotation_plane()));
  // A callout without a stored text keeps a null text_, while a stored text without lines gives an
  // object whose LineCount() is 0.
  if (record.has_text()) {
    text_ = std::make_unique<ZYNXText>();
    text_->Load(record.text());
  }
}

void ZYNXAnnotationCalloutElement::Load(const ZYNX::PBIAnnotationCalloutElement& record) {
  if (record.has_object()) LoadObject(record.object());
  children_ = ChildIdsOf(context(), record.children(), MakeAnnotationCalloutElementChildId);
  styles_ = StoredIds(record.styles());
}

}  // namespace ZYN
