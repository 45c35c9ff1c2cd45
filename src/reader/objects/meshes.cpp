/*
 * Fills polygon and subdivision meshes from parsed protobuf records and looks up crease weights.
 * The shape arrives already converted in MeshElements and is taken over whole; the remaining
 * fields are converted here one after another. An index that does not fit 32 bits throws, and
 * LoadPolygonMesh turns that into the loaded-in-part mark, keeping what was loaded before. A
 * subdivision mesh then adds its level and crease weights.
 */
#include "reader/objects/meshes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ZYN {
namespace {

using CreaseWeights = ZYNXSubdivMesh::CreaseWeights;

FaceSegmentInfo FaceSegmentOf(const ZYNX::PBFaceSegmentInfo& record) {
  PolygonIndexSet polygons;
  for (const std::uint64_t i : record.indices()) polygons.Add(NumericConverter::UInt64ToULong(i));
  FaceSegmentInfo segment;
  segment.SetPolygonIndexSet(std::move(polygons));
  segment.SetVisible(record.visible());
  if (record.has_id()) segment.SetFaceSegmentId(TextOf(record.id()));
  return segment;
}

EdgeSegmentInfo EdgeSegmentOf(const ZYNX::PBEdgeSegmentInfo& record) {
  VertexIndexSet vertices;
  for (const std::uint64_t i : record.indices()) {
    vertices.Append(NumericConverter::UInt64ToULong(i));
  }
  EdgeSegmentInfo segment;
  segment.SetVertexIndexSet(std::move(vertices));
  if (record.has_id()) segment.SetEdgeSegmentId(TextOf(record.id()));
  return segment;
}

// Leaves out each polygon that has a key beyond 32 bits, and is false if there was one.
bool TakeCreaseWeights(CreaseWeights& stored, CreaseWeights& weights) {
  const auto key_fits = [](const auto& entry) { return std::in_range<std::uint32_t>(entry.first); };
  // Takes the tables out of the record, which gets back whatever `weights` held: nothing on a
  // first load.
  weights.swap(stored);
  const std::size_t count = weights.size();
  // Erasing yields the next entry, so the loop header must not advance. If polygon 1 of 0, 1 and 2
  // has a position key of 4294967296, it goes, and 2 left against a count of 3 gives false.
  for (auto polygon = weights.begin(); polygon != weights.end();) {
    const auto& positions = polygon->second.map_data();
    const bool fits =
        key_fits(*polygon) && std::all_of(positions.begin(), positions.end(), key_fits);
    polygon = fits ? std::next(polygon) : weights.erase(polygon);
  }
  return weights.size() == count;
}

// Writes `weight` only if both polygon and position are found, so a stored 0 stays distinct from
// no weight.
IsValueSpecifiedEnum AnswerWeight(const CreaseWeights& weights, std::uint32_t polygon,
                                  std::uint32_t position, double& weight) {
  const auto of_polygon = weights.find(polygon);
  if (of_polygon == weights.end()) return kNotSpecified;
  const auto& positions = of_polygon->second.map_data();
  const auto found = positions.find(position);
  if (found == positions.end()) return kNotSpecified;
  weight = found->second;
  return kSpecified;
}

}  // namespace

template <typename T>
void ZYNXPolygonMesh<T>::LoadPolygonMesh(const ZYNX::PBIPolygonMesh& record,
                                         MeshElements& elements) {
  try {
    if (record.has_geometry()) this->LoadGeometry(record.geometry());
    // Must precede LoadDetails, which writes the type, orientation and polygon styles into this
    // same shape; assigned later, it would wipe them.
    this->shape_ = elements.TakeShape(this->context(), record);
    if (elements.DroppedLists()) this->MarkLoadedInPart();
    if (elements.StoppedEarly()) return MarkStopped();
    LoadDetails(record);
  } catch (const NumericConverterException&) {
    MarkStopped();
  }
}

// The order decides what survives a throw: if the third face segment has an index that does not
// fit, two face segments stay and everything below is not loaded.
template <typename T>
void ZYNXPolygonMesh<T>::LoadDetails(const ZYNX::PBIPolygonMesh& record) {
  this->shape_.LoadTypeAndOrientation(record);
  lod_id_ = OptionalOf(record.has_lod_id(), TextOf(record.lod_id()));
  faces_.reserve(record.face_segment_infos_size());
  for (const auto& face : record.face_segment_infos()) faces_.push_back(FaceSegmentOf(face));
  edges_.reserve(record.edge_segment_infos_size());
  for (const auto& edge : record.edge_segment_infos()) edges_.push_back(EdgeSegmentOf(edge));
  this->shape_.polygon_styles =
      ConvertPBIdSetSetToZYNIdSetSet(this->context(), record.polygon_styles());
  vertex_styles_ = ConvertPBIdSetSetToZYNIdSetSet(this->context(), record.vertex_styles());
  single_sided_ = OptionalOf(record.has_is_single_sided(), record.is_single_sided());
  graphic_pmi_ = OptionalOf(record.has_is_graphic_pmi_ex(), record.is_graphic_pmi_ex());
}

// Clears nothing, so the getters go on answering from the part that was loaded.
template <typename T>
void ZYNXPolygonMesh<T>::MarkStopped() {
  AssertOption::IsAssertEnabled();
  this->MarkLoadedInPart();
}

template class ZYNXPolygonMesh<IPolygonMesh>;
template class ZYNXPolygonMesh<ISubdivMesh>;

void ZYNXSubdivMesh::Load(SubdivMeshRecord& record) {
  ZYNX::PBISubdivMesh& rest = record.rest;
  LoadPolygonMesh(rest.polygon_mesh(), record.elements);
  // A level that does not fit leaves level_ at 0 and both weight tables empty.
  if (!std::in_range<std::uint32_t>(rest.sub_division_level())) return MarkStopped();
  level_ = static_cast<std::uint32_t>(rest.sub_division_level());
  // If a vertex weight key does not fit, the edge weights are not taken at all, while the fitting
  // vertex weights stay.
  if (!TakeCreaseWeights(*rest.mutable_vertex_crease_weight_map(), vertex_weights_) ||
      !TakeCreaseWeights(*rest.mutable_edge_crease_weight_map(), edge_weights_)) {
    MarkStopped();
  }
}

IsValueSpecifiedEnum ZYNXSubdivMesh::VertexCreaseWeightAt(std::uint32_t polygon,
                                                          std::uint32_t position,
                                                          double& weight) const {
  return AnswerWeight(vertex_weights_, polygon, position, weight);
}

IsValueSpecifiedEnum ZYNXSubdivMesh::EdgeCreaseWeightAt(std::uint32_t polygon,
                                                        std::uint32_t position,
                                                        double& weight) const {
  return AnswerWeight(edge_weights_, polygon, position, weight);
}

}  // namespace ZYN
