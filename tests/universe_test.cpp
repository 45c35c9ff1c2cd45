/*
 * Checks the record "universe.zx": settings, custom data and the project history with its
 * organizations, applications and owner histories. Most tests load a record written in text format
 * or the sample model, then either ask the interfaces for values or export again and compare the
 * stored record. The last ones export hand-made universes, or mix objects and the universe in a
 * chosen order, because exporting the universe is what gives owner histories their ids.
 */
#include "support/matchers.h"
#include "zynx_ibrep.pb.h"
#include "zynx_igeneric_object.pb.h"
#include "zynx_iuniverse.pb.h"

namespace ZYN::test {
namespace {

using ZYNX::PBIUniverse;

// The file has this fixed record and no objects, so what an export of it reports comes from the
// universe.
RawFile FileWithUniverse(std::string_view text) {
  RawFile file;
  file.AddFixedRecord("universe.zx", Parse<PBIUniverse>(text).SerializeAsString());
  return file;
}

// The size of the map serves as the next index, starting at 0, and the loop ends when CustomDataAt
// returns false. This needs distinct keys, as a repeated one would not raise the size.
std::map<UTF8String, Variant> CustomDataOf(const IUniverse& universe) {
  std::map<UTF8String, Variant> data;
  UTF8String key;
  for (Variant value; universe.CustomDataAt(data.size(), key, value);) data[key] = value;
  return data;
}

TEST(UniverseTest, ReadsSettingsAndCustomData) {
  const Import model(SampleModel(), "p:");
  const IUniverse& universe = *model.importer().Universe();
  EXPECT_EQ(Ask(universe, &IUniverse::DefaultCurveColor), Color(0.1, 0.2, 0.3, 0.4));
  EXPECT_EQ(Ask(universe, &IUniverse::DefaultSurfaceColor), Color(0.5, 0.6, 0.7, 0.8));
  EXPECT_EQ(Ask(universe, &IUniverse::TextureUVOriginType),
            IUniverse::TextureUVOriginTypeEnum::kTopLeft);
  ViewingData viewing;
  viewing.SetUpVector(1, 2, 3);
  viewing.SetFrontVector(4, 5, 6);
  viewing.SetNorthVector(7, 8, 9);
  EXPECT_EQ(Ask(universe, &IUniverse::ViewingData), viewing);

  auto data = CustomDataOf(universe);
  EXPECT_EQ(data["int"].IntValue(), 0);
  EXPECT_EQ(data["float"].FloatValue(), 1.5F);
  EXPECT_EQ(data["double"].DoubleValue(), 2.5);
  EXPECT_TRUE(data["bool"].BoolValue());
  EXPECT_EQ(data["long"].LongValue(), -5);
  EXPECT_EQ(data["narrow"].AStringValue(), "narrow text");
  EXPECT_EQ(data["wide"].WStringValue(), u"wide text");
  // The ids come back without the prefix "p:", and the repeated one is kept twice.
  EXPECT_EQ(data["ids"].IdSetValue(), (IdSet{"a", "a"}));
  EXPECT_EQ(data["time"].TimeValue(), TimeAt(-86400));
  // The length 3 is explicit because the blob has a zero byte in the middle.
  EXPECT_EQ(data["blob"].BlobValue(), Blob(3, "a\0b"));
}

TEST(UniverseTest, ReadsTheProjectHistory) {
  const Import model(SampleModel(), "p:");
  // The cast throws std::bad_cast if the loaded context is not an AEC one.
  const auto& project =
      dynamic_cast<const IAECProjectContext&>(*model.importer().Universe()->DomainProjectContext());
  EXPECT_EQ(Ask(project, &IAECProjectContext::UnitIds), (IdSet{"metre", "metre"}));

  const AECProjectHistoryContext& history = *project.ProjectHistoryContext();
  const OrganizationData& maker = *history.OrganizationAt(0);
  EXPECT_EQ(maker.Identification(), u"code");
  EXPECT_EQ(maker.Name(), u"maker");
  EXPECT_EQ(maker.Description(), u"about");
  // Compared by address: entries 0 and 2 must be the same object, not equal copies. The checks of
  // the application and the owner history below rely on the same sharing.
  EXPECT_EQ(history.OrganizationAt(2), &maker);

  const ApplicationData& application = *history.ApplicationAt(0);
  EXPECT_EQ(application.ApplicationDeveloper(), &maker);
  EXPECT_EQ(application.Version(), u"1.0");
  EXPECT_EQ(application.ApplicationFullName(), u"full name");
  EXPECT_EQ(application.ApplicationIdentifier(), u"identifier");

  const OwnerHistoryData& owner = *history.OwnerHistoryAt(0);
  EXPECT_EQ(owner.OwningOrganization(), &maker);
  EXPECT_EQ(owner.OwningApplication(), &application);
  EXPECT_EQ(owner.LastModifyingOrganization(), history.OrganizationAt(1));
  EXPECT_EQ(owner.LastModifyingApplication(), history.ApplicationAt(1));
  EXPECT_EQ(owner.LastModifiedDate(), TimeAt(2000));
  EXPECT_EQ(owner.CreationDate(), TimeAt(1000));
  EXPECT_EQ(Ask(owner, &OwnerHistoryData::State), OwnerHistoryData::StateEnum::kReadWrite);
  EXPECT_EQ(Ask(owner, &OwnerHistoryData::ChangeAction),
            OwnerHistoryData::ChangeActionEnum::kAdded);
}

// What cannot be kept is cut down or dropped. An empty viewing_data and the value without a kind
// vanish, a key without a value stays and is warned of, and an empty id set loses its value but
// not its key. The long value 5000000000 becomes 2147483647, the largest 32-bit signed integer.
TEST(UniverseTest, OddCustomDataIsKeptAsFarAsItCanBe) {
  const Import model(FileWithUniverse(R"(
      viewing_data {}
      custom_data { key: "no value" }
      custom_data { key: "no kind" value {} }
      custom_data { key: "huge" value { long_value: 5000000000 } }
      custom_data { key: "no ids" value { idset_value {} } })"));
  const Exported exported = model.ExportAgain();
  EXPECT_TRUE(SameAsText(StoredRecord<PBIUniverse>(exported.path(), "universe.zx"), R"(
      custom_data { key: "no value" }
      custom_data { key: "huge" value { long_value: 2147483647 } }
      custom_data { key: "no ids" })"));
  EXPECT_THAT(exported.events(),
              ElementsAre("writer warning: CustomData Key doesn't have a value: no value"));
}

// Both applications have the id "x", and the first one stands for both: they come out as "1"
// twice, without the second's version. The developer names an organization that does not exist and
// is dropped, as is the empty unit id. The owner history finds its application under the new id
// and gets "3" itself.
TEST(UniverseTest, HistoryIdsAreRenumberedAndDanglingOnesDropped) {
  const Import model(FileWithUniverse(R"(aec_project_context {
      domain_project_context { unit_ids: "" }
      project_history_context {
        application { application_id: "x" application_developer { organization_id: "unknown" } }
        application { application_id: "x" version: "ignored" }
        owner_history_data { owning_application { application_id: "x" } state: 9 }
      } })"));
  // State 9 comes out as Locked, and the two dates, absent from the input, are written as empty
  // messages.
  EXPECT_TRUE(SameAsText(StoredRecord<PBIUniverse>(model.ExportAgain().path(), "universe.zx"), R"(
      aec_project_context { project_history_context {
        application { application_id: "1" }
        application { application_id: "1" }
        owner_history_data {
          owning_application { application_id: "1" }
          last_modified_date {}
          creation_date {}
          owner_history_id: "3"
          state: Locked
        }
      } })"));
}

// The second Export call must have no effect. The sample's universe has owner histories, so both
// the empty map and the empty entry show that nothing of it was taken up.
TEST(UniverseTest, AnEmptyUniverseIsAnEmptyRecordAndASecondIsIgnored) {
  const Import model(SampleModel());
  const Exported exported([&](ZYNXExporter& exporter) {
    // The base class itself can be instantiated and specifies nothing.
    const IUniverse empty;
    exporter.Export(&empty);
    exporter.Export(model.importer().Universe());
    EXPECT_THAT(exporter.Context()->OwnerHistoryToHistoryContextIdMap(), IsEmpty());
  });
  // An empty string means that the entry exists without bytes; a missing entry would give
  // std::nullopt. The load below must still make a universe of it.
  EXPECT_EQ(EntryBytes(exported.path(), "universe.zx"), "");
  const Import empty(exported.path());
  ASSERT_NE(empty.importer().Universe(), nullptr);
  EXPECT_EQ(empty.importer().Universe()->DomainProjectContext(), nullptr);
}

TEST(UniverseTest, AbsentAndOddValuesReadAsStored) {
  const Import model(FileWithUniverse(R"(
      viewing_data { north_vector { x: 1 } }
      custom_data { key: "no time" value { time_value {} } }
      aec_project_context {
        domain_project_context { unit_ids: ["", ""] }
        project_history_context {
          owner_history_data { owner_history_id: "1" state: ReadOnly }
          owner_history_data { owner_history_id: "1" }
        }
      })"));
  const IUniverse& universe = *model.importer().Universe();
  EXPECT_EQ(Ask(universe, &IUniverse::DefaultCurveColor), std::nullopt);
  EXPECT_EQ(Ask(universe, &IUniverse::DefaultSurfaceColor), std::nullopt);
  EXPECT_EQ(Ask(universe, &IUniverse::TextureUVOriginType), std::nullopt);
  // The stored vector has only x, so y and z read as 0. The up and front vectors are left unset in
  // the expected value too.
  ViewingData north;
  north.SetNorthVector(1, 0, 0);
  EXPECT_EQ(Ask(universe, &IUniverse::ViewingData), north);

  const auto data = CustomDataOf(universe);
  // A time_value without content keeps its key, but the variant has no type.
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data.at("no time").Type(), Variant::ValueTypeEnum::kNone);

  const auto& project = dynamic_cast<const IAECProjectContext&>(*universe.DomainProjectContext());
  // Two empty ids count as none, so the set is unspecified rather than empty.
  EXPECT_EQ(Ask(project, &IAECProjectContext::UnitIds), std::nullopt);
  const AECProjectHistoryContext& history = *project.ProjectHistoryContext();
  // Both owner histories with the id "1" are loaded, but the map by id leads to the first of them.
  ASSERT_EQ(history.OwnerHistoryCount(), 2u);
  EXPECT_EQ(model.importer().Context()->OwnerHistoryMap().at("1"), history.OwnerHistoryAt(0));
}

// Holds a reference to the project, which must outlive this object. The other getters keep the
// answers of the base class.
class UniverseWithProject : public IUniverse {
 public:
  explicit UniverseWithProject(const IDomainProjectContext& project) : project_(project) {}
  const IDomainProjectContext* DomainProjectContext() const override { return &project_; }

 private:
  const IDomainProjectContext& project_;
};

// `universe` is used only during this call, so passing a temporary is fine.
PBIUniverse ExportedUniverse(const IUniverse& universe) {
  const Exported exported([&](ZYNXExporter& exporter) { exporter.Export(&universe); });
  return StoredRecord<PBIUniverse>(exported.path(), "universe.zx");
}

// The kind of context decides what is written: a plain one gives just the outer message, an AEC
// one also an empty domain_project_context.
TEST(UniverseTest, AProjectContextIsWrittenEvenWithNothingInIt) {
  const IDomainProjectContext plain;
  EXPECT_TRUE(SameAsText(ExportedUniverse(UniverseWithProject(plain)), "aec_project_context {}"));

  // Says that its unit ids are specified but leaves the set empty, and returns a history without
  // entries. Neither may leave a trace in the record.
  class NoUnitsNoHistory : public IAECProjectContext {
    IsValueSpecifiedEnum UnitIds(ParameterTypeIdSet& /*ids*/) const override { return kSpecified; }
    const AECProjectHistoryContext* ProjectHistoryContext() const override { return &history_; }
    AECProjectHistoryContext history_;
  } empty;
  EXPECT_TRUE(SameAsText(ExportedUniverse(UniverseWithProject(empty)),
                         "aec_project_context { domain_project_context {} }"));
}

// The order of the three exports is the point. The generic object is written before the universe
// has given out ids and so names no owner history; the BREP comes after it and can name "6".
TEST(UniverseTest, OnlyObjectsAfterTheUniverseNameTheirOwnerHistory) {
  const Import model(SampleModel());
  const Exported exported([&](ZYNXExporter& exporter) {
    exporter.Export(&model.collector().Get<IGenericObject>("GENERIC_OBJECT"));
    exporter.Export(model.importer().Universe());
    exporter.Export(&model.collector().Get<IBrep>("BREP"));
  });
  // The accessors of absent messages return defaults, so the empty id is read without checking the
  // levels in between.
  const auto before = exported.RecordOf<ZYNX::PBIGenericObject>("GENERIC_OBJECT").object();
  EXPECT_EQ(before.aec_object_data().iaec_domain_data().owner_history_data().owner_history_id(),
            "");
  const auto after = exported.RecordOf<ZYNX::PBIBrep>("BREP").geometry().object();
  EXPECT_EQ(after.aec_type_object_data().iaec_domain_data().owner_history_data().owner_history_id(),
            "6");
}

}  // namespace
}  // namespace ZYN::test
