// Loading and exporting through the public classes, in a line each.

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <zynx/zynx.h>

#include "support/containers.h"
#include "support/files.h"
#include "support/host.h"
#include "support/samples.h"

namespace ZYN::test {

// A file that an exporter wrote, with change keys and the extension "extension" switched on.
class Exported {
 public:
  // ExportRoot follows `write`.
  explicit Exported(const std::function<void(ZYNXExporter&)>& write);
  explicit Exported(const IObject& object);

  std::filesystem::path path() const { return folder_ / "exported.zynx"; }
  const std::vector<std::string>& events() const { return events_.lines; }

  template <typename Record>
  Record RecordOf(const std::string& object_id) const {
    return StoredRecord<Record>(path(), RowOf(path(), object_id).file_path());
  }

 private:
  TempFolder folder_;
  EventLog events_;
};

// A full file, loaded.
class Import {
 public:
  explicit Import(const std::filesystem::path& path, const UTF8String& prefix = {});
  explicit Import(const RawFile& file, const UTF8String& prefix = {});

  const ZYNXImporter& importer() const { return *importer_; }
  const Collector& collector() const { return collector_; }
  const std::vector<std::string>& events() const { return events_.lines; }

  // Everything that was loaded.
  Exported ExportAgain() const;

 private:
  void Load(const std::filesystem::path& path, const UTF8String& prefix);

  EventLog events_;
  Collector collector_;
  std::optional<ZYNXImporter> importer_;
};

// A file whose only object is the record "object.zx".
RawFile FileWith(ObjectKind kind, const google::protobuf::Message& record);

// The object that a record becomes. Throws if it is not exactly one, of that interface.
template <typename Interface>
class Loaded : public Import {
 public:
  explicit Loaded(const RawFile& file, const UTF8String& prefix = {}) : Import(file, prefix) {
    const auto& objects = collector().objects();
    if (objects.size() == 1) object_ = dynamic_cast<const Interface*>(objects[0].get());
    if (!object_) throw std::runtime_error("The record did not load as expected.");
  }
  Loaded(ObjectKind kind, const google::protobuf::Message& record, const UTF8String& prefix = {})
      : Loaded(FileWith(kind, record), prefix) {}
  explicit Loaded(const Sample& sample, const UTF8String& prefix = {})
      : Loaded(sample.kind.value(), *sample.record, prefix) {}

  const Interface& operator*() const { return *object_; }
  const Interface* operator->() const { return object_; }

 private:
  const Interface* object_ = nullptr;
};

}  // namespace ZYN::test
