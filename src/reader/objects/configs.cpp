#include "reader/objects/configs.h"

#include "container/enums/configs.h"

namespace ZYN {

template <typename T>
template <typename Record>
void ZYNXConfig<T>::LoadConfig(const Record& record) {
  const ZYNX::PBIConfig& config = record.config();
  this->LoadObject(config.object());
  description_ = WideTextOf(config.description());
  active_ = config.is_active();
  styles_ = this->PrefixedIds(config.style());
  part_number_ = OptionalOf(config.has_part_number(), WideTextOf(config.part_number()));
  usage_ = ConvertPBUsageTypeToZYNUsageType(config.usage());
  for (const std::string& id : record.child_ids()) member_ids_.push_back(TextOf(id));
}

void ZYNXPartConfig::Load(const ZYNX::PBIPartConfig& record) { LoadConfig(record); }

void ZYNXAssemblyConfig::Load(const ZYNX::PBIAssemblyConfig& record) { LoadConfig(record); }

}  // namespace ZYN
