// Holds the bulk path against the generated code, on the record that nests deepest.

#include <random>

#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "container/bulk_reader.h"
#include "container/bulk_writer.h"
#include "support/matchers.h"
#include "zynx_iproperty_database.pb.h"
#include "zynx_isubdiv_mesh.pb.h"
#include "zynx_root.pb.h"

namespace ZYN::test {
namespace {

using namespace std::string_literals;
using Mesh = ZYNX::PBIPolygonMesh;
using Subdiv = ZYNX::PBISubdivMesh;
using TextureSet = ZYNX::PBITextureVertexSet;

constexpr char kRecord[] = R"(
  polygon_mesh {
    geometry { object { id: "mesh" } }
    vertices { x: 1 y: 2 z: 3 } vertices {} vertices { y: 4 }
    normals { x: -1 y: 1e300 z: 5e-324 } normals { x: -0.0 }
    texture_vertex_sets { texture_vertices { u: 1 } texture_vertices {} materials { id: "m" } }
    texture_vertex_sets {}
    texture_vertex_sets { dimension: THREE_D texture_vertices { v: 2 w: 0 } }
    polygons {
      vertex_indices: [0, 1, 300]
      vertex_textures { texture_count_per_vertex: 1 vertex_texture_indices: [4, 5, 6] }
      inner_loops { vertex_indices: [7, 8] }
    }
    polygons { vertex_normal_indices: 9 }
    mesh_type: FAN
    lod_id: "lod"
    polygon_styles_map { key: 0 value: 0 }
    polygon_styles_map { key: 1 value: 5000000000 }
  }
  sub_division_level: 2
  edge_crease_weight_map { key: 1 value { map_data { key: 2 value: 0.5 } } })";

// The message that holds what the reader read straight from the buffer.
template <typename Element>
Element FromNumbers(const ElementNumbers& numbers) {
  using google::protobuf::FieldDescriptor;
  Element element;
  const google::protobuf::Reflection& reflection = *Element::GetReflection();
  for (int i = 0; i < Element::descriptor()->field_count(); ++i) {
    const FieldDescriptor* field = Element::descriptor()->field(i);
    if (field->is_repeated() && field->type() == FieldDescriptor::TYPE_UINT64) {
      for (const std::uint32_t number : numbers.List(field->number())) {
        reflection.AddUInt64(&element, field, number);
      }
    } else if (field->type() == FieldDescriptor::TYPE_DOUBLE &&
               (!field->has_presence() || numbers.Has(field->number()))) {
      reflection.SetDouble(&element, field, numbers.Double(field->number()));
    }
  }
  return element;
}

// How many elements took each way.
struct Ways {
  int numbers = 0;
  int messages = 0;
};

// Registers `add` for both ways of the element.
template <typename Element>
void OnEither(BulkReader& reader, int field, Ways& ways, std::function<void(const Element&)> add) {
  reader.OnNumbers<Element>(
      field,
      [&ways, add](const ElementNumbers& numbers) {
        ++ways.numbers;
        add(FromNumbers<Element>(numbers));
      },
      [&ways, add](const Element& element) {
        ++ways.messages;
        add(element);
      });
}

// Puts the elements back where the generated parser would have them.
bool ParseInBulk(const std::string& bytes, int block_size, Subdiv& record, Ways* ways = nullptr) {
  Ways unused;
  Ways& counted = ways ? *ways : unused;
  Mesh elements;
  BulkReader set;
  OnEither<ZYNX::PBTextureVertex>(
      set, TextureSet::kTextureVerticesFieldNumber, counted, [&](const auto& vertex) {
        *elements.mutable_texture_vertex_sets()->rbegin()->add_texture_vertices() = vertex;
      });
  BulkReader mesh;
  OnEither<ZYNX::PBPolygonVertex>(mesh, Mesh::kVerticesFieldNumber, counted,
                                  [&](const auto& vertex) { *elements.add_vertices() = vertex; });
  OnEither<ZYNX::PBNormal>(mesh, Mesh::kNormalsFieldNumber, counted,
                           [&](const auto& normal) { *elements.add_normals() = normal; });
  OnEither<ZYNX::PBIPolygon>(mesh, Mesh::kPolygonsFieldNumber, counted,
                             [&](const auto& polygon) { *elements.add_polygons() = polygon; });
  mesh.OnMapEntry(Mesh::kPolygonStylesMapFieldNumber, [&](std::uint64_t key, std::uint64_t value) {
    (*elements.mutable_polygon_styles_map())[key] = value;
  });
  mesh.OnNested(Mesh::kTextureVertexSetsFieldNumber, set,
                [&] { elements.add_texture_vertex_sets(); });
  BulkReader reader;
  reader.OnNested(Subdiv::kPolygonMeshFieldNumber, mesh);

  google::protobuf::io::ArrayInputStream input(bytes.data(), static_cast<int>(bytes.size()),
                                               block_size);
  if (!reader.Parse(&input, record)) return false;
  if (!record.has_polygon_mesh()) return true;
  Mesh& rest = *record.mutable_polygon_mesh();
  EXPECT_EQ(rest.vertices_size() + rest.normals_size() + rest.polygons_size() +
                rest.polygon_styles_map_size(),
            0);
  for (int i = 0; i < elements.texture_vertex_sets_size(); ++i) {
    *rest.mutable_texture_vertex_sets()->at(i).mutable_texture_vertices() =
        elements.texture_vertex_sets(i).texture_vertices();
  }
  elements.clear_texture_vertex_sets();
  rest.MergeFrom(elements);
  return true;
}

// Unlike the differencer, this takes a NaN for itself, and a map in any order for itself.
std::string CanonicalBytes(const google::protobuf::Message& record) {
  std::string bytes;
  {
    google::protobuf::io::StringOutputStream stream(&bytes);
    google::protobuf::io::CodedOutputStream output(&stream);
    output.SetSerializationDeterministic(true);
    record.SerializeToCodedStream(&output);
  }
  return bytes;
}

// Answers whether the bytes parse.
bool ExpectAgreement(const std::string& bytes) {
  const google::protobuf::LogSilencer silencer;
  Subdiv expected;
  const bool parses = expected.ParseFromString(bytes);
  for (const int block_size : {1, 19, 4096}) {
    Subdiv actual;
    EXPECT_EQ(ParseInBulk(bytes, block_size, actual), parses) << testing::PrintToString(bytes);
    if (parses) {
      EXPECT_EQ(CanonicalBytes(actual), CanonicalBytes(expected)) << testing::PrintToString(bytes);
    }
  }
  return parses;
}

std::string Field(int number, const std::string& payload) {
  google::protobuf::UnknownFieldSet fields;
  fields.AddLengthDelimited(number, payload);
  std::string bytes;
  fields.SerializeToString(&bytes);
  return bytes;
}

// The bytes as the fields of each message that the reader takes apart, or takes as an element.
std::vector<std::string> AtEveryLevel(const std::string& bytes) {
  const auto in_mesh = [](int field, const std::string& payload) {
    return Field(Subdiv::kPolygonMeshFieldNumber, Field(field, payload));
  };
  return {bytes,
          Field(Subdiv::kPolygonMeshFieldNumber, bytes),
          in_mesh(Mesh::kPolygonsFieldNumber, bytes),
          in_mesh(Mesh::kPolygonStylesMapFieldNumber, bytes),
          in_mesh(Mesh::kTextureVertexSetsFieldNumber, bytes),
          in_mesh(Mesh::kTextureVertexSetsFieldNumber,
                  Field(TextureSet::kTextureVerticesFieldNumber, bytes))};
}

// Fields that are odd, damaged, or both, depending on the message that they stand in.
const std::vector<std::string>& OddFields() {
  static const std::vector<std::string> fields = {
      "\x08\x01\x08\x02"s,                                  // unpacked, or a key given twice
      "\x0a\x01\x03\x08\x04\x0a\x01\x05"s,                  // packed and unpacked in turn
      "\x10\x07\x08\x03"s,                                  // the value before the key
      "\x10\x07"s,                                          // no key
      "\x15ghij\x11stuvwxyz"s,                              // wrong wire types
      "\xa0\x06\x01\xa2\x06\x01z"s,                         // unknown fields
      "\x7b\x0a\x00\x12\x01\xff\x08\x09\x7c"s,              // known numbers inside a group
      "\x13\x14"s,                                          // a group under a known number
      "\x7b\x74"s,                                          // closed by another number
      "\x7b"s,                                              // never closed
      "\x7c"s,                                              // never opened
      "\x7c\x7b"s,                                          // closed, then opened
      "\x00"s,                                              // tag 0
      "\x02\x00"s,                                          // field 0
      "\x16\x00"s,                                          // wire type 6
      "\x17\x00"s,                                          // wire type 7
      "\x92\x80\x80\x80\x00\x00"s,                          // a tag padded to five bytes
      "\x92\x80\x80\x80\x70\x00"s,                          // with bits beyond 32
      "\x92\x80\x80\x80\x80\x00\x00"s,                      // padded to six
      "\x12\x80\x80\x80\x80\x00"s,                          // a length padded to five bytes
      "\x12\x80\x80\x80\x80\x80\x00"s,                      // to six
      "\x12\x80\x80\x80\x80\x10"s,                          // of 2^32
      "\x12\xff\xff\xff\xff\x07"s,                          // of 2^31 - 1
      "\x12\x03\x78\x01"s,                                  // past the end of its message
      "\x10\xff\xff\xff\xff\xff\xff\xff\xff\xff\x7f"s,      // a number with bits beyond 64
      "\x10\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x00"s,  // of eleven bytes
      "\x42\x01\xff"s,                                      // ill-formed text
  };
  return fields;
}

TEST(BulkTest, ReadsFieldsInAnyOrderAndSplit) {
  const std::string whole = Parse<Subdiv>(kRecord).SerializeAsString();
  std::string split;
  for (const char* piece :
       {"polygon_mesh { polygon_styles_map { key: 1 value: 7 } }",
        "polygon_mesh { polygons { vertex_indices: 1 } }", "sub_division_level: 3",
        "polygon_mesh { vertices { x: 5 } }", "polygon_mesh { geometry { styles { id: 's' } } }"}) {
    split += Parse<Subdiv>(piece).SerializeAsString();
  }
  for (const std::string& bytes : {""s, whole, split + whole, whole + split}) {
    EXPECT_TRUE(ExpectAgreement(bytes));
  }
}

TEST(BulkTest, AgreesOnOddFields) {
  const std::string whole = Parse<Subdiv>(kRecord).SerializeAsString();
  for (const std::string& field : OddFields()) {
    for (const std::string& bytes : AtEveryLevel(field)) {
      ExpectAgreement(whole + bytes);
      ExpectAgreement(bytes + whole);
    }
  }
}

TEST(BulkTest, AgreesOnEveryTruncation) {
  const Subdiv record = Parse<Subdiv>(kRecord);
  for (const std::string& whole :
       {record.SerializeAsString(), record.polygon_mesh().SerializeAsString()}) {
    for (std::size_t size = 0; size < whole.size(); ++size) {
      for (const std::string& bytes : AtEveryLevel(whole.substr(0, size))) ExpectAgreement(bytes);
    }
  }
}

TEST(BulkTest, AgreesOnTheRecursionLimit) {
  for (std::size_t depth = 96; depth <= 101; ++depth) {
    const std::string groups = std::string(depth, '\x7b') + std::string(depth, '\x7c');
    for (const std::string& bytes : AtEveryLevel(groups)) ExpectAgreement(bytes);
  }
}

TEST(BulkTest, AgreesAroundTheSizeOfElementsParsedInPlace) {
  const auto in_mesh = [](int field, const std::string& payload) {
    return Field(Subdiv::kPolygonMeshFieldNumber, Field(field, payload));
  };
  Ways ways;
  for (std::size_t size = 124; size <= 132; ++size) {
    // Read as numbers, or, with an unknown field or nested groups, as a message.
    const std::string plain = Field(1, std::string(size - 3, '\x01'));
    const std::string unknown = "\xa0\x06\x01"s + Field(1, std::string(size - 6, '\x02'));
    const std::string groups =
        std::string(size / 2 - 1, '\x7b') + std::string(size / 2 - 1, '\x7c') + "\x08\x05"s;
    for (const std::string& polygon : {plain, unknown, groups}) {
      const std::string bytes = in_mesh(Mesh::kPolygonsFieldNumber, polygon.substr(0, size));
      EXPECT_TRUE(ExpectAgreement(bytes));
      Subdiv record;
      ASSERT_TRUE(ParseInBulk(bytes, 4096, record, &ways));
    }
  }
  EXPECT_GT(ways.numbers, 0);
  EXPECT_GT(ways.messages, 0);
}

TEST(BulkTest, RefusesGarbageWhereTheGeneratedParserDoes) {
  const std::string zeros(1 << 20, '\0');
  const auto in_mesh = [](int field, const std::string& payload) {
    return Field(Subdiv::kPolygonMeshFieldNumber, Field(field, payload));
  };
  const std::string cases[] = {
      zeros,
      "\x02\x80\x80\x40"s + zeros,  // field 0
      "\x0f"s + zeros,              // wire type 7
      "\x7c"s + zeros,              // a group never opened
      "\x7b\x74"s + zeros,          // closed by another number
      std::string(101, '\x7b') + zeros,
      Field(Subdiv::kPolygonMeshFieldNumber, zeros),
      in_mesh(Mesh::kPolygonsFieldNumber, zeros),
      in_mesh(Mesh::kVerticesFieldNumber, zeros),
      in_mesh(Mesh::kPolygonStylesMapFieldNumber, zeros),
      // Sub-messages that the reader passes on.
      in_mesh(Mesh::kGeometryFieldNumber, zeros),
      Field(Subdiv::kEdgeCreaseWeightMapFieldNumber, Field(2, zeros)),
      // Longer than the message around it.
      Field(Subdiv::kPolygonMeshFieldNumber, "\x7a\x80\x80\x40"s) + zeros,
  };
  constexpr int kBlockSize = 4096;
  for (const std::string& bytes : cases) {
    const google::protobuf::LogSilencer silencer;
    google::protobuf::io::ArrayInputStream generated(bytes.data(), static_cast<int>(bytes.size()),
                                                     kBlockSize);
    EXPECT_FALSE(Subdiv().ParseFromZeroCopyStream(&generated));
    Subdiv record;
    google::protobuf::io::ArrayInputStream input(bytes.data(), static_cast<int>(bytes.size()),
                                                 kBlockSize);
    BulkReader mesh;
    mesh.OnElement<ZYNX::PBPolygonVertex>(Mesh::kVerticesFieldNumber, [](const auto&) {});
    mesh.OnNumbers<ZYNX::PBIPolygon>(
        Mesh::kPolygonsFieldNumber, [](const auto&) {}, [](const auto&) {});
    mesh.OnMapEntry(Mesh::kPolygonStylesMapFieldNumber, [](auto, auto) {});
    BulkReader reader;
    reader.OnNested(Subdiv::kPolygonMeshFieldNumber, std::move(mesh));
    EXPECT_FALSE(reader.Parse(&input, record));
    EXPECT_LE(input.ByteCount(),
              std::max<std::int64_t>(generated.ByteCount(), std::int64_t{2} * kBlockSize))
        << testing::PrintToString(bytes.substr(0, 8));
  }
}

TEST(BulkTest, AgreesOnMutatedRecords) {
  std::mt19937 random(1);
  const auto below = [&random](std::size_t bound) { return random() % bound; };
  const std::string mesh = Parse<Subdiv>(kRecord).polygon_mesh().SerializeAsString();
  constexpr int kRounds = 5000;
  int sound = 0;
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    std::string bytes = mesh;
    for (std::size_t changes = 1 + below(3); changes > 0; --changes) {
      const std::size_t at = below(bytes.size());
      switch (below(5)) {
        case 0:
          bytes.erase(at, 1 + below(4));
          break;
        case 1:
          bytes.insert(at, OddFields()[below(OddFields().size())]);
          break;
        case 2:
          bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
          break;
        default:
          bytes[at] = static_cast<char>(below(48));
      }
    }
    sound += ExpectAgreement(Field(Subdiv::kPolygonMeshFieldNumber, bytes));
  }
  EXPECT_GT(sound, kRounds / 10);
}

// The object table's entries come as pieces: each a table of one entry, as short ones are parsed
// from a copy and long ones as they stream.
TEST(BulkTest, AgreesOnPieces) {
  using Root = ZYNX::PBRoot;
  using Table = ZYNX::PBSCOTable;
  const auto parse_in_bulk = [](const std::string& bytes, int block_size, Root& record) {
    Table piece, entries;
    BulkReader table;
    table.OnPiece(Table::kObjectidToScoDelegateMapFieldNumber, piece, [&] {
      for (const auto& [id, row] : piece.objectid_to_sco_delegate_map()) {
        (*entries.mutable_objectid_to_sco_delegate_map())[id] = row;
      }
    });
    BulkReader root;
    root.OnNested(Root::kScoTableFieldNumber, std::move(table));
    google::protobuf::io::ArrayInputStream input(bytes.data(), static_cast<int>(bytes.size()),
                                                 block_size);
    if (!root.Parse(&input, record)) return false;
    if (record.has_sco_table()) record.mutable_sco_table()->MergeFrom(entries);
    return true;
  };
  const Root record = Parse<Root>(R"(
    universe_file_path: "universe.zx"
    sco_table {
      objectid_to_sco_delegate_map { key: "a" value { type: PART file_path: "PART@a.zx" } }
      objectid_to_sco_delegate_map { key: "b" value { type: POLYGONMESH file_path: "x" } }
    })");
  const std::string whole = record.SerializeAsString();
  const std::string long_path(200, 'p');
  const auto in_table = [](const std::string& entry) {
    return Field(Root::kScoTableFieldNumber,
                 Field(Table::kObjectidToScoDelegateMapFieldNumber, entry));
  };
  std::vector<std::string> cases = {
      whole,
      whole + in_table("\x0a\x01a\x12\x02\x08\x02"s),  // "a" again, the last one counts
      // A field of two-byte tags that comes twice in a row.
      in_table(Field(1, "c")) + in_table(Field(1, "d")),
      in_table(Field(1, "c") + Field(2, "\x08\x01"s + Field(2, long_path))),
  };
  for (const std::string& field : OddFields()) {
    for (const std::string& inside : {field, Field(2, field), Field(2, Field(2, field))}) {
      cases.push_back(whole + in_table(inside));
      cases.push_back(in_table(inside + long_path));
    }
  }
  for (std::size_t depth = 96; depth <= 101; ++depth) {
    const std::string groups = std::string(depth, '\x7b') + std::string(depth, '\x7c');
    cases.push_back(in_table(groups));
    cases.push_back(in_table(Field(2, groups)));
  }
  for (std::size_t size = 0; size < whole.size(); ++size) cases.push_back(whole.substr(0, size));
  for (const std::string& bytes : cases) {
    const google::protobuf::LogSilencer silencer;
    Root expected;
    const bool parses = expected.ParseFromString(bytes);
    for (const int block_size : {1, 19, 4096}) {
      Root actual;
      EXPECT_EQ(parse_in_bulk(bytes, block_size, actual), parses) << testing::PrintToString(bytes);
      if (parses) {
        EXPECT_EQ(CanonicalBytes(actual), CanonicalBytes(expected))
            << testing::PrintToString(bytes);
      }
    }
  }
}

// The property database's entries, most read in place and the others as pieces, against the
// generated map, which keeps the last value of each key.
TEST(BulkTest, AgreesOnTextMaps) {
  using Database = ZYNX::PBPropertyDatabase;
  int in_place = 0;
  const auto parse_in_bulk = [&in_place](const std::string& bytes, int block_size,
                                         Database& record) {
    ZYNX::PBIProperty value;
    Database piece, entries;
    BulkReader reader;
    reader.OnTextMap(
        Database::kPropertiesFieldNumber, value,
        [&](std::string_view key) {
          ++in_place;
          (*entries.mutable_properties())[std::string(key)] = value;
        },
        piece,
        [&] {
          for (const auto& [key, entry] : piece.properties()) {
            (*entries.mutable_properties())[key] = entry;
          }
        });
    google::protobuf::io::ArrayInputStream input(bytes.data(), static_cast<int>(bytes.size()),
                                                 block_size);
    if (!reader.Parse(&input, record)) return false;
    record.MergeFrom(entries);
    return true;
  };
  const auto entry = [](const std::string& bytes) {
    return Field(Database::kPropertiesFieldNumber, bytes);
  };
  // A key, then a value whose property has this id and packs `packed`.
  const auto plain = [&entry](const std::string& key, const std::string& id,
                              const std::string& packed = "") {
    return entry(Field(1, key) + Field(2, Field(1, id) + Field(2, packed)));
  };
  const std::string whole = plain("a", "first") + plain("b", "second", Field(1, "type/x"));
  std::vector<std::string> cases = {
      whole,
      whole + plain("a", "again"),
      plain("a", "1") + entry(Field(2, Field(1, "2")) + Field(1, "a")) + plain("b", "3"),
      entry(Field(2, Field(1, "2")) + Field(1, "a")) + plain("a", "1"),
      entry("") + entry("") + whole + entry(""),
      plain("", "empty") + entry(""),
      entry("") + plain("", "empty"),
      entry(Field(1, "k")) + entry(Field(1, "k")),
      entry(Field(2, Field(1, "v"))) + entry(Field(2, "")),
      entry(Field(1, "a") + Field(1, "b") + Field(2, Field(1, "twice"))),
      entry(Field(1, "a") + Field(2, Field(1, "x")) + Field(2, Field(1, "y"))),
      plain("caf\xC3\xA9", "1") + plain("caf\xC3\xA9", "2"),
      plain("nul\0"s, "1") + plain("nul"s, "2"),
      whole + plain("\xFF", "1"),
      whole + plain("a", "\xFF"),
      whole + plain("a", "1", "\x80"),  // the Any's bytes are parsed when converted
      whole + plain("a", "1", Field(1, "\xFF")),
      whole + plain(std::string(300, 'k'), std::string(300, 'i')),
  };
  for (int i = 0; i < 300; ++i) cases.back() += plain(std::to_string(i % 7), std::to_string(i));
  for (const std::string& field : OddFields()) {
    for (const std::string& inside :
         {field, Field(1, "a") + field, Field(2, field), Field(2, Field(2, field))}) {
      cases.push_back(whole + entry(inside));
      cases.push_back(entry(inside) + whole);
    }
  }
  for (std::size_t depth = 95; depth <= 101; ++depth) {
    const std::string groups = std::string(depth, '\x7b') + std::string(depth, '\x7c');
    cases.push_back(entry(Field(2, groups)));
    cases.push_back(entry(Field(1, "a") + Field(2, Field(2, groups))));
  }
  for (std::size_t size = 0; size < whole.size(); ++size) cases.push_back(whole.substr(0, size));
  for (const std::string& bytes : cases) {
    const google::protobuf::LogSilencer silencer;
    Database expected;
    const bool parses = expected.ParseFromString(bytes);
    for (const int block_size : {1, 19, 4096}) {
      Database actual;
      EXPECT_EQ(parse_in_bulk(bytes, block_size, actual), parses) << testing::PrintToString(bytes);
      if (parses) {
        EXPECT_EQ(CanonicalBytes(actual), CanonicalBytes(expected))
            << testing::PrintToString(bytes);
      }
    }
  }
  EXPECT_GT(in_place, 1000);
}

TEST(BulkTest, WritesWhatTheWholeMessageHolds) {
  Subdiv expected = Parse<Subdiv>(kRecord);
  // Lengths of one, two and three bytes.
  for (const int corners : {100, 200, 20000}) {
    expected.mutable_polygon_mesh()->add_polygons()->mutable_vertex_indices()->Resize(corners, 1);
  }
  const Mesh& source = expected.polygon_mesh();
  Subdiv record = expected;
  record.clear_polygon_mesh();
  Mesh mesh = source;
  mesh.clear_polygons();
  mesh.clear_polygon_styles_map();

  BulkWriter writer;
  const auto fill = [&] {
    for (const auto& polygon : source.polygons()) writer.Add(Mesh::kPolygonsFieldNumber, polygon);
    for (const auto& [key, value] : source.polygon_styles_map()) {
      writer.AddMapEntry(Mesh::kPolygonStylesMapFieldNumber, key, value);
    }
    throw std::runtime_error("What was filled so far stays.");
  };
  EXPECT_THROW(writer.AddNested(Subdiv::kPolygonMeshFieldNumber, mesh, fill), std::runtime_error);

  const std::string bytes = std::move(writer).Finish(record).value();
  EXPECT_EQ(bytes.size(), expected.ByteSizeLong());
  ASSERT_TRUE(record.ParseFromString(bytes));
  EXPECT_TRUE(SameRecord(record, expected));
}

}  // namespace
}  // namespace ZYN::test
