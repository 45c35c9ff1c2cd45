// The input is a keyframe blob.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <zynx/zynx.h>

#include "check.h"
#include "selectors.h"

namespace {

using namespace ZYN;

// Exporting calls every getter. What it makes must load whole, and so export to the same bytes.
template <typename Data>
void CheckBlob(const Blob& input, Data* (*load)(const Blob&), Blob (*save)(const Data*)) {
  const auto round_trip = [&](const Blob& blob) {
    return save(std::unique_ptr<Data>(load(blob)).get());
  };
  Blob exported;
  try {
    exported = round_trip(input);
  } catch (const NumericConverterException&) {
    return;  // A frame's answer to an index beyond 32 bits.
  }
  if (round_trip(exported) != exported) fuzz::Fail("An exported blob changed on its way back.");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Blob input(size - 1, data + 1);
  if (data[0] % 2 == fuzz::kMeshBlob) {
    CheckBlob(input, ZYNXAnimationImporter::ConvertPBKeyframeMeshDataToZYNKeyframeMeshData,
              ZYNXAnimationExporter::ConvertZYNKeyframeMeshDataToPBKeyframeMeshData);
  } else {
    CheckBlob(input,
              ZYNXAnimationImporter::ConvertPBKeyframeTransformDataToZYNKeyframeTransformData,
              ZYNXAnimationExporter::ConvertZYNKeyframeTransformDataToPBKeyframeTransformData);
  }
  return 0;
}
