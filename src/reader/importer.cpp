/*
 * Backs the public importer with two separate paths: a quick query that reads only the root
 * record, and a full load that ends by finding the root object. The query opens its own archive
 * and touches neither the context nor the collector, so it works without a load. A load needs a
 * collector in the context first, and the root id can be looked up only once that collector is
 * filled.
 */
#include <algorithm>
#include <optional>

#include <zynx/importer.h>

#include "container/records.h"
#include "container/root.h"
#include "reader/importer_impl.h"
#include "reader/references.h"

namespace ZYN {

class ZYNXFileQueryResult : public FileQueryResult {
 public:
  // Takes the short way if the root record itself says whether it lists assemblies. Otherwise it
  // reads the same record again in full and searches the rows, where a single one of kind ASSEMBLY
  // or INSTANCE is enough.
  void QueryContainer(const UTF16String& path) {
    ZYNXArchive archive = ZYNXArchive::ForRecord(path, RootRecordName());
    RootQuery query;
    valid_ = ReadRecord(archive, RootRecordName(), Reporter(), query);
    if (!valid_) return;
    if (const std::optional<bool> lists = query.lists_assembly()) {
      contains_assembly_ = *lists;
      return;
    }
    RootRecord root;
    ReadRecord(archive, RootRecordName(), Reporter(), root);
    contains_assembly_ = std::any_of(root.rows().begin(), root.rows().end(), [](const auto& row) {
      return row.kind == Kinds::ASSEMBLY || row.kind == Kinds::INSTANCE;
    });
  }

  IsValueSpecifiedEnum IsValidFile(bool& valid) const override { return AnswerWith(valid_, valid); }
  IsValueSpecifiedEnum ContainsAssembly(bool& contains) const override {
    return AnswerIf(valid_, contains_assembly_, contains);
  }

 private:
  bool valid_ = false;
  bool contains_assembly_ = false;
};

class ZYNXImporterImpl : public ZYNXImporterBaseImpl {
 public:
  using ZYNXImporterBaseImpl::ZYNXImporterBaseImpl;

  // Null until a load has reached its last step, and also after it if the collector has no IFile
  // under the root id.
  RootId* RootObjectId() const { return root_id_.get(); }

  FileQueryResult* QueryFile() {
    if (!query_result_) {
      // Stored first, so that after an exception the next call answers "not valid".
      query_result_ = std::make_unique<ZYNXFileQueryResult>();
      query_result_->QueryContainer(path_);
    }
    return query_result_.get();
  }

 private:
  void LoadMetaData(const ZYNX::PBRoot& root) override {
    if (!root.has_full_metadata()) {
      AssertOption::IsAssertEnabled();
      throw GeneralException("no full meta data.");
    }
    const UTF8String id = MakeObjectId(&Context(), TextOf(root.full_metadata().root_object_id()));
    // A null from the query stays null through the cast, so a missing object and one of another
    // type both leave root_id_ empty without an error.
    if (const auto* file = dynamic_cast<const IFile*>(Context().ObjCollector()->QueryObject(id))) {
      root_id_ = std::make_unique<RootId>(file);
    }
  }

  std::unique_ptr<RootId> root_id_;
  std::unique_ptr<ZYNXFileQueryResult> query_result_;
};

ZYNXImporter::ZYNXImporter(const UTF16String& path)
    : impl_(std::make_unique<ZYNXImporterImpl>(path)) {}
// Defined here because deleting the implementation needs its complete type, which only this source
// file has.
ZYNXImporter::~ZYNXImporter() = default;

ZYNXImporterContext* ZYNXImporter::Context() const { return &impl_->Context(); }
void ZYNXImporter::Load() { impl_->Load(); }
FileQueryResult* ZYNXImporter::QueryFile() { return impl_->QueryFile(); }
RootId* ZYNXImporter::RootObjectId() const { return impl_->RootObjectId(); }
IUniverse* ZYNXImporter::Universe() const { return impl_->Universe(); }

}  // namespace ZYN
