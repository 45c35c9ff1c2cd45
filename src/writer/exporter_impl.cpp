/*
 * Turns host objects into serialised records, puts them into an archive and keeps a root record
 * that names them. An object's record goes through WriteObject, which also enters it in the root's
 * object table; the snapshot stream gets a path field in the root instead. ExportRoot stores the
 * root once, so whatever changes the root or the metadata has to come before it. The derived
 * exporters gather metadata and hand it to the root just before that. The destructor adds the
 * referenced files, or abandons the archive.
 */
#include "writer/exporter_impl.h"

#include <chrono>
#include <utility>

#include "writer/fields.h"
#include "zynx_snapshot_stream.pb.h"

namespace ZYN {
namespace {

// The first framework that reads the kinds of deleted objects.
constexpr int kVersionWithDeleteContext = 12;

// The version is joined with dots, so 3, 1 and 4 give "3.1.4", and the date keeps whole seconds.
void FillPBRootHeader(ZYNX::PBRootHeader* header) {
  header->set_zyn_version(Text(StringUtil::FromInt(Version::MajorVersion(), "%d") + "." +
                               StringUtil::FromInt(Version::MinorVersion(), "%d") + "." +
                               StringUtil::FromInt(Version::PointVersion(), "%d")));
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  header->mutable_date()->set_seconds(std::chrono::floor<std::chrono::seconds>(now).count());
  header->mutable_third_party_version()->set_gmk_major(
      ConvertZYNVersionToGMKMajorVersion(Version::MajorVersion()));
}

// A missing value stays missing, so a failed serialisation remains distinct from an empty record,
// which becomes one empty piece.
std::optional<std::vector<std::string>> InOnePiece(std::optional<std::string> bytes) {
  std::optional<std::vector<std::string>> pieces;
  if (bytes) pieces.emplace().push_back(std::move(*bytes));
  return pieces;
}

}  // namespace

ZYNXExporterBaseImpl::ZYNXExporterBaseImpl(const UTF16String& path)
    : archive_(path, /*read_only=*/false,
               [this](ArchiveProblem problem, const UTF8String& subject) {
                 ReportWriteOutProblem(problem, subject);
               }) {}

// The exception count is compared with the one at construction, not with zero, because an exporter
// may live wholly inside a cleanup that runs during unwinding: built at 1 and destroyed at 1, it
// still keeps its archive.
ZYNXExporterBaseImpl::~ZYNXExporterBaseImpl() {
  // An export that was cut short must not replace a good file with one that cannot be loaded.
  if (!root_exported_ && std::uncaught_exceptions() > exceptions_at_start_) {
    archive_.Abandon();
    return;
  }
  try {
    // Converters add to these lists while objects are exported, so they are read here, when no
    // export can follow.
    for (const auto& [source, entry] : context_.TextureRefFiles()) archive_.AddFile(source, entry);
    for (const auto& [source, entry] : context_.ExtensionDataRefFiles()) {
      archive_.AddFile(source, entry);
    }
  } catch (...) {
    // An exception that left the destructor would end the program, so the archive is given up
    // instead.
    archive_.Abandon();
  }
}

void ZYNXExporterBaseImpl::ReportWriteOutProblem(ArchiveProblem problem,
                                                 const UTF8String& subject) const noexcept {
  try {
    ReporterOf(context_).Error(problem, subject);
  } catch (...) {
    // This runs inside a destructor, and there is nobody else to tell.
  }
}

void ZYNXExporterBaseImpl::ExportRoot() {
  if (root_exported_) return;
  FillPBRootHeader(root_.fields().mutable_header());
  if (!root_.Store(archive_, std::string(RootRecordName().View()))) {
    ReporterOf(context_).Warning("ZYN Root object can't be Serialized To String");
  }
  // Set even when Store fails: a later call does not try again, and the destructor does not take
  // the export for one cut short.
  root_exported_ = true;
}

void ZYNXExporterBaseImpl::Consume(const SnapshotStream& stream) {
  const UTF8String& blob = stream.Blob();
  if (blob.IsEmpty()) return;
  ZYNX::PBSnapshotStream record;
  record.set_blob(blob.Data(), blob.Length());
  // The root names the stream only once it has serialised, so the path does not point to a record
  // that could not be made.
  if (AddRecordToArchive(Serialize(record), SnapshotStreamRecordName())) {
    root_.fields().set_snapshot_stream_file_path(Text(SnapshotStreamRecordName()));
  }
}

void ZYNXExporterBaseImpl::WriteObject(std::optional<std::string> bytes, const IObject& object,
                                       ObjectKind kind) {
  WriteObject(InOnePiece(std::move(bytes)), object, kind);
}

void ZYNXExporterBaseImpl::WriteObject(std::optional<std::vector<std::string>> pieces,
                                       const IObject& object, ObjectKind kind) {
  const UTF8String id = object.Id();
  const std::string stored_id = Text(id);
  // A changed id is reported but still used: the record name and the table row both take the
  // stored form, so they agree.
  if (stored_id != id.View()) ReporterOf(context_).Error(kIdNotValid, UTF8String(stored_id));

  const UTF8String name = MakeRecordName(kind, UTF8String(stored_id));
  // Returning here keeps an object without a record out of the object table.
  if (!pieces) return ReporterOf(context_).Error(kEntryNotWritten, name);
  const std::string record_name(name.View());
  root_.RegisterObject(stored_id, kind, record_name,
                       archive_.AddRecord(std::move(*pieces), record_name));
}

bool ZYNXExporterBaseImpl::AddRecordToArchive(std::optional<std::string> bytes,
                                              const UTF8String& name) {
  return AddRecordToArchive(InOnePiece(std::move(bytes)), name);
}

bool ZYNXExporterBaseImpl::AddRecordToArchive(std::optional<std::vector<std::string>> pieces,
                                              const UTF8String& name) {
  if (!pieces) {
    ReporterOf(context_).Error(kEntryNotWritten, name);
    return false;
  }
  static_cast<void>(archive_.AddRecord(std::move(*pieces), std::string(name.View())));
  return true;
}

void ZYNXExporterImpl::ExportRoot() {
  // The root's message takes ownership. The test matters on a second call, when passing null would
  // clear the metadata already there.
  if (metadata_) root_.fields().set_allocated_full_metadata(metadata_.release());
  ZYNXExporterBaseImpl::ExportRoot();
}

void ZYNXExporterImpl::Export(const IFile& file) {
  if (metadata_ && file.IsRoot()) metadata_->set_root_object_id(Text(file.Id()));
  ZYNXExporterBaseImpl::Export(file);
}

void ZYNXUpdateExporterImpl::ExportRoot() {
  if (metadata_) root_.fields().set_allocated_delta_metadata(metadata_.release());
  ZYNXExporterBaseImpl::ExportRoot();
}

void ZYNXUpdateExporterImpl::ObjectWritten(const UTF8String& object_id) {
  if (metadata_) metadata_->add_updated_object_ids(Text(object_id));
}

void ZYNXUpdateExporterImpl::Consume(const UTF8String& object_id,
                                     const EntityAttributes& attributes) {
  if (!metadata_) return;
  ZYNX::PBDeltaMetaData::PBEntityAttributes* record = metadata_->add_entity_attributes();
  record->set_object_id(Text(object_id));
  record->set_visible(attributes.Visible());
  record->set_override_sub_entity_styles(attributes.OverrideSubEntityStyles());
  if (!attributes.Styles().IsEmpty()) {
    ConvertIdSetToPBIdSet(attributes.Styles(), record->mutable_styles());
  }
  // Identity is left out, so a missing matrix here stands for no transform.
  if (!attributes.Transform().IsIdentity()) {
    ConvertMatrix3dToPBMatrix3d(attributes.Transform(), record->mutable_matrix());
  }
}

void ZYNXUpdateExporterImpl::Delete(const UTF8String& object_id, const DeleteContext& context) {
  if (!metadata_) return;
  // The version is read on each call and decides the form: 11 gets a bare id, 12 a record that
  // also holds the type.
  if (Context().ZYNVersionFor3P() < kVersionWithDeleteContext) {
    AddLegacyDeletedId(Text(object_id), *metadata_);
    return;
  }
  ZYNX::PBDeltaMetaData::PBDeletedObject* record = metadata_->add_deleted_objects();
  record->set_deleted_object_id(Text(object_id));
  record->mutable_delete_context()->set_sco_type(ConvertZYNSCOTypeToPBSCOType(context.SCOType()));
}

}  // namespace ZYN
