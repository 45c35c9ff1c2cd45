/*
 * Holds the loaded state of polygon and subdivision meshes and answers the interface getters from
 * it. Load comes first: it takes the shape from the record's elements and the rest from the
 * protobuf message, and afterwards the getters only read. Getters for optional values report
 * kNotSpecified when the record had none, instead of passing off a default as data.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <zyn/meshes.h>

#include "reader/objects/geometry.h"
#include "reader/objects/mesh_records.h"
#include "reader/objects/polygons.h"

namespace ZYN {

// For IPolygonMesh, where it is the final class, and for ISubdivMesh.
template <typename T>
class ZYNXPolygonMesh : public WithMeshShape<ZYNXGeometry<T>> {
 public:
  void Load(PolygonMeshRecord& record) { LoadPolygonMesh(record.rest, record.elements); }

  IsValueSpecifiedEnum LodId(UTF8String& id) const override { return Answer(lod_id_, id); }
  std::uint32_t FaceSegmentCount() const override { return this->CountOf(faces_); }
  IsValueSpecifiedEnum FaceSegmentAt(std::uint32_t index, FaceSegmentInfo& segment) const override {
    return AnswerAt(faces_, index, segment);
  }
  std::uint32_t EdgeSegmentCount() const override { return this->CountOf(edges_); }
  IsValueSpecifiedEnum EdgeSegmentAt(std::uint32_t index, EdgeSegmentInfo& segment) const override {
    return AnswerAt(edges_, index, segment);
  }
  IsValueSpecifiedEnum VertexStyles(IdSetSet& styles) const override {
    return AnswerUnlessEmpty(vertex_styles_, styles);
  }
  // A stored style is answered only if it lies below the number of polygon styles. With 3 styles,
  // 2 is answered, while 3 or kNoStyle counts as not specified.
  IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t polygon, std::uint32_t& style) const override {
    return this->AnswerStyleAt(polygon, style);
  }
  IsValueSpecifiedEnum IsSingleSided(bool& single_sided) const override {
    return Answer(single_sided_, single_sided);
  }
  IsValueSpecifiedEnum IsGraphicPMI_ex(bool& is_pmi) const override {
    return Answer(graphic_pmi_, is_pmi);
  }

 protected:
  // Stops at the first number beyond 32 bits, and keeps what it has by then.
  void LoadPolygonMesh(const ZYNX::PBIPolygonMesh& record, MeshElements& elements);
  void MarkStopped();

 private:
  void LoadDetails(const ZYNX::PBIPolygonMesh& record);

  std::optional<UTF8String> lod_id_;
  IdSetSet vertex_styles_;
  std::vector<FaceSegmentInfo> faces_;
  std::vector<EdgeSegmentInfo> edges_;
  // Three states: no value in the record, false, and true.
  std::optional<bool> single_sided_;
  std::optional<bool> graphic_pmi_;
};

// Keeps including files from instantiating the class themselves; the bodies of the loading methods
// are visible only in the source file that does.
extern template class ZYNXPolygonMesh<IPolygonMesh>;
extern template class ZYNXPolygonMesh<ISubdivMesh>;

class ZYNXSubdivMesh : public ZYNXPolygonMesh<ISubdivMesh> {
 public:
  // The record's own hash tables, which unlike the standard ones stay fast whatever the keys.
  using CreaseWeights =
      google::protobuf::Map<std::uint64_t, ZYNX::PBISubdivMesh::PBCreaseWeightMap>;

  // Hides the base class's Load, which takes a different record and would leave the level and the
  // weights unset.
  void Load(SubdivMeshRecord& record);

  std::uint32_t SubdivisionLevel() const override { return level_; }
  IsValueSpecifiedEnum VertexCreaseWeightAt(std::uint32_t polygon, std::uint32_t position,
                                            double& weight) const override;
  IsValueSpecifiedEnum EdgeCreaseWeightAt(std::uint32_t polygon, std::uint32_t position,
                                          double& weight) const override;

 private:
  std::uint32_t level_ = 0;
  // Keyed by polygon, then by position within it. The keys keep the record's 64 bits, but loading
  // leaves only those that the getters' 32-bit arguments can reach.
  CreaseWeights vertex_weights_;
  CreaseWeights edge_weights_;
};

}  // namespace ZYN
