/*
 * Turns a property database into one archive record of serialised PBPropertyDatabase bytes.
 * ExportPropertyDatabase sets the record's path, runs one PropertyDatabaseWriter over the database
 * and hands the bytes on for the archive. The writer makes a PBIProperty with an Any payload from
 * a property, and ConvertValue calls back into the property and measure builders for values that
 * nest. Two flags steer the outcome: fits_ stops the work and drops the whole record, while
 * complete_ only notes that something was left out of a record that is still written.
 */
#include "container/enums/properties.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "container/repeats.h"
#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/property_values.h"

namespace ZYN {
namespace {

using google::protobuf::Any;

// Room for a short id, name and value, and the type URLs around them.
constexpr std::size_t kUsualEntrySize = 256;

// One of the messages whose only field is `value`.
template <typename Record, typename Value>
Record Wrap(Value&& value) {
  Record record;
  record.set_value(std::forward<Value>(value));
  return record;
}

ZYNX::PBPropertyRelation BuildPropertyRelation(const PropertyRelation& relation) {
  ZYNX::PBPropertyRelation record;
  record.set_name(TextUpToZero(relation.Name()));
  record.set_description(TextUpToZero(relation.Description()));
  // A null pointer leaves the field unset. Calling the mutable_ accessor first would mark it
  // present, and a relation without an id would look like one with an empty id.
  if (const ValueId* id = relation.RelatingObjectValueId()) {
    *record.mutable_relating_object_value_id() = ConvertValueIdToPBValueId(*id);
  }
  if (const ValueIdSet* ids = relation.RelatedObjectValueIdSet()) {
    *record.mutable_related_object_value_id_set() = ConvertValueIdSetToPBValueIdSet(*ids);
  }
  return record;
}

ZYNX::PBPropertySet BuildPropertySet(const PropertySet& set) {
  ZYNX::PBPropertySet record;
  record.set_name(TextUpToZero(set.Name()));
  record.set_description(TextUpToZero(set.Description()));
  if (const ValueIdSet* ids = set.PropertyValueIdSet()) {
    *record.mutable_property_value_id_set() = ConvertValueIdSetToPBValueIdSet(*ids);
  }
  return record;
}

ZYNX::PBPropertySchema BuildPropertySchema(const PropertySchema& schema) {
  ZYNX::PBPropertySchema record;
  record.set_type_id(TextUpToZero(schema.TypeId()));
  // The schema's JSON travels as plain text in schema_value, not as a packed PBJsonValue, which is
  // what ConvertValue makes of the same class.
  if (const ValueJSON* json = schema.Value()) {
    record.set_schema_value(TextUpToZero(json->ToString()));
  }
  return record;
}

// Makes the bytes of one record. Serialised messages that follow each other parse as their merger,
// so the database goes out entry by entry and a table row by row, and neither is ever held whole as
// a message. `depth` counts the values around the one in hand.
class PropertyDatabaseWriter {
 public:
  // Nothing for a record of 2 GiB or more. Call it once.
  std::optional<std::string> WriteRecord(const PropertyDatabase& database);
  // False if a value lay too deep, or two ids became one when they were stored.
  bool complete() const { return complete_; }

 private:
  // A property of an unknown class leaves no entry and does not change complete_.
  void AddProperty(const IProperty& property);
  void InsertProperty(ZYNX::PBIProperty record);

  // Nothing for a class that the format does not know.
  std::optional<ZYNX::PBIProperty> ConvertProperty(const IProperty& property, int depth);
  std::optional<Any> PackProperty(const IProperty& property, int depth);
  // `depth` is that of the holder, and the callee adds one for the value itself, so builders pass
  // on the depth they were given. The result is empty for a null value, one nested too deep or one
  // of an unknown kind.
  std::optional<Any> ConvertValue(const IValue* value, int depth);

  ZYNX::PBPropertySingle BuildPropertySingle(const PropertySingle& single, int depth);
  Any BuildPropertyTable(const PropertyTable& table, int depth);
  ZYNX::PBMeasure BuildMeasure(const Measure& measure, int depth);
  ZYNX::PBMeasureWithUnit BuildMeasureWithUnit(const MeasureWithUnit& measure, int depth);

  template <typename Record>
  Any Pack(const Record& record) {
    Any any;
    // A message that cannot be packed spoils the whole record, not just its own entry, because
    // WriteRecord checks fits_ before it returns the bytes.
    if (!any.PackFrom(record)) fits_ = false;
    return any;
  }
  void Append(const google::protobuf::MessageLite& piece, std::string& bytes) {
    if (!AppendInOrder(piece, bytes)) fits_ = false;
  }

  std::string bytes_;
  // One budget for all the tables of the database, nested ones included, since BuildPropertyTable
  // subtracts from it and nothing gives cells back.
  std::size_t cells_left_ = kMaxRecordSize / 2;  // even an empty cell takes two bytes
  // Goes from true to false once and is not set back.
  bool fits_ = true;
  bool complete_ = true;
};

std::optional<std::string> PropertyDatabaseWriter::WriteRecord(const PropertyDatabase& database) {
  std::vector<const IProperty*> properties;
  std::vector<std::string> ids;
  // The id comes from the property itself, and the key held by the database is not read. Null
  // properties are passed over, which keeps `properties` and `ids` at the same length and in the
  // same order.
  for (auto entry = database.begin(); entry != database.end(); ++entry) {
    if (const IProperty* property = entry.second()) {
      properties.push_back(property);
      ids.push_back(TextUpToZero(property->Id()));
    }
  }
  // The ids are compared in the form in which they are stored. They become map keys, and when a
  // parser meets a key twice the later entry replaces the earlier one, so a repeat has to be held
  // back here.
  const std::vector<bool> taken = FindRepeats(ids);

  // Only a starting size, as the string can still grow. For example, 1000 properties ask for
  // 256,000 bytes, and the cap keeps a huge database from reserving more than a record may hold.
  bytes_.reserve(std::min(properties.size() * kUsualEntrySize, kMaxRecordSize));
  for (std::size_t i = 0; fits_ && i < properties.size(); ++i) {
    if (taken[i]) {
      complete_ = false;
    } else {
      AddProperty(*properties[i]);
    }
  }
  if (!fits_) return std::nullopt;
  // A member is not moved from implicitly on return, so without std::move the whole record would
  // be copied. The move leaves bytes_ in an unspecified state, which is why one writer serves one
  // record.
  return std::move(bytes_);
}

void PropertyDatabaseWriter::AddProperty(const IProperty& property) {
  if (auto record = ConvertProperty(property, 0)) InsertProperty(std::move(*record));
}

void PropertyDatabaseWriter::InsertProperty(ZYNX::PBIProperty record) {
  ZYNX::PBPropertyDatabase piece;
  // The key is read while the record still holds its id, before the next statement moves the
  // record away.
  ZYNX::PBIProperty& entry = (*piece.mutable_properties())[record.property_id()];
  entry = std::move(record);
  // The piece holds one map entry. Appended to the earlier ones, it parses as one more entry of
  // the same map.
  Append(piece, bytes_);
}

std::optional<ZYNX::PBIProperty> PropertyDatabaseWriter::ConvertProperty(const IProperty& property,
                                                                         int depth) {
  std::optional<Any> packed = PackProperty(property, depth);
  if (!packed) return std::nullopt;
  ZYNX::PBIProperty record;
  record.set_property_id(TextUpToZero(property.Id()));
  *record.mutable_property() = std::move(*packed);
  return record;
}

std::optional<Any> PropertyDatabaseWriter::PackProperty(const IProperty& property, int depth) {
  if (auto* p = dynamic_cast<const PropertyRelation*>(&property)) {
    return Pack(BuildPropertyRelation(*p));
  }
  if (auto* p = dynamic_cast<const PropertySingle*>(&property)) {
    return Pack(BuildPropertySingle(*p, depth));
  }
  if (auto* p = dynamic_cast<const PropertySet*>(&property)) return Pack(BuildPropertySet(*p));
  // The table builder returns a finished Any, since it adds rows to packed bytes. Another Pack
  // would put an Any inside an Any.
  if (auto* p = dynamic_cast<const PropertyTable*>(&property)) return BuildPropertyTable(*p, depth);
  if (auto* p = dynamic_cast<const PropertySchema*>(&property)) {
    return Pack(BuildPropertySchema(*p));
  }
  return std::nullopt;
}

ZYNX::PBPropertySingle PropertyDatabaseWriter::BuildPropertySingle(const PropertySingle& single,
                                                                   int depth) {
  ZYNX::PBPropertySingle record;
  record.set_name(TextUpToZero(single.Name()));
  if (auto value = ConvertValue(single.Value(), depth)) {
    *record.mutable_single_value()->mutable_value() = std::move(*value);
  }
  return record;
}

Any PropertyDatabaseWriter::BuildPropertyTable(const PropertyTable& table, int depth) {
  // Short rows are padded, so a table loaded from a small file can have billions of cells.
  const std::size_t rows = table.RowCount(), columns = table.ColumnCount();
  // Dividing avoids the overflow that rows * columns could have. With 10 cells left and 3 columns,
  // 10 / 3 gives 3, so 4 rows are refused, while 3 rows pass and leave 1 cell. The test for zero
  // columns guards the division.
  if (columns != 0 && rows > cells_left_ / columns) {
    fits_ = false;
    // This empty Any does not reach the archive, because fits_ is now false and WriteRecord
    // returns nothing.
    return {};
  }
  cells_left_ -= rows * columns;

  ZYNX::PBPropertyTable piece;
  piece.set_table_name(TextUpToZero(table.TableName()));
  for (std::size_t c = 0; c < columns; ++c) piece.add_column_name(TextUpToZero(table.NameAt(c)));
  // Sets the type URL and the first bytes, which hold the table name and column names. The rows
  // are then added behind them as further pieces of the same message.
  Any packed = Pack(piece);
  for (std::size_t r = 0; fits_ && r < rows; ++r) {
    // Without this, each row would carry the column names again, and the merged table would list
    // them once more per row.
    piece.Clear();
    ZYNX::PBValueSet* row = piece.add_row();
    for (std::size_t c = 0; c < columns; ++c) {
      // The cell is added before its value is known, so a missing value leaves an empty cell and
      // later values stay under their own columns.
      ZYNX::PBValue* cell = row->add_values();
      if (auto value = ConvertValue(table.ValueAt(r, c), depth)) {
        *cell->mutable_value() = std::move(*value);
      }
    }
    Append(piece, *packed.mutable_value());
  }
  return packed;
}

ZYNX::PBMeasure PropertyDatabaseWriter::BuildMeasure(const Measure& measure, int depth) {
  ZYNX::PBMeasure record;
  if (auto value = ConvertValue(measure.Value(), depth)) {
    *record.mutable_value()->mutable_value() = std::move(*value);
  }
  return record;
}

ZYNX::PBMeasureWithUnit PropertyDatabaseWriter::BuildMeasureWithUnit(const MeasureWithUnit& measure,
                                                                     int depth) {
  ZYNX::PBMeasureWithUnit record;
  *record.mutable_measure() = BuildMeasure(measure, depth);
  record.set_cloud_service_unit_type_id(TextUpToZero(measure.CloudServiceUnitTypeId()));
  return record;
}

// ValueId and MeasureWithUnit must come before their bases.
std::optional<Any> PropertyDatabaseWriter::ConvertValue(const IValue* value, int depth) {
  if (!value) return std::nullopt;
  // A property of the database passes 0, so its value counts as 1, and a value inside a measure
  // held there as 2. Depth kMaxValueDepth is still converted, the next one is not.
  if (++depth > kMaxValueDepth) {
    complete_ = false;
    return std::nullopt;
  }
  if (auto* v = dynamic_cast<const IProperty*>(value)) {
    // If the property's class is unknown, control falls through and the casts below still get
    // their chance.
    if (auto record = ConvertProperty(*v, depth)) return Pack(*record);
  }
  if (auto* v = dynamic_cast<const ValueWString*>(value)) {
    return Pack(Wrap<ZYNX::PBWStringValue>(TextUpToZero(v->ToString())));
  }
  if (auto* v = dynamic_cast<const ValueId*>(value)) return Pack(BuildValueId(*v));
  if (auto* v = dynamic_cast<const ValueAString*>(value)) {
    return Pack(Wrap<ZYNX::PBAStringValue>(TextUpToZero(v->ToString())));
  }
  if (auto* v = dynamic_cast<const ValueIdSet*>(value)) {
    return Pack(ConvertValueIdSetToPBValueIdSet(*v));
  }
  // The members are flattened to text, so a set inside a set does not recurse through here and
  // needs no depth.
  if (auto* v = dynamic_cast<const ValueSet*>(value)) return Pack(ConvertValueSetToPBValueSet(*v));
  if (auto* v = dynamic_cast<const MeasureWithUnit*>(value)) {
    return Pack(BuildMeasureWithUnit(*v, depth));
  }
  if (auto* v = dynamic_cast<const Measure*>(value)) return Pack(BuildMeasure(*v, depth));
  if (auto* v = dynamic_cast<const ValueInt*>(value)) {
    return Pack(Wrap<ZYNX::PBIntValue>(v->Value()));
  }
  if (auto* v = dynamic_cast<const ValueUInt*>(value)) {
    return Pack(Wrap<ZYNX::PBUIntValue>(v->Value()));
  }
  if (auto* v = dynamic_cast<const ValueTime*>(value)) return Pack(BuildTime(v->Value()));
  if (auto* v = dynamic_cast<const ValueLong*>(value)) {
    return Pack(Wrap<ZYNX::PBLongValue>(v->Value()));
  }
  if (auto* v = dynamic_cast<const ValueJSON*>(value)) {
    return Pack(Wrap<ZYNX::PBJsonValue>(TextUpToZero(v->ToString())));
  }
  if (auto* v = dynamic_cast<const ValueDouble*>(value)) {
    return Pack(Wrap<ZYNX::PBDoubleValue>(v->Value()));
  }
  if (auto* v = dynamic_cast<const ValueBoolean*>(value)) {
    return Pack(Wrap<ZYNX::PBBoolValue>(v->Value()));
  }
  if (auto* v = dynamic_cast<const ValueLogical*>(value)) {
    return Pack(Wrap<ZYNX::PBLogicalValue>(ConvertZYNValueLogicalToPBLogicalValue(v->Value())));
  }
  if (auto* v = dynamic_cast<const ValueBinary*>(value)) return Pack(BuildBinary(*v));
  if (auto* v = dynamic_cast<const ValuePoint2D*>(value)) return Pack(BuildPoint(v->Value()));
  if (auto* v = dynamic_cast<const ValuePoint3D*>(value)) return Pack(BuildPoint(v->Value()));
  // Unlike a null pointer, which yields no Any, this packs an empty message whose type URL tells
  // the reader that the value is an explicit null.
  if (dynamic_cast<const ValueNull*>(value)) return Pack(ZYNX::PBNullValue());
  AssertOption::IsAssertEnabled();
  return std::nullopt;
}

}  // namespace

void ZYNXExporterBaseImpl::ExportPropertyDatabase(const PropertyDatabase* database) {
  const UTF8String name = PropertyDatabaseRecordName();
  // The path is set even when there is no database or its record has already gone out.
  root_.fields().set_property_database_file_path(Text(name));
  if (!database || properties_exported_) return;
  PropertyDatabaseWriter writer;
  std::optional<std::string> bytes = writer.WriteRecord(*database);
  // Set whether or not the bytes fitted, so a later call does not try again.
  properties_exported_ = true;
  // The omission is reported here only for a record that got into the archive.
  if (AddRecordToArchive(std::move(bytes), name) && !writer.complete()) {
    ReporterOf(context_).Error(kEntryNotWritten, name);
  }
}

}  // namespace ZYN
