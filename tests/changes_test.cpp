// Change sets and the snapshot stream.

#include "support/matchers.h"

namespace ZYN::test {
namespace {

using testing::Pair;

// Only the type is set; the rest of the context keeps its defaults.
DeleteContext Deleted(SCOTypeEnum type) {
  DeleteContext context;
  context.SetSCOType(type);
  return context;
}

// The importer is built over a path where no file exists yet. Each test first writes the file,
// through an exporter or as a raw record, and only then calls Load().
class ChangesTest : public testing::Test {
 protected:
  // Loaded objects go to the collector under prefixed ids, so an object stored as "a" is found as
  // "p:a".
  ChangesTest() {
    importer_.Context()->SetObjectCollector(&collector_);
    importer_.Context()->SetObjectIdPrefix("p:");
  }

  std::vector<std::pair<UTF8String, SCOTypeEnum>> DeletedObjects() const {
    std::vector<std::pair<UTF8String, SCOTypeEnum>> list;
    for (std::size_t i = 0; i < importer_.DeletedObjectsCount(); ++i) {
      UTF8String id;
      // No test expects kLayer. An importer that left the context alone would therefore show up as
      // a mismatch instead of passing for kUnknown.
      DeleteContext context = Deleted(SCOTypeEnum::kLayer);
      importer_.DeletedObjectAt(i, id, context);
      list.emplace_back(id, context.SCOType());
    }
    return list;
  }

  // The version decides whether the kinds survive: 12 keeps those that the format knows, while
  // with 11 all four come back as kUnknown.
  void WriteDeletions(int version) const {
    ZYNXUpdateExporter exporter(path_);
    exporter.Context()->SetZYNVersionFor3P(version);
    exporter.Delete("file", Deleted(SCOTypeEnum::kFile));
    exporter.Delete("decal", Deleted(SCOTypeEnum::kDecalMaterialTexture));
    exporter.Delete("material", Deleted(SCOTypeEnum::kMaterial));
    exporter.Delete("light", Deleted(SCOTypeEnum::kLight));
    exporter.ExportRoot();
    // Comes after ExportRoot, so it must leave no trace: the tests expect exactly the four entries
    // above.
    exporter.Delete("too late", DeleteContext());
  }

  // Declaration order matters: path_ is made from folder_, importer_ from path_, and collector_
  // must outlive the importer whose context points to it.
  const TempFolder folder_;
  const UTF16String path_ = PathOf(folder_ / "changes.zynx");
  Collector collector_;
  ZYNXUpdateImporter importer_{path_};
};

TEST_F(ChangesTest, CarriesObjectsAttributesAndTheSnapshot) {
  EntityAttributes restyled;
  restyled.SetVisible(false);
  restyled.SetOverrideSubEntityStyles(true);
  restyled.SetStyles({"red"});
  restyled.SetTransform(CountingMatrix(1));
  SnapshotStream snapshot;
  // The length is explicit because the first byte is zero, where a C string would already end.
  snapshot.SetBlob(UTF8String("\0\xFF", 2));
  {
    // The block ends the exporter's life before the file is read below.
    const IUniverse universe;
    ZYNXUpdateExporter exporter(path_);
    exporter.Export(&universe);
    // The repeated "b" separates two counts: the change list keeps all three entries in order,
    // while the collector ends up with two objects.
    for (const char* id : {"b", "a", "b"}) ExportObject(exporter, HostObject<IPart>(id));
    exporter.Consume("restyled", restyled);
    exporter.Consume("plain", EntityAttributes());
    exporter.Consume(snapshot);
    exporter.ExportRoot();
    // Whatever follows ExportRoot is dropped, which the later counts of three updated objects and
    // two sets of attributes confirm.
    ExportObject(exporter, HostObject<IPart>("too late"));
    exporter.Consume("too late", restyled);
  }
  const auto delta = StoredRecord<ZYNX::PBRoot>(PathOf(path_), "root.zx").delta_metadata();
  EXPECT_THAT(delta.updated_object_ids(), ElementsAre("b", "a", "b"));
  EXPECT_TRUE(SameAsText(delta.entity_attributes(1), R"(object_id: "plain" visible: true)"));

  importer_.Load();
  EXPECT_EQ(collector_.objects().size(), 2u);
  EXPECT_NE(collector_.QueryObject("p:a"), nullptr);
  EXPECT_NE(importer_.Universe(), nullptr);
  EXPECT_EQ(importer_.QuerySnapshotStream()->Blob(), snapshot.Blob());
  EXPECT_EQ(importer_.UpdatedObjectsCount(), 3u);
  // Ids in the change lists come back as stored, without the "p:" that the collector's objects
  // carry.
  EXPECT_EQ(importer_.UpdatedObjectAt(1), "a");

  UTF8String id;
  EntityAttributes attributes;
  EXPECT_EQ(importer_.EntityAttributesCount(), 2u);
  importer_.EntityAttributesAt(0, id, attributes);
  // The importer prefixes the style ids inside the attributes but not the id of the entity, so the
  // expected value needs "p:red" while the id stays "restyled".
  restyled.SetStyles({"p:red"});
  EXPECT_EQ(id, "restyled");
  EXPECT_EQ(attributes, restyled);

  SnapshotStream queried;
  // The helper gets the snapshot from the path alone, without an importer or a collector.
  EXPECT_EQ(ZYNXHelper::QuerySnapshotStream(path_, queried), kSpecified);
  EXPECT_EQ(queried.Blob(), snapshot.Blob());
}

TEST_F(ChangesTest, DeletionsForVersion12HaveTheirKinds) {
  WriteDeletions(12);
  const auto delta = StoredRecord<ZYNX::PBRoot>(PathOf(path_), "root.zx").delta_metadata();
  EXPECT_EQ(delta.deleted_objects(1).delete_context().sco_type(), Kinds::DECAL_MATERIAL_TEXTURE);
  // Entry 3 is the light. Its type has no counterpart among the stored kinds, so it is written as
  // UNKNOWN and its id is kept.
  EXPECT_EQ(delta.deleted_objects(3).delete_context().sco_type(), Kinds::UNKNOWN);
  importer_.Load();
  EXPECT_THAT(DeletedObjects(), ElementsAre(Pair("file", SCOTypeEnum::kFile),
                                            Pair("decal", SCOTypeEnum::kDecalMaterialTexture),
                                            Pair("material", SCOTypeEnum::kMaterial),
                                            Pair("light", SCOTypeEnum::kUnknown)));
}

TEST_F(ChangesTest, DeletionsForVersion11HaveNone) {
  WriteDeletions(11);
  importer_.Load();
  constexpr SCOTypeEnum kNone = SCOTypeEnum::kUnknown;
  EXPECT_THAT(DeletedObjects(), ElementsAre(Pair("file", kNone), Pair("decal", kNone),
                                            Pair("material", kNone), Pair("light", kNone)));
}

// Once the newer list has an entry, ids in the legacy list are no longer reported, so "old" does
// not appear.
TEST_F(ChangesTest, DeletionsWithKindsHideThoseWithout) {
  RawFile file;
  AddLegacyDeletedId("old", *file.root.mutable_delta_metadata());
  // The entry gets no delete context, and its type then reads as kFile, not as kUnknown.
  file.root.mutable_delta_metadata()->add_deleted_objects()->set_deleted_object_id("new");
  file.Write(PathOf(path_));
  importer_.Load();
  EXPECT_THAT(DeletedObjects(), ElementsAre(Pair("new", SCOTypeEnum::kFile)));
}

// Also the codes that no writer of this library stores.
TEST_F(ChangesTest, DeletedKindsMapToTheFrameworksTypes) {
  const std::vector<std::pair<int, SCOTypeEnum>> kinds = {
      {Kinds::FILE, SCOTypeEnum::kFile},
      {Kinds::PART, SCOTypeEnum::kPart},
      {Kinds::DECAL_MATERIAL_TEXTURE, SCOTypeEnum::kDecalMaterialTexture},
      {Kinds::MATERIAL, SCOTypeEnum::kMaterial},
      {Kinds::LIGHT, SCOTypeEnum::kUnknown},
      {Kinds::KEYFRAME_ANIMATION, SCOTypeEnum::kUnknown},
      {Kinds::UNKNOWN, SCOTypeEnum::kUnknown},
      {39, SCOTypeEnum::kUnknown},
      {-1, SCOTypeEnum::kUnknown}};
  RawFile file;
  ZYNX::PBDeltaMetaData& delta = *file.root.mutable_delta_metadata();
  std::vector<testing::Matcher<std::pair<UTF8String, SCOTypeEnum>>> expected;
  for (const auto& [kind, type] : kinds) {
    auto& deleted = *delta.add_deleted_objects();
    // The number doubles as the id, so a mismatch shows which kind was mapped wrongly.
    deleted.set_deleted_object_id(std::to_string(kind));
    deleted.mutable_delete_context()->set_sco_type(static_cast<ObjectKind>(kind));
    expected.push_back(Pair(std::to_string(kind).c_str(), type));
  }
  file.Write(PathOf(path_));
  importer_.Load();
  EXPECT_THAT(DeletedObjects(), testing::ElementsAreArray(expected));
}

TEST_F(ChangesTest, ATransformNeedsSixteenElements) {
  RawFile file;
  ZYNX::PBDeltaMetaData& delta = *file.root.mutable_delta_metadata();
  // One element short of a 4 by 4 matrix: the whole transform is ignored and the default matrix
  // comes back, not a partly filled one.
  delta.add_entity_attributes()->mutable_matrix()->mutable_element()->Resize(15, 2.0);
  delta.add_entity_attributes()->mutable_matrix()->mutable_element()->Resize(16, 2.0);
  file.Write(PathOf(path_));
  importer_.Load();

  UTF8String id;
  EntityAttributes attributes;
  importer_.EntityAttributesAt(0, id, attributes);
  EXPECT_EQ(attributes.Transform(), Matrix3d());
  importer_.EntityAttributesAt(1, id, attributes);
  // Element (3, 3) is the last of the sixteen, so the full matrix was taken over.
  EXPECT_EQ(attributes.Transform().Element(3, 3), 2.0);
  EXPECT_THROW(importer_.EntityAttributesAt(2, id, attributes), std::out_of_range);
}

TEST_F(ChangesTest, AFullFileLoadsWithEmptyLists) {
  SnapshotStream snapshot;
  // A path without a file throws, whereas a file without a snapshot, as written next, answers
  // kNotSpecified.
  EXPECT_THROW(ZYNXHelper::QuerySnapshotStream(path_, snapshot), FileException);
  FileWith(Kinds::LOD, *SampleNamed("LOD").record).Write(PathOf(path_));
  EXPECT_EQ(ZYNXHelper::QuerySnapshotStream(path_, snapshot), kNotSpecified);

  // The update importer also accepts a file that has no change data: its object reaches the
  // collector, the snapshot is null, and index 0 is already out of range in all three lists.
  importer_.Load();
  EXPECT_NE(collector_.QueryObject("p:LOD"), nullptr);
  EXPECT_EQ(importer_.QuerySnapshotStream(), nullptr);
  UTF8String id;
  DeleteContext context;
  EntityAttributes attributes;
  EXPECT_THROW(importer_.UpdatedObjectAt(0), std::out_of_range);
  EXPECT_THROW(importer_.DeletedObjectAt(0, id, context), std::out_of_range);
  EXPECT_THROW(importer_.EntityAttributesAt(0, id, attributes), std::out_of_range);
}

}  // namespace
}  // namespace ZYN::test
