/*
 * Keeps the state that the steps of one import share, behind a pointer so that the public header
 * need not show it. The caller sets the collector before the load, and the load then sets the temp
 * folder and reads the rest.
 */
#include <utility>

#include <zynx/importer_context.h>

namespace ZYN {

struct ZYNXImporterContext::State {
  // Neither this nor the event manager is owned, so both must outlive their use through the
  // context.
  ObjectCollector* collector = nullptr;
  const EventManager* event_manager = nullptr;
  UTF16String temp_folder;
  UTF8String object_id_prefix;
  OwnerHistories owner_histories;
};

ZYNXImporterContext::ZYNXImporterContext() : state_(std::make_unique<State>()) {}

// Extracted side files go with the context, so paths into the folder are dead afterwards. An empty
// name means that no folder was set.
ZYNXImporterContext::~ZYNXImporterContext() {
  if (!state_->temp_folder.IsEmpty()) IOUtil::RemoveAll(UTF8String(state_->temp_folder));
}

ObjectCollector* ZYNXImporterContext::ObjCollector() const { return state_->collector; }
void ZYNXImporterContext::SetObjectCollector(ObjectCollector* collector) {
  state_->collector = collector;
}

const EventManager* ZYNXImporterContext::GetEventManager() const { return state_->event_manager; }
void ZYNXImporterContext::SetEventManager(const EventManager* manager) {
  state_->event_manager = manager;
}

const UTF8String& ZYNXImporterContext::ObjectIdPrefix() const { return state_->object_id_prefix; }
void ZYNXImporterContext::SetObjectIdPrefix(const UTF8String& prefix) {
  state_->object_id_prefix = prefix;
}

UTF16String ZYNXImporterContext::TempFolder() const { return state_->temp_folder; }
void ZYNXImporterContext::SetTempFolder(UTF16String folder) {
  state_->temp_folder = std::move(folder);
}

// A const context still gives a writable map, because constness ends at the state_ pointer.
ZYNXImporterContext::OwnerHistories& ZYNXImporterContext::OwnerHistoryMap() const {
  return state_->owner_histories;
}

}  // namespace ZYN
