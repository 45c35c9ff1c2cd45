#pragma once

namespace ZYN {

// The answer of an optional getter, which writes its out parameters only when it has a value.
enum IsValueSpecifiedEnum : int { kNotSpecified = 0, kSpecified = 1 };

}  // namespace ZYN
