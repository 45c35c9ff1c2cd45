/*
 * Builds a triangulated grid once, in the constructor, and then serves it by index through the
 * mesh interface. The getters do not check an index, so callers stay below the matching count.
 * Vertices and normals share their numbering, which lets a triangle return one array of corners as
 * both of its index lists.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "support/host.h"

namespace ZYN::bench {

// A rectangle of cells, each cut into two triangles, with a normal at every vertex. No coordinate
// is zero, because a zero takes no room in a record.
class GridMesh : public test::HostObject<IPolygonMesh> {
 public:
  GridMesh(std::uint32_t columns, std::uint32_t rows, UTF8String id = "grid")
      : HostObject(std::move(id)) {
    const std::uint32_t side = columns + 1;
    for (std::uint32_t row = 0; row <= rows; ++row) {
      for (std::uint32_t column = 0; column < side; ++column) {
        vertices_.emplace_back(column + 0.5, row + 0.5, 1 + 0.001 * (row + column));
        // The last row and the last column add vertices but start no cell.
        if (row == rows || column == columns) continue;
        const std::uint32_t corner = row * side + column;
        // With 2 columns, side is 3: the cell at row 0, column 1 has corner 1 and gives (1, 2, 4)
        // and (2, 5, 4).
        triangles_.emplace_back(corner, corner + 1, corner + side);
        triangles_.emplace_back(corner + 1, corner + side + 1, corner + side);
      }
    }
  }

  std::uint32_t VertexCount() const override { return vertices_.size(); }
  PolygonVertex VertexAt(std::uint32_t index) const override { return vertices_[index]; }
  std::uint32_t VertexNormalCount() const override { return vertices_.size(); }
  // Height grows by 0.001 per step in x and in y, so the grid is a plane and one normal fits every
  // vertex.
  Normal VertexNormalAt(std::uint32_t /*index*/) const override { return {-0.001, -0.001, 1}; }
  std::uint32_t PolygonCount() const override { return triangles_.size(); }
  IsValueSpecifiedEnum PolygonAt(std::uint32_t index, IPolygon*& polygon) const override {
    // Points into the mesh's own vector: the caller must not delete it, nor use it after the mesh
    // is gone.
    polygon = &triangles_[index];
    return kSpecified;
  }

 private:
  class Triangle : public IPolygon {
   public:
    Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) : corners_{a, b, c} {}

    std::uint32_t VertexCount() const override { return 3; }
    const std::uint32_t* VertexIndices() const override { return corners_.data(); }
    const std::uint32_t* VertexNormalIndices() const override { return corners_.data(); }

   private:
    std::array<std::uint32_t, 3> corners_;
  };

  std::vector<PolygonVertex> vertices_;
  // Mutable because PolygonAt is const but hands out pointers to non-const polygons.
  mutable std::vector<Triangle> triangles_;
};

}  // namespace ZYN::bench
