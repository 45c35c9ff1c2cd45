/*
 * Reads a sample cloud of three points back by index, then cuts a serialized cloud short to check
 * that its import delivers no object and leaves one event.
 */
#include "support/matchers.h"

namespace ZYN::test {
namespace {

// Starts as (-1, -1, -1).
Position PointOf(const IPointCloud& cloud, std::uint64_t index) {
  double x = -1, y = -1, z = -1;
  cloud.PointAt(index, x, y, z);
  return {x, y, z};
}

TEST(PointCloudsTest, ReadsAPointCloud) {
  const Loaded<IPointCloud> cloud(SampleNamed("POINT_CLOUD"), "p:");
  ExpectSampleGeometry(*cloud);
  EXPECT_EQ(cloud->PointCount(), 3u);
  EXPECT_EQ(PointOf(*cloud, 1), Position());
  EXPECT_EQ(PointOf(*cloud, 2), Position(1, 2, 3));
  // Index 3 equals the point count, so PointAt finds no point and leaves the three coordinates as
  // they were.
  EXPECT_EQ(PointOf(*cloud, 3), Position(-1, -1, -1));
}

TEST(PointCloudsTest, ATruncatedCloudIsNotDelivered) {
  std::string bytes = SampleNamed("POINT_CLOUD").record->SerializeAsString();
  bytes.resize(bytes.size() - 9);  // between two coordinates
  RawFile file;
  file.AddObject(Kinds::POINT_CLOUD, bytes);
  const Import model(file);
  EXPECT_THAT(model.collector().objects(), IsEmpty());
  EXPECT_THAT(model.events(), ElementsAre("reader: File entry can not be read: object.zx"));
}

}  // namespace
}  // namespace ZYN::test
