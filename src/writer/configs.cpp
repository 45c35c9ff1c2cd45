/*
 * Writes part and assembly configurations, whose records share one layout: a common config part
 * and a list of child ids. Export picks the interface by dynamic_cast, and one template fills
 * either record. A config of neither type gets no record but is still reported as written.
 */
#include "container/enums/configs.h"

#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"

namespace ZYN {
namespace {

void FillConfigPart(ZYNXExporterContext& context, const IConfig& config, ZYNX::PBIConfig* record) {
  ConvertIObjectToPBIObject(context, config, record->mutable_object());
  record->set_description(Text(config.Description()));
  record->set_is_active(config.IsActive());
  ConvertIdSetToPBIdSet(config.Styles(), record->mutable_style());
  if (auto number = Specified(config, &IConfig::PartNumber)) record->set_part_number(Text(*number));
  if (auto usage = Specified(config, &IConfig::Usage)) {
    record->set_usage(ConvertZYNUsageTypeToPBUsageType(*usage));
  }
}

// Children are stored by id, in index order, and are not exported from here. Both interfaces and
// both records must keep the same member names for this template to fit.
template <typename Interface, typename Record>
void FillConfigRecord(ZYNXExporterContext& context, const Interface& config, Record* record) {
  FillConfigPart(context, config, record->mutable_config());
  for (std::uint64_t i = 0; i < config.ChildCount(); ++i) {
    record->add_child_ids(Text(config.ChildId(i).Id()));
  }
}

constexpr auto FillPartConfigRecord = FillConfigRecord<IPartConfig, ZYNX::PBIPartConfig>;
constexpr auto FillAssemblyConfigRecord =
    FillConfigRecord<IAssemblyConfig, ZYNX::PBIAssemblyConfig>;

}  // namespace

void ZYNXExporterBaseImpl::Export(const IConfig& config) {
  // A config that implements both interfaces is written as a part config, because this test comes
  // first.
  if (const auto* part = dynamic_cast<const IPartConfig*>(&config)) {
    ExportAs(Kinds::PART_CONFIG, *part, FillPartConfigRecord);
  } else if (const auto* assembly = dynamic_cast<const IAssemblyConfig*>(&config)) {
    ExportAs(Kinds::ASSEMBLY_CONFIG, *assembly, FillAssemblyConfigRecord);
  } else {
    // The format has no record for it.
    ObjectWritten(config.Id());
  }
}

}  // namespace ZYN
