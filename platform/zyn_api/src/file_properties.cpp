/*
 * Reads a custom property whose value is one of several types held in a variant. Each typed
 * overload answers only if exactly that type is held: an int asked for as a double gives
 * kNotSpecified, and both outputs stay as they were.
 */
#include "zyn/file_properties.h"

namespace ZYN {

template <typename T>
IsValueSpecifiedEnum CustomProperty::Get(UTF16String& name, T& value) const {
  if (!std::holds_alternative<T>(value_)) return kNotSpecified;
  name = name_;
  value = std::get<T>(value_);
  return kSpecified;
}

IsValueSpecifiedEnum CustomProperty::Property(UTF16String& name, UTF16String& value) const {
  return Get(name, value);
}

IsValueSpecifiedEnum CustomProperty::Property(UTF16String& name, int& value) const {
  return Get(name, value);
}

IsValueSpecifiedEnum CustomProperty::Property(UTF16String& name, double& value) const {
  return Get(name, value);
}

IsValueSpecifiedEnum CustomProperty::Property(UTF16String& name, bool& value) const {
  return Get(name, value);
}

IsValueSpecifiedEnum CustomProperty::Property(UTF16String& name, std::tm& value) const {
  // The variant is asked for a Time, which then yields the std::tm.
  Time time;
  if (!Get(name, time)) return kNotSpecified;
  value = time.Value();
  return kSpecified;
}

}  // namespace ZYN
