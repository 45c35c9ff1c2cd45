/*
 * Writes polygon meshes and subdivision meshes, the latter as a nested polygon mesh plus a level
 * and crease weights. Vertices, normals and polygons go through the bulk writer, while smaller
 * parts are set on the generated record. Polygons that the host does not supply are left out, so
 * the pass over the polygons returns a numbering from host index to position in the record. Face
 * segments and crease weights refer to polygons through it and must therefore be filled after the
 * shape.
 */
#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "writer/polygons.h"
#include "zynx_isubdiv_mesh.pb.h"

namespace ZYN {
namespace {

// Translates the host's polygon indices to positions in the record. If the host does not supply
// polygon 1, a segment of polygons 0, 1 and 2 is written with the indices 0 and 1.
void FillFaceSegmentInfos(const IPolygonMesh& mesh, const PolygonNumbering& numbering,
                          ZYNX::PBIPolygonMesh* record) {
  for (std::uint32_t i = 0; i < mesh.FaceSegmentCount(); ++i) {
    // Declared inside the loop, so that nothing set for one segment carries over to the next.
    FaceSegmentInfo segment;
    if (mesh.FaceSegmentAt(i, segment) == kNotSpecified) continue;
    ZYNX::PBFaceSegmentInfo* entry = record->add_face_segment_infos();
    const auto polygons = Specified(segment, &FaceSegmentInfo::FacePolygonIndexSet);
    // Without an index set the loop does not run, but the entry stays, with its visibility and id
    // if those are specified.
    for (std::size_t k = 0; polygons && k < polygons->Size(); ++k) {
      if (auto position = numbering.PositionOf(polygons->At(k))) entry->add_indices(*position);
    }
    if (auto visible = Specified(segment, &FaceSegmentInfo::IsVisible)) {
      entry->set_visible(*visible);
    }
    if (auto id = Specified(segment, &FaceSegmentInfo::FaceSegmentId)) entry->set_id(Text(*id));
  }
}

// Needs no numbering: an element is written for each vertex, so the host's vertex indices hold in
// the record too.
void FillEdgeSegmentInfos(const IPolygonMesh& mesh, ZYNX::PBIPolygonMesh* record) {
  for (std::uint32_t i = 0; i < mesh.EdgeSegmentCount(); ++i) {
    EdgeSegmentInfo segment;
    if (mesh.EdgeSegmentAt(i, segment) == kNotSpecified) continue;
    ZYNX::PBEdgeSegmentInfo* entry = record->add_edge_segment_infos();
    const auto vertices = Specified(segment, &EdgeSegmentInfo::EdgeVertexIndexSet);
    for (std::size_t k = 0; vertices && k < vertices->Size(); ++k) {
      entry->add_indices(vertices->At(k));
    }
    if (auto id = Specified(segment, &EdgeSegmentInfo::EdgeSegmentId)) entry->set_id(Text(*id));
  }
}

PolygonNumbering FillPolygonMeshRecord(ZYNXExporterContext& context, const IPolygonMesh& mesh,
                                       ZYNX::PBIPolygonMesh* record, BulkWriter& bulk) {
  ConvertIGeometryToPBIGeometry(context, mesh, record->mutable_geometry());
  // Has to come before the face segments, which need the numbering it returns.
  PolygonNumbering numbering = FillMeshShape(mesh, record, bulk);
  if (auto id = Specified(mesh, &IPolygonMesh::LodId)) record->set_lod_id(Text(*id));
  FillFaceSegmentInfos(mesh, numbering, record);
  FillEdgeSegmentInfos(mesh, record);
  // An empty set is treated like an unspecified one, and the field stays absent.
  if (auto styles = Specified(mesh, &IPolygonMesh::VertexStyles); styles && !styles->IsEmpty()) {
    ConvertIdSetSetToPBIdSetSet(*styles, record->mutable_vertex_styles());
  }
  if (auto flag = Specified(mesh, &IPolygonMesh::IsSingleSided)) record->set_is_single_sided(*flag);
  if (auto flag = Specified(mesh, &IPolygonMesh::IsGraphicPMI_ex)) {
    record->set_is_graphic_pmi_ex(*flag);
  }
  return numbering;
}

// The weights are keyed by the polygon's position in the record and then by the corner's index
// within the polygon. With host polygon 1 left out, the weights of host polygon 3 are found under
// key 2. Corners of inner loops are not asked for.
void FillCreaseWeights(const ISubdivMesh& mesh, const PolygonNumbering& numbering,
                       ZYNX::PBISubdivMesh* record) {
  auto& vertex_weights = *record->mutable_vertex_crease_weight_map();
  auto& edge_weights = *record->mutable_edge_crease_weight_map();
  for (std::uint32_t i = 0; i < mesh.PolygonCount(); ++i) {
    const IPolygon* polygon = SuppliedPolygon(mesh, i);
    const std::optional<std::uint32_t> position = numbering.PositionOf(i);
    // The host is asked for the polygon a second time here, and its answer may differ from the one
    // the numbering was built on. Weights are written only if both passes have the polygon.
    if (!polygon || !position) continue;
    for (std::uint32_t k = 0; k < polygon->VertexCount(); ++k) {
      // The map entry is created by the assignment, so a polygon without any specified weight does
      // not appear in the map.
      if (double weight = 0.0; mesh.VertexCreaseWeightAt(i, k, weight) == kSpecified) {
        (*vertex_weights[*position].mutable_map_data())[k] = weight;
      }
      if (double weight = 0.0; mesh.EdgeCreaseWeightAt(i, k, weight) == kSpecified) {
        (*edge_weights[*position].mutable_map_data())[k] = weight;
      }
    }
  }
}

void FillSubdivMeshRecord(ZYNXExporterContext& context, const ISubdivMesh& mesh,
                          ZYNX::PBISubdivMesh* record, BulkWriter& bulk) {
  PolygonNumbering numbering;
  ZYNX::PBIPolygonMesh polygon_mesh;
  // The callback sets `numbering`, which the crease weights below depend on. The polygon mesh is
  // filled as a message of its own and not through `record`.
  bulk.AddNested(ZYNX::PBISubdivMesh::kPolygonMeshFieldNumber, polygon_mesh,
                 [&] { numbering = FillPolygonMeshRecord(context, mesh, &polygon_mesh, bulk); });
  record->set_sub_division_level(mesh.SubdivisionLevel());
  FillCreaseWeights(mesh, numbering, record);
}

// A number that does not convert ends the filling. The record keeps what it has by then.
void Guarded(const ZYNXExporterContext& context, const std::function<void()>& fill) {
  // Exceptions of other types pass through to the caller. After a caught one the caller sees a
  // normal return and goes on with the partly filled record.
  try {
    fill();
  } catch (const NumericConverterException&) {
    ReporterOf(context).Error(NumericConverterException());
    AssertOption::IsAssertEnabled();
  }
}

// Drops the numbering, which only the subdivision mesh needs afterwards. If a number fails to
// convert among the vertices or polygons, the segments, vertex styles and flags are absent too,
// because they come later.
void FillPolygonMeshRecordGuarded(ZYNXExporterContext& context, const IPolygonMesh& mesh,
                                  ZYNX::PBIPolygonMesh* record, BulkWriter& bulk) {
  Guarded(context, [&] { FillPolygonMeshRecord(context, mesh, record, bulk); });
}

void FillSubdivMeshRecordGuarded(ZYNXExporterContext& context, const ISubdivMesh& mesh,
                                 ZYNX::PBISubdivMesh* record, BulkWriter& bulk) {
  Guarded(context, [&] { FillSubdivMeshRecord(context, mesh, record, bulk); });
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const IPolygonMesh& mesh) {
  // Decided by the runtime type, so a subdivision mesh that arrives as a plain IPolygonMesh
  // reference still gets its own kind and its weights.
  if (const auto* subdiv_mesh = dynamic_cast<const ISubdivMesh*>(&mesh)) {
    ExportAs(Kinds::SUBDIVMESH, *subdiv_mesh, FillSubdivMeshRecordGuarded);
  } else {
    ExportAs(Kinds::POLYGONMESH, mesh, FillPolygonMeshRecordGuarded);
  }
}

}  // namespace ZYN
