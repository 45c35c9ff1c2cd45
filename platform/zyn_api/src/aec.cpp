#include "zyn/aec.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "answer_optional.h"
#include "zyn/exceptions.h"

namespace ZYN {
namespace {

// Lists a record as often as it is added, and owns it once.
template <typename Record>
class RecordList {
 public:
  std::uint64_t Count() const { return listed_.size(); }
  const Record* At(std::uint64_t index) const { return index < Count() ? listed_[index] : nullptr; }

  void Add(const Record* record) {
    if (!record) return;
    if (!owned_.contains(record)) owned_.emplace(record, std::unique_ptr<const Record>(record));
    listed_.push_back(record);
  }

 private:
  std::vector<const Record*> listed_;
  std::unordered_map<const Record*, std::unique_ptr<const Record>> owned_;
};

class ProjectHistory final : public EditableAECProjectHistoryContext {
 public:
  std::uint64_t OrganizationCount() const override { return organizations_.Count(); }
  const OrganizationData* OrganizationAt(std::uint64_t index) const override {
    return organizations_.At(index);
  }
  std::uint64_t ApplicationCount() const override { return applications_.Count(); }
  const ApplicationData* ApplicationAt(std::uint64_t index) const override {
    return applications_.At(index);
  }
  std::uint64_t OwnerHistoryCount() const override { return owner_histories_.Count(); }
  const OwnerHistoryData* OwnerHistoryAt(std::uint64_t index) const override {
    return owner_histories_.At(index);
  }

  void AddOrganization(const OrganizationData* record) override { organizations_.Add(record); }
  void AddApplication(const ApplicationData* record) override { applications_.Add(record); }
  void AddOwnerHistory(const OwnerHistoryData* record) override { owner_histories_.Add(record); }

 private:
  RecordList<OrganizationData> organizations_;
  RecordList<ApplicationData> applications_;
  RecordList<OwnerHistoryData> owner_histories_;
};

}  // namespace

EditableOrganizationData* EditableOrganizationData::Create(UTF16String identification,
                                                           UTF16String name,
                                                           UTF16String description) {
  auto record = std::make_unique<EditableOrganizationData>();
  record->identification_ = std::move(identification);
  record->name_ = std::move(name);
  record->description_ = std::move(description);
  return record.release();
}

EditableApplicationData* EditableApplicationData::Create(const OrganizationData* developer,
                                                         UTF16String version, UTF16String full_name,
                                                         UTF16String identifier) {
  auto record = std::make_unique<EditableApplicationData>();
  record->developer_ = developer;
  record->version_ = std::move(version);
  record->full_name_ = std::move(full_name);
  record->identifier_ = std::move(identifier);
  return record.release();
}

IsValueSpecifiedEnum OwnerHistoryData::State(StateEnum& state) const {
  return AnswerOptional(state_, state);
}

IsValueSpecifiedEnum OwnerHistoryData::ChangeAction(ChangeActionEnum& action) const {
  return AnswerOptional(change_action_, action);
}

EditableOwnerHistoryData* EditableOwnerHistoryData::Create(
    const OrganizationData* owning_organization, const ApplicationData* owning_application,
    const Time& last_modified_date, const OrganizationData* last_modifying_organization,
    const ApplicationData* last_modifying_application, const Time& creation_date) {
  auto record = std::make_unique<EditableOwnerHistoryData>();
  record->owning_organization_ = owning_organization;
  record->owning_application_ = owning_application;
  record->last_modified_date_ = last_modified_date;
  record->last_modifying_organization_ = last_modifying_organization;
  record->last_modifying_application_ = last_modifying_application;
  record->creation_date_ = creation_date;
  return record.release();
}

EditableAECProjectHistoryContext* EditableAECProjectHistoryContext::Create() {
  return new ProjectHistory;
}

const SharedGeometryComponentId& IAECTypeObjectData::SharedGeometryComponentIdAt(
    std::uint64_t /*index*/) const {
  throw GeneralException(
      "Invalid index passed to IAECTypeObjectData::SharedGeometryComponentIdAt.");
}

}  // namespace ZYN
