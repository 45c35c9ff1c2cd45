#include <cstddef>
#include <map>

#include <zynx/exporter_context.h>

#include "container/conversions.h"

namespace ZYN {
namespace {

// Gives each source file an entry name of its own inside one folder of the container. Files keep
// their names; the second of a name goes into the sub-folder "1", the third into "2". Letter case
// does not tell names apart, because it may not where the files are extracted.
class SideFolder {
 public:
  explicit SideFolder(UTF16String name) : name_(std::move(name)) {}

  UTF16String Add(const UTF16String& source_path) {
    const auto [entry, is_new] = entries_.try_emplace(source_path);
    if (is_new) {
      entry->second = NewEntryName(StringUtil::ExtractFileName(source_path));
      files_.emplace_back(source_path, entry->second);
    }
    return entry->second;
  }

  const ZYNXExporterContext::RefFiles& files() const { return files_; }

 private:
  UTF16String NewEntryName(const UTF16String& file_name) {
    UTF16String key = file_name;
    key.ToLower();
    std::size_t& count = name_counts_[key];
    // Directly in the folder, a name of digits could be taken by a numbered sub-folder.
    if (count == 0 && key.View().find_first_not_of(u"0123456789") == std::u16string_view::npos) {
      count = 1;
    }
    UTF16String folder = name_;
    if (count > 0) {
      folder = IOUtil::AppendFilePath(folder, UTF16String(StringUtil::FromSizet(count, "%llu")));
    }
    ++count;
    return NormalizeEntryPath(IOUtil::AppendFilePath(folder, file_name));
  }

  UTF16String name_;
  ZYNXExporterContext::RefFiles files_;
  std::map<UTF16String, UTF16String> entries_;      // by source path
  std::map<UTF16String, std::size_t> name_counts_;  // by file name in lower case
};

}  // namespace

struct ZYNXExporterContext::State {
  int version_for_third_parties = Version::MajorVersion();
  IdSet supported_extensions;
  const ModelingServiceSettings* modeling_settings = nullptr;
  const EventManager* event_manager = nullptr;
  SideFolder textures{TextureFileRefsFolder()};
  SideFolder extension_data{ExtDataFileRefsFolder()};
  std::unordered_map<const OwnerHistoryData*, UTF8String> owner_history_ids;
};

ZYNXExporterContext::ZYNXExporterContext() : state_(std::make_unique<State>()) {}
ZYNXExporterContext::~ZYNXExporterContext() = default;

int ZYNXExporterContext::ZYNVersionFor3P() const { return state_->version_for_third_parties; }
void ZYNXExporterContext::SetZYNVersionFor3P(int version) {
  state_->version_for_third_parties = version;
}

const IdSet& ZYNXExporterContext::SupportedExtensions() const {
  return state_->supported_extensions;
}
void ZYNXExporterContext::SetSupportedExtensions(IdSet type_ids) {
  state_->supported_extensions = std::move(type_ids);
}

const ModelingServiceSettings* ZYNXExporterContext::ModelingSettings() const {
  return state_->modeling_settings;
}
void ZYNXExporterContext::SetModelingSettings(const ModelingServiceSettings* settings) {
  state_->modeling_settings = settings;
}

const EventManager* ZYNXExporterContext::GetEventManager() const { return state_->event_manager; }
void ZYNXExporterContext::SetEventManager(const EventManager* manager) {
  state_->event_manager = manager;
}

UTF16String ZYNXExporterContext::AddTextureRefFile(const UTF16String& source_path) {
  return state_->textures.Add(source_path);
}
UTF16String ZYNXExporterContext::AddExtensionDataRefFile(const UTF16String& source_path) {
  return state_->extension_data.Add(source_path);
}

const ZYNXExporterContext::RefFiles& ZYNXExporterContext::TextureRefFiles() const {
  return state_->textures.files();
}
const ZYNXExporterContext::RefFiles& ZYNXExporterContext::ExtensionDataRefFiles() const {
  return state_->extension_data.files();
}

std::unordered_map<const OwnerHistoryData*, UTF8String>&
ZYNXExporterContext::OwnerHistoryToHistoryContextIdMap() const {
  return state_->owner_history_ids;
}

}  // namespace ZYN
