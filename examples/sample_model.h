// A host's own object model. It implements the framework's interfaces, and overrides only what it
// has: every other getter answers "not specified".

#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <zynx/zynx.h>

namespace sample {

using namespace ZYN;

// Answers id, label and property ids from stored values. The classes below derive from it and add
// only the getters of their own kind.
template <typename Interface>
struct Object : Interface {
  Object(UTF8String id, UTF16String label) : id(std::move(id)), label(std::move(label)) {}
  UTF8String Id() const override { return id; }
  UTF16String Label() const override { return label; }
  IdSet PropertyIds() const override { return properties; }

  UTF8String id;
  UTF16String label;
  IdSet properties;
};

template <typename Interface, typename Child>
struct Parent : Object<Interface> {
  using Object<Interface>::Object;
  std::uint64_t ChildCount() const override { return children.size(); }
  // An index at or beyond ChildCount() throws std::out_of_range, because at() checks it.
  Child ChildId(std::uint64_t index) const override { return children.at(index); }

  std::vector<Child> children;
};

using Assembly = Parent<IAssembly, AssemblyChildId>;
using Part = Parent<IPart, PartChildId>;

struct RootFile : Parent<IFile, FileChildId> {
  using Parent::Parent;
  bool IsRoot() const override { return true; }
};

struct Instance : Object<IInstance> {
  // Only the elements (0, 3), (1, 3) and (2, 3) are set, so the placement is a pure shift on top
  // of what Matrix3d's default constructor gives. An offset of {100, 0, 0} puts 100 into (0, 3).
  Instance(UTF8String id, UTF16String label, const Part& part, Vector offset)
      : Object(std::move(id), std::move(label)), child(&part) {
    placement.SetElement(0, 3, offset.X());
    placement.SetElement(1, 3, offset.Y());
    placement.SetElement(2, 3, offset.Z());
  }
  InstanceChildId ChildId() const override { return child; }
  // Points into this object, so the matrix is there only as long as the instance.
  const Matrix3d* Transform() const override { return &placement; }

  InstanceChildId child;
  Matrix3d placement;
};

struct Quad : IPolygon {
  Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) : corners{a, b, c, d} {}
  std::uint32_t VertexCount() const override { return 4; }
  // The pointer leads to exactly VertexCount() indices and is valid while the quad lives.
  const std::uint32_t* VertexIndices() const override { return corners.data(); }

  std::array<std::uint32_t, 4> corners;
};

struct Box : Object<IPolygonMesh> {
  // Keeps the style's id, not the style, so the link holds only if a style with that id is
  // exported too.
  Box(UTF8String id, UTF16String label, Vector size, const IRenderStyle& style)
      : Object(std::move(id), std::move(label)), size(size), styles{style.Id()} {}
  IdSet Styles() const override { return styles; }
  std::uint32_t VertexCount() const override { return 8; }
  // Bits 0, 1 and 2 of the index choose between 0 and the full size along X, Y and Z. For size
  // {1200, 300, 40}, index 5 is binary 101 and gives {1200, 0, 40}.
  PolygonVertex VertexAt(std::uint32_t i) const override {
    return {i & 1 ? size.X() : 0, i & 2 ? size.Y() : 0, i & 4 ? size.Z() : 0};
  }
  std::uint32_t PolygonCount() const override { return 6; }
  IsValueSpecifiedEnum PolygonAt(std::uint32_t index, IPolygon*& polygon) const override {
    // The corner numbers do not depend on the size, so all boxes share one table, and the pointers
    // handed out outlive each box. Corners run counterclockwise seen from outside: 4, 5, 7, 6 goes
    // along +X and then +Y, so that side faces +Z. Keep this order when changing a side.
    static std::array<Quad, 6> sides = {Quad(0, 2, 3, 1), Quad(4, 5, 7, 6), Quad(0, 1, 5, 4),
                                        Quad(2, 6, 7, 3), Quad(0, 4, 6, 2), Quad(1, 3, 7, 5)};
    polygon = &sides.at(index);
    return kSpecified;
  }

  Vector size;
  IdSet styles;
};

struct Texture : Object<IMaterialTexture> {
  Texture(UTF8String id, UTF16String label, UTF16String file)
      : Object(std::move(id), std::move(label)), file(std::move(file)) {}
  IsValueSpecifiedEnum TextureFileReference(UTF16String& path) const override {
    path = file;
    return kSpecified;
  }

  UTF16String file;
};

struct Style : Object<IRenderStyle> {
  Style(UTF8String id, UTF16String label, const Texture& texture)
      : Object(std::move(id), std::move(label)), texture_id(texture.Id()) {}
  IsValueSpecifiedEnum DiffuseTexture(UTF8String& texture) const override {
    texture = texture_id;
    return kSpecified;
  }

  UTF8String texture_id;
};

struct FrontCamera : Object<ICamera> {
  using Object::Object;
  CameraTypeEnum Type() const override { return CameraTypeEnum::kPerspective; }
  // Stands on the negative Y side and looks along +Y, with Z up.
  Position CameraPosition() const override { return {600, -3000, 400}; }
  UnitVector CameraVector() const override { return {0, 1, 0}; }
  UnitVector CameraUpVector() const override { return {0, 0, 1}; }
};

}  // namespace sample
