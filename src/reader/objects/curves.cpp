/*
 * Loads a curve in one of two ways: by unpacking each stored curve data message, or by restoring
 * kernel curves from a byte buffer. Input that cannot be read marks the curve as loaded in part
 * and does not stop the load.
 */
#include "reader/objects/curves.h"

#include <utility>

#include "reader/objects/curve_data.h"

namespace ZYN {

void ZYNXCurve::Load(const ZYNX::PBICurve& record) {
  if (record.has_geometry()) LoadGeometry(record.geometry());
  for (const google::protobuf::Any& packed : record.curve_di()) {
    UnpackedCurveData entry = UnpackCurveData(packed);
    // Entries without data are skipped, so CurveDICount() may be lower than the number of stored
    // messages, and later indices shift down.
    if (entry.data) curve_data_.push_back(std::move(entry.data));
    // Separate from the test above, because a composite with a damaged component is both kept and
    // marked.
    if (entry.damaged) MarkLoadedInPart();
  }
  is_graphic_pmi_ = OptionalOf(record.has_is_graphic_pmi_ex(), record.is_graphic_pmi_ex());
}

void ZYNXGMKCurve::Load(const ZYNX::PBICurve& record) {
  if (record.has_geometry()) LoadGeometry(record.geometry());
  const bool restored = RestoreGMKCurveFromBuffer(BytesOf(record.gmk_curves()));
  // An empty buffer means that there was nothing to restore, which is no damage. Only bytes that
  // fail to restore mark the curve.
  if (!restored && !record.gmk_curves().empty()) MarkLoadedInPart();
  is_graphic_pmi_ = OptionalOf(record.has_is_graphic_pmi_ex(), record.is_graphic_pmi_ex());
}

}  // namespace ZYN
