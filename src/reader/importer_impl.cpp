#include "reader/importer_impl.h"

#include <utility>

#include "container/records.h"
#include "container/root.h"
#include "reader/fields.h"
#include "reader/objects/properties.h"
#include "reader/objects/universe.h"

namespace ZYN {

ZYNXImporterBaseImpl::ZYNXImporterBaseImpl(UTF16String path) : path_(std::move(path)) {}
ZYNXImporterBaseImpl::~ZYNXImporterBaseImpl() = default;

void ZYNXImporterBaseImpl::Load() {
  ObjectCollector* collector = context_.ObjCollector();
  if (!collector) throw GeneralException("Load needs an object collector in the context.");
  // A second universe would free the owner histories that the first load's objects point to.
  if (root_read_) throw GeneralException("An importer loads only once.");

  const Reporter reporter = ReporterOf(context_);
  ZYNXArchive archive(path_, /*read_only=*/true,
                      [&reporter](ArchiveProblem problem, const UTF8String& subject) {
                        reporter.Error(problem, subject);
                      });
  RootRecord root;
  if (!ReadRecord(archive, RootRecordName(), reporter, root)) return;
  root_read_ = true;

  // Objects need both: they look up owner histories and resolve side files while they load.
  LoadUniverse(root.fields(), archive);
  context_.SetTempFolder(archive.ExtractReferenceFiles());

  for (const RootRecord::Row& row : root.rows()) {
    if (auto object = CreateObject(row.kind, TextOf(row.record_name), archive)) {
      collector->AddObject(object.release());
    }
  }
  LoadMetaData(root.fields());
}

void ZYNXImporterBaseImpl::LoadUniverse(const ZYNX::PBRoot& root, ZYNXArchive& archive) {
  const Reporter reporter = ReporterOf(context_);
  if (ZYNX::PBIUniverse record;
      root.has_universe_file_path() &&
      ReadRecord(archive, TextOf(root.universe_file_path()), reporter, record)) {
    auto universe = std::make_unique<ZYNXUniverse>();
    universe->Load(record, context_);
    universe_ = std::move(universe);
  }
  if (root.has_property_database_file_path()) {
    LoadPropertyDatabase(TextOf(root.property_database_file_path()), archive);
  }
  if (root.has_snapshot_stream_file_path()) {
    UTF8String blob =
        ReadSnapshotStreamRecord(TextOf(root.snapshot_stream_file_path()), archive, reporter);
    if (!blob.IsEmpty()) {
      snapshot_stream_ = std::make_unique<SnapshotStream>();
      snapshot_stream_->SetBlob(std::move(blob));
    }
  }
}

void ZYNXImporterBaseImpl::LoadPropertyDatabase(const UTF8String& record_name,
                                                ZYNXArchive& archive) {
  // The writer names the record also when it was given no database.
  if (!archive.OpenRecord(record_name)) return;
  const Reporter reporter = ReporterOf(context_);
  LoadedProperties loaded;
  if (!ReadRecord(archive, record_name, reporter, loaded)) return;

  if (universe_) {
    for (auto& property : loaded.properties) {
      // Two keys can hold the same id, and then the database keeps the first.
      if (!universe_->PropertyDatabase()->AddProperty(property.release())) loaded.complete = false;
    }
  } else if (!loaded.properties.empty()) {
    loaded.complete = false;
  }
  if (!loaded.complete) reporter.Error(kEntryNotRead, record_name);
}

}  // namespace ZYN
