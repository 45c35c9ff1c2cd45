/*
 * Carries mesh types and orientations between the framework's enums and the record's by number. A
 * mesh type out of range becomes REGULAR in both directions, while the fallback for orientations
 * depends on the direction.
 */
#pragma once

#include <zyn/meshes.h>

#include "container/conversions.h"
#include "zynx_ipolygon_mesh.pb.h"

namespace ZYN {

inline ZYNX::PBIPolygonMesh::PBType ConvertZYNPolygonMeshTypeToPBPolygonMeshType(
    IPolygonMesh::PolygonMeshTypeEnum type) {
  return KeepInRange<ZYNX::PBIPolygonMesh::PBType>(type, ZYNX::PBIPolygonMesh::FAN,
                                                   ZYNX::PBIPolygonMesh::REGULAR);
}

inline IPolygonMesh::PolygonMeshTypeEnum ConvertPBPolygonMeshTypeToZYNPolygonMeshType(
    ZYNX::PBIPolygonMesh::PBType type) {
  return KeepInRange<IPolygonMesh::PolygonMeshTypeEnum>(type, ZYNX::PBIPolygonMesh::FAN,
                                                        ZYNX::PBIPolygonMesh::REGULAR);
}

// Of the values out of range, the host's count as clockwise and a record's do not.

inline ZYNX::PBIPolygonMesh::PBOrientation ConvertZYNOrientationToPBOrientation(
    IPolygonMesh::PolygonMeshOrientationEnum orientation) {
  // CLOCKWISE is both the top of the range and the fallback, so a host value one past it is
  // written as CLOCKWISE.
  return KeepInRange<ZYNX::PBIPolygonMesh::PBOrientation>(
      orientation, ZYNX::PBIPolygonMesh::CLOCKWISE, ZYNX::PBIPolygonMesh::CLOCKWISE);
}

inline IPolygonMesh::PolygonMeshOrientationEnum ConvertPBOrientationToZYNOrientation(
    ZYNX::PBIPolygonMesh::PBOrientation orientation) {
  // The same number, one past CLOCKWISE, read from a record gives COUNTER_CLOCKWISE.
  return KeepInRange<IPolygonMesh::PolygonMeshOrientationEnum>(
      orientation, ZYNX::PBIPolygonMesh::CLOCKWISE, ZYNX::PBIPolygonMesh::COUNTER_CLOCKWISE);
}

}  // namespace ZYN
