/*
 * Writes keyframe animations as the common animation fields plus a track of either transforms or
 * polygon meshes. A visitor passed to the host's keyframe data fills the track. Transform frames
 * are stored in the track message itself, while mesh frames go to a BulkWriter that puts them
 * together with the message at the end. The same visitor serves the ZYNXAnimationExporter
 * functions, which return a single track as a blob.
 */
#include "container/enums/keyframes.h"

#include <zynx/animation_exporter.h>

#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "writer/polygons.h"
#include "zynx_ikeyframe_animation.pb.h"

namespace ZYN {
namespace {

// What is stored where the host's getter writes no time.
constexpr double kNoTime = -1.0;

// Fills one track, and ignores data of the other kind.
class ZYNXKeyframeDataVisitor : public KeyframeTypeDataVisitor {
 public:
  explicit ZYNXKeyframeDataVisitor(ZYNX::PBIKeyframeTransformData* track) : transforms_(track) {}
  // The frames go to `bulk`.
  ZYNXKeyframeDataVisitor(ZYNX::PBIKeyframeMeshData* track, BulkWriter& bulk)
      : meshes_(track), bulk_(&bulk) {}

  using KeyframeTypeDataVisitor::Visit;

  void Visit(const IKeyframeTransformData* data) override {
    if (!transforms_) return;
    if (auto unit = Specified(*data, &IKeyframeTransformData::LengthUnit)) {
      transforms_->set_length_unit(ConvertZYNUnitTypeToPBUnitType(*unit));
    }
    for (std::uint32_t i = 0; i < data->FrameCount(); ++i) {
      // Declared inside the loop, so a frame whose getter writes no time gets -1 and not the time
      // of the frame before.
      double time = kNoTime;
      Matrix3d matrix;
      data->FrameDataAt(i, time, matrix);
      // Times and transforms are parallel lists: entry i of one belongs to entry i of the other.
      transforms_->add_keyframe(time);
      ConvertMatrix3dToPBMatrix3d(matrix, transforms_->add_transform()->mutable_matrix3d());
    }
  }

  void Visit(const IKeyframePolygonMeshData* data) override {
    if (!meshes_) return;
    if (auto unit = Specified(*data, &IKeyframePolygonMeshData::LengthUnit)) {
      meshes_->set_length_unit(ConvertZYNUnitTypeToPBUnitType(*unit));
    }
    for (std::uint32_t i = 0; i < data->FrameCount(); ++i) {
      double time = kNoTime;
      IKeyframePolygonMeshDataPerFrame* frame = nullptr;
      data->FrameDataAt(i, time, frame);
      // Skipped before the time is added, which keeps times and meshes paired: three frames with
      // the second null give two of both.
      if (!frame) continue;
      meshes_->add_keyframe(time);
      ZYNX::PBIKeyframeMeshDataPerframe element;
      // The frame is not added to the track message, so the field number tells the writer where it
      // belongs.
      bulk_->AddNested(ZYNX::PBIKeyframeMeshData::kMeshDataPerframeFieldNumber, element,
                       [&] { FillMeshShape(*frame, &element, *bulk_); });
    }
  }

 private:
  // One of the two track pointers is set, by the constructor used. The writer comes with the mesh
  // track, so the test of meshes_ covers it too.
  ZYNX::PBIKeyframeTransformData* transforms_ = nullptr;
  ZYNX::PBIKeyframeMeshData* meshes_ = nullptr;
  BulkWriter* bulk_ = nullptr;
};

// Takes the visitor by value so that callers can pass a temporary. The result outlives it in the
// track it points to.
void FillTrack(const IKeyframeTypeData& data, ZYNXKeyframeDataVisitor visitor) {
  data.AcceptVisitor(&visitor);
}

void FillAnimation(ZYNXExporterContext& context, const IAnimation& animation,
                   ZYNX::PBIAnimation* record) {
  ConvertIObjectToPBIObject(context, animation, record->mutable_object());
  record->set_start_frame(animation.StartFrame());
  record->set_end_frame(animation.EndFrame());
  record->set_frame_per_second(animation.FramePerSecond());
  // An unspecified frame leaves the field unset; -1 is stored only if the host says specified but
  // writes no value.
  if (auto frame = Specified(animation, &IAnimation::DefaultFrame, kNoTime)) {
    record->set_default_frame(*frame);
  }
  if (auto type = Specified(animation, &IAnimation::InterpolationType)) {
    record->set_interpolation_type(ConvertZYNInterpolationTypeToPBInterpolationType(*type));
  }
}

void ConvertIKeyframeAnimationToPB(ZYNXExporterContext& context,
                                   const IKeyframeAnimation& animation,
                                   ZYNX::PBIKeyframeAnimation* record, BulkWriter& bulk) {
  FillAnimation(context, animation, record->mutable_animation());
  // Unspecified and null data both end as null here, which fails both casts below and leaves the
  // animation without a track.
  const IKeyframeTypeData* data =
      Specified(animation, &IAnimation::KeyframeTypeData).value_or(nullptr);
  if (dynamic_cast<const IKeyframePolygonMeshData*>(data)) {
    ZYNX::PBIKeyframeMeshData track;
    bulk.AddNested(ZYNX::PBIKeyframeAnimation::kMeshFieldNumber, track,
                   [&] { FillTrack(*data, ZYNXKeyframeDataVisitor(&track, bulk)); });
  } else if (dynamic_cast<const IKeyframeTransformData*>(data)) {
    // The cast comes first because mutable_transform() alone would make an empty track present.
    FillTrack(*data, ZYNXKeyframeDataVisitor(record->mutable_transform()));
  }
}

// A track that did not serialise gives an empty blob, with no report.
Blob BlobOrEmpty(const std::optional<std::string>& bytes) {
  return bytes ? Blob(bytes->size(), bytes->data()) : Blob();
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const IAnimation& animation) {
  if (const auto* keyframes = dynamic_cast<const IKeyframeAnimation*>(&animation)) {
    ExportAs(Kinds::KEYFRAME_ANIMATION, *keyframes, ConvertIKeyframeAnimationToPB);
  } else {
    // Other animations get no record, but a change set still lists them as updated.
    ObjectWritten(animation.Id());
  }
}

Blob ZYNXAnimationExporter::ConvertZYNKeyframeMeshDataToPBKeyframeMeshData(
    const IKeyframePolygonMeshData* data) {
  ZYNX::PBIKeyframeMeshData track;
  BulkWriter bulk;
  // Null data leaves the track empty, and it is serialised all the same.
  if (data) FillTrack(*data, ZYNXKeyframeDataVisitor(&track, bulk));
  return BlobOrEmpty(std::move(bulk).Finish(track));
}

Blob ZYNXAnimationExporter::ConvertZYNKeyframeTransformDataToPBKeyframeTransformData(
    const IKeyframeTransformData* data) {
  ZYNX::PBIKeyframeTransformData track;
  if (data) FillTrack(*data, ZYNXKeyframeDataVisitor(&track));
  return BlobOrEmpty(Serialize(track));
}

}  // namespace ZYN
