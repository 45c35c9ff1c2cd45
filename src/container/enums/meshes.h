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

}  // namespace ZYN
