/*
 * Fills the building-model data of objects and type objects, first the common fields through
 * LoadDomainData and then the ids that each adds. The context must already hold the owner
 * histories, because LoadDomainData looks them up.
 */
#include "reader/objects/aec.h"

#include "reader/typed_ids.h"

namespace ZYN {

void ZYNXAECObjectData::LoadData(const ZYNX::PBIAECObjectData& record,
                                 const ZYNXImporterContext& context) {
  LoadDomainData(record.iaec_domain_data(), context);
  type_object_id_ = MakeAECTypeObjectId(TextOf(record.type_object_id()));
}

void ZYNXAECTypeObjectData::LoadData(const ZYNX::PBIAECTypeObjectData& record,
                                     const ZYNXImporterContext& context) {
  LoadDomainData(record.iaec_domain_data(), context);
  for (const std::string& field : record.shared_geometry_component_ids().id()) {
    const UTF8String id = TextOf(field);
    // Empty ids are dropped, so the stored list "a", "", "b" gives two components.
    if (!id.IsEmpty()) components_.push_back(MakeSharedGeometryComponentId(id));
  }
}

}  // namespace ZYN
