#include "support/host.h"

namespace ZYN::test {
namespace {

std::string NameOf(ComponentRoleEnum role) {
  if (role == ComponentRoleEnum::kReader) return "reader";
  return role == ComponentRoleEnum::kWriter ? "writer" : "unknown";
}

class ExportVisitor : public ObjectVisitor {
 public:
  explicit ExportVisitor(const ZYNXExporter& exporter) : exporter_(exporter) {}

  void Visit(const IAnimation* object) override { exporter_.Export(object); }
  void Visit(const IAnnotationCallout* object) override { exporter_.Export(object); }
  void Visit(const IAnnotationCalloutElement* object) override { exporter_.Export(object); }
  void Visit(const IAssembly* object) override { exporter_.Export(object); }
  void Visit(const IAssemblyFeatureOverride* object) override { exporter_.Export(object); }
  void Visit(const IBrep* object) override { exporter_.Export(object); }
  void Visit(const ICamera* object) override { exporter_.Export(object); }
  void Visit(const IConfig* object) override { exporter_.Export(object); }
  void Visit(const ICoordSys* object) override { exporter_.Export(object); }
  void Visit(const ICurve* object) override { exporter_.Export(object); }
  void Visit(const IExtensionGeometry* object) override { exporter_.Export(object); }
  void Visit(const IFile* object) override { exporter_.Export(object); }
  void Visit(const IGenericObject* object) override { exporter_.Export(object); }
  void Visit(const IGeometricSet* object) override { exporter_.Export(object); }
  void Visit(const IGroup* object) override { exporter_.Export(object); }
  void Visit(const IInstance* object) override { exporter_.Export(object); }
  void Visit(const ILayer* object) override { exporter_.Export(object); }
  void Visit(const ILight* object) override { exporter_.Export(object); }
  void Visit(const ILod* object) override { exporter_.Export(object); }
  void Visit(const IMaterial* object) override { exporter_.Export(object); }
  void Visit(const IMaterialTexture* object) override { exporter_.Export(object); }
  void Visit(const IPart* object) override { exporter_.Export(object); }
  void Visit(const IPoint* object) override { exporter_.Export(object); }
  void Visit(const IPointCloud* object) override { exporter_.Export(object); }
  void Visit(const IPolygonMesh* object) override { exporter_.Export(object); }
  void Visit(const IRenderStyle* object) override { exporter_.Export(object); }
  void Visit(const ISketch* object) override { exporter_.Export(object); }
  void Visit(const IView* object) override { exporter_.Export(object); }
  void Visit(const IWorkAxis* object) override { exporter_.Export(object); }
  void Visit(const IWorkPlane* object) override { exporter_.Export(object); }
  void Visit(const IWorkPoint* object) override { exporter_.Export(object); }

 private:
  const ZYNXExporter& exporter_;
};

}  // namespace

void EventLog::PostWarning(const GeneralWarningEvent* event) const {
  lines.push_back(NameOf(event->Reporter()) + " warning: " + UTF8String(event->Message()).Data());
}

void EventLog::PostException(const ExceptionEvent* event) const {
  const Exception& exception = event->GetException();
  lines.push_back(NameOf(exception.Reporter()) + ": " + exception.what());
}

void Collector::AddObject(IObject* object) {
  objects_.push_back(std::unique_ptr<IObject>(object));
  by_id_.try_emplace(object->Id(), object);
}

IObject* Collector::QueryObject(const UTF8String& id) const {
  const auto found = by_id_.find(id);
  return found == by_id_.end() ? nullptr : found->second;
}

void ExportObject(const ZYNXExporter& exporter, const IObject& object) {
  ExportVisitor visitor(exporter);
  object.AcceptVisitor(&visitor);
}

void ExportModel(ZYNXExporter& exporter, const IUniverse* universe, const Collector& collector) {
  exporter.Export(universe);
  if (universe) exporter.ExportPropertyDatabase(universe->PropertyDatabase());
  for (const auto& object : collector.objects()) ExportObject(exporter, *object);
}

Matrix3d CountingMatrix(double first) {
  Matrix3d matrix;
  for (int i = 0; i < 16; ++i) matrix.SetElement(i / 4, i % 4, first + i);
  return matrix;
}

Time TimeAt(std::time_t seconds_since_1970) {
  std::tm value = {};
  gmtime_r(&seconds_since_1970, &value);
  return Time(value);
}

}  // namespace ZYN::test
