// What fills the pools of a mesh, and the segments that group its polygons and vertices.

#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "zyn/export.h"
#include "zyn/strings.h"
#include "zyn/values.h"

namespace ZYN {

class ZYN_API PolygonVertex : public Coordinates<PolygonVertex> {
 public:
  using Coordinates::Coordinates;
};

// Kept as given, not normalised.
class ZYN_API Normal : public Coordinates<Normal> {
 public:
  using Coordinates::Coordinates;
};

class ZYN_API MeshTextureVertex2D {
 public:
  MeshTextureVertex2D() = default;
  MeshTextureVertex2D(double u, double v) : u_(u), v_(v) {}

  double U() const { return u_; }
  double V() const { return v_; }
  bool operator==(const MeshTextureVertex2D&) const = default;

 private:
  double u_ = 0, v_ = 0;
};

class ZYN_API MeshTextureVertex3D {
 public:
  MeshTextureVertex3D() = default;
  MeshTextureVertex3D(double u, double v, double w) : u_(u), v_(v), w_(w) {}

  double U() const { return u_; }
  double V() const { return v_; }
  double W() const { return w_; }
  bool operator==(const MeshTextureVertex3D&) const = default;

 private:
  double u_ = 0, v_ = 0, w_ = 0;
};

class ZYN_API ITextureVertexSet {
 public:
  virtual ~ITextureVertexSet() = default;

  // 2 or 3: tells which VertexAt answers.
  virtual std::uint32_t VertexDimension() const = 0;
  virtual std::uint32_t VertexCount() const = 0;
  virtual IsValueSpecifiedEnum VertexAt(std::uint32_t /*index*/,
                                        MeshTextureVertex3D& /*vertex*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum VertexAt(std::uint32_t /*index*/,
                                        MeshTextureVertex2D& /*vertex*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum Materials(IdSet& /*materials*/) const { return kNotSpecified; }
};

class ZYN_API TextureVertexSet2D : public ITextureVertexSet {
 public:
  // Answers the vertex's index. `reuse_equal` first searches the whole set for an equal vertex.
  std::uint32_t AddVertex(const MeshTextureVertex2D& vertex, bool reuse_equal);
  // Keeps order and duplicates.
  void AddMaterials(const IdSet& materials);

  std::uint32_t VertexDimension() const override { return 2; }
  std::uint32_t VertexCount() const override;
  using ITextureVertexSet::VertexAt;
  IsValueSpecifiedEnum VertexAt(std::uint32_t index, MeshTextureVertex2D& vertex) const override;
  // Not specified while there are none.
  IsValueSpecifiedEnum Materials(IdSet& materials) const override;

 private:
  std::vector<MeshTextureVertex2D> vertices_;
  IdSet materials_;
};

// Behaves as TextureVertexSet2D does.
class ZYN_API TextureVertexSet3D : public ITextureVertexSet {
 public:
  std::uint32_t AddVertex(const MeshTextureVertex3D& vertex, bool reuse_equal);
  void AddMaterials(const IdSet& materials);

  std::uint32_t VertexDimension() const override { return 3; }
  std::uint32_t VertexCount() const override;
  using ITextureVertexSet::VertexAt;
  IsValueSpecifiedEnum VertexAt(std::uint32_t index, MeshTextureVertex3D& vertex) const override;
  IsValueSpecifiedEnum Materials(IdSet& materials) const override;

 private:
  std::vector<MeshTextureVertex3D> vertices_;
  IdSet materials_;
};

class ZYN_API PolygonIndexSet : public OrderedSet<std::uint32_t> {
 public:
  using OrderedSet::OrderedSet;
};

class ZYN_API VertexIndexSet : public OrderedSet<std::uint32_t> {
 public:
  using OrderedSet::OrderedSet;

  void Append(std::uint32_t vertex) { Add(vertex); }
};

// The polygons that stand for one face. Each getter is specified once its setter has been called.
class ZYN_API FaceSegmentInfo {
 public:
  IsValueSpecifiedEnum FacePolygonIndexSet(PolygonIndexSet& polygons) const;
  IsValueSpecifiedEnum IsVisible(bool& visible) const;
  IsValueSpecifiedEnum FaceSegmentId(UTF8String& id) const;

  void SetPolygonIndexSet(PolygonIndexSet polygons) { polygons_ = std::move(polygons); }
  void SetVisible(bool visible) { visible_ = visible; }
  void SetFaceSegmentId(UTF8String id) { id_ = std::move(id); }

 private:
  std::optional<PolygonIndexSet> polygons_;
  std::optional<bool> visible_;
  std::optional<UTF8String> id_;
};

// The vertices along one edge. Each getter is specified once its setter has been called.
class ZYN_API EdgeSegmentInfo {
 public:
  IsValueSpecifiedEnum EdgeVertexIndexSet(VertexIndexSet& vertices) const;
  IsValueSpecifiedEnum EdgeSegmentId(UTF8String& id) const;

  void SetVertexIndexSet(VertexIndexSet vertices) { vertices_ = std::move(vertices); }
  void SetEdgeSegmentId(UTF8String id) { id_ = std::move(id); }

 private:
  std::optional<VertexIndexSet> vertices_;
  std::optional<UTF8String> id_;
};

}  // namespace ZYN
