#pragma once

#include <memory>

#include <zyn/api.h>
#include <zynx/importer_context.h>

#include "container/archive.h"
#include "container/events.h"
#include "container/kinds.h"

namespace ZYN {

inline Reporter ReporterOf(const ZYNXImporterContext& context) {
  return Reporter(context.GetEventManager(), ComponentRoleEnum::kReader);
}

// The load sequence. Full files and change sets differ only in its last step.
class ZYNXImporterBaseImpl {
 public:
  explicit ZYNXImporterBaseImpl(UTF16String path);
  virtual ~ZYNXImporterBaseImpl();

  void Load();

  ZYNXImporterContext& Context() { return context_; }
  IUniverse* Universe() const { return universe_.get(); }
  const SnapshotStream* QuerySnapshotStream() const { return snapshot_stream_.get(); }

 protected:
  // Runs when the collector has all objects.
  virtual void LoadMetaData(const ZYNX::PBRoot& root) = 0;

  const UTF16String path_;

 private:
  // With the property database and the snapshot stream.
  void LoadUniverse(const ZYNX::PBRoot& root, ZYNXArchive& archive);
  void LoadPropertyDatabase(const UTF8String& record_name, ZYNXArchive& archive);

  // Null for a record that cannot be read, which is reported, and for an unknown kind.
  std::unique_ptr<IObject> CreateObject(ObjectKind kind, const UTF8String& record_name,
                                        ZYNXArchive& archive) const;

  ZYNXImporterContext context_;
  std::unique_ptr<IUniverse> universe_;
  std::unique_ptr<SnapshotStream> snapshot_stream_;
  bool root_read_ = false;
};

}  // namespace ZYN
