/*
 * Maps the producer geometry type of a brep to the schema and back by number, with `UNKNOWN` for a
 * number out of range.
 */
#pragma once

#include <zyn/bodies.h>

#include "container/conversions.h"
#include "zynx_ibrep.pb.h"

namespace ZYN {

inline ZYNX::PBIBrep::PBProducerGeometryType ConvertZYNProducerGeometryTypeToPBProducerGeometryType(
    IBrep::ProducerGeometryTypeEnum type) {
  using Record = ZYNX::PBIBrep;
  return KeepInRange<Record::PBProducerGeometryType>(type, Record::CURVE, Record::UNKNOWN);
}
inline IBrep::ProducerGeometryTypeEnum ConvertPBProducerGeometryTypeToZYNProducerGeometryType(
    ZYNX::PBIBrep::PBProducerGeometryType type) {
  using Record = ZYNX::PBIBrep;
  // Bound and fallback must match those of the function above.
  return KeepInRange<IBrep::ProducerGeometryTypeEnum>(type, Record::CURVE, Record::UNKNOWN);
}

}  // namespace ZYN
