/*
 * Fills part and assembly configurations in two steps: first the fields that both kinds share,
 * from the nested config record, then the child ids, from the outer record.
 */
#include "reader/objects/configs.h"

#include "container/enums/configs.h"

namespace ZYN {

template <typename T>
void ZYNXConfig<T>::Load(const ZYNX::PBIConfig& record) {
  this->LoadObject(record.object());
  description_ = WideTextOf(record.description());
  active_ = record.is_active();
  styles_ = this->PrefixedIds(record.style());
  // The presence flag keeps a missing part number apart from one that is stored but empty.
  part_number_ = OptionalOf(record.has_part_number(), WideTextOf(record.part_number()));
  usage_ = ConvertPBUsageTypeToZYNUsageType(record.usage());
}

// Appends without clearing, so an object should be loaded once. The order is kept, since callers
// address children by index.
template <typename T>
void ZYNXConfig<T>::LoadMembers(const google::protobuf::RepeatedPtrField<std::string>& ids) {
  for (const std::string& id : ids) member_ids_.push_back(TextOf(id));
}

void ZYNXPartConfig::Load(const ZYNX::PBIPartConfig& record) {
  // The base must be named, because the Load of this class hides the inherited one. The same holds
  // for assemblies.
  ZYNXConfig::Load(record.config());
  LoadMembers(record.child_ids());
}

void ZYNXAssemblyConfig::Load(const ZYNX::PBIAssemblyConfig& record) {
  ZYNXConfig::Load(record.config());
  LoadMembers(record.child_ids());
}

}  // namespace ZYN
