/*
 * Checks materials as they are read through IMaterial and as they are written from host objects. A
 * material hands out its content as IMaterialData, which DataOf narrows to a layer, a piece, a
 * profile or a set of these before the tests ask its fields. The sets are read after a trip
 * through import, export and a second import, so that test covers both directions at once. The
 * last test starts from a hand-written host material and looks at the record alone.
 */
#include "support/matchers.h"
#include "zynx_imaterial.pb.h"

namespace ZYN::test {
namespace {

// Narrows the material's data to one kind. Null data and data of another kind both fail the cast
// and throw, so the returned reference is bound to a real object.
template <typename Data>
const Data& DataOf(const IMaterial& material) {
  const auto* data = dynamic_cast<const Data*>(Ask(material, &IMaterial::MaterialData).value());
  if (!data) throw std::runtime_error("The material has no such data.");
  return *data;
}

TEST(MaterialsTest, AMaterialWithoutDataAnswersNullAndIsWrittenWithout) {
  const Loaded<IMaterial> material(SampleNamed("MATERIAL-plain"), "p:");
  EXPECT_EQ(Ask(*material, &IMaterial::Description), u"brushed steel");
  EXPECT_EQ(Ask(*material, &IMaterial::Category), u"metal");
  // The import prefix goes in front of the style ids a material refers to, as it does for the
  // material's own id below.
  EXPECT_EQ(material->Styles(), (IdSet{"p:style", "p:other style"}));
  EXPECT_EQ(Ask(*material, &IMaterial::MaterialData).value(), nullptr);
  EXPECT_EQ(
      Exported(*material).RecordOf<ZYNX::PBIMaterial>("p:MATERIAL-plain").material_data_case(),
      ZYNX::PBIMaterial::MATERIAL_DATA_NOT_SET);
}

TEST(MaterialsTest, ReadsALayer) {
  const Loaded<IMaterial> material(SampleNamed("MATERIAL-layer"), "p:");
  const auto& layer = DataOf<IMaterialLayerData>(*material);
  EXPECT_EQ(layer.Name(), u"layer");
  EXPECT_EQ(Ask(layer, &IMaterialData::Description), u"a layer");
  // The material of a layer is answered without the prefix "p:", unlike the style ids above.
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::Material), "brick");
  EXPECT_EQ(layer.LayerThickness(), 1.0);
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::OffsetDir), UnitVector(2, 3, 4));
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::StartOffset), 5.0);
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::EndOffset), 6.0);
  EXPECT_EQ(layer.LayerThicknessLengthUnit(), UnitTypeEnum::kInch);
  // A stored false is an answer of its own. The empty layer further down gives no answer to the
  // same question.
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::IsVentilated), false);
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::Priority), 7u);
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::Category), u"bearing");
}

TEST(MaterialsTest, ReadsAPiece) {
  const Loaded<IMaterial> material(SampleNamed("MATERIAL-piece"), "p:");
  const auto& piece = DataOf<IMaterialPieceData>(*material);
  EXPECT_EQ(piece.Material(), "sand");
  EXPECT_EQ(Ask(piece, &IMaterialPieceData::Fraction), 0.25);
  EXPECT_EQ(Ask(piece, &IMaterialPieceData::Category), u"filler");
}

TEST(MaterialsTest, ReadsAProfile) {
  const Loaded<IMaterial> material(SampleNamed("MATERIAL-profile"), "p:");
  const auto& profile = DataOf<IMaterialProfileData>(*material);
  EXPECT_EQ(Ask(profile, &IMaterialProfileData::Material), "steel");
  EXPECT_EQ(profile.ProfileLengthUnit(), UnitTypeEnum::kFoot);
  // Priority 0 counts as specified, so zero is not taken for absence.
  EXPECT_EQ(Ask(profile, &IMaterialProfileData::Priority), 0u);
  EXPECT_EQ(Ask(profile, &IMaterialProfileData::Category), u"beam");
  EXPECT_EQ(Ask(profile, &IMaterialProfileData::StartOffset), 1.0);
  EXPECT_EQ(Ask(profile, &IMaterialProfileData::EndOffset), 2.0);
}

// Works for the three set interfaces, which share these method names but return different member
// types. The count is asserted because the next lines dereference the members at 0 and 1. A failed
// assertion leaves this helper and not the calling test. Index 2, one past the end, must answer
// null.
template <typename Set>
void ExpectSampleSet(const Set& set) {
  EXPECT_EQ(set.Name(), u"set");
  EXPECT_EQ(Ask(set, &IMaterialData::Description), u"a set");
  ASSERT_EQ(set.MaterialCount(), 2u);
  EXPECT_EQ(set.MaterialAt(0)->Name(), u"first");
  EXPECT_EQ(set.MaterialAt(1)->Name(), u"second");
  EXPECT_EQ(set.MaterialAt(2), nullptr);
}

TEST(MaterialsTest, EverySetTravelsWithItsOwnNameAndDescription) {
  // The sample model is imported, exported and imported again, so the sets below have passed
  // through the writer. No prefix is given in either import, hence the bare ids.
  const Import model(Import(SampleModel()).ExportAgain().path());
  const Collector& objects = model.collector();
  ExpectSampleSet(DataOf<IMaterialPieceSetData>(objects.Get<IMaterial>("MATERIAL-piece_set")));

  const auto& layers = DataOf<IMaterialLayerSetData>(objects.Get<IMaterial>("MATERIAL-layer_set"));
  ExpectSampleSet(layers);
  EXPECT_EQ(Ask(layers, &IMaterialLayerSetData::TotalThickness), 12.0);
  EXPECT_EQ(layers.LayerTotalThicknessLengthUnit(), UnitTypeEnum::kMeter);

  const auto& profiles =
      DataOf<IMaterialProfileSetData>(objects.Get<IMaterial>("MATERIAL-profile_set"));
  ExpectSampleSet(profiles);
  EXPECT_EQ(profiles.ProfileLengthUnit(), UnitTypeEnum::kYard);
}

TEST(MaterialsTest, AnEmptyLayerSpecifiesWhatItsRecordCannotLeaveOut) {
  const Loaded<IMaterial> material(
      Kinds::MATERIAL, Parse<ZYNX::PBIMaterial>("material_layer_data { offset_direction {} }"));
  const auto& layer = DataOf<IMaterialLayerData>(*material);
  // The material and the start offset come back as specified with an empty text and 0. The
  // direction message without a vector and the ventilation flag come back as not specified.
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::Material), "");
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::StartOffset), 0.0);
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::OffsetDir), std::nullopt);
  EXPECT_EQ(Ask(layer, &IMaterialLayerData::IsVentilated), std::nullopt);
}

TEST(MaterialsTest, ANullMemberIsWrittenAsAnEmptyOne) {
  class Layer : public IMaterialLayerData {
    double LayerThickness() const override { return 2.0; }
  };
  class Set : public IMaterialLayerSetData {
    std::uint64_t MaterialCount() const override { return 2; }
    const IMaterialLayerData* MaterialAt(std::uint64_t index) const override {
      // Index 0 is null and index 1 is a real layer, so the position of the second shows whether
      // the first kept its place.
      return index == 0 ? nullptr : &layer_;
    }
    Layer layer_;
  };
  class Material : public HostObject<IMaterial> {
    IsValueSpecifiedEnum MaterialData(const IMaterialData*& data) const override {
      data = &set_;
      return kSpecified;
    }
    Set set_;
  };
  // The null member becomes an empty material_layers entry. Dropping it would move the real layer
  // from index 1 to index 0.
  EXPECT_TRUE(SameAsText(
      Exported(Material()).RecordOf<ZYNX::PBIMaterial>("host").material_layer_set_data(), R"(
      material_data {}
      material_layers {}
      material_layers { material_data {} layer_thickness: 2 })"));
}

}  // namespace
}  // namespace ZYN::test
