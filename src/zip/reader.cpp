/*
 * Looks up entries by name and opens them as streams. The constructor indexes the directory, and
 * Open locates the data through one read-ahead window shared by all entries, so opening small ones
 * in file order saves reads.
 */
#include "zip/reader.h"

#include <optional>
#include <utility>

#include "zip/format.h"
#include "zip/raw_data.h"

namespace ZYN::zip {

Reader::Reader(File file, std::optional<std::string_view> only)
    : file_(std::move(file)),
      file_size_(file_.RegularSize().value_or(0)),
      directory_(only ? FindInDirectory(file_, file_size_, *only)
                      : ReadDirectory(file_, file_size_)),
      in_use_(std::make_unique<bool[]>(directory_.entries.size())) {
  names_.Reserve(directory_.entries.size());
  first_of_name_.reserve(directory_.entries.size());
  for (const Entry& entry : directory_.entries) first_of_name_.push_back(names_.Add(entry.name));
}

const Entry* Reader::Find(std::string_view name) const {
  const std::vector<Entry>& entries = directory_.entries;
  // With names a, b, a, a search for a right after b must not stop at the third entry, but go to
  // the index for the first.
  if (next_ < entries.size() && first_of_name_[next_] && entries[next_].name == name) {
    return &entries[next_++];
  }
  const std::optional<std::size_t> position = names_.Find(name);
  if (!position) return nullptr;
  next_ = *position + 1;
  return &entries[*position];
}

std::unique_ptr<EntryStream> Reader::Open(const Entry& entry) {
  bool& in_use = in_use_[static_cast<std::size_t>(&entry - directory_.entries.data())];
  // The low byte holds the version, so 0x0314 counts as 20; the high byte tells the host system.
  if (in_use || (entry.flags & kEncryptedFlag) || (entry.version_needed & 0xFF) > kFormatVersion) {
    return nullptr;
  }
  std::optional<RawData> data = RawData::Locate(file_, file_size_, entry, ahead_);
  if (!data) return nullptr;
  std::unique_ptr<EntryStream> stream(new EntryStream(entry, std::move(*data), in_use));
  return stream->Start() ? std::move(stream) : nullptr;
}

}  // namespace ZYN::zip
