/*
 * Writes a curve in one of two forms: a kernel curve as bytes saved by the kernel, any other curve
 * as a list of packed curve data. Both begin with the same curve part. The kernel form goes
 * through ExportAs; the other takes the steps of serialising, writing and reporting itself, since
 * its packing can fail.
 */
#include <zyn/gmk.h>

#include "writer/curve_data.h"
#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "zynx_icurve.pb.h"

namespace ZYN {
namespace {

void FillCurvePart(ZYNXExporterContext& context, const ICurve& curve, ZYNX::PBICurve* record) {
  if (auto pmi = Specified(curve, &ICurve::IsGraphicPMI_ex)) record->set_is_graphic_pmi_ex(*pmi);
  ConvertIGeometryToPBIGeometry(context, curve, record->mutable_geometry());
}

void FillGMKCurveRecord(ZYNXExporterContext& context, const GMKCurve& curve,
                        ZYNX::PBICurve* record) {
  FillCurvePart(context, curve, record);
  const GMKCurveSaveToBuffer saver(
      &curve, ConvertZYNVersionToGMKMajorVersion(context.ZYNVersionFor3P()), 0);
  record->set_gmk_curves(saver.Buffer().Data(), saver.Buffer().Length());
}

// False if an entry is too large to serialise.
bool PackCurveDataList(const ICurve& curve, ZYNX::PBICurve* record) {
  for (std::uint64_t i = 0; i < curve.CurveDICount(); ++i) {
    // The entry is added before packing, so data of no known kind leaves an empty entry and
    // positions still match those of CurveDI.
    if (!PackCurveData(curve.CurveDI(i), record->add_curve_di())) return false;
  }
  return true;
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const ICurve& curve) {
  if (const auto* kernel_curve = dynamic_cast<const GMKCurve*>(&curve)) {
    ExportAs(Kinds::GMK_CURVE, *kernel_curve, FillGMKCurveRecord);
    return;
  }
  ZYNX::PBICurve record;
  FillCurvePart(context_, curve, &record);
  const bool packed = PackCurveDataList(curve, &record);
  // If packing failed, nullopt is passed in place of the bytes and the partly filled record is not
  // serialised. ObjectWritten follows either way.
  WriteObject(packed ? Serialize(record) : std::nullopt, curve, Kinds::CURVE);
  ObjectWritten(curve.Id());
}

}  // namespace ZYN
