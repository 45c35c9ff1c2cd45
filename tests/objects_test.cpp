// The object part that every kind has: identity, extension data with its side files, AEC data.

#include "support/matchers.h"
#include "zynx_igeneric_object.pb.h"

namespace ZYN::test {
namespace {

namespace fs = std::filesystem;
using ZYNX::PBIGenericObject;

// A host object that answers any request for extension data with the content gathered by Refer.
// The type id is ignored, so the caller gets the same references and kSpecified whatever it asks
// for.
class ObjectWithFiles : public HostObject<IGenericObject> {
 public:
  ObjectWithFiles() { content_.SetTypeId("extension"); }

  // Without a second argument the resolved path is stored empty, and an export has just the source
  // path to find the file by.
  void Refer(const fs::path& source, const fs::path& resolved = {}) {
    content_.AddFileReference(PathOf(source), PathOf(resolved));
  }
  IsValueSpecifiedEnum ExtensionData(const UTF8String& /*type_id*/,
                                     ExtensionDataContent& content) const override {
    content = content_;
    return kSpecified;
  }

 private:
  ExtensionDataContent content_;
};

// Asks for "extension" and drops the return code, so an object without such data shows up as a
// short or empty list in the caller's comparison.
std::vector<fs::path> ResolvedPathsOf(const IObject& object) {
  ExtensionDataContent content;
  object.ExtensionData("extension", content);
  std::vector<fs::path> paths;
  // The index is the number of paths gathered so far, so each pass moves on to the next reference
  // without a step expression. The loop ends at the first index that FileReferenceAt refuses.
  for (UTF16String source, resolved; content.FileReferenceAt(paths.size(), source, resolved);) {
    paths.push_back(PathOf(resolved));
  }
  return paths;
}

// Bodies have a loader of their own.
TEST(ObjectsTest, ReadsTheObjectPart) {
  for (const char* name : {"GENERIC_OBJECT", "BREP"}) {
    SCOPED_TRACE(name);
    // The prefix reaches the animation channels and the steps of the object path below, while the
    // version id, the property ids and the change key have to come back bare.
    const Loaded<IObject> object(SampleNamed(name), "p:");
    EXPECT_EQ(object->Label(), u"Größe 😀");
    EXPECT_EQ(Ask(*object, &IObject::VersionPersistentId), "version");
    // The id occurs twice in the record and has to stay twice: an IdSet does not drop duplicates
    // here.
    EXPECT_EQ(object->PropertyIds(), (IdSet{"property", "property"}));
    EXPECT_EQ(Ask(*object, &IObject::KeyframeAnimationChannels), IdSet{"p:channel"});
    UTF8String key;
    EXPECT_EQ(object->ChangeKey(SnapshotVersionEnum{9}, key), kSpecified);
    EXPECT_EQ(key, "key");

    ExtensionDataContent expected, content;
    expected.SetTypeId("extension");
    expected.SetObjectPath({"p:step", "p:last step"},
                           ExtensionDataContent::ObjectPathTypeEnum::kPersistentIdPath);
    expected.SetLengthUnit(UnitTypeEnum::kFoot);
    expected.SetTransform(CountingMatrix(101));
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. The six bytes are 00, FF and the four letters.
    expected.SetData(UTF8String("\0\377data", 6));
    expected.AddFileReference(u"nowhere/source.bin", u"/nowhere/found.bin");
    EXPECT_EQ(object->ExtensionData("other", content), kNotSpecified);
    EXPECT_EQ(object->ExtensionData("extension", content), kSpecified);
    EXPECT_EQ(content, expected);
  }
}

// Covers the ids inside AEC data, which stay as stored although the import asks for a prefix, and
// the history that two objects have in common.
TEST(ObjectsTest, ReadsAECDataWithoutThePrefixAndSharesOwnerHistories) {
  const Import model(SampleModel(), "p:");
  // The cast is to a reference, so domain data of another kind throws here and does not reach the
  // checks below.
  const auto& element = dynamic_cast<const IAECObjectData&>(
      *model.collector().Get<IObject>("p:GENERIC_OBJECT").DomainData());
  EXPECT_EQ(element.TypeId(), "type");
  EXPECT_EQ(element.OwnerObjectId(), "owner");
  EXPECT_EQ(element.SourceType(), "source type");
  EXPECT_EQ(Ask(element, &IAECObjectData::SubTypeId), "sub type");
  EXPECT_EQ(Ask(element, &IAECObjectData::TypeObjectId).value().Id(), "type object");
  ASSERT_NE(element.OwnerHistory(), nullptr);
  EXPECT_EQ(element.OwnerHistory()->CreationDate(), TimeAt(1000));

  const auto& type =
      dynamic_cast<const IAECTypeObjectData&>(*model.collector().Get<IBrep>("p:BREP").DomainData());
  // Compares the pointers, not the contents: both objects must hold the very same history.
  EXPECT_EQ(type.OwnerHistory(), element.OwnerHistory());
  EXPECT_EQ(type.SharedGeometryComponentIdAt(1).Id(), "shared");
  // Index 1 is the last one, so the next must throw and not answer with an empty id.
  EXPECT_THROW(type.SharedGeometryComponentIdAt(2), GeneralException);
}

TEST(ObjectsTest, ReadsOddObjectParts) {
  // The raw string leaves the escape to the protobuf text parser, which puts a real zero byte into
  // the id. Id() then ends at that byte and gives "cut".
  const Loaded<IObject> object(Kinds::GENERIC_OBJECT, Parse<PBIGenericObject>(R"(object {
      id: "cut\000here"
      change_key: ""
      keyframe_animation_channels {}
      extension_data { type_id: "twice" data: "first" }
      extension_data { type_id: "twice" data: "second" }
      aec_type_object_data { shared_geometry_component_ids { id: ["", "A", "A", "B"] } } })"));
  EXPECT_EQ(object->Id(), "cut");
  UTF8String key;
  // A change key that is present but empty still counts as specified, whereas the empty channel
  // message below counts as no channels at all.
  EXPECT_EQ(object->ChangeKey({}, key), kSpecified);
  EXPECT_EQ(Ask(*object, &IObject::KeyframeAnimationChannels), std::nullopt);
  ExtensionDataContent content;
  object->ExtensionData("twice", content);
  // Of two extension entries with the same type id, the first one answers.
  EXPECT_EQ(content.Data(), "first");
  const auto& type = dynamic_cast<const IAECTypeObjectData&>(*object->DomainData());
  std::vector<UTF8String> shared;
  for (std::uint64_t i = 0; i < type.SharedGeometryComponentIdCount(); ++i) {
    shared.push_back(type.SharedGeometryComponentIdAt(i).Id());
  }
  // The empty id is dropped but the repeated one stays, so the four stored ids become three. Index
  // 3 is therefore already out of range, although the record has a fourth entry.
  EXPECT_THAT(shared, ElementsAre("A", "A", "B"));
  EXPECT_THAT([&] { type.SharedGeometryComponentIdAt(3); },
              testing::ThrowsMessage<GeneralException>(
                  testing::StrEq("Invalid shared geometry component id  index.")));
  EXPECT_EQ(type.OwnerHistory(), nullptr);
}

// An empty sub type is one, whereas an empty type object is none.
TEST(ObjectsTest, AECDataLacksOnlyWhatItsRecordLacks) {
  const struct {
    const char* record;
    std::optional<UTF8String> sub_type;
  } cases[] = {
      {"aec_object_data {}", std::nullopt},
      {R"(aec_object_data { iaec_domain_data { sub_type_id: "" } type_object_id: "" })", ""},
  };
  for (const auto& [text, sub_type] : cases) {
    SCOPED_TRACE(text);
    const Loaded<IObject> object(Kinds::GENERIC_OBJECT,
                                 Parse<PBIGenericObject>("object { " + std::string(text) + " }"));
    const auto& element = dynamic_cast<const IAECObjectData&>(*object->DomainData());
    EXPECT_EQ(element.OwnerObjectId(), "");
    EXPECT_EQ(element.TypeId(), "");
    EXPECT_EQ(element.SourceType(), "");
    // Comparing optionals keeps a missing sub type apart from an empty one, which a comparison of
    // plain strings could not do.
    EXPECT_EQ(Ask(element, &IAECObjectData::SubTypeId), sub_type);
    EXPECT_EQ(Ask(element, &IAECObjectData::TypeObjectId), std::nullopt);
    EXPECT_EQ(element.OwnerHistory(), nullptr);
  }
  // A record without any object part must load too, and has no domain data rather than empty
  // domain data.
  EXPECT_EQ(Loaded<IObject>(Kinds::GENERIC_OBJECT, PBIGenericObject())->DomainData(), nullptr);
}

TEST(ObjectsTest, ChangeKeysExtensionsAndHistoriesAreWrittenOnlyOnRequest) {
  const Import model(SampleModel());
  const Exported exported([&](ZYNXExporter& exporter) {
    // The settings are taken away before the export. The sample does have an owner history, as the
    // AEC test above reads it, so its absence below is the exporter's doing.
    exporter.Context()->SetModelingSettings(nullptr);
    exporter.Context()->SetSupportedExtensions({});
    exporter.Export(&model.collector().Get<IGenericObject>("GENERIC_OBJECT"));
  });
  const auto object = exported.RecordOf<PBIGenericObject>("GENERIC_OBJECT").object();
  EXPECT_FALSE(object.has_change_key());
  EXPECT_THAT(object.extension_data(), IsEmpty());
  EXPECT_TRUE(SameAsText(object.aec_object_data().iaec_domain_data().owner_history_data(), ""));
}

TEST(SideFilesTest, EachSourceGetsAnEntryOfItsOwn) {
  ZYNXExporterContext context;
  // Names clash without regard to case. Wood.PNG takes the plain place, so the next two wood.png
  // go to folders 1 and 2. A file named 1 can't take the plain place either, as a folder has that
  // name by now, and so it becomes 1/1.
  const std::pair<UTF16String, UTF16String> cases[] = {
      {u"C:\\tex\\Wood.PNG", u"TextureFileRefs/Wood.PNG"},
      {u"/other/wood.png", u"TextureFileRefs/1/wood.png"},
      {u"wood.png", u"TextureFileRefs/2/wood.png"},
      {u"/a/1", u"TextureFileRefs/1/1"},
      {u"/b/1", u"TextureFileRefs/2/1"},
  };
  // The second pass must give the same entries again, and the list below must not have grown by
  // it.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [source, entry] : cases) EXPECT_EQ(context.AddTextureRefFile(source), entry);
  }
  EXPECT_THAT(context.TextureRefFiles(), testing::ElementsAreArray(cases));
  // Extension files are counted apart from textures: three textures with this name are in the
  // list, yet no numbered folder is needed.
  EXPECT_EQ(context.AddExtensionDataRefFile(u"wood.png"), u"ExtDataFileRefs/wood.png");
}

TEST(SideFilesTest, TravelThroughTwoExportsAndGoWithTheImporter) {
  const TempFolder folder;
  // The names are chosen to collide: two differ only in folder and case, beyond ASCII as well, and
  // "1" could be taken for a numbered folder. Each file holds its own name, so a mix-up shows in
  // the bytes.
  const std::vector<std::string> names = {"1", "a/daten-ä.bin", "b/DATEN-Ä.bin", "found.bin"};
  ObjectWithFiles object;
  for (const std::string& name : names) WriteFile(folder / name, name);
  for (int i = 0; i < 3; ++i) object.Refer(folder / names[i]);
  // The source was never written, so the bytes must come from the resolved path.
  object.Refer(folder / "lost.bin", folder / "found.bin");

  std::vector<fs::path> paths;
  {
    const Import first(Exported(object).path());
    // With the originals gone, the second export can get its bytes only from what the first
    // importer unpacked, which is why that importer has to live on.
    fs::remove_all(folder.path());
    const Import second(first.ExportAgain().path(), "p:");
    EXPECT_THAT(second.events(), IsEmpty());
    paths = ResolvedPathsOf(second.collector().Get<IObject>("p:host"));
    ASSERT_EQ(paths.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ReadFile(paths[i]), names[i]);
  }
  // Both importers ended with the block above, and their unpacked files must have gone with them.
  // The paths were copied out for this check.
  for (const fs::path& path : paths) EXPECT_FALSE(fs::exists(path));
}

TEST(SideFilesTest, PathsToNoFileTravelAsTheyAreButForTheirSlashes) {
  ObjectWithFiles object;
  object.Refer("C:\\nowhere\\source.bin", "nowhere\\found.bin");
  const auto record = Exported(object).RecordOf<PBIGenericObject>("host");
  EXPECT_TRUE(SameAsText(record.object().extension_data(0).file_references(0),
                         R"(source_file_ref: "C:/nowhere/source.bin"
                            resolved_file_ref: "nowhere/found.bin")"));
}

TEST(SideFilesTest, OneThatIsGoneAtWriteOutIsReported) {
  const TempFolder folder;
  WriteFile(folder / "gone.bin", "bytes");
  ObjectWithFiles object;
  object.Refer(folder / "gone.bin");
  const Exported exported([&](ZYNXExporter& exporter) {
    exporter.Export(&object);
    // The file goes after Export has accepted it but before it is packed. Had it been missing
    // earlier, its path would have travelled as plain text, without a report.
    fs::remove(folder / "gone.bin");
  });
  EXPECT_THAT(exported.events(),
              ElementsAre("writer: File can not be found: " + (folder / "gone.bin").string()));
  EXPECT_EQ(Import(exported.path()).collector().objects().size(), 1u);
}

TEST(SideFilesTest, OnlyAPathThatStaysInsideIsJoinedToTheTemporaryFolder) {
  // Only the first path is relative and stays inside. "x/../../a" goes down one level and up two,
  // and so ends above the folder. The drive forms have to be recognised as text, since a POSIX
  // path library takes "C:/a" for a relative path.
  const std::vector<fs::path> stored = {"ExtDataFileRefs/a", "/etc/a", "C:/a", "//host/a",
                                        "x/../../a",         "C:a",    ""};
  PBIGenericObject record;
  ZYNX::PBExtensionDataContent* content = record.mutable_object()->add_extension_data();
  content->set_type_id("extension");
  for (const fs::path& path : stored) content->add_file_references()->set_resolved_file_ref(path);

  RawFile file = FileWith(Kinds::GENERIC_OBJECT, record);
  // Even the first path stays as stored here, because the file has no entry of that name yet.
  EXPECT_EQ(ResolvedPathsOf(*Loaded<IObject>(file)), stored);

  file.entries["ExtDataFileRefs/a"] = "bytes";
  const Loaded<IObject> object(file);
  std::vector<fs::path> expected = stored;
  // With the entry in place, the first path alone is joined to the importer's folder.
  expected[0] = PathOf(object.importer().Context()->TempFolder()) / stored[0];
  EXPECT_EQ(ResolvedPathsOf(*object), expected);
}

}  // namespace
}  // namespace ZYN::test
