#pragma once

#include <cstdint>
#include <ctime>
#include <utility>
#include <variant>

#include "zyn/export.h"
#include "zyn/values.h"

namespace ZYN {

enum class CustomPropertyTypeEnum : int {
  kString = 0,
  kInt = 1,
  kDouble = 2,
  kBool = 3,
  kTime = 4
};

// A named value that a user added to a document. By default, an empty text without a name.
class ZYN_API CustomProperty {
 public:
  CustomProperty() = default;
  CustomProperty(UTF16String name, UTF16String value)
      : name_(std::move(name)), value_(std::move(value)) {}
  // Without this one, a literal would become a bool.
  CustomProperty(UTF16String name, const char16_t* value)
      : CustomProperty(std::move(name), UTF16String(value)) {}
  CustomProperty(UTF16String name, const char* value) = delete;
  CustomProperty(UTF16String name, int value) : name_(std::move(name)), value_(value) {}
  CustomProperty(UTF16String name, double value) : name_(std::move(name)), value_(value) {}
  CustomProperty(UTF16String name, bool value) : name_(std::move(name)), value_(value) {}
  CustomProperty(UTF16String name, const std::tm& value)
      : name_(std::move(name)), value_(Time(value)) {}

  CustomPropertyTypeEnum PropertyType() const {
    return static_cast<CustomPropertyTypeEnum>(value_.index());
  }

  // Only the overload that matches PropertyType() answers.
  IsValueSpecifiedEnum Property(UTF16String& name, UTF16String& value) const;
  IsValueSpecifiedEnum Property(UTF16String& name, int& value) const;
  IsValueSpecifiedEnum Property(UTF16String& name, double& value) const;
  IsValueSpecifiedEnum Property(UTF16String& name, bool& value) const;
  IsValueSpecifiedEnum Property(UTF16String& name, std::tm& value) const;

  friend bool operator==(const CustomProperty&, const CustomProperty&) = default;

 private:
  template <typename T>
  IsValueSpecifiedEnum Get(UTF16String& name, T& value) const;

  UTF16String name_;
  // In the order of CustomPropertyTypeEnum.
  std::variant<UTF16String, int, double, bool, Time> value_;
};

// The title block of a file, part or assembly.
class ZYN_API FileProperties {
 public:
  virtual ~FileProperties() = default;

  virtual IsValueSpecifiedEnum Title(UTF16String& /*text*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Author(UTF16String& /*text*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Organization(UTF16String& /*text*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Description(UTF16String& /*text*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum OriginalSystem(UTF16String& /*text*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum PartNumber(UTF16String& /*text*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Revision(UTF16String& /*text*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Preprocessor(UTF16String& /*text*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum CreationDate(Time& /*date*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum Authorisation(UTF16String& /*text*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum MassUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum TimeUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
  virtual std::uint32_t CustomPropertyCount() const { return 0; }
  virtual IsValueSpecifiedEnum CustomPropertyAt(std::uint32_t /*index*/,
                                                CustomProperty& /*property*/) const {
    return kNotSpecified;
  }
};

// What a reader can tell about a file without loading it.
class ZYN_API FileQueryResult {
 public:
  virtual ~FileQueryResult() = default;

  virtual IsValueSpecifiedEnum IsValidFile(bool& /*valid*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ContainsAssembly(bool& /*contains*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum FileVersion(UTF16String& /*version*/) const { return kNotSpecified; }
  // Whether the file is newer than the reader.
  virtual IsValueSpecifiedEnum FutureFileVersion(bool& /*newer*/) const { return kNotSpecified; }
};

}  // namespace ZYN
