#pragma once

#include <optional>

#include "zyn/specified.h"

namespace ZYN {

template <typename T>
IsValueSpecifiedEnum AnswerOptional(const std::optional<T>& value, T& out) {
  if (!value) return kNotSpecified;
  out = *value;
  return kSpecified;
}

}  // namespace ZYN
