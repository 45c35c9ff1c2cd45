// The polygons of a mesh. Their corners name entries of the mesh's pools by position.

#pragma once

#include <cstdint>

#include "zyn/export.h"

namespace ZYN {

// A closed run of corners. The lists are lent for the life of the loop; each holds one entry a
// corner, or is null.
class ZYN_API IPolygonLoop {
 public:
  virtual ~IPolygonLoop() = default;

  virtual std::uint32_t VertexCount() const = 0;
  virtual const std::uint32_t* VertexIndices() const = 0;
  virtual const std::uint32_t* VertexNormalIndices() const { return nullptr; }
  virtual const std::uint32_t* VertexStyleIndices() const { return nullptr; }
  // `set_indices` names `count_per_vertex` texture vertex sets, and `indices` holds that many
  // entries a corner. Without textures the count is zero and both lists are null.
  virtual void VertexTextureIndices(std::uint32_t& count_per_vertex,
                                    const std::uint32_t*& set_indices,
                                    const std::uint32_t*& indices) const {
    count_per_vertex = 0;
    set_indices = indices = nullptr;
  }
  // How an owner disposes of what PolygonFactory made.
  virtual void Release() { delete this; }
};

// Its own corners are its outer loop.
class ZYN_API IPolygon : public IPolygonLoop {};

class ZYN_API IPolygonWithInnerLoops : public IPolygon {
 public:
  virtual std::uint32_t InnerLoopCount() const = 0;
  // Lent for the life of the polygon. Null past the end.
  virtual IPolygonLoop* InnerLoopAt(std::uint32_t index) const = 0;
};

// The setters copy their lists. A list that is null, or whose length does not suit the number of
// corners, is refused: the setter answers false and leaves the corners without such a list.
template <typename Interface>
class EditableCorners : public Interface {
 public:
  virtual bool SetVertexIndices(std::uint32_t count, const std::uint32_t* indices) = 0;
  virtual bool SetVertexNormalIndices(std::uint32_t count, const std::uint32_t* indices) = 0;
  virtual bool SetVertexStyleIndices(std::uint32_t count, const std::uint32_t* indices) = 0;
  // With all three counts zero, the corners have no textures and the answer is true.
  virtual bool SetVertexTextureIndices(std::uint32_t count_per_vertex, std::uint32_t set_count,
                                       const std::uint32_t* set_indices, std::uint32_t index_count,
                                       const std::uint32_t* indices) = 0;
};

class ZYN_API EditablePolygonLoop : public EditableCorners<IPolygonLoop> {};

class ZYN_API EditablePolygon : public EditableCorners<IPolygon> {};

class ZYN_API EditablePolygonWithInnerLoops : public EditableCorners<IPolygonWithInnerLoops> {
 public:
  // Takes ownership, even if it throws. A null loop is ignored.
  virtual void AddInnerLoop(EditablePolygonLoop* loop) = 0;
};

// The results have no lists yet and belong to the caller, who disposes of them with Release. Each
// is a single allocation, lists included, unless it gets inner loops or more than one texture.
class ZYN_API PolygonFactory {
 public:
  static EditablePolygon* Create(std::uint32_t vertex_count);
  static EditablePolygonWithInnerLoops* CreatePolygonWithInnerLoops(std::uint32_t vertex_count);
  static EditablePolygonLoop* CreatePolygonLoop(std::uint32_t vertex_count);
};

}  // namespace ZYN
