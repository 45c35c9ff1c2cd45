/*
 * Pairs a record that collects points during parsing with the point cloud object that takes them
 * over and serves them by index.
 */
#pragma once

#include <cstdint>
#include <vector>

#include <zyn/points.h>

#include "reader/objects/geometry.h"
#include "zynx_ipoint_cloud.pb.h"

namespace ZYN {

// A PBIPointCloud whose points are converted while it is parsed.
struct PointCloudRecord {
  // Named and typed like the method of protobuf messages, so that generic parsing code can call
  // either.
  bool ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input);

  std::vector<Position> points;
  ZYNX::PBIPointCloud rest;
};

class ZYNXPointCloud : public ZYNXGeometry<IPointCloud> {
 public:
  void Load(PointCloudRecord& record);

  std::uint64_t PointCount() const override { return points_.size(); }
  void PointAt(std::uint64_t index, double& x, double& y, double& z) const override;

 private:
  std::vector<Position> points_;
};

}  // namespace ZYN
