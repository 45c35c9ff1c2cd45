#pragma once

#include <cstddef>
#include <memory>

#include <zyn/api.h>
#include <zynx/export.h>
#include <zynx/importer_context.h>

namespace ZYN {

class ZYNXUpdateImporterImpl;

// Reads a change set, under the same rules as ZYNXImporter. A full file loads too, and leaves the
// three lists empty.
//
// The lists name objects as the file does, without the context's prefix. Their accessors throw
// std::out_of_range past the end.
class ZYNX_API ZYNXUpdateImporter {
 public:
  explicit ZYNXUpdateImporter(const UTF16String& path);
  ZYNXUpdateImporter(const ZYNXUpdateImporter&) = delete;
  ZYNXUpdateImporter& operator=(const ZYNXUpdateImporter&) = delete;
  ~ZYNXUpdateImporter();

  ZYNXImporterContext* Context() const;
  void Load();

  // Both are owned by the importer, and null unless Load() found one.
  IUniverse* Universe() const;
  const SnapshotStream* QuerySnapshotStream() const;

  std::size_t UpdatedObjectsCount() const;
  UTF8String UpdatedObjectAt(std::size_t index) const;

  // The kind is unknown in a file written for framework version 11, and for lights, MaterialX
  // styles and animations.
  std::size_t DeletedObjectsCount() const;
  void DeletedObjectAt(std::size_t index, UTF8String& object_id, DeleteContext& context) const;

  // The style ids inside the attributes do take the prefix.
  std::size_t EntityAttributesCount() const;
  void EntityAttributesAt(std::size_t index, UTF8String& object_id,
                          EntityAttributes& attributes) const;

 private:
  std::unique_ptr<ZYNXUpdateImporterImpl> impl_;
};

}  // namespace ZYN
