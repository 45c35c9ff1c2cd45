/*
 * Saves bodies and curves as frames and restores bodies from them. Native objects get a frame with
 * the requested major version, while a foreign body, or a foreign curve on its own, is written as
 * its bare bytes.
 */
#include "zyn/gmk/buffers.h"

#include <algorithm>
#include <string>
#include <utility>

#include "frames.h"
#include "zyn/gmk/curve.h"

namespace ZYN {

using frames::Frame;
using frames::Kind;

int GMKUtil::GMKMajorVersion() { return 230; }

std::optional<int> GMKUtil::SavedMajorVersion(const UTF8String& buffer) {
  const std::vector<Frame> saved = frames::Split(buffer.View());
  // Split is all or nothing, so one bad frame also ends here. Otherwise the first frame speaks for
  // the whole buffer.
  if (saved.empty()) return std::nullopt;
  return saved.front().major_version;
}

GMKBodySaveToBuffer::GMKBodySaveToBuffer(const BODY* body, int major_version,
                                         int /*minor_version*/) {
  if (!body) return;
  if (body->IsForeign()) {
    buffer_ = body->Payload();
    return;
  }
  std::string bytes;
  frames::Append({Kind::kBody, major_version, body->Payload().View()}, bytes);
  buffer_ = UTF8String(std::move(bytes));
}

GMKCurveSaveToBuffer::GMKCurveSaveToBuffer(const GMKCurve* curve, int major_version,
                                           int /*minor_version*/) {
  if (!curve) return;
  GMK::gmk_array<const GMK::curve*> curves;
  curve->Curves(curves);
  // Nulls must go before the count and front() below are used.
  std::erase(curves, nullptr);
  // Among other curves a foreign one needs a frame, or its end could not be found again.
  if (curves.size() == 1 && curves.front()->IsForeign()) {
    buffer_ = curves.front()->ForeignBytes();
    return;
  }
  std::string bytes;
  for (const GMK::curve* one : curves) {
    if (one->IsForeign()) {
      frames::Append({Kind::kForeignCurve, major_version, one->ForeignBytes().View()}, bytes);
    } else {
      // The encoded string is a temporary that lives until this statement ends. A Frame kept in a
      // variable would be left with a dangling view.
      frames::Append({Kind::kCurve, major_version, frames::EncodeSegments(one->Segments())}, bytes);
    }
  }
  buffer_ = UTF8String(std::move(bytes));
}

GMKBodyRestoreFromBuffer::GMKBodyRestoreFromBuffer(const char* bytes, std::size_t size,
                                                   bool /*binary*/) {
  if (size == 0) return;
  const std::vector<Frame> saved = frames::Split({bytes, size});
  const auto is_body = [](const Frame& frame) { return frame.kind == Kind::kBody; };
  // A single curve frame among bodies makes the whole buffer one foreign body.
  if (saved.empty() || !std::all_of(saved.begin(), saved.end(), is_body)) {
    bodies_.push_back(std::make_unique<BODY>(UTF8String(bytes, size), /*foreign=*/true));
    return;
  }
  for (const Frame& frame : saved) {
    // Copies the payload, because the frame only points into the caller's bytes.
    bodies_.push_back(std::make_unique<BODY>(UTF8String(frame.payload)));
  }
}

BODY* GMKBodyRestoreFromBuffer::BodyAt(std::size_t index) {
  // Releasing leaves a null in the slot, so the other indices and BodyCount() do not shift.
  return index < bodies_.size() ? bodies_[index].release() : nullptr;
}

}  // namespace ZYN
