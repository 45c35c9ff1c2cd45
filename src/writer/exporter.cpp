/*
 * Forms the public face of the writer and passes calls on to the implementation object in impl_.
 * Object pointers go through Forward, which drops null and turns the rest into references. The
 * update exporter puts its own implementation into the same impl_ and casts it back for its
 * Consume and Delete methods.
 */
#include <zynx/exporter.h>
#include <zynx/update_exporter.h>

#include "writer/exporter_impl.h"

namespace ZYN {
namespace {

// A null object is ignored silently. The overload of Export is chosen at compile time from
// `Interface`; finer types, such as a section camera behind an ICamera, are told apart at run time
// inside that overload.
template <typename Interface>
void Forward(ZYNXExporterBaseImpl& impl, const Interface* object) {
  if (object) impl.Export(*object);
}

}  // namespace

// Leaves impl_ empty for a derived class to fill, as ZYNXUpdateExporter does. The forwarding
// methods dereference impl_ without a test, so it must be set before any of them is called.
ZYNXExporter::ZYNXExporter() = default;
ZYNXExporter::ZYNXExporter(const UTF16String& path)
    : impl_(std::make_unique<ZYNXExporterImpl>(path)) {}
ZYNXExporter::~ZYNXExporter() = default;

// Settings belong in this context before objects are exported, because the fill functions read it
// as they run: the kernel version of a brep, for example, is taken from it at that moment.
ZYNXExporterContext* ZYNXExporter::Context() const { return &impl_->Context(); }

// These methods can be const although they write, because the constness covers the pointer impl_
// and not the object behind it.
void ZYNXExporter::Export(const IUniverse* universe) const { Forward(*impl_, universe); }
void ZYNXExporter::Export(const IFile* file) const { Forward(*impl_, file); }
void ZYNXExporter::Export(const IAssembly* assembly) const { Forward(*impl_, assembly); }
void ZYNXExporter::Export(const IPart* part) const { Forward(*impl_, part); }
void ZYNXExporter::Export(const IInstance* instance) const { Forward(*impl_, instance); }
void ZYNXExporter::Export(const IAssemblyFeatureOverride* feature_override) const {
  Forward(*impl_, feature_override);
}
void ZYNXExporter::Export(const IGeometricSet* set) const { Forward(*impl_, set); }
void ZYNXExporter::Export(const IExtensionGeometry* geometry) const { Forward(*impl_, geometry); }
void ZYNXExporter::Export(const IGroup* group) const { Forward(*impl_, group); }
void ZYNXExporter::Export(const ILayer* layer) const { Forward(*impl_, layer); }
void ZYNXExporter::Export(const ILod* lod) const { Forward(*impl_, lod); }
void ZYNXExporter::Export(const IGenericObject* object) const { Forward(*impl_, object); }
void ZYNXExporter::Export(const IBrep* brep) const { Forward(*impl_, brep); }
void ZYNXExporter::Export(const ICurve* curve) const { Forward(*impl_, curve); }
void ZYNXExporter::Export(const IPoint* point) const { Forward(*impl_, point); }
void ZYNXExporter::Export(const ISketch* sketch) const { Forward(*impl_, sketch); }
void ZYNXExporter::Export(const ICoordSys* system) const { Forward(*impl_, system); }
void ZYNXExporter::Export(const IWorkPoint* point) const { Forward(*impl_, point); }
void ZYNXExporter::Export(const IWorkAxis* axis) const { Forward(*impl_, axis); }
void ZYNXExporter::Export(const IWorkPlane* plane) const { Forward(*impl_, plane); }
void ZYNXExporter::Export(const ICamera* camera) const { Forward(*impl_, camera); }
void ZYNXExporter::Export(const IView* view) const { Forward(*impl_, view); }
void ZYNXExporter::Export(const IConfig* config) const { Forward(*impl_, config); }
void ZYNXExporter::Export(const IAnnotationCallout* callout) const { Forward(*impl_, callout); }
void ZYNXExporter::Export(const IAnnotationCalloutElement* element) const {
  Forward(*impl_, element);
}
void ZYNXExporter::Export(const IRenderStyle* style) const { Forward(*impl_, style); }
void ZYNXExporter::Export(const IMaterial* material) const { Forward(*impl_, material); }
void ZYNXExporter::Export(const IMaterialTexture* texture) const { Forward(*impl_, texture); }
void ZYNXExporter::Export(const ILight* light) const { Forward(*impl_, light); }
void ZYNXExporter::Export(const IPointCloud* cloud) const { Forward(*impl_, cloud); }
void ZYNXExporter::Export(const IPolygonMesh* mesh) const { Forward(*impl_, mesh); }
void ZYNXExporter::Export(const IAnimation* animation) const { Forward(*impl_, animation); }

// The pointer is passed on as it is, null included, since this call does not go through Forward.
void ZYNXExporter::ExportPropertyDatabase(const PropertyDatabase* database) {
  impl_->ExportPropertyDatabase(database);
}

void ZYNXExporter::Consume(const SnapshotStream& stream) { impl_->Consume(stream); }
// Changes to single objects have no effect on this exporter. ZYNXUpdateExporter defines a Consume
// with the same parameters that does pass them on.
void ZYNXExporter::Consume(const UTF8String& /*object_id*/,
                           const EntityAttributes& /*attributes*/) {}
// Deleting by id alone does nothing here. The Delete of ZYNXUpdateExporter takes a DeleteContext
// as well and forwards both.
void ZYNXExporter::Delete(const UTF8String& /*object_id*/) {}
void ZYNXExporter::ExportRoot() { impl_->ExportRoot(); }

// The base's default constructor runs first and leaves impl_ empty. Using its path constructor
// instead would store a ZYNXExporterImpl, and the cast in Impl() would no longer hold.
ZYNXUpdateExporter::ZYNXUpdateExporter(const UTF16String& path) {
  impl_ = std::make_unique<ZYNXUpdateExporterImpl>(path);
}
ZYNXUpdateExporter::~ZYNXUpdateExporter() = default;

void ZYNXUpdateExporter::Consume(const UTF8String& object_id, const EntityAttributes& attributes) {
  Impl()->Consume(object_id, attributes);
}

void ZYNXUpdateExporter::Delete(const UTF8String& object_id, const DeleteContext& context) {
  Impl()->Delete(object_id, context);
}

// static_cast checks nothing at run time. It is valid because the constructor stored a
// ZYNXUpdateExporterImpl; putting an object of another type into impl_ would make every call
// through this pointer undefined.
ZYNXUpdateExporterImpl* ZYNXUpdateExporter::Impl() {
  return static_cast<ZYNXUpdateExporterImpl*>(impl_.get());
}

}  // namespace ZYN
