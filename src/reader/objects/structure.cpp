/*
 * Fills the objects of the product tree from their protobuf records. A Load first hands the shared
 * part to its base class and then converts its own fields, so that the getters have nothing left
 * to do but answer. Load is for a fresh object and one call: overrides, paths and reference files
 * are added to what is there, so a second call would double them.
 */
#include "reader/objects/structure.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ZYN {

void ZYNXFile::Load(const ZYNX::PBIFile& record) {
  if (record.has_object()) LoadObject(record.object());
  LoadAttributeSets(record.attribute_sets());
  is_root_ = record.is_root();
  full_path_ = WideTextOf(record.full_file_path());
  display_length_unit_ = ConvertPBUnitTypeToZYNUnitType(record.unit().display_length_unit());
  children_ = ChildIdsOf(context(), record.children(), MakeFileChildId);
  time_stamp_ = TimeOf(record.time_stamp());
  file_properties_ = FilePropertiesOf(record);
  // In the order of the keys as stored, where the parsed map would give the order of its hash
  // table, which changes from one process to the next. Sorted before the ids are cut at a zero
  // byte, so that keys that differ only after one also keep one order.
  std::vector<const google::protobuf::MapPair<std::string, std::string>*> stored;
  // Pointers into the record's map are sorted in place of copies of the strings; they stay valid
  // because the record is not changed here.
  stored.reserve(record.reference_files().size());
  for (const auto& entry : record.reference_files()) stored.push_back(&entry);
  // Keys in a map are unique, so there are no ties and a stable sort is not needed. Strings
  // compare by byte, which puts "B" before "a".
  std::sort(stored.begin(), stored.end(),
            [](const auto* a, const auto* b) { return a->first < b->first; });
  reference_files_.reserve(stored.size());
  for (const auto* entry : stored) {
    reference_files_.emplace_back(TextOf(entry->first), WideTextOf(entry->second));
  }
}

void ZYNXPart::Load(const ZYNX::PBIPart& record) {
  LoadComponent(record.component());
  children_ = ChildIdsOf(context(), record.children(), MakePartChildId);
}

void ZYNXAssembly::Load(const ZYNX::PBIAssembly& record) {
  LoadComponent(record.component());
  children_ = ChildIdsOf(context(), record.children(), MakeAssemblyChildId);
  for (const auto& entry : record.overriding_visibilities()) {
    overriding_visibilities_.emplace_back(StoredIds(entry.path()), entry.visible());
  }
  for (const auto& entry : record.overriding_styles()) {
    overriding_styles_.emplace_back(StoredIds(entry.path()), StoredIds(entry.style()));
  }
  for (const auto& entry : record.overriding_transformations()) {
    overriding_transforms_.emplace_back(StoredIds(entry.path()), MatrixOf(entry.transform()));
  }
}

void ZYNXInstance::Load(const ZYNX::PBIInstance& record) {
  if (record.has_object()) LoadObject(record.object());
  child_id_ = MakeObjectId(context(), TextOf(record.child()));
  // The presence flag decides, not the text, so an id that is stored but empty still counts as
  // given.
  child_config_id_ = OptionalOf(record.has_child_config_id(), TextOf(record.child_config_id()));
  transform_ = MatrixOf(record.transform());
  LoadUnits(record.unit());
  visible_ = VisibleUnlessHidden(record);
  net_visible_ = record.net_visible();
  styles_ = PrefixedIds(record.styles());
  net_styles_ = PrefixedIds(record.net_styles());
}

void ZYNXAssemblyFeatureOverride::Load(const ZYNX::PBIAssemblyFeatureOverride& record) {
  if (record.has_object()) LoadObject(record.object());
  visible_ = VisibleUnlessHidden(record);
  // Passes kAsStored where the other objects here pass their context.
  children_ = ChildIdsOf(kAsStored, record.children(), MakeAssemblyFeatureOverrideChildId);
  for (const ZYNX::PBIdSet& path : record.occurrence_path_collection().paths()) {
    // One PBIdSet makes one path, and an empty set is added like the others.
    paths_.AddPath(StoredIds(path));
  }
}

}  // namespace ZYN
