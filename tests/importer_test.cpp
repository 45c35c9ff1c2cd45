#include "support/matchers.h"

namespace ZYN::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

constexpr char kNotARecord[] = "\x0A\x7F cut short";

class ImporterTest : public testing::Test {
 protected:
  const TempFolder folder_;
  const std::filesystem::path path_ = folder_ / "model.zynx";
};

TEST_F(ImporterTest, ReportsEachLossOnceAndLoadsTheRest) {
  RawFile file;
  file.AddObject(Kinds::PART, SampleNamed("PART").record->SerializeAsString(), "sound.zx");
  file.AddObject(Kinds::UNKNOWN, "", "unknown kind.zx");
  file.AddObject(ObjectKind{39}, "", "future kind.zx");
  file.AddObject(Kinds::PART, kNotARecord, "bad part.zx");
  file.AddObject(Kinds::BREP, kNotARecord, "bad body.zx");
  file.AddObject(Kinds::GROUP, "\x12\x01\xFF", "bad text.zx");
  file.AddFixedRecord("universe.zx", kNotARecord);
  file.AddFixedRecord("snapshot_stream.zx", kNotARecord);
  file.entries["TextureFileRefs/../../outside"] = "";
  const std::string not_read = "reader: File entry can not be read: ";

  const Import damaged(file);
  EXPECT_THAT(damaged.events(),
              UnorderedElementsAre(not_read + "bad part.zx", not_read + "bad body.zx",
                                   not_read + "bad text.zx", not_read + "universe.zx",
                                   not_read + "snapshot_stream.zx",
                                   not_read + "TextureFileRefs/../../outside"));
  EXPECT_EQ(damaged.collector().objects().size(), 1u);
  EXPECT_EQ(damaged.importer().Universe(), nullptr);

  std::erase_if(file.entries, [](const auto& entry) { return entry.first != "sound.zx"; });
  file.root.set_property_database_file_path("property_database.zx");
  const std::string missing = "reader: File entry can not be extracted: ";
  const Import incomplete(file);
  EXPECT_THAT(incomplete.events(),
              UnorderedElementsAre(missing + "bad part.zx", missing + "bad body.zx",
                                   missing + "bad text.zx", missing + "universe.zx",
                                   missing + "snapshot_stream.zx"));
  EXPECT_EQ(incomplete.collector().objects().size(), 1u);
}

TEST_F(ImporterTest, ARecordWithAWrongChecksumLoadsAndIsReported) {
  FileWith(Kinds::LOD, *SampleNamed("LOD").record).Write(path_);
  std::string bytes = ReadFile(path_);
  bytes[bytes.find("coarse")] = 'h';
  WriteFile(path_, bytes);

  const Import model(path_);
  EXPECT_THAT(model.events(), ElementsAre("reader: File entry is damaged: object.zx"));
  EXPECT_EQ(model.collector().Get<ILod>("LOD").Description(), u"hoarse");
}

TEST_F(ImporterTest, WithoutAReadableRootNothingIsLoaded) {
  WriteFile(path_, "no ZIP archive");
  EXPECT_THAT(Import(path_).events(),
              ElementsAre("reader: File entry can not be extracted: root.zx"));

  RawFile file = SampleModel();
  file.entries["root.zx"] = kNotARecord;
  file.entries["TextureFileRefs/a.png"] = "";
  const Import model(file);
  EXPECT_THAT(model.events(), ElementsAre("reader: File entry can not be read: root.zx"));
  EXPECT_THAT(model.collector().objects(), IsEmpty());
  EXPECT_EQ(model.importer().Context()->TempFolder(), u"");
}

TEST_F(ImporterTest, LoadsOnceAndOnlyIntoACollector) {
  ZYNXImporter importer(PathOf(path_));
  EXPECT_THROW(importer.Load(), GeneralException);

  Collector collector;
  importer.Context()->SetObjectCollector(&collector);
  EXPECT_THROW(importer.Load(), FileException);
  WriteFile(path_, "no root, so the importer is not used up");
  importer.Load();

  FileWith(Kinds::LOD, *SampleNamed("LOD").record).Write(path_);
  importer.Load();
  EXPECT_THROW(importer.Load(), GeneralException);
  EXPECT_EQ(collector.objects().size(), 1u);
}

TEST_F(ImporterTest, AChangeSetDeliversItsObjectsAndThenThrows) {
  RawFile file = FileWith(Kinds::LOD, *SampleNamed("LOD").record);
  file.root.mutable_delta_metadata();
  file.Write(path_);
  Collector collector;
  {
    ZYNXImporter importer(PathOf(path_));
    importer.Context()->SetObjectCollector(&collector);
    EXPECT_THAT([&] { importer.Load(); },
                ThrowsMessage<GeneralException>(StrEq("no full meta data.")));
  }
  EXPECT_EQ(collector.Get<ILod>("LOD").Description(), u"coarse");
}

TEST_F(ImporterTest, TheLastRowOfAnIdCountsAlsoInATableThatComesInParts) {
  RawFile file = FileWith(Kinds::GROUP, *SampleNamed("LOD").record);
  file.entries["root.zx"] =
      file.root.SerializeAsString() +
      FileWith(Kinds::LOD, *SampleNamed("LOD").record).root.SerializeAsString();
  EXPECT_EQ(Loaded<ILod>(file)->Description(), u"coarse");
}

TEST_F(ImporterTest, TheRootMustBeAFile) {
  RawFile file = SampleModel();
  file.root.mutable_full_metadata()->set_root_object_id("PART");
  EXPECT_EQ(Import(file).importer().RootObjectId(), nullptr);
}

TEST_F(ImporterTest, QueryFileAnswersFromTheRootAloneAndInSilence) {
  const auto query = [this] {
    const EventLog events;
    ZYNXImporter importer(PathOf(path_));
    importer.Context()->SetEventManager(&events);
    const FileQueryResult& result = *importer.QueryFile();
    EXPECT_THAT(events.lines, IsEmpty());
    return std::pair(Ask(result, &FileQueryResult::IsValidFile),
                     Ask(result, &FileQueryResult::ContainsAssembly));
  };
  for (const ObjectKind kind : {Kinds::PART, Kinds::ASSEMBLY, Kinds::INSTANCE}) {
    RawFile file;
    file.AddObject(kind, kNotARecord);
    file.Write(path_);
    EXPECT_THAT(query(), testing::Pair(true, kind != Kinds::PART));
  }
  WriteFile(path_, "no ZIP archive");
  EXPECT_THAT(query(), testing::Pair(false, std::nullopt));
}

TEST_F(ImporterTest, QueryFileThrowsOnlyTheFirstTime) {
  ZYNXImporter importer(PathOf(path_));
  EXPECT_THROW(importer.QueryFile(), FileException);
  RawFile().Write(path_);
  EXPECT_EQ(Ask(*importer.QueryFile(), &FileQueryResult::IsValidFile), false);
}

}  // namespace
}  // namespace ZYN::test
