/*
 * Stores the properties of a file or component and answers for them one by one. FilePropertiesOf
 * is the usual way in: it creates the object and loads it, or returns null if the record has none.
 * The getters return whether a value is specified and hand the value back through the out
 * parameter. Custom properties are reached by index, from 0 to CustomPropertyCount() - 1.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <zyn/file_properties.h>

#include "reader/fields.h"
#include "zynx_file_properties.pb.h"

namespace ZYN {

class ZYNXFileProperties : public FileProperties {
 public:
  // Meant for a fresh object: custom properties are appended to those already there, while the
  // other fields are overwritten.
  void Load(const ZYNX::PBFileProperties& record);

  IsValueSpecifiedEnum Title(UTF16String& text) const override { return Answer(title_, text); }
  IsValueSpecifiedEnum Author(UTF16String& text) const override { return Answer(author_, text); }
  IsValueSpecifiedEnum Organization(UTF16String& text) const override {
    return Answer(organization_, text);
  }
  IsValueSpecifiedEnum Description(UTF16String& text) const override {
    return Answer(description_, text);
  }
  IsValueSpecifiedEnum OriginalSystem(UTF16String& text) const override {
    return Answer(original_system_, text);
  }
  IsValueSpecifiedEnum PartNumber(UTF16String& text) const override {
    return Answer(part_number_, text);
  }
  IsValueSpecifiedEnum Revision(UTF16String& text) const override {
    return Answer(revision_, text);
  }
  IsValueSpecifiedEnum Preprocessor(UTF16String& text) const override {
    return Answer(preprocessor_, text);
  }
  IsValueSpecifiedEnum Authorisation(UTF16String& text) const override {
    return Answer(authorisation_, text);
  }
  IsValueSpecifiedEnum CreationDate(Time& date) const override {
    return Answer(creation_date_, date);
  }
  IsValueSpecifiedEnum MassUnit(UnitTypeEnum& unit) const override {
    // Units are stored without an optional, so the null unit stands for "not given" and is
    // reported as not specified.
    return AnswerUnlessNull(mass_unit_, unit);
  }
  IsValueSpecifiedEnum TimeUnit(UnitTypeEnum& unit) const override {
    return AnswerUnlessNull(time_unit_, unit);
  }
  std::uint32_t CustomPropertyCount() const override;
  IsValueSpecifiedEnum CustomPropertyAt(std::uint32_t index,
                                        CustomProperty& property) const override;

 private:
  // May add nothing, so the count can be lower than the number of stored entries.
  void AddCustomProperty(const UTF16String& name, const ZYNX::PBVariant& value);

  std::optional<UTF16String> title_;
  std::optional<UTF16String> author_;
  std::optional<UTF16String> organization_;
  std::optional<UTF16String> description_;
  std::optional<UTF16String> original_system_;
  std::optional<UTF16String> part_number_;
  std::optional<UTF16String> revision_;
  std::optional<UTF16String> preprocessor_;
  std::optional<UTF16String> authorisation_;
  // Needs no presence flag when it is loaded, because TimeOf already returns an optional.
  std::optional<Time> creation_date_;
  UnitTypeEnum mass_unit_ = UnitTypeEnum::kNull;
  UnitTypeEnum time_unit_ = UnitTypeEnum::kNull;
  // Kept in stored order, and the index of CustomPropertyAt refers to this list, not to the one in
  // the record.
  std::vector<CustomProperty> custom_properties_;
};

// The `file_properties` of a file or component record; null if it has none.
template <typename Record>
std::unique_ptr<ZYNXFileProperties> FilePropertiesOf(const Record& record) {
  // Works for any message that has this field, so files and components share it without a common
  // base. The caller owns the result.
  if (!record.has_file_properties()) return nullptr;
  auto properties = std::make_unique<ZYNXFileProperties>();
  properties->Load(record.file_properties());
  return properties;
}

}  // namespace ZYN
