#pragma once

#include <memory>

#include <zyn/api.h>
#include <zynx/export.h>
#include <zynx/importer_context.h>

namespace ZYN {

class ZYNXImporterImpl;

// Reads a whole model. Give Context() a collector, call Load(), and keep the importer for as long
// as its objects are in use: their side files, owner histories and configuration members go with
// it.
//
// For one thread at a time; importers are independent of each other.
class ZYNX_API ZYNXImporter {
 public:
  // Does not touch the file.
  explicit ZYNXImporter(const UTF16String& path);
  ZYNXImporter(const ZYNXImporter&) = delete;
  ZYNXImporter& operator=(const ZYNXImporter&) = delete;
  // Removes the extracted side files. The objects belong to the collector and stay.
  ~ZYNXImporter();

  // Never null. Lives as long as the importer.
  ZYNXImporterContext* Context() const;

  // Hands every object of the file to the collector, in no particular order. What is missing or
  // damaged is left out and reported to the context's event manager, and to nobody if there is
  // none; that goes for a file that is no ZYNX file, too.
  //
  // Throws FileException if the file is missing or cannot be opened, and GeneralException without a
  // collector, on a second load, and (after delivering its objects) for a change set. When the
  // file has side files and no temporary folder can be made for them, the file system's error
  // reaches the caller; a side file that cannot be extracted is only reported.
  void Load();

  // Reads the file's index only, on the first call; that one throws FileException as Load() does.
  // The importer owns the result.
  FileQueryResult* QueryFile();

  // Both are owned by the importer, and null unless Load() found one.
  RootId* RootObjectId() const;
  IUniverse* Universe() const;

 private:
  std::unique_ptr<ZYNXImporterImpl> impl_;
};

}  // namespace ZYN
