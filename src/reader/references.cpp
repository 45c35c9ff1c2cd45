/*
 * Turns the ids and paths in records into those the host uses, adding the import's prefix or
 * temporary folder when a context is given.
 */
#include "reader/references.h"

#include "container/paths.h"

namespace ZYN {

// With the prefix "a_", the id "7" becomes "a_7"; an empty id becomes the prefix alone.
UTF8String MakeObjectId(const ZYNXImporterContext* context, const UTF8String& id) {
  return context ? context->ObjectIdPrefix() + id : id;
}

IdSet ConvertPBIdSetToZYNIdSet(const ZYNXImporterContext* context, const ZYNX::PBIdSet& record) {
  IdSet ids;
  for (const std::string& id : record.id()) {
    ids.AddWithoutUniquenessCheck(MakeObjectId(context, TextOf(id)));
  }
  return ids;
}

IdSetSet ConvertPBIdSetSetToZYNIdSetSet(const ZYNXImporterContext* context,
                                        const ZYNX::PBIdSetSet& record) {
  IdSetSet sets;
  for (const ZYNX::PBIdSet& set : record.idsets()) {
    sets.AddWithoutUniquenessCheck(ConvertPBIdSetToZYNIdSet(context, set));
  }
  return sets;
}

UTF16String ResolveFileReference(const ZYNXImporterContext* context, const UTF8String& path) {
  const UTF16String folder = context ? context->TempFolder() : UTF16String();
  // With a folder set, "img/a.png" is joined to it, while "../a.png" comes back as stored.
  if (path.IsEmpty() || folder.IsEmpty() || IsAbsolutePath(path.View()) ||
      !StaysInsideFolder(path.View())) {
    return UTF16String(path);
  }
  // Extraction took backslashes for separators too.
  return IOUtil::AppendFilePath(folder, NormalizeEntryPath(UTF16String(path)));
}

}  // namespace ZYN
