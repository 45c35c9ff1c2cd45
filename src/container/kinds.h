// The codes by which the object table and change sets tell the kinds of objects apart.

#pragma once

#include <string>

#include <zyn/changes.h>
#include <zyn/strings.h>

#include "zynx_root.pb.h"

namespace ZYN {

using ObjectKind = ZYNX::PBSCODelegate::PBSCOType;
using Kinds = ZYNX::PBSCODelegate;

// "PART@<SHA-1 of the id>.zx". Readers never compute it: they take it from the table.
UTF8String MakeRecordName(ObjectKind kind, const UTF8String& object_id);

// The kinds of deleted objects. Lights, MaterialX styles and animations become unknown either way.
ObjectKind ConvertZYNSCOTypeToPBSCOType(SCOTypeEnum type);
SCOTypeEnum ConvertPBSCOTypeToZYNSCOType(ObjectKind kind);

// The deprecated list of deletions without a kind, which framework 11 still reads and writes.
const google::protobuf::RepeatedPtrField<std::string>& LegacyDeletedIds(
    const ZYNX::PBDeltaMetaData& delta);
void AddLegacyDeletedId(std::string object_id, ZYNX::PBDeltaMetaData& delta);

}  // namespace ZYN
