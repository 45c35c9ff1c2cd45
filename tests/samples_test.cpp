// Proves the writer for every kind: the families' own tests check what the samples load as.

#include "support/matchers.h"

namespace ZYN::test {
namespace {

TEST(SamplesTest, CoverEveryKindOfTheSchema) {
  const google::protobuf::EnumDescriptor& kinds = *Kinds::PBSCOType_descriptor();
  for (int i = 0; i < kinds.value_count(); ++i) {
    // A kind added to the schema without a sample fails here and is reported by its name, which
    // keeps the loops over Samples() in the other tests complete. UNKNOWN is the one value that
    // needs no sample.
    if (kinds.value(i)->number() == Kinds::UNKNOWN) continue;
    EXPECT_THAT(Samples(), testing::Contains(
                               testing::Field(&Sample::kind, ObjectKind{kinds.value(i)->number()})))
        << kinds.value(i)->name();
  }
}

TEST(SamplesTest, EveryRecordIsWrittenAsItWasRead) {
  const Import model(SampleModel());
  const Exported exported = model.ExportAgain();
  EXPECT_THAT(model.events(), IsEmpty());
  EXPECT_THAT(exported.events(), IsEmpty());

  for (const Sample& sample : Samples()) {
    SCOPED_TRACE(sample.name);
    std::string entry = sample.name + ".zx";
    // The path of an object's entry is taken from its row in the exported file. A sample without a
    // kind is not looked up as a row, so its entry must be its name plus ".zx".
    if (sample.kind) {
      const ZYNX::PBSCODelegate row = RowOf(exported.path(), sample.name);
      EXPECT_EQ(row.type(), sample.kind);
      entry = row.file_path();
    }
    // New() creates an empty message of the same concrete type as the sample, so one loop can
    // parse and compare records of different types.
    const std::unique_ptr<google::protobuf::Message> written(sample.record->New());
    ASSERT_TRUE(written->ParseFromString(EntryBytes(exported.path(), entry).value()));
    EXPECT_TRUE(SameRecord(*written, *sample.record));
  }
}

TEST(SamplesTest, EveryKindTakesThePrefix) {
  const Import model(SampleModel(), "p:");
  for (const Sample& sample : Samples()) {
    if (!sample.kind) continue;
    const IObject* object = model.collector().QueryObject(UTF8String("p:" + sample.name));
    ASSERT_NE(object, nullptr) << sample.name;
    EXPECT_TRUE(object->IsThreadSafe()) << sample.name;
  }
  ASSERT_NE(model.importer().RootObjectId(), nullptr);
  EXPECT_EQ(model.importer().RootObjectId()->Id(), "p:FILE");
}

TEST(SamplesTest, AnEmptyRecordOfEveryKindLoadsAndExports) {
  RawFile file;
  for (const Sample& sample : Samples()) {
    if (sample.kind) file.AddObject(*sample.kind, "", sample.name);
  }
  const Import model(file);
  // One object per entry: a kind that the importer dropped would make the counts differ.
  EXPECT_EQ(model.collector().objects().size(), file.entries.size());
  EXPECT_THAT(model.events(), IsEmpty());
  EXPECT_THAT(model.ExportAgain().events(), IsEmpty());
}

}  // namespace
}  // namespace ZYN::test
