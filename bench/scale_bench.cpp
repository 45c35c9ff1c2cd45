// Models of many small objects, and a large point cloud, through the public classes.

#include <functional>
#include <map>
#include <memory>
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
  // Every instance is given the same part, so the model grows in instances and not in parts.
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
    // Refers to an element of the vector, so the instances must all be in place before the
    // assembly is exported.
    return AssemblyChildId(&instances[index]);
  }

  test::HostObject<IPart> part{"part"};
  std::vector<Instance> instances;
};

Model Instances(std::int64_t count) {
  // Shared, because a std::function must be copyable: copies of the model then refer to one
  // assembly instead of duplicating it.
  auto assembly = std::make_shared<Assembly>();
  // Reserved, so that adding instances does not move those already there.
  assembly->instances.reserve(count);
  for (std::int64_t i = 0; i < count; ++i) {
    assembly->instances.emplace_back(Numbered("instance ", i), assembly->part);
  }
  // Hands over the assembly, then the shared part once, then each instance. ExportRoot is left to
  // Write.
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
  // 25 by 10 cells are 250, hence the 500 triangles, on 26 * 11 = 286 vertices. Each mesh needs an
  // id of its own.
  for (std::int64_t i = 0; i < count; ++i) meshes->emplace_back(25, 10, Numbered("mesh ", i));
  return [meshes](ZYNXExporter& exporter) {
    for (const GridMesh& mesh : *meshes) exporter.Export(&mesh);
  };
}

Model Properties(std::int64_t count) {
  auto database = std::make_shared<PropertyDatabase>();
  for (std::int64_t i = 0; i < count; ++i) {
    IValue* value = nullptr;
    // Alternates between two kinds of value: property 4 is a measure of 2.0 with a unit, property
    // 5 a string.
    if (i % 2 == 0) {
      value = new MeasureWithUnit(new ValueDouble(0.5 * static_cast<double>(i)), "millimetre");
    } else {
      value = new ValueWString(u"Reinforced concrete");
    }
    // The value goes to the property and the property to the database. This code deletes neither.
    database->AddProperty(new PropertySingle(Numbered("property ", i), u"A name", value));
  }
  return [database](ZYNXExporter& exporter) {
    const IUniverse universe;
    exporter.Export(&universe);
    exporter.ExportPropertyDatabase(database.get());
  };
}

// Stores no points. Each is computed when the exporter asks for it, so the process holds no list
// of coordinates whose memory would blur the figures.
Model Cloud(std::int64_t count) {
  struct Line : test::HostObject<IPointCloud> {
    explicit Line(std::uint64_t count) : count(count) {}
    std::uint64_t PointCount() const override { return count; }
    void PointAt(std::uint64_t index, double& x, double& y, double& z) const override {
      // The half keeps the first point off zero: index 0 gives 0.5 and index 3 gives 3.5, on all
      // three axes.
      x = y = z = 0.5 + static_cast<double>(index);
    }
    std::uint64_t count;
  };
  return [count](ZYNXExporter& exporter) { test::ExportObject(exporter, Line(count)); };
}

void Write(const Model& model, const path& file) {
  // The exporter is created and destroyed in here, so both are part of the timed export.
  ZYNXExporter exporter(test::PathOf(file));
  model(exporter);
  exporter.ExportRoot();
}

// The keys travel to the new process as text, since a function cannot be passed as an argument.
// They must match the model names given to the cases below.
const std::map<std::string, Model (*)(std::int64_t)> kModels = {{"instances", Instances},
                                                                {"properties", Properties},
                                                                {"meshes", SmallMeshes},
                                                                {"cloud", Cloud}};

// In a new process, with a model's name, its count and the file: builds the model first, as a
// host would have it, and times its export.
void ExportIn(const std::vector<std::string>& arguments) {
  // Building stays outside Measure. A name that is not in the table makes at() throw, and so fails
  // the process.
  const Model model = kModels.at(arguments.at(0))(std::stoll(arguments.at(1)));
  const path file = arguments.at(2);
  remove(file);
  Measure([&] { Write(model, file); });
}

constexpr char kExport[] = "export";
[[maybe_unused]] const bool kDefined = Define(kExport, ExportIn);

// For kExport, with the file that a case of that model and count shares.
std::vector<std::string> Arguments(const benchmark::State& state, const std::string& model) {
  const std::string count = std::to_string(state.range());
  // The order is the one ExportIn reads. The file's name holds both model and count, as in
  // "instances 200000", so cases of different sizes do not overwrite each other while Load and
  // Query find what Export wrote.
  return {model, count, Scratch(model + " " + count)};
}

void Export(benchmark::State& state, const std::string& model) {
  const std::vector<std::string> arguments = Arguments(state, model);
  RunInNewProcesses(state, kExport, arguments);
  // Must follow the runs, since they create the file.
  state.counters["file"] = Bytes(static_cast<double>(std::filesystem::file_size(arguments[2])));
}

// The file that Export writes, written once if that case has not run.
std::string Written(const benchmark::State& state, const std::string& model) {
  const std::vector<std::string> arguments = Arguments(state, model);
  // Runs before the case's own processes and is not timed. It matters when a filter leaves out the
  // matching Export case.
  if (!std::filesystem::exists(arguments[2])) RunOnceInNewProcess(kExport, arguments);
  return arguments[2];
}

void Load(benchmark::State& state, const std::string& model) {
  RunInNewProcesses(state, kLoad, {Written(state, model)});
}

void Query(benchmark::State& state, const std::string& model) {
  RunInNewProcesses(state, kQuery, {Written(state, model)});
}

// The macro joins function and second word to "Export/instances", and each Arg adds its number, as
// in "Export/instances/20000". The ratios below look the figures up by these names. Export comes
// before Load and Query, so its file is normally there for them.
BENCHMARK_CAPTURE(Export, instances, "instances")
    ->Arg(20'000)
    ->Arg(200'000)
    ->Arg(2'000'000)
    ->Apply(InNewProcesses);
BENCHMARK_CAPTURE(Load, instances, "instances")
    ->Arg(20'000)
    ->Arg(200'000)
    ->Arg(2'000'000)
    ->Apply(InNewProcesses);
// Uses 200,000 because its ratio compares it with Load at that same size.
BENCHMARK_CAPTURE(Query, instances, "instances")->Arg(200'000)->Apply(InNewProcesses);
BENCHMARK_CAPTURE(Export, properties, "properties")
    ->Arg(20'000)
    ->Arg(200'000)
    ->Apply(InNewProcesses);
BENCHMARK_CAPTURE(Load, properties, "properties")->Arg(20'000)->Arg(200'000)->Apply(InNewProcesses);
BENCHMARK_CAPTURE(Export, meshes, "meshes")->Arg(200)->Arg(2'000)->Apply(InNewProcesses);
BENCHMARK_CAPTURE(Load, meshes, "meshes")->Arg(200)->Arg(2'000)->Apply(InNewProcesses);
BENCHMARK_CAPTURE(Export, cloud, "cloud")->Arg(2'000'000)->Apply(InNewProcesses);
BENCHMARK_CAPTURE(Load, cloud, "cloud")->Arg(2'000'000)->Apply(InNewProcesses);

// With a comma between each three digits.
std::string Grouped(std::int64_t number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Puts a comma where the digits left are a multiple of three, but not in front: 2000000 has
    // commas before its second and fifth digits and becomes "2,000,000", while 200000 gets no
    // leading one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// Time for ten times the objects.
bool RequireLinear(const std::string& name, std::int64_t count) {
  // The limit of 11 leaves a tenth of room over exact proportion: if 20,000 objects take 50 ms,
  // 200,000 may take 550 ms. Both sizes must be registered as an Arg of the case, because a ratio
  // with a figure missing is not printed at all.
  return Require({name + ": time for " + Grouped(10 * count) + " / " + Grouped(count),
                  name + "/" + std::to_string(10 * count), name + "/" + std::to_string(count), 11});
}

// Instances are checked over two steps, from 20,000 to 200,000 and on to 2,000,000, so growth that
// shows only at the larger size is noticed too. The cloud has a single size and therefore no ratio
// of this kind.
[[maybe_unused]] const bool kRequired[] = {
    Require({"200,000 instances: memory an export adds / file", "Export/instances/200000/added",
             "Export/instances/200000/file", 0.1}),
    Require({"200,000 instances: QueryFile / Load", "Query/instances/200000",
             "Load/instances/200000", 0.05}),
    RequireLinear("Export/instances", 20'000),
    RequireLinear("Export/instances", 200'000),
    RequireLinear("Load/instances", 20'000),
    RequireLinear("Load/instances", 200'000),
    RequireLinear("Export/properties", 20'000),
    RequireLinear("Load/properties", 20'000),
    RequireLinear("Export/meshes", 200),
    RequireLinear("Load/meshes", 200),
};

}  // namespace
}  // namespace ZYN::bench
