/*
 * Writes render styles in three forms: plain, Rubex and MaterialX. Export finds the form by
 * dynamic_cast and passes the matching converter to ExportAs. The two special converters first
 * fill the nested plain style through ConvertRenderStyle and then add their own fields. Values
 * that a style does not specify are left unset throughout, so a reader can tell them from a stored
 * zero or an empty text. MaterialX file references may also add texture files through the context.
 */
#include "container/enums/styles.h"

#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "zynx_imaterialx_render_style.pb.h"
#include "zynx_irubex_render_style.pb.h"

namespace ZYN {
namespace {

// Each colour is independent of the others: one that is not specified leaves its field unset and
// does not stop the rest.
void FillColors(const IRenderStyle& style, ZYNX::PBIRenderStyle* record) {
  if (auto color = Specified(style, &IRenderStyle::DiffuseColor)) {
    ConvertColorToPBColor(*color, record->mutable_diffuse_color());
  }
  if (auto color = Specified(style, &IRenderStyle::AmbientColor)) {
    ConvertColorToPBColor(*color, record->mutable_ambient_color());
  }
  if (auto color = Specified(style, &IRenderStyle::EmissionColor)) {
    ConvertColorToPBColor(*color, record->mutable_emission_color());
  }
  if (auto color = Specified(style, &IRenderStyle::SpecularColor)) {
    ConvertColorToPBColor(*color, record->mutable_specular_color());
  }
  // Transparency has one overload for a colour and one for a number. Naming Color picks the first,
  // and FillNumbers reads the second into a separate field, so a style can carry both.
  if (auto color = Specified<Color>(style, &IRenderStyle::Transparency)) {
    ConvertColorToPBColor(*color, record->mutable_transparency_color());
  }
}

// Only the ids of the textures are stored here, and no image is looked up or packed.
void FillTextureIds(const IRenderStyle& style, ZYNX::PBIRenderStyle* record) {
  if (auto id = Specified(style, &IRenderStyle::DiffuseTexture)) {
    record->set_diffuse_texture_id(TextUpToZero(*id));
  }
  if (auto id = Specified(style, &IRenderStyle::AmbientTexture)) {
    record->set_ambient_texture_id(TextUpToZero(*id));
  }
  if (auto id = Specified(style, &IRenderStyle::EmissionTexture)) {
    record->set_emission_texture_id(TextUpToZero(*id));
  }
  if (auto id = Specified(style, &IRenderStyle::SpecularTexture)) {
    record->set_specular_texture_id(TextUpToZero(*id));
  }
  if (auto id = Specified(style, &IRenderStyle::TransparencyTexture)) {
    record->set_transparency_texture_id(TextUpToZero(*id));
  }
  if (auto id = Specified(style, &IRenderStyle::BumpMap)) record->set_bump_map(TextUpToZero(*id));
  if (auto id = Specified(style, &IRenderStyle::CutoutTexture)) {
    record->set_cutout_id(TextUpToZero(*id));
  }
}

void FillNumbers(const IRenderStyle& style, ZYNX::PBIRenderStyle* record) {
  // A getter that answers kSpecified without setting its number means 1.
  const auto number = [&style](IsValueSpecifiedEnum (IRenderStyle::*getter)(double&) const) {
    // The 1.0 is the starting value handed to Specified. A getter that answers that nothing is
    // specified still leaves the field unset.
    return Specified(style, getter, 1.0);
  };
  if (auto factor = number(&IRenderStyle::DiffuseFactor)) record->set_diffuse_factor(*factor);
  if (auto factor = number(&IRenderStyle::AmbientFactor)) record->set_ambient_factor(*factor);
  if (auto factor = number(&IRenderStyle::EmissionFactor)) record->set_emission_factor(*factor);
  if (auto factor = number(&IRenderStyle::SpecularFactor)) record->set_specular_factor(*factor);
  if (auto value = number(&IRenderStyle::Shininess)) record->set_shiness(*value);
  if (auto value = number(&IRenderStyle::Reflection)) record->set_reflection(*value);
  if (auto value = number(&IRenderStyle::Eccentricity)) record->set_eccentricity(*value);
  if (auto value = number(&IRenderStyle::Rolloff)) record->set_rolloff(*value);
  // The parameter type of the lambda, a getter taking double&, selects the numeric overload of
  // Transparency.
  if (auto value = number(&IRenderStyle::Transparency)) record->set_transparency(*value);
  if (auto size = number(&IRenderStyle::PointStyleMarkerSize)) record->set_marker_size(*size);
  if (auto width = number(&IRenderStyle::CurveStyleWidth)) record->set_curve_width(*width);
}

// Fills the part common to all three forms. The Rubex and MaterialX converters call it on their
// nested render_style, so a field added here appears in each of them.
void ConvertRenderStyle(ZYNXExporterContext& context, const IRenderStyle& style,
                        ZYNX::PBIRenderStyle* record) {
  ConvertIObjectToPBIObject(context, style, record->mutable_object());
  FillColors(style, record);
  FillTextureIds(style, record);
  FillNumbers(style, record);
  if (auto type = Specified(style, &IRenderStyle::ShaderType)) {
    record->set_shade_type(ConvertZYNShadingModelTypeToPBShadingModelType(*type));
  }
  if (auto marker = Specified(style, &IRenderStyle::PointStyleMarker)) {
    record->set_marker_type(ConvertZYNPointStyleMarkerTypeToPBPointStyleMarkerType(*marker));
  }
  if (auto font = Specified(style, &IRenderStyle::CurveStyleFont)) {
    record->set_font_type(ConvertZYNCurveStyleFontTypeToPBCurveStyleFontType(*font));
  }
  // The format knows no other fill.
  if (Specified(style, &IRenderStyle::CurveStyleFillArea)) {
    // The area returned by the getter is not looked at. That it is specified at all is enough to
    // store SOLID.
    record->set_fill_type(ZYNX::PBIRenderStyle::SOLID);
  }
}

void FillSerializedAsset(const RubexSerializedAsset& asset, ZYNX::PBRubexSerializedAsset* record) {
  record->set_asset_reference_id(Text(asset.AssetReferenceId()));
  // With a length of zero the blob stays unset and Data() is not asked for. The explicit length
  // keeps zero bytes inside the data.
  if (asset.DataLength() > 0) record->set_blob(asset.Data(), asset.DataLength());
  try {
    // The conversion throws when the size does not fit a signed 64-bit number. The catch confines
    // this to buffer_size, and the reference id and blob set above stay in the record.
    record->set_buffer_size(NumericConverter::SizeToInt64(asset.BufferSize()));
  } catch (const NumericConverterException&) {
    // No buffer is that large. The data does not depend on the number, so it still travels.
    AssertOption::IsAssertEnabled();
  }
}

void ConvertRubexRenderStyle(ZYNXExporterContext& context, const IRubexRenderStyle& style,
                             ZYNX::PBIRubexRenderStyle* record) {
  ConvertRenderStyle(context, style, record->mutable_render_style());
  if (auto id = Specified(style, &IRubexRenderStyle::RubexLibraryId)) {
    record->set_rubex_library_id(Text(*id));
  }
  if (auto id = Specified(style, &IRubexRenderStyle::AssetDefinitionId)) {
    record->set_asset_definition_id(Text(*id));
  }
  if (auto guid = Specified(style, &IRubexRenderStyle::AssetInstanceVersionGUID)) {
    record->set_asset_instance_version_guid(Text(*guid));
  }
  if (auto color = Specified(style, &IRubexRenderStyle::BestFitDiffuseColor)) {
    ConvertColorToPBColor(*color, record->mutable_best_fit_diffuse_color());
  }
  // A style without a serialised asset gives null, and the submessage is then not created.
  if (const RubexSerializedAsset* asset = style.SerializedAsset()) {
    FillSerializedAsset(*asset, record->mutable_serialized_asset());
  }
}

// A file that lies where the document says is left there. Only one found elsewhere is packed.
void FillMaterialXFileReference(ZYNXExporterContext& context, const UTF16String& source,
                                UTF16String resolved, ZYNX::PBMaterialXFileReference* record) {
  // The source path is tried first. If it exists, both fields get that path and nothing is packed.
  // If only the resolved file exists, the path returned by AddTextureRefFile replaces it. If
  // neither exists, the resolved path is stored as it came.
  if (IOUtil::IsFileExisted(source)) {
    resolved = source;
  } else if (IOUtil::IsFileExisted(resolved)) {
    resolved = context.AddTextureRefFile(resolved);
  }
  record->set_source_file_ref(Text(source));
  record->set_resolved_file_ref(Text(resolved));
}

void ConvertMaterialXRenderStyle(ZYNXExporterContext& context, const IMaterialXRenderStyle& style,
                                 ZYNX::PBIMaterialXRenderStyle* record) {
  ConvertRenderStyle(context, style, record->mutable_render_style());
  if (auto content = Specified(style, &IMaterialXRenderStyle::MaterialXContent)) {
    // Passed with its size, so the content does not end at a zero byte.
    record->set_materialx_content(content->Buffer(), content->Size());
  }
  for (std::uint64_t i = 0; i < style.FileReferenceCount(); ++i) {
    UTF16String source, resolved;
    // References that are not specified add no entry, so positions in the record can differ from
    // `i`.
    if (style.FileReferenceAt(i, source, resolved) == kSpecified) {
      // Both paths are normalised first, so the existence checks and the stored fields use the
      // same spelling.
      FillMaterialXFileReference(context, NormalizeEntryPath(source), NormalizeEntryPath(resolved),
                                 record->add_file_references());
    }
  }
}

}  // namespace

// The plain form has to be the last branch, since every style would match it and the extra fields
// of the other two would be lost. A style that implements both special interfaces is written as
// Rubex.
void ZYNXExporterBaseImpl::Export(const IRenderStyle& style) {
  if (const auto* rubex = dynamic_cast<const IRubexRenderStyle*>(&style)) {
    ExportAs(Kinds::RUBEX_STYLE, *rubex, ConvertRubexRenderStyle);
  } else if (const auto* materialx = dynamic_cast<const IMaterialXRenderStyle*>(&style)) {
    ExportAs(Kinds::MATERIALX_STYLE, *materialx, ConvertMaterialXRenderStyle);
  } else {
    ExportAs(Kinds::RENDERSTYLE, style, ConvertRenderStyle);
  }
}

}  // namespace ZYN
