// What meshes and the frames of a keyframe animation have in common.

#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include <zyn/meshes.h>

#include "container/enums/meshes.h"
#include "reader/fields.h"
#include "reader/references.h"
#include "zynx_ipolygon_mesh.pb.h"

namespace ZYN {

// What PolygonFactory made is released, never deleted.
struct PolygonReleaser {
  void operator()(IPolygonLoop* loop) const { loop->Release(); }
};
template <typename Loop>
using Owned = std::unique_ptr<Loop, PolygonReleaser>;

// False if the length of a list does not suit the corners. Such a list is left off the polygon.
bool HasSoundLists(const ZYNX::PBIPolygon& record);

// The index lists of a polygon without inner loops or textures, narrowed already.
struct CornerLists {
  // As HasSoundLists.
  bool Sound() const;

  std::span<const std::uint32_t> vertices, normals, styles;
};

// Keeps its buffers from one polygon to the next, so that a polygon costs one allocation.
class PolygonBuilder {
 public:
  // Throws NumericConverterException for a number beyond 32 bits.
  Owned<IPolygon> Build(const ZYNX::PBIPolygon& record);
  Owned<IPolygon> Build(const CornerLists& lists);

 private:
  template <typename Record, typename Editable>
  Owned<Editable> ConvertPBPolygonToZYNPolygon(const Record& record,
                                               Editable* (*create)(std::uint32_t));
  template <typename Record>
  void ConvertPBPolygonIndicesToZYNIndices(const Record& record);
  template <typename Editable>
  static Owned<Editable> MakeCorners(const CornerLists& lists, Editable* (*create)(std::uint32_t));

  std::vector<std::uint32_t> vertices_, normals_, styles_, texture_sets_, textures_;
};

template <typename Value>
Value CoordinatesOf(const auto& record) {
  return Value(record.x(), record.y(), record.z());
}

inline MeshTextureVertex3D TextureVertexOf(const ZYNX::PBTextureVertex& record) {
  return {record.u(), record.v(), record.w()};
}

// Takes the dimension and the materials from the record. A two-dimensional set ignores w.
std::unique_ptr<ITextureVertexSet> MakeTextureVertexSet(
    const ZYNXImporterContext* context, const ZYNX::PBITextureVertexSet& record,
    const std::vector<MeshTextureVertex3D>& vertices);

struct MeshShape {
  // Past the end of any list of styles.
  static constexpr std::uint32_t kNoStyle = std::numeric_limits<std::uint32_t>::max();

  // Both records name these fields alike.
  void LoadTypeAndOrientation(const auto& record) {
    type = ConvertPBPolygonMeshTypeToZYNPolygonMeshType(record.mesh_type());
    orientation = ConvertPBOrientationToZYNOrientation(record.mesh_orientation_type());
  }

  std::vector<PolygonVertex> vertices;
  std::vector<Normal> normals;
  std::vector<Owned<IPolygon>> polygons;
  std::vector<std::uint32_t> style_of_polygon;
  std::vector<std::unique_ptr<ITextureVertexSet>> texture_sets;
  IdSetSet polygon_styles;
  IPolygonMesh::PolygonMeshTypeEnum type = {};
  IPolygonMesh::PolygonMeshOrientationEnum orientation = {};
};

// The getters that IPolygonMesh and IKeyframePolygonMeshDataPerFrame name alike.
template <typename Base>
class WithMeshShape : public Base {
 public:
  std::uint32_t VertexCount() const override { return CountOf(shape_.vertices); }
  PolygonVertex VertexAt(std::uint32_t index) const override {
    return index < shape_.vertices.size() ? shape_.vertices[index] : PolygonVertex();
  }
  std::uint32_t VertexNormalCount() const override { return CountOf(shape_.normals); }
  Normal VertexNormalAt(std::uint32_t index) const override {
    return index < shape_.normals.size() ? shape_.normals[index] : Normal();
  }
  std::uint32_t VertexTextureSetCount() const override { return CountOf(shape_.texture_sets); }
  ITextureVertexSet* VertexTextureSetAt(std::uint32_t index) const override {
    return index < shape_.texture_sets.size() ? shape_.texture_sets[index].get() : nullptr;
  }
  std::uint32_t PolygonCount() const override { return CountOf(shape_.polygons); }
  IsValueSpecifiedEnum PolygonAt(std::uint32_t index, IPolygon*& polygon) const override {
    if (index >= shape_.polygons.size()) return kNotSpecified;
    polygon = shape_.polygons[index].get();
    return kSpecified;
  }
  IsValueSpecifiedEnum PolygonStyles(IdSetSet& styles) const override {
    return AnswerUnlessEmpty(shape_.polygon_styles, styles);
  }
  IPolygonMesh::PolygonMeshTypeEnum MeshType() const override { return shape_.type; }
  IPolygonMesh::PolygonMeshOrientationEnum MeshOrientation() const override {
    return shape_.orientation;
  }

 protected:
  static std::uint32_t CountOf(const auto& list) {
    return NumericConverter::SizeToULong(list.size());
  }
  // Throws past the last polygon.
  IsValueSpecifiedEnum AnswerStyleAt(std::uint32_t polygon, std::uint32_t& style) const {
    const std::uint32_t stored = At(shape_.style_of_polygon, polygon);
    return AnswerIf(stored < shape_.polygon_styles.Size(), stored, style);
  }

  MeshShape shape_;
};

}  // namespace ZYN
