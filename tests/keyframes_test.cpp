/*
 * Sends keyframe tracks of meshes and of transforms through the importer's conversion to host
 * interfaces and through the exporter's conversion back. The Import helpers turn track bytes into
 * an owned object, KeyOf asks it for one key, and the ExportTrack overloads parse the exported
 * blob so that it can be compared as a message. KeyOf fills its outputs with marker values first,
 * which is how the tests tell a key that was withheld from one that was written. The later tests
 * put host classes of their own in place of imported tracks to see what the exporter does with
 * incomplete answers.
 */
#include <set>
#include <thread>

#include "support/matchers.h"
#include "zynx_ikeyframe_animation.pb.h"

namespace ZYN::test {
namespace {

using Frame = IKeyframePolygonMeshDataPerFrame;
using MeshTrack = ZYNX::PBIKeyframeMeshData;
using TransformTrack = ZYNX::PBIKeyframeTransformData;

// What the tests put into a time before they ask for it.
constexpr double kUntouched = -7;

Blob BlobOf(const std::string& bytes) { return Blob(bytes.size(), bytes.data()); }

// The converter returns a bare pointer that the caller has to delete, so it goes into a unique_ptr
// at once.
std::unique_ptr<IKeyframePolygonMeshData> ImportMeshes(const std::string& bytes) {
  return std::unique_ptr<IKeyframePolygonMeshData>(
      ZYNXAnimationImporter::ConvertPBKeyframeMeshDataToZYNKeyframeMeshData(BlobOf(bytes)));
}

std::unique_ptr<IKeyframeTransformData> ImportTransforms(const std::string& bytes) {
  return std::unique_ptr<IKeyframeTransformData>(
      ZYNXAnimationImporter::ConvertPBKeyframeTransformDataToZYNKeyframeTransformData(
          BlobOf(bytes)));
}

template <typename Track>
Track TrackIn(const Blob& blob) {
  Track track;
  // The size is passed along because serialized bytes may contain zeros, at which a plain C string
  // would end. A parse error is recorded as a failure, but the caller still gets the track.
  EXPECT_TRUE(track.ParseFromString(std::string(blob.Buffer(), blob.Size())));
  return track;
}

MeshTrack ExportTrack(const IKeyframePolygonMeshData* data) {
  return TrackIn<MeshTrack>(
      ZYNXAnimationExporter::ConvertZYNKeyframeMeshDataToPBKeyframeMeshData(data));
}

TransformTrack ExportTrack(const IKeyframeTransformData* data) {
  return TrackIn<TransformTrack>(
      ZYNXAnimationExporter::ConvertZYNKeyframeTransformDataToPBKeyframeTransformData(data));
}

const ZYNX::PBIKeyframeAnimation& SampleAnimation(const std::string& variant) {
  // The cast is unchecked. It relies on the name prefix to pick out samples that hold a keyframe
  // animation.
  return static_cast<const ZYNX::PBIKeyframeAnimation&>(
      *SampleNamed("KEYFRAME_ANIMATION-" + variant).record);
}

// Asking for the wrong kind of track throws std::bad_cast, which fails the test. The animation
// must have a track, since the pointer is dereferenced without a check.
template <typename Data>
const Data& TrackOf(const IAnimation& animation) {
  return dynamic_cast<const Data&>(*Ask(animation, &IAnimation::KeyframeTypeData).value());
}

// The time and the frame.
std::pair<double, Frame*> KeyOf(const IKeyframePolygonMeshData& track, std::uint32_t index) {
  // FrameDataAt leaves its outputs alone where it has nothing to give, so these start values show
  // up in the result for a missing key.
  std::pair<double, Frame*> key(kUntouched, nullptr);
  track.FrameDataAt(index, key.first, key.second);
  return key;
}

std::pair<double, Matrix3d> KeyOf(const IKeyframeTransformData& track, std::uint32_t index) {
  std::pair key(kUntouched, CountingMatrix(kUntouched));
  track.FrameDataAt(index, key.first, key.second);
  return key;
}

TEST(KeyframesTest, ReadsAnAnimationOfTransforms) {
  const Loaded<IKeyframeAnimation> animation(SampleNamed("KEYFRAME_ANIMATION-transform"));
  EXPECT_EQ(animation->StartFrame(), 1);
  EXPECT_EQ(animation->EndFrame(), 100);
  EXPECT_EQ(animation->FramePerSecond(), 30);
  EXPECT_EQ(Ask(*animation, &IAnimation::DefaultFrame), 0);
  EXPECT_EQ(Ask(*animation, &IAnimation::InterpolationType),
            IAnimation::InterpolationTypeEnum::kBezier);
  const auto& track = TrackOf<IKeyframeTransformData>(*animation);
  EXPECT_EQ(track.FrameCount(), 2u);
  EXPECT_EQ(Ask(track, &IKeyframeTransformData::LengthUnit), UnitTypeEnum::kMeter);
  EXPECT_EQ(KeyOf(track, 1), std::pair(1.5, CountingMatrix(1)));
}

TEST(KeyframesTest, AnAnimationWithoutATrackAnswersNull) {
  const Loaded<IKeyframeAnimation> animation(SampleNamed("KEYFRAME_ANIMATION-trackless"));
  EXPECT_THAT(Ask(*animation, &IAnimation::KeyframeTypeData), testing::Optional(nullptr));
}

TEST(KeyframesTest, ReadsAFrameWithoutThePrefix) {
  const Loaded<IKeyframeAnimation> animation(SampleNamed("KEYFRAME_ANIMATION-mesh"), "p:");
  const auto [time, frame] = KeyOf(TrackOf<IKeyframePolygonMeshData>(*animation), 1);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(time, 4.5);
  EXPECT_EQ(frame->VertexAt(0), PolygonVertex(1, 2, 3));
  EXPECT_EQ(frame->VertexNormalAt(0), Normal(4, 5, 6));
  EXPECT_EQ(frame->MeshType(), IPolygonMesh::PolygonMeshTypeEnum::kStrip);
  // The animation is loaded with "p:", yet the ids inside a frame come back as they are stored.
  EXPECT_EQ(Ask(*frame->VertexTextureSetAt(0), &ITextureVertexSet::Materials), IdSet{"material"});
  EXPECT_EQ(Ask(*frame, &Frame::PolygonStyles),
            (IdSetSet{IdSet{"twice"}, IdSet{"twice"}, IdSet{"style"}}));

  // One variable serves three calls. The first sets it to 2; the others answer that nothing is
  // specified, and the check at the end shows that they did not overwrite it.
  std::uint32_t style = 0;
  EXPECT_EQ(frame->PolygonStyleAt(0, style), kSpecified);
  EXPECT_EQ(frame->PolygonStyleAt(1, style), kNotSpecified);
  EXPECT_EQ(frame->PolygonStyleAt(2, style), kNotSpecified);
  EXPECT_EQ(style, 2u);
}

TEST(KeyframesTest, AKeyNeedsATimeAndAFrame) {
  const auto meshes = ImportMeshes(Parse<MeshTrack>("keyframe: 1").SerializeAsString());
  // The track counts its times, so the key exists, but without a mesh for it neither the time nor
  // the frame is written.
  EXPECT_EQ(meshes->FrameCount(), 1u);
  EXPECT_THAT(KeyOf(*meshes, 0), testing::Pair(kUntouched, nullptr));

  const auto transforms = ImportTransforms(
      Parse<TransformTrack>("keyframe: 1 transform { matrix3d { element: 1 } } transform {}")
          .SerializeAsString());
  // The first transform has one matrix element, too few for a matrix: the time is given and the
  // matrix stays untouched. The second has no time, so its time stays untouched as well.
  EXPECT_EQ(KeyOf(*transforms, 0), std::pair(1.0, CountingMatrix(kUntouched)));
  EXPECT_EQ(KeyOf(*transforms, 1).first, kUntouched);
}

// 0x100000000 is 2^32, one more than 32 bits can hold. As a vertex index, or as the style of
// polygon 0, it makes reading that frame throw. In the first frame it stands under key 1, but the
// only polygon there is number 0, so the frame is still given out.
TEST(KeyframesTest, ADamagedFrameLendsNothingUnsafe) {
  const auto track = ImportMeshes(Parse<MeshTrack>(R"(
      keyframe: [1, 2, 3]
      mesh_data_perframe {
        polygons { vertex_indices: [1, 2] vertex_normal_indices: 1 }
        polygon_styles { idsets {} }
        polygon_styles_map { key: 1 value: 0x100000000 }
      }
      mesh_data_perframe { polygons { vertex_indices: 0x100000000 } }
      mesh_data_perframe { polygons {} polygon_styles_map { key: 0 value: 0x100000000 } })")
                                      .SerializeAsString());
  const Frame& frame = *KeyOf(*track, 0).second;
  IPolygon* polygon = nullptr;
  std::uint32_t style = 0;
  ASSERT_EQ(frame.PolygonAt(0, polygon), kSpecified);
  // Two vertices with a single normal index do not match, so the list is withheld; a caller that
  // read one normal for each vertex would run past its end.
  EXPECT_EQ(polygon->VertexNormalIndices(), nullptr);
  EXPECT_EQ(frame.PolygonStyleAt(0, style), kNotSpecified);
  // The import itself succeeded: the frame is converted when it is asked for, and the exception
  // comes then.
  EXPECT_THROW(KeyOf(*track, 1), NumericConverterException);
  EXPECT_THROW(KeyOf(*track, 2), NumericConverterException);
}

TEST(KeyframesTest, ListsThatAFrameWillLeaveOffAreReportedAtLoad) {
  // The mesh has no keyframe, so no frame could be asked for here. The event therefore comes from
  // a check during the load, not from converting a frame.
  const Loaded<IAnimation> animation(Kinds::KEYFRAME_ANIMATION,
                                     Parse<ZYNX::PBIKeyframeAnimation>(R"(
      mesh { mesh_data_perframe { polygons { inner_loops { vertex_style_indices: 1 } } } })"));
  EXPECT_THAT(animation.events(), ElementsAre("reader: File entry can not be read: object.zx"));
}

TEST(KeyframesTest, EveryCallFromEveryThreadGetsAFrameThatStays) {
  const auto track = ImportMeshes(SampleAnimation("mesh").mesh().SerializeAsString());
  constexpr std::size_t kThreads = 4, kCalls = 500;
  // Sized in advance so that the threads can write without a lock: thread 2, for example, fills
  // just the places 1,000 to 1,499.
  std::vector<Frame*> frames(kThreads * kCalls);
  {
    // The block ends with the jthreads being joined, so the results are read only after the last
    // write.
    std::vector<std::jthread> threads;
    for (std::size_t thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, first = thread * kCalls] {
        for (std::size_t i = 0; i < kCalls; ++i) frames[first + i] = KeyOf(*track, 1).second;
      });
    }
  }
  // All 2,000 pointers must differ, so no call may hand out a frame again or reuse the place of an
  // earlier one. Reading the polygons afterwards checks that the early frames still exist.
  EXPECT_EQ(std::set(frames.begin(), frames.end()).size(), frames.size());
  for (const Frame* frame : frames) ASSERT_EQ(frame->PolygonCount(), 2u);
}

TEST(KeyframesTest, BlobsAreTheBareTracks) {
  const MeshTrack& meshes = SampleAnimation("mesh").mesh();
  EXPECT_TRUE(SameRecord(ExportTrack(ImportMeshes(meshes.SerializeAsString()).get()), meshes));
  const TransformTrack& transforms = SampleAnimation("transform").transform();
  EXPECT_TRUE(
      SameRecord(ExportTrack(ImportTransforms(transforms.SerializeAsString()).get()), transforms));
}

TEST(KeyframesTest, NullAndDamageGiveEmptyTracks) {
  EXPECT_EQ(ZYNXAnimationExporter::ConvertZYNKeyframeMeshDataToPBKeyframeMeshData(nullptr), Blob());
  EXPECT_EQ(
      ZYNXAnimationExporter::ConvertZYNKeyframeTransformDataToPBKeyframeTransformData(nullptr),
      Blob());

  // The extra 0xFF begins a tag that never ends, so the parse fails at the very end of a sound
  // track. The result is then empty; the frames read before the damage are not kept.
  const auto meshes = ImportMeshes(SampleAnimation("mesh").mesh().SerializeAsString() + "\xff");
  EXPECT_EQ(meshes->FrameCount(), 0u);
  EXPECT_EQ(Ask(*meshes, &IKeyframePolygonMeshData::LengthUnit), UnitTypeEnum::kNull);
  const std::string transforms = SampleAnimation("transform").transform().SerializeAsString();
  EXPECT_EQ(ImportTransforms(transforms + "\xff")->FrameCount(), 0u);
}

// Has three frames, supplies the outer two, and gives a time only to the last.
class PatchyTrack : public IKeyframePolygonMeshData, private Frame {
 public:
  std::uint32_t FrameCount() const override { return 3; }
  void FrameDataAt(std::uint32_t index, double& time, Frame*& frame) const override {
    // The object serves as its own frame, which is why it also derives from Frame. The interface
    // wants a pointer that is not const, hence the cast.
    if (index != 1) frame = const_cast<PatchyTrack*>(this);
    if (index == 2) time = 5;
  }

 private:
  std::uint32_t VertexCount() const override { return 0; }
  PolygonVertex VertexAt(std::uint32_t /*index*/) const override { return {}; }
  // Claims to have styles but adds none, and the exported frame must still come out empty.
  IsValueSpecifiedEnum PolygonStyles(IdSetSet& /*styles*/) const override { return kSpecified; }
};

TEST(KeyframesTest, FramesThatTheHostWithholdsAreLeftOut) {
  const PatchyTrack track;
  // Index 1 supplies no frame, so its time is dropped too and the two lists stay equally long.
  // Index 0 has a frame but sets no time, and the -1 the exporter started with is written.
  EXPECT_TRUE(SameAsText(ExportTrack(&track),
                         "keyframe: [-1, 5] mesh_data_perframe {} mesh_data_perframe {}"));
}

// Unlike a mesh frame, a transform is written for every index, also one that the host leaves as it
// was handed over.
TEST(KeyframesTest, EveryTransformKeyIsWritten) {
  class Track : public IKeyframeTransformData {
    std::uint32_t FrameCount() const override { return 3; }
    void FrameDataAt(std::uint32_t index, double& time, Matrix3d& transform) const override {
      if (index == 1) return;
      time = index;
      transform = CountingMatrix(index);
    }
  };
  const Track track;
  const TransformTrack written = ExportTrack(&track);
  // The key that was skipped keeps its place with the time -1 and a full default matrix of 16
  // elements. Leaving it out would pair the time 2 with the wrong index when the track is read
  // back.
  EXPECT_THAT(written.keyframe(), ElementsAre(0, -1, 2));
  ASSERT_EQ(written.transform_size(), 3);
  EXPECT_EQ(written.transform(1).matrix3d().element_size(), 16);
  const auto transforms = ImportTransforms(written.SerializeAsString());
  EXPECT_EQ(KeyOf(*transforms, 1), std::pair(-1.0, Matrix3d()));
  EXPECT_EQ(KeyOf(*transforms, 2), std::pair(2.0, CountingMatrix(2)));
}

// An animation that is not an IKeyframeAnimation, so the exporter has no record type to write it
// as.
class PlainAnimation : public HostObject<IAnimation> {
  double StartFrame() const override { return 0; }
  double EndFrame() const override { return 1; }
  double FramePerSecond() const override { return 1; }
};

TEST(KeyframesTest, AnotherAnimationCountsAsUpdatedButGetsNoRecord) {
  const TempFolder folder;
  {
    ZYNXUpdateExporter exporter(PathOf(folder / "changes.zynx"));
    ExportObject(exporter, PlainAnimation());
    exporter.ExportRoot();
  }
  const auto root = StoredRecord<ZYNX::PBRoot>(folder / "changes.zynx", "root.zx");
  EXPECT_FALSE(root.has_sco_table());
  EXPECT_THAT(root.delta_metadata().updated_object_ids(), ElementsAre("host"));
}

}  // namespace
}  // namespace ZYN::test
