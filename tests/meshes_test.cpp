/*
 * Checks polygon and subdivision meshes, both read from records and written from host objects. The
 * reading tests compare samples with their expected content, then damage or reorder records to see
 * how much survives and which events are reported. The writing tests hand Exported small host
 * meshes that withhold parts, throw midway or log the questions put to them, and compare the
 * resulting record. Small helpers turn the interfaces' pointers and status codes into vectors and
 * optionals that can be compared directly. Polygon indices matter throughout, since styles, face
 * segments and crease weights refer to polygons by position.
 */
#include <google/protobuf/unknown_field_set.h>

#include "support/matchers.h"
#include "zynx_isubdiv_mesh.pb.h"

namespace ZYN::test {
namespace {

using Indices = std::vector<std::uint32_t>;
using Mesh = ZYNX::PBIPolygonMesh;
using Subdiv = ZYNX::PBISubdivMesh;

// The event for an object that was loaded incompletely. The tests expect it exactly once per
// object, even where several lists of one polygon are dropped.
constexpr char kLoadedInPart[] = "reader: File entry can not be read: object.zx";

// Copies a raw list so that it can be compared. A null pointer becomes an empty vector, so a test
// that must tell an absent list from an empty one has to look at the pointer itself.
Indices ListAt(const std::uint32_t* indices, std::size_t count) {
  return indices ? Indices(indices, indices + count) : Indices();
}

// The vertex, normal, style, texture set and texture indices.
std::vector<Indices> ListsOf(const IPolygonLoop& loop) {
  // The start values give empty lists if the call fills nothing in. There is one set index per
  // texture, but one texture index per texture and corner: 2 textures on 3 corners make 2 set
  // indices and 6 texture indices.
  std::uint32_t textures = 0;
  const std::uint32_t *sets = nullptr, *indices = nullptr;
  loop.VertexTextureIndices(textures, sets, indices);
  const std::size_t corners = loop.VertexCount();
  return {ListAt(loop.VertexIndices(), corners), ListAt(loop.VertexNormalIndices(), corners),
          ListAt(loop.VertexStyleIndices(), corners), ListAt(sets, textures),
          ListAt(indices, textures * corners)};
}

// Turns a polygon that is not specified into an exception, so callers can use the reference
// without a check. The polygon belongs to the mesh, which has to stay alive meanwhile.
const IPolygon& PolygonOf(const IPolygonMesh& mesh, std::uint32_t index) {
  IPolygon* polygon = nullptr;
  if (mesh.PolygonAt(index, polygon) != kSpecified) throw std::runtime_error("No such polygon");
  return *polygon;
}

// An empty result means that the polygon exists but has no style. For an index past the last
// polygon the loaded mesh itself throws std::out_of_range, which passes through here.
std::optional<std::uint32_t> StyleOf(const IPolygonMesh& mesh, std::uint32_t polygon) {
  std::uint32_t style = 0;
  if (mesh.PolygonStyleAt(polygon, style) != kSpecified) return std::nullopt;
  return style;
}

// The getter is a pointer to member, so one helper serves vertex and edge weights. The start value
// -1 keeps a weight that was never filled in from passing as a stored 0.
std::optional<double> WeightOf(const ISubdivMesh& mesh, auto getter, std::uint32_t polygon,
                               std::uint32_t position) {
  double weight = -1;
  if ((mesh.*getter)(polygon, position, weight) != kSpecified) return std::nullopt;
  return weight;
}
constexpr auto kVertex = &ISubdivMesh::VertexCreaseWeightAt;
constexpr auto kEdge = &ISubdivMesh::EdgeCreaseWeightAt;

TEST(MeshesTest, ReadsThePools) {
  const Loaded<IPolygonMesh> mesh(SampleNamed("POLYGONMESH"), "p:");
  ExpectSampleGeometry(*mesh);
  EXPECT_EQ(mesh->VertexCount(), 3u);
  EXPECT_EQ(mesh->VertexAt(2), PolygonVertex(4, 5, 6));
  EXPECT_EQ(mesh->VertexNormalCount(), 1u);
  EXPECT_EQ(mesh->VertexNormalAt(0), Normal(7, 8, 9));
  EXPECT_EQ(Ask(*mesh, &IPolygonMesh::VertexStyles), IdSetSet{IdSet{"p:vertex style"}});
  // The empty sets on both sides are kept, because styles are referred to by position: polygon 0
  // of this sample has style 1, the set in the middle.
  EXPECT_EQ(Ask(*mesh, &IPolygonMesh::PolygonStyles), (IdSetSet{{}, IdSet{"p:polygon style"}, {}}));

  ASSERT_EQ(mesh->VertexTextureSetCount(), 2u);
  // The type of the vertex selects the VertexAt overload, so the first set is asked for two
  // coordinates and the second for three.
  MeshTextureVertex2D flat;
  MeshTextureVertex3D spatial;
  mesh->VertexTextureSetAt(0)->VertexAt(0, flat);
  mesh->VertexTextureSetAt(1)->VertexAt(0, spatial);
  EXPECT_EQ(flat, MeshTextureVertex2D(0.1, 0.2));
  EXPECT_EQ(spatial, MeshTextureVertex3D(0.3, 0.4, 0.5));
  EXPECT_EQ(Ask(*mesh->VertexTextureSetAt(0), &ITextureVertexSet::Materials), IdSet{"p:material"});
}

TEST(MeshesTest, ReadsThePolygons) {
  const Loaded<IPolygonMesh> mesh(SampleNamed("POLYGONMESH"));
  ASSERT_EQ(mesh->PolygonCount(), 2u);
  // A cast to a reference throws std::bad_cast if the polygon has no inner loops, which ends the
  // test before they are used.
  const auto& holed = dynamic_cast<const IPolygonWithInnerLoops&>(PolygonOf(*mesh, 0));
  EXPECT_EQ(ListsOf(holed), (std::vector<Indices>{
                                {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {1, 0}, {9, 10, 11, 12, 13, 14}}));
  ASSERT_EQ(holed.InnerLoopCount(), 2u);
  // The inner loop has its own corner and texture counts: 2 corners and 1 texture give 1 set index
  // and 2 texture indices, independent of the outer loop's 3 and 2.
  EXPECT_EQ(ListsOf(*holed.InnerLoopAt(0)),
            (std::vector<Indices>{{15, 16}, {17, 18}, {19, 20}, {1}, {21, 22}}));
  // A polygon without inner loops does not offer the wider interface at all, so the cast is how a
  // caller tells the two kinds apart.
  EXPECT_EQ(dynamic_cast<const IPolygonWithInnerLoops*>(&PolygonOf(*mesh, 1)), nullptr);
  // The pointer is checked directly, since ListsOf would show a null list and an empty one alike.
  EXPECT_EQ(PolygonOf(*mesh, 1).VertexNormalIndices(), nullptr);
  EXPECT_EQ(StyleOf(*mesh, 0), 1u);
  EXPECT_EQ(StyleOf(*mesh, 1), std::nullopt);
}

TEST(MeshesTest, ReadsSegmentsAndFlags) {
  const Loaded<IPolygonMesh> mesh(SampleNamed("POLYGONMESH"), "p:");
  EXPECT_EQ(mesh->MeshType(), IPolygonMesh::PolygonMeshTypeEnum::kFan);
  EXPECT_EQ(mesh->MeshOrientation(), IPolygonMesh::PolygonMeshOrientationEnum::kClockwise);
  EXPECT_EQ(Ask(*mesh, &IPolygonMesh::LodId), "lod");
  EXPECT_EQ(Ask(*mesh, &IPolygonMesh::IsSingleSided), true);
  EXPECT_EQ(Ask(*mesh, &IPolygonMesh::IsGraphicPMI_ex), false);

  FaceSegmentInfo face;
  ASSERT_EQ(mesh->FaceSegmentAt(0, face), kSpecified);
  EXPECT_EQ(Ask(face, &FaceSegmentInfo::FacePolygonIndexSet), (PolygonIndexSet{1, 0}));
  EXPECT_EQ(Ask(face, &FaceSegmentInfo::FaceSegmentId), "face");
  ASSERT_EQ(mesh->FaceSegmentAt(1, face), kSpecified);
  EXPECT_EQ(Ask(face, &FaceSegmentInfo::IsVisible), false);
  EdgeSegmentInfo edge;
  ASSERT_EQ(mesh->EdgeSegmentAt(0, edge), kSpecified);
  EXPECT_EQ(Ask(edge, &EdgeSegmentInfo::EdgeVertexIndexSet), (VertexIndexSet{2, 0, 2}));
  EXPECT_EQ(Ask(edge, &EdgeSegmentInfo::EdgeSegmentId), "edge");
}

TEST(MeshesTest, AnEmptyMeshAnswersPastItsEnds) {
  const Loaded<IPolygonMesh> mesh(Kinds::POLYGONMESH,
                                  Parse<Mesh>("mesh_type: 7 mesh_orientation_type: 2 "
                                              "vertex_styles {} polygon_styles {}"));
  EXPECT_EQ(mesh->MeshType(), IPolygonMesh::PolygonMeshTypeEnum::kRegular);
  EXPECT_EQ(mesh->MeshOrientation(), IPolygonMesh::PolygonMeshOrientationEnum::kCounterClockwise);
  // The record does hold both style messages, but without any sets in them they answer as not
  // specified.
  EXPECT_EQ(Ask(*mesh, &IPolygonMesh::VertexStyles), std::nullopt);
  EXPECT_EQ(Ask(*mesh, &IPolygonMesh::PolygonStyles), std::nullopt);

  IPolygon* polygon = nullptr;
  FaceSegmentInfo face;
  EdgeSegmentInfo edge;
  // Past the end, getters that return a value give a default one, the texture set is null, and
  // getters with a status answer kNotSpecified.
  EXPECT_EQ(mesh->VertexAt(0), PolygonVertex());
  EXPECT_EQ(mesh->VertexNormalAt(0), Normal());
  EXPECT_EQ(mesh->VertexTextureSetAt(0), nullptr);
  EXPECT_EQ(mesh->PolygonAt(0, polygon), kNotSpecified);
  EXPECT_EQ(mesh->FaceSegmentAt(0, face), kNotSpecified);
  EXPECT_EQ(mesh->EdgeSegmentAt(0, edge), kNotSpecified);
  // The style getter throws instead, so an index out of range stays distinct from an existing
  // polygon without a style, for which it answers kNotSpecified.
  EXPECT_THROW(StyleOf(*mesh, 0), std::out_of_range);
}

TEST(MeshesTest, TheLastStyleEntryCountsWhereverItStands) {
  std::string bytes;
  // Protobuf reads concatenated messages as one merged message. Serializing the pieces one by one
  // therefore puts style entries before and after the polygons they name, an order that
  // serializing a single message would not give.
  for (const char* piece : {
           "polygon_styles_map { key: 0 value: 0 }",
           "polygon_styles_map { key: 0 value: 1 }",
           "polygons {} polygons {} polygons {} polygon_styles { idsets {} idsets {} }",
           "polygon_styles_map { key: 0x100000001 value: 0 }",
           "polygon_styles_map { key: 2 value: 0x100000000 }",
       }) {
    bytes += Parse<Mesh>(piece).SerializeAsString();
  }
  RawFile file;
  file.AddObject(Kinds::POLYGONMESH, bytes);
  const Loaded<IPolygonMesh> mesh(file);
  // Polygon 0 has entries 0 and then 1, and the later one counts. Key 0x100000001 would become 1
  // and value 0x100000000 would become 0 if cut to 32 bits, so polygons 1 and 2 staying without a
  // style shows that neither is cut.
  EXPECT_EQ(StyleOf(*mesh, 0), 1u);
  EXPECT_EQ(StyleOf(*mesh, 1), std::nullopt);
  EXPECT_EQ(StyleOf(*mesh, 2), std::nullopt);
  // Style entries beyond 32 bits are passed over without an event, unlike the oversized numbers in
  // the polygons and segments further down.
  EXPECT_THAT(mesh.events(), IsEmpty());
}

TEST(MeshesTest, StyleEntriesCountInTheirOrderAroundThePolygons) {
  std::string bytes;
  // The first entry for key 1 comes while there is just one polygon, and the last two entries come
  // after both. Polygon 0 goes from 2 to 1 and polygon 1 from 0 to 1, so the last entry in the
  // bytes decides in either case.
  for (const char* piece : {
           "polygons {} polygon_styles { idsets {} idsets {} idsets {} }",
           "polygon_styles_map { key: 0 value: 2 }",
           "polygon_styles_map { key: 1 value: 0 }",
           "polygons { vertex_indices: [1, 2, 3] }",
           "polygon_styles_map { key: 1 value: 1 }",
           "polygon_styles_map { key: 0 value: 1 }",
       }) {
    bytes += Parse<Mesh>(piece).SerializeAsString();
  }
  RawFile file;
  file.AddObject(Kinds::POLYGONMESH, bytes);
  const Loaded<IPolygonMesh> mesh(file);
  EXPECT_EQ(StyleOf(*mesh, 0), 1u);
  EXPECT_EQ(StyleOf(*mesh, 1), 1u);
}

TEST(MeshesTest, PlainPolygonsLeaveOffListsOfTheWrongLength) {
  // Both polygons have 2 corners, with 1 normal index in one and 3 style indices in the other. The
  // list that does not fit is dropped whole, neither cut nor padded, and the vertices stay.
  for (const char* text : {
           "polygons { vertex_indices: [7, 8] vertex_normal_indices: 1 }",
           "polygons { vertex_style_indices: [1, 2, 3] vertex_indices: [7, 8] }",
       }) {
    SCOPED_TRACE(text);
    const Loaded<IPolygonMesh> mesh(Kinds::POLYGONMESH, Parse<Mesh>(text));
    const std::vector<Indices> bare = {{7, 8}, {}, {}, {}, {}};
    EXPECT_EQ(ListsOf(PolygonOf(*mesh, 0)), bare);
    EXPECT_THAT(mesh.events(), ElementsAre(kLoadedInPart));
  }
}

TEST(MeshesTest, ListsOfTheWrongLengthAreLeftOffAndReported) {
  // With 2 corners and 1 texture, a loop needs 1 set index and 2 texture indices. The third case
  // lacks the set index and the fourth lacks the texture indices. In the fifth, 0x80000000
  // textures times 2 corners is 2 to the power of 32, which wraps to 0 in 32 bits and would then
  // match the empty index list. The last has texture indices for a count of 0.
  for (const std::string list : {
           "vertex_normal_indices: 1",
           "vertex_style_indices: [1, 2, 3]",
           "vertex_textures { texture_count_per_vertex: 1 vertex_texture_indices: [1, 2] }",
           "vertex_textures { texture_count_per_vertex: 1 vertex_texture_set_indices: 1 }",
           "vertex_textures { texture_count_per_vertex: 0x80000000 }",
           "vertex_textures { vertex_texture_indices: [1, 2] }",
       }) {
    SCOPED_TRACE(list);
    // The same list goes into the outer loop and the inner one, so both have to drop it, yet a
    // single event is expected for the object.
    const std::string corners = "vertex_indices: [7, 8] " + list;
    std::string text = "polygons { ";
    text.append(corners).append(" inner_loops { ").append(corners).append(" } } lod_id: 'lod'");
    const Loaded<IPolygonMesh> mesh(Kinds::POLYGONMESH, Parse<Mesh>(text));
    const auto& polygon = dynamic_cast<const IPolygonWithInnerLoops&>(PolygonOf(*mesh, 0));
    const std::vector<Indices> bare = {{7, 8}, {}, {}, {}, {}};
    EXPECT_EQ(ListsOf(polygon), bare);
    EXPECT_EQ(ListsOf(*polygon.InnerLoopAt(0)), bare);
    // The id is still read, so a list of the wrong length does not end the loading as an oversized
    // number does.
    EXPECT_EQ(Ask(*mesh, &IPolygonMesh::LodId), "lod");
    EXPECT_THAT(mesh.events(), ElementsAre(kLoadedInPart));
  }
}

TEST(MeshesTest, LoadingStopsAtANumberBeyond32Bits) {
  // The flag in_polygon says where the oversized number stands, which decides how many of the
  // later fields are still reached.
  const struct {
    const char* damage;
    bool in_polygon;
  } cases[] = {
      {"polygons { vertex_indices: 0x100000000 } polygons {}", true},
      {"polygons { inner_loops { vertex_style_indices: 0x100000000 } }", true},
      {"polygons { vertex_textures { texture_count_per_vertex: 0x100000000 } }", true},
      {"face_segment_infos { indices: 0x100000000 }", false},
  };
  for (const auto& [damage, in_polygon] : cases) {
    SCOPED_TRACE(damage);
    // The auto drops the reference, so this is a copy of the sample record and the merge below
    // leaves the sample itself unchanged.
    auto record = static_cast<const Mesh&>(*SampleNamed("POLYGONMESH").record);
    // Merging appends to repeated fields, so the damaged element comes after the sample's own and
    // those are read first.
    record.MergeFrom(Parse<Mesh>(damage));
    const Loaded<IPolygonMesh> mesh(Kinds::POLYGONMESH, record);
    EXPECT_THAT(mesh.events(), ElementsAre(kLoadedInPart));
    EXPECT_EQ(mesh->Id(), "POLYGONMESH");
    EXPECT_EQ(mesh->VertexCount(), 3u);
    EXPECT_EQ(mesh->VertexTextureSetCount(), 2u);
    // The sample's two polygons remain. The damaged third one is not counted, nor is the intact
    // one that follows it in the first case.
    EXPECT_EQ(mesh->PolygonCount(), 2u);
    // The id is read after the polygons and before the face segments, so it is lost just when the
    // damage is in a polygon. Damage in the third face segment likewise leaves the first two.
    EXPECT_EQ(Ask(*mesh, &IPolygonMesh::LodId).has_value(), !in_polygon);
    EXPECT_EQ(mesh->FaceSegmentCount(), in_polygon ? 0u : 2u);
    EXPECT_EQ(mesh->EdgeSegmentCount(), 0u);
    // The sample gives polygon 0 style 1, but the style entries are not reached in any of the
    // cases.
    EXPECT_EQ(StyleOf(*mesh, 0), std::nullopt);
  }
}

TEST(MeshesTest, ReadsASubdivisionMesh) {
  const Loaded<ISubdivMesh> mesh(SampleNamed("SUBDIVMESH"), "p:");
  ExpectSampleGeometry(*mesh);
  EXPECT_EQ(mesh->PolygonCount(), 2u);
  EXPECT_EQ(mesh->SubdivisionLevel(), 3u);
  // A stored weight of 0 is specified, while the next corner, with no entry, is not. Treating 0 as
  // absent would merge the two.
  EXPECT_EQ(WeightOf(*mesh, kVertex, 1, 0), 0.0);
  EXPECT_EQ(WeightOf(*mesh, kVertex, 1, 1), std::nullopt);
  EXPECT_EQ(WeightOf(*mesh, kVertex, 1, 2), 2.5);
  EXPECT_EQ(WeightOf(*mesh, kVertex, 0, 1), std::nullopt);
  EXPECT_EQ(WeightOf(*mesh, kEdge, 0, 1), 3.5);
}

TEST(MeshesTest, CreasesStopAtANumberBeyond32Bits) {
  // The rows follow the order of loading: mesh, level, vertex weights, edge weights. An oversized
  // number in the nested mesh ends just the mesh, so the fields around it are still read. One in
  // the level leaves 0 and no weights, one in the vertex weights costs the edge weights, and one
  // in the edge weights leaves the earlier entries.
  const struct {
    const char* damage;
    std::uint32_t level;
    bool vertex_weights, edge_weights;
  } cases[] = {
      {"polygon_mesh { polygons { vertex_indices: 0x100000000 } }", 3, true, true},
      {"sub_division_level: 0x100000000", 0, false, false},
      {"vertex_crease_weight_map { key: 0x100000000 }", 3, true, false},
      {"edge_crease_weight_map { key: 1 value { map_data { key: 0x100000000 } } }", 3, true, true},
  };
  for (const auto& [damage, level, vertex_weights, edge_weights] : cases) {
    SCOPED_TRACE(damage);
    auto record = static_cast<const Subdiv&>(*SampleNamed("SUBDIVMESH").record);
    record.MergeFrom(Parse<Subdiv>(damage));
    const Loaded<ISubdivMesh> mesh(Kinds::SUBDIVMESH, record);
    EXPECT_THAT(mesh.events(), ElementsAre(kLoadedInPart));
    EXPECT_EQ(mesh->PolygonCount(), 2u);
    EXPECT_EQ(mesh->SubdivisionLevel(), level);
    EXPECT_EQ(WeightOf(*mesh, kVertex, 1, 2).has_value(), vertex_weights);
    EXPECT_EQ(WeightOf(*mesh, kEdge, 0, 1).has_value(), edge_weights);
  }
}

// Supplies only the second of its two vertices.
class PatchySet : public ITextureVertexSet {
 public:
  std::uint32_t VertexDimension() const override { return 3; }
  std::uint32_t VertexCount() const override { return 2; }
  using ITextureVertexSet::VertexAt;
  // Fills the vertex in even when answering kNotSpecified. A writer that trusted the value over
  // the status would put 1, 2, 3 at index 0 too.
  IsValueSpecifiedEnum VertexAt(std::uint32_t index, MeshTextureVertex3D& vertex) const override {
    vertex = {1, 2, 3};
    return index == 1 ? kSpecified : kNotSpecified;
  }
};

// The smallest polygon the tests need: one corner whose index list is the member itself. The
// pointer it hands out is good as long as the object lives.
class Corner : public IPolygon {
 public:
  explicit Corner(std::uint32_t vertex) : vertex_(vertex) {}
  std::uint32_t VertexCount() const override { return 1; }
  const std::uint32_t* VertexIndices() const override { return &vertex_; }

 private:
  std::uint32_t vertex_;
};

// Withholds the polygons 0 and 2, the first texture set and the first face segment. Whatever
// belongs to a polygon carries the polygon's index.
class PatchyMesh : public HostObject<ISubdivMesh> {
 public:
  std::uint32_t VertexCount() const override { return 0; }
  PolygonVertex VertexAt(std::uint32_t /*index*/) const override { return {}; }
  std::uint32_t VertexTextureSetCount() const override { return 2; }
  ITextureVertexSet* VertexTextureSetAt(std::uint32_t index) const override {
    return index == 0 ? nullptr : &set_;
  }
  std::uint32_t PolygonCount() const override { return 4; }
  IsValueSpecifiedEnum PolygonAt(std::uint32_t index, IPolygon*& polygon) const override {
    // Two ways of withholding are covered: polygon 2 is specified but null, while polygon 0 has a
    // pointer but answers kNotSpecified. The writer has to check both.
    polygon = index == 2 ? nullptr : &polygons_[index];
    return index == 0 ? kNotSpecified : kSpecified;
  }
  IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t polygon, std::uint32_t& style) const override {
    // Answering with the polygon's own index makes the record show which host index was asked,
    // even after the polygons are renumbered.
    style = polygon;
    return kSpecified;
  }
  std::uint32_t FaceSegmentCount() const override { return 2; }
  IsValueSpecifiedEnum FaceSegmentAt(std::uint32_t index, FaceSegmentInfo& face) const override {
    face.SetPolygonIndexSet({3, 2, 1, 0});
    return index == 0 ? kNotSpecified : kSpecified;
  }
  IsValueSpecifiedEnum VertexCreaseWeightAt(std::uint32_t polygon, std::uint32_t /*position*/,
                                            double& weight) const override {
    weight = polygon;
    return kSpecified;
  }
  IsValueSpecifiedEnum EdgeCreaseWeightAt(std::uint32_t polygon, std::uint32_t /*position*/,
                                          double& weight) const override {
    weight = polygon;
    return polygon == 3 ? kSpecified : kNotSpecified;
  }
  PolygonMeshOrientationEnum MeshOrientation() const override {
    // A number outside the enumerators. The record is expected to carry CLOCKWISE for it.
    return static_cast<PolygonMeshOrientationEnum>(-1);
  }

 private:
  // Mutable because the const getters hand out pointers to non-const objects.
  mutable PatchySet set_;
  mutable std::vector<Corner> polygons_ = {Corner(0), Corner(1), Corner(2), Corner(3)};
};

// Checks the id and then removes the geometry, so the expected texts need not spell it out. The
// record is passed by value, so the caller's copy keeps its geometry.
Subdiv WithoutGeometry(Subdiv record) {
  EXPECT_EQ(record.polygon_mesh().geometry().object().id(), "host");
  record.mutable_polygon_mesh()->clear_geometry();
  return record;
}

TEST(MeshesTest, IndicesStayRightAroundWhatTheHostWithholds) {
  // The braces matter: with parentheses this line would declare a function.
  const Exported exported{PatchyMesh()};
  EXPECT_THAT(exported.events(), IsEmpty());
  // Host polygons 1 and 3 become record polygons 0 and 1, and the keys of styles and weights
  // follow: style 3 stands under key 1. The face list 3, 2, 1, 0 loses 2 and 0 and turns into 1,
  // 0. The withheld texture set and texture vertex leave entries in their place, so later indices
  // still fit, whereas the withheld face segment is dropped.
  EXPECT_TRUE(SameAsText(WithoutGeometry(exported.RecordOf<Subdiv>("host")), R"(
      polygon_mesh {
        texture_vertex_sets {}
        texture_vertex_sets {
          dimension: THREE_D texture_vertices { w: 0 } texture_vertices { u: 1 v: 2 w: 3 }
        }
        polygons { vertex_indices: 1 }
        polygons { vertex_indices: 3 }
        polygon_styles_map { key: 0 value: 1 }
        polygon_styles_map { key: 1 value: 3 }
        face_segment_infos { indices: [1, 0] }
        mesh_orientation_type: CLOCKWISE
      }
      vertex_crease_weight_map { key: 0 value { map_data { key: 0 value: 1 } } }
      vertex_crease_weight_map { key: 1 value { map_data { key: 0 value: 3 } } }
      edge_crease_weight_map { key: 1 value { map_data { key: 0 value: 3 } } })"));
}

// Throws the given error at the third normal, after two have been converted. The subdivision level
// of 5 comes later in the writing, so its absence from the record shows that the conversion
// stopped.
template <typename Error>
class FailingMesh : public PatchyMesh {
 public:
  std::uint32_t VertexNormalCount() const override { return 3; }
  Normal VertexNormalAt(std::uint32_t index) const override {
    if (index == 2) throw Error();
    return {1, 2, 3};
  }
  std::uint32_t SubdivisionLevel() const override { return 5; }
};

TEST(MeshesTest, AFailedConversionLeavesAPartialRecord) {
  const Exported exported{FailingMesh<NumericConverterException>()};
  // This exception is caught during the export and reported as one writer event. The record keeps
  // the two normals finished before it and nothing of the polygons or the level.
  EXPECT_THAT(exported.events(),
              ElementsAre(std::string("writer: ") + NumericConverterException().what()));
  EXPECT_TRUE(SameAsText(WithoutGeometry(exported.RecordOf<Subdiv>("host")),
                         "polygon_mesh { normals { x: 1 y: 2 z: 3 } normals { x: 1 y: 2 z: 3 } }"));

  // A FileException is not turned into an event: it leaves the constructor and reaches the caller.
  EXPECT_THROW(Exported{FailingMesh<FileException>()}, FileException);
}

// A mesh of nothing but polygons.
class PolygonsOnly : public HostObject<IPolygonMesh> {
 public:
  std::uint32_t VertexCount() const override { return 0; }
  PolygonVertex VertexAt(std::uint32_t /*index*/) const override { return {}; }
  PolygonMeshOrientationEnum MeshOrientation() const override {
    return PolygonMeshOrientationEnum::kClockwise;
  }
};

// Two polygons with an inner loop each. Logs what its polygons are asked, and throws a
// NumericConverterException at the question `failing` about the second.
class AskedMesh : public PolygonsOnly {
 public:
  // The default empty text equals none of the questions, so such a mesh logs without ever
  // throwing.
  explicit AskedMesh(std::string failing = {}) : failing_(std::move(failing)) {}

  std::uint32_t PolygonCount() const override { return 2; }
  IsValueSpecifiedEnum PolygonAt(std::uint32_t index, IPolygon*& polygon) const override {
    polygon = &polygons_[index];
    return kSpecified;
  }
  IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t polygon, std::uint32_t& style) const override {
    Ask(polygon, "style");
    // Styles 5 and 6 cannot be mistaken for the polygon indices 0 and 1 in the record.
    style = 5 + polygon;
    return kSpecified;
  }

  // Logs before it throws, so the failing question is in the log as well. Entries join question
  // and index, as in "style1".
  void Ask(std::uint32_t polygon, const std::string& question) const {
    log.push_back(question + std::to_string(polygon));
    if (polygon == 1 && question == failing_) throw NumericConverterException();
  }

  mutable std::vector<std::string> log;

 private:
  class Polygon : public IPolygonWithInnerLoops {
   public:
    // The inner loop's vertex is 10 or 11, which keeps it apart from the polygon's own lists,
    // where the value is the index 0 or 1.
    Polygon(const AskedMesh& mesh, std::uint32_t index)
        : mesh_(mesh), index_(index), loop_(index + 10) {}
    std::uint32_t VertexCount() const override { return 1; }
    const std::uint32_t* VertexIndices() const override { return Answer("vertices"); }
    const std::uint32_t* VertexNormalIndices() const override { return Answer("normals"); }
    void VertexTextureIndices(std::uint32_t& count, const std::uint32_t*& sets,
                              const std::uint32_t*& indices) const override {
      count = 1;
      // With one texture and one corner both lists have length 1, so the same pointer serves for
      // both.
      sets = indices = Answer("textures");
    }
    // Answer returns the address of a member and so is not null. The count is 1, and going through
    // Answer puts the question in the log.
    std::uint32_t InnerLoopCount() const override { return Answer("loops") ? 1 : 0; }
    IPolygonLoop* InnerLoopAt(std::uint32_t /*index*/) const override { return &loop_; }

   private:
    // The answer is a list of one element, the polygon's index. It points into the polygon stored
    // in the mesh and stays good as long as that does.
    const std::uint32_t* Answer(const char* question) const {
      mesh_.Ask(index_, question);
      return &index_;
    }

    const AskedMesh& mesh_;
    std::uint32_t index_;
    mutable Corner loop_;
  };

  std::string failing_;
  // The polygons refer back to this very mesh. A copied mesh would have polygons that still log to
  // the original, so the tests build the mesh in place.
  mutable std::vector<Polygon> polygons_ = {Polygon(*this, 0), Polygon(*this, 1)};
};

// Copies the polygons and their styles into an empty record, so that comparisons leave out
// geometry and orientation.
Mesh PolygonsOf(const Mesh& record) {
  Mesh polygons;
  *polygons.mutable_polygons() = record.polygons();
  *polygons.mutable_polygon_styles_map() = record.polygon_styles_map();
  return polygons;
}

TEST(MeshesTest, AsksAboutAPolygonInTheOrderOfItsFields) {
  // Kept in a variable of its own because the log is read after the export.
  const AskedMesh mesh;
  const Exported exported(mesh);
  // The style is asked between the normals and the textures, although it goes into the mesh's
  // style map and not into the polygon. The number of inner loops is asked twice.
  EXPECT_THAT(mesh.log,
              ElementsAre("vertices0", "normals0", "style0", "textures0", "loops0", "loops0",
                          "vertices1", "normals1", "style1", "textures1", "loops1", "loops1"));
}

TEST(MeshesTest, AFailureInAPolygonKeepsWhatWasFilledOfIt) {
  // What the first polygon must leave in the record whichever question fails, since failures
  // concern the second alone.
  constexpr char kFirst[] = R"(
      polygons {
        vertex_indices: 0 vertex_normal_indices: 0
        vertex_textures {
          texture_count_per_vertex: 1 vertex_texture_set_indices: 0 vertex_texture_indices: 0
        }
        inner_loops { vertex_indices: 10 }
      }
      polygon_styles_map { key: 0 value: 5 })";
  // Pairs the failing question with what remains of polygon 1. If "style" fails, there is no entry
  // under key 1. If "textures" fails, the entry is already there with value 5 + 1 = 6, because the
  // style was asked earlier.
  const std::pair<const char*, std::string> cases[] = {
      {"normals", "polygons { vertex_indices: 1 }"},
      {"style", "polygons { vertex_indices: 1 vertex_normal_indices: 1 }"},
      {"textures",
       "polygons { vertex_indices: 1 vertex_normal_indices: 1 } "
       "polygon_styles_map { key: 1 value: 6 }"},
      {"loops",
       "polygons { vertex_indices: 1 vertex_normal_indices: 1 vertex_textures { "
       "texture_count_per_vertex: 1 vertex_texture_set_indices: 1 vertex_texture_indices: 1 } } "
       "polygon_styles_map { key: 1 value: 6 }"},
  };
  for (const auto& [failing, second] : cases) {
    SCOPED_TRACE(failing);
    const Exported exported{AskedMesh(failing)};
    EXPECT_THAT(exported.events(),
                ElementsAre(std::string("writer: ") + NumericConverterException().what()));
    const Mesh record = exported.RecordOf<Mesh>("host");
    // The inner parentheses make a std::string first. Without them two character pointers would be
    // added, which does not compile.
    EXPECT_TRUE(SameAsText(PolygonsOf(record), kFirst + (" " + second)));
    EXPECT_EQ(record.mesh_orientation_type(), 0);  // not reached
  }
}

// Has inner loops as either of its two IPolygonWithInnerLoops bases, and none as its plain
// IPolygon, from where the cast is ambiguous.
class Holed : public IPolygonWithInnerLoops {
 public:
  explicit Holed(std::uint32_t vertex) : vertex_(vertex) {}
  std::uint32_t VertexCount() const override { return 1; }
  const std::uint32_t* VertexIndices() const override { return &vertex_; }
  std::uint32_t InnerLoopCount() const override { return 1; }
  IPolygonLoop* InnerLoopAt(std::uint32_t /*index*/) const override { return &loop_; }

 private:
  std::uint32_t vertex_;
  mutable Corner loop_{7};
};
struct LeftHoled : Holed {
  LeftHoled() : Holed(1) {}
};
struct RightHoled : Holed {
  RightHoled() : Holed(2) {}
};
// Contains three separate IPolygon parts with the vertices 0, 1 and 2. A dynamic_cast from the
// Corner part finds two candidates for IPolygonWithInnerLoops and gives null, while one from
// either holed part finds its own base.
struct Tangled : Corner, LeftHoled, RightHoled {
  Tangled() : Corner(0) {}
};

TEST(MeshesTest, TellsInnerLoopsByWhereThePolygonLiesInItsClass) {
  class TangledMesh : public PolygonsOnly {
   public:
    std::uint32_t PolygonCount() const override { return 4; }
    IsValueSpecifiedEnum PolygonAt(std::uint32_t index, IPolygon*& polygon) const override {
      // The four pointers lead into one object and share its dynamic type, but the cast succeeds
      // for the second and fourth alone. An answer remembered by type would be wrong for some of
      // them, and the alternating order brings that out.
      IPolygon* const views[] = {
          static_cast<Corner*>(&tangled_), static_cast<LeftHoled*>(&tangled_),
          static_cast<Corner*>(&tangled_), static_cast<RightHoled*>(&tangled_)};
      polygon = views[index];
      return kSpecified;
    }

   private:
    mutable Tangled tangled_;
  };
  const Exported exported{TangledMesh()};
  EXPECT_TRUE(SameAsText(PolygonsOf(exported.RecordOf<Mesh>("host")), R"(
      polygons { vertex_indices: 0 }
      polygons { vertex_indices: 1 inner_loops { vertex_indices: 7 } }
      polygons { vertex_indices: 0 }
      polygons { vertex_indices: 2 inner_loops { vertex_indices: 7 } }
      polygon_styles_map { key: 0 value: 0 } polygon_styles_map { key: 1 value: 0 }
      polygon_styles_map { key: 2 value: 0 } polygon_styles_map { key: 3 value: 0 })"));
}

// The bytes of each element of a repeated message field, as they stand in the record.
std::vector<std::string> ElementsOf(const std::string& record, int field) {
  // Parsing into unknown fields needs no schema and keeps the bytes of a nested message as they
  // were written. Reading them through the generated class would hide differences in the encoding.
  google::protobuf::UnknownFieldSet fields;
  EXPECT_TRUE(fields.ParseFromString(record));
  std::vector<std::string> elements;
  for (int i = 0; i < fields.field_count(); ++i) {
    if (fields.field(i).number() == field) elements.push_back(fields.field(i).length_delimited());
  }
  return elements;
}

TEST(MeshesTest, WritesPolygonsOfIndexListsAloneAsTheGeneratedCodeWould) {
  // Each length of a varint, at both of its ends.
  static const Indices kEdges = {0,       127,     128,       16383,     16384,
                                 2097151, 2097152, 268435455, 268435456, UINT32_MAX};
  class Lists : public IPolygon {
   public:
    // A null list stands for one the polygon does not have. The vertex list is always kEdges, of
    // which the first `corners` entries count.
    Lists(std::uint32_t corners, const Indices* normals, const Indices* styles)
        : corners_(corners), normals_(normals), styles_(styles) {}
    std::uint32_t VertexCount() const override { return corners_; }
    const std::uint32_t* VertexIndices() const override { return kEdges.data(); }
    const std::uint32_t* VertexNormalIndices() const override {
      return normals_ ? normals_->data() : nullptr;
    }
    const std::uint32_t* VertexStyleIndices() const override {
      return styles_ ? styles_->data() : nullptr;
    }

   private:
    std::uint32_t corners_;
    const Indices* normals_;
    const Indices* styles_;
  };
  class ListsMesh : public PolygonsOnly {
   public:
    std::uint32_t PolygonCount() const override { return polygons_.size(); }
    IsValueSpecifiedEnum PolygonAt(std::uint32_t index, IPolygon*& polygon) const override {
      polygon = &polygons_[index];
      return kSpecified;
    }

   private:
    // Stands before polygons_ because members are initialized in the order of their declaration
    // and the list below uses it.
    const std::uint32_t all_ = static_cast<std::uint32_t>(kEdges.size());
    // Covers vertices alone, then with normals, with normals and styles, and with styles. The last
    // two have more entries behind their pointers than corners, so the corner count has to limit
    // the lists to one entry and to none.
    mutable std::vector<Lists> polygons_ = {
        Lists(all_, nullptr, nullptr), Lists(all_, &kEdges, nullptr), Lists(all_, &kEdges, &kEdges),
        Lists(all_, nullptr, &kEdges), Lists(1, &kEdges, nullptr),    Lists(0, &kEdges, &kEdges)};
  };
  const Exported exported{ListsMesh()};
  const std::string record =
      EntryBytes(exported.path(), RowOf(exported.path(), "host").file_path()).value();
  const std::vector<std::string> elements = ElementsOf(record, Mesh::kPolygonsFieldNumber);
  ASSERT_EQ(elements.size(), 6u);
  // Parses an element with the generated class and serializes it again. Equal bytes mean that
  // field order, packing and number lengths agree with the generated code, which a comparison of
  // parsed records would not show.
  for (const std::string& element : elements) {
    ZYNX::PBIPolygon polygon;
    ASSERT_TRUE(polygon.ParseFromString(element));
    EXPECT_EQ(polygon.SerializeAsString(), element);
  }
  // The numbers of kEdges as text. A varint holds 7 bits per byte, so 127 takes one byte and 128
  // two, 16383 is the last with two, and 4294967295 takes five.
  const std::string edges =
      "[0, 127, 128, 16383, 16384, 2097151, 2097152, 268435455, 268435456, 4294967295]";
  // The one-cornered polygon has just the first number, 0, in its lists. The one without corners
  // is still written as an empty element, so it keeps index 5 and its style entry.
  EXPECT_TRUE(
      SameAsText(PolygonsOf(exported.RecordOf<Mesh>("host")),
                 "polygons { vertex_indices: " + edges + " } polygons { vertex_indices: " + edges +
                     " vertex_normal_indices: " + edges + " } polygons { vertex_indices: " + edges +
                     " vertex_normal_indices: " + edges + " vertex_style_indices: " + edges +
                     " } polygons { vertex_indices: " + edges + " vertex_style_indices: " + edges +
                     " } polygons { vertex_indices: 0 vertex_normal_indices: 0 } "
                     "polygons {} "
                     "polygon_styles_map { key: 0 value: 0 } "
                     "polygon_styles_map { key: 1 value: 0 } "
                     "polygon_styles_map { key: 2 value: 0 } "
                     "polygon_styles_map { key: 3 value: 0 } "
                     "polygon_styles_map { key: 4 value: 0 } "
                     "polygon_styles_map { key: 5 value: 0 }"));
}

}  // namespace
}  // namespace ZYN::test
