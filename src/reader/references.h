// How a record's references to objects and files become the host's. Pass kAsStored in place of the
// context for the ids that do not take the import's prefix.

#pragma once

#include <string>
#include <vector>

#include <zyn/values.h>
#include <zynx/importer_context.h>

#include "reader/fields.h"
#include "zynx_idsetset.pb.h"

namespace ZYN {

inline constexpr const ZYNXImporterContext* kAsStored = nullptr;

UTF8String MakeObjectId(const ZYNXImporterContext* context, const UTF8String& id);

// Order, duplicates and empty sets are kept.
IdSet ConvertPBIdSetToZYNIdSet(const ZYNXImporterContext* context, const ZYNX::PBIdSet& record);
IdSetSet ConvertPBIdSetSetToZYNIdSetSet(const ZYNXImporterContext* context,
                                        const ZYNX::PBIdSetSet& record);

inline IdSet StoredIds(const ZYNX::PBIdSet& record) {
  return ConvertPBIdSetToZYNIdSet(kAsStored, record);
}

template <typename ChildId>
std::vector<ChildId> ChildIdsOf(const ZYNXImporterContext* context, const ZYNX::PBIdSet& record,
                                ChildId (*make)(const UTF8String&)) {
  std::vector<ChildId> children;
  children.reserve(record.id_size());
  for (const std::string& id : record.id()) {
    children.push_back(make(MakeObjectId(context, TextOf(id))));
  }
  return children;
}

// Where the host finds a file that a record names. A relative path names a side file, and is joined
// to the temporary folder. Anything else comes back as stored: an absolute or empty path, one that
// would lead out of the folder, and any path when there is no folder.
UTF16String ResolveFileReference(const ZYNXImporterContext* context, const UTF8String& path);

}  // namespace ZYN
