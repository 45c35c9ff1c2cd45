/*
 * Converts points to positions while the stream is parsed, so that the cloud can later take over
 * the finished list by a move.
 */
#include "reader/objects/point_clouds.h"

#include "container/bulk_reader.h"

namespace ZYN {

bool PointCloudRecord::ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input) {
  BulkReader reader;
  using Point = ZYNX::PBPoint;
  // Both callbacks append to the same list, whichever form a point arrives in.
  reader.OnNumbers<Point>(
      ZYNX::PBIPointCloud::kPointsFieldNumber,
      [this](const ElementNumbers& point) {
        points.emplace_back(point.Double(Point::kXFieldNumber), point.Double(Point::kYFieldNumber),
                            point.Double(Point::kZFieldNumber));
      },
      [this](const Point& point) { points.push_back(ConvertPBPointToZYNPosition(point)); });
  return reader.Parse(input, rest);
}

void ZYNXPointCloud::Load(PointCloudRecord& record) {
  if (record.rest.has_geometry()) LoadGeometry(record.rest.geometry());
  points_ = std::move(record.points);
  // Growing point by point can leave spare capacity, which would otherwise be held as long as the
  // object.
  points_.shrink_to_fit();
}

// An index past the end leaves the coordinates unchanged.
void ZYNXPointCloud::PointAt(std::uint64_t index, double& x, double& y, double& z) const {
  if (index < points_.size()) Split(points_[index], x, y, z);
}

}  // namespace ZYN
