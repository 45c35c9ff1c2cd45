// The two parts that the records of all families begin with.

#pragma once

#include <zyn/object.h>
#include <zynx/exporter_context.h>

#include "zynx_igeometry.pb.h"
#include "zynx_iobject.pb.h"

namespace ZYN {

// Registers the files that the object's extension data refers to with the context.
void ConvertIObjectToPBIObject(ZYNXExporterContext& context, const IObject& object,
                               ZYNX::PBIObject* record);

// Includes the object part.
void ConvertIGeometryToPBIGeometry(ZYNXExporterContext& context, const IGeometry& geometry,
                                   ZYNX::PBIGeometry* record);

}  // namespace ZYN
