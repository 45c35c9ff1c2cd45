// The saved form of kernel objects: one frame for each, with nothing between or around them.
//
//   "ZYNGMK" | kind (1 byte) | major version (4) | payload size (8) | payload
//
// Numbers are little-endian. A curve's payload is six doubles for each segment.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zyn/gmk/kernel.h"

namespace ZYN::frames {

// A foreign curve needs a frame only when it is saved together with others.
enum class Kind : char { kBody = 'B', kCurve = 'C', kForeignCurve = 'F' };

struct Frame {
  Kind kind;
  int major_version;
  std::string_view payload;
};

void Append(const Frame& frame, std::string& buffer);

// The frames point into `buffer`. There are none unless all of it is well-formed.
std::vector<Frame> Split(std::string_view buffer);

std::string EncodeSegments(const GMK::gmk_array<GMK::segment>& segments);
GMK::gmk_array<GMK::segment> DecodeSegments(std::string_view payload);

}  // namespace ZYN::frames
