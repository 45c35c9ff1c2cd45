#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <zyn/api.h>
#include <zynx/exporter_context.h>

#include "container/archive.h"
#include "container/bulk_writer.h"
#include "container/kinds.h"
#include "container/records.h"
#include "container/root.h"

namespace ZYN {

// What full files and change sets have in common: the container, the root and the converters.
class ZYNXExporterBaseImpl {
 public:
  explicit ZYNXExporterBaseImpl(const UTF16String& path);
  virtual ~ZYNXExporterBaseImpl();

  ZYNXExporterContext& Context() { return context_; }

  virtual void ExportRoot();
  void Consume(const SnapshotStream& stream);
  // The root names the record even for null, which stores none.
  void ExportPropertyDatabase(const PropertyDatabase* database);

  // Each is defined in its family's file.
  void Export(const IUniverse& universe);
  virtual void Export(const IFile& file);
  void Export(const IAssembly& assembly);
  void Export(const IPart& part);
  void Export(const IInstance& instance);
  void Export(const IAssemblyFeatureOverride& feature_override);
  void Export(const IGeometricSet& set);
  void Export(const IExtensionGeometry& geometry);
  void Export(const IGroup& group);
  void Export(const ILayer& layer);
  void Export(const ILod& lod);
  void Export(const IGenericObject& object);
  void Export(const IBrep& brep);
  void Export(const ICurve& curve);
  void Export(const IPoint& point);
  void Export(const ISketch& sketch);
  void Export(const ICoordSys& system);
  void Export(const IWorkPoint& point);
  void Export(const IWorkAxis& axis);
  void Export(const IWorkPlane& plane);
  void Export(const ICamera& camera);
  void Export(const IView& view);
  void Export(const IConfig& config);
  void Export(const IAnnotationCallout& callout);
  void Export(const IAnnotationCalloutElement& element);
  void Export(const IRenderStyle& style);
  void Export(const IMaterial& material);
  void Export(const IMaterialTexture& texture);
  void Export(const ILight& light);
  void Export(const IPointCloud& cloud);
  void Export(const IPolygonMesh& mesh);
  void Export(const IAnimation& animation);

 protected:
  // Follows an object's export, whether or not it got a record.
  virtual void ObjectWritten(const UTF8String& /*object_id*/) {}

  RootRecord root_;

 private:
  // The whole export of an object whose record `fill` makes.
  template <typename Interface, typename Record>
  void ExportAs(ObjectKind kind, const Interface& object,
                void (*fill)(ZYNXExporterContext&, const Interface&, Record*)) {
    WriteAs(kind, object, fill);
    ObjectWritten(object.Id());
  }

  // The same for a record with long fields, which `fill` hands to the writer instead.
  template <typename Interface, typename Record>
  void ExportAs(ObjectKind kind, const Interface& object,
                void (*fill)(ZYNXExporterContext&, const Interface&, Record*, BulkWriter&)) {
    Record record;
    BulkWriter bulk;
    fill(context_, object, &record, bulk);
    WriteObject(std::move(bulk).FinishInPieces(record), object, kind);
    ObjectWritten(object.Id());
  }

  // Like ExportAs, except that a change set does not list the object as updated.
  template <typename Interface, typename Record>
  void WriteAs(ObjectKind kind, const Interface& object,
               void (*fill)(ZYNXExporterContext&, const Interface&, Record*)) {
    Record record;
    fill(context_, object, &record);
    WriteObject(Serialize(record), object, kind);
  }

  // These take what Serialize or BulkWriter returns, in one piece or in several, and report a
  // record that did not serialise. An object also gets its row in the object table.
  void WriteObject(std::optional<std::string> bytes, const IObject& object, ObjectKind kind);
  void WriteObject(std::optional<std::vector<std::string>> pieces, const IObject& object,
                   ObjectKind kind);
  // True when the record serialised. The container takes a record unless it has failed, which it
  // reports itself when it is destroyed.
  [[nodiscard]] bool AddRecordToArchive(std::optional<std::string> bytes, const UTF8String& name);
  [[nodiscard]] bool AddRecordToArchive(std::optional<std::vector<std::string>> pieces,
                                        const UTF8String& name);

  void ReportWriteOutProblem(ArchiveProblem problem, const UTF8String& subject) const noexcept;

  const int exceptions_at_start_ = std::uncaught_exceptions();
  bool root_exported_ = false;
  bool properties_exported_ = false;
  ZYNXExporterContext context_;
  ZYNXArchive archive_;  // After the context, which it reports to while it is destroyed.
};

class ZYNXExporterImpl : public ZYNXExporterBaseImpl {
 public:
  using ZYNXExporterBaseImpl::Export;
  using ZYNXExporterBaseImpl::ZYNXExporterBaseImpl;

  void ExportRoot() override;
  void Export(const IFile& file) override;

 private:
  // Null once the root has it.
  std::unique_ptr<ZYNX::PBFullMetadata> metadata_ = std::make_unique<ZYNX::PBFullMetadata>();
};

class ZYNXUpdateExporterImpl : public ZYNXExporterBaseImpl {
 public:
  using ZYNXExporterBaseImpl::Consume;
  using ZYNXExporterBaseImpl::ZYNXExporterBaseImpl;

  void ExportRoot() override;
  void Consume(const UTF8String& object_id, const EntityAttributes& attributes);
  void Delete(const UTF8String& object_id, const DeleteContext& context);

 private:
  void ObjectWritten(const UTF8String& object_id) override;

  // Null once the root has it.
  std::unique_ptr<ZYNX::PBDeltaMetaData> metadata_ = std::make_unique<ZYNX::PBDeltaMetaData>();
};

}  // namespace ZYN
