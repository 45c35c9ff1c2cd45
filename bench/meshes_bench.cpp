// A mesh of a million triangles through the public classes, against a baseline that does the same
// work with one whole generated message.

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid_mesh.h"
#include "harness.h"
#include "reader/objects/polygons.h"
#include "support/round_trip.h"
#include "zynx_ipolygon_mesh.pb.h"

namespace ZYN::bench {
namespace {

using std::filesystem::path;

// 708 * 708 cells give 1,002,528 triangles on 709 * 709 = 502,681 vertices. Built on the first
// call, so a process that never asks for the grid does not pay for it.
const GridMesh& Grid() {
  static const GridMesh grid(708, 708);
  return grid;
}

void Check(bool succeeded, const char* step) {
  if (!succeeded) throw std::runtime_error(std::string("Failed: ") + step);
}

void Checksum(const std::string& bytes) {
  // Nothing reads the checksum. DoNotOptimize keeps the compiler from dropping the work.
  benchmark::DoNotOptimize(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

void Export(const IPolygonMesh& mesh, const path& file) {
  // The exporter is local, so its destruction falls within the time that the caller measures.
  ZYNXExporter exporter(test::PathOf(file));
  exporter.Export(&mesh);
  exporter.ExportRoot();
}

// A template, because vertices and normals have different record types with the same three
// setters.
void SetCoordinates(auto* record, const auto& value) {
  record->set_x(value.X());
  record->set_y(value.Y());
  record->set_z(value.Z());
}

// Builds the complete record and then its complete serialized bytes before the first write, so
// both are in memory at once.
void ExportWholeMessage(const IPolygonMesh& mesh, const path& file) {
  ZYNX::PBIPolygonMesh record;
  for (std::uint32_t i = 0; i < mesh.VertexCount(); ++i) {
    SetCoordinates(record.add_vertices(), mesh.VertexAt(i));
  }
  for (std::uint32_t i = 0; i < mesh.VertexNormalCount(); ++i) {
    SetCoordinates(record.add_normals(), mesh.VertexNormalAt(i));
  }
  for (std::uint32_t i = 0; i < mesh.PolygonCount(); ++i) {
    IPolygon* polygon = nullptr;
    mesh.PolygonAt(i, polygon);
    const std::uint32_t* vertices = polygon->VertexIndices();
    const std::uint32_t* normals = polygon->VertexNormalIndices();
    ZYNX::PBIPolygon* entry = record.add_polygons();
    entry->mutable_vertex_indices()->Add(vertices, vertices + polygon->VertexCount());
    // Uses the vertex count for the normals too: a polygon has one normal index per corner. The
    // style map then gets an entry for every polygon, keyed by its index.
    entry->mutable_vertex_normal_indices()->Add(normals, normals + polygon->VertexCount());
    (*record.mutable_polygon_styles_map())[i] = 0;
  }
  const std::string bytes = record.SerializeAsString();
  Checksum(bytes);
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Also catches a failed open, since writing to descriptor -1 fails. A write that stops short
  // counts as a failure too.
  Check(write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes), "write");
  // Waits until the data is on the disk, so the baseline's time includes that.
  Check(fsync(descriptor) == 0 && close(descriptor) == 0, "sync");
}

// Copies out into what a loaded mesh holds, so that only the way there differs.
MeshShape LoadWholeMessage(const path& file) {
  std::string bytes(file_size(file), '\0');
  // A file that yields fewer bytes than its size sets the fail bit, so a partial read does not
  // reach the parser.
  Check(!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)).fail(),
        "read");
  Checksum(bytes);
  ZYNX::PBIPolygonMesh record;
  Check(record.ParseFromString(bytes), "parse");

  MeshShape shape;
  PolygonBuilder builder;
  shape.vertices = ListOf(record.vertices(), CoordinatesOf<PolygonVertex, ZYNX::PBPolygonVertex>);
  shape.normals = ListOf(record.normals(), CoordinatesOf<Normal, ZYNX::PBNormal>);
  shape.polygons =
      ListOf(record.polygons(), [&](const auto& entry) { return builder.Build(entry); });
  // Sized first, because a protobuf map comes in no particular order and each style is stored at
  // its polygon's index. The keys must be below the number of polygons.
  shape.style_of_polygon.resize(shape.polygons.size());
  for (const auto& [polygon, style] : record.polygon_styles_map()) {
    shape.style_of_polygon[polygon] = style;
  }
  return shape;
}

// In a new process: each builds the mesh first, as a host would have it, and times the rest.

void MeshExportIn(const std::vector<std::string>& arguments) {
  const path file = arguments.at(0);
  // Removed before the clock starts, so each run creates its file anew instead of overwriting the
  // last one.
  remove(file);
  // Has to come before Measure. The first call builds the grid, which would otherwise count as
  // part of the export.
  const GridMesh& grid = Grid();
  Measure([&] { Export(grid, file); });
}

void MeshExportBaselineIn(const std::vector<std::string>& arguments) {
  const path file = arguments.at(0);
  remove(file);
  const GridMesh& grid = Grid();
  Measure([&] { ExportWholeMessage(grid, file); });
}

void MeshLoadBaselineIn(const std::vector<std::string>& arguments) {
  // Lives outside the lambda, so freeing the shape is not timed.
  MeshShape shape;
  Measure([&] { shape = LoadWholeMessage(arguments.at(0)); });
  // Here the grid is built only after the measurement: it serves just for the expected count, and
  // its memory must not be in the figures.
  Check(shape.polygons.size() == Grid().PolygonCount(), "load");
}

// Each name identifies the operation in the new process and also, through Scratch, the file that
// the export cases write and the load cases read.
constexpr char kMeshExport[] = "mesh-export";
constexpr char kMeshExportBaseline[] = "mesh-export-baseline";
constexpr char kMeshLoadBaseline[] = "mesh-load-baseline";

[[maybe_unused]] const bool kDefined[] = {
    Define(kMeshExport, MeshExportIn),
    Define(kMeshExportBaseline, MeshExportBaselineIn),
    Define(kMeshLoadBaseline, MeshLoadBaselineIn),
};

// The file that the export writes, written once if no case has yet.
path Written(const char* operation) {
  path file = Scratch(operation);
  // The export cases are registered first and normally leave the file behind. When a filter
  // selects only a load case, this makes the file, outside the measured time.
  if (!exists(file)) RunOnceInNewProcess(operation, {file});
  return file;
}

void TimeExport(benchmark::State& state, const char* operation) {
  const path file = Scratch(operation);
  RunInNewProcesses(state, operation, {file});
  // The size of the file that the last run wrote. It can be read only after RunInNewProcesses has
  // returned.
  state.counters["file"] = Bytes(static_cast<double>(file_size(file)));
}

void MeshExport(benchmark::State& state) { TimeExport(state, kMeshExport); }
void MeshExportBaseline(benchmark::State& state) { TimeExport(state, kMeshExportBaseline); }

void MeshLoad(benchmark::State& state) {
  const path file = Written(kMeshExport);
  RunInNewProcesses(state, kLoad, {file});
  // Also the denominator of the "MeshLoad/file" ratio below, so it must keep this name.
  state.counters["file"] = Bytes(static_cast<double>(file_size(file)));
}

void MeshLoadBaseline(benchmark::State& state) {
  RunInNewProcesses(state, kMeshLoadBaseline, {Written(kMeshExportBaseline)});
}

// The function names become the names of the figures. Renaming one without its entries in
// kRequired would make those ratios silently disappear from the output.
BENCHMARK(MeshExport)->Apply(InNewProcesses);
BENCHMARK(MeshExportBaseline)->Apply(InNewProcesses);
BENCHMARK(MeshLoad)->Apply(InNewProcesses);
BENCHMARK(MeshLoadBaseline)->Apply(InNewProcesses);

// The last number is the limit: with 0.15, a baseline of 1000 ms allows an export of 150 ms; with
// 2.4, a file of 30 MiB allows a peak of 72 MiB.
[[maybe_unused]] const bool kRequired[] = {
    Require({"Mesh: export, synced / baseline", "MeshExport", "MeshExportBaseline", 0.15}),
    Require({"Mesh: Load / baseline", "MeshLoad", "MeshLoadBaseline", 0.20}),
    Require({"Mesh: peak memory of a process that loads it / file", "MeshLoad/peak",
             "MeshLoad/file", 2.4}),
};

}  // namespace
}  // namespace ZYN::bench
