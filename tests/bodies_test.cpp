#include <zyn/gmk.h>

#include "support/matchers.h"
#include "zynx_ibrep.pb.h"

namespace ZYN::test {
namespace {

using SourceType = IBrep::ProducerGeometryTypeEnum;

TEST(BodiesTest, ReadsABody) {
  const Loaded<IBrep> brep(SampleNamed("BREP"), "p:");
  ExpectSampleGeometry(*brep);
  EXPECT_EQ(brep->SrcGeomType(), SourceType::kBrepSheet);
  EXPECT_THAT(brep->StylesMap()->Find("face"), testing::Pointee(IdSet{"p:red", "p:matt"}));
  EXPECT_THAT(brep->StylesMap()->Find("edge"), testing::Pointee(IdSet()));
  EXPECT_THAT(brep->PersistentIDsMap()->Find("face"),
              testing::Pointee(PersistentIdSetSet{{1, -2}, {3}}));
}

TEST(BodiesTest, IsSavedForTheReceiversKernelAsOftenAsAsked) {
  const DetachableGMKBrep brep("id", u"", new BODY("shape"), SourceType::kBrepSolid);
  for (const auto& [framework, kernel] : {std::pair{11, 228}, {12, 229}, {13, 230}, {10, 230}}) {
    const Exported exported([&brep, version = framework](ZYNXExporter& exporter) {
      exporter.Context()->SetZYNVersionFor3P(version);
      exporter.Export(&brep);
    });
    const UTF8String saved(exported.RecordOf<ZYNX::PBIBrep>("id").gmk_body());
    EXPECT_EQ(GMKUtil::SavedMajorVersion(saved), kernel);
    EXPECT_EQ(Import(exported.path()).collector().Get<GMKBrep>("id").Body()->Payload(), "shape");
  }
}

TEST(BodiesTest, ABrepWithoutAKernelBodyTravelsWithoutOne) {
  const Import model(Exported(HostObject<IBrep>()).path());
  EXPECT_EQ(model.collector().Get<GMKBrep>("host").Body(), nullptr);
  EXPECT_THAT(model.events(), IsEmpty());
}

TEST(BodiesTest, KeepsTheFirstBodyAndDropsEntriesWithoutContent) {
  auto record = Parse<ZYNX::PBIBrep>(R"(
      sub_entity_styles { sub_entity_to_styles { sub_entity_id: "no styles" } }
      sub_object_persistent_ids {
        sub_object_to_persistent_ids { sub_object_id: "no ids" }
        sub_object_to_persistent_ids {
          sub_object_id: "face"
          persistent_ids_set { persistent_ids {} persistent_ids { id: 1 } }
        }
      })");
  for (const BODY& body : {BODY("first"), BODY("second")}) {
    record.mutable_gmk_body()->append(GMKBodySaveToBuffer(&body, 230, 0).Buffer().View());
  }
  const Loaded<GMKBrep> brep(Kinds::BREP, record);
  EXPECT_EQ(brep->Body()->Payload(), "first");
  EXPECT_TRUE(brep->StylesMap()->IsEmpty());
  EXPECT_TRUE(
      SameAsText(Exported(*brep).RecordOf<ZYNX::PBIBrep>("").sub_object_persistent_ids(), R"(
      sub_object_to_persistent_ids {
        sub_object_id: "face"
        persistent_ids_set { persistent_ids { id: 1 } }
      })"));
}

TEST(BodiesTest, WithoutGeometryOnlyTheMapsAreRead) {
  const Loaded<IBrep> brep(Kinds::BREP, Parse<ZYNX::PBIBrep>(R"(
      sub_entity_styles { sub_entity_to_styles { sub_entity_id: "face" sub_entity_styles {} } })"),
                           "p:");
  EXPECT_EQ(brep->Id(), "p:");
  EXPECT_THAT(brep->StylesMap()->Find("face"), testing::Pointee(IdSet()));
  UTF8String key;
  EXPECT_EQ(brep->ChangeKey(SnapshotVersionEnum{}, key), kNotSpecified);
  EXPECT_EQ(brep->PropertyIds(), IdSet());
  EXPECT_EQ(brep->DomainData(), nullptr);
  EXPECT_EQ(Ask(*brep, &IObject::KeyframeAnimationChannels), std::nullopt);
}

TEST(BodiesTest, KeepsAStoredEmptyChannelSet) {
  const Loaded<IBrep> brep(Kinds::BREP, Parse<ZYNX::PBIBrep>(R"(
      geometry { object { keyframe_animation_channels {} } })"));
  EXPECT_EQ(Ask(*brep, &IObject::KeyframeAnimationChannels), IdSet());
  EXPECT_TRUE(SameAsText(brep.ExportAgain().RecordOf<ZYNX::PBIBrep>("").geometry().object(),
                         "keyframe_animation_channels {}"));
}

}  // namespace
}  // namespace ZYN::test
