#pragma once

#include <cstdint>

#include "zyn/export.h"
#include "zyn/mesh_values.h"
#include "zyn/object.h"
#include "zyn/polygons.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

// Pools of vertices, normals, texture vertices and style sets, and polygons that index them.
// Polygons and texture vertex sets are lent for the life of the mesh.
class ZYN_API IPolygonMesh : public IGeometry {
 public:
  enum class PolygonMeshTypeEnum : int {
    kRegular = 0,
    kTriangular = 1,
    kStrip = 2,
    kFan = 3,
  };
  enum class PolygonMeshOrientationEnum : int { kCounterClockwise = 0, kClockwise = 1 };

  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint32_t VertexCount() const = 0;
  virtual PolygonVertex VertexAt(std::uint32_t index) const = 0;
  virtual std::uint32_t VertexNormalCount() const { return 0; }
  virtual Normal VertexNormalAt(std::uint32_t /*index*/) const { return {}; }
  virtual std::uint32_t VertexTextureSetCount() const { return 0; }
  virtual ITextureVertexSet* VertexTextureSetAt(std::uint32_t /*index*/) const { return nullptr; }
  virtual std::uint32_t PolygonCount() const = 0;
  virtual IsValueSpecifiedEnum PolygonAt(std::uint32_t index, IPolygon*& polygon) const = 0;
  virtual PolygonMeshTypeEnum MeshType() const { return PolygonMeshTypeEnum::kRegular; }
  virtual PolygonMeshOrientationEnum MeshOrientation() const {
    return PolygonMeshOrientationEnum::kCounterClockwise;
  }
  virtual IsValueSpecifiedEnum LodId(UTF8String& /*id*/) const { return kNotSpecified; }
  virtual std::uint32_t FaceSegmentCount() const { return 0; }
  virtual IsValueSpecifiedEnum FaceSegmentAt(std::uint32_t /*index*/,
                                             FaceSegmentInfo& /*segment*/) const {
    return kNotSpecified;
  }
  virtual std::uint32_t EdgeSegmentCount() const { return 0; }
  virtual IsValueSpecifiedEnum EdgeSegmentAt(std::uint32_t /*index*/,
                                             EdgeSegmentInfo& /*segment*/) const {
    return kNotSpecified;
  }
  // The pool that the corners' style indices point into.
  virtual IsValueSpecifiedEnum VertexStyles(IdSetSet& /*styles*/) const { return kNotSpecified; }
  // `style` is a position in PolygonStyles.
  virtual IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t /*polygon*/,
                                              std::uint32_t& /*style*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum PolygonStyles(IdSetSet& /*styles*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum IsSingleSided(bool& /*single_sided*/) const { return kNotSpecified; }
  // Whether the mesh draws manufacturing information instead of the product's shape.
  virtual IsValueSpecifiedEnum IsGraphicPMI_ex(bool& /*is_pmi*/) const { return kNotSpecified; }
};

// The control mesh of a subdivision surface. A position counts the corners of one polygon.
class ZYN_API ISubdivMesh : public IPolygonMesh {
 public:
  virtual std::uint32_t SubdivisionLevel() const { return 0; }
  virtual IsValueSpecifiedEnum VertexCreaseWeightAt(std::uint32_t /*polygon*/,
                                                    std::uint32_t /*position*/,
                                                    double& /*weight*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum EdgeCreaseWeightAt(std::uint32_t /*polygon*/,
                                                  std::uint32_t /*position*/,
                                                  double& /*weight*/) const {
    return kNotSpecified;
  }
};

}  // namespace ZYN
