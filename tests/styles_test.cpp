/*
 * Checks how plain, Rubex and MaterialX render styles are read from their records and written
 * back. The two richer kinds wrap a plain style record, so the getters of IRenderStyle must answer
 * for them as well. Loaded supplies a style from a sample or from parsed text, and Exported writes
 * it out again. A host class covers answers that no stored record can produce. The last tests
 * follow the files that a MaterialX style refers to, from the stored source path to a resolved
 * one, and need real files on disk or entries in the model file.
 */
#include "support/matchers.h"
#include "zynx_imaterialx_render_style.pb.h"
#include "zynx_irubex_render_style.pb.h"

namespace ZYN::test {
namespace {

// The numbers and texture names are all different, so a getter that reads a neighbouring field
// fails. The style is loaded with "p:", but its texture ids are expected without it.
TEST(StylesTest, ReadsAPlainStyleWithItsTextureIdsAsStored) {
  const Loaded<IRenderStyle> style(SampleNamed("RENDERSTYLE"), "p:");
  EXPECT_EQ(Ask(*style, &IRenderStyle::DiffuseColor), Color(0.11, 0.12, 0.13, 0.14));
  EXPECT_EQ(Ask(*style, &IRenderStyle::AmbientColor), Color(0.21, 0.22, 0.23, 0.24));
  EXPECT_EQ(Ask(*style, &IRenderStyle::EmissionColor), Color(0.31, 0.32, 0.33, 0.34));
  EXPECT_EQ(Ask(*style, &IRenderStyle::SpecularColor), Color(0.41, 0.42, 0.43, 0.44));
  // Transparency is overloaded for a colour and for a number, so its address alone is ambiguous.
  // The explicit template argument chooses the overload, here and for the factor further down.
  EXPECT_EQ(Ask<Color>(*style, &IRenderStyle::Transparency), Color(0.51, 0.52, 0.53, 0.54));

  EXPECT_EQ(Ask(*style, &IRenderStyle::DiffuseTexture), "diffuse");
  EXPECT_EQ(Ask(*style, &IRenderStyle::AmbientTexture), "ambient");
  EXPECT_EQ(Ask(*style, &IRenderStyle::EmissionTexture), "emission");
  EXPECT_EQ(Ask(*style, &IRenderStyle::SpecularTexture), "specular");
  EXPECT_EQ(Ask(*style, &IRenderStyle::TransparencyTexture), "transparency");
  EXPECT_EQ(Ask(*style, &IRenderStyle::BumpMap), "bump");
  EXPECT_EQ(Ask(*style, &IRenderStyle::CutoutTexture), "cutout");

  // A stored zero is still an answer: an empty optional would not compare equal to 0.0.
  EXPECT_EQ(Ask(*style, &IRenderStyle::DiffuseFactor), 0.0);
  EXPECT_EQ(Ask(*style, &IRenderStyle::AmbientFactor), 2.0);
  EXPECT_EQ(Ask(*style, &IRenderStyle::EmissionFactor), 3.0);
  EXPECT_EQ(Ask(*style, &IRenderStyle::SpecularFactor), 4.0);
  EXPECT_EQ(Ask(*style, &IRenderStyle::Shininess), 5.0);
  EXPECT_EQ(Ask(*style, &IRenderStyle::Reflection), 6.0);
  EXPECT_EQ(Ask(*style, &IRenderStyle::Eccentricity), 7.0);
  EXPECT_EQ(Ask(*style, &IRenderStyle::Rolloff), 8.0);
  EXPECT_EQ(Ask<double>(*style, &IRenderStyle::Transparency), 9.0);
  EXPECT_EQ(Ask(*style, &IRenderStyle::PointStyleMarkerSize), 10.0);
  EXPECT_EQ(Ask(*style, &IRenderStyle::CurveStyleWidth), 11.0);

  EXPECT_EQ(Ask(*style, &IRenderStyle::ShaderType), IRenderStyle::ShadingModelType::kGouraud);
  EXPECT_EQ(Ask(*style, &IRenderStyle::PointStyleMarker),
            IRenderStyle::PointStyleMarkerTypeEnum::kFilledDiamond);
  EXPECT_EQ(Ask(*style, &IRenderStyle::CurveStyleFont),
            IRenderStyle::CurveStyleFontTypeEnum::kIsoDoubleDashTripleDot);
  EXPECT_EQ(Ask(*style, &IRenderStyle::CurveStyleFillArea),
            IRenderStyle::CurveStyleFillTypeEnum::kSolid);
}

TEST(StylesTest, UnknownNumbersAndEmptyValuesTakeTheirDefaults) {
  const Loaded<IRenderStyle> style(Kinds::RENDERSTYLE, Parse<ZYNX::PBIRenderStyle>(R"(
      shade_type: 9 fill_type: 3 transparency_texture_id: "")"));
  EXPECT_EQ(Ask(*style, &IRenderStyle::ShaderType), IRenderStyle::ShadingModelType::kNone);
  EXPECT_EQ(Ask(*style, &IRenderStyle::CurveStyleFillArea), std::nullopt);
  EXPECT_EQ(Ask(*style, &IRenderStyle::TransparencyTexture), std::nullopt);

  const Loaded<IRubexRenderStyle> rubex(Kinds::RUBEX_STYLE, ZYNX::PBIRubexRenderStyle(), "p:");
  EXPECT_TRUE(SameAsText(Exported(*rubex).RecordOf<ZYNX::PBIRubexRenderStyle>(""),
                         "render_style { object {} }"));

  const Loaded<IMaterialXRenderStyle> materialx(
      Kinds::MATERIALX_STYLE, Parse<ZYNX::PBIMaterialXRenderStyle>(R"(materialx_content: "")"));
  EXPECT_EQ(Ask(*materialx, &IMaterialXRenderStyle::MaterialXContent), std::nullopt);
}

TEST(StylesTest, WritesWhatOnlyAHostCanAnswer) {
  class Style : public HostObject<IMaterialXRenderStyle> {
    // Claims to have a factor without setting one, so the exporter writes the value it started
    // with, which the expected record shows to be 1.
    IsValueSpecifiedEnum DiffuseFactor(double& /*factor*/) const override { return kSpecified; }
    IsValueSpecifiedEnum BumpMap(UTF8String& id) const override {
      // The explicit length of 9 covers "bump", the null and "more"; without it the text would
      // already end at the null. On export the id is cut there, leaving "bump".
      id = UTF8String("bump\0more", 9);
      return kSpecified;
    }
    IsValueSpecifiedEnum CurveStyleFillArea(CurveStyleFillTypeEnum& fill) const override {
      // The reader gives no answer for the number 3, and the writer does not pass it on either:
      // the record gets SOLID.
      fill = CurveStyleFillTypeEnum{3};
      return kSpecified;
    }
    std::uint64_t FileReferenceCount() const override { return 2; }
    IsValueSpecifiedEnum FileReferenceAt(std::uint64_t index, UTF16String& source,
                                         UTF16String& resolved) const override {
      source = u"nowhere\\a.png";
      resolved = u"C:\\nowhere\\a.png";
      // Index 0 fills in both paths but says they are not specified, so the exporter must go by
      // the return value. Just one reference is written, with its backslashes turned into forward
      // slashes.
      return index == 0 ? kNotSpecified : kSpecified;
    }
  };
  EXPECT_TRUE(SameAsText(Exported(Style()).RecordOf<ZYNX::PBIMaterialXRenderStyle>("host"), R"(
      render_style { object { id: "host" } diffuse_factor: 1 bump_map: "bump" fill_type: SOLID }
      file_references { source_file_ref: "nowhere/a.png" resolved_file_ref: "C:/nowhere/a.png" }
  )"));
}

TEST(StylesTest, ReadsARubexStyle) {
  const Loaded<IRubexRenderStyle> style(SampleNamed("RUBEX_STYLE"), "p:");
  EXPECT_EQ(Ask(*style, &IRenderStyle::Shininess), 5.0);
  EXPECT_EQ(Ask(*style, &IRubexRenderStyle::RubexLibraryId), u"library");
  EXPECT_EQ(Ask(*style, &IRubexRenderStyle::AssetDefinitionId), u"définition");
  EXPECT_EQ(Ask(*style, &IRubexRenderStyle::AssetInstanceVersionGUID), u"");
  EXPECT_EQ(Ask(*style, &IRubexRenderStyle::BestFitDiffuseColor), Color(0.1, 0.2, 0.3, 0.4));

  const RubexSerializedAsset* asset = style->SerializedAsset();
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->AssetReferenceId(), "asset");
  // Larger than 4294967295, the most that 32 bits can hold, so a size that was narrowed on the way
  // would fail.
  EXPECT_EQ(asset->BufferSize(), 9000000000u);
  // The data starts with a null byte, so it is compared by length: the null, \377 and the four
  // letters make 6 bytes.
  EXPECT_EQ(UTF8String(asset->Data(), asset->DataLength()), UTF8String("\0\377blob", 6));
}

TEST(StylesTest, AnAssetKeepsItsDataWhenItsBufferSizeCannotBeStored) {
  // The size is 2^63, one more than the largest signed 64-bit number. The export leaves out this
  // field alone and keeps the id and the data.
  const Loaded<IRubexRenderStyle> style(Kinds::RUBEX_STYLE, Parse<ZYNX::PBIRubexRenderStyle>(R"(
      serialized_asset { asset_reference_id: "id" buffer_size: 0x8000000000000000 blob: "data" }
  )"));
  EXPECT_TRUE(
      SameAsText(Exported(*style).RecordOf<ZYNX::PBIRubexRenderStyle>("").serialized_asset(),
                 R"(asset_reference_id: "id" blob: "data")"));
}

TEST(StylesTest, ReadsAMaterialXStyle) {
  const Loaded<IMaterialXRenderStyle> style(SampleNamed("MATERIALX_STYLE"), "p:");
  EXPECT_EQ(Ask(*style, &IRenderStyle::Shininess), 5.0);
  EXPECT_EQ(Ask(*style, &IMaterialXRenderStyle::MaterialXContent), Blob(4, "\377\376<\0"));
  // Two references share this source path, the second one resolving to second.png. A lookup by
  // source returns the first match, so the later one can be reached by index alone.
  EXPECT_EQ(style->ResolvedFileReference(u"nowhere/a.png"), u"C:/nowhere/first.png");
  // The lookup compares the whole stored source, so a file name by itself does not match.
  EXPECT_EQ(style->ResolvedFileReference(u"a.png"), u"");

  UTF16String source, resolved;
  EXPECT_EQ(style->FileReferenceAt(1, source, resolved), kSpecified);
  // Past the end the outputs stay as they were: the checks below still see what index 1 returned.
  EXPECT_EQ(style->FileReferenceAt(2, source, resolved), kNotSpecified);
  EXPECT_EQ(source, u"nowhere/a.png");
  EXPECT_EQ(resolved, u"C:/nowhere/second.png");
}

TEST(StylesTest, WithoutAResolvedPathOnlyARelativeSourceIsLookedUp) {
  RawFile file = FileWith(Kinds::MATERIALX_STYLE, Parse<ZYNX::PBIMaterialXRenderStyle>(R"(
      file_references { source_file_ref: "TextureFileRefs\\a.png" }
      file_references { source_file_ref: "C:\\images\\a.png" }
      file_references { source_file_ref: "../a.png" })"));
  // The entry must be added before the file is loaded. Its name uses a forward slash while the
  // record has a backslash, and the lookup must still find it.
  file.entries["TextureFileRefs/a.png"] = "image";
  const Loaded<IMaterialXRenderStyle> style(file);
  EXPECT_EQ(ReadFile(PathOf(style->ResolvedFileReference(u"TextureFileRefs\\a.png"))), "image");
  EXPECT_EQ(style->ResolvedFileReference(u"C:\\images\\a.png"), u"");
  // A relative source that leads to no entry is given back unchanged, whereas the absolute one
  // above resolves to nothing.
  EXPECT_EQ(style->ResolvedFileReference(u"../a.png"), u"../a.png");
}

TEST(StylesTest, AMaterialXFileAtItsSourcePathIsNotCopied) {
  const TempFolder folder;
  WriteFile(folder / "a.png", "image");
  // generic_string uses forward slashes, the form in which the writer stores paths, so the check
  // below can compare the text directly.
  const std::string source = (folder / "a.png").generic_string();
  ZYNX::PBIMaterialXRenderStyle record;
  record.add_file_references()->set_source_file_ref(source);

  // The loaded style is a temporary that is destroyed at the end of this statement, so the export
  // must be finished by the time the constructor returns.
  const Exported exported(*Loaded<IMaterialXRenderStyle>(Kinds::MATERIALX_STYLE, record));
  record = exported.RecordOf<ZYNX::PBIMaterialXRenderStyle>("");
  // The source names an existing file, so it becomes the resolved path itself, and no copy may
  // appear under TextureFileRefs in the exported file.
  EXPECT_EQ(record.file_references(0).resolved_file_ref(), source);
  EXPECT_EQ(EntryBytes(exported.path(), "TextureFileRefs/a.png"), std::nullopt);
}

}  // namespace
}  // namespace ZYN::test
