/*
 * Writes and reads the frame format byte by byte. Append adds one frame to a buffer; Split walks a
 * buffer, checks each header and returns views of the payloads, without copying. Curve payloads
 * pass through EncodeSegments and DecodeSegments, which must keep the same order of fields.
 */
#include "frames.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace ZYN::frames {
namespace {

constexpr std::string_view kMagic = "ZYNGMK";
// 6 + 1 + 4 + 8 = 19 bytes.
constexpr std::size_t kHeaderSize = kMagic.size() + 1 + 4 + 8;
constexpr std::size_t kSegmentSize = 6 * sizeof(double);

template <typename Unsigned>
void Put(Unsigned value, std::string& out) {
  // Shifting puts the lowest byte first whatever the machine's own order: 230 as 32 bits becomes
  // E6 00 00 00.
  for (std::size_t i = 0; i < sizeof value; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// `in` must hold enough bytes.
template <typename Unsigned>
Unsigned Take(std::string_view& in) {
  Unsigned value = 0;
  for (std::size_t i = 0; i < sizeof value; ++i) {
    // A plain char may be signed, and a byte such as E6 would then turn negative and spoil the
    // higher bits.
    value |= Unsigned{static_cast<unsigned char>(in[i])} << (8 * i);
  }
  in.remove_prefix(sizeof value);
  return value;
}

void PutPosition(const Position& position, std::string& out) {
  for (double value : {position.X(), position.Y(), position.Z()}) {
    // Stores the bit pattern, so each double comes back exactly, -0.0 and NaN included.
    Put(std::bit_cast<std::uint64_t>(value), out);
  }
}

Position TakePosition(std::string_view& in) {
  double xyz[3];
  for (double& value : xyz) value = std::bit_cast<double>(Take<std::uint64_t>(in));
  return {xyz[0], xyz[1], xyz[2]};
}

bool IsWellFormed(Kind kind, std::uint64_t payload_size) {
  switch (kind) {
    case Kind::kBody:
      return true;
    case Kind::kCurve:
      // Zero bytes is a curve without segments, 96 bytes are two segments, and 100 are refused.
      return payload_size % kSegmentSize == 0;
    case Kind::kForeignCurve:
      // A foreign curve without bytes would no longer count as foreign once restored.
      return payload_size != 0;
  }
  // Reached when the kind byte read from a buffer is none of the enumerators.
  return false;
}

}  // namespace

void Append(const Frame& frame, std::string& buffer) {
  buffer += kMagic;
  buffer += static_cast<char>(frame.kind);
  Put(static_cast<std::uint32_t>(frame.major_version), buffer);
  Put(std::uint64_t{frame.payload.size()}, buffer);
  buffer += frame.payload;
}

std::vector<Frame> Split(std::string_view buffer) {
  std::vector<Frame> frames;
  while (!buffer.empty()) {
    // Returns an empty list, not the frames found so far, so callers never see part of a buffer.
    if (buffer.size() < kHeaderSize || !buffer.starts_with(kMagic)) return {};
    buffer.remove_prefix(kMagic.size());
    const auto kind = static_cast<Kind>(Take<std::uint8_t>(buffer));
    const auto major_version = static_cast<int>(Take<std::uint32_t>(buffer));
    const auto size = Take<std::uint64_t>(buffer);
    // Must come before substr, which would silently shorten a payload that is cut off.
    if (size > buffer.size() || !IsWellFormed(kind, size)) return {};
    frames.push_back({kind, major_version, buffer.substr(0, size)});
    // Only moves the view, so the payloads already collected stay valid.
    buffer.remove_prefix(size);
  }
  return frames;
}

std::string EncodeSegments(const GMK::gmk_array<GMK::segment>& segments) {
  std::string payload;
  payload.reserve(segments.size() * kSegmentSize);
  for (const GMK::segment& segment : segments) {
    PutPosition(segment.start, payload);
    PutPosition(segment.end, payload);
  }
  return payload;
}

GMK::gmk_array<GMK::segment> DecodeSegments(std::string_view payload) {
  // The count is fixed before the loop, since each TakePosition shortens `payload`.
  GMK::gmk_array<GMK::segment> segments(payload.size() / kSegmentSize);
  for (GMK::segment& segment : segments) {
    segment.start = TakePosition(payload);
    segment.end = TakePosition(payload);
  }
  return segments;
}

}  // namespace ZYN::frames
