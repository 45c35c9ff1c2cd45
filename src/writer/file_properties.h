/*
 * Declares the converter that copies a file's properties into a record.
 */
#pragma once

#include <zyn/file_properties.h>

#include "zynx_file_properties.pb.h"

namespace ZYN {

void ConvertFilePropertiesToPB(const FileProperties& properties, ZYNX::PBFileProperties* record);

}  // namespace ZYN
