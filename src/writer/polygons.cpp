/*
 * Fills polygons and texture vertex sets, mostly through the bulk writer. For one polygon the
 * caller runs Start, Finish and AddTo in that order, and the filler is then used again for the
 * next. Start only borrows the polygon's index lists. If Finish finds textures or inner loops, the
 * lists are copied into a generated message that can hold them; otherwise AddTo hands the borrowed
 * lists over directly. PolygonNumbering tells where a host polygon ended up once others were left
 * out.
 */
#include "writer/polygons.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace ZYN {
namespace {

// Widens the host's 32-bit indices to the record's 64-bit ones. A null list adds nothing.
void AddIndices(const std::uint32_t* indices, std::size_t count,
                google::protobuf::RepeatedField<std::uint64_t>* field) {
  if (indices) field->Add(indices, indices + count);
}

// `Record` is a polygon's or an inner loop's. Returns the count of corners.
template <typename Record>
std::size_t FillIndexLists(const IPolygonLoop& loop, Record* record) {
  // One count applies to all three lists, so a list that is not null must have at least this many
  // entries.
  const std::size_t corners = loop.VertexCount();
  AddIndices(loop.VertexIndices(), corners, record->mutable_vertex_indices());
  AddIndices(loop.VertexNormalIndices(), corners, record->mutable_vertex_normal_indices());
  AddIndices(loop.VertexStyleIndices(), corners, record->mutable_vertex_style_indices());
  return corners;
}

// `count` is the number of textures per corner. The set indices have one entry per texture, the
// vertex indices one per texture and corner: 4 corners with 2 textures give 2 set indices and 8
// vertex indices.
template <typename Record>
void AddVertexTextures(std::uint32_t count, const std::uint32_t* set_indices,
                       const std::uint32_t* indices, std::size_t corners, Record* record) {
  ZYNX::PBVertexTextures* textures = record->mutable_vertex_textures();
  textures->set_texture_count_per_vertex(count);
  AddIndices(set_indices, count, textures->mutable_vertex_texture_set_indices());
  AddIndices(indices, corners * count, textures->mutable_vertex_texture_indices());
}

template <typename Record>
void FillVertexTextures(const IPolygonLoop& loop, std::size_t corners, Record* record) {
  std::uint32_t count = 0;
  const std::uint32_t* set_indices = nullptr;
  const std::uint32_t* indices = nullptr;
  loop.VertexTextureIndices(count, set_indices, indices);
  if (count != 0) AddVertexTextures(count, set_indices, indices, corners, record);
}

// One that the host does not supply becomes zeros, because corners name them by position.
template <typename Vertex>
void AddTextureVertices(const ITextureVertexSet& set, BulkWriter& bulk) {
  ZYNX::PBTextureVertex element;
  for (std::uint32_t i = 0; i < set.VertexCount(); ++i) {
    Vertex vertex;
    // Reset because a call that did not succeed may still have changed the vertex.
    if (set.VertexAt(i, vertex) != kSpecified) vertex = {};
    element.set_u(vertex.U());
    element.set_v(vertex.V());
    // Resolved at compile time, so the two-dimensional vertex type needs no W().
    if constexpr (std::is_same_v<Vertex, MeshTextureVertex3D>) element.set_w(vertex.W());
    bulk.Add(ZYNX::PBITextureVertexSet::kTextureVerticesFieldNumber, element);
  }
}

}  // namespace

std::optional<std::uint32_t> PolygonNumbering::PositionOf(std::uint32_t host_index) const {
  // The binary search relies on Skip being called in ascending order. The distance to the found
  // place is the number of polygons left out before this one. With 2 and 5 skipped, host index 4
  // becomes 3, 7 becomes 5, and 5 itself has no position.
  const auto next = std::lower_bound(skipped_.begin(), skipped_.end(), host_index);
  if (next != skipped_.end() && *next == host_index) return std::nullopt;
  return host_index - static_cast<std::uint32_t>(next - skipped_.begin());
}

void PolygonFiller::Start(const IPolygon& polygon) {
  // Cleared before the host is asked anything. If one of the questions below throws, AddTo still
  // runs and would otherwise write lists of the previous polygon under this one.
  in_element_ = false;
  vertices_ = normals_ = styles_ = nullptr;
  corners_ = polygon.VertexCount();
  vertices_ = polygon.VertexIndices();
  normals_ = polygon.VertexNormalIndices();
  styles_ = polygon.VertexStyleIndices();
}

void PolygonFiller::Finish(const IPolygon& polygon) {
  std::uint32_t count = 0;
  const std::uint32_t* set_indices = nullptr;
  const std::uint32_t* indices = nullptr;
  polygon.VertexTextureIndices(count, set_indices, indices);
  // Element() moves the polygon into the generated message, so from here on AddTo takes the
  // message and not the borrowed lists.
  if (count != 0) AddVertexTextures(count, set_indices, indices, corners_, &Element());
  const IPolygonWithInnerLoops* with_loops = WithInnerLoops(polygon);
  for (std::uint32_t i = 0; with_loops && i < with_loops->InnerLoopCount(); ++i) {
    // Added before the loop is asked for, so a null loop stays as an empty entry.
    ZYNX::PBIPolygonLoop* entry = Element().add_inner_loops();
    if (const IPolygonLoop* loop = with_loops->InnerLoopAt(i)) {
      // The inner call runs first, as its result is an argument: the index lists are asked for
      // before the textures, and their corner count sizes the texture indices.
      FillVertexTextures(*loop, FillIndexLists(*loop, entry), entry);
    }
  }
}

void PolygonFiller::AddTo(int field, BulkWriter& bulk) {
  if (in_element_) {
    bulk.Add(field, element_);
    return;
  }
  using Polygon = ZYNX::PBIPolygon;
  // The lists still lie in the polygon's memory, so AddTo has to run while the pointers that it
  // lent are valid.
  const std::array<BulkWriter::PackedList, 3> lists = {{
      {Polygon::kVertexIndicesFieldNumber, vertices_, corners_},
      {Polygon::kVertexNormalIndicesFieldNumber, normals_, corners_},
      {Polygon::kVertexStyleIndicesFieldNumber, styles_, corners_},
  }};
  bulk.AddPacked(field, lists);
}

ZYNX::PBIPolygon& PolygonFiller::Element() {
  // Only the first call for a polygon clears and copies. Clearing again on a later call would lose
  // the textures when inner loops are added after them.
  if (!std::exchange(in_element_, true)) {
    element_.Clear();
    AddIndices(vertices_, corners_, element_.mutable_vertex_indices());
    AddIndices(normals_, corners_, element_.mutable_vertex_normal_indices());
    AddIndices(styles_, corners_, element_.mutable_vertex_style_indices());
  }
  return element_;
}

// The cast compares type names across libraries, which costs more than a small polygon's lists.
const IPolygonWithInnerLoops* PolygonFiller::WithInnerLoops(const IPolygon& polygon) {
  const std::type_info* type = &typeid(polygon);
  // Distance from the start of the complete object, which the cast to void pointer yields, to its
  // IPolygon part.
  const std::ptrdiff_t offset = reinterpret_cast<const char*>(&polygon) -
                                static_cast<const char*>(dynamic_cast<const void*>(&polygon));
  // Compares addresses of type infos, not names. If two libraries hold separate ones for the same
  // class, the test merely fails and the cast below decides.
  if (type == plain_type_ && offset == plain_offset_) return nullptr;
  const auto* with_loops = dynamic_cast<const IPolygonWithInnerLoops*>(&polygon);
  // Only a failed cast is remembered, and only the last one. Meshes that alternate between two
  // plain classes therefore repeat the cast.
  if (!with_loops) {
    plain_type_ = type;
    plain_offset_ = offset;
  }
  return with_loops;
}

void FillTextureVertexSet(const ITextureVertexSet& set, ZYNX::PBITextureVertexSet* record,
                          BulkWriter& bulk) {
  if (auto materials = Specified(set, &ITextureVertexSet::Materials)) {
    ConvertIdSetToPBIdSet(*materials, record->mutable_materials());
  }
  // Any dimension other than 2 is written as three-dimensional. For 2 the dimension field is left
  // unset.
  if (set.VertexDimension() == 2) {
    AddTextureVertices<MeshTextureVertex2D>(set, bulk);
  } else {
    record->set_dimension(ZYNX::PBITextureVertexSet::THREE_D);
    AddTextureVertices<MeshTextureVertex3D>(set, bulk);
  }
}

}  // namespace ZYN
