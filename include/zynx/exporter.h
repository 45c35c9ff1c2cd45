#pragma once

#include <memory>

#include <zyn/api.h>
#include <zynx/export.h>
#include <zynx/exporter_context.h>

namespace ZYN {

class ZYNXExporterBaseImpl;

// Writes a whole model. Configure Context(), hand over the universe and then the objects, call
// ExportRoot() last, and destroy the exporter: only then is the file written.
//
// Whatever is handed over is read during the call and not kept, and null is ignored. What a getter
// throws reaches the caller. Data that cannot be written is reported to the context's event
// manager, and to nobody if there is none. For one thread at a time; exporters on different paths
// are independent.
class ZYNX_API ZYNXExporter {
 public:
  // Throws FileException if the path cannot be opened. An earlier file stays until it is replaced.
  explicit ZYNXExporter(const UTF16String& path);
  ZYNXExporter(const ZYNXExporter&) = delete;
  ZYNXExporter& operator=(const ZYNXExporter&) = delete;

  // Copies the referenced side files in and writes the file; never throws. If that fails, or an
  // exception destroys the exporter before ExportRoot(), the event manager is told, no new file
  // is left, and an earlier one stays as it was (unless its folder made us overwrite it in place).
  virtual ~ZYNXExporter();

  // Never null. Lives as long as the exporter.
  ZYNXExporterContext* Context() const;

  // Comes before any object that refers to one of its owner histories. Only the first counts.
  void Export(const IUniverse* universe) const;

  // Of several objects with one id, the first counts. An interface that covers several kinds is
  // written as the object's most special one.
  void Export(const IFile* file) const;
  void Export(const IAssembly* assembly) const;
  void Export(const IPart* part) const;
  void Export(const IInstance* instance) const;
  void Export(const IAssemblyFeatureOverride* feature_override) const;
  void Export(const IGeometricSet* set) const;
  void Export(const IExtensionGeometry* geometry) const;
  void Export(const IGroup* group) const;
  void Export(const ILayer* layer) const;
  void Export(const ILod* lod) const;
  void Export(const IGenericObject* object) const;
  void Export(const IBrep* brep) const;
  void Export(const ICurve* curve) const;
  void Export(const IPoint* point) const;
  void Export(const ISketch* sketch) const;
  void Export(const ICoordSys* system) const;
  void Export(const IWorkPoint* point) const;
  void Export(const IWorkAxis* axis) const;
  void Export(const IWorkPlane* plane) const;
  void Export(const ICamera* camera) const;
  void Export(const IView* view) const;
  // Only those of parts and of assemblies are written.
  void Export(const IConfig* config) const;
  void Export(const IAnnotationCallout* callout) const;
  void Export(const IAnnotationCalloutElement* element) const;
  void Export(const IRenderStyle* style) const;
  void Export(const IMaterial* material) const;
  void Export(const IMaterialTexture* texture) const;
  void Export(const ILight* light) const;
  void Export(const IPointCloud* cloud) const;
  // A NumericConverterException from a getter is posted as an event instead, and the mesh is
  // written as far as it was read. Polygons that the mesh does not supply are left out.
  void Export(const IPolygonMesh* mesh) const;
  // Writes nothing unless it is a keyframe animation.
  void Export(const IAnimation* animation) const;

  // Only the first counts. Texts end at their first zero, a ValueSet keeps only the text of each
  // member, and properties and values of the host's own classes are left out. So are values nested
  // more than 100 deep, which is reported.
  void ExportPropertyDatabase(const PropertyDatabase* database);

  // An empty stream is not written. Only the first of the others counts.
  void Consume(const SnapshotStream& stream);

  // A full file holds no changes, so both do nothing. See ZYNXUpdateExporter.
  void Consume(const UTF8String& object_id, const EntityAttributes& attributes);
  void Delete(const UTF8String& object_id);

  // Stores the index through which a reader finds everything. Without it the file does not load,
  // and what is handed over after it is not found.
  void ExportRoot();

 protected:
  // Leaves `impl_` for the derived class to set.
  ZYNXExporter();

  std::unique_ptr<ZYNXExporterBaseImpl> impl_;
};

}  // namespace ZYN
