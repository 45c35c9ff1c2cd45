/*
 * Builds polygons and loops whose corner indices sit in compact lists. One template implements the
 * three kinds that the factory creates, each with a vertex count fixed at creation, against which
 * the setters check their input. A list that was not set, or was refused, reads back as null.
 * Polygons with inner loops also own those loops and release them at the end.
 */
#include "zyn/polygons.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace ZYN {
namespace {

// A mesh holds millions of these, so the lists lie in the same allocation, right behind the object:
// vertex, normal and style indices, then the set index and the indices of a single texture. The
// lists of several textures do not fit there and get an allocation of their own.
template <typename Editable>
class Corners final : public Editable {
 public:
  static Corners* Create(std::uint32_t count) {
    // Four lists of `count` indices and one set index: 3 vertices need 3 * 4 + 1 = 13 words.
    const std::size_t words = std::size_t{count} * (kTexture + 1) + 1;
    return ::new (::operator new(sizeof(Corners) + words * sizeof(std::uint32_t))) Corners(count);
  }
  // The sized form would be told a size that leaves out the lists.
  static void operator delete(void* memory) { ::operator delete(memory); }

  std::uint32_t VertexCount() const override { return count_; }
  const std::uint32_t* VertexIndices() const override { return Get(kVertex); }
  const std::uint32_t* VertexNormalIndices() const override { return Get(kNormal); }
  const std::uint32_t* VertexStyleIndices() const override { return Get(kStyle); }

  // With no texture, the count is 0 and both pointers come out null. Otherwise the indices start
  // right behind the set indices, in either storage.
  void VertexTextureIndices(std::uint32_t& count_per_vertex, const std::uint32_t*& set_indices,
                            const std::uint32_t*& indices) const override {
    if (several_textures_) {
      count_per_vertex = several_textures_[0];
      set_indices = &several_textures_[1];
    } else {
      count_per_vertex = present_[kTexture] ? 1 : 0;
      set_indices = Get(kTexture);
    }
    indices = set_indices + count_per_vertex;
  }

  bool SetVertexIndices(std::uint32_t count, const std::uint32_t* indices) override {
    return Set(kVertex, count, indices);
  }
  bool SetVertexNormalIndices(std::uint32_t count, const std::uint32_t* indices) override {
    return Set(kNormal, count, indices);
  }
  bool SetVertexStyleIndices(std::uint32_t count, const std::uint32_t* indices) override {
    return Set(kStyle, count, indices);
  }

  // A refused call still drops the former texture lists. Zero textures per vertex, with both
  // counts zero, is a valid way to clear them.
  bool SetVertexTextureIndices(std::uint32_t count_per_vertex, std::uint32_t set_count,
                               const std::uint32_t* set_indices, std::uint32_t index_count,
                               const std::uint32_t* indices) override {
    // The arguments may point into the lists that they replace.
    const auto replaced = std::move(several_textures_);
    present_[kTexture] = false;
    // The product is taken in 64 bits, as in 32 it could wrap round and match a wrong count.
    if (set_count != count_per_vertex || index_count != std::uint64_t{count_per_vertex} * count_) {
      return false;
    }
    if (count_per_vertex == 0) return true;
    if (!set_indices || (!indices && index_count != 0)) return false;

    std::uint32_t* target = Storage(kTexture);
    if (count_per_vertex == 1) {
      present_[kTexture] = true;
    } else {
      // Two textures on 3 vertices take 1 + 2 + 6 = 9 words: the count, set indices at 1 and 2,
      // indices from 3 to 8.
      several_textures_ =
          std::make_unique<std::uint32_t[]>(std::size_t{1} + set_count + index_count);
      several_textures_[0] = count_per_vertex;
      target = &several_textures_[1];
    }
    std::copy_n(indices, index_count, std::copy_n(set_indices, set_count, target));
    return true;
  }

 private:
  // The order fixes where each list lies, and kTexture must stay last: its list is one word longer
  // than the others, and it also gives the size of `present_`.
  enum List : std::size_t { kVertex, kNormal, kStyle, kTexture };

  // Must not throw, as Create builds the object in raw memory that nothing would give back.
  explicit Corners(std::uint32_t count) noexcept : count_(count) {}

  // For 3 vertices the texture list starts at word 9, behind three lists of 3.
  std::uint32_t* Storage(List list) {
    return reinterpret_cast<std::uint32_t*>(this + 1) + list * count_;
  }
  const std::uint32_t* Get(List list) const {
    return present_[list] ? reinterpret_cast<const std::uint32_t*>(this + 1) + list * count_
                          : nullptr;
  }
  // A null pointer or a wrong count clears the list, so the former indices are not kept.
  bool Set(List list, std::uint32_t count, const std::uint32_t* indices) {
    present_[list] = indices && count == count_;
    if (present_[list]) std::copy_n(indices, count, Storage(list));
    return present_[list];
  }

  // The count per vertex, the set indices, the indices.
  std::unique_ptr<std::uint32_t[]> several_textures_;
  std::uint32_t count_;
  std::array<bool, kTexture + 1> present_{};
};

// Base of the corner template for polygons with holes, which adds only the ownership of the loops.
class InnerLoopOwner : public EditablePolygonWithInnerLoops {
 public:
  std::uint32_t InnerLoopCount() const override {
    return static_cast<std::uint32_t>(loops_.size());
  }
  IPolygonLoop* InnerLoopAt(std::uint32_t index) const override {
    return index < loops_.size() ? loops_[index].get() : nullptr;
  }
  // Takes over the loop, and ignores null. Loops end through Release, not through delete.
  void AddInnerLoop(EditablePolygonLoop* loop) override {
    if (loop) loops_.push_back(OwnedLoop(loop));
  }

 private:
  struct Releaser {
    void operator()(IPolygonLoop* loop) const { loop->Release(); }
  };
  using OwnedLoop = std::unique_ptr<IPolygonLoop, Releaser>;

  std::vector<OwnedLoop> loops_;
};

}  // namespace

EditablePolygon* PolygonFactory::Create(std::uint32_t vertex_count) {
  return Corners<EditablePolygon>::Create(vertex_count);
}

EditablePolygonWithInnerLoops* PolygonFactory::CreatePolygonWithInnerLoops(
    std::uint32_t vertex_count) {
  return Corners<InnerLoopOwner>::Create(vertex_count);
}

EditablePolygonLoop* PolygonFactory::CreatePolygonLoop(std::uint32_t vertex_count) {
  return Corners<EditablePolygonLoop>::Create(vertex_count);
}

}  // namespace ZYN
