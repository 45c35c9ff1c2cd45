/*
 * Turns a material and the data attached to it into a protobuf record. FillMaterialRecord writes
 * the object part and the material's own fields, then lets the attached data choose, through a
 * visitor, the function for its concrete type. The sets of layers, profiles and pieces run the
 * same functions over their members that also serve a single layer, profile or piece. A value
 * asked for through Specified is written only if the host gives one, so an absent field tells a
 * reader that nothing was specified.
 */
#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "zynx_imaterial.pb.h"

namespace ZYN {
namespace {

// Takes the common base of sets and members, so all six Visit overloads end up here, directly or
// through a member's function. The name is written unconditionally, the description only if
// specified.
void FillMaterialDataPart(const IMaterialData& data, ZYNX::PBIMaterialData* record) {
  if (auto text = Specified(data, &IMaterialData::Description)) {
    record->set_description(Text(*text));
  }
  record->set_name(Text(data.Name()));
}

void FillMaterialLayerData(const IMaterialLayerData& layer, ZYNX::PBIMaterialLayerData* record) {
  using Layer = IMaterialLayerData;
  FillMaterialDataPart(layer, record->mutable_material_data());
  // A layer may come without a material. The id then stays absent instead of becoming an empty
  // string.
  if (auto id = Specified(layer, &Layer::Material)) record->set_material_object_id(Text(*id));
  record->set_layer_thickness(layer.LayerThickness());
  if (auto direction = Specified(layer, &Layer::OffsetDir)) {
    ConvertVectorToPBUnitVector(*direction, record->mutable_offset_direction());
  }
  if (auto offset = Specified(layer, &Layer::StartOffset)) record->set_start_offset(*offset);
  if (auto offset = Specified(layer, &Layer::EndOffset)) record->set_end_offset(*offset);
  // The thickness is a bare number, so its unit is written without a condition, just as the
  // thickness is.
  record->set_layer_thickness_length_unit(
      ConvertZYNUnitTypeToPBUnitType(layer.LayerThicknessLengthUnit()));
  if (auto flag = Specified(layer, &Layer::IsVentilated)) record->set_is_ventilated(*flag);
  if (auto priority = Specified(layer, &Layer::Priority)) record->set_priority(*priority);
  if (auto category = Specified(layer, &Layer::Category)) record->set_category(Text(*category));
}

void FillMaterialPieceData(const IMaterialPieceData& piece, ZYNX::PBIMaterialPieceData* record) {
  using Piece = IMaterialPieceData;
  FillMaterialDataPart(piece, record->mutable_material_data());
  // Asked for directly and not through Specified, unlike the material of a layer or a profile, so
  // the id is set for any piece.
  record->set_material_object_id(Text(piece.Material()));
  if (auto fraction = Specified(piece, &Piece::Fraction)) record->set_fraction(*fraction);
  if (auto category = Specified(piece, &Piece::Category)) record->set_category(Text(*category));
}

// The format has no place for the profile's outline.
void FillMaterialProfileData(const IMaterialProfileData& profile,
                             ZYNX::PBIMaterialProfileData* record) {
  using Profile = IMaterialProfileData;
  FillMaterialDataPart(profile, record->mutable_material_data());
  if (auto id = Specified(profile, &Profile::Material)) record->set_material_object_id(Text(*id));
  // Written even if neither offset below is specified.
  record->set_profile_length_unit(ConvertZYNUnitTypeToPBUnitType(profile.ProfileLengthUnit()));
  if (auto priority = Specified(profile, &Profile::Priority)) record->set_priority(*priority);
  if (auto category = Specified(profile, &Profile::Category)) record->set_category(Text(*category));
  if (auto offset = Specified(profile, &Profile::StartOffset)) record->set_start_offset(*offset);
  if (auto offset = Specified(profile, &Profile::EndOffset)) record->set_end_offset(*offset);
}

// A null member stays as an empty entry, so that the others keep their indices.
template <typename Set, typename Member, typename Record>
void FillMembers(const Set& set, void (*fill)(const Member&, Record*),
                 google::protobuf::RepeatedPtrField<Record>* entries) {
  // The types of member and record are deduced from the function passed as `fill`, so MaterialAt
  // must return a pointer that converts to that function's parameter type.
  for (std::uint64_t i = 0; i < set.MaterialCount(); ++i) {
    // The entry is added before the member is asked for. Members A, null and C give three entries,
    // and C is still found at index 2.
    Record* entry = entries->Add();
    if (const Member* member = set.MaterialAt(i)) fill(*member, entry);
  }
}

// Lives for one AcceptVisitor call in FillMaterialRecord. The using declaration keeps the base's
// overloads of Visit visible, which the overrides declared here would otherwise hide.
class ZYNXMaterialExporter : public MaterialDataVisitor {
 public:
  explicit ZYNXMaterialExporter(ZYNX::PBIMaterial* material) : material_(material) {}

  using MaterialDataVisitor::Visit;

  void Visit(const IMaterialProfileSetData* set) override {
    // The mutable getter marks the sub-message as present, so even a set without members shows in
    // the record which type it was.
    ZYNX::PBIMaterialProfileSetData* record = material_->mutable_material_profile_set_data();
    FillMaterialDataPart(*set, record->mutable_material_data());
    FillMembers(*set, FillMaterialProfileData, record->mutable_material_profiles());
    record->set_profile_length_unit(ConvertZYNUnitTypeToPBUnitType(set->ProfileLengthUnit()));
  }

  void Visit(const IMaterialLayerSetData* set) override {
    ZYNX::PBIMaterialLayerSetData* record = material_->mutable_material_layer_set_data();
    FillMaterialDataPart(*set, record->mutable_material_data());
    FillMembers(*set, FillMaterialLayerData, record->mutable_material_layers());
    // The total is the host's own figure. It is not summed up from the layers, so it may be absent
    // while the layers have thicknesses.
    if (auto thickness = Specified(*set, &IMaterialLayerSetData::TotalThickness)) {
      record->set_total_thickness(*thickness);
    }
    // Set even when the total above is absent.
    record->set_layer_total_thickness_length_unit(
        ConvertZYNUnitTypeToPBUnitType(set->LayerTotalThicknessLengthUnit()));
  }

  void Visit(const IMaterialPieceSetData* set) override {
    ZYNX::PBIMaterialPieceSetData* record = material_->mutable_material_piece_set_data();
    FillMaterialDataPart(*set, record->mutable_material_data());
    FillMembers(*set, FillMaterialPieceData, record->mutable_material_pieces());
  }

  void Visit(const IMaterialProfileData* profile) override {
    // A single profile lands in a field of its own and not in a set with one entry. The same holds
    // for a single layer or piece.
    FillMaterialProfileData(*profile, material_->mutable_material_profile_data());
  }

  void Visit(const IMaterialLayerData* layer) override {
    FillMaterialLayerData(*layer, material_->mutable_material_layer_data());
  }

  void Visit(const IMaterialPieceData* piece) override {
    FillMaterialPieceData(*piece, material_->mutable_material_piece_data());
  }

 private:
  // Borrowed from the caller, which must keep the record alive as long as the visitor.
  ZYNX::PBIMaterial* material_;
};

void FillMaterialRecord(ZYNXExporterContext& context, const IMaterial& material,
                        ZYNX::PBIMaterial* record) {
  ConvertIObjectToPBIObject(context, material, record->mutable_object());
  if (auto text = Specified(material, &IMaterial::Description)) {
    record->set_description(Text(*text));
  }
  if (auto text = Specified(material, &IMaterial::Category)) record->set_category(Text(*text));
  // Data that is not specified and data that is specified but null both end as null here, and the
  // record then gets no material data.
  if (const IMaterialData* data = Specified(material, &IMaterial::MaterialData).value_or(nullptr)) {
    ZYNXMaterialExporter visitor(record);
    data->AcceptVisitor(&visitor);
  }
  // The styles message is created even for an empty set, unlike the optional fields above.
  ConvertIdSetToPBIdSet(material.Styles(), record->mutable_styles());
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const IMaterial& material) {
  ExportAs(Kinds::MATERIAL, material, FillMaterialRecord);
}

}  // namespace ZYN
