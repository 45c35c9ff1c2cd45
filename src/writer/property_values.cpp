/*
 * Builds the messages for ids, id sets, value sets, times, binaries and points, each from one
 * source object and with no state kept between calls. The id set builder goes through the single
 * id builder, and BuildValueId starts from that too and then replaces the text.
 */
#include "writer/property_values.h"

#include <cstddef>

#include "container/enums/properties.h"
#include "writer/fields.h"

namespace ZYN {

ZYNX::PBValueId ConvertValueIdToPBValueId(const ValueId& id) {
  ZYNX::PBValueId record;
  record.mutable_value()->set_value(TextUpToZero(id.Value()));
  record.set_id_type_value(ConvertZYNValueIdTypeToPBIdType(id.IdType()));
  return record;
}

ZYNX::PBValueId BuildValueId(const ValueId& value) {
  ZYNX::PBValueId record = ConvertValueIdToPBValueId(value);
  // Overwrites the text set from Value() and keeps the id type.
  record.mutable_value()->set_value(TextUpToZero(value.ToString()));
  return record;
}

ZYNX::PBValueIdSet ConvertValueIdSetToPBValueIdSet(const ValueIdSet& ids) {
  ZYNX::PBValueIdSet record;
  for (std::size_t i = 0; i < ids.Size(); ++i) {
    // Null members are dropped, so the record can be shorter than the set.
    if (const ValueId* id = ids.At(i)) *record.add_values() = ConvertValueIdToPBValueId(*id);
  }
  return record;
}

ZYNX::PBValueSet ConvertValueSetToPBValueSet(const ValueSet& set) {
  ZYNX::PBValueSet record;
  for (std::size_t i = 0; i < set.Size(); ++i) {
    // Added before the null check, so a null member keeps its place as an empty Any.
    google::protobuf::Any* text = record.add_values()->mutable_value();
    if (const IValue* member = set.At(i)) text->set_value(member->ToString().Data());
  }
  return record;
}

ZYNX::PBTimeValue BuildTime(const Time& time) {
  ZYNX::PBTimeValue record;
  ConvertZYNTimeToPBTimestamp(record.mutable_value(), time);
  return record;
}

ZYNX::PBBinaryValue BuildBinary(const ValueBinary& value) {
  const char* bytes = nullptr;
  std::size_t size = 0;
  value.Value(bytes, size);
  ZYNX::PBBinaryValue record;
  // The size is given explicitly, so zero bytes inside the data survive.
  if (bytes) record.set_value(bytes, size);
  return record;
}

ZYNX::PBPoint2D BuildPoint(const ParameterPosition& position) {
  ZYNX::PBPoint2D record;
  record.set_x(position.U());
  record.set_y(position.V());
  return record;
}

ZYNX::PBPoint BuildPoint(const Position& position) {
  ZYNX::PBPoint record;
  ConvertPositionToPBPoint(position, &record);
  return record;
}

}  // namespace ZYN
