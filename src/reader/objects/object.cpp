/*
 * Converts the metadata that object records share: extension data, change key, property ids and
 * AEC domain data. ObjectMetadata::Load fills the fields through the helpers above it, and
 * ExtensionData later looks up one content by type id. Load passes the context on for converting
 * id paths and resolving file references, so it has to be available before loading.
 */
#include "reader/objects/object.h"

#include "reader/objects/aec.h"

namespace ZYN {
namespace {

ExtensionDataContent ContentOf(const ZYNXImporterContext* context,
                               const ZYNX::PBExtensionDataContent& record) {
  using PathType = ExtensionDataContent::ObjectPathTypeEnum;
  ExtensionDataContent content;
  content.SetTypeId(TextOf(record.type_id()));
  if (record.has_object_path()) {
    // Every other path type, including one left at its default, is taken as an occurrence path.
    const bool persistent =
        record.object_path_type() == ZYNX::PBExtensionDataContent::PERSISTENT_ID_PATH;
    content.SetObjectPath(ConvertPBIdSetToZYNIdSet(context, record.object_path()),
                          persistent ? PathType::kPersistentIdPath : PathType::kOccurrencePath);
  }
  content.SetLengthUnit(ConvertPBUnitTypeToZYNUnitType(record.length_unit()));
  if (record.has_transform()) content.SetTransform(MatrixOf(record.transform()));
  content.SetData(BytesOf(record.data()));
  for (const auto& reference : record.file_references()) {
    // The resolved reference goes through the context first and is normalized afterwards; the
    // source reference is only normalized.
    content.AddFileReference(
        NormalizeEntryPath(WideTextOf(reference.source_file_ref())),
        NormalizeEntryPath(ResolveFileReference(context, TextOf(reference.resolved_file_ref()))));
  }
  return content;
}

// The first content of a type id counts.
std::map<UTF8String, ExtensionDataContent> ConvertPBExtensionDataToZYNExtensionData(
    const ZYNXImporterContext* context, const ZYNX::PBIObject& record) {
  std::map<UTF8String, ExtensionDataContent> contents;
  for (const ZYNX::PBExtensionDataContent& entry : record.extension_data()) {
    // A repeated type id is still converted in full, but try_emplace then discards the result and
    // keeps the earlier entry.
    contents.try_emplace(TextOf(entry.type_id()), ContentOf(context, entry));
  }
  return contents;
}

template <typename Data, typename Record>
std::unique_ptr<IDomainData> DomainDataOf(const ZYNXImporterContext& context,
                                          const Record& record) {
  auto data = std::make_unique<Data>(TextOf(record.iaec_domain_data().domain_data().owner_id()));
  data->LoadData(record, context);
  return data;
}

}  // namespace

void ObjectMetadata::Load(const ZYNXImporterContext& context, const ZYNX::PBIObject& record) {
  extension_data = ConvertPBExtensionDataToZYNExtensionData(&context, record);
  change_key = OptionalOf(record.has_change_key(), TextOf(record.change_key()));
  property_ids = StoredIds(record.property_ids());
  // Object data wins if a record has both kinds. With neither, domain_data stays null, and that is
  // what the object's DomainData getter returns.
  if (record.has_aec_object_data()) {
    domain_data = DomainDataOf<ZYNXAECObjectData>(context, record.aec_object_data());
  } else if (record.has_aec_type_object_data()) {
    domain_data = DomainDataOf<ZYNXAECTypeObjectData>(context, record.aec_type_object_data());
  }
}

// Copies the stored content out, and leaves `content` untouched if the type id is unknown.
IsValueSpecifiedEnum ObjectMetadata::ExtensionData(const UTF8String& type_id,
                                                   ExtensionDataContent& content) const {
  const auto found = extension_data.find(type_id);
  if (found == extension_data.end()) return kNotSpecified;
  content = found->second;
  return kSpecified;
}

}  // namespace ZYN
