/*
 * Reads an update: which objects changed, which were deleted, and which only got new attributes.
 * The implementation class collects these in three lists from the file's metadata, and the public
 * importer hands them out by count and index. Loading, the context, the universe and the snapshot
 * stream are passed on to the implementation. Load has to run before the lists are queried.
 */
#include <tuple>
#include <utility>
#include <vector>

#include <zynx/update_importer.h>

#include "reader/importer_impl.h"
#include "reader/references.h"

namespace ZYN {

class ZYNXUpdateImporterImpl : public ZYNXImporterBaseImpl {
 public:
  using ZYNXImporterBaseImpl::ZYNXImporterBaseImpl;

  // Ids in these lists are as the file stores them, without the import's prefix. They keep the
  // file's order and any repeats.
  std::vector<UTF8String> updated_ids;
  std::vector<std::pair<UTF8String, DeleteContext>> deleted_objects;
  std::vector<std::pair<UTF8String, EntityAttributes>> entity_attributes;

 private:
  void LoadMetaData(const ZYNX::PBRoot& root) override {
    const ZYNX::PBDeltaMetaData& delta = root.delta_metadata();
    for (const std::string& id : delta.updated_object_ids()) updated_ids.push_back(TextOf(id));
    for (const auto& record : delta.entity_attributes()) AddEntityAttributes(record);
    for (const auto& record : delta.deleted_objects()) {
      AddDeletedObject(record.deleted_object_id(),
                       ConvertPBSCOTypeToZYNSCOType(record.delete_context().sco_type()));
    }
    // The two lists of deletions are never combined.
    if (!deleted_objects.empty()) return;
    // Used only if the newer list is empty: with two new entries and three legacy ones, two
    // deletions are reported. Legacy entries are bare ids, so their type is unknown.
    for (const std::string& id : LegacyDeletedIds(delta)) {
      AddDeletedObject(id, SCOTypeEnum::kUnknown);
    }
  }

  void AddEntityAttributes(const ZYNX::PBDeltaMetaData::PBEntityAttributes& record) {
    EntityAttributes attributes;
    // Visibility and the override flag are set even if the record lacks them, with protobuf's
    // default. Styles and transform are set only when present, so a caller can tell that they were
    // not given.
    attributes.SetVisible(record.visible());
    attributes.SetOverrideSubEntityStyles(record.override_sub_entity_styles());
    if (record.has_styles()) {
      // Unlike the object's own id below, the style ids take the import's prefix.
      attributes.SetStyles(ConvertPBIdSetToZYNIdSet(&Context(), record.styles()));
    }
    if (record.has_matrix()) attributes.SetTransform(MatrixOf(record.matrix()));
    entity_attributes.emplace_back(TextOf(record.object_id()), std::move(attributes));
  }

  void AddDeletedObject(const std::string& id, SCOTypeEnum type) {
    DeleteContext context;
    context.SetSCOType(type);
    deleted_objects.emplace_back(TextOf(id), context);
  }
};

ZYNXUpdateImporter::ZYNXUpdateImporter(const UTF16String& path)
    : impl_(std::make_unique<ZYNXUpdateImporterImpl>(path)) {}
// Defined here because the unique_ptr can delete the implementation only where its class is
// complete.
ZYNXUpdateImporter::~ZYNXUpdateImporter() = default;

ZYNXImporterContext* ZYNXUpdateImporter::Context() const { return &impl_->Context(); }
void ZYNXUpdateImporter::Load() { impl_->Load(); }
IUniverse* ZYNXUpdateImporter::Universe() const { return impl_->Universe(); }
const SnapshotStream* ZYNXUpdateImporter::QuerySnapshotStream() const {
  return impl_->QuerySnapshotStream();
}

std::size_t ZYNXUpdateImporter::UpdatedObjectsCount() const { return impl_->updated_ids.size(); }
UTF8String ZYNXUpdateImporter::UpdatedObjectAt(std::size_t index) const {
  return At(impl_->updated_ids, index);
}

std::size_t ZYNXUpdateImporter::DeletedObjectsCount() const {
  return impl_->deleted_objects.size();
}
void ZYNXUpdateImporter::DeletedObjectAt(std::size_t index, UTF8String& object_id,
                                         DeleteContext& context) const {
  // Assigns both outputs from the stored pair, which stays in the list and can be read again.
  std::tie(object_id, context) = At(impl_->deleted_objects, index);
}

std::size_t ZYNXUpdateImporter::EntityAttributesCount() const {
  return impl_->entity_attributes.size();
}
void ZYNXUpdateImporter::EntityAttributesAt(std::size_t index, UTF8String& object_id,
                                            EntityAttributes& attributes) const {
  std::tie(object_id, attributes) = At(impl_->entity_attributes, index);
}

}  // namespace ZYN
