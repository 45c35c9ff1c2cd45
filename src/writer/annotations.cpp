/*
 * Turns annotation callouts and their elements into protobuf records and hands them to the shared
 * export path. Each Export overload gives ExportAs a kind, the object and a fill function. For a
 * callout the filling goes from the outside in: callout, text, lines, fragments. Optional
 * attributes are read through Specified, and their fields are touched only where it yields a
 * value. No state is kept here between calls.
 */
#include "container/enums/annotations.h"

#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "zynx_iannotation_callout.pb.h"
#include "zynx_iannotation_callout_element.pb.h"

namespace ZYN {
namespace {

// The text content is stored unconditionally, the style attributes only when specified. Each
// condition tests whether there is a value, not the value itself: a fragment that specifies IsBold
// as false still gets set_is_bold(false).
void ConvertITextFragmentToPBITextFragment(const ITextFragment& fragment,
                                           ZYNX::PBITextFragment* record) {
  record->set_text_content(Text(fragment.TextContent()));
  // mutable_text_color creates the sub-message as soon as it is called, so it has to stay inside
  // the condition. Outside it, a fragment without a color would get an empty color message.
  if (auto color = Specified(fragment, &ITextFragment::TextColor)) {
    ConvertColorToPBColor(*color, record->mutable_text_color());
  }
  if (auto color = Specified(fragment, &ITextFragment::BackgroundColor)) {
    ConvertColorToPBColor(*color, record->mutable_background_color());
  }
  if (auto name = Specified(fragment, &ITextFragment::FontName)) record->set_font_name(Text(*name));
  if (auto on = Specified(fragment, &ITextFragment::IsBold)) record->set_is_bold(*on);
  if (auto on = Specified(fragment, &ITextFragment::IsItalic)) record->set_is_italic(*on);
  if (auto on = Specified(fragment, &ITextFragment::IsUnderlined)) record->set_is_underlined(*on);
  if (auto on = Specified(fragment, &ITextFragment::IsOverlined)) record->set_is_overlined(*on);
  if (auto size = Specified(fragment, &ITextFragment::TextHeight)) record->set_text_height(*size);
  if (auto size = Specified(fragment, &ITextFragment::TextWidth)) record->set_text_width(*size);
  if (auto size = Specified(fragment, &ITextFragment::FontSize)) record->set_font_size(*size);
  if (auto gap = Specified(fragment, &ITextFragment::Gap)) record->set_gap(*gap);
  if (auto type = Specified(fragment, &ITextFragment::ScriptType)) {
    record->set_script_type(ConvertZYNScriptTypeToPBScriptType(*type));
  }
}

void FillTextLine(const ITextLine& line, ZYNX::PBITextLine* record) {
  for (std::uint64_t i = 0; i < line.FragmentCount(); ++i) {
    // A null fragment is skipped before add_text_fragments is called, so it leaves no empty entry.
    // Order is kept but indexes can shift: fragments A, null, B become two entries, with B at
    // index 1.
    if (const ITextFragment* fragment = line.FragmentAt(i)) {
      ConvertITextFragmentToPBITextFragment(*fragment, record->add_text_fragments());
    }
  }
  if (auto alignment = Specified(line, &ITextLine::TextAlignment)) {
    record->set_text_alignment_type(ConvertZYNTextAlignmentToPBTextAlignmentType(*alignment));
  }
  if (auto indent = Specified(line, &ITextLine::Indentation)) record->set_indentation(*indent);
}

// Origin and justification are stored for every text; rotation, direction and length unit only
// when specified. Null lines are dropped in the same way as null fragments in FillTextLine.
void ConvertITextToPBIText(const IText& text, ZYNX::PBIText* record) {
  Position origin;
  text.Origin(origin);
  ConvertPositionToPBPoint(origin, record->mutable_origin());
  if (auto rotation = Specified(text, &IText::Rotation)) {
    ConvertMatrix3dToPBMatrix3d(*rotation, record->mutable_rotation());
  }
  for (std::uint64_t i = 0; i < text.LineCount(); ++i) {
    if (const ITextLine* line = text.LineAt(i)) FillTextLine(*line, record->add_text_lines());
  }
  // Starts as kUnknown, so a text that leaves the argument alone is still stored with a defined
  // justification.
  IText::TextJustificationEnum justification = IText::TextJustificationEnum::kUnknown;
  text.TextJustification(justification);
  record->set_text_justification_type(
      ConvertZYNTextJustificationToPBTextJustificationType(justification));
  if (auto vertical = Specified(text, &IText::IsVertical)) record->set_is_vertical(*vertical);
  if (auto unit = Specified(text, &IText::LengthUnit)) {
    record->set_length_unit(ConvertZYNUnitTypeToPBUnitType(*unit));
  }
}

void FillAnnotationCalloutRecord(ZYNXExporterContext& context, const IAnnotationCallout& callout,
                                 ZYNX::PBIAnnotationCallout* record) {
  ConvertIObjectToPBIObject(context, callout, record->mutable_object());
  ConvertIVisibleToPBIVisible(callout, record->mutable_visible());
  ConvertChildrenToPBIdSet(callout, record->mutable_children());
  if (auto plane = Specified(callout, &IAnnotationCallout::AnnotationPlane)) {
    record->set_annotation_plane(Text(*plane));
  }
  // The text that is filled in is the one that a second call answers.
  if (callout.Text()) {
    // Creating the message here, before the second call, means that a callout which answered a
    // text the first time has a text message in its record even if the second answer is null. That
    // message then stays empty.
    ZYNX::PBIText* text_record = record->mutable_text();
    if (const IText* text = callout.Text()) ConvertITextToPBIText(*text, text_record);
  }
}

void FillAnnotationCalloutElementRecord(ZYNXExporterContext& context,
                                        const IAnnotationCalloutElement& element,
                                        ZYNX::PBIAnnotationCalloutElement* record) {
  ConvertIObjectToPBIObject(context, element, record->mutable_object());
  ConvertChildrenToPBIdSet(element, record->mutable_children());
  ConvertIdSetToPBIdSet(element.Styles(), record->mutable_styles());
}

}  // namespace

// The kind and the fill function are chosen as a pair: the fill function's last parameter
// determines the record type, so changing one calls for a look at the other.
void ZYNXExporterBaseImpl::Export(const IAnnotationCallout& callout) {
  ExportAs(Kinds::ANNOTATION_CALLOUT, callout, FillAnnotationCalloutRecord);
}

void ZYNXExporterBaseImpl::Export(const IAnnotationCalloutElement& element) {
  ExportAs(Kinds::ANNOTATION_CALLOUT_ELEMENT, element, FillAnnotationCalloutElementRecord);
}

}  // namespace ZYN
