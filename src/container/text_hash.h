#pragma once

#include <cstddef>

#include <zyn/strings.h>

#include "zip/keyed_hash.h"

namespace ZYN {

// The hash for a map keyed by texts that a file chooses, such as its ids. Each map draws a key of
// its own, so no file can pile its ids into one bucket.
struct KeyedTextHash {
  std::size_t operator()(const UTF8String& text) const { return hash(text.View()); }

  zip::KeyedHash hash;
};

}  // namespace ZYN
