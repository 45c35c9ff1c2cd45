/*
 * Builds model files from chosen or damaged parts, loads them, and compares the delivered objects
 * and logged events with what is expected. A RawFile collects a root and named records, then goes
 * straight to Import or is written to the fixture's path, where a ZYNXImporter opens it. The root
 * tests bypass the importer: they feed protobuf bytes to RootQuery and RootRecord and take the
 * generated PBRoot parser as the reference. The helpers from RootRow to RowWith make those bytes,
 * relying on the protobuf rule that messages put one after the other merge into one.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "container/repeats.h"
#include "container/root.h"
#include "support/hostile.h"
#include "support/matchers.h"
#include "zynx_iuniverse.pb.h"

namespace ZYN::test {
namespace {

using namespace std::string_literals;
using testing::StrEq;
using testing::ThrowsMessage;

// Tag 0x0A announces field 1 with 0x7F, that is 127, bytes of content, but only ten follow. This
// fails to parse as a message of whatever type, known field or not, so the same bytes can spoil a
// root, a universe or an object.
constexpr char kNotARecord[] = "\x0A\x7F cut short";

// path_ is made from folder_, so folder_ has to be declared first. No file exists at path_ until a
// test writes one, which some tests use to provoke the exception for an absent file.
class ImporterTest : public testing::Test {
 protected:
  const TempFolder folder_;
  const std::filesystem::path path_ = folder_ / "model.zynx";
};

// Reads of its id, which the database makes only where two hashes agree.
class CountedProperty : public IProperty {
 public:
  // The count goes to a variable of the caller, because the property is handed over to the
  // database and the test keeps no pointer to it. That variable must outlive the property.
  CountedProperty(UTF8String id, std::size_t& reads) : id_(std::move(id)), reads_(reads) {}
  UTF8String Id() const override {
    ++reads_;
    return id_;
  }
  // Returns the field directly instead of calling Id(), so turning a property into text does not
  // raise the count.
  UTF8String ToString() const override { return id_; }

 private:
  UTF8String id_;
  std::size_t& reads_;
};

// Ids that share the whole unkeyed std::hash of this standard library, against as many ordinary
// ones. Each table is filled with the ids as a file would fill it, and each id is then looked up:
// the count is of the entries that were looked at or read, which the old hash made about the
// square of the ids.
TEST(HashedIdsTest, IdsThatShareAnUnkeyedHashCostNoMoreThanOthers) {
  constexpr int kDoublings = 10;
  const std::vector<std::string> colliding = NamesOfOneFixedHash("history/", kDoublings);
#if defined(__GLIBCXX__) && SIZE_MAX == UINT64_MAX
  // On 64-bit libstdc++ the ids must really collide, or the limits below would prove nothing.
  // Another library may hash them apart, so there the precondition is skipped and just the limits
  // are checked.
  for (const std::string& id : colliding) {
    ASSERT_EQ(std::hash<std::string_view>()(id), std::hash<std::string_view>()(colliding[0]));
  }
#endif
  // The same number of ids with the same prefix, so both runs are held to the same limit.
  std::vector<std::string> ordinary;
  for (std::size_t i = 0; i < colliding.size(); ++i) {
    ordinary.push_back("history/" + std::to_string(i));
  }

  // `count` fills one table with the given ids and returns the work that the lookups cost; `what`
  // names the table in a failure message.
  struct Table {
    std::string what;
    std::function<std::size_t(const std::vector<std::string>&)> count;
  };
  const Table tables[] = {
      {"the importer's owner histories",
       [](const std::vector<std::string>& ids) {
         ZYNX::PBIUniverse universe;
         auto* histories =
             universe.mutable_aec_project_context()->mutable_project_history_context();
         for (const std::string& id : ids) {
           histories->add_owner_history_data()->set_owner_history_id(id);
         }
         RawFile file;
         file.AddFixedRecord("universe.zx", universe.SerializeAsString());
         const Import model(file);
         const auto& map = model.importer().Context()->OwnerHistoryMap();
         EXPECT_EQ(map.size(), ids.size());
         std::size_t looked_at = 0;
         // Adds the size of the bucket that a lookup of this id has to search. A thousand ids
         // spread one to a bucket give 1,000; the same ids in a single bucket give 1,000 times
         // 1,000.
         for (const std::string& id : ids) looked_at += map.bucket_size(map.bucket(UTF8String(id)));
         return looked_at;
       }},
      {"the framework's property database",
       [](const std::vector<std::string>& ids) {
         // Declared before the database, so that the counter is destroyed after it and stays valid
         // for the properties it was given.
         std::size_t reads = 0;
         PropertyDatabase database;
         for (const std::string& id : ids) {
           EXPECT_TRUE(database.AddProperty(new CountedProperty(UTF8String(id), reads)));
         }
         for (const std::string& id : ids) {
           EXPECT_NE(database.QueryProperty(UTF8String(id)), nullptr);
         }
         EXPECT_EQ(database.QueryProperty("history/missing"), nullptr);
         return reads;
       }},
      {"the exporter's search for repeated ids",
       [](const std::vector<std::string>& ids) {
         // The list is appended to itself, so each id occurs twice and exactly one of the two must
         // be flagged as the repeat.
         std::vector<std::string> twice = ids;
         twice.insert(twice.end(), ids.begin(), ids.end());
         std::size_t reads = 0;
         const std::vector<bool> repeats =
             FindRepeats(twice.size(), [&](std::size_t i) -> std::string_view {
               ++reads;
               return twice[i];
             });
         EXPECT_EQ(std::count(repeats.begin(), repeats.end(), true), ids.size());
         // For n ids there are 2n entries, so 6n reads are taken off and the rest are comparisons.
         // Should the search ever make fewer reads than that, the unsigned result wraps to a huge
         // number and the limit fails, so this factor has to follow the number of passes.
         return reads - 3 * twice.size();  // reading each to hash it and in the last pass
       }},
  };
  for (const Table& table : tables) {
    for (const auto& [kind, ids] : {std::pair("colliding", &colliding), {"ordinary", &ordinary}}) {
      SCOPED_TRACE(table.what + ", " + kind);
      // The limit grows in line with the ids: 3,000 for a thousand of them, far below the million
      // that comparing each with each would take.
      EXPECT_LE(table.count(*ids), 3 * ids->size());
    }
  }
}

// The matchers demand the exact set of events, so a loss reported twice fails as surely as one
// passed over. The two unknown kinds are in neither list: such rows are skipped in silence, even
// when their records are gone.
TEST_F(ImporterTest, ReportsEachLossOnceAndLoadsTheRest) {
  RawFile file;
  file.AddObject(Kinds::PART, SampleNamed("PART").record->SerializeAsString(), "sound.zx");
  file.AddObject(Kinds::UNKNOWN, "", "unknown kind.zx");
  file.AddObject(ObjectKind{39}, "", "future kind.zx");
  file.AddObject(Kinds::PART, kNotARecord, "bad part.zx");
  file.AddObject(Kinds::BREP, kNotARecord, "bad body.zx");
  // Field 2 with one byte of content. The framing is intact, but 0xFF never occurs in UTF-8, so it
  // is the text that gets the record refused.
  file.AddObject(Kinds::GROUP, "\x12\x01\xFF", "bad text.zx");
  file.AddFixedRecord("universe.zx", kNotARecord);
  file.AddFixedRecord("snapshot_stream.zx", kNotARecord);
  // The name would lead out of the texture folder. It has to be reported like an unreadable record
  // while the rest still loads.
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

  // The rows stay in the root while their records vanish, so the same names are now reported as
  // not extracted instead of not read.
  std::erase_if(file.entries, [](const auto& entry) { return entry.first != "sound.zx"; });
  // Names a record that does not exist. The expected events leave it out: an absent property
  // database is no reported loss.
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
  // Turns "coarse" into "hoarse". The length stays the same, so the record still parses and only
  // its stored checksum disagrees. This needs the text to lie uncompressed in the file, or the
  // search would not find it.
  bytes[bytes.find("coarse")] = 'h';
  WriteFile(path_, bytes);

  const Import model(path_);
  EXPECT_THAT(model.events(), ElementsAre("reader: File entry is damaged: object.zx"));
  EXPECT_EQ(model.collector().Get<ILod>("LOD").Description(), u"hoarse");
}

TEST_F(ImporterTest, WithoutAReadableRootNothingIsLoaded) {
  // A file that is no archive gives the same event as an archive without a root; a root that is
  // there but does not parse gives the other one below.
  WriteFile(path_, "no ZIP archive");
  EXPECT_THAT(Import(path_).events(),
              ElementsAre("reader: File entry can not be extracted: root.zx"));

  RawFile file = SampleModel();
  file.entries["root.zx"] = kNotARecord;
  // Gives the importer a texture that it could unpack. The empty TempFolder at the end shows that
  // it gave up on the root before it got that far.
  file.entries["TextureFileRefs/a.png"] = "";
  const Import model(file);
  EXPECT_THAT(model.events(), ElementsAre("reader: File entry can not be read: root.zx"));
  EXPECT_THAT(model.collector().objects(), IsEmpty());
  EXPECT_EQ(model.importer().Context()->TempFolder(), u"");
}

// Runs one importer through its failures in order: no collector, no file, a file without a root.
// None of these uses it up, so the fourth call still loads, and only the call after that success
// is refused.
TEST_F(ImporterTest, LoadsOnceAndOnlyIntoACollector) {
  ZYNXImporter importer(PathOf(path_));
  EXPECT_THROW(importer.Load(), GeneralException);

  Collector collector;
  importer.Context()->SetObjectCollector(&collector);
  EXPECT_THROW(importer.Load(), FileException);
  WriteFile(path_, "no root, so the importer is not used up");
  // Called without a matcher because it must not throw: an unreadable root ends the load quietly,
  // unlike an absent file.
  importer.Load();

  FileWith(Kinds::LOD, *SampleNamed("LOD").record).Write(path_);
  importer.Load();
  EXPECT_THROW(importer.Load(), GeneralException);
  EXPECT_EQ(collector.objects().size(), 1u);
}

TEST_F(ImporterTest, AChangeSetDeliversItsObjectsAndThenThrows) {
  RawFile file = FileWith(Kinds::LOD, *SampleNamed("LOD").record);
  // Merely asking for the mutable field marks it as present, and an empty delta is enough to make
  // the root that of a change set.
  file.root.mutable_delta_metadata();
  file.Write(path_);
  // Lives outside the block, so the object is read after the importer is gone. Delivered objects
  // must not depend on it.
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
  // Two serialized roots in a row parse as one, with the rows of both in a single table. The first
  // calls the record a group and the second a LOD, so getting an ILod shows that the later row
  // won.
  file.entries["root.zx"] =
      file.root.SerializeAsString() +
      FileWith(Kinds::LOD, *SampleNamed("LOD").record).root.SerializeAsString();
  EXPECT_EQ(Loaded<ILod>(file)->Description(), u"coarse");
}

TEST_F(ImporterTest, TheRootMustBeAFile) {
  RawFile file = SampleModel();
  // An id that names an object of another kind is answered with null, not with that object's id.
  file.root.mutable_full_metadata()->set_root_object_id("PART");
  EXPECT_EQ(Import(file).importer().RootObjectId(), nullptr);
}

TEST_F(ImporterTest, QueryFileAnswersFromTheRootAloneAndInSilence) {
  // Both answers are copied into the pair while the importer still exists. The log must stay empty
  // even where the file is no archive.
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
    // The object's record is unreadable on purpose: a query that opened it would log an event or
    // fail, whereas one that stops at the root can still tell the kind.
    file.AddObject(kind, kNotARecord);
    file.Write(path_);
    EXPECT_THAT(query(), testing::Pair(true, kind != Kinds::PART));
  }
  WriteFile(path_, "no ZIP archive");
  // For a file that is not valid the second question has no answer at all, which is different from
  // answering false.
  EXPECT_THAT(query(), testing::Pair(false, std::nullopt));
}

TEST_F(ImporterTest, QueryFileThrowsOnlyTheFirstTime) {
  ZYNXImporter importer(PathOf(path_));
  EXPECT_THROW(importer.QueryFile(), FileException);
  RawFile().Write(path_);
  // The first call failed because there was no file. The same importer now answers false instead
  // of throwing, although a file has since been written to the path.
  EXPECT_EQ(Ask(*importer.QueryFile(), &FileQueryResult::IsValidFile), false);
}

// A root of one row, which roots put one after the other make into a table of several.
std::string RootRow(const std::string& id, ObjectKind kind, const std::string& name = "a.zx") {
  ZYNX::PBRoot root;
  ZYNX::PBSCODelegate& row =
      (*root.mutable_sco_table()->mutable_objectid_to_sco_delegate_map())[id];
  row.set_type(kind);
  row.set_file_path(name);
  return root.SerializeAsString();
}

// Groups of field 9 nested `depth` deep.
std::string Groups(int depth) {
  std::string bytes;
  // A tag is the field number times 8 plus the wire type: 9 * 8 + 3 = 0x4B opens a group of field
  // 9, and 9 * 8 + 4 = 0x4C closes it.
  for (int i = 0; i < depth; ++i) bytes += '\x4B';
  for (int i = 0; i < depth; ++i) bytes += '\x4C';
  return bytes;
}

// Bytes after a tag and their length, which must be below 128.
std::string Field(const std::string& tag, const std::string& bytes) {
  return tag + std::string(1, static_cast<char>(bytes.size())) + bytes;
}
// The tag takes two bytes: 0x22 + 1 * 128 = 162 = 20 * 8 + 2, so field 20 with a length. Inside
// it, Entry uses field 1 for one map entry, and in the entry 0x0A tags the key and 0x12 the value.
std::string Table(const std::string& bytes) { return Field("\xA2\x01", bytes); }
std::string Entry(const std::string& bytes) { return Field("\x0A", bytes); }

// A root of one row, of an instance whose value holds `extra` after its kind.
std::string RowWith(const std::string& extra) {
  // RowWith("\x10\x01") has the value 08 03 10 01, the entry 0A 01 'b' 12 04 and that value, nine
  // bytes, and the table A2 01 0B 0A 09 and that entry. Since `extra` comes after the kind, a
  // second field 1 in it replaces the kind: the varint 2^32 + 1 used below leaves 1 in 32 bits.
  return Table(Entry(Field("\x0A", "b") + Field("\x12", "\x08\x03" + extra)));
}

TEST(RootTest, ReadsARootAsTheGeneratedParserDoes) {
  // Most of the generated cases are damaged, and protobuf would otherwise log its parse errors for
  // them.
  const google::protobuf::LogSilencer silencer;
  ZYNX::PBRoot fields;
  fields.set_universe_file_path("universe.zx");
  fields.mutable_full_metadata()->set_root_object_id("file");
  // Chosen for variety in the encoding: an id outside ASCII, a name of 200 bytes, whose length
  // needs two bytes, and an id that occurs twice.
  const std::string rows =
      RootRow("part", Kinds::PART) + RootRow("inst", Kinds::INSTANCE) +
      RootRow("caf\xC3\xA9", Kinds::ASSEMBLY) +
      RootRow("file", Kinds::FILE, std::string(200, 'n')) +
      RootRow("an id of some length", Kinds::PART, "PART@0123456789abcdef.zx") +
      RootRow("inst", Kinds::INSTANCE);
  const std::string sound = fields.SerializeAsString() + rows;

  std::vector<std::string> cases = {
      sound,
      RootRow("only", Kinds::PART),
      RootRow("x", Kinds::INSTANCE) + RootRow("x", Kinds::PART),
      RootRow("x", Kinds::INSTANCE) + RootRow("y", Kinds::INSTANCE) + RootRow("y", Kinds::PART),
      RootRow("\xC3\x28", Kinds::INSTANCE),
      RootRow("x", Kinds::INSTANCE, "\xFF"),
      std::string(1000, '\0'),
      sound + '\0',
      sound + "\x03\x04",  // a group of field 0
      sound + Groups(100),
      sound + Groups(101),
      sound + "\x4C",
      sound + "\x4B\x54",
      Table(Entry("")),
      Table(Entry(Field("\x12", ""))) + RootRow("z", Kinds::ASSEMBLY),
      Table(Entry("\x12\x01\x08")),                           // a value cut off
      Table(Entry("\x12\x82\x80\x80\x80\x80\x00\x08\x03"s)),  // a length in six bytes
      Table(Entry("\x12\x82\x80\x80\x80\x00\x08\x03"s)),      // and in five
      Table(Entry(Field("\x12", "\x08\x01") + Field("\x12", "\x08\x02"))),
      Table("\x08\x01") + RootRow("z", Kinds::ASSEMBLY),  // an unknown field
      Table("\x00"s) + RootRow("z", Kinds::ASSEMBLY),
      Table("\x0B\x0C") + RootRow("z", Kinds::ASSEMBLY),
      Table(Groups(99)),
      Table(Groups(100)),
      RowWith(Groups(97)),
      RowWith(Groups(98)),
      RowWith("\x08\x81\x80\x80\x80\x10"),  // a kind past 32 bits
      RowWith("\x10\x01"),
      // Ids said again, and rows without a key, a value or both.
      Table(Entry("") + Entry("") + Entry(Field("\x0A", "x"))) + Table(Entry("")),
      Table(Entry(Field("\x12", "\x08\x03"))) + RootRow("", Kinds::PART, "b.zx"),
      RootRow("", Kinds::PART, "b.zx") + Table(Entry(Field("\x12", "")) + Entry(Field("\x0A", ""))),
      Table(Entry(Field("\x0A", "x")) + Entry(Field("\x0A", "x") + Field("\x12", "\x08\x03"))),
      RootRow("x", Kinds::PART, "a.zx") + RootRow("y", Kinds::PART, "b.zx") +
          RootRow("x", Kinds::INSTANCE, "c.zx") + RootRow("x", Kinds::ASSEMBLY, "d.zx"),
      RootRow("x", Kinds::PART) + Table(Entry(Field("\x12", "\x08\x03") + Field("\x0A", "x"))),
      Table(Entry(Field("\x12", "\x08\x03") + Field("\x0A", "x"))) + RootRow("x", Kinds::PART),
      RootRow("caf\xC3\xA9", Kinds::PART) + RootRow("caf\xC3\xA9", Kinds::INSTANCE, "b.zx"),
      Table(Entry(Field("\x0A", "x") + Field("\x12", "\x08\x03") + Field("\x12", "\x10\x01"))),
      Table(Entry(Field("\x0A", "\xFF"))) + RootRow("z", Kinds::PART),
  };
  // Cuts the sound root at each position and puts five values in place of each byte, so six cases
  // per byte. The values hit the decoder's decisions: 0x00 is no tag, 0x07 has no wire type, 0x0B
  // opens a group, and 0x80 and 0xFF say that a number goes on.
  for (std::size_t i = 0; i < sound.size(); ++i) {
    cases.push_back(sound.substr(0, i));
    for (const char value : {'\x00', '\x07', '\x0B', '\x80', '\xFF'}) {
      std::string changed = sound;
      changed[i] = value;
      cases.push_back(changed);
    }
  }

  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    ZYNX::PBRoot root;
    const bool valid = root.ParseFromString(bytes);
    const auto& table = root.sco_table().objectid_to_sco_delegate_map();
    // Computed from the merged map, so a row that a later one with the same id replaced no longer
    // counts.
    const bool lists = std::any_of(table.begin(), table.end(), [](const auto& row) {
      return row.second.type() == Kinds::ASSEMBLY || row.second.type() == Kinds::INSTANCE;
    });
    // A multiset, because a protobuf map has no fixed order and two ids may share kind and name.
    std::multiset<std::pair<int, std::string>> rows;
    for (const auto& [id, row] : table) rows.emplace(row.type(), row.file_path());
    // RootRecord keeps the rows apart from the other fields, so the table has to go before `root`
    // can be compared with fields().
    root.clear_sco_table();
    // Blocks of 3 and 16 bytes split tags, lengths and names over several reads, while the last
    // size gives the input in one piece. The outcome must not depend on it.
    for (const int block : {3, 16, 1 << 20}) {
      using google::protobuf::io::ArrayInputStream;
      ArrayInputStream input(bytes.data(), static_cast<int>(bytes.size()), block);
      RootQuery query;
      ASSERT_EQ(query.ParseFromZeroCopyStream(&input), valid) << block;
      ArrayInputStream again(bytes.data(), static_cast<int>(bytes.size()), block);
      RootRecord record;
      ASSERT_EQ(record.ParseFromZeroCopyStream(&again), valid) << block;
      // After a failed parse the contents are partial, so just the verdicts are compared.
      if (!valid) continue;
      // RootQuery may leave the question open. An empty answer passes here, and only a definite
      // one that contradicts the table fails.
      EXPECT_EQ(query.lists_assembly().value_or(lists), lists) << block;
      std::multiset<std::pair<int, std::string>> read;
      for (const auto& row : record.rows()) read.emplace(row.kind, row.record_name);
      EXPECT_EQ(read, rows) << block;
      EXPECT_TRUE(SameRecord(record.fields(), root)) << block;
    }
  }
}

TEST(RootTest, KeepsTheLastRowOfEachIdInStoredOrder) {
  const std::string bytes = RootRow("a", Kinds::PART, "a.zx") + RootRow("b", Kinds::PART, "b.zx") +
                            RootRow("a", Kinds::INSTANCE, "c.zx") + Table(Entry("")) +
                            RootRow("d", Kinds::PART, "d.zx") + RootRow("b", Kinds::FILE, "e.zx") +
                            Table(Entry("") + Entry(""));
  google::protobuf::io::ArrayInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  RootRecord record;
  ASSERT_TRUE(record.ParseFromZeroCopyStream(&input));
  std::vector<std::pair<int, std::string>> rows;
  for (const auto& row : record.rows()) rows.emplace_back(row.kind, row.record_name);
  // A row stands where its id was last said: "a" in third place, "d" in fifth, "b" in sixth and
  // the empty id in eighth, with kind 0 and no name. Unlike the comparison above, this one checks
  // the order.
  const std::vector<std::pair<int, std::string>> expected = {
      {Kinds::INSTANCE, "c.zx"}, {Kinds::PART, "d.zx"}, {Kinds::FILE, "e.zx"}, {0, ""}};
  EXPECT_EQ(rows, expected);
}

TEST(RootTest, ReadsNoFurtherThanTheGeneratedParser) {
  const std::string prefix = RootRow("x", Kinds::INSTANCE);
  const std::string garbage[] = {
      "\x00"s,                     // field number 0
      "\x0F",                      // no wire type
      "\x4C",                      // the end of a group that never began
      "\x4B\x54",                  // a group that ends with another number
      Groups(101).substr(0, 101),  // too deep
      Table("\x00"s),
      Table(Entry("\x07")),
  };
  constexpr int kBlock = 4096;
  for (const std::string& bad : garbage) {
    SCOPED_TRACE(testing::PrintToString(bad));
    // The damage lies in the first block and 64 more blocks, 262,144 bytes, follow. A reader that
    // went on after the damage, or collected its input first, would exceed the limit of one block.
    const std::string bytes = prefix + bad + std::string(std::size_t{64} * kBlock, '\0');
    ZYNX::PBRoot root;
    EXPECT_FALSE(root.ParseFromString(bytes));
    google::protobuf::io::ArrayInputStream input(bytes.data(), static_cast<int>(bytes.size()),
                                                 kBlock);
    EXPECT_FALSE(RootQuery().ParseFromZeroCopyStream(&input));
    EXPECT_LE(input.ByteCount(), kBlock);
    google::protobuf::io::ArrayInputStream again(bytes.data(), static_cast<int>(bytes.size()),
                                                 kBlock);
    EXPECT_FALSE(RootRecord().ParseFromZeroCopyStream(&again));
    EXPECT_LE(again.ByteCount(), kBlock);
  }
}

TEST_F(ImporterTest, QueryFileTakesTheLastRowOfAnId) {
  const std::pair<std::string, bool> cases[] = {
      {RootRow("x", Kinds::INSTANCE) + RootRow("x", Kinds::PART), false},
      {RootRow("x", Kinds::INSTANCE) + RootRow("y", Kinds::ASSEMBLY) + RootRow("y", Kinds::PART),
       true},
      {RootRow("x", Kinds::PART) + RootRow("x", Kinds::ASSEMBLY), true},
  };
  for (const auto& [root, lists] : cases) {
    RawFile file;
    // The record put in by hand starts with the serialized root, so the metadata is kept and the
    // rows are merged into it.
    file.entries["root.zx"] = file.root.SerializeAsString() + root;
    file.Write(path_);
    ZYNXImporter importer(PathOf(path_));
    EXPECT_EQ(Ask(*importer.QueryFile(), &FileQueryResult::ContainsAssembly), lists);
  }
}

// Each keeps at most one row and one entry of all it says. The empty rows' last names no record.
TEST_F(ImporterTest, FilesThatSayAKeyOverAndOverLoadWhatTheyKeep) {
  for (const RepeatedKeysFile& file : RepeatedKeyFiles(1000)) {
    SCOPED_TRACE(file.what);
    WriteFile(path_, file.bytes);
    const Import model(path_);
    EXPECT_EQ(model.collector().objects().size(), file.objects);
    const auto* universe = model.importer().Universe();
    // A file without a universe counts as one with no properties.
    EXPECT_EQ(universe ? universe->PropertyDatabase()->Size() : 0, file.properties);
    // The message ends after the colon because the row left over has an empty record name.
    EXPECT_EQ(model.events(),
              std::vector<std::string>(file.what == "50-empty-rows" ? 1 : 0,
                                       "reader: File entry can not be extracted: "));

    // The same file has to pass the two other ways of reading a root as well: the query here and
    // the bare RootRecord below.
    ZYNXImporter importer(PathOf(path_));
    EXPECT_EQ(Ask(*importer.QueryFile(), &FileQueryResult::IsValidFile), true);
    EXPECT_EQ(Ask(*importer.QueryFile(), &FileQueryResult::ContainsAssembly), false);

    ZYNXArchive archive(PathOf(path_), /*read_only=*/true);
    RootRecord root;
    ASSERT_TRUE(root.ParseFromZeroCopyStream(archive.OpenRecord("root.zx")->GetInput()));
    EXPECT_LE(root.rows().size(), 1);
  }
}

}  // namespace
}  // namespace ZYN::test
