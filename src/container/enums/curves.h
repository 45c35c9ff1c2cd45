/*
 * Carries data return codes and interval types between the framework's enums and the record's,
 * both ways by number. A number out of range is replaced by a fixed fallback, the same one in both
 * directions.
 */
#pragma once

#include <zyn/curves.h>

#include "container/conversions.h"
#include "zynx_ibase_data.pb.h"
#include "zynx_iinterval.pb.h"

namespace ZYN {

inline ZYNX::DataReturnType ConvertZYNDataReturnCodeToPBDataReturnType(DataReturnCodeEnum code) {
  // The fallback is Ok: a code past NOT_IMPLEMENTED, the top of the range, comes out as Ok.
  return KeepInRange<ZYNX::DataReturnType>(code, ZYNX::NOT_IMPLEMENTED, ZYNX::Ok);
}

inline DataReturnCodeEnum ConvertPBDataReturnTypeToZYNDataReturnCode(ZYNX::DataReturnType code) {
  return KeepInRange<DataReturnCodeEnum>(code, ZYNX::NOT_IMPLEMENTED, ZYNX::Ok);
}

inline ZYNX::PBInterval::PBType ConvertZYNIntervalTypeToPBIntervalType(
    Interval::IntervalTypeEnum type) {
  return KeepInRange<ZYNX::PBInterval::PBType>(type, ZYNX::PBInterval::NONFINITE,
                                               ZYNX::PBInterval::UNkNOWN);
}

inline Interval::IntervalTypeEnum ConvertPBIntervalTypeToZYNIntervalType(
    ZYNX::PBInterval::PBType type) {
  return KeepInRange<Interval::IntervalTypeEnum>(type, ZYNX::PBInterval::NONFINITE,
                                                 ZYNX::PBInterval::UNkNOWN);
}

}  // namespace ZYN
