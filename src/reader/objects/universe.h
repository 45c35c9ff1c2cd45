#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <zyn/aec.h>
#include <zyn/properties.h>
#include <zyn/universe.h>
#include <zynx/importer_context.h>

#include "reader/fields.h"
#include "zynx_iuniverse.pb.h"

namespace ZYN {

class ZYNXAECProjectContext : public IAECProjectContext {
 public:
  // Enters the owner histories, which stay this object's, in the context's map.
  void Load(const ZYNX::PBIAECProjectContext& record, const ZYNXImporterContext& context);

  IsValueSpecifiedEnum UnitIds(ParameterTypeIdSet& ids) const override {
    return AnswerUnlessEmpty(unit_ids_, ids);
  }
  const AECProjectHistoryContext* ProjectHistoryContext() const override { return history_.get(); }

 private:
  // The records made so far, by their ids in the file. The framework's hash of text is keyed, so
  // the file's ids cannot crowd a bucket.
  struct Known {
    std::unordered_map<UTF8String, const OrganizationData*> organizations;
    std::unordered_map<UTF8String, const ApplicationData*> applications;
  };

  // Each adds its record to the history. A repeated organisation or application is made once.
  void ConvertOrganizationData(const ZYNX::PBOrganizationData& record, Known& known);
  void ConvertApplicationData(const ZYNX::PBApplicationData& record, Known& known);
  void ConvertOwnerHistoryData(const ZYNX::PBOwnerHistoryData& record, const Known& known,
                               const ZYNXImporterContext& context);

  ParameterTypeIdSet unit_ids_;
  std::unique_ptr<EditableAECProjectHistoryContext> history_{
      EditableAECProjectHistoryContext::Create()};
};

class ZYNXUniverse : public IUniverse {
 public:
  // The property database has a record of its own, and stays empty here.
  void Load(const ZYNX::PBIUniverse& record, const ZYNXImporterContext& context);

  IsValueSpecifiedEnum DefaultCurveColor(Color& color) const override {
    return Answer(curve_color_, color);
  }
  IsValueSpecifiedEnum DefaultSurfaceColor(Color& color) const override {
    return Answer(surface_color_, color);
  }
  IsValueSpecifiedEnum ViewingData(ZYN::ViewingData& data) const override {
    return Answer(viewing_data_, data);
  }
  std::uint64_t CustomDataCount() const override { return custom_data_.size(); }
  IsValueSpecifiedEnum CustomDataAt(std::uint64_t index, UTF8String& name,
                                    Variant& value) const override {
    return AnswerAt(custom_data_, index, name, value);
  }
  ZYN::PropertyDatabase* PropertyDatabase() const override { return properties_.get(); }
  IsValueSpecifiedEnum TextureUVOriginType(TextureUVOriginTypeEnum& origin) const override {
    return Answer(uv_origin_, origin);
  }
  const IDomainProjectContext* DomainProjectContext() const override { return project_.get(); }

 private:
  std::unique_ptr<ZYN::PropertyDatabase> properties_ = std::make_unique<ZYN::PropertyDatabase>();
  std::optional<Color> curve_color_;
  std::optional<Color> surface_color_;
  std::optional<TextureUVOriginTypeEnum> uv_origin_;
  std::optional<ZYN::ViewingData> viewing_data_;
  std::vector<std::pair<UTF8String, Variant>> custom_data_;
  std::unique_ptr<ZYNXAECProjectContext> project_;
};

}  // namespace ZYN
