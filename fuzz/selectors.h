// The first byte of an input to the record or keyframe fuzzer says what the rest is.

#pragma once

#include <array>
#include <string_view>

namespace ZYN::fuzz {

// For records it is a kind code, or kKindCount plus a position in kFixedRecords.
inline constexpr int kKindCount = 39;
inline constexpr std::array<std::string_view, 4> kFixedRecords = {
    "root.zx", "universe.zx", "property_database.zx", "snapshot_stream.zx"};

inline constexpr int kMeshBlob = 0;
inline constexpr int kTransformBlob = 1;

}  // namespace ZYN::fuzz
