/*
 * Turns the vertices, normals, texture vertices, polygons and style map of a mesh into their final
 * values during the parse, while the other fields gather in `rest`. MeshElements::Reader registers
 * a callback for each long field, and the callbacks fill the object. Once the parse is over,
 * TakeShape joins what was gathered with `rest` and moves the result out, so it is to be called
 * once and last. A subdivision mesh runs the same reader one level down.
 */
#include "reader/objects/mesh_records.h"

#include <algorithm>

namespace ZYN {
namespace {

// Caps instead of cutting off high bits: 4294967297 would otherwise become 1 and name a real
// polygon, but here it becomes 4294967295.
std::uint32_t Saturated(std::uint64_t number) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(number, UINT32_MAX));
}

// Copying a list costs a moment twice its room, so only a quarter of slack is worth it.
template <typename List>
void ShrinkIfSlack(List& list) {
  // At capacity 100, a list of 70 has 30 to spare and is shrunk, while one of 80 has 20 and is
  // left alone.
  if (list.capacity() - list.size() > list.capacity() / 4) list.shrink_to_fit();
}

// Hands `take` the coordinates of each element, however the reader met them.
template <typename Record, typename Value, typename Take>
void OnCoordinates(BulkReader& reader, int field, Take take) {
  // Both callbacks get their own copy of `take`, so it should reach shared state through a
  // pointer, as the callers do with `this`, and keep none itself.
  reader.OnNumbers<Record>(
      field,
      [take](const ElementNumbers& numbers) {
        take(Value(numbers.Double(Record::kXFieldNumber), numbers.Double(Record::kYFieldNumber),
                   numbers.Double(Record::kZFieldNumber)));
      },
      [take](const Record& record) { take(CoordinatesOf<Value>(record)); });
}

}  // namespace

BulkReader MeshElements::Reader() {
  using Mesh = ZYNX::PBIPolygonMesh;
  BulkReader texture_set;
  using TextureVertex = ZYNX::PBTextureVertex;
  texture_set.OnNumbers<TextureVertex>(
      ZYNX::PBITextureVertexSet::kTextureVerticesFieldNumber,
      [this](const ElementNumbers& vertex) {
        // Relies on a list being open for the current set; the callback given to OnNested below
        // adds it.
        texture_vertices_.back().emplace_back(vertex.Double(TextureVertex::kUFieldNumber),
                                              vertex.Double(TextureVertex::kVFieldNumber),
                                              vertex.Double(TextureVertex::kWFieldNumber));
      },
      [this](const auto& vertex) { texture_vertices_.back().push_back(TextureVertexOf(vertex)); });

  BulkReader mesh;
  OnCoordinates<ZYNX::PBPolygonVertex, PolygonVertex>(
      mesh, Mesh::kVerticesFieldNumber,
      [this](const PolygonVertex& vertex) { shape_.vertices.push_back(vertex); });
  OnCoordinates<ZYNX::PBNormal, Normal>(
      mesh, Mesh::kNormalsFieldNumber,
      [this](const Normal& normal) { shape_.normals.push_back(normal); });
  // Opens a list for each set, even one without vertices, so that list i belongs to set i of
  // `rest` in TakeShape.
  mesh.OnNested(Mesh::kTextureVertexSetsFieldNumber, std::move(texture_set),
                [this] { texture_vertices_.emplace_back(); });
  using Polygon = ZYNX::PBIPolygon;
  mesh.OnNumbers<Polygon>(
      Mesh::kPolygonsFieldNumber,
      [this](const ElementNumbers& numbers) {
        // Filled by position: vertices, then normals, then styles. The three have the same type,
        // so a swap would compile.
        const CornerLists corners{numbers.List(Polygon::kVertexIndicesFieldNumber),
                                  numbers.List(Polygon::kVertexNormalIndicesFieldNumber),
                                  numbers.List(Polygon::kVertexStyleIndicesFieldNumber)};
        Add(corners, corners.Sound());
      },
      [this](const Polygon& polygon) { Add(polygon, HasSoundLists(polygon)); });
  // A number beyond 32 bits names no polygon and no style, and nor does the largest within.
  mesh.OnMapEntry(Mesh::kPolygonStylesMapFieldNumber,
                  [this](std::uint64_t polygon, std::uint64_t style) {
                    SetStyle(Saturated(polygon), Saturated(style));
                  });
  return mesh;
}

template <typename Source>
void MeshElements::Add(const Source& source, bool sound) {
  // After a failure nothing more is added. Skipping just the bad polygon would shift the later
  // ones and give them the wrong styles: if polygon 2 fails, the mesh keeps 0 and 1.
  if (stopped_early_) return;
  if (!sound) dropped_lists_ = true;
  try {
    shape_.polygons.push_back(builder_.Build(source));
  } catch (const NumericConverterException&) {
    stopped_early_ = true;
    return;
  }
  // Comes after the build has succeeded, so both lists always have the same length.
  shape_.style_of_polygon.push_back(MeshShape::kNoStyle);
}

void MeshElements::SetStyle(std::uint32_t polygon, std::uint32_t style) {
  // If style 1 for polygon 5 comes before the polygon, it waits. A later style 2 for it then waits
  // too, even if the polygon has arrived, and TakeShape writes 1 and then 2.
  if (waiting_styles_.empty() && polygon < shape_.style_of_polygon.size()) {
    shape_.style_of_polygon[polygon] = style;
  } else {
    waiting_styles_.emplace_back(polygon, style);
  }
}

MeshShape MeshElements::TakeShape(const ZYNXImporterContext* context,
                                  const ZYNX::PBIPolygonMesh& rest) {
  ShrinkIfSlack(shape_.vertices);
  ShrinkIfSlack(shape_.normals);
  ShrinkIfSlack(shape_.polygons);
  for (int i = 0; i < rest.texture_vertex_sets_size(); ++i) {
    shape_.texture_sets.push_back(
        MakeTextureVertexSet(context, rest.texture_vertex_sets(i), texture_vertices_[i]));
  }
  for (const auto& [polygon, style] : waiting_styles_) {
    // Entries whose polygon never came are dropped here, including those for polygons after an
    // early stop.
    if (polygon < shape_.style_of_polygon.size()) shape_.style_of_polygon[polygon] = style;
  }
  waiting_styles_ = {};
  ShrinkIfSlack(shape_.style_of_polygon);
  return std::move(shape_);
}

bool PolygonMeshRecord::ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input) {
  return elements.Reader().Parse(input, rest);
}

bool SubdivMeshRecord::ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input) {
  BulkReader reader;
  // Only the nesting differs from a plain polygon mesh: the same callbacks fill `elements`, and
  // the fields of the subdivision mesh itself go to `rest`.
  reader.OnNested(ZYNX::PBISubdivMesh::kPolygonMeshFieldNumber, elements.Reader());
  return reader.Parse(input, rest);
}

}  // namespace ZYN
