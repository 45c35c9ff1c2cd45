#include "zyn/configs.h"

#include "zyn/exceptions.h"

namespace ZYN {

PartChildId IPartConfig::ChildId(std::uint64_t /*index*/) const {
  throw GeneralException("Invalid index passed to IPartConfig::ChildId.");
}

AssemblyChildId IAssemblyConfig::ChildId(std::uint64_t /*index*/) const {
  throw GeneralException("Invalid index passed to IAssemblyConfig::ChildId.");
}

}  // namespace ZYN
