/*
 * Offers two classes for the same curve record. ZYNXCurve owns the unpacked curve data and serves
 * it by index, while ZYNXGMKCurve leaves the data to its kernel base class. Both take transform,
 * tolerances and styles from the geometry layer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <zyn/curves.h>
#include <zyn/gmk.h>

#include "reader/objects/geometry.h"
#include "zynx_icurve.pb.h"

namespace ZYN {

class ZYNXCurve : public ZYNXGeometry<ICurve> {
 public:
  void Load(const ZYNX::PBICurve& record);

  std::uint64_t CurveDICount() const override { return curve_data_.size(); }
  // The curve keeps ownership, so the pointer must not be deleted or outlive it.
  ICurveData* CurveDI(std::uint64_t index) const override { return At(curve_data_, index).get(); }
  IsValueSpecifiedEnum IsGraphicPMI_ex(bool& is_pmi) const override {
    return Answer(is_graphic_pmi_, is_pmi);
  }

 private:
  // Holds no null entries, because Load leaves out messages that gave no data.
  std::vector<std::unique_ptr<ICurveData>> curve_data_;
  std::optional<bool> is_graphic_pmi_;
};

// The kernel bridge derives the curve data from the curves that it restores.
class ZYNXGMKCurve : public ZYNXGeometry<LightGMKCurve> {
 public:
  void Load(const ZYNX::PBICurve& record);

  IsValueSpecifiedEnum IsGraphicPMI_ex(bool& is_pmi) const override {
    return Answer(is_graphic_pmi_, is_pmi);
  }

 private:
  std::optional<bool> is_graphic_pmi_;
};

}  // namespace ZYN
