// Animations and their keyframes.

#pragma once

#include <cstdint>

#include "zyn/export.h"
#include "zyn/meshes.h"
#include "zyn/object.h"
#include "zyn/values.h"

namespace ZYN {

class IKeyframePolygonMeshData;
class IKeyframeTransformData;
class IKeyframeTypeData;

// Kinds that a visitor does not override are ignored.
class ZYN_API KeyframeTypeDataVisitor {
 public:
  virtual ~KeyframeTypeDataVisitor() = default;
  virtual void Visit(const IKeyframeTransformData* /*data*/) {}
  virtual void Visit(const IKeyframePolygonMeshData* /*data*/) {}
  // Data of neither kind above.
  virtual void Visit(const IKeyframeTypeData* /*data*/) {}
};

class ZYN_API IKeyframeTypeData {
 public:
  virtual ~IKeyframeTypeData() = default;
  virtual void AcceptVisitor(KeyframeTypeDataVisitor* visitor) const { visitor->Visit(this); }
};

class ZYN_API IKeyframeTransformData : public IKeyframeTypeData {
 public:
  void AcceptVisitor(KeyframeTypeDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint32_t FrameCount() const = 0;
  // Writes nothing where there is no such frame.
  virtual void FrameDataAt(std::uint32_t index, double& time, Matrix3d& transform) const = 0;
  virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
};

// A mesh at one moment. The getters mean what those of IPolygonMesh mean.
class ZYN_API IKeyframePolygonMeshDataPerFrame {
 public:
  virtual ~IKeyframePolygonMeshDataPerFrame() = default;

  virtual std::uint32_t VertexCount() const = 0;
  virtual PolygonVertex VertexAt(std::uint32_t index) const = 0;
  virtual std::uint32_t VertexNormalCount() const { return 0; }
  virtual Normal VertexNormalAt(std::uint32_t /*index*/) const { return {}; }
  virtual std::uint32_t VertexTextureSetCount() const { return 0; }
  virtual ITextureVertexSet* VertexTextureSetAt(std::uint32_t /*index*/) const { return nullptr; }
  virtual std::uint32_t PolygonCount() const { return 0; }
  virtual IsValueSpecifiedEnum PolygonAt(std::uint32_t /*index*/, IPolygon*& /*polygon*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t /*polygon*/,
                                              std::uint32_t& /*style*/) const {
    return kNotSpecified;
  }
  virtual IsValueSpecifiedEnum PolygonStyles(IdSetSet& /*styles*/) const { return kNotSpecified; }
  virtual IPolygonMesh::PolygonMeshTypeEnum MeshType() const {
    return IPolygonMesh::PolygonMeshTypeEnum::kRegular;
  }
  virtual IPolygonMesh::PolygonMeshOrientationEnum MeshOrientation() const {
    return IPolygonMesh::PolygonMeshOrientationEnum::kCounterClockwise;
  }
};

class ZYN_API IKeyframePolygonMeshData : public IKeyframeTypeData {
 public:
  void AcceptVisitor(KeyframeTypeDataVisitor* visitor) const override { visitor->Visit(this); }

  virtual std::uint32_t FrameCount() const = 0;
  // `frame` is lent for the life of this object. Writes nothing where there is no such frame.
  virtual void FrameDataAt(std::uint32_t index, double& time,
                           IKeyframePolygonMeshDataPerFrame*& frame) const = 0;
  virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
};

class ZYN_API IAnimation : public IObject {
 public:
  enum class InterpolationTypeEnum : int {
    kLinear = 0,
    kHeld = 1,
    kStep = 2,
    kBezier = 3,
    kCubicSpline = 4,
  };

  void AcceptVisitor(ObjectVisitor* visitor) const override { visitor->Visit(this); }

  virtual double StartFrame() const = 0;
  virtual double EndFrame() const = 0;
  virtual IsValueSpecifiedEnum DefaultFrame(double& /*frame*/) const { return kNotSpecified; }
  virtual double FramePerSecond() const = 0;
  virtual IsValueSpecifiedEnum InterpolationType(InterpolationTypeEnum& /*type*/) const {
    return kNotSpecified;
  }
  // `data` is lent for the life of the animation, and may be null even when specified.
  virtual IsValueSpecifiedEnum KeyframeTypeData(IKeyframeTypeData*& /*data*/) const {
    return kNotSpecified;
  }
};

// An animation that its KeyframeTypeData describes in full.
class ZYN_API IKeyframeAnimation : public IAnimation {};

}  // namespace ZYN
