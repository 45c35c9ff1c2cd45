/*
 * Copies the descriptive data of a file or component out of its record. Texts become optionals,
 * units become enum values, and each custom property is added under its key with the one value
 * that its variant holds.
 */
#include "reader/objects/file_properties.h"

namespace ZYN {

void ZYNXFileProperties::Load(const ZYNX::PBFileProperties& record) {
  // The text is converted even if the field is absent, which is harmless because protobuf then
  // returns a default value. The presence flag decides whether the optional is filled, so a stored
  // empty title still counts as a title.
  title_ = OptionalOf(record.has_title(), WideTextOf(record.title()));
  author_ = OptionalOf(record.has_author(), WideTextOf(record.author()));
  organization_ = OptionalOf(record.has_organization(), WideTextOf(record.organization()));
  description_ = OptionalOf(record.has_description(), WideTextOf(record.description()));
  original_system_ = OptionalOf(record.has_original_system(), WideTextOf(record.original_system()));
  part_number_ = OptionalOf(record.has_part_number(), WideTextOf(record.part_number()));
  revision_ = OptionalOf(record.has_revision(), WideTextOf(record.revision()));
  preprocessor_ = OptionalOf(record.has_preprocessor(), WideTextOf(record.preprocessor()));
  authorisation_ = OptionalOf(record.has_authorisation(), WideTextOf(record.authorisation()));
  creation_date_ = TimeOf(record.creation_date());
  mass_unit_ = ConvertPBUnitTypeToZYNUnitType(record.mass_unit());
  time_unit_ = ConvertPBUnitTypeToZYNUnitType(record.time_unit());
  for (const ZYNX::PBCustomProperty& entry : record.custom_properties()) {
    // Repeated keys are not merged: two entries with the same key give two properties, in stored
    // order.
    AddCustomProperty(WideTextOf(entry.key()), entry.value());
  }
}

// A variant has more kinds than a custom property. The others are skipped, and so is "no time".
void ZYNXFileProperties::AddCustomProperty(const UTF16String& name, const ZYNX::PBVariant& value) {
  // The first test that succeeds decides. The C++ type of the argument selects the constructor of
  // the property, so each kind needs its own branch.
  if (value.has_int_value()) {
    custom_properties_.emplace_back(name, value.int_value());
  } else if (value.has_double_value()) {
    custom_properties_.emplace_back(name, value.double_value());
  } else if (value.has_bool_value()) {
    custom_properties_.emplace_back(name, value.bool_value());
  } else if (value.has_w_string_value()) {
    custom_properties_.emplace_back(name, WideTextOf(value.w_string_value()));
  } else if (const std::optional<Time> time = TimeOf(value.time_value())) {
    // TimeOf gives an empty optional when there is no time, and then nothing is added.
    custom_properties_.emplace_back(name, time->Value());
  }
}

std::uint32_t ZYNXFileProperties::CustomPropertyCount() const {
  // The interface counts in 32 bits while the vector uses size_t, hence the explicit conversion.
  return NumericConverter::SizeToULong(custom_properties_.size());
}

IsValueSpecifiedEnum ZYNXFileProperties::CustomPropertyAt(std::uint32_t index,
                                                          CustomProperty& property) const {
  // With three properties, index 3 is the first to be refused, and `property` then stays as it
  // was.
  if (index >= CustomPropertyCount()) return kNotSpecified;
  property = custom_properties_[index];
  return kSpecified;
}

}  // namespace ZYN
