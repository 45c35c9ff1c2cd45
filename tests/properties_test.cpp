/*
 * Checks how a property database is read and written, and what becomes of damaged, unknown,
 * repeated, absent or too deeply nested data. Reading tests build records from small helpers that
 * wrap one message in another, join them with RecordWith or EntryOf, and import a raw file that
 * holds them beside a universe. Writing tests fill a PropertyDatabase in memory, export it and
 * usually import the result again. Listing then shows which properties survived, while the events
 * show whether a loss was reported.
 */
#include "reader/objects/properties.h"

#include <typeinfo>

#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/unknown_field_set.h>

#include "support/matchers.h"
#include "zynx_iproperty_database.pb.h"

namespace ZYN::test {
namespace {

using google::protobuf::Any;
using namespace std::string_literals;

constexpr char kRecord[] = "property_database.zx";
// The text names the record and not the property, so several losses in one file still give a
// single event.
constexpr char kNotRead[] = "reader: File entry can not be read: property_database.zx";
constexpr char kNotWritten[] = "writer: File entry can not be written: property_database.zx";

// The universe record is empty but needed: imported properties hang on the universe, and without
// one even sound properties are reported as unreadable.
RawFile FileWithProperties(std::string bytes) {
  RawFile file;
  file.AddFixedRecord("universe.zx", "");
  file.AddFixedRecord(kRecord, std::move(bytes));
  return file;
}

// The universe is exported too, so that the file can be imported again with its properties. The
// database stays with the caller, and null is passed on as it is.
Exported ExportDatabase(const PropertyDatabase* database) {
  return Exported([database](ZYNXExporter& exporter) {
    const IUniverse universe;
    exporter.Export(&universe);
    exporter.ExportPropertyDatabase(database);
  });
}

// Nothing is checked for null here, so the model needs a universe with a database. Where the
// universe is missing, tests look at the events alone.
const PropertyDatabase& DatabaseOf(const Import& model) {
  return *model.importer().Universe()->PropertyDatabase();
}

// Each property as "id = text".
std::vector<std::string> Listing(const Import& model) {
  std::vector<std::string> lines;
  for (auto entry = DatabaseOf(model).begin(); entry != DatabaseOf(model).end(); ++entry) {
    // View() refers to a temporary string that lives until the end of this statement, by which
    // time emplace_back has made its own copy.
    lines.emplace_back((entry.first() + " = " + entry.second()->ToString()).View());
  }
  return lines;
}

// Compares the exact dynamic type, so a class derived from Kind is refused as well, and null
// throws too. The EXPECT_NO_THROW checks for ValueNull rely on both.
template <typename Kind>
const Kind& As(const IValue* value) {
  if (!value || typeid(*value) != typeid(Kind)) throw std::runtime_error("Not of that kind.");
  return static_cast<const Kind&>(*value);
}

// Records that text format cannot spell, or only at length.

Any Pack(const google::protobuf::Message& record) {
  Any any;
  any.PackFrom(record);
  return any;
}

Any Int(int value) { return Pack(Parse<ZYNX::PBIntValue>("value: " + std::to_string(value))); }

// Appends a byte whose continuation bit announces another byte that never comes, so the packed
// message cannot be parsed. The Any around it stays well formed, which puts the damage at exactly
// this level of nesting.
Any Damaged(Any any) {
  any.mutable_value()->push_back('\x80');
  return any;
}

Any Single(const Any& value) {
  ZYNX::PBPropertySingle record;
  *record.mutable_single_value()->mutable_value() = value;
  return Pack(record);
}

// Builds a table with one row and no column names. An empty optional gives a cell without an Any,
// which differs from a cell whose Any holds an unknown kind.
Any Row(const std::vector<std::optional<Any>>& cells) {
  ZYNX::PBPropertyTable record;
  ZYNX::PBValueSet* row = record.add_row();
  for (const auto& value : cells) {
    ZYNX::PBValue* cell = row->add_values();
    if (value) *cell->mutable_value() = *value;
  }
  return Pack(record);
}

// Lets a property stand where a value is expected. The wrapper carries no property id.
Any AsValue(const Any& property) {
  ZYNX::PBIProperty record;
  *record.mutable_property() = property;
  return Pack(record);
}

Any Measured(const Any& value) {
  ZYNX::PBMeasure record;
  *record.mutable_value()->mutable_value() = value;
  return Pack(record);
}

// The ids are "0", "1" and so on.
std::string RecordWith(const std::vector<Any>& properties) {
  ZYNX::PBPropertyDatabase record;
  for (const Any& property : properties) {
    // The size is taken before the next line inserts the entry, so the first id is "0". Its map
    // key is "key 0", which keeps key and id distinguishable.
    const std::string id = std::to_string(record.properties_size());
    ZYNX::PBIProperty& entry = (*record.mutable_properties())["key " + id];
    entry.set_property_id(id);
    *entry.mutable_property() = property;
  }
  // A protobuf map has no fixed order when serialized, so tests that expect several of these
  // properties compare them without regard to order.
  return record.SerializeAsString();
}

TEST(PropertiesTest, ReadsEveryKindOfProperty) {
  const Import model(SampleModel(), "p:");
  const PropertyDatabase& database = DatabaseOf(model);
  EXPECT_EQ(database.Size(), 5);

  const auto& relation = As<PropertyRelation>(database.QueryProperty("relation"));
  EXPECT_EQ(relation.ToString(), "contains: PART -> [BREP, elsewhere]");
  EXPECT_EQ(relation.Description(), u"what a part holds");
  EXPECT_EQ(relation.RelatingObjectValueId()->IdType(), ValueIdTypeEnum::kObjectId);
  // At(1) is the second id of the list above, "elsewhere", and its type comes back as unknown.
  EXPECT_EQ(relation.RelatedObjectValueIdSet()->At(1)->IdType(), ValueIdTypeEnum::kUnknown);

  const auto& set = As<PropertySet>(database.QueryProperty("set"));
  EXPECT_EQ(set.ToString(), "common: [single]");
  EXPECT_EQ(set.Description(), u"shared by all parts");
  EXPECT_EQ(set.PropertyValueIdSet()->At(0)->IdType(), ValueIdTypeEnum::kPropertyId);

  EXPECT_EQ(As<PropertySchema>(database.QueryProperty("schema")).Value()->Value(),
            uR"({"type": "number"})");
  EXPECT_EQ(As<PropertySingle>(database.QueryProperty("single")).ToString(), "Größe: 2.5 mm");

  const auto& table = As<PropertyTable>(database.QueryProperty("table"));
  EXPECT_EQ(table.TableName(), u"kinds");
  EXPECT_EQ(table.NameAt(4), u"e");
}

TEST(PropertiesTest, ReadsEveryKindOfValue) {
  const Import model(SampleModel(), "p:");
  const auto& table = As<PropertyTable>(DatabaseOf(model).QueryProperty("table"));
  EXPECT_EQ(As<ValueInt>(table.ValueAt(0, 0)).Value(), -1);
  // This number is above the largest signed 32-bit integer, 2,147,483,647, and the next one is
  // below the smallest, so a read through a narrower type would show.
  EXPECT_EQ(As<ValueUInt>(table.ValueAt(0, 1)).Value(), 4'000'000'000);
  EXPECT_EQ(As<ValueLong>(table.ValueAt(0, 2)).Value(), -5'000'000'000);
  EXPECT_EQ(As<ValueDouble>(table.ValueAt(0, 3)).Value(), 0.25);
  EXPECT_TRUE(As<ValueBoolean>(table.ValueAt(0, 4)).Value());
  EXPECT_EQ(As<ValueLogical>(table.ValueAt(1, 0)).Value(), ValueLogicalEnum::kUnknown);
  // The clef lies beyond U+FFFF and takes two UTF-16 units, so the conversion has to form a
  // surrogate pair.
  EXPECT_EQ(As<ValueWString>(table.ValueAt(1, 1)).Value(), u"wide 𝄞");
  EXPECT_EQ(As<ValueAString>(table.ValueAt(1, 2)).Value(), "narrow é");
  EXPECT_EQ(As<ValueJSON>(table.ValueAt(1, 3)).Value(), u"[6]");
  // The bytes are 7, 0 and 255; the zero in the middle must not end the value.
  EXPECT_EQ(As<ValueBinary>(table.ValueAt(1, 4)).ToString(), "0700ff");
  EXPECT_NO_THROW(As<ValueNull>(table.ValueAt(2, 0)));
  EXPECT_EQ(As<ValueTime>(table.ValueAt(2, 1)).Value(), TimeAt(8));
  EXPECT_EQ(As<ValuePoint2D>(table.ValueAt(2, 2)).ToString(), "(9, 10)");
  EXPECT_EQ(As<ValuePoint3D>(table.ValueAt(2, 3)).ToString(), "(11, 12, 13)");
  EXPECT_EQ(As<ValueId>(table.ValueAt(2, 4)).Value(), "FILE");
  EXPECT_EQ(As<ValueIdSet>(table.ValueAt(3, 0)).ToString(), "[set]");
  // The middle element has no text but keeps its place between the commas.
  EXPECT_EQ(As<ValueSet>(table.ValueAt(3, 1)).ToString(), "[14, , fifteen]");
  // The 14 printed above is a string and not a number, which ToString alone does not reveal.
  EXPECT_EQ(As<ValueAString>(As<ValueSet>(table.ValueAt(3, 1)).At(0)).Value(), "14");
  EXPECT_EQ(As<ValueInt>(As<Measure>(table.ValueAt(3, 2)).Value()).Value(), 16);
  EXPECT_EQ(As<MeasureWithUnit>(table.ValueAt(3, 3)).ToString(), "17 kg");
  EXPECT_EQ(As<PropertyTable>(table.ValueAt(3, 4)).ToString(), "nested: [f] [18]");
  EXPECT_EQ(As<PropertyTable>(table.ValueAt(3, 4)).Id(), "inner");
}

TEST(PropertiesTest, ReadsEmptyMessagesAsDefaults) {
  Any other_prefix = Pack(ZYNX::PBIntValue());
  // The type is named by the part after the last slash, so another prefix must still give an int.
  other_prefix.set_type_url("any/prefix/ZYNX.PBIntValue");
  const Import model(FileWithProperties(RecordWith(
      {Pack(ZYNX::PBPropertyRelation()), Pack(ZYNX::PBPropertySet()), Single(other_prefix),
       Single(Pack(ZYNX::PBTimeValue())), Pack(Parse<ZYNX::PBPropertySchema>("type_id: 't'"))})));
  const auto property = [&model](const char* id) { return DatabaseOf(model).QueryProperty(id); };
  EXPECT_EQ(As<ValueId>(As<PropertyRelation>(property("0")).RelatingObjectValueId()).Value(), "");
  EXPECT_EQ(As<ValueIdSet>(As<PropertySet>(property("1")).PropertyValueIdSet()).Size(), 0);
  EXPECT_EQ(As<ValueInt>(As<PropertySingle>(property("2")).Value()).Value(), 0);
  EXPECT_EQ(As<ValueTime>(As<PropertySingle>(property("3")).Value()).Value(), Time());
  // The schema's id is that of its entry, "4"; the 't' in the record does not come through.
  EXPECT_EQ(As<PropertySchema>(property("4")).TypeId(), "4");
  EXPECT_THAT(model.events(), IsEmpty());
}

TEST(PropertiesTest, SkipsUnknownKindsAndAbsentValuesInSilence) {
  // A valid message that is neither a property nor a value, so it can serve as an unknown kind in
  // either place.
  const Any unknown = Pack(ZYNX::PBPropertyDatabase());
  const Import model(FileWithProperties(
      RecordWith({Single(Int(1)), unknown, Any(), Single(unknown), Single(Measured(unknown)),
                  Single(AsValue(unknown)), Pack(ZYNX::PBPropertySingle()),
                  Single(Pack(ZYNX::PBMeasureWithUnit())), Row({unknown, Int(2)})})));
  // Of entries 0 to 8, two survive. An unknown or absent value takes its property with it, even
  // from below a measure or an inner property (entries 4 and 5). A table instead keeps the cell
  // and prints it empty, as in "[, 2]".
  EXPECT_THAT(Listing(model), UnorderedElementsAre("0 = : 1", "8 = : [] [, 2]"));
  EXPECT_THAT(model.events(), IsEmpty());
}

TEST(PropertiesTest, ACellWithoutAValueKeepsItsColumn) {
  const Import model(FileWithProperties(
      RecordWith({Row({std::nullopt, Damaged(Int(1)), Pack(ZYNX::PBValue()), Int(2)})})));
  const auto& table = As<PropertyTable>(DatabaseOf(model).QueryProperty("0"));
  // Columns 0 to 2 hold no value, a damaged one and an unknown kind. Each turns into a ValueNull,
  // so the 2 stays in column 3; dropping them would move it to column 0. The one event comes from
  // the damaged cell.
  for (int column = 0; column < 3; ++column) {
    EXPECT_NO_THROW(As<ValueNull>(table.ValueAt(0, column)));
  }
  EXPECT_EQ(As<ValueInt>(table.ValueAt(0, 3)).Value(), 2);
  EXPECT_THAT(model.events(), ElementsAre(kNotRead));
}

TEST(PropertiesTest, WhatDoesNotParseIsDroppedAndReportedOnce) {
  // The extra byte sits at a different level each time: in the property, its value, a measure, a
  // table, and a property used as a value. Unlike a damaged cell, a damaged table is lost as a
  // whole.
  for (const Any& damaged :
       {Damaged(Single(Int(2))), Single(Damaged(Int(2))), Single(Damaged(Measured(Int(2)))),
        Damaged(Row({Int(2)})), Single(Damaged(AsValue(Single(Int(2)))))}) {
    // The damaged property appears twice, under the ids 1 and 2, and still gives one event.
    const Import model(FileWithProperties(RecordWith({Single(Int(1)), damaged, damaged})));
    EXPECT_THAT(Listing(model), ElementsAre("0 = : 1"));
    EXPECT_THAT(model.events(), ElementsAre(kNotRead));
  }
}

TEST(PropertiesTest, ARecordThatDoesNotParseGivesNoProperty) {
  // The stray byte follows the last entry and belongs to the record itself, so the intact property
  // 0 is lost along with it.
  const Import model(FileWithProperties(RecordWith({Single(Int(1))}) + '\x80'));
  EXPECT_THAT(Listing(model), IsEmpty());
  EXPECT_THAT(model.events(), ElementsAre(kNotRead));
}

TEST(PropertiesTest, AcceptsTheBytesThatTheGeneratedParserAccepts) {
  // Many of the inputs below are meant to fail, and protobuf's log messages about them are held
  // back while this object lives.
  const google::protobuf::LogSilencer silencer;
  const std::string sound = SampleNamed("property_database").record->SerializeAsString();
  for (std::size_t i = 0; i < sound.size(); ++i) {
    std::string changed = sound;
    // Flips the top bit, which in a varint says whether another byte follows. In tags and lengths
    // this moves the borders between fields.
    changed[i] = static_cast<char>(changed[i] ^ 0x80);
    // The second input is the first i bytes, so each proper prefix is tried, starting with no
    // bytes at all.
    for (const std::string& bytes : {changed, sound.substr(0, i)}) {
      // With blocks of 64 bytes the stream hands out the data in pieces, so fields that cross a
      // block border are covered.
      google::protobuf::io::ArrayInputStream input(bytes.data(), static_cast<int>(bytes.size()),
                                                   64);
      // Both parsers must agree on whether the bytes are acceptable; the contents are not
      // compared. Each round uses new objects, so nothing carries over.
      ASSERT_EQ(LoadedProperties().ParseFromZeroCopyStream(&input),
                ZYNX::PBPropertyDatabase().ParseFromString(bytes))
          << "at byte " << i;
    }
  }
}

TEST(PropertiesTest, TheLastEntryOfAKeyCounts) {
  // Joined serialized records parse as one, so "key 0" and "key 1" each occur twice. For key 0 the
  // 3 replaces a damaged entry, which therefore goes unreported. For key 1 an empty Any replaces
  // the 2 and leaves no property.
  const Import model(FileWithProperties(RecordWith({Damaged(Single(Int(1))), Single(Int(2))}) +
                                        RecordWith({Single(Int(3)), Any()})));
  EXPECT_THAT(Listing(model), ElementsAre("0 = : 3"));
  EXPECT_THAT(model.events(), IsEmpty());
}

// One entry of the database's map: under `key`, `property` with this id. In its usual form, or with
// the value before the key.
std::string EntryOf(const std::string& key, const std::string& id, const Any& property,
                    bool value_first = false) {
  ZYNX::PBIProperty value;
  value.set_property_id(id);
  *value.mutable_property() = property;
  // Unknown fields allow what the generated map does not: a key that is repeated across entries,
  // and a value placed before its key.
  google::protobuf::UnknownFieldSet entry, record;
  // In a protobuf map entry, field 1 is the key and field 2 the value.
  if (!value_first) entry.AddLengthDelimited(1, key);
  entry.AddLengthDelimited(2, value.SerializeAsString());
  if (value_first) entry.AddLengthDelimited(1, key);
  std::string bytes;
  entry.SerializeToString(&bytes);
  // Wrapped as a field of the database, the entry is a complete record by itself, so results can
  // be joined with + in a chosen order.
  record.AddLengthDelimited(ZYNX::PBPropertyDatabase::kPropertiesFieldNumber, bytes);
  // The record holds its own copy of the entry by now, so the buffer can be used again.
  bytes.clear();
  record.SerializeToString(&bytes);
  return bytes;
}

// The suffix s keeps the zero byte, at which a plain literal would end. With neither key nor
// value, the entry competes with those under a blank key and leaves those under "k" alone.
const std::string kEmptyEntry = "\x0A\x00"s;

TEST(PropertiesTest, OfTheEntriesOfAKeyTheLastCounts) {
  std::string many;
  // The values run from 0 to 999 under one key and one id, so 999 has to be the one that remains.
  for (int i = 0; i < 1000; ++i) many += EntryOf("k", "p", Single(Int(i)));
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> listing;
    // False also for a damaged entry that a later one of the same key replaces: damage matters
    // only in the entry that counts.
    bool reported;
  } cases[] = {
      {"damaged, then sound",
       EntryOf("k", "p", Damaged(Single(Int(1)))) + EntryOf("k", "p", Single(Int(2))),
       {"p = : 2"},
       false},
      {"sound, then damaged",
       EntryOf("k", "p", Single(Int(1))) + EntryOf("k", "p", Damaged(Single(Int(2)))),
       {},
       true},
      {"sound, then nothing",
       EntryOf("k", "p", Single(Int(1))) + EntryOf("k", "p", Any()),
       {},
       false},
      {"sound, then empty", EntryOf("", "p", Single(Int(1))) + kEmptyEntry, {}, false},
      {"empty, then sound",
       kEmptyEntry + kEmptyEntry + EntryOf("", "p", Single(Int(1))),
       {"p = : 1"},
       false},
      {"said a thousand times", many, {"p = : 999"}, false},
      {"between empty entries",
       kEmptyEntry + EntryOf("k", "p", Single(Int(1))) + kEmptyEntry,
       {"p = : 1"},
       false},
      {"another key between",
       EntryOf("k", "p", Single(Int(1))) + EntryOf("j", "q", Single(Int(2))) +
           EntryOf("k", "p", Single(Int(3))),
       {"p = : 3", "q = : 2"},
       false},
      {"in another form, last",
       EntryOf("k", "p", Single(Int(1))) + EntryOf("k", "p", Single(Int(2)), true),
       {"p = : 2"},
       false},
      {"in another form, first",
       EntryOf("k", "p", Damaged(Single(Int(1))), true) + EntryOf("k", "p", Single(Int(2))),
       {"p = : 2"},
       false},
  };
  for (const auto& [what, bytes, listing, reported] : cases) {
    SCOPED_TRACE(what);
    const Import model(FileWithProperties(bytes));
    EXPECT_THAT(Listing(model), testing::UnorderedElementsAreArray(listing));
    // The parentheses select the constructor that repeats a value, so the expected list holds one
    // event or none.
    EXPECT_EQ(model.events(), std::vector<std::string>(reported ? 1 : 0, kNotRead));
  }
}

TEST(PropertiesTest, PropertiesComeInTheOrderOfTheLastEntryOfEachKey) {
  const std::string bytes = EntryOf("a", "1", Single(Int(1))) + EntryOf("b", "2", Single(Int(2))) +
                            EntryOf("a", "3", Single(Int(3))) + kEmptyEntry +
                            EntryOf("c", "4", Single(Int(4))) + EntryOf("", "5", Single(Int(5)));
  google::protobuf::io::ArrayInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  LoadedProperties loaded;
  // Parses directly instead of importing, because the order of the loaded list is what matters
  // here.
  ASSERT_TRUE(loaded.ParseFromZeroCopyStream(&input));
  std::vector<std::string> ids;
  for (const auto& property : loaded.properties) ids.emplace_back(property->Id().View());
  // Key "a" first brings id 1 and, after "b", id 3. Id 1 disappears and id 3 takes the later
  // place, behind 2. The empty entry yields in the same way to the last one, id 5.
  EXPECT_THAT(ids, ElementsAre("2", "3", "4", "5"));
  // Replaced entries are no loss, so the result still counts as complete.
  EXPECT_TRUE(loaded.complete);
}

TEST(PropertiesTest, ASecondPropertyOfAnIdIsDroppedAndReported) {
  std::string second = RecordWith({Single(Int(2))});
  // Turns "key 0" into "Key 0". The two entries now have different keys, so neither replaces the
  // other, yet both hold the property id "0".
  second[second.find("key")] = 'K';
  const Import model(FileWithProperties(RecordWith({Single(Int(1))}) + second));
  // Among equal ids the first counts, whereas among equal keys it is the last.
  EXPECT_THAT(Listing(model), ElementsAre("0 = : 1"));
  EXPECT_THAT(model.events(), ElementsAre(kNotRead));
}

TEST(PropertiesTest, PropertiesWithoutAUniverseAreReportedOnce) {
  RawFile file;
  file.AddFixedRecord(kRecord, "");
  // An empty record has no property to lose, so the missing universe goes unmentioned.
  EXPECT_THAT(Import(file).events(), IsEmpty());
  file.AddFixedRecord(kRecord, RecordWith({Single(Int(1))}));
  EXPECT_THAT(Import(file).events(), ElementsAre(kNotRead));
  // The missing universe and the damaged entry are two reasons for a loss, but they still share
  // one event.
  file.AddFixedRecord(kRecord, RecordWith({Single(Int(1)), Damaged(Single(Int(2)))}));
  EXPECT_THAT(Import(file).events(), ElementsAre(kNotRead));
}

TEST(PropertiesTest, ReadingStopsAtADepthOf100) {
  // 100 is the last depth that is read and 101 the first that is refused; 3000 goes far past the
  // limit.
  for (const int depth : {100, 101, 3000}) {
    SCOPED_TRACE(depth);
    Any value = Int(7);
    // The int is depth 1 and each round adds one level, so depth 100 means 99 wrappers. Odd rounds
    // add a measure and even rounds an inner property, which shows that both count toward the same
    // limit.
    for (int i = 1; i < depth; ++i) value = i % 2 ? Measured(value) : AsValue(Single(value));
    const Import model(FileWithProperties(RecordWith({Single(Int(1)), Single(value)})));
    // The shallow property 0 stays in each case; only the deep one is dropped.
    EXPECT_EQ(DatabaseOf(model).Size(), depth == 100 ? 2 : 1);
    EXPECT_EQ(model.events(), std::vector<std::string>(depth == 100 ? 0 : 1, kNotRead));
  }
}

TEST(PropertiesTest, WritingStopsAtTheDepthThatReadingAccepts) {
  const std::function<IValue*(IValue*)> wrappers[] = {
      [](IValue* value) { return new Measure(value); },
      [](IValue* value) { return new MeasureWithUnit(value, "u"); },
      [](IValue* value) { return new PropertySingle("inner", u"", value); },
      [](IValue* value) {
        // Row and table together count as one level, since the limit of 100 holds for this wrapper
        // as for the others.
        auto* row = new ValueSet;
        row->Add(value);
        auto* table = new PropertyTable("inner", u"");
        table->AddColumnName(u"c");
        table->AddRow(row);
        return table;
      }};
  for (const auto& wrap : wrappers) {
    for (const int depth : {100, 101, 300}) {
      // The loop variable is a reference into the array, so the difference of the addresses is the
      // wrapper's index.
      SCOPED_TRACE(testing::Message() << "wrapper " << &wrap - wrappers << ", depth " << depth);
      PropertyDatabase database;
      // Two properties of the same depth show that several losses in writing give a single event.
      for (const char* id : {"a", "b"}) {
        IValue* value = new ValueInt(7);
        for (int i = 1; i < depth; ++i) value = wrap(value);
        database.AddProperty(new PropertySingle(id, u"", value));
      }
      const Exported exported = ExportDatabase(&database);
      EXPECT_EQ(exported.events(), std::vector<std::string>(depth == 100 ? 0 : 1, kNotWritten));
      const Import model(exported.path());
      // What the writer leaves out leaves no broken data behind, so the reader has nothing to
      // report.
      EXPECT_THAT(model.events(), IsEmpty());
      // The innermost 7 marks a property that was stored whole: both are found at depth 100, and
      // neither beyond it.
      EXPECT_THAT(Listing(model),
                  testing::Contains(testing::HasSubstr("7")).Times(depth == 100 ? 2 : 0));
    }
  }
}

TEST(PropertiesTest, WritesWhatOnlyAHostCanHold) {
  // A kind of property that exists only in the host. What becomes of it depends on its place: in a
  // set it is stored as its text, in a table cell it becomes empty, and as a property or inside a
  // measure it is left out.
  struct OwnKind : IProperty {
    UTF8String Id() const override { return "own"; }
    UTF8String ToString() const override { return "own text"; }
  };
  // Builds a new set on each call, so the table and the property below do not share one.
  const auto mixed = [] {
    auto* set = new ValueSet;
    set->Add(new OwnKind);
    set->Add(nullptr);
    set->Add(new ValueInt(5));
    return set;
  };
  auto* table = new PropertyTable("table", u"t");
  for (const char16_t* name : {u"a", u"b", u"c", u"d"}) table->AddColumnName(name);
  // Three cells meet four columns, so the row is written with an empty fourth cell: "[, , 5, ]".
  table->AddRow(mixed());

  PropertyDatabase database;
  database.AddProperty(table);
  database.AddProperty(new OwnKind);
  database.AddProperty(new PropertySingle("set", u"s", mixed()));
  database.AddProperty(new PropertySingle("no value", u"n", new Measure(new OwnKind)));
  // Null ids are accepted and come back as an empty id and an empty list.
  database.AddProperty(new PropertyRelation("relation", u"r", u"", nullptr, nullptr));
  database.AddProperty(new PropertySet("", u"no id", u"", nullptr));
  // The explicit length of 4 takes in the character after the zero. Before the zero stand a lone
  // surrogate and a byte that is invalid in UTF-8; each is stored as U+FFFD, and both texts end at
  // the zero.
  database.AddProperty(new PropertySingle("text", UTF16String(u"a\xD800\0b", 4),
                                          new ValueAString(UTF8String("c\xFF\0d", 4))));
  const Exported exported = ExportDatabase(&database);
  // Leaving out "own" and "no value" is not reported, unlike a value that is nested too deeply.
  EXPECT_THAT(exported.events(), IsEmpty());

  const Import model(exported.path());
  EXPECT_THAT(model.events(), IsEmpty());
  EXPECT_THAT(
      Listing(model),
      UnorderedElementsAre("table = t: [a, b, c, d] [, , 5, ]", "set = s: [own text, , 5]",
                           "relation = r:  -> []", " = no id: []", "text = a\uFFFD: c\uFFFD"));
  // The listing could merely hide the text after the zero, so the stored bytes are searched for
  // it. The length of 2 is needed because the search text itself begins with a zero.
  EXPECT_EQ(EntryBytes(exported.path(), kRecord)->find(std::string("\0d", 2)), std::string::npos);
}

TEST(PropertiesTest, AnIdHeldAsAValueStoresItsOwnText) {
  struct Tagged : ValueId {
    using ValueId::ValueId;
    // Makes ToString differ from Value, which reveals which of them is stored: ToString for an id
    // that is a property's value, and Value for the ids of a relation.
    UTF8String ToString() const override { return "tagged " + Value(); }
  };
  auto* ids = new ValueIdSet;
  ids->Add(new Tagged("other"));
  PropertyDatabase database;
  database.AddProperty(
      new PropertySingle("single", u"", new Tagged("part", ValueIdTypeEnum::kObjectId)));
  database.AddProperty(new PropertyRelation("relation", u"", u"", new Tagged("part"), ids));
  const Import model(ExportDatabase(&database).path());
  EXPECT_THAT(Listing(model),
              UnorderedElementsAre("single = : tagged part", "relation = : part -> [other]"));
  const auto& single = As<PropertySingle>(DatabaseOf(model).QueryProperty("single"));
  // The id type is kept even though the stored text is the overridden one.
  EXPECT_EQ(As<ValueId>(single.Value()).IdType(), ValueIdTypeEnum::kObjectId);
}

TEST(PropertiesTest, OfIdsThatAreStoredAlikeTheFirstCountsAndTheLossIsReported) {
  PropertyDatabase database;
  // The bytes FE and FF never occur in UTF-8. Both are written as U+FFFD, so two ids that differ
  // in memory become equal in the file.
  database.AddProperty(new PropertySingle("id\xFE", u"first", new ValueInt(1)));
  database.AddProperty(new PropertySingle("id\xFF", u"second", new ValueInt(2)));
  const Exported exported = ExportDatabase(&database);
  EXPECT_THAT(exported.events(), ElementsAre(kNotWritten));
  EXPECT_THAT(Listing(Import(exported.path())), ElementsAre("id\uFFFD = first: 1"));
}

TEST(PropertiesTest, ATableThatPaddingWouldMakeTooLargeIsReported) {
  ZYNX::PBPropertyTable table;
  // The rows have no cells, so the record is small. Filling each row up to 40,000 columns would
  // take 1.6 billion cells, which the export refuses.
  for (int i = 0; i < 40'000; ++i) {
    table.add_column_name();
    table.add_row();
  }
  const Exported exported = Import(FileWithProperties(RecordWith({Pack(table)}))).ExportAgain();
  EXPECT_THAT(exported.events(), ElementsAre(kNotWritten));
  // The refused table leaves a file that still imports without an event.
  EXPECT_THAT(Import(exported.path()).events(), IsEmpty());
}

TEST(PropertiesTest, NoDatabaseIsNamedButNotStoredAndLoadsInSilence) {
  const Exported exported = ExportDatabase(nullptr);
  EXPECT_EQ(StoredRecord<ZYNX::PBRoot>(exported.path(), "root.zx").property_database_file_path(),
            kRecord);
  // No value means that the entry does not exist, although the root record names its path. An
  // entry that exists but is empty would compare equal to "".
  EXPECT_EQ(EntryBytes(exported.path(), kRecord), std::nullopt);
  EXPECT_THAT(exported.events(), IsEmpty());
  EXPECT_THAT(Import(exported.path()).events(), IsEmpty());
}

TEST(PropertiesTest, OnlyTheFirstDatabaseIsStored) {
  const Exported exported([](ZYNXExporter& exporter) {
    PropertyDatabase database;
    // Null does not count as the first database, so the empty one on the next line is still
    // stored.
    exporter.ExportPropertyDatabase(nullptr);
    exporter.ExportPropertyDatabase(&database);
    database.AddProperty(new PropertySchema("late", u"{}"));
    // The same database now holds a property, but one has already been stored, so this call
    // changes nothing.
    exporter.ExportPropertyDatabase(&database);
  });
  // An empty database is stored as zero bytes. The comparison shows both that the entry exists and
  // that "late" is not in it.
  EXPECT_EQ(EntryBytes(exported.path(), kRecord), "");
}

}  // namespace
}  // namespace ZYN::test
