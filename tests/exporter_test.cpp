/*
 * Exports small models of host objects through a ZYNXExporter into temporary files, then checks
 * what lies on disk and what was reported. Content is checked either by parsing a stored record or
 * raw entry, or by loading the file again through Import and asking its collector. Several tests
 * end the exporter's scope, or let an exception do so, before they look at the folder, because the
 * state of the file is settled only once the exporter is gone. Event logs are declared outside
 * that scope so that they outlive the exporter that posts to them.
 */
#include <cstdlib>
#include <ctime>

#include "container/root.h"
#include "support/matchers.h"
#include "zynx_ifile.pb.h"
#include "zynx_igroup.pb.h"

namespace ZYN::test {
namespace {

namespace fs = std::filesystem;

// Answers true to IsRoot, which makes the exporter store this object's id as the root_object_id of
// the root record.
class RootFile : public HostObject<IFile> {
 public:
  using HostObject::HostObject;
  bool IsRoot() const override { return true; }
};

class Group : public HostObject<IGroup> {
 public:
  Group(UTF8String id, UTF16String description, IdSet items = {})
      : HostObject(std::move(id)), description_(std::move(description)), items_(std::move(items)) {}
  UTF16String Description() const override { return description_; }
  const IdSet& Items() const override { return items_; }

 private:
  UTF16String description_;
  IdSet items_;
};

// Label is private here but is still reached by virtual dispatch through IPart, so the exception
// starts inside the exporter while it is reading the object.
class ThrowingPart : public HostObject<IPart> {
  UTF16String Label() const override { throw std::runtime_error("the host failed"); }
};

// The empty braces become a default-constructed directory_iterator, which is the end of the range.
// The order of the paths is unspecified, so compare sizes or single elements.
std::vector<fs::path> FilesIn(const TempFolder& folder) {
  return {fs::directory_iterator(folder.path()), {}};
}

TEST(ExporterTest, WritesTheRoot) {
  const std::time_t start = std::time(nullptr);
  const RootFile file("file");
  const HostObject<IPart> part("abc");
  const Exported exported([&](ZYNXExporter& exporter) {
    exporter.Context()->SetZYNVersionFor3P(11);
    exporter.Export(&part);
    exporter.Export(&file);
    // None of the calls from here on leaves a trace in the root record: the table expected below
    // still has just the rows "abc" and "file", and the deletion does not take "abc" away.
    exporter.Export(static_cast<const IPart*>(nullptr));
    exporter.Consume(SnapshotStream());
    exporter.Consume("abc", EntityAttributes());
    exporter.Delete("abc");
  });
  auto root = StoredRecord<ZYNX::PBRoot>(exported.path(), "root.zx");
  EXPECT_GE(root.header().date().seconds(), start);
  // The time differs from run to run, so it is checked against a lower bound and then cleared. The
  // date message itself stays present, hence the empty date {} in the expected text.
  root.mutable_header()->mutable_date()->clear_seconds();
  EXPECT_TRUE(SameAsText(root, R"(
      header { zyn_version: "13.0.0" date {} third_party_version { gmk_major: 230 } }
      full_metadata { root_object_id: "file" }
      sco_table {
        objectid_to_sco_delegate_map {
          key: "abc"
          value { type: PART file_path: "PART@a9993e364706816aba3e25717850c26c9cd0d89d.zx" }
        }
        objectid_to_sco_delegate_map {
          key: "file"
          value { type: FILE file_path: "FILE@971c419dd609331343dee105fffd0f4608dc0bf2.zx" }
        }
      })"));
}

// Maps, hashes and the addresses of a process must leave no trace in the file: a host that
// compares, caches or signs its files would otherwise see a new file each time.
TEST(ExporterTest, EveryProcessWritesTheSameBytes) {
  const TempFolder folder;
  // Ids are read up to a zero byte, so these referenced files all come as "ref", and one of them is
  // exported again.
  ZYNX::PBIFile ties = dynamic_cast<const ZYNX::PBIFile&>(*SampleNamed("FILE").record);
  // The explicit length 4 keeps the zero byte, so the keys are eight different strings of five
  // bytes. Without it the literal would end at the zero and give "ref1" to "ref8", which do not
  // tie.
  for (char digit = '1'; digit <= '8'; ++digit) {
    (*ties.mutable_reference_files())[std::string("ref\0", 4) + digit] =
        std::string("ref.") + digit;
  }
  FileWith(Kinds::FILE, ties).Write(folder / "ties.zynx");
  // An empty path stands for a run without a model argument. The second pass overwrites both
  // files, so second.zynx holds the export of ties.zynx when it is read after the loop.
  for (const fs::path& model : {fs::path(), folder / "ties.zynx"}) {
    SCOPED_TRACE(model.empty() ? "the samples" : "referenced files that tie");
    std::vector<std::string> files;
    for (const char* name : {"first.zynx", "second.zynx"}) {
      // Builds 'tool' 'output' or 'tool' 'output' 'model', each word in single quotes for the
      // shell. A path that itself contains a single quote would break the command.
      std::string command = "'" ZYNX_EXPORT_SAMPLES "' '";
      command += (folder / name).string();
      if (!model.empty()) command += "' '" + model.string();
      command += "'";
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
      files.push_back(ReadFile(folder / name));
    }
    EXPECT_EQ(WithoutDates(files[0]), WithoutDates(files[1]));
  }
  // The one of the least key as stored.
  const auto exported = StoredRecord<ZYNX::PBIFile>(
      folder / "second.zynx", RowOf(folder / "second.zynx", "FILE").file_path());
  EXPECT_THAT(exported.reference_files(), testing::Contains(testing::Pair("ref", "ref.1")));
}

TEST(ExporterTest, StoresTheTableAsTheGeneratedMessageWould) {
  struct Row {
    std::string id;
    ObjectKind kind;
    std::string record_name;
  };
  // The rows sit at edges of the wire format. A varint carries seven bits per byte, so lengths of
  // 200 and 300 no longer fit in one byte, which ends at 127, and -2 is sign-extended to 64 bits,
  // which take ten.
  const Row rows[] = {
      {"part", Kinds::PART, "PART@1.zx"},
      {"", Kinds::FILE, "FILE@2.zx"},  // an empty key, and a kind that is left out
      {std::string(200, 'i'), Kinds::UNKNOWN, std::string(300, 'n')},  // lengths of two bytes
      {"negative", static_cast<ObjectKind>(-2), "N@3.zx"},             // a kind of ten bytes
  };
  // Each row gets an archive of its own, so the expected map has a single entry and protobuf's
  // unspecified order of map entries cannot disturb the comparison of bytes.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const TempFolder folder;
    {
      ZYNXArchive archive(PathOf(folder / "a.zynx"), /*read_only=*/false);
      RootRecord root;
      root.RegisterObject(row.id, row.kind, row.record_name,
                          archive.AddRecord("first", row.record_name));
      // Only the first row of an id counts, also when its record was already stored.
      root.RegisterObject(row.id, Kinds::GROUP, "GROUP@4.zx", archive.AddRecord("", "GROUP@4.zx"));
      // AddRecord is an argument and so runs before RegisterObject does. The name is already
      // taken, and the entry must keep the bytes "first".
      root.RegisterObject(row.id, row.kind, row.record_name,
                          archive.AddRecord("second", row.record_name));
      ASSERT_TRUE(root.Store(archive, "root.zx"));
    }
    ZYNX::PBRoot expected;
    ZYNX::PBSCODelegate& value =
        (*expected.mutable_sco_table()->mutable_objectid_to_sco_delegate_map())[row.id];
    value.set_type(row.kind);
    value.set_file_path(row.record_name);
    EXPECT_EQ(EntryBytes(folder / "a.zynx", "root.zx"), expected.SerializeAsString());
    EXPECT_EQ(EntryBytes(folder / "a.zynx", row.record_name), "first");
  }
}

// An id is unique across kinds, not just within one: the part is dropped as well as the second
// group, and one object is loaded back.
TEST(ExporterTest, TheFirstObjectOfAnIdWins) {
  const Exported exported([](ZYNXExporter& exporter) {
    ExportObject(exporter, Group("id", u"first"));
    ExportObject(exporter, Group("id", u"second"));
    ExportObject(exporter, HostObject<IPart>("id"));
  });
  const Import model(exported.path());
  EXPECT_EQ(model.collector().objects().size(), 1u);
  EXPECT_EQ(model.collector().Get<IGroup>("id").Description(), u"first");
}

// ExportRoot fixes the root record, so a file object that comes later gets neither a table row nor
// the place of the root. The stored root id is empty, and the importer gives null for it.
TEST(ExporterTest, WhatFollowsTheRootIsNotFound) {
  const Exported exported([](ZYNXExporter& exporter) {
    exporter.ExportRoot();
    ExportObject(exporter, RootFile());
  });
  const auto root = StoredRecord<ZYNX::PBRoot>(exported.path(), "root.zx");
  EXPECT_TRUE(root.has_full_metadata());
  EXPECT_EQ(root.full_metadata().root_object_id(), "");
  const Import model(exported.path());
  EXPECT_THAT(model.collector().objects(), IsEmpty());
  EXPECT_EQ(model.importer().RootObjectId(), nullptr);
}

// Each text breaks off differently: 0xFF never occurs in UTF-8, 0xDC00 is a low surrogate without
// its high one, and 0xC3 lacks its second byte. All become U+FFFD, but only the object's own id is
// reported.
TEST(ExporterTest, IllFormedTextNeverMakesAFileUnreadable) {
  const Exported exported([](ZYNXExporter& exporter) {
    ExportObject(exporter, RootFile("root\xFF"));
    ExportObject(exporter, Group("group", u"lone \xDC00", {"item\xC3"}));
  });
  EXPECT_THAT(exported.events(), ElementsAre("writer: Object id is not valid UTF-8: root\uFFFD"));
  const Import model(exported.path());
  EXPECT_THAT(model.events(), IsEmpty());
  EXPECT_EQ(model.importer().RootObjectId()->Id(), "root\uFFFD");
  EXPECT_EQ(model.collector().Get<IGroup>("group").Description(), u"lone \uFFFD");
  EXPECT_EQ(model.collector().Get<IGroup>("group").Items(), IdSet{"item\uFFFD"});
}

TEST(ExporterTest, AnExportThatAnExceptionCutsShortChangesNothing) {
  for (const bool has_earlier_file : {false, true}) {
    const TempFolder folder;
    const fs::path path = folder / "model.zynx";
    if (has_earlier_file) WriteFile(path, "earlier");
    const EventLog events;
    // The exporter lives inside the lambda, so the exception destroys it before the folder is
    // examined. By then its draft must be gone as well.
    const auto fail = [&] {
      ZYNXExporter exporter(PathOf(path));
      exporter.Context()->SetEventManager(&events);
      ExportObject(exporter, RootFile());
      ExportObject(exporter, ThrowingPart());
    };
    EXPECT_THROW(fail(), std::runtime_error);
    EXPECT_THAT(events.lines, ElementsAre("writer: File can not be written: " + path.string()));
    EXPECT_EQ(FilesIn(folder).size(), has_earlier_file ? 1u : 0u);
    // The first operand keeps ReadFile from being called where no earlier file was made.
    EXPECT_TRUE(!has_earlier_file || ReadFile(path) == "earlier");
  }
}

// Of points that take 27 bytes each in the record.
class Cloud : public HostObject<IPointCloud> {
 public:
  using HostObject::HostObject;
  // 10,000 points of 27 bytes make 270,000 bytes, the lower bound that the test below sets for the
  // draft's size.
  std::uint64_t PointCount() const override { return 10'000; }
  void PointAt(std::uint64_t /*index*/, double& x, double& y, double& z) const override {
    x = y = z = 0.5;
  }
};

TEST(ExporterTest, WritesEachRecordAtOnceAndStopsAtAFullDisk) {
  const TempFolder folder;
  const fs::path path = folder / "model.zynx";
  WriteFile(path, "earlier");
  const EventLog events;
  {
    ZYNXExporter exporter(PathOf(path));
    exporter.Context()->SetEventManager(&events);
    ExportObject(exporter, Cloud("first"));
    std::vector<fs::path> files = FilesIn(folder);
    ASSERT_EQ(files.size(), 2u);
    // With the target taken out, what remains is the draft. Its size shows that the first record
    // is already on disk and not held back until the end, while the target still has its earlier
    // content.
    std::erase(files, path);
    const std::uintmax_t written = fs::file_size(files.at(0));
    EXPECT_GT(written, 270'000u);
    EXPECT_EQ(ReadFile(path), "earlier");
    {
      // Leaves room for 1000 more bytes, far fewer than the second cloud needs, so its export
      // fails partway. The limit ends with this block, yet the exporter must stay stopped: the
      // later calls neither bring back a draft nor report again.
      const FileSizeLimit limit(written + 1000);
      ExportObject(exporter, Cloud("second"));
    }
    EXPECT_THAT(FilesIn(folder), ElementsAre(path));
    ExportObject(exporter, RootFile("file"));
    exporter.ExportRoot();
  }
  EXPECT_THAT(events.lines, ElementsAre("writer: File can not be written: " + path.string()));
  EXPECT_THAT(FilesIn(folder), ElementsAre(path));
  EXPECT_EQ(ReadFile(path), "earlier");
}

TEST(ExporterTest, AnExceptionElsewhereDoesNotStopWriteOut) {
  const TempFolder folder;
  // Runs a whole export, without a root, while the exception is already under way.
  struct ExportOnUnwind {
    // The guard is declared before the other exporter and so is destroyed after it. Both exporters
    // end while "later" is in flight, but it did not interrupt either export, so both files must
    // be written.
    ~ExportOnUnwind() { ExportObject(ZYNXExporter(PathOf(path)), HostObject<IPart>("abc")); }
    fs::path path;
  };
  const auto fail = [&] {
    const ExportOnUnwind guard = {folder / "rootless.zynx"};
    ZYNXExporter exporter(PathOf(folder / "rooted.zynx"));
    exporter.ExportRoot();
    throw std::runtime_error("later");
  };
  EXPECT_THROW(fail(), std::runtime_error);
  EXPECT_TRUE(EntryBytes(folder / "rooted.zynx", "root.zx"));
  EXPECT_FALSE(EntryBytes(folder / "rootless.zynx", "root.zx"));
  EXPECT_TRUE(EntryBytes(folder / "rootless.zynx", MakeRecordName(Kinds::PART, "abc").Data()));
}

TEST(ExporterTest, AFailedWriteOutIsReportedEvenToAManagerThatThrows) {
  class ThrowingLog : public EventLog {
    void PostException(const ExceptionEvent* event) const override {
      // Logs before it throws, so the line is kept even though the call fails. An exception that
      // escaped from the exporter would fail the test.
      EventLog::PostException(event);
      throw std::runtime_error("the manager failed");
    }
  };
  const TempFolder folder;
  const ThrowingLog events;
  {
    // On Linux every write to /dev/full fails for lack of space, while opening it succeeds.
    ZYNXExporter exporter(u"/dev/full");
    exporter.Context()->SetEventManager(&events);
    exporter.Context()->AddTextureRefFile(PathOf(folder / "gone.png"));
    exporter.ExportRoot();
  }
  EXPECT_THAT(events.lines,
              ElementsAre("writer: File can not be found: " + (folder / "gone.png").string(),
                          "writer: File can not be written: /dev/full"));
  // A missing folder is found in the constructor, where no event manager has been set yet, so it
  // surfaces as an exception.
  EXPECT_THROW(ZYNXExporter(PathOf(folder / "no folder/model.zynx")), FileException);
}

TEST(ExporterTest, ARecordThatIsTooLargeIsReportedAndLeftOut) {
  // Many copies of one block pass the format's 2 GiB without a second buffer of that size.
  constexpr int kBlocks = 129;
  class HugeObject : public HostObject<IGenericObject> {
    IsValueSpecifiedEnum ExtensionData(const UTF8String& /*type_id*/,
                                       ExtensionDataContent& content) const override {
      content.SetData(UTF8String(std::string(16 << 20, 'x')));
      return kSpecified;
    }
  };
  const Exported exported([](ZYNXExporter& exporter) {
    IdSet extensions;
    // Adds the same id each time. The record grows too large only because the set keeps duplicates
    // and the data is asked for once per entry.
    for (int i = 0; i < kBlocks; ++i) extensions.Add("extension");
    exporter.Context()->SetSupportedExtensions(extensions);
    ExportObject(exporter, HugeObject());
  });
  EXPECT_THAT(exported.events(),
              ElementsAre(testing::StartsWith("writer: File entry can not be written: GENERIC")));
  // The huge object was the only one, so without its row the root record has no table at all.
  EXPECT_FALSE(StoredRecord<ZYNX::PBRoot>(exported.path(), "root.zx").has_sco_table());
}

}  // namespace
}  // namespace ZYN::test
