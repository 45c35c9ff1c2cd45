// What meshes and the frames of a keyframe animation have in common. The two interfaces name these
// getters alike, and the two records these fields.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <vector>

#include <zyn/meshes.h>

#include "container/bulk_writer.h"
#include "container/enums/meshes.h"
#include "writer/fields.h"
#include "zynx_ipolygon_mesh.pb.h"

namespace ZYN {

// Polygons that the host does not supply are left out, so those after them move up in the record.
class PolygonNumbering {
 public:
  // In ascending order.
  void Skip(std::uint32_t host_index) { skipped_.push_back(host_index); }
  // Nothing for a polygon that was left out.
  std::optional<std::uint32_t> PositionOf(std::uint32_t host_index) const;

 private:
  std::vector<std::uint32_t> skipped_;
};

// Null if the host does not supply it.
template <typename Mesh>
const IPolygon* SuppliedPolygon(const Mesh& mesh, std::uint32_t index) {
  IPolygon* polygon = nullptr;
  return mesh.PolygonAt(index, polygon) == kNotSpecified ? nullptr : polygon;
}

// Fills one polygon element after another, in the order in which a polygon is asked: first its
// index lists, then whatever the caller asks between (the style), then the textures and the inner
// loops. A polygon with lists alone goes to the record without a generated message.
class PolygonFiller {
 public:
  void Start(const IPolygon& polygon);
  void Finish(const IPolygon& polygon);
  // Adds what was filled, also after a question threw, as an element of `field`.
  void AddTo(int field, BulkWriter& bulk);

 private:
  // Copies the lists into the element, for the fields that only the element can hold.
  ZYNX::PBIPolygon& Element();
  const IPolygonWithInnerLoops* WithInnerLoops(const IPolygon& polygon);

  // Lent by the polygon that was started last. Null until asked, or if it has none.
  std::size_t corners_ = 0;
  const std::uint32_t* vertices_ = nullptr;
  const std::uint32_t* normals_ = nullptr;
  const std::uint32_t* styles_ = nullptr;
  ZYNX::PBIPolygon element_;
  bool in_element_ = false;  // whether `element_` holds the polygon
  // The last class found without inner loops, known by its type and by where its IPolygon lies in
  // it: a class with two IPolygon bases may have inner loops through one of them only.
  const std::type_info* plain_type_ = nullptr;
  std::ptrdiff_t plain_offset_ = 0;
};

void FillTextureVertexSet(const ITextureVertexSet& set, ZYNX::PBITextureVertexSet* record,
                          BulkWriter& bulk);

template <typename Element>
void AddCoordinates(int field, const auto& value, Element& element, BulkWriter& bulk) {
  SetTriple(&element, value.X(), value.Y(), value.Z());
  bulk.Add(field, element);
}

template <typename Record, typename Mesh>
void FillVerticesAndNormals(const Mesh& mesh, BulkWriter& bulk) {
  ZYNX::PBPolygonVertex vertex;
  for (std::uint32_t i = 0, count = 0; i < (count = mesh.VertexCount()); ++i) {
    const std::size_t start = bulk.size();
    AddCoordinates(Record::kVerticesFieldNumber, mesh.VertexAt(i), vertex, bulk);
    if (i == 0) bulk.ReserveLike(start, count - 1);
  }
  ZYNX::PBNormal normal;
  for (std::uint32_t i = 0, count = 0; i < (count = mesh.VertexNormalCount()); ++i) {
    const std::size_t start = bulk.size();
    AddCoordinates(Record::kNormalsFieldNumber, mesh.VertexNormalAt(i), normal, bulk);
    if (i == 0) bulk.ReserveLike(start, count - 1);
  }
}

// A null set becomes an empty one, because corners name sets by position.
template <typename Record, typename Mesh>
void FillTextureVertexSets(const Mesh& mesh, BulkWriter& bulk) {
  for (std::uint32_t i = 0; i < mesh.VertexTextureSetCount(); ++i) {
    const ITextureVertexSet* set = mesh.VertexTextureSetAt(i);
    ZYNX::PBITextureVertexSet element;
    bulk.AddNested(Record::kTextureVertexSetsFieldNumber, element, [&] {
      if (set) FillTextureVertexSet(*set, &element, bulk);
    });
  }
}

// Every polygon gets an entry in the style map, where `style_count` stands for no style. When a
// question throws, what was filled of the polygon and its entry goes into the record first.
template <typename Record, typename Mesh>
PolygonNumbering FillPolygons(const Mesh& mesh, std::uint64_t style_count, BulkWriter& bulk) {
  PolygonNumbering numbering;
  PolygonFiller filler;
  for (std::uint32_t i = 0, position = 0, count = 0; i < (count = mesh.PolygonCount()); ++i) {
    const IPolygon* polygon = SuppliedPolygon(mesh, i);
    if (!polygon) {
      numbering.Skip(i);
      continue;
    }
    std::optional<std::uint64_t> style;
    const auto add = [&] {
      filler.AddTo(Record::kPolygonsFieldNumber, bulk);
      if (style) bulk.AddMapEntry(Record::kPolygonStylesMapFieldNumber, position, *style);
    };
    try {
      filler.Start(*polygon);
      std::uint32_t value = 0;
      style = mesh.PolygonStyleAt(i, value) == kSpecified ? value : style_count;
      filler.Finish(*polygon);
    } catch (...) {
      add();
      throw;
    }
    const std::size_t start = bulk.size();
    add();
    if (position++ == 0) bulk.ReserveLike(start, count - i - 1);
  }
  return numbering;
}

template <typename Mesh, typename Record>
PolygonNumbering FillMeshShape(const Mesh& mesh, Record* record, BulkWriter& bulk) {
  FillVerticesAndNormals<Record>(mesh, bulk);
  FillTextureVertexSets<Record>(mesh, bulk);
  if (auto styles = Specified(mesh, &Mesh::PolygonStyles); styles && !styles->IsEmpty()) {
    ConvertIdSetSetToPBIdSetSet(*styles, record->mutable_polygon_styles());
  }
  PolygonNumbering numbering =
      FillPolygons<Record>(mesh, record->polygon_styles().idsets_size(), bulk);
  record->set_mesh_type(ConvertZYNPolygonMeshTypeToPBPolygonMeshType(mesh.MeshType()));
  record->set_mesh_orientation_type(ConvertZYNOrientationToPBOrientation(mesh.MeshOrientation()));
  return numbering;
}

}  // namespace ZYN
