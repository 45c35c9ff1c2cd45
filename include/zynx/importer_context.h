#pragma once

#include <memory>
#include <unordered_map>

#include <zyn/api.h>
#include <zynx/export.h>

namespace ZYN {

// The settings of one import, to be made before loading, and the state that its objects share.
class ZYNX_API ZYNXImporterContext {
 public:
  using OwnerHistories =
      std::unordered_map<UTF8String, EditableOwnerHistoryData*, HashUtil::AStringHash>;

  ZYNXImporterContext();
  ZYNXImporterContext(const ZYNXImporterContext&) = delete;
  ZYNXImporterContext& operator=(const ZYNXImporterContext&) = delete;
  // Removes TempFolder() with everything in it.
  ~ZYNXImporterContext();

  // Required, and not owned. Configurations look their members up in it after loading, too.
  ObjectCollector* ObjCollector() const;
  void SetObjectCollector(ObjectCollector* collector);

  // Not owned. It alone learns that a file was loaded only in part.
  const EventManager* GetEventManager() const;
  void SetEventManager(const EventManager* manager);

  // Goes in front of object ids, so that several imports can share a collector. Some references
  // come back without it; docs/hosting.md lists them.
  const UTF8String& ObjectIdPrefix() const;
  void SetObjectIdPrefix(const UTF8String& prefix);

  // Where loading put the side files; empty if there are none. Loading replaces what was set.
  UTF16String TempFolder() const;
  void SetTempFolder(UTF16String folder);

  // The universe's owner histories by their id in the file. The universe owns them. The map's
  // hash is keyed anew in each process, so its order of iteration changes from one process to the
  // next: a host that needs an order sorts by id.
  OwnerHistories& OwnerHistoryMap() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ZYN
