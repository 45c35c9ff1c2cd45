/*
 * Checks how part and assembly configurations are read from records and how their usage is
 * written. Loaded wraps a single record, Import reads a whole sample model, and Exported writes a
 * host object and gives back its record. Members are looked up in the collector at the moment they
 * are asked for, so the tests change the collector between queries.
 */
#include "support/matchers.h"
#include "zynx_iconfig.pb.h"

namespace ZYN::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(ConfigsTest, ReadsAConfiguration) {
  const Loaded<IPartConfig> config(SampleNamed("PART_CONFIG"), "p:");
  EXPECT_EQ(config->Description(), u"Größe M");
  EXPECT_TRUE(config->IsActive());
  EXPECT_EQ(config->Styles(), IdSet{"p:style"});
  EXPECT_EQ(Ask(*config, &IConfig::PartNumber), u"number");
  EXPECT_EQ(Ask(*config, &IConfig::Usage), IConfig::UsageTypeEnum::kLighting);
}

TEST(ConfigsTest, AnEmptyRecordStillHasAUsage) {
  const Loaded<IAssemblyConfig> config(Kinds::ASSEMBLY_CONFIG, ZYNX::PBIAssemblyConfig(), "p:");
  // An absent id is an empty string and still gets the prefix, which leaves "p:" alone.
  EXPECT_EQ(config->Id(), "p:");
  EXPECT_EQ(Ask(*config, &IConfig::PartNumber), std::nullopt);
  // Unlike the part number, an absent usage counts as specified, with the value kUnknown.
  EXPECT_EQ(Ask(*config, &IConfig::Usage), IConfig::UsageTypeEnum::kUnknown);
  EXPECT_THAT([&] { config->ChildId(0); },
              ThrowsMessage<std::out_of_range>(StrEq("invalid vector subscript")));
}

TEST(ConfigsTest, FindsMembersWithAndWithoutAPrefix) {
  // The prefix goes into both the lookup and the expected members, so stored references must
  // resolve the same way with and without one.
  for (const UTF8String& prefix : {UTF8String(), UTF8String("p:")}) {
    const Import model(SampleModel(), prefix);
    EXPECT_EQ(ChildrenOf(model.collector().Get<IPartConfig>(prefix + "PART_CONFIG")),
              (IdSet{prefix + "BREP", prefix + "GEOMETRICSET", prefix + "BREP"}));
    EXPECT_EQ(ChildrenOf(model.collector().Get<IAssemblyConfig>(prefix + "ASSEMBLY_CONFIG")),
              (IdSet{prefix + "INSTANCE", prefix + "BREP"}));
  }
}

TEST(ConfigsTest, AMemberIsEmptyWhileTheCollectorDoesNotHaveIt) {
  const Loaded<IAssemblyConfig> config(SampleNamed("ASSEMBLY_CONFIG"));
  EXPECT_EQ(ChildrenOf(*config), (IdSet{"", ""}));

  ZYNXImporterContext& context = *config.importer().Context();
  // Nothing is loaded again: the next query finds the new object, because the id in the record
  // matches "BREP" without a prefix.
  context.ObjCollector()->AddObject(new HostObject<IGenericObject>("BREP"));
  EXPECT_EQ(ChildrenOf(*config), (IdSet{"", "BREP"}));
  // Without a collector every member is empty again, and no event is reported.
  context.SetObjectCollector(nullptr);
  EXPECT_EQ(ChildrenOf(*config), (IdSet{"", ""}));
  EXPECT_THAT(config.events(), IsEmpty());
}

TEST(ConfigsTest, AUsageThatTheFormatDoesNotKnowIsNotStored) {
  class Config : public HostObject<IPartConfig> {
   public:
    explicit Config(int usage) : usage_(usage) {}
    IsValueSpecifiedEnum Usage(UsageTypeEnum& usage) const override {
      // The enumeration can hold numbers that have no name, which lets the host return 13 or -1.
      usage = UsageTypeEnum{usage_};
      return kSpecified;
    }

   private:
    int usage_;
  };
  // 12 is the highest usage the format has and is kept; its neighbour 13 and the negative value
  // are stored as Unknown.
  for (const auto& [given, stored] :
       {std::pair(12, ZYNX::kUsageType_Lighting), std::pair(13, ZYNX::kUsageType_Unknown),
        std::pair(-1, ZYNX::kUsageType_Unknown)}) {
    EXPECT_EQ(Exported(Config(given)).RecordOf<ZYNX::PBIPartConfig>("host").config().usage(),
              stored)
        << given;
  }
}

TEST(ConfigsTest, OneOfNeitherKindGetsNoRecordButCountsAsUpdated) {
  const TempFolder folder;
  {
    // A plain IConfig is neither a part nor an assembly configuration, so no record type fits it.
    const HostObject<IConfig> config;
    ZYNXUpdateExporter exporter(PathOf(folder / "changes.zynx"));
    exporter.Export(&config);
    exporter.ExportRoot();
  }
  const auto root = StoredRecord<ZYNX::PBRoot>(folder / "changes.zynx", "root.zx");
  EXPECT_THAT(root.sco_table().objectid_to_sco_delegate_map(), IsEmpty());
  EXPECT_THAT(root.delta_metadata().updated_object_ids(), ElementsAre("host"));
}

TEST(ConfigsTest, AnUnknownUsageIsTheUnknownUsage) {
  // 13 is one past the last known usage, and reading treats it as writing does.
  const Loaded<IPartConfig> config(Kinds::PART_CONFIG,
                                   Parse<ZYNX::PBIPartConfig>("config { usage: 13 }"));
  EXPECT_EQ(Ask(*config, &IConfig::Usage), IConfig::UsageTypeEnum::kUnknown);
}

}  // namespace
}  // namespace ZYN::test
