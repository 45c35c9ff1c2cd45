// The messages of the property values that take more than one setter and pack no further value.

#pragma once

#include <zyn/property_values.h>

#include "zynx_iproperty_database.pb.h"
#include "zynx_point.pb.h"

namespace ZYN {

ZYNX::PBValueId ConvertValueIdToPBValueId(const ValueId& id);
ZYNX::PBValueIdSet ConvertValueIdSetToPBValueIdSet(const ValueIdSet& ids);

// Each member's Any holds its bare text in place of a message, whatever its kind.
ZYNX::PBValueSet ConvertValueSetToPBValueSet(const ValueSet& set);

ZYNX::PBTimeValue BuildTime(const Time& time);
ZYNX::PBBinaryValue BuildBinary(const ValueBinary& value);
ZYNX::PBPoint2D BuildPoint(const ParameterPosition& position);
ZYNX::PBPoint BuildPoint(const Position& position);

}  // namespace ZYN
