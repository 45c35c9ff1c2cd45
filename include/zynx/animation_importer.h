#pragma once

#include <zyn/api.h>
#include <zynx/export.h>

namespace ZYN {

// Reads the blobs that ZYNXAnimationExporter makes. Safe to call from several threads.
//
// The result is never null, belongs to the caller and does not refer to the blob. A blob that
// cannot be parsed gives keyframes without frames.
class ZYNX_API ZYNXAnimationImporter {
 public:
  // Each FrameDataAt of the result builds a new frame that lives as long as the result, so ask once
  // for each. It throws NumericConverterException for a frame with an index beyond 32 bits.
  static IKeyframePolygonMeshData* ConvertPBKeyframeMeshDataToZYNKeyframeMeshData(const Blob& blob);
  static IKeyframeTransformData* ConvertPBKeyframeTransformDataToZYNKeyframeTransformData(
      const Blob& blob);
};

}  // namespace ZYN
