/*
 * Copies a file's properties into its record: first the fixed ones, such as title, author,
 * creation date and units, then the custom ones. A fixed property is written only when the host
 * reports it as specified. A custom property becomes a key with a variant, and its declared type
 * selects both the getter that reads it and the variant field that takes it.
 */
#include "writer/file_properties.h"

#include "writer/fields.h"

namespace ZYN {
namespace {

// Appends an entry with the property's name, and returns its value and the place for it.
template <typename Value>
std::pair<Value, ZYNX::PBVariant*> AddEntry(const CustomProperty& property,
                                            ZYNX::PBFileProperties* record) {
  UTF16String name;
  // Value selects the overload of Property through this variable, so it has to match the
  // property's declared type. It starts at zero or empty.
  Value value = {};
  property.Property(name, value);
  ZYNX::PBCustomProperty* entry = record->add_custom_properties();
  entry->set_key(Text(name));
  // The value is a copy, while the pointer leads into the record, which keeps ownership of the
  // variant.
  return {value, entry->mutable_value()};
}

void AddCustomProperty(const CustomProperty& property, ZYNX::PBFileProperties* record) {
  // A type outside these cases adds no entry, because the entry is made inside AddEntry and not
  // before the switch.
  switch (property.PropertyType()) {
    case CustomPropertyTypeEnum::kString: {
      const auto [text, variant] = AddEntry<UTF16String>(property, record);
      return variant->set_w_string_value(Text(text));
    }
    case CustomPropertyTypeEnum::kInt: {
      const auto [number, variant] = AddEntry<int>(property, record);
      return variant->set_int_value(number);
    }
    case CustomPropertyTypeEnum::kDouble: {
      const auto [number, variant] = AddEntry<double>(property, record);
      return variant->set_double_value(number);
    }
    case CustomPropertyTypeEnum::kBool: {
      const auto [flag, variant] = AddEntry<bool>(property, record);
      return variant->set_bool_value(flag);
    }
    case CustomPropertyTypeEnum::kTime: {
      const auto [time, variant] = AddEntry<std::tm>(property, record);
      // The host gives a plain std::tm here, so it is wrapped in Time to share the conversion that
      // the creation date uses.
      ConvertZYNTimeToPBTimestamp(variant->mutable_time_value(), Time(time));
      return;
    }
  }
}

}  // namespace

void ConvertFilePropertiesToPB(const FileProperties& properties, ZYNX::PBFileProperties* record) {
  // Passes a getter on to Specified, which gives nothing for a property that the host has not set.
  const auto text = [&](auto getter) { return Specified(properties, getter); };
  if (auto title = text(&FileProperties::Title)) record->set_title(Text(*title));
  if (auto author = text(&FileProperties::Author)) record->set_author(Text(*author));
  if (auto name = text(&FileProperties::Organization)) record->set_organization(Text(*name));
  if (auto about = text(&FileProperties::Description)) record->set_description(Text(*about));
  if (auto name = text(&FileProperties::OriginalSystem)) record->set_original_system(Text(*name));
  if (auto number = text(&FileProperties::PartNumber)) record->set_part_number(Text(*number));
  if (auto revision = text(&FileProperties::Revision)) record->set_revision(Text(*revision));
  if (auto name = text(&FileProperties::Preprocessor)) record->set_preprocessor(Text(*name));
  if (auto name = text(&FileProperties::Authorisation)) record->set_authorisation(Text(*name));
  if (auto date = Specified(properties, &FileProperties::CreationDate)) {
    ConvertZYNTimeToPBTimestamp(record->mutable_creation_date(), *date);
  }
  if (auto unit = Specified(properties, &FileProperties::MassUnit)) {
    record->set_mass_unit(ConvertZYNUnitTypeToPBUnitType(*unit));
  }
  if (auto unit = Specified(properties, &FileProperties::TimeUnit)) {
    record->set_time_unit(ConvertZYNUnitTypeToPBUnitType(*unit));
  }
  for (std::uint32_t i = 0; i < properties.CustomPropertyCount(); ++i) {
    // Each turn starts with a fresh property. Unspecified ones are skipped, so entries can be
    // fewer than the count: of three with the second unspecified, two are stored, and an entry's
    // index need not be the host's.
    if (CustomProperty property; properties.CustomPropertyAt(i, property) == kSpecified) {
      AddCustomProperty(property, record);
    }
  }
}

}  // namespace ZYN
