/*
 * Stores texture vertices in lists addressed by index, each list with the ids of its materials,
 * and hands out the data of face and edge segments. The 2D and 3D sets share the same helpers:
 * AddTo gives the index under which AnswerAt later finds the vertex. Getters write to an output
 * argument and tell by their result whether there was a value.
 */
#include "zyn/mesh_values.h"

#include <algorithm>

#include "answer_optional.h"
#include "zyn/util.h"

namespace ZYN {
namespace {

// Gives the vertex's index, whether it was appended or found. With `reuse_equal` a linear search
// takes the first equal vertex, so adding A, B, A gives 0, 1, 0; without it, 0, 1, 2.
template <typename Vertex>
std::uint32_t AddTo(std::vector<Vertex>& vertices, const Vertex& vertex, bool reuse_equal) {
  const auto place =
      reuse_equal ? std::find(vertices.begin(), vertices.end(), vertex) : vertices.end();
  // Taken before push_back, which can move the elements and invalidate `place`. At the end of the
  // list this is the old size, which is just where the new vertex lands.
  const std::uint32_t index = NumericConverter::SizeToULong(place - vertices.begin());
  if (place == vertices.end()) vertices.push_back(vertex);
  return index;
}

// An index at or past the end leaves `out` as it was.
template <typename Vertex>
IsValueSpecifiedEnum AnswerAt(const std::vector<Vertex>& vertices, std::uint32_t index,
                              Vertex& out) {
  if (index >= vertices.size()) return kNotSpecified;
  out = vertices[index];
  return kSpecified;
}

// An empty set counts as not specified, and `out` then keeps its former content instead of being
// cleared.
IsValueSpecifiedEnum AnswerUnlessEmpty(const IdSet& ids, IdSet& out) {
  if (ids.IsEmpty()) return kNotSpecified;
  out = ids;
  return kSpecified;
}

}  // namespace

std::uint32_t TextureVertexSet2D::AddVertex(const MeshTextureVertex2D& vertex, bool reuse_equal) {
  return AddTo(vertices_, vertex, reuse_equal);
}

// Joins the given ids to those from earlier calls and does not replace them.
void TextureVertexSet2D::AddMaterials(const IdSet& materials) {
  for (const UTF8String& id : materials) materials_.Add(id);
}

std::uint32_t TextureVertexSet2D::VertexCount() const {
  return NumericConverter::SizeToULong(vertices_.size());
}

IsValueSpecifiedEnum TextureVertexSet2D::VertexAt(std::uint32_t index,
                                                  MeshTextureVertex2D& vertex) const {
  return AnswerAt(vertices_, index, vertex);
}

IsValueSpecifiedEnum TextureVertexSet2D::Materials(IdSet& materials) const {
  return AnswerUnlessEmpty(materials_, materials);
}

std::uint32_t TextureVertexSet3D::AddVertex(const MeshTextureVertex3D& vertex, bool reuse_equal) {
  return AddTo(vertices_, vertex, reuse_equal);
}

void TextureVertexSet3D::AddMaterials(const IdSet& materials) {
  for (const UTF8String& id : materials) materials_.Add(id);
}

std::uint32_t TextureVertexSet3D::VertexCount() const {
  return NumericConverter::SizeToULong(vertices_.size());
}

IsValueSpecifiedEnum TextureVertexSet3D::VertexAt(std::uint32_t index,
                                                  MeshTextureVertex3D& vertex) const {
  return AnswerAt(vertices_, index, vertex);
}

IsValueSpecifiedEnum TextureVertexSet3D::Materials(IdSet& materials) const {
  return AnswerUnlessEmpty(materials_, materials);
}

IsValueSpecifiedEnum FaceSegmentInfo::FacePolygonIndexSet(PolygonIndexSet& polygons) const {
  return AnswerOptional(polygons_, polygons);
}

IsValueSpecifiedEnum FaceSegmentInfo::IsVisible(bool& visible) const {
  return AnswerOptional(visible_, visible);
}

IsValueSpecifiedEnum FaceSegmentInfo::FaceSegmentId(UTF8String& id) const {
  return AnswerOptional(id_, id);
}

IsValueSpecifiedEnum EdgeSegmentInfo::EdgeVertexIndexSet(VertexIndexSet& vertices) const {
  return AnswerOptional(vertices_, vertices);
}

IsValueSpecifiedEnum EdgeSegmentInfo::EdgeSegmentId(UTF8String& id) const {
  return AnswerOptional(id_, id);
}

}  // namespace ZYN
