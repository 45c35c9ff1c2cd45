/*
 * Carries a config's usage type between the framework's enum and the record's by number; a number
 * past kUsageType_Lighting becomes kUsageType_Unknown in either direction.
 */
#pragma once

#include <zyn/configs.h>

#include "container/conversions.h"
#include "zynx_iconfig.pb.h"

namespace ZYN {

inline ZYNX::PBUsageType ConvertZYNUsageTypeToPBUsageType(IConfig::UsageTypeEnum usage) {
  return KeepInRange<ZYNX::PBUsageType>(usage, ZYNX::kUsageType_Lighting, ZYNX::kUsageType_Unknown);
}

inline IConfig::UsageTypeEnum ConvertPBUsageTypeToZYNUsageType(ZYNX::PBUsageType usage) {
  return KeepInRange<IConfig::UsageTypeEnum>(usage, ZYNX::kUsageType_Lighting,
                                             ZYNX::kUsageType_Unknown);
}

}  // namespace ZYN
