/*
 * Turns a keyframe animation message into an object that owns one track, made of either mesh
 * frames or transforms. Load moves the track's message out of the record and converts just the
 * settings around it; a frame is converted when FrameDataAt asks for it. Both kinds of track look
 * an entry up with FindKey, which sets the time and returns null for an index past the end. The
 * mesh track keeps the frames it builds, so the pointers that it hands out last as long as the
 * track does.
 */
#include "reader/objects/keyframes.h"

#include <algorithm>

#include "container/enums/keyframes.h"
#include "reader/objects/polygons.h"

namespace ZYN {
namespace {

// Ids take no prefix, so that a track reads the same from a file as from a blob.
class ZYNXKeyframePolygonMeshDataPerFrame : public WithMeshShape<IKeyframePolygonMeshDataPerFrame> {
 public:
  explicit ZYNXKeyframePolygonMeshDataPerFrame(const ZYNX::PBIKeyframeMeshDataPerframe& record) {
    shape_.vertices =
        ListOf(record.vertices(), CoordinatesOf<PolygonVertex, ZYNX::PBPolygonVertex>);
    shape_.normals = ListOf(record.normals(), CoordinatesOf<Normal, ZYNX::PBNormal>);
    shape_.texture_sets = ListOf(record.texture_vertex_sets(), [](const auto& set) {
      return MakeTextureVertexSet(kAsStored, set, ListOf(set.texture_vertices(), TextureVertexOf));
    });
    PolygonBuilder builder;
    shape_.polygons =
        ListOf(record.polygons(), [&](const auto& polygon) { return builder.Build(polygon); });
    // Must follow the polygons, whose number it copies: each polygon gets an entry here before the
    // map fills in the known styles.
    shape_.style_of_polygon.assign(shape_.polygons.size(), MeshShape::kNoStyle);
    for (const auto& [polygon, style] : record.polygon_styles_map()) {
      // With three polygons, keys 0 to 2 are stored and key 3 is dropped. Testing first also means
      // that the style of a missing polygon is never converted.
      if (polygon >= shape_.polygons.size()) continue;
      shape_.style_of_polygon[polygon] = NumericConverter::UInt64ToULong(style);
    }
    shape_.polygon_styles = ConvertPBIdSetSetToZYNIdSetSet(kAsStored, record.polygon_styles());
    shape_.LoadTypeAndOrientation(record);
  }

  // An index past the end leaves `style` as the caller had it.
  IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t polygon, std::uint32_t& style) const override {
    return polygon < PolygonCount() ? AnswerStyleAt(polygon, style) : kNotSpecified;
  }
};

}  // namespace

void ZYNXKeyframeTransformData::FrameDataAt(std::uint32_t index, double& time,
                                            Matrix3d& transform) const {
  const auto* stored = FindKey(record_.transform(), index, time);
  if (!stored) return;
  // If the conversion yields nothing, `transform` keeps the caller's value, although `time` has
  // been set by then.
  if (auto matrix = ConvertPBITransformableToZYNMatrix3d(*stored)) transform = *matrix;
}

void ZYNXKeyframePolygonMeshData::FrameDataAt(std::uint32_t index, double& time,
                                              IKeyframePolygonMeshDataPerFrame*& frame) const {
  const auto* stored = FindKey(record_.mesh_data_perframe(), index, time);
  if (!stored) return;
  // Built before the lock is taken, so that callers on several threads wait for each other only
  // while the list grows. An exception from the conversion leaves the list as it was.
  auto built = std::make_unique<ZYNXKeyframePolygonMeshDataPerFrame>(*stored);
  const std::lock_guard lock(frames_mutex_);
  // The list holds pointers, so when it grows the frames themselves stay where they are and
  // earlier callers keep valid pointers.
  frame = frames_.emplace_back(std::move(built)).get();
}

void ZYNXKeyframeAnimation::Load(ZYNX::PBIKeyframeAnimation& record) {
  const ZYNX::PBIAnimation& animation = record.animation();
  if (animation.has_object()) LoadObject(animation.object());
  start_frame_ = animation.start_frame();
  end_frame_ = animation.end_frame();
  frames_per_second_ = animation.frame_per_second();
  default_frame_ = OptionalOf(animation.has_default_frame(), animation.default_frame());
  interpolation_ =
      OptionalOf(animation.has_interpolation_type(),
                 ConvertPBInterpolationTypeToZYNInterpolationType(animation.interpolation_type()));
  if (record.has_mesh()) {
    // Frames are built later, when nobody can be told what they leave off.
    for (const auto& frame : record.mesh().mesh_data_perframe()) {
      if (!std::all_of(frame.polygons().begin(), frame.polygons().end(), HasSoundLists)) {
        MarkLoadedInPart();
      }
    }
    // Has to come after the scan above, since the frames leave the record here.
    track_ = std::make_unique<ZYNXKeyframePolygonMeshData>(std::move(*record.mutable_mesh()));
  } else if (record.has_transform()) {
    track_ = std::make_unique<ZYNXKeyframeTransformData>(std::move(*record.mutable_transform()));
  }
}

}  // namespace ZYN
