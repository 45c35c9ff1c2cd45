// Mesh records whose long fields become the framework's values while they are parsed.

#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "container/bulk_reader.h"
#include "reader/objects/polygons.h"
#include "zynx_isubdiv_mesh.pb.h"

namespace ZYN {

// The long fields of a PBIPolygonMesh.
class MeshElements {
 public:
  // Fills this object, which must outlive it.
  BulkReader Reader();

  // The pools and the polygons with their styles. `rest` holds the fields that the reader passed
  // on.
  MeshShape TakeShape(const ZYNXImporterContext* context, const ZYNX::PBIPolygonMesh& rest);

  // Whether the polygons end before one that holds a number beyond 32 bits.
  bool StoppedEarly() const { return stopped_early_; }
  bool DroppedLists() const { return dropped_lists_; }

 private:
  // A record, or lists read straight from the buffer.
  template <typename Source>
  void Add(const Source& source, bool sound);
  void SetStyle(std::uint32_t polygon, std::uint32_t style);

  MeshShape shape_;
  PolygonBuilder builder_;
  bool stopped_early_ = false;
  bool dropped_lists_ = false;
  // These wait for the end of the record: a set's dimension can follow its vertices, and a polygon
  // its entry in the style map. Once one entry waits, those after it wait too, so that the last
  // entry for a polygon still counts.
  std::vector<std::vector<MeshTextureVertex3D>> texture_vertices_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> waiting_styles_;
};

struct PolygonMeshRecord {
  bool ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input);

  MeshElements elements;
  ZYNX::PBIPolygonMesh rest;
};

struct SubdivMeshRecord {
  bool ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input);

  MeshElements elements;
  ZYNX::PBISubdivMesh rest;
};

}  // namespace ZYN
