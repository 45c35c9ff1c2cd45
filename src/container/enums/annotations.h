/*
 * Maps the text enumerations of annotations to their schema counterparts and back, by number. Both
 * directions of a pair pass the same schema enumerators to `KeepInRange` as upper bound and
 * fallback, so they accept the same numbers. A value added on either side needs the bound raised
 * in both functions, or it turns into the fallback.
 */
#pragma once

#include <zyn/annotations.h>

#include "container/conversions.h"
#include "zynx_itext.pb.h"

namespace ZYN {

inline ZYNX::PBITextLine::PBTextAlignmentType ConvertZYNTextAlignmentToPBTextAlignmentType(
    ITextLine::TextAlignmentEnum alignment) {
  // A negative number or one above `RIGHT` becomes `UNKNOWN`, and the way back cannot restore it.
  return KeepInRange<ZYNX::PBITextLine::PBTextAlignmentType>(alignment, ZYNX::PBITextLine::RIGHT,
                                                             ZYNX::PBITextLine::UNKNOWN);
}

inline ITextLine::TextAlignmentEnum ConvertPBTextAlignmentTypeToZYNTextAlignment(
    ZYNX::PBITextLine::PBTextAlignmentType alignment) {
  return KeepInRange<ITextLine::TextAlignmentEnum>(alignment, ZYNX::PBITextLine::RIGHT,
                                                   ZYNX::PBITextLine::UNKNOWN);
}

inline ZYNX::PBIText::PBTextJustificationType ConvertZYNTextJustificationToPBTextJustificationType(
    IText::TextJustificationEnum justification) {
  // `BOTTOMRIGHT` must stay the highest number in use, as larger ones are lost.
  return KeepInRange<ZYNX::PBIText::PBTextJustificationType>(
      justification, ZYNX::PBIText::BOTTOMRIGHT, ZYNX::PBIText::UNKNOWN);
}

inline IText::TextJustificationEnum ConvertPBTextJustificationTypeToZYNTextJustification(
    ZYNX::PBIText::PBTextJustificationType justification) {
  return KeepInRange<IText::TextJustificationEnum>(justification, ZYNX::PBIText::BOTTOMRIGHT,
                                                   ZYNX::PBIText::UNKNOWN);
}

inline ZYNX::PBITextFragment::PBScriptType ConvertZYNScriptTypeToPBScriptType(
    ITextFragment::ScriptTypeEnum type) {
  // Here a number out of range becomes `NORMAL`, an ordinary script type, so it cannot be told
  // apart later.
  return KeepInRange<ZYNX::PBITextFragment::PBScriptType>(type, ZYNX::PBITextFragment::SUPERSCRIPT,
                                                          ZYNX::PBITextFragment::NORMAL);
}

inline ITextFragment::ScriptTypeEnum ConvertPBScriptTypeToZYNScriptType(
    ZYNX::PBITextFragment::PBScriptType type) {
  return KeepInRange<ITextFragment::ScriptTypeEnum>(type, ZYNX::PBITextFragment::SUPERSCRIPT,
                                                    ZYNX::PBITextFragment::NORMAL);
}

}  // namespace ZYN
