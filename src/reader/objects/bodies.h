#pragma once

#include <memory>

#include <zyn/gmk.h>

#include "reader/objects/object.h"
#include "zynx_ibrep.pb.h"

namespace ZYN {

// Stands on the kernel bridge's class, not on the reader's layers, so most of its record goes
// through the bridge's setters.
class ZYNXGMKBrep : public DetachableGMKBrep {
 public:
  using DetachableGMKBrep::DetachableGMKBrep;

  // Has the first body that the kernel restores from the record, if any.
  static std::unique_ptr<ZYNXGMKBrep> Create(const ZYNXImporterContext& context,
                                             const ZYNX::PBIBrep& record);

  // Whether the kernel refused the stored bytes.
  bool IsLoadedInPart() const { return body_lost_; }

  IsValueSpecifiedEnum ExtensionData(const UTF8String& type_id,
                                     ExtensionDataContent& content) const override {
    return metadata_.ExtensionData(type_id, content);
  }
  IsValueSpecifiedEnum ChangeKey(SnapshotVersionEnum /*version*/, UTF8String& key) const override {
    return Answer(metadata_.change_key, key);
  }
  IdSet PropertyIds() const override { return metadata_.property_ids; }
  const IDomainData* DomainData() const override { return metadata_.domain_data.get(); }

 private:
  void Load(const ZYNXImporterContext* context, const ZYNX::PBIBrep& record);
  void LoadGeometry(const ZYNXImporterContext* context, const ZYNX::PBIGeometry& record);

  ObjectMetadata metadata_;
  bool body_lost_ = false;
};

}  // namespace ZYN
