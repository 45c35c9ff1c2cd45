#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zyn/curves.h"
#include "zyn/gmk/export.h"
#include "zyn/gmk/kernel.h"

namespace ZYN {

// A curve object whose geometry is the kernel's.
class ZYN_GMK_API GMKCurve : public ICurve {
 public:
  ~GMKCurve() override;

  // Replaces the content of `curves`. They are lent until the object changes or dies.
  virtual void Curves(GMK::gmk_array<const GMK::curve*>& curves) const = 0;
};

// Holds the geometry and leaves the rest of the object, its id included, to a derived class.
class ZYN_GMK_API LightGMKCurve : public GMKCurve {
 public:
  LightGMKCurve();
  explicit LightGMKCurve(GMK::gmk_array<GMK::curve> curves);
  LightGMKCurve(const LightGMKCurve&) = delete;
  LightGMKCurve& operator=(const LightGMKCurve&) = delete;
  ~LightGMKCurve() override;

  // One IStraightData for each segment of each curve, parametrised by length. Null past the end.
  std::uint64_t CurveDICount() const override;
  ICurveData* CurveDI(std::uint64_t index) const override;
  void Curves(GMK::gmk_array<const GMK::curve*>& curves) const override;

  // Replaces the curves with those that GMKCurveSaveToBuffer saved. Other bytes give one foreign
  // curve. Returns false for an empty buffer, which leaves no curves.
  bool RestoreGMKCurveFromBuffer(const UTF8String& buffer);

 private:
  void SetCurves(GMK::gmk_array<GMK::curve> curves);

  GMK::gmk_array<GMK::curve> curves_;
  std::vector<std::unique_ptr<ICurveData>> curve_data_;
};

}  // namespace ZYN
