/*
 * Turns a stored property database into the framework's property objects. The entry point feeds
 * map entries to a collector that keeps one slot per key, and a recursive reader converts the
 * records, since a property can hold values, tables or measures and a value can hold a property in
 * turn. Damage or excess depth does not stop the load: the part concerned is lost and a flag is
 * cleared, which passes from the reader to the slot and from there to the result. The collected
 * slots may be handed over only after the whole stream has been parsed, because until then a later
 * entry can still replace an earlier one.
 */
#include "reader/objects/properties.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "container/bulk_reader.h"
#include "container/enums/properties.h"
#include "container/records.h"
#include "container/repeats.h"
#include "reader/fields.h"
#include "zynx_point.pb.h"

namespace ZYN {
namespace {

using google::protobuf::Any;
using std::make_unique;

// Reading an unset inner message in protobuf gives its default, so a record without a value passes
// empty text on and still gives an id.
std::unique_ptr<ValueId> ConvertPBValueIdToZYNValueId(const ZYNX::PBValueId& record) {
  auto id = make_unique<ValueId>(TextOf(record.value().value()));
  id->SetIdType(ConvertPBIdTypeToZYNValueIdType(record.id_type_value()));
  return id;
}

std::unique_ptr<ValueIdSet> ConvertPBValueIdSetToZYNValueIdSet(const ZYNX::PBValueIdSet& record) {
  auto ids = make_unique<ValueIdSet>();
  // release() gives up ownership along with the pointer, so from here on the set answers for the
  // id.
  for (const auto& id : record.values()) ids->Add(ConvertPBValueIdToZYNValueId(id).release());
  return ids;
}

// Each member's Any holds bare text in place of a message.
std::unique_ptr<ValueSet> ConvertPBValueSetToZYNValueSet(const ZYNX::PBValueSet& record) {
  auto set = make_unique<ValueSet>();
  for (const auto& member : record.values()) {
    // The type URL of the Any is not looked at, and a member becomes a ValueAString whatever it
    // claims to be.
    set->Add(make_unique<ValueAString>(TextOf(member.value().value())).release());
  }
  return set;
}

// Converts the messages that nest. Null stands for no property or no value, and `depth` counts the
// values around the one in hand.
class PropertyReader {
 public:
  // Uses the record up: packed bytes are moved out of it on the way, so the same record cannot be
  // converted a second time.
  std::unique_ptr<IProperty> ConvertPBIPropertyToZYNProperty(ZYNX::PBIProperty& record, int depth);
  // Speaks for all that this reader has converted so far, which is why Entries makes a new reader
  // for each record.
  bool complete() const { return complete_; }

 private:
  // Nothing if `any` packs another type, or is damaged.
  template <typename Record>
  std::optional<Record> Unpack(Any& any);

  // `depth` leaves out the value about to be converted; the method adds that one itself.
  std::unique_ptr<IValue> ConvertPBValueToZYNValue(ZYNX::PBValue& record, int depth);
  std::unique_ptr<IProperty> TableOf(const UTF8String& id, ZYNX::PBPropertyTable& record,
                                     int depth);
  // `Unit` is empty for a plain Measure and one text for a MeasureWithUnit, passed on to the
  // constructor after the value.
  template <typename Kind, typename... Unit>
  std::unique_ptr<IValue> MeasureOf(ZYNX::PBMeasure& record, int depth, const Unit&... unit);

  // Goes from true to false and never back.
  bool complete_ = true;
};

template <typename Record>
std::optional<Record> PropertyReader::Unpack(Any& any) {
  // A mismatch leaves the Any untouched, which lets the callers try one type after another. A
  // match empties the bytes but keeps the type URL, so after a failed parse the later tests still
  // say no and the caller runs on to its end.
  if (!any.Is<Record>()) return std::nullopt;
  // Parsing copies all that is nested inside. Were the bytes kept, each level would hold a copy.
  const std::string bytes = std::move(*any.mutable_value());
  if (Record record; record.ParseFromString(bytes)) return record;
  // The type was right but the bytes were not, so this is a loss, unlike the mismatch above.
  complete_ = false;
  return std::nullopt;
}

// An Any names one type, so at most one of the tests matches and their order does not change the
// result.
std::unique_ptr<IProperty> PropertyReader::ConvertPBIPropertyToZYNProperty(
    ZYNX::PBIProperty& record, int depth) {
  const UTF8String id = TextOf(record.property_id());
  Any& any = *record.mutable_property();
  if (auto relation = Unpack<ZYNX::PBPropertyRelation>(any)) {
    auto relating = ConvertPBValueIdToZYNValueId(relation->relating_object_value_id());
    auto related = ConvertPBValueIdSetToZYNValueIdSet(relation->related_object_value_id_set());
    return make_unique<PropertyRelation>(id, WideTextOf(relation->name()),
                                         WideTextOf(relation->description()), relating.release(),
                                         related.release());
  }
  if (auto single = Unpack<ZYNX::PBPropertySingle>(any)) {
    // The depth goes on unchanged because properties are not counted, just values. A top-level
    // single passes 0 and its value counts as 1; if that value is itself a property, it is
    // converted with 1 and its own value counts as 2.
    auto value = ConvertPBValueToZYNValue(*single->mutable_single_value(), depth);
    // A single is nothing without its value, so it is dropped whole, where a table fills the gap
    // with a ValueNull.
    if (!value) return nullptr;
    return make_unique<PropertySingle>(id, WideTextOf(single->name()), value.release());
  }
  if (auto set = Unpack<ZYNX::PBPropertySet>(any)) {
    auto members = ConvertPBValueIdSetToZYNValueIdSet(set->property_value_id_set());
    return make_unique<PropertySet>(id, WideTextOf(set->name()), WideTextOf(set->description()),
                                    members.release());
  }
  if (auto table = Unpack<ZYNX::PBPropertyTable>(any)) return TableOf(id, *table, depth);
  if (auto schema = Unpack<ZYNX::PBPropertySchema>(any)) {
    return make_unique<PropertySchema>(id, WideTextOf(schema->schema_value()));
  }
  if (depth > 0) AssertOption::IsAssertEnabled();
  // Reached by an unknown kind, and by a known one whose bytes did not parse; for the second,
  // Unpack has already cleared the flag.
  return nullptr;
}

// Columns and cells are tied by position alone, so the names and the cells must be added in the
// order of the record.
std::unique_ptr<IProperty> PropertyReader::TableOf(const UTF8String& id,
                                                   ZYNX::PBPropertyTable& record, int depth) {
  auto table = make_unique<PropertyTable>(id, WideTextOf(record.table_name()));
  for (const std::string& name : record.column_name()) table->AddColumnName(WideTextOf(name));
  for (ZYNX::PBValueSet& cells : *record.mutable_row()) {
    auto row = make_unique<ValueSet>();
    for (ZYNX::PBValue& cell : *cells.mutable_values()) {
      // Cells stand side by side and not inside one another, so they all start from the same
      // depth.
      auto value = ConvertPBValueToZYNValue(cell, depth);
      if (!value) value = make_unique<ValueNull>();  // keeps the later cells in their columns
      row->Add(value.release());
    }
    table->AddRow(row.release());
  }
  return table;
}

// `depth` already counts the measure itself, so the value inside it lies one level deeper, and a
// measure within a measure still runs into the limit.
template <typename Kind, typename... Unit>
std::unique_ptr<IValue> PropertyReader::MeasureOf(ZYNX::PBMeasure& record, int depth,
                                                  const Unit&... unit) {
  auto value = ConvertPBValueToZYNValue(*record.mutable_value(), depth);
  if (!value) return nullptr;
  try {
    return make_unique<Kind>(value.release(), unit...);
  } catch (const GeneralException&) {
    // The framework may refuse a kind of value as a measure.
    AssertOption::IsAssertEnabled();
    // The flag stays as it is, since the record was neither damaged nor too deep.
    return nullptr;
  }
}

std::unique_ptr<IValue> PropertyReader::ConvertPBValueToZYNValue(ZYNX::PBValue& record, int depth) {
  // Before the depth: an empty place is what the writer leaves of a value that lay too deep.
  if (!record.has_value()) return nullptr;
  // Counts this value before testing. With a limit of n, the value right under a top-level
  // property becomes 1 and is converted, as are those down to n, while the one at n + 1 is
  // refused. This bounds the recursion, and with it the use of the stack.
  if (++depth > kMaxValueDepth) {
    complete_ = false;
    return nullptr;
  }
  Any& any = *record.mutable_value();
  if (auto v = Unpack<ZYNX::PBIntValue>(any)) return make_unique<ValueInt>(v->value());
  if (auto v = Unpack<ZYNX::PBUIntValue>(any)) return make_unique<ValueUInt>(v->value());
  if (auto v = Unpack<ZYNX::PBDoubleValue>(any)) return make_unique<ValueDouble>(v->value());
  if (auto v = Unpack<ZYNX::PBBoolValue>(any)) return make_unique<ValueBoolean>(v->value());
  if (auto v = Unpack<ZYNX::PBLogicalValue>(any)) {
    return make_unique<ValueLogical>(ConvertPBLogicalValueToZYNValueLogical(v->value()));
  }
  if (auto v = Unpack<ZYNX::PBLongValue>(any)) return make_unique<ValueLong>(v->value());
  if (auto v = Unpack<ZYNX::PBWStringValue>(any)) {
    return make_unique<ValueWString>(WideTextOf(v->value()));
  }
  if (auto v = Unpack<ZYNX::PBAStringValue>(any)) {
    return make_unique<ValueAString>(TextOf(v->value()));
  }
  if (auto v = Unpack<ZYNX::PBBinaryValue>(any)) {
    // The size goes along with the pointer, as binary data may hold zero bytes.
    return make_unique<ValueBinary>(v->value().data(), v->value().size());
  }
  // There is nothing to read in a null, so the type alone decides and the bytes are not parsed.
  if (any.Is<ZYNX::PBNullValue>()) return make_unique<ValueNull>();
  if (auto v = Unpack<ZYNX::PBJsonValue>(any)) {
    return make_unique<ValueJSON>(WideTextOf(v->value()));
  }
  if (auto v = Unpack<ZYNX::PBPoint>(any)) {
    return make_unique<ValuePoint3D>(ConvertPBPointToZYNPosition(*v));
  }
  if (auto v = Unpack<ZYNX::PBPoint2D>(any)) {
    return make_unique<ValuePoint2D>(ParameterPosition(v->x(), v->y()));
  }
  if (auto v = Unpack<ZYNX::PBTimeValue>(any)) {
    // If TimeOf gives nothing, a default Time stands in, so the value keeps its kind and its
    // place.
    return make_unique<ValueTime>(TimeOf(v->value()).value_or(Time()));
  }
  // Ids and the two kinds of set hold flat members that do not come back to this method, so they
  // take no depth. The measures and the property below do come back, and must pass it on.
  if (auto v = Unpack<ZYNX::PBValueId>(any)) return ConvertPBValueIdToZYNValueId(*v);
  if (auto v = Unpack<ZYNX::PBValueIdSet>(any)) return ConvertPBValueIdSetToZYNValueIdSet(*v);
  if (auto v = Unpack<ZYNX::PBValueSet>(any)) return ConvertPBValueSetToZYNValueSet(*v);
  if (auto v = Unpack<ZYNX::PBMeasure>(any)) return MeasureOf<Measure>(*v, depth);
  if (auto v = Unpack<ZYNX::PBMeasureWithUnit>(any)) {
    return MeasureOf<MeasureWithUnit>(*v->mutable_measure(), depth,
                                      TextOf(v->cloud_service_unit_type_id()));
  }
  // The property becomes the value itself, with no wrapper, and `depth` already includes it.
  if (auto v = Unpack<ZYNX::PBIProperty>(any)) return ConvertPBIPropertyToZYNProperty(*v, depth);
  AssertOption::IsAssertEnabled();
  return nullptr;
}

// The last entry of each key of the record's map, in stored order. The first entry of a key is
// converted at once, since most keys come once and a message for each would take several times the
// memory. A later one waits as a message until the end, so that a key said over and over costs a
// parse each time but a conversion once.
class Entries {
 public:
  // Uses the record up on either path: it is converted, or its content is swapped away. Callers
  // must not read it afterwards.
  void Take(std::string_view key, ZYNX::PBIProperty& record) {
    const MapKeys::Found found = keys_.Add(key);
    if (!found.repeated) {
      // A new key must add exactly one slot here, or the key numbers would no longer match the
      // positions in entries_.
      Convert(record, entries_.emplace_back());
      return;
    }
    Entry& entry = entries_[found.number];
    // The earlier property is out of date whatever the new entry turns out to be. Even if the new
    // one converts to nothing, the old one does not come back.
    entry.property.reset();
    if (!entry.waiting) entry.waiting = make_unique<ZYNX::PBIProperty>();
    // With three entries for one key, the first is converted at once, the second is swapped into
    // the waiting message, and the third is swapped with the second. Only the third is then
    // converted in MoveTo.
    entry.waiting->Swap(&record);
  }

  // To be called once, after the last Take: it empties entries_ but does not reset keys_, so a key
  // repeated later would point at a slot that is gone.
  void MoveTo(LoadedProperties& loaded) {
    keys_.Reorder(entries_);
    for (Entry& entry : entries_) {
      if (entry.waiting) {
        Convert(*entry.waiting, entry);
        // Freed one by one, so that waiting messages do not pile up beside the finished
        // properties.
        entry.waiting.reset();
      }
      // Tested apart from the property, because a table with one damaged cell still gives a
      // property. Damage in an entry that was replaced no longer counts, as Convert overwrites the
      // mark.
      if (entry.damaged) loaded.complete = false;
      // Unknown kinds and lost values leave a null here, which must not get into the result.
      if (entry.property) loaded.properties.push_back(std::move(entry.property));
    }
    entries_.clear();
  }

 private:
  // Before MoveTo a slot holds a property or a waiting message, not both; it holds neither if its
  // one entry converted to nothing.
  struct Entry {
    std::unique_ptr<IProperty> property;
    bool damaged = false;
    std::unique_ptr<ZYNX::PBIProperty> waiting;  // not yet converted
  };

  static void Convert(ZYNX::PBIProperty& record, Entry& entry) {
    PropertyReader reader;
    entry.property = reader.ConvertPBIPropertyToZYNProperty(record, 0);
    entry.damaged = !reader.complete();
  }

  MapKeys keys_;
  std::vector<Entry> entries_;  // by the number of their key
};

}  // namespace

// Appends to `properties` only after the parse has succeeded, so on failure the object is left as
// it was.
bool LoadedProperties::ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* stream) {
  Entries entries;
  ZYNX::PBIProperty value;
  ZYNX::PBPropertyDatabase piece;
  BulkReader bulk;
  bulk.OnTextMap(
      ZYNX::PBPropertyDatabase::kPropertiesFieldNumber, value,
      [&](std::string_view key) { entries.Take(key, value); }, piece,
      [&] {
        // A protobuf map gives no fixed order when walked; Reorder puts the slots in order later.
        for (auto& [key, record] : *piece.mutable_properties()) entries.Take(key, record);
      });
  // What the map callbacks do not take ends up in `rest`, which is dropped.
  if (ZYNX::PBPropertyDatabase rest; !bulk.Parse(stream, rest)) return false;
  entries.MoveTo(*this);
  return true;
}

}  // namespace ZYN
