/*
 * Copies a material message into a ZYNXMaterial and the one data object that matches the message's
 * oneof case. The data is either a single layer, piece or profile, or a set of them, and
 * CreateMaterialData chooses between the six classes. Their constructors do the conversion, and a
 * set builds each member with the constructor of the matching single class. Fields that go through
 * OptionalOf remember that they were absent, while the others are read without a presence test.
 */
#include "reader/objects/materials.h"

namespace ZYN {
namespace {

std::unique_ptr<IMaterialData> CreateMaterialData(const ZYNX::PBIMaterial& record) {
  // There is no `default`, so a compiler with switch warnings on can point out a case that is
  // added to the oneof later.
  switch (record.material_data_case()) {
    case ZYNX::PBIMaterial::kMaterialLayerData:
      return std::make_unique<ZYNXMaterialLayerData>(record.material_layer_data());
    case ZYNX::PBIMaterial::kMaterialLayerSetData:
      return std::make_unique<ZYNXMaterialLayerSetData>(record.material_layer_set_data());
    case ZYNX::PBIMaterial::kMaterialPieceData:
      return std::make_unique<ZYNXMaterialPieceData>(record.material_piece_data());
    case ZYNX::PBIMaterial::kMaterialPieceSetData:
      return std::make_unique<ZYNXMaterialPieceSetData>(record.material_piece_set_data());
    case ZYNX::PBIMaterial::kMaterialProfileData:
      return std::make_unique<ZYNXMaterialProfileData>(record.material_profile_data());
    case ZYNX::PBIMaterial::kMaterialProfileSetData:
      return std::make_unique<ZYNXMaterialProfileSetData>(record.material_profile_set_data());
    case ZYNX::PBIMaterial::MATERIAL_DATA_NOT_SET:
      break;
  }
  // Reached when the record holds no data. The material is still loaded, with null data.
  return nullptr;
}

}  // namespace

// Members are initialized in the order of their declaration, whatever the order written here, so
// keep the two lists alike.
ZYNXMaterialLayerData::ZYNXMaterialLayerData(const ZYNX::PBIMaterialLayerData& record)
    : ZYNXMaterialData(record.material_data()),
      material_id_(TextOf(record.material_object_id())),
      thickness_(record.layer_thickness()),
      offset_direction_(ConvertPBUnitVectorToZYNVector(record.offset_direction())),
      start_offset_(record.start_offset()),
      end_offset_(record.end_offset()),
      unit_(ConvertPBUnitTypeToZYNUnitType(record.layer_thickness_length_unit())),
      ventilated_(OptionalOf(record.has_is_ventilated(), record.is_ventilated())),
      priority_(OptionalOf(record.has_priority(), record.priority())),
      category_(OptionalOf(record.has_category(), WideTextOf(record.category()))) {}

// The fraction is optional, so a stored 0 stays distinct from no fraction at all.
ZYNXMaterialPieceData::ZYNXMaterialPieceData(const ZYNX::PBIMaterialPieceData& record)
    : ZYNXMaterialData(record.material_data()),
      material_id_(TextOf(record.material_object_id())),
      fraction_(OptionalOf(record.has_fraction(), record.fraction())),
      category_(OptionalOf(record.has_category(), WideTextOf(record.category()))) {}

ZYNXMaterialProfileData::ZYNXMaterialProfileData(const ZYNX::PBIMaterialProfileData& record)
    : ZYNXMaterialData(record.material_data()),
      material_id_(TextOf(record.material_object_id())),
      unit_(ConvertPBUnitTypeToZYNUnitType(record.profile_length_unit())),
      priority_(OptionalOf(record.has_priority(), record.priority())),
      category_(OptionalOf(record.has_category(), WideTextOf(record.category()))),
      start_offset_(record.start_offset()),
      end_offset_(record.end_offset()) {}

// The total is taken from the record and not summed: layers of 0.1 and 0.2 with a stored total of
// 0.5 answer 0.5.
ZYNXMaterialLayerSetData::ZYNXMaterialLayerSetData(const ZYNX::PBIMaterialLayerSetData& record)
    : ZYNXMaterialSetData(record.material_data(), record.material_layers()),
      thickness_(record.total_thickness()),
      unit_(ConvertPBUnitTypeToZYNUnitType(record.layer_total_thickness_length_unit())) {}

ZYNXMaterialPieceSetData::ZYNXMaterialPieceSetData(const ZYNX::PBIMaterialPieceSetData& record)
    : ZYNXMaterialSetData(record.material_data(), record.material_pieces()) {}

// Reads the set's own unit; each profile has already taken one from its own record.
ZYNXMaterialProfileSetData::ZYNXMaterialProfileSetData(
    const ZYNX::PBIMaterialProfileSetData& record)
    : ZYNXMaterialSetData(record.material_data(), record.material_profiles()),
      unit_(ConvertPBUnitTypeToZYNUnitType(record.profile_length_unit())) {}

void ZYNXMaterial::Load(const ZYNX::PBIMaterial& record) {
  if (record.has_object()) LoadObject(record.object());
  description_ = OptionalOf(record.has_description(), WideTextOf(record.description()));
  category_ = OptionalOf(record.has_category(), WideTextOf(record.category()));
  // Assigned even when null, so loading again destroys the earlier data and ends any pointer that
  // MaterialData gave out.
  data_ = CreateMaterialData(record);
  // Style ids do take the import's prefix, unlike the material ids inside `data_`. Keep that in
  // mind when comparing or looking up either kind.
  styles_ = PrefixedIds(record.styles());
}

}  // namespace ZYN
