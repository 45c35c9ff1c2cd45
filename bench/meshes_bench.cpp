// A mesh of a million triangles through the public classes, against a baseline that does the same
// work with one whole generated message.

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "grid_mesh.h"
#include "harness.h"
#include "reader/objects/polygons.h"
#include "support/round_trip.h"
#include "zynx_ipolygon_mesh.pb.h"

namespace ZYN::bench {
namespace {

using std::filesystem::path;

const GridMesh& Grid() {
  static const GridMesh grid(708, 708);
  return grid;
}

void Check(bool succeeded, const char* step) {
  if (!succeeded) throw std::runtime_error(std::string("Failed: ") + step);
}

void Checksum(const std::string& bytes) {
  benchmark::DoNotOptimize(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

void Export(const IPolygonMesh& mesh, const path& file) {
  ZYNXExporter exporter(test::PathOf(file));
  exporter.Export(&mesh);
  exporter.ExportRoot();
}

void SetCoordinates(auto* record, const auto& value) {
  record->set_x(value.X());
  record->set_y(value.Y());
  record->set_z(value.Z());
}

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
    entry->mutable_vertex_normal_indices()->Add(normals, normals + polygon->VertexCount());
    (*record.mutable_polygon_styles_map())[i] = 0;
  }
  const std::string bytes = record.SerializeAsString();
  Checksum(bytes);
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Check(write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes), "write");
  Check(fsync(descriptor) == 0 && close(descriptor) == 0, "sync");
}

// Copies out into what a loaded mesh holds, so that only the way there differs.
MeshShape LoadWholeMessage(const path& file) {
  std::string bytes(file_size(file), '\0');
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
  shape.style_of_polygon.resize(shape.polygons.size());
  for (const auto& [polygon, style] : record.polygon_styles_map()) {
    shape.style_of_polygon[polygon] = style;
  }
  return shape;
}

// In each case, what is set up or torn down outside the loop is not timed.

void TimeExport(benchmark::State& state, void (*write)(const IPolygonMesh&, const path&)) {
  const GridMesh& grid = Grid();
  const test::TempFolder folder;
  for ([[maybe_unused]] auto _ : state) write(grid, folder / "grid");
  state.counters["file"] = static_cast<double>(file_size(folder / "grid"));
}

void MeshExport(benchmark::State& state) { TimeExport(state, Export); }
void MeshExportBaseline(benchmark::State& state) { TimeExport(state, ExportWholeMessage); }

void MeshLoad(benchmark::State& state) {
  const test::TempFolder folder;
  Export(Grid(), folder / "grid");
  std::optional<test::Import> model;
  for ([[maybe_unused]] auto _ : state) model.emplace(folder / "grid");
  Check(
      model && model->collector().Get<IPolygonMesh>("grid").PolygonCount() == Grid().PolygonCount(),
      "load");
}

void MeshLoadBaseline(benchmark::State& state) {
  const test::TempFolder folder;
  ExportWholeMessage(Grid(), folder / "grid");
  MeshShape shape;
  for ([[maybe_unused]] auto _ : state) shape = LoadWholeMessage(folder / "grid");
  Check(shape.polygons.size() == Grid().PolygonCount(), "load");
}

void MeshLoadInNewProcess(benchmark::State& state) {
  const test::TempFolder folder;
  Export(Grid(), folder / "grid");
  for ([[maybe_unused]] auto _ : state) {
    state.counters["peak"] = static_cast<double>(PeakMemoryOfLoading(folder / "grid"));
  }
  state.counters["file"] = static_cast<double>(file_size(folder / "grid"));
}

BENCHMARK(MeshExport)->Apply(WholeOperation);
BENCHMARK(MeshExportBaseline)->Apply(WholeOperation);
BENCHMARK(MeshLoad)->Apply(WholeOperation);
BENCHMARK(MeshLoadBaseline)->Apply(WholeOperation);
BENCHMARK(MeshLoadInNewProcess)->Apply(WholeOperation);

[[maybe_unused]] const bool kRequired[] = {
    Require({"Mesh: export time / baseline", "MeshExport", "MeshExportBaseline", 0.5}),
    Require({"Mesh: load time / baseline", "MeshLoad", "MeshLoadBaseline", 0.5}),
    Require({"Mesh: peak memory of loading / file size", "MeshLoadInNewProcess/peak",
             "MeshLoadInNewProcess/file", 4}),
};

}  // namespace
}  // namespace ZYN::bench
