/*
 * Builds polygons and texture vertex sets from index lists, narrowing 64-bit indices to 32 bits. A
 * PolygonBuilder narrows each list of a loop into a buffer of its own, creates the loop with its
 * corner count and attaches the lists whose lengths suit it. Inner loops take the same path and
 * are then handed to their polygon. The length checks behind HasSoundLists also decide about
 * textures here, so a list reported as unsound is the one left off.
 */
#include "reader/objects/polygons.h"

#include <algorithm>
#include <utility>

namespace ZYN {
namespace {

// Gives the length of the list.
std::uint32_t Narrow(const google::protobuf::RepeatedField<std::uint64_t>& field,
                     std::vector<std::uint32_t>& list) {
  // Clearing keeps the capacity, which is what lets one builder reuse its buffers.
  list.clear();
  for (const std::uint64_t index : field) list.push_back(NumericConverter::UInt64ToULong(index));
  return NumericConverter::SizeToULong(list.size());
}

// A host reads one entry a corner from any list that it is lent.
bool Suits(std::size_t size, std::size_t corners) { return size == 0 || size == corners; }

bool Suits(const google::protobuf::RepeatedField<std::uint64_t>& list, const auto& loop) {
  return Suits(list.size(), loop.vertex_indices_size());
}

bool TexturesSuit(const auto& loop) {
  const ZYNX::PBVertexTextures& textures = loop.vertex_textures();
  const std::uint64_t count = textures.texture_count_per_vertex();
  // With 2 textures per vertex and 4 corners, it takes 2 set indices and 8 texture indices. The
  // first comparison also bounds the count by an int, so the product cannot overflow 64 bits.
  return std::cmp_equal(textures.vertex_texture_set_indices_size(), count) &&
         std::cmp_equal(textures.vertex_texture_indices_size(), count * loop.vertex_indices_size());
}

template <typename Loop>
bool ListsSuit(const Loop& loop) {
  return Suits(loop.vertex_normal_indices(), loop) && Suits(loop.vertex_style_indices(), loop) &&
         TexturesSuit(loop);
}

template <typename Set>
std::unique_ptr<Set> MakeEmptySet(const IdSet& materials) {
  auto set = std::make_unique<Set>();
  if (!materials.IsEmpty()) set->AddMaterials(materials);
  return set;
}

}  // namespace

bool HasSoundLists(const ZYNX::PBIPolygon& record) {
  const auto& loops = record.inner_loops();
  // The template argument is spelled out because it cannot be deduced for a function passed as a
  // predicate.
  return ListsSuit(record) &&
         std::all_of(loops.begin(), loops.end(), ListsSuit<ZYNX::PBIPolygonLoop>);
}

bool CornerLists::Sound() const {
  return Suits(normals.size(), vertices.size()) && Suits(styles.size(), vertices.size());
}

// Owned takes the new loop at once, so it is released if a later step throws.
template <typename Editable>
Owned<Editable> PolygonBuilder::MakeCorners(const CornerLists& lists,
                                            Editable* (*create)(std::uint32_t)) {
  const std::uint32_t corners = NumericConverter::SizeToULong(lists.vertices.size());
  Owned<Editable> loop(create(corners));
  if (corners > 0) {
    loop->SetVertexIndices(corners, lists.vertices.data());
    // There is at least one corner here, so equality rules out an empty list too. With 4 corners,
    // 4 normals and 3 styles, the normals are set and the styles left off.
    if (lists.normals.size() == corners) {
      loop->SetVertexNormalIndices(corners, lists.normals.data());
    }
    if (lists.styles.size() == corners) {
      loop->SetVertexStyleIndices(corners, lists.styles.data());
    }
  }
  return loop;
}

template <typename Record>
void PolygonBuilder::ConvertPBPolygonIndicesToZYNIndices(const Record& record) {
  Narrow(record.vertex_indices(), vertices_);
  Narrow(record.vertex_normal_indices(), normals_);
  Narrow(record.vertex_style_indices(), styles_);
}

template <typename Record, typename Editable>
Owned<Editable> PolygonBuilder::ConvertPBPolygonToZYNPolygon(const Record& record,
                                                             Editable* (*create)(std::uint32_t)) {
  ConvertPBPolygonIndicesToZYNIndices(record);
  Owned<Editable> loop = MakeCorners({vertices_, normals_, styles_}, create);

  const ZYNX::PBVertexTextures& textures = record.vertex_textures();
  // All texture numbers are narrowed before the lengths are checked, so one beyond 32 bits throws
  // even if the lists would be left off.
  const std::uint32_t count = NumericConverter::UInt64ToULong(textures.texture_count_per_vertex());
  const std::uint32_t set_count = Narrow(textures.vertex_texture_set_indices(), texture_sets_);
  const std::uint32_t index_count = Narrow(textures.vertex_texture_indices(), textures_);
  if (TexturesSuit(record)) {
    loop->SetVertexTextureIndices(count, set_count, texture_sets_.data(), index_count,
                                  textures_.data());
  } else {
    loop->SetVertexTextureIndices(0, 0, nullptr, 0, nullptr);
  }
  return loop;
}

Owned<IPolygon> PolygonBuilder::Build(const CornerLists& lists) {
  Owned<EditablePolygon> polygon = MakeCorners(lists, PolygonFactory::Create);
  polygon->SetVertexTextureIndices(0, 0, nullptr, 0, nullptr);
  return polygon;
}

// The factory method depends on whether there are inner loops, since only the second kind gets
// loops added.
Owned<IPolygon> PolygonBuilder::Build(const ZYNX::PBIPolygon& record) {
  if (record.inner_loops().empty()) {
    return ConvertPBPolygonToZYNPolygon(record, PolygonFactory::Create);
  }
  auto polygon = ConvertPBPolygonToZYNPolygon(record, PolygonFactory::CreatePolygonWithInnerLoops);
  // Each inner loop overwrites the buffers that the outer one was built from, so the outer one
  // must be finished first.
  for (const ZYNX::PBIPolygonLoop& loop : record.inner_loops()) {
    // release() gives up ownership, so the loop is not released a second time from here.
    polygon->AddInnerLoop(
        ConvertPBPolygonToZYNPolygon(loop, PolygonFactory::CreatePolygonLoop).release());
  }
  return polygon;
}

std::unique_ptr<ITextureVertexSet> MakeTextureVertexSet(
    const ZYNXImporterContext* context, const ZYNX::PBITextureVertexSet& record,
    const std::vector<MeshTextureVertex3D>& vertices) {
  const IdSet materials = ConvertPBIdSetToZYNIdSet(context, record.materials());
  // Every dimension other than TWO_D yields a three-dimensional set.
  if (record.dimension() == ZYNX::PBITextureVertexSet::TWO_D) {
    auto set = MakeEmptySet<TextureVertexSet2D>(materials);
    for (const auto& vertex : vertices) set->AddVertex({vertex.U(), vertex.V()}, false);
    return set;
  }
  auto set = MakeEmptySet<TextureVertexSet3D>(materials);
  for (const auto& vertex : vertices) set->AddVertex(vertex, false);
  return set;
}

}  // namespace ZYN
