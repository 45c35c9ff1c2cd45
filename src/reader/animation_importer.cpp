/*
 * Parses a serialised keyframe blob into its record and wraps that in a newly allocated data
 * object, which the caller receives as a raw pointer.
 */
#include <utility>

#include <zynx/animation_importer.h>

#include "reader/objects/keyframes.h"

namespace ZYN {
namespace {

// Empty, not half-filled, if the blob does not parse.
template <typename Record>
Record TrackOf(const Blob& blob) {
  Record record;
  // ParseFromArray takes its length as an int, so a blob of 2147483648 bytes would turn negative
  // in the cast.
  if (!std::in_range<int>(blob.Size()) ||
      !record.ParseFromArray(blob.Buffer(), static_cast<int>(blob.Size()))) {
    return Record();
  }
  return record;
}

}  // namespace

IKeyframePolygonMeshData* ZYNXAnimationImporter::ConvertPBKeyframeMeshDataToZYNKeyframeMeshData(
    const Blob& blob) {
  return new ZYNXKeyframePolygonMeshData(TrackOf<ZYNX::PBIKeyframeMeshData>(blob));
}

IKeyframeTransformData*
ZYNXAnimationImporter::ConvertPBKeyframeTransformDataToZYNKeyframeTransformData(const Blob& blob) {
  return new ZYNXKeyframeTransformData(TrackOf<ZYNX::PBIKeyframeTransformData>(blob));
}

}  // namespace ZYN
