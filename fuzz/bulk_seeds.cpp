/*
 * Builds protobuf bytes with broken framing and writes them as seeds, each behind the selector
 * byte that the record fuzzer expects. Each damage follows a sound mesh, alone and nested in a
 * subdivision mesh, and also stands by itself as a point cloud, a root and a property database.
 * Two more seeds are well framed but repeat their keys many times.
 */
#include "bulk_seeds.h"

#include <string>
#include <utility>

#include <google/protobuf/unknown_field_set.h>

#include "selectors.h"
#include "support/files.h"
#include "zynx_isubdiv_mesh.pb.h"

namespace ZYN::fuzz {
namespace {

using namespace std::string_literals;
using Mesh = ZYNX::PBIPolygonMesh;

// Wraps the payload as one length-delimited field: Field(1, "id") gives the bytes 0a 02 69 64. The
// payload is not inspected, so a damaged one still gets a correct length around it, and nested
// calls build nested messages.
std::string Field(int number, const std::string& payload) {
  google::protobuf::UnknownFieldSet fields;
  fields.AddLengthDelimited(number, payload);
  std::string bytes;
  fields.SerializeToString(&bytes);
  return bytes;
}

// A small mesh, so that a seed's damage comes after fields that parse.
std::string SoundMesh() {
  Mesh mesh;
  for (int i = 0; i < 3; ++i) {
    auto* vertex = mesh.add_vertices();
    vertex->set_x(i + 0.5);
    vertex->set_y(1);
    auto* polygon = mesh.add_polygons();
    for (const int corner : {0, 1, 2}) polygon->add_vertex_indices(corner);
    (*mesh.mutable_polygon_styles_map())[i] = 0;
  }
  return mesh.SerializeAsString();
}

}  // namespace

void WriteBulkSeeds(const std::filesystem::path& folder) {
  const std::string mesh = SoundMesh();
  const std::string zeros(4096, '\0');
  // A tag is the field number times 8 plus the wire type. So 0x02 is field 0, 0x0f is field 1 with
  // the undefined wire type 7, 0x7b opens group 15, 0x7c closes it and 0x74 closes group 14. The
  // nested groups go one deeper than protobuf's default limit of 100. The s suffix keeps zero
  // bytes that a plain literal would end at.
  const std::pair<const char*, std::string> damages[] = {
      {"zeros", zeros},
      {"field-0", "\x02\x04zzzz"s},
      {"wire-type-7", "\x0f"s},
      {"group-never-opened", "\x7c"s},
      {"group-closed-by-another", "\x7b\x74"s},
      {"groups-too-deep", std::string(101, '\x7b') + std::string(101, '\x7c')},
      {"polygon-of-zeros", Field(Mesh::kPolygonsFieldNumber, zeros)},
      {"polygon-with-field-0", Field(Mesh::kPolygonsFieldNumber, "\x0a\x01\x01\x02\x00"s)},
      {"polygon-of-129-bytes",
       Field(Mesh::kPolygonsFieldNumber, "\xa0\x06\x01"s + Field(1, std::string(123, '\x01')))},
      {"style-entry-with-field-0", Field(Mesh::kPolygonStylesMapFieldNumber, "\x08\x01\x00"s)},
      {"geometry-of-zeros", Field(Mesh::kGeometryFieldNumber, zeros)},
      {"longer-than-its-message", Field(Mesh::kVerticesFieldNumber, "\x09\x80\x80\x40"s)},
  };
  // These become the first byte, which the record fuzzer casts to ObjectKind, so they have to
  // match the kind codes.
  constexpr int kPolygonMesh = 11;
  constexpr int kSubdivMesh = 18;
  constexpr int kPointCloud = 19;
  for (const auto& [name, damage] : damages) {
    const std::string bytes = mesh + damage;
    test::WriteFile(folder / ("bulk-mesh-"s + name), static_cast<char>(kPolygonMesh) + bytes);
    test::WriteFile(folder / ("bulk-subdiv-"s + name),
                    static_cast<char>(kSubdivMesh) +
                        Field(ZYNX::PBISubdivMesh::kPolygonMeshFieldNumber, bytes));
    // The same bytes mean other fields in these records, and break their framing all the same.
    test::WriteFile(folder / ("bulk-cloud-"s + name), static_cast<char>(kPointCloud) + damage);
    // Selects kFixedRecords[0], the root; the + 2 below selects the property database.
    test::WriteFile(folder / ("bulk-root-"s + name), static_cast<char>(kKindCount) + damage);
    test::WriteFile(folder / ("bulk-properties-"s + name),
                    static_cast<char>(kKindCount + 2) + damage);
  }
  // Roots and property databases that say keys again, in the usual form of an entry and in others.
  const auto entry = [](const std::string& bytes) { return Field(1, bytes); };
  // The key is field 1 and the value field 2, as in every protobuf map entry.
  const std::string row = entry(Field(1, "id") + Field(2, "\x08\x03"s + Field(2, "part.zx")));
  const std::string property = entry(Field(1, "key") + Field(2, Field(1, "id")));
  std::string rows, properties;
  for (int i = 0; i < 100; ++i) {
    // Each round adds four entries: a usual one, an empty one, one without a value, and one with
    // its value before its key.
    rows += row + entry("") + entry(Field(1, "id")) + entry(Field(2, "\x08\x02"s) + Field(1, "id"));
    properties += property + entry("") + entry(Field(1, "key")) +
                  entry(Field(2, Field(1, "other")) + Field(1, "key"));
  }
  constexpr int kTable = 20;
  // The table field comes twice, so the id is repeated across two tables as well as within the
  // first.
  test::WriteFile(folder / "bulk-root-repeated-ids",
                  static_cast<char>(kKindCount) + Field(kTable, rows) + Field(kTable, row));
  test::WriteFile(folder / "bulk-properties-repeated-keys",
                  static_cast<char>(kKindCount + 2) + properties);
}

}  // namespace ZYN::fuzz
