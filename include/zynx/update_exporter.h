#pragma once

#include <zyn/api.h>
#include <zynx/export.h>
#include <zynx/exporter.h>

namespace ZYN {

class ZYNXUpdateExporterImpl;

// Writes a change set, under the same rules as ZYNXExporter. Each exported object is also listed as
// updated, except for work planes, axes and points.
//
// Consume and Delete are not virtual: called through a ZYNXExporter they do nothing.
class ZYNX_API ZYNXUpdateExporter : public ZYNXExporter {
 public:
  explicit ZYNXUpdateExporter(const UTF16String& path);
  ~ZYNXUpdateExporter() override;

  using ZYNXExporter::Consume;
  // Records new attributes for an object that the receiver already has.
  void Consume(const UTF8String& object_id, const EntityAttributes& attributes);

  // The object's kind is recorded only in a file for framework version 12 or later.
  void Delete(const UTF8String& object_id, const DeleteContext& context);

 private:
  ZYNXUpdateExporterImpl* Impl();
};

}  // namespace ZYN
