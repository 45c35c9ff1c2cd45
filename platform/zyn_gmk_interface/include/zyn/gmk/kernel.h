// The kernel's own objects. This kernel computes nothing: it only carries them.
//
// A "foreign" body or curve was restored from bytes that another kernel saved. It holds those bytes
// and is saved as the same bytes, whatever version is asked for.

#pragma once

#include <utility>
#include <vector>

#include "zyn/gmk/export.h"
#include "zyn/values.h"

namespace GMK {

template <typename T>
using gmk_array = std::vector<T>;

class ZYN_GMK_API BODY {
 public:
  // The payload is any bytes.
  explicit BODY(ZYN::UTF8String payload, bool foreign = false)
      : payload_(std::move(payload)), foreign_(foreign) {}

  const ZYN::UTF8String& Payload() const { return payload_; }
  bool IsForeign() const { return foreign_; }

 private:
  ZYN::UTF8String payload_;
  bool foreign_;
};

struct segment {
  ZYN::Position start;
  ZYN::Position end;

  friend bool operator==(const segment&, const segment&) = default;
};

class ZYN_GMK_API curve {
 public:
  explicit curve(gmk_array<segment> segments) : segments_(std::move(segments)) {}
  static curve Foreign(ZYN::UTF8String bytes) {
    curve result(gmk_array<segment>{});
    result.foreign_bytes_ = std::move(bytes);
    return result;
  }

  // Empty for a foreign curve.
  const gmk_array<segment>& Segments() const { return segments_; }
  bool IsForeign() const { return !foreign_bytes_.IsEmpty(); }
  const ZYN::UTF8String& ForeignBytes() const { return foreign_bytes_; }

  friend bool operator==(const curve&, const curve&) = default;

 private:
  gmk_array<segment> segments_;
  ZYN::UTF8String foreign_bytes_;
};

}  // namespace GMK

namespace ZYN {

using GMK::BODY;

}  // namespace ZYN
