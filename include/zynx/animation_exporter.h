#pragma once

#include <zyn/api.h>
#include <zynx/export.h>

namespace ZYN {

// Turns keyframes into bytes that a host can keep outside any file, and that ZYNXAnimationImporter
// turns back. Safe to call from several threads.
//
// The data is read during the call and not kept. What a getter throws reaches the caller. The blob
// is empty for null, and for keyframes of 2 GiB or more.
class ZYNX_API ZYNXAnimationExporter {
 public:
  // Frames that the data does not supply are left out, with their times.
  static Blob ConvertZYNKeyframeMeshDataToPBKeyframeMeshData(const IKeyframePolygonMeshData* data);
  static Blob ConvertZYNKeyframeTransformDataToPBKeyframeTransformData(
      const IKeyframeTransformData* data);
};

}  // namespace ZYN
