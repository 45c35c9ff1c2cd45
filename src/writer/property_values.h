// The messages of the property values that take more than one setter and pack no further value.

#pragma once

#include <zyn/property_values.h>

#include "zynx_iproperty_database.pb.h"
#include "zynx_point.pb.h"

namespace ZYN {

// An id that a relation or an id set refers to stores Value(), and one held as a value ToString(),
// which a host's subclass may override.
ZYNX::PBValueId ConvertValueIdToPBValueId(const ValueId& id);
ZYNX::PBValueId BuildValueId(const ValueId& value);
ZYNX::PBValueIdSet ConvertValueIdSetToPBValueIdSet(const ValueIdSet& ids);

// Each member's Any holds its bare text in place of a message, whatever its kind.
ZYNX::PBValueSet ConvertValueSetToPBValueSet(const ValueSet& set);

ZYNX::PBTimeValue BuildTime(const Time& time);
ZYNX::PBBinaryValue BuildBinary(const ValueBinary& value);
ZYNX::PBPoint2D BuildPoint(const ParameterPosition& position);
ZYNX::PBPoint BuildPoint(const Position& position);

}  // namespace ZYN
