#include "reader/objects/mesh_records.h"

#include <algorithm>

namespace ZYN {
namespace {

std::uint32_t Saturated(std::uint64_t number) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(number, UINT32_MAX));
}

}  // namespace

BulkReader MeshElements::Reader() {
  using Mesh = ZYNX::PBIPolygonMesh;
  BulkReader texture_set;
  texture_set.OnElement<ZYNX::PBTextureVertex>(
      ZYNX::PBITextureVertexSet::kTextureVerticesFieldNumber,
      [this](const auto& vertex) { texture_vertices_.back().push_back(TextureVertexOf(vertex)); });

  BulkReader mesh;
  mesh.OnElement<ZYNX::PBPolygonVertex>(Mesh::kVerticesFieldNumber, [this](const auto& vertex) {
    shape_.vertices.push_back(CoordinatesOf<PolygonVertex>(vertex));
  });
  mesh.OnElement<ZYNX::PBNormal>(Mesh::kNormalsFieldNumber, [this](const auto& normal) {
    shape_.normals.push_back(CoordinatesOf<Normal>(normal));
  });
  mesh.OnNested(Mesh::kTextureVertexSetsFieldNumber, std::move(texture_set),
                [this] { texture_vertices_.emplace_back(); });
  mesh.OnElement<ZYNX::PBIPolygon>(Mesh::kPolygonsFieldNumber,
                                   [this](const auto& polygon) { AddPolygon(polygon); });
  // A number beyond 32 bits names no polygon and no style, and nor does the largest within.
  mesh.OnMapEntry(Mesh::kPolygonStylesMapFieldNumber,
                  [this](std::uint64_t polygon, std::uint64_t style) {
                    style_entries_.emplace_back(Saturated(polygon), Saturated(style));
                  });
  return mesh;
}

void MeshElements::AddPolygon(const ZYNX::PBIPolygon& record) {
  if (stopped_early_) return;
  if (!HasSoundLists(record)) dropped_lists_ = true;
  try {
    shape_.polygons.push_back(builder_.Build(record));
  } catch (const NumericConverterException&) {
    stopped_early_ = true;
  }
}

MeshShape MeshElements::TakeShape(const ZYNXImporterContext* context,
                                  const ZYNX::PBIPolygonMesh& rest) {
  shape_.vertices.shrink_to_fit();
  shape_.normals.shrink_to_fit();
  shape_.polygons.shrink_to_fit();
  for (int i = 0; i < rest.texture_vertex_sets_size(); ++i) {
    shape_.texture_sets.push_back(
        MakeTextureVertexSet(context, rest.texture_vertex_sets(i), texture_vertices_[i]));
  }
  shape_.style_of_polygon.assign(shape_.polygons.size(), MeshShape::kNoStyle);
  for (const auto& [polygon, style] : style_entries_) {
    if (polygon < shape_.polygons.size()) shape_.style_of_polygon[polygon] = style;
  }
  return std::move(shape_);
}

bool PolygonMeshRecord::ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input) {
  return elements.Reader().Parse(input, rest);
}

bool SubdivMeshRecord::ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input) {
  BulkReader reader;
  reader.OnNested(ZYNX::PBISubdivMesh::kPolygonMeshFieldNumber, elements.Reader());
  return reader.Parse(input, rest);
}

}  // namespace ZYN
