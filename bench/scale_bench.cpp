// Models of many small objects, and a large point cloud, through the public classes.

#include <malloc.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grid_mesh.h"
#include "harness.h"
#include "support/round_trip.h"

namespace ZYN::bench {
namespace {

using std::filesystem::path;

// Hands a model that is already built to an exporter.
using Model = std::function<void(ZYNXExporter&)>;

UTF8String Numbered(const char* name, std::int64_t number) {
  return UTF8String(name + std::to_string(number));
}

class Instance : public test::HostObject<IInstance> {
 public:
  Instance(UTF8String id, const IPart& part) : HostObject(std::move(id)), child_(&part) {}
  UTF16String Label() const override { return u"Hexagon bolt M8 x 40"; }
  const Matrix3d* Transform() const override { return &transform_; }
  InstanceChildId ChildId() const override { return child_; }

 private:
  Matrix3d transform_ = test::CountingMatrix(1);
  InstanceChildId child_;
};

struct Assembly : test::HostObject<IAssembly> {
  std::uint64_t ChildCount() const override { return instances.size(); }
  AssemblyChildId ChildId(std::uint64_t index) const override {
    return AssemblyChildId(&instances[index]);
  }

  test::HostObject<IPart> part{"part"};
  std::vector<Instance> instances;
};

Model Instances(std::int64_t count) {
  auto assembly = std::make_shared<Assembly>();
  assembly->instances.reserve(count);
  for (std::int64_t i = 0; i < count; ++i) {
    assembly->instances.emplace_back(Numbered("instance ", i), assembly->part);
  }
  return [assembly](ZYNXExporter& exporter) {
    exporter.Export(assembly.get());
    exporter.Export(&assembly->part);
    for (const Instance& instance : assembly->instances) exporter.Export(&instance);
  };
}

// Of 500 triangles each.
Model SmallMeshes(std::int64_t count) {
  auto meshes = std::make_shared<std::vector<GridMesh>>();
  meshes->reserve(count);
  for (std::int64_t i = 0; i < count; ++i) meshes->emplace_back(25, 10, Numbered("mesh ", i));
  return [meshes](ZYNXExporter& exporter) {
    for (const GridMesh& mesh : *meshes) exporter.Export(&mesh);
  };
}

Model Properties(std::int64_t count) {
  auto database = std::make_shared<PropertyDatabase>();
  for (std::int64_t i = 0; i < count; ++i) {
    IValue* value = nullptr;
    if (i % 2 == 0) {
      value = new MeasureWithUnit(new ValueDouble(0.5 * static_cast<double>(i)), "millimetre");
    } else {
      value = new ValueWString(u"Reinforced concrete");
    }
    database->AddProperty(new PropertySingle(Numbered("property ", i), u"A name", value));
  }
  return [database](ZYNXExporter& exporter) {
    const IUniverse universe;
    exporter.Export(&universe);
    exporter.ExportPropertyDatabase(database.get());
  };
}

Model Cloud(std::int64_t count) {
  struct Line : test::HostObject<IPointCloud> {
    explicit Line(std::uint64_t count) : count(count) {}
    std::uint64_t PointCount() const override { return count; }
    void PointAt(std::uint64_t index, double& x, double& y, double& z) const override {
      x = y = z = 0.5 + static_cast<double>(index);
    }
    std::uint64_t count;
  };
  return [count](ZYNXExporter& exporter) { test::ExportObject(exporter, Line(count)); };
}

void Write(const Model& model, const path& file) {
  ZYNXExporter exporter(test::PathOf(file));
  model(exporter);
  exporter.ExportRoot();
}

// Otherwise a small case reuses the pages of the run before it, and only a large one pays for new.
void StartWithColdHeap() { malloc_trim(0); }

void Export(benchmark::State& state, Model (*make)(std::int64_t)) {
  const test::TempFolder folder;
  const Model model = make(state.range());
  StartWithColdHeap();
  for ([[maybe_unused]] auto _ : state) Write(model, folder / "model");
}

void Load(benchmark::State& state, Model (*make)(std::int64_t)) {
  const test::TempFolder folder;
  Write(make(state.range()), folder / "model");
  std::optional<test::Import> model;
  StartWithColdHeap();
  for ([[maybe_unused]] auto _ : state) model.emplace(folder / "model");
}

void Query(benchmark::State& state, Model (*make)(std::int64_t)) {
  const test::TempFolder folder;
  Write(make(state.range()), folder / "model");
  StartWithColdHeap();
  for ([[maybe_unused]] auto _ : state) ZYNXImporter(test::PathOf(folder / "model")).QueryFile();
}

BENCHMARK_CAPTURE(Export, instances, Instances)->Arg(20'000)->Arg(200'000)->Apply(WholeOperation);
BENCHMARK_CAPTURE(Load, instances, Instances)->Arg(20'000)->Arg(200'000)->Apply(WholeOperation);
BENCHMARK_CAPTURE(Query, instances, Instances)->Arg(200'000)->Apply(WholeOperation);
BENCHMARK_CAPTURE(Export, properties, Properties)->Arg(20'000)->Arg(200'000)->Apply(WholeOperation);
BENCHMARK_CAPTURE(Load, properties, Properties)->Arg(20'000)->Arg(200'000)->Apply(WholeOperation);
BENCHMARK_CAPTURE(Export, meshes, SmallMeshes)->Arg(2'000)->Apply(WholeOperation);
BENCHMARK_CAPTURE(Load, meshes, SmallMeshes)->Arg(2'000)->Apply(WholeOperation);
BENCHMARK_CAPTURE(Export, cloud, Cloud)->Arg(2'000'000)->Apply(WholeOperation);
BENCHMARK_CAPTURE(Load, cloud, Cloud)->Arg(2'000'000)->Apply(WholeOperation);

bool RequireLinear(const std::string& name) {
  return Require({name + ": time for 200,000 / 20,000", name + "/200000", name + "/20000", 14});
}

[[maybe_unused]] const bool kRequired[] = {
    RequireLinear("Export/instances"), RequireLinear("Load/instances"),
    RequireLinear("Export/properties"), RequireLinear("Load/properties")};

}  // namespace
}  // namespace ZYN::bench
