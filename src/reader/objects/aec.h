// What building models add to an object. None of its ids takes the import's prefix.

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <zyn/aec.h>
#include <zynx/importer_context.h>

#include "reader/fields.h"
#include "zynx_iaec_domain_data.pb.h"

namespace ZYN {

// Implements what the interfaces of objects and type objects have in common, as a template so that
// each class can derive from its own interface T. The derived LoadData has to call LoadDomainData;
// until then the texts are empty and the owner history is null.
template <typename T>
class ZYNXAECDomainData : public T {
 public:
  using T::T;

  UTF8String TypeId() const override { return type_id_; }
  UTF8String SourceType() const override { return source_type_; }
  const OwnerHistoryData* OwnerHistory() const override { return owner_history_; }
  IsValueSpecifiedEnum SubTypeId(UTF8String& id) const override { return Answer(sub_type_id_, id); }

 protected:
  void LoadDomainData(const ZYNX::PBIAECDomainData& record, const ZYNXImporterContext& context) {
    type_id_ = TextOf(record.domain_data().type_id());
    source_type_ = TextOf(record.source_type());
    // An unset protobuf field reads as its default, so only the has_ flag tells an absent sub type
    // from an empty one.
    sub_type_id_ = OptionalOf(record.has_sub_type_id(), TextOf(record.sub_type_id()));
    const auto& histories = context.OwnerHistoryMap();
    // Finds a history only if the universe was loaded before the object. An unknown id leaves the
    // pointer null and does not fail the load.
    const auto found = histories.find(TextOf(record.owner_history_data().owner_history_id()));
    if (found != histories.end()) owner_history_ = found->second;
  }

 private:
  UTF8String type_id_;
  UTF8String source_type_;
  std::optional<UTF8String> sub_type_id_;
  const OwnerHistoryData* owner_history_ = nullptr;  // The universe owns it.
};

class ZYNXAECObjectData : public ZYNXAECDomainData<IAECObjectData> {
 public:
  using ZYNXAECDomainData::ZYNXAECDomainData;
  void LoadData(const ZYNX::PBIAECObjectData& record, const ZYNXImporterContext& context);

  // An empty id counts as not specified, whether the field was absent or stored empty.
  IsValueSpecifiedEnum TypeObjectId(AECTypeObjectId& id) const override {
    return AnswerIf(!type_object_id_.Id().IsEmpty(), type_object_id_, id);
  }

 private:
  AECTypeObjectId type_object_id_;
};

class ZYNXAECTypeObjectData : public ZYNXAECDomainData<IAECTypeObjectData> {
 public:
  using ZYNXAECDomainData::ZYNXAECDomainData;
  void LoadData(const ZYNX::PBIAECTypeObjectData& record, const ZYNXImporterContext& context);

  std::uint64_t SharedGeometryComponentIdCount() const override { return components_.size(); }
  // The reference points into components_, so it must not be kept beyond the life of this object
  // or across another LoadData.
  const SharedGeometryComponentId& SharedGeometryComponentIdAt(std::uint64_t index) const override {
    return At(components_, index, "Invalid shared geometry component id  index.");
  }

 private:
  std::vector<SharedGeometryComponentId> components_;
};

}  // namespace ZYN
