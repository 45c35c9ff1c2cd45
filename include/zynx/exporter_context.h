#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <zyn/api.h>
#include <zynx/export.h>

namespace ZYN {

// The settings of one export, to be made before the first object, and the state that its objects
// share. Used on the exporter's thread.
class ZYNX_API ZYNXExporterContext {
 public:
  // Source path and entry name of each file, in the order of registration.
  using RefFiles = std::vector<std::pair<UTF16String, UTF16String>>;

  ZYNXExporterContext();
  ZYNXExporterContext(const ZYNXExporterContext&) = delete;
  ZYNXExporterContext& operator=(const ZYNXExporterContext&) = delete;
  ~ZYNXExporterContext();

  // The major version of the framework that is to read the file; the running one by default. It
  // decides the kernel version of bodies and kernel curves, and the form of deletions.
  int ZYNVersionFor3P() const;
  void SetZYNVersionFor3P(int version);

  // Extension data is written for these type ids only; for none by default.
  const IdSet& SupportedExtensions() const;
  void SetSupportedExtensions(IdSet type_ids);

  // Not owned, and must outlive the exporter. Without them no change keys are written.
  const ModelingServiceSettings* ModelingSettings() const;
  void SetModelingSettings(const ModelingServiceSettings* settings);

  // Not owned, and must outlive the exporter. It alone learns that the file was not written.
  const EventManager* GetEventManager() const;
  void SetEventManager(const EventManager* manager);

  // Register a file to travel inside the container, and return its entry name, which is the same
  // for the same path. The file is not read until the exporter is destroyed.
  UTF16String AddTextureRefFile(const UTF16String& source_path);
  UTF16String AddExtensionDataRefFile(const UTF16String& source_path);
  const RefFiles& TextureRefFiles() const;
  const RefFiles& ExtensionDataRefFiles() const;

  // The id that each owner history got when the universe was exported. The records are known by
  // their address, so they must outlive the exporter.
  std::unordered_map<const OwnerHistoryData*, UTF8String>& OwnerHistoryToHistoryContextIdMap()
      const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ZYN
