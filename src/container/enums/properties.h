/*
 * Carries logical values and the types of value ids between framework and record by number.
 * Logical values go through KeepInRangeOrAssert, id types through KeepInRange, which takes the
 * same three arguments.
 */
#pragma once

#include <zyn/properties.h>

#include "container/conversions.h"
#include "zynx_iproperty_database.pb.h"

namespace ZYN {

inline ZYNX::PBLogicalValue::PBLogicalValueEnum ConvertZYNValueLogicalToPBLogicalValue(
    ValueLogicalEnum value) {
  // kUnknown is passed twice: as the last valid value, which is kept, and as the fallback for
  // numbers beyond it.
  return KeepInRangeOrAssert<ZYNX::PBLogicalValue::PBLogicalValueEnum>(
      value, ZYNX::PBLogicalValue::kUnknown, ZYNX::PBLogicalValue::kUnknown);
}

inline ValueLogicalEnum ConvertPBLogicalValueToZYNValueLogical(
    ZYNX::PBLogicalValue::PBLogicalValueEnum value) {
  return KeepInRangeOrAssert<ValueLogicalEnum>(value, ZYNX::PBLogicalValue::kUnknown,
                                               ZYNX::PBLogicalValue::kUnknown);
}

inline ZYNX::PBValueId::IdType ConvertZYNValueIdTypeToPBIdType(ValueIdTypeEnum type) {
  return KeepInRange<ZYNX::PBValueId::IdType>(type, ZYNX::PBValueId::IdType_PropertyId,
                                              ZYNX::PBValueId::IdType_Unknown);
}

inline ValueIdTypeEnum ConvertPBIdTypeToZYNValueIdType(ZYNX::PBValueId::IdType type) {
  return KeepInRange<ValueIdTypeEnum>(type, ZYNX::PBValueId::IdType_PropertyId,
                                      ZYNX::PBValueId::IdType_Unknown);
}

}  // namespace ZYN
