// Keyframes stay in their message, and are converted when a frame is asked for.

#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <zyn/keyframes.h>

#include "reader/objects/object.h"
#include "zynx_ikeyframe_animation.pb.h"

namespace ZYN {

// What the two kinds of track have in common.
template <typename Interface, typename Record>
class KeyframeTrack : public Interface {
 public:
  explicit KeyframeTrack(Record record) : record_(std::move(record)) {}

  std::uint32_t FrameCount() const override {
    return static_cast<std::uint32_t>(record_.keyframe_size());
  }
  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override {
    unit = ConvertPBUnitTypeToZYNUnitType(record_.length_unit());
    return kSpecified;
  }

 protected:
  // The entry of `frames` and its time. Null, and no time, unless both lists reach that far.
  template <typename Frame>
  const Frame* FindKey(const google::protobuf::RepeatedPtrField<Frame>& frames, std::uint32_t index,
                       double& time) const {
    if (index >= FrameCount() || std::cmp_greater_equal(index, frames.size())) return nullptr;
    time = record_.keyframe(static_cast<int>(index));
    return &frames[static_cast<int>(index)];
  }

  const Record record_;
};

class ZYNXKeyframeTransformData
    : public KeyframeTrack<IKeyframeTransformData, ZYNX::PBIKeyframeTransformData> {
 public:
  using KeyframeTrack::KeyframeTrack;

  void FrameDataAt(std::uint32_t index, double& time, Matrix3d& transform) const override;
};

class ZYNXKeyframePolygonMeshData
    : public KeyframeTrack<IKeyframePolygonMeshData, ZYNX::PBIKeyframeMeshData> {
 public:
  using KeyframeTrack::KeyframeTrack;

  // Builds a new frame on every call. Throws NumericConverterException for a number beyond 32 bits.
  void FrameDataAt(std::uint32_t index, double& time,
                   IKeyframePolygonMeshDataPerFrame*& frame) const override;

 private:
  mutable std::mutex frames_mutex_;
  mutable std::vector<std::unique_ptr<IKeyframePolygonMeshDataPerFrame>> frames_;
};

class ZYNXKeyframeAnimation : public ZYNXObject<IKeyframeAnimation> {
 public:
  void Load(ZYNX::PBIKeyframeAnimation& record);

  double StartFrame() const override { return start_frame_; }
  double EndFrame() const override { return end_frame_; }
  IsValueSpecifiedEnum DefaultFrame(double& frame) const override {
    return Answer(default_frame_, frame);
  }
  double FramePerSecond() const override { return frames_per_second_; }
  IsValueSpecifiedEnum InterpolationType(InterpolationTypeEnum& type) const override {
    return Answer(interpolation_, type);
  }
  IsValueSpecifiedEnum KeyframeTypeData(IKeyframeTypeData*& data) const override {
    data = track_.get();
    return kSpecified;
  }

 private:
  std::unique_ptr<IKeyframeTypeData> track_;
  double start_frame_ = 0.0;
  double end_frame_ = 0.0;
  double frames_per_second_ = 0.0;
  std::optional<double> default_frame_;
  std::optional<InterpolationTypeEnum> interpolation_;
};

}  // namespace ZYN
