#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "zip/directory.h"
#include "zip/entry_stream.h"
#include "zip/name_index.h"
#include "zip/os.h"
#include "zip/raw_data.h"

namespace ZYN::zip {

// Reads an archive from a file that may be damaged or hostile. Only the directory is kept in
// memory.
class Reader {
 public:
  // A file that is no ZIP archive has no entries. Given a name, it knows only the first entry of
  // that name, and reads the directory no further.
  explicit Reader(File file, std::optional<std::string_view> only = std::nullopt);
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  const Directory& directory() const { return directory_; }

  // The first entry of exactly this name, or null. Cheapest for names asked in directory order.
  const Entry* Find(std::string_view name) const;

  // `entry` must be one of this reader's, and the reader must outlive the stream. Null when the
  // entry is encrypted, needs a later version of the format or an unknown method, does not lie
  // within the file, or already has a stream.
  std::unique_ptr<EntryStream> Open(const Entry& entry);

 private:
  File file_;
  std::uint64_t file_size_;
  const Directory directory_;
  NameIndex names_;
  std::vector<bool> first_of_name_;  // one for each entry
  // Where a search starts. A file's records are mostly asked for in the order in which they were
  // written, and comparing one name there spares a random look into a large index.
  mutable std::size_t next_ = 0;
  std::unique_ptr<bool[]> in_use_;  // one for each entry
  ReadAhead ahead_;
};

}  // namespace ZYN::zip
