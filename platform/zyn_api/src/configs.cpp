#include "zyn/configs.h"

#include "zyn/exceptions.h"

namespace ZYN {

PartChildId IPartConfig::ChildId(std::uint64_t /*index*/) const {
  throw GeneralException("IPartConfig::ChildId: there is no child at this index");
}

AssemblyChildId IAssemblyConfig::ChildId(std::uint64_t /*index*/) const {
  throw GeneralException("IAssemblyConfig::ChildId: there is no child at this index");
}

}  // namespace ZYN
