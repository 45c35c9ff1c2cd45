/*
 * Writes the universe as one record of the archive: default colours, viewing data, custom data,
 * texture origin and the project context with its history. Export builds and serializes the
 * record, adds it to the archive and then notes its path in the root, which also marks that a
 * universe has been stored. Writing the history replaces pointers by ids, so records that others
 * point to must be written before them. The ids of owner histories also go into a map of the
 * exporter's context, which outlives the writer that gave them out.
 */
#include "container/enums/universe.h"

#include <unordered_map>

#include "writer/exporter_impl.h"
#include "writer/fields.h"

namespace ZYN {
namespace {

// Turns the pointers between the records of a project history into ids. All three lists draw from
// one sequence of numbers. A pointer to a record that the history does not list is left out.
class ProjectHistoryWriter {
 public:
  // Keeps a reference to the context, so the context must outlive the writer.
  explicit ProjectHistoryWriter(const ZYNXExporterContext& context) : context_(context) {}

  // The order of the three loops matters: applications look up their developers among the
  // organizations, and owner histories look up both. Two different organizations, one application
  // and one owner history get the ids 1 and 2, 3, and 4.
  void Write(const AECProjectHistoryContext& history, ZYNX::PBIAECProjectContext* project) {
    // A history without entries stays absent.
    const auto record = [project] { return project->mutable_project_history_context(); };
    for (std::uint64_t i = 0; i < history.OrganizationCount(); ++i) {
      // A null entry is skipped before record() is called, so it neither uses up a number nor
      // creates the history message.
      if (const OrganizationData* organization = history.OrganizationAt(i)) {
        ConvertOrganizationDataToPB(*organization, record()->add_organization());
      }
    }
    for (std::uint64_t i = 0; i < history.ApplicationCount(); ++i) {
      if (const ApplicationData* application = history.ApplicationAt(i)) {
        ConvertApplicationDataToPB(*application, record()->add_application());
      }
    }
    for (std::uint64_t i = 0; i < history.OwnerHistoryCount(); ++i) {
      if (const OwnerHistoryData* owner_history = history.OwnerHistoryAt(i)) {
        ConvertOwnerHistoryDataToPB(*owner_history, record()->add_owner_history_data());
      }
    }
  }

 private:
  // Increments before it converts, so the first id is 1.
  std::string NextId() { return Text(StringUtil::FromUnsignedlong(++last_number_, "%lu")); }

  // Returns null for a pointer without an id. That covers a null pointer as well, since null
  // entries are skipped and do not become keys, so callers need no check of their own.
  template <typename Data>
  static const std::string* Find(const std::unordered_map<const Data*, std::string>& ids,
                                 const Data* data) {
    const auto found = ids.find(data);
    return found == ids.end() ? nullptr : &found->second;
  }

  // A repeated organisation or application uses up a number, but holds only its first id.
  void ConvertOrganizationDataToPB(const OrganizationData& organization,
                                   ZYNX::PBOrganizationData* record) {
    // NextId() runs before try_emplace looks for the key. If the first two entries are the same
    // organization, both records get id 1, the number 2 is lost, and the next new record gets 3.
    const auto [entry, is_new] = organization_ids_.try_emplace(&organization, NextId());
    record->set_organization_id(entry->second);
    if (!is_new) return;
    record->set_identification(Text(organization.Identification()));
    record->set_name(Text(organization.Name()));
    record->set_description(Text(organization.Description()));
  }

  void ConvertApplicationDataToPB(const ApplicationData& application,
                                  ZYNX::PBApplicationData* record) {
    // Applications have a map of their own but share the counter, so an application's id differs
    // from those of the organizations.
    const auto [entry, is_new] = application_ids_.try_emplace(&application, NextId());
    record->set_application_id(entry->second);
    if (!is_new) return;
    // The developer is given by its id alone; the name and the other details stand in the list of
    // organizations.
    if (const auto* id = Find(organization_ids_, application.ApplicationDeveloper())) {
      record->mutable_application_developer()->set_organization_id(*id);
    }
    record->set_version(Text(application.Version()));
    record->set_application_full_name(Text(application.ApplicationFullName()));
    record->set_application_identifier(Text(application.ApplicationIdentifier()));
  }

  // Unlike the two above, this does not look for a repeat: an owner history listed twice is
  // written in full twice, under two ids.
  void ConvertOwnerHistoryDataToPB(const OwnerHistoryData& history,
                                   ZYNX::PBOwnerHistoryData* record) {
    if (const auto* id = Find(organization_ids_, history.OwningOrganization())) {
      record->mutable_owning_organization()->set_organization_id(*id);
    }
    if (const auto* id = Find(application_ids_, history.OwningApplication())) {
      record->mutable_owning_application()->set_application_id(*id);
    }
    if (const auto* id = Find(organization_ids_, history.LastModifyingOrganization())) {
      record->mutable_last_modifying_organization()->set_organization_id(*id);
    }
    if (const auto* id = Find(application_ids_, history.LastModifyingApplication())) {
      record->mutable_last_modifying__application()->set_application_id(*id);
    }
    // The dates are converted without a test, unlike the state and the action below, so both
    // timestamps are present in the record.
    ConvertZYNTimeToPBTimestamp(record->mutable_last_modified_date(), history.LastModifiedDate());
    ConvertZYNTimeToPBTimestamp(record->mutable_creation_date(), history.CreationDate());
    if (auto state = Specified(history, &OwnerHistoryData::State)) {
      record->set_state(ConvertZYNStateToPBStateType(*state));
    }
    if (auto action = Specified(history, &OwnerHistoryData::ChangeAction,
                                OwnerHistoryData::ChangeActionEnum::kNotDefined)) {
      record->set_change_action(ConvertZYNChangeActionToPBChangeActionType(*action));
    }
    record->set_owner_history_id(NextId());
    // Publishes the id under the address of the history. try_emplace keeps the first id if the
    // same history comes again.
    context_.OwnerHistoryToHistoryContextIdMap().try_emplace(&history, record->owner_history_id());
  }

  const ZYNXExporterContext& context_;
  std::uint32_t last_number_ = 0;
  // Keyed by address, not by content: two organizations with equal names are two records with two
  // ids. The objects must therefore stay where they are while the writer is in use.
  std::unordered_map<const OrganizationData*, std::string> organization_ids_;
  std::unordered_map<const ApplicationData*, std::string> application_ids_;
};

void FillProjectContext(const ZYNXExporterContext& context, const IDomainProjectContext& project,
                        ZYNX::PBIAECProjectContext* record) {
  if (auto ids = Specified(project, &IDomainProjectContext::UnitIds)) {
    // Creates the message before the loop, so a list of ids that is specified but empty still
    // leaves it present.
    ZYNX::PBIDomainProjectContext* units = record->mutable_domain_project_context();
    for (std::size_t i = 0; i < ids->Size(); ++i) units->add_unit_ids(Text(ids->At(i)));
  }
  // The cast gives null for a project context of another kind. That is treated like an AEC project
  // without a history: the unit ids are kept and no history is written.
  const auto* aec_project = dynamic_cast<const IAECProjectContext*>(&project);
  if (const auto* history = aec_project ? aec_project->ProjectHistoryContext() : nullptr) {
    // A new writer, and with it a count that starts at 1 again, for this one history.
    ProjectHistoryWriter(context).Write(*history, record);
  }
}

// Viewing data without a direction stays absent.
void FillViewingData(const ViewingData& data, ZYNX::PBIUniverse* record) {
  // mutable_viewing_data() creates the message, so it is called inside the branches. Fetched once
  // in advance, it would be present even without a vector.
  if (auto front = Specified(data, &ViewingData::FrontVector)) {
    ConvertVectorToPBVector(*front, record->mutable_viewing_data()->mutable_front_vector());
  }
  if (auto up = Specified(data, &ViewingData::UpVector)) {
    ConvertVectorToPBVector(*up, record->mutable_viewing_data()->mutable_up_vector());
  }
  if (auto north = Specified(data, &ViewingData::NorthVector)) {
    ConvertVectorToPBVector(*north, record->mutable_viewing_data()->mutable_north_vector());
  }
}

// The caller has already added the record to the list, so a property whose value cannot be stored
// remains there with its key alone.
void FillCustomData(const ZYNXExporterContext& context, const UTF8String& key, const Variant& value,
                    ZYNX::PBCustomProperty* record) {
  using Type = Variant::ValueTypeEnum;
  record->set_key(Text(key));
  // There is no default case: a type that is not listed leaves the value unset.
  switch (value.Type()) {
    case Type::kNone:
      return ReporterOf(context).Warning("CustomData Key doesn't have a value: " + key);
    case Type::kInt:
      return record->mutable_value()->set_int_value(value.IntValue());
    case Type::kLong:
      return record->mutable_value()->set_long_value(value.LongValue());
    case Type::kBool:
      return record->mutable_value()->set_bool_value(value.BoolValue());
    case Type::kFloat:
      return record->mutable_value()->set_float_value(value.FloatValue());
    case Type::kDouble:
      return record->mutable_value()->set_double_value(value.DoubleValue());
    case Type::kAString:
      return record->mutable_value()->set_a_string_value(Text(value.AStringValue()));
    case Type::kWString:
      // Text() gives UTF-8 for this kind too. Which kind of string it was shows in the field that
      // is set.
      return record->mutable_value()->set_w_string_value(Text(value.WStringValue()));
    case Type::kTime:
      ConvertZYNTimeToPBTimestamp(record->mutable_value()->mutable_time_value(), value.TimeValue());
      return;
    case Type::kBlob:
      // The bytes go in unchanged, without Text(), because a blob need not be valid UTF-8.
      return record->mutable_value()->set_blob_value(value.BlobValue().Buffer(),
                                                     value.BlobValue().Size());
    case Type::kIdSet:
      // Tested before mutable_value(), which would create the value. An empty set thus ends like
      // kNone, with a key and no value, but without a warning.
      if (value.IdSetValue().IsEmpty()) return;
      return ConvertIdSetToPBIdSet(value.IdSetValue(),
                                   record->mutable_value()->mutable_idset_value());
  }
}

void ConvertIUniverseToPBIUniverse(const ZYNXExporterContext& context, const IUniverse& universe,
                                   ZYNX::PBIUniverse* record) {
  if (auto color = Specified(universe, &IUniverse::DefaultCurveColor)) {
    ConvertColorToPBColor(*color, record->mutable_default_curve_color());
  }
  if (auto color = Specified(universe, &IUniverse::DefaultSurfaceColor)) {
    ConvertColorToPBColor(*color, record->mutable_default_surface_color());
  }
  if (auto data = Specified(universe, &IUniverse::ViewingData)) FillViewingData(*data, record);
  for (std::uint64_t i = 0; i < universe.CustomDataCount(); ++i) {
    UTF8String key;
    Variant value;
    // The record is added after the read has succeeded, so a failed read leaves no empty entry.
    // Later properties then have a lower index in the record than in the universe.
    if (universe.CustomDataAt(i, key, value) == kSpecified) {
      FillCustomData(context, key, value, record->add_custom_data());
    }
  }
  if (auto origin = Specified(universe, &IUniverse::TextureUVOriginType)) {
    record->set_testure_uv_origin_type(ConvertZYNTextureUVOriginToPBTextureUVOriginType(*origin));
  }
  if (const IDomainProjectContext* project = universe.DomainProjectContext()) {
    // The message becomes present as soon as there is a project, even one with neither unit ids
    // nor a history.
    FillProjectContext(context, *project, record->mutable_aec_project_context());
  }
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const IUniverse& universe) {
  // A second universe would not be stored, and the ids of its histories would name the first one's.
  if (root_.fields().has_universe_file_path()) return;
  ZYNX::PBIUniverse record;
  ConvertIUniverseToPBIUniverse(context_, universe, &record);
  // The path is set once the archive has the record, so the root does not name an entry that could
  // not be added. After a failure it stays unset, and a later call is not turned away above.
  if (AddRecordToArchive(Serialize(record), UniverseRecordName())) {
    root_.fields().set_universe_file_path(Text(UniverseRecordName()));
  }
}

}  // namespace ZYN
