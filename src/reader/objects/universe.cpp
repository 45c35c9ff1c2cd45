/*
 * Loads the document-wide settings: default colors, viewing directions, custom properties, texture
 * origin and the project context. The project context is built in dependency order, organizations
 * first, then applications, then owner histories, with maps of ids that live only for that load.
 * Those maps turn the ids inside records into pointers to objects already made. Finished owner
 * histories also go into the importer context's map, where they can be found by id.
 */
#include "reader/objects/universe.h"

#include "container/enums/universe.h"
#include "reader/references.h"

namespace ZYN {
namespace {

// Looks up without inserting, so it works on a const map, and an unknown id gives null. The id
// goes through TextOf because the keys did; without that the two might not match.
template <typename Map>
typename Map::mapped_type FindOrNull(const Map& map, const std::string& id) {
  const auto found = map.find(TextOf(id));
  return found == map.end() ? nullptr : found->second;
}

// A direction that the record lacks is not set at all, so it keeps whatever a new ViewingData
// holds.
ViewingData ViewingDataOf(const ZYNX::PBViewingData& record) {
  ViewingData data;
  // Takes the setter as a pointer to member, so one lambda serves the three directions.
  const auto set = [&data](auto setter, const ZYNX::PBVector& vector) {
    (data.*setter)(vector.x(), vector.y(), vector.z());
  };
  if (record.has_front_vector()) set(&ViewingData::SetFrontVector, record.front_vector());
  if (record.has_up_vector()) set(&ViewingData::SetUpVector, record.up_vector());
  if (record.has_north_vector()) set(&ViewingData::SetNorthVector, record.north_vector());
  return data;
}

// Tests the kinds one after another and sets the variant from the one present. A record with none
// of them gives a blank Variant, which Load relies on for a property without a value.
Variant VariantOf(const ZYNX::PBVariant& record) {
  Variant value;
  if (record.has_int_value()) value.SetIntValue(record.int_value());
  if (record.has_float_value()) value.SetFloatValue(record.float_value());
  if (record.has_double_value()) value.SetDoubleValue(record.double_value());
  if (record.has_bool_value()) value.SetBoolValue(record.bool_value());
  if (record.has_long_value()) {
    // The width of long depends on the platform: 32 bits on Windows, 64 on most Unix systems. The
    // stored 64-bit number therefore needs a conversion.
    value.SetLongValue(NumericConverter::Int64ToLong(record.long_value(), false));
  }
  if (record.has_a_string_value()) value.SetAStringValue(TextOf(record.a_string_value()));
  if (record.has_w_string_value()) value.SetWStringValue(WideTextOf(record.w_string_value()));
  // These ids stay as stored, without the import's prefix.
  if (record.has_idset_value()) value.SetIdSetValue(StoredIds(record.idset_value()));
  // Needs no test of presence here, since TimeOf reports through its optional whether there is a
  // time to set.
  if (auto time = TimeOf(record.time_value())) value.SetTimeValue(*time);
  if (record.has_blob_value()) value.SetBlobValue(BlobOf(record.blob_value()));
  return value;
}

}  // namespace

void ZYNXAECProjectContext::Load(const ZYNX::PBIAECProjectContext& record,
                                 const ZYNXImporterContext& context) {
  for (const std::string& field : record.domain_project_context().unit_ids()) {
    const UTF8String id = TextOf(field);
    if (!id.IsEmpty()) unit_ids_.AddWithoutUniquenessCheck(id);
  }
  // Each list refers only to those before it.
  const ZYNX::PBAECProjectHistoryContext& history = record.project_history_context();
  // Lives for this call only and holds plain pointers, so it must not be used to free anything.
  Known known;
  for (const auto& entry : history.organization()) ConvertOrganizationData(entry, known);
  for (const auto& entry : history.application()) ConvertApplicationData(entry, known);
  for (const auto& entry : history.owner_history_data()) {
    ConvertOwnerHistoryData(entry, known, context);
  }
}

void ZYNXAECProjectContext::ConvertOrganizationData(const ZYNX::PBOrganizationData& record,
                                                    Known& known) {
  // The subscript makes a null slot for a new id, so null means first seen, and assigning through
  // the reference fills the map. With the ids A, B, A, two objects are made and the third record
  // gets A's first object. The first record's texts win, and records with an empty id share one
  // slot.
  const OrganizationData*& organization = known.organizations[TextOf(record.organization_id())];
  if (!organization) {
    organization = EditableOrganizationData::Create(WideTextOf(record.identification()),
                                                    WideTextOf(record.name()),
                                                    WideTextOf(record.description()));
  }
  history_->AddOrganization(organization);
}

void ZYNXAECProjectContext::ConvertApplicationData(const ZYNX::PBApplicationData& record,
                                                   Known& known) {
  // Uses the same slot scheme as the organizations. The developer is looked up only when the
  // application is made, and is null if no organization had that id.
  const ApplicationData*& application = known.applications[TextOf(record.application_id())];
  if (!application) {
    application = EditableApplicationData::Create(
        FindOrNull(known.organizations, record.application_developer().organization_id()),
        WideTextOf(record.version()), WideTextOf(record.application_full_name()),
        WideTextOf(record.application_identifier()));
  }
  history_->AddApplication(application);
}

void ZYNXAECProjectContext::ConvertOwnerHistoryData(const ZYNX::PBOwnerHistoryData& record,
                                                    const Known& known,
                                                    const ZYNXImporterContext& context) {
  // Missing references become null and missing dates a default Time, so an incomplete record still
  // gives an owner history. The pointer is not const because the state and change action are set
  // after creation.
  EditableOwnerHistoryData* history = EditableOwnerHistoryData::Create(
      FindOrNull(known.organizations, record.owning_organization().organization_id()),
      FindOrNull(known.applications, record.owning_application().application_id()),
      TimeOf(record.last_modified_date()).value_or(Time()),
      FindOrNull(known.organizations, record.last_modifying_organization().organization_id()),
      FindOrNull(known.applications, record.last_modifying__application().application_id()),
      TimeOf(record.creation_date()).value_or(Time()));
  history_->AddOwnerHistory(history);
  if (record.has_state()) history->SetState(ConvertPBStateTypeToZYNState(record.state()));
  if (record.has_change_action()) {
    history->SetChangeAction(ConvertPBChangeActionTypeToZYNChangeAction(record.change_action()));
  }
  // If two records share an id, the map keeps the first, though both are in the history. The map's
  // pointer refers to an object of this project context, so it must not be used after the context
  // is gone.
  context.OwnerHistoryMap().try_emplace(TextOf(record.owner_history_id()), history);
}

void ZYNXUniverse::Load(const ZYNX::PBIUniverse& record, const ZYNXImporterContext& context) {
  curve_color_ = ColorOf(record.has_default_curve_color(), record.default_curve_color());
  surface_color_ = ColorOf(record.has_default_surface_color(), record.default_surface_color());
  viewing_data_ = OptionalOf(record.has_viewing_data(), ViewingDataOf(record.viewing_data()));
  for (const ZYNX::PBCustomProperty& entry : record.custom_data()) {
    // No value is an empty variant; a value of no kind that this reader knows is no entry.
    if (entry.has_value() && entry.value().values_case() == ZYNX::PBVariant::VALUES_NOT_SET) {
      continue;
    }
    // Only kept entries get an index: if the second of three is skipped, the third answers at
    // index 1. Repeated keys stay separate entries.
    custom_data_.emplace_back(TextOf(entry.key()), VariantOf(entry.value()));
  }
  uv_origin_ =
      OptionalOf(record.has_testure_uv_origin_type(),
                 ConvertPBTextureUVOriginTypeToZYNTextureUVOrigin(record.testure_uv_origin_type()));
  if (record.has_aec_project_context()) {
    // Without this record the pointer stays null, and DomainProjectContext returns null.
    project_ = std::make_unique<ZYNXAECProjectContext>();
    project_->Load(record.aec_project_context(), context);
  }
}

}  // namespace ZYN
