// What every loaded object is built on. Records nest their shared parts, and the classes stack the
// same way: a layer takes the final interface as `T`, loads one sub-message and answers the getters
// that go with it. An object is loaded once and never changes afterwards.

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <zyn/aec.h>
#include <zyn/object.h>
#include <zynx/importer_context.h>

#include "reader/fields.h"
#include "reader/references.h"
#include "zynx_iobject.pb.h"

namespace ZYN {

// The share of the object part that the kernel bridge's classes have no place for, and that bodies
// therefore keep the same way as all other objects.
struct ObjectMetadata {
  void Load(const ZYNXImporterContext& context, const ZYNX::PBIObject& record);
  IsValueSpecifiedEnum ExtensionData(const UTF8String& type_id,
                                     ExtensionDataContent& content) const;

  std::map<UTF8String, ExtensionDataContent> extension_data;
  std::optional<UTF8String> change_key;
  IdSet property_ids;
  std::unique_ptr<IDomainData> domain_data;
};

template <typename T>
class ZYNXObject : public T {
 public:
  // Before loading. The context is not owned.
  void SetImporterContext(const ZYNXImporterContext* context) { context_ = context; }
  // For an object that is never loaded.
  void SetId(UTF8String id) { id_ = std::move(id); }
  // Whether a loader had to drop damaged data.
  bool IsLoadedInPart() const { return loaded_in_part_; }

  UTF8String Id() const override { return id_; }
  UTF16String Label() const override { return label_; }
  bool IsThreadSafe() const override { return true; }
  IsValueSpecifiedEnum ExtensionData(const UTF8String& type_id,
                                     ExtensionDataContent& content) const override {
    return metadata_.ExtensionData(type_id, content);
  }
  IsValueSpecifiedEnum ChangeKey(SnapshotVersionEnum /*version*/, UTF8String& key) const override {
    return Answer(metadata_.change_key, key);
  }
  IsValueSpecifiedEnum VersionPersistentId(UTF8String& id) const override {
    return AnswerUnlessEmpty(version_persistent_id_, id);
  }
  IdSet PropertyIds() const override { return metadata_.property_ids; }
  const IDomainData* DomainData() const override { return metadata_.domain_data.get(); }
  IsValueSpecifiedEnum KeyframeAnimationChannels(IdSet& channels) const override {
    return AnswerUnlessEmpty(channels_, channels);
  }

 protected:
  void LoadObject(const ZYNX::PBIObject& record) {
    id_ = MakeObjectId(context_, TextOf(record.id()));
    label_ = WideTextOf(record.label());
    version_persistent_id_ = TextOf(record.version_persistent_id());
    metadata_.Load(*context_, record);
    channels_ = PrefixedIds(record.keyframe_animation_channels());
  }

  const ZYNXImporterContext* context() const { return context_; }
  IdSet PrefixedIds(const ZYNX::PBIdSet& record) const {
    return ConvertPBIdSetToZYNIdSet(context_, record);
  }
  // The object is still delivered, and the factory reports its record once.
  void MarkLoadedInPart() { loaded_in_part_ = true; }

 private:
  const ZYNXImporterContext* context_ = nullptr;
  UTF8String id_;
  UTF16String label_;
  UTF8String version_persistent_id_;
  ObjectMetadata metadata_;
  IdSet channels_;
  bool loaded_in_part_ = false;
};

// The getters of IUnit, for the objects to which the null unit means "not specified".
template <typename Base>
class WithUnits : public Base {
 public:
  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override {
    return AnswerUnlessNull(units_.length, unit);
  }
  IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const override {
    return AnswerUnlessNull(units_.display_angle, unit);
  }
  IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override {
    return AnswerUnlessNull(units_.display_length, unit);
  }

 protected:
  void LoadUnits(const ZYNX::PBIUnit& record) { units_ = ConvertPBIUnitToZYNUnits(record); }

 private:
  Units units_;
};

}  // namespace ZYN
