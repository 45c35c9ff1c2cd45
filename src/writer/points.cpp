/*
 * Writes points, sketches, coordinate systems, work points, work axes and work planes. Each has a
 * function that fills its record, with the shared geometry part and then the fields of its own.
 * The Export methods pair that function with a kind and hand both to ExportAs or, for the work
 * features, to WriteAs. Most coordinates go through FillTriple, which asks one getter for three
 * numbers and stores them as a point or a vector.
 */
#include "container/enums/points.h"

#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "zynx_icoord_sys.pb.h"
#include "zynx_ipoint.pb.h"
#include "zynx_iwork_feature.pb.h"

namespace ZYN {
namespace {

// `record` is a point or a vector.
void FillTriple(const auto& object, auto getter, auto* record) {
  // A coordinate that the getter does not set is recorded as zero. A result that the getter
  // returns is not looked at.
  double x = 0.0, y = 0.0, z = 0.0;
  (object.*getter)(x, y, z);
  SetTriple(record, x, y, z);
}

void FillPointRecord(ZYNXExporterContext& context, const IPoint& point, ZYNX::PBIPoint* record) {
  ConvertIGeometryToPBIGeometry(context, point, record->mutable_geometry());
  // Hosts are asked in a fixed order, Z first and X last.
  const double z = point.Z();
  // Separate statements keep this order. As arguments of one call, the three questions could be
  // asked in any order, since C++ does not fix it.
  const double y = point.Y();
  const double x = point.X();
  SetPBPoint(record->mutable_point(), x, y, z);
  if (auto pmi = Specified(point, &IPoint::IsGraphicPMI_ex)) record->set_is_graphic_pmi_ex(*pmi);
}

void FillSketchRecord(ZYNXExporterContext& context, const ISketch& sketch,
                      ZYNX::PBISketch* record) {
  // Asked before the geometry part, while the other functions here begin with that part. Moving
  // the line would change the order in which the host is asked.
  record->set_sketch_type(ConvertZYNSketchTypeToPBSketchType(sketch.SketchType()));
  ConvertIGeometryToPBIGeometry(context, sketch, record->mutable_geometry());
  // The sketch refers to its points and curves by id and does not contain their data. Both lists
  // are written even if empty.
  ConvertIdSetToPBIdSet(sketch.Points(), record->mutable_points());
  ConvertIdSetToPBIdSet(sketch.Curves(), record->mutable_curves());
}

// Only the origin and two axes are stored. A reader that needs the third axis has to derive it
// from X and Y.
void FillCoordSysRecord(ZYNXExporterContext& context, const ICoordSys& system,
                        ZYNX::PBICoordSys* record) {
  ConvertIGeometryToPBIGeometry(context, system, record->mutable_geometry());
  FillTriple(system, &ICoordSys::Origin, record->mutable_origin());
  FillTriple(system, &ICoordSys::XAxis, record->mutable_x_axis());
  FillTriple(system, &ICoordSys::YAxis, record->mutable_y_axis());
}

void ConvertWorkPoint(ZYNXExporterContext& context, const IWorkPoint& point,
                      ZYNX::PBIWorkPoint* record) {
  ConvertIGeometryToPBIGeometry(context, point, record->mutable_geometry());
  FillTriple(point, &IWorkPoint::Position, record->mutable_position());
}

// Start, end and direction are three separate questions to the host. The direction is not computed
// from the two points, so it is written as given even if it does not match them.
void ConvertWorkAxis(ZYNXExporterContext& context, const IWorkAxis& axis,
                     ZYNX::PBIWorkAxis* record) {
  ConvertIGeometryToPBIGeometry(context, axis, record->mutable_geometry());
  FillTriple(axis, &IWorkAxis::StartPoint, record->mutable_start_point());
  FillTriple(axis, &IWorkAxis::EndPoint, record->mutable_end_point());
  FillTriple(axis, &IWorkAxis::Axis, record->mutable_axis());
}

void ConvertWorkPlane(ZYNXExporterContext& context, const IWorkPlane& plane,
                      ZYNX::PBIWorkPlane* record) {
  ConvertIGeometryToPBIGeometry(context, plane, record->mutable_geometry());
  FillTriple(plane, &IWorkPlane::Origin, record->mutable_origin());
  FillTriple(plane, &IWorkPlane::Normal, record->mutable_normal());
  // Optional, unlike the origin and the normal: the message is created only if the host specifies
  // the vector.
  if (auto reference = Specified(plane, &IWorkPlane::Reference)) {
    ConvertVectorToPBVector(*reference, record->mutable_reference());
  }
  double min_x = 0.0, min_y = 0.0, min_z = 0.0, max_x = 0.0, max_y = 0.0, max_z = 0.0;
  // One question covers all six numbers, so the record has both corners or neither. The range
  // message is first created inside the branch, which leaves it absent for a plane without a
  // display range.
  if (plane.DisplayRange(min_x, min_y, min_z, max_x, max_y, max_z) == kSpecified) {
    SetPBPoint(record->mutable_display_range()->mutable_min_point(), min_x, min_y, min_z);
    SetPBPoint(record->mutable_display_range()->mutable_max_point(), max_x, max_y, max_z);
  }
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const IPoint& point) {
  ExportAs(Kinds::POINT, point, FillPointRecord);
}

void ZYNXExporterBaseImpl::Export(const ISketch& sketch) {
  ExportAs(Kinds::SKETCH, sketch, FillSketchRecord);
}

void ZYNXExporterBaseImpl::Export(const ICoordSys& system) {
  ExportAs(Kinds::COORD_SYS, system, FillCoordSysRecord);
}

// A change set holds the records of the following three, but does not list them as updated.

void ZYNXExporterBaseImpl::Export(const IWorkPoint& point) {
  WriteAs(Kinds::WORK_POINT, point, ConvertWorkPoint);
}

void ZYNXExporterBaseImpl::Export(const IWorkAxis& axis) {
  WriteAs(Kinds::WORK_AXIS, axis, ConvertWorkAxis);
}

void ZYNXExporterBaseImpl::Export(const IWorkPlane& plane) {
  WriteAs(Kinds::WORK_PLANE, plane, ConvertWorkPlane);
}

}  // namespace ZYN
