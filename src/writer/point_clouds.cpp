/*
 * Writes a point cloud, with its geometry part in the record and its points sent one by one
 * through the bulk writer, so that no message holding all points is built up.
 */
#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "zynx_ipoint_cloud.pb.h"

namespace ZYN {
namespace {

void FillPointCloudRecord(ZYNXExporterContext& context, const IPointCloud& cloud,
                          ZYNX::PBIPointCloud* record, BulkWriter& bulk) {
  ConvertIGeometryToPBIGeometry(context, cloud, record->mutable_geometry());
  // One message serves all points; SetPBPoint overwrites it each time.
  ZYNX::PBPoint point;
  double x = 0.0, y = 0.0, z = 0.0;
  for (std::uint64_t i = 0, count = 0; i < (count = cloud.PointCount()); ++i) {
    cloud.PointAt(i, x, y, z);
    SetPBPoint(&point, x, y, z);
    const std::size_t start = bulk.size();
    bulk.Add(ZYNX::PBIPointCloud::kPointsFieldNumber, point);
    // The first point serves as the sample for the rest: with 1000 points, room is reserved for
    // 999 more like it.
    if (i == 0) bulk.ReserveLike(start, count - 1);
  }
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const IPointCloud& cloud) {
  ExportAs(Kinds::POINT_CLOUD, cloud, FillPointCloudRecord);
}

}  // namespace ZYN
