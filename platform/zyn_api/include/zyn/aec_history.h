// Who made and changed the objects of a building model, and with what. Records are told apart by
// their address, and point to each other without owning: any such pointer may be null. Each Create
// returns a record that the caller owns until it is added to a project history.

#pragma once

#include <cstdint>
#include <optional>

#include "zyn/export.h"
#include "zyn/values.h"

namespace ZYN {

class ZYN_API OrganizationData {
 public:
  virtual ~OrganizationData() = default;

  const UTF16String& Identification() const { return identification_; }
  const UTF16String& Name() const { return name_; }
  const UTF16String& Description() const { return description_; }

 protected:
  OrganizationData() = default;

  UTF16String identification_;
  UTF16String name_;
  UTF16String description_;
};

class ZYN_API EditableOrganizationData : public OrganizationData {
 public:
  [[nodiscard]] static EditableOrganizationData* Create(UTF16String identification,
                                                        UTF16String name, UTF16String description);
};

class ZYN_API ApplicationData {
 public:
  virtual ~ApplicationData() = default;

  const OrganizationData* ApplicationDeveloper() const { return developer_; }
  const UTF16String& Version() const { return version_; }
  const UTF16String& ApplicationFullName() const { return full_name_; }
  const UTF16String& ApplicationIdentifier() const { return identifier_; }

 protected:
  ApplicationData() = default;

  const OrganizationData* developer_ = nullptr;
  UTF16String version_;
  UTF16String full_name_;
  UTF16String identifier_;
};

class ZYN_API EditableApplicationData : public ApplicationData {
 public:
  [[nodiscard]] static EditableApplicationData* Create(const OrganizationData* developer,
                                                       UTF16String version, UTF16String full_name,
                                                       UTF16String identifier);
};

class ZYN_API OwnerHistoryData {
 public:
  enum class StateEnum : int {
    kLocked = 0,
    kReadOnly = 1,
    kReadOnlyLocked = 2,
    kReadWrite = 3,
    kReadWriteLocked = 4,
  };

  enum class ChangeActionEnum : int {
    kAdded = 0,
    kDeleted = 1,
    kModified = 2,
    kNoChange = 3,
    kNotDefined = 4,
  };

  virtual ~OwnerHistoryData() = default;

  const OrganizationData* OwningOrganization() const { return owning_organization_; }
  const ApplicationData* OwningApplication() const { return owning_application_; }
  const Time& LastModifiedDate() const { return last_modified_date_; }
  const OrganizationData* LastModifyingOrganization() const { return last_modifying_organization_; }
  const ApplicationData* LastModifyingApplication() const { return last_modifying_application_; }
  const Time& CreationDate() const { return creation_date_; }
  IsValueSpecifiedEnum State(StateEnum& state) const;
  IsValueSpecifiedEnum ChangeAction(ChangeActionEnum& action) const;

 protected:
  OwnerHistoryData() = default;

  const OrganizationData* owning_organization_ = nullptr;
  const ApplicationData* owning_application_ = nullptr;
  Time last_modified_date_;
  const OrganizationData* last_modifying_organization_ = nullptr;
  const ApplicationData* last_modifying_application_ = nullptr;
  Time creation_date_;
  std::optional<StateEnum> state_;
  std::optional<ChangeActionEnum> change_action_;
};

class ZYN_API EditableOwnerHistoryData : public OwnerHistoryData {
 public:
  [[nodiscard]] static EditableOwnerHistoryData* Create(
      const OrganizationData* owning_organization, const ApplicationData* owning_application,
      const Time& last_modified_date, const OrganizationData* last_modifying_organization,
      const ApplicationData* last_modifying_application, const Time& creation_date);

  void SetState(StateEnum state) { state_ = state; }
  void SetChangeAction(ChangeActionEnum action) { change_action_ = action; }
};

// The records of one project. They live as long as it does, and a list can name one twice. Past the
// end of a list the answer is null.
class ZYN_API AECProjectHistoryContext {
 public:
  virtual ~AECProjectHistoryContext() = default;

  virtual std::uint64_t OrganizationCount() const { return 0; }
  virtual const OrganizationData* OrganizationAt(std::uint64_t /*index*/) const { return nullptr; }
  virtual std::uint64_t ApplicationCount() const { return 0; }
  virtual const ApplicationData* ApplicationAt(std::uint64_t /*index*/) const { return nullptr; }
  virtual std::uint64_t OwnerHistoryCount() const { return 0; }
  virtual const OwnerHistoryData* OwnerHistoryAt(std::uint64_t /*index*/) const { return nullptr; }
};

class ZYN_API EditableAECProjectHistoryContext : public AECProjectHistoryContext {
 public:
  // The caller owns the result.
  [[nodiscard]] static EditableAECProjectHistoryContext* Create();

  // Each takes ownership, even if it throws. A record that is added again is listed again and still
  // deleted once. Null is ignored.
  virtual void AddOrganization(const OrganizationData* organization) = 0;
  virtual void AddApplication(const ApplicationData* application) = 0;
  virtual void AddOwnerHistory(const OwnerHistoryData* owner_history) = 0;
};

}  // namespace ZYN
