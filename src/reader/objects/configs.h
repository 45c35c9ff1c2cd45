#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <zyn/configs.h>

#include "reader/objects/object.h"
#include "zynx_iconfig.pb.h"

namespace ZYN {

// The layer under part and assembly configurations.
template <typename T>
class ZYNXConfig : public ZYNXObject<T> {
 public:
  UTF16String Description() const override { return description_; }
  bool IsActive() const override { return active_; }
  IdSet Styles() const override { return styles_; }
  IsValueSpecifiedEnum PartNumber(UTF16String& number) const override {
    return Answer(part_number_, number);
  }
  // The record cannot tell an unknown usage from none.
  IsValueSpecifiedEnum Usage(IConfig::UsageTypeEnum& usage) const override {
    return AnswerWith(usage_, usage);
  }
  std::uint64_t ChildCount() const override { return member_ids_.size(); }

 protected:
  // All but the members, which the records of the two kinds keep beside this part.
  void Load(const ZYNX::PBIConfig& record);
  // As stored.
  void LoadMembers(const google::protobuf::RepeatedPtrField<std::string>& ids);

  // Asks the host's collector each time, so the importer must still exist. Null for a member that
  // the collector does not have.
  const IObject* Member(std::uint64_t index) const {
    const UTF8String& id = At(member_ids_, index);
    const ObjectCollector* collector = this->context() ? this->context()->ObjCollector() : nullptr;
    return collector ? collector->QueryObject(MakeObjectId(this->context(), id)) : nullptr;
  }

 private:
  UTF16String description_;
  bool active_ = false;
  IdSet styles_;
  std::optional<UTF16String> part_number_;
  IConfig::UsageTypeEnum usage_ = IConfig::UsageTypeEnum::kUnknown;
  std::vector<UTF8String> member_ids_;  // as stored
};

class ZYNXPartConfig : public ZYNXConfig<IPartConfig> {
 public:
  void Load(const ZYNX::PBIPartConfig& record);

  PartChildId ChildId(std::uint64_t index) const override {
    return PartChildId::Create(Member(index));
  }
};

class ZYNXAssemblyConfig : public ZYNXConfig<IAssemblyConfig> {
 public:
  void Load(const ZYNX::PBIAssemblyConfig& record);

  AssemblyChildId ChildId(std::uint64_t index) const override {
    return AssemblyChildId::Create(Member(index));
  }
};

}  // namespace ZYN
