#include "reader/objects/point_clouds.h"

#include "container/bulk_reader.h"

namespace ZYN {

bool PointCloudRecord::ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input) {
  BulkReader reader;
  reader.OnElement<ZYNX::PBPoint>(
      ZYNX::PBIPointCloud::kPointsFieldNumber,
      [this](const ZYNX::PBPoint& point) { points.push_back(ConvertPBPointToZYNPosition(point)); });
  return reader.Parse(input, rest);
}

void ZYNXPointCloud::Load(PointCloudRecord& record) {
  if (record.rest.has_geometry()) LoadGeometry(record.rest.geometry());
  points_ = std::move(record.points);
  points_.shrink_to_fit();
}

void ZYNXPointCloud::PointAt(std::uint64_t index, double& x, double& y, double& z) const {
  if (index < points_.size()) Split(points_[index], x, y, z);
}

}  // namespace ZYN
