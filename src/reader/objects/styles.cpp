/*
 * Loads the three kinds of render style. A shared template step reads the colours, textures,
 * factors and enums of the plain style, and the Rubex and MaterialX loads run it first and then
 * add their own fields. Optional fields are kept with the record's presence flag, so zero can be
 * told from missing, while texture ids use empty text for missing. File references are resolved
 * once during the load, and later lookups search the stored pairs.
 */
#include "reader/objects/styles.h"

#include "container/enums/styles.h"
#include "container/paths.h"

namespace ZYN {
namespace {

std::unique_ptr<RubexSerializedAsset> AssetOf(const ZYNX::PBRubexSerializedAsset& record) {
  auto asset = std::make_unique<RubexSerializedAsset>();
  asset->SetAssetReferenceId(TextOf(record.asset_reference_id()));
  // The size is given with the pointer, since the blob may hold zero bytes.
  asset->SetData(record.blob().data(), record.blob().size());
  // Stops the build where size_t and the record's field differ in width, as the size could
  // otherwise be cut on the next line without notice.
  static_assert(sizeof(std::size_t) == sizeof(record.buffer_size()));
  // The record's own number, taken as it stands and not from the length of the blob.
  asset->SetBufferSize(record.buffer_size());
  return asset;
}

// Without a resolved path, a relative source is looked for among the side files.
UTF16String ResolvedPathOf(const ZYNXImporterContext* context,
                           const ZYNX::PBMaterialXFileReference& record) {
  // With no resolved path, a source of "maps/wood.png" is looked up itself. An absolute source is
  // not: the empty resolved path is then handed on in its place.
  const bool by_source =
      record.resolved_file_ref().empty() && !IsAbsolutePath(record.source_file_ref());
  return ResolveFileReference(
      context, BytesOf(by_source ? record.source_file_ref() : record.resolved_file_ref()));
}

}  // namespace

// The base class depends on T, so LoadObject has to be called through `this` to be found.
template <typename T>
void ZYNXStyle<T>::LoadStyle(const ZYNX::PBIRenderStyle& record) {
  if (record.has_object()) this->LoadObject(record.object());

  // The accessor gives a default colour when the field is unset, so the flag has to go along to
  // keep a missing colour from turning into a real one.
  diffuse_color_ = ColorOf(record.has_diffuse_color(), record.diffuse_color());
  ambient_color_ = ColorOf(record.has_ambient_color(), record.ambient_color());
  emission_color_ = ColorOf(record.has_emission_color(), record.emission_color());
  specular_color_ = ColorOf(record.has_specular_color(), record.specular_color());
  transparency_color_ = ColorOf(record.has_transparency_color(), record.transparency_color());

  diffuse_texture_ = TextOf(record.diffuse_texture_id());
  ambient_texture_ = TextOf(record.ambient_texture_id());
  emission_texture_ = TextOf(record.emission_texture_id());
  specular_texture_ = TextOf(record.specular_texture_id());
  transparency_texture_ = TextOf(record.transparency_texture_id());
  bump_map_ = TextOf(record.bump_map());
  cutout_texture_ = TextOf(record.cutout_id());

  // A stored factor of 0 stays a 0 that was given; without the flag it would look the same as no
  // factor.
  diffuse_factor_ = OptionalOf(record.has_diffuse_factor(), record.diffuse_factor());
  ambient_factor_ = OptionalOf(record.has_ambient_factor(), record.ambient_factor());
  emission_factor_ = OptionalOf(record.has_emission_factor(), record.emission_factor());
  specular_factor_ = OptionalOf(record.has_specular_factor(), record.specular_factor());
  shininess_ = OptionalOf(record.has_shiness(), record.shiness());
  reflection_ = OptionalOf(record.has_reflection(), record.reflection());
  eccentricity_ = OptionalOf(record.has_eccentricity(), record.eccentricity());
  rolloff_ = OptionalOf(record.has_rolloff(), record.rolloff());
  transparency_ = OptionalOf(record.has_transparency(), record.transparency());
  marker_size_ = OptionalOf(record.has_marker_size(), record.marker_size());
  curve_width_ = OptionalOf(record.has_curve_width(), record.curve_width());

  // The conversion runs even when the field is unset, as arguments are evaluated first; the flag
  // then decides whether its result is kept.
  shader_type_ = OptionalOf(record.has_shade_type(),
                            ConvertPBShadingModelTypeToZYNShadingModelType(record.shade_type()));
  marker_ =
      OptionalOf(record.has_marker_type(),
                 ConvertPBPointStyleMarkerTypeToZYNPointStyleMarkerType(record.marker_type()));
  curve_font_ = OptionalOf(record.has_font_type(),
                           ConvertPBCurveStyleFontTypeToZYNCurveStyleFontType(record.font_type()));
  // Unlike the three above, an unknown fill has no stand-in.
  if (record.has_fill_type() && record.fill_type() == ZYNX::PBIRenderStyle::SOLID) {
    curve_fill_ = IRenderStyle::CurveStyleFillTypeEnum::kSolid;
  }
}

// LoadStyle is defined in this source file, so its code has to be made here for each interface. A
// new kind of style needs a line here and its extern partner in the header, or it will not link.
template class ZYNXStyle<IRenderStyle>;
template class ZYNXStyle<IRubexRenderStyle>;
template class ZYNXStyle<IMaterialXRenderStyle>;

void ZYNXRubexStyle::Load(const ZYNX::PBIRubexRenderStyle& record) {
  LoadStyle(record.render_style());
  library_id_ = OptionalOf(record.has_rubex_library_id(), WideTextOf(record.rubex_library_id()));
  definition_id_ =
      OptionalOf(record.has_asset_definition_id(), WideTextOf(record.asset_definition_id()));
  version_guid_ = OptionalOf(record.has_asset_instance_version_guid(),
                             WideTextOf(record.asset_instance_version_guid()));
  best_fit_color_ = ColorOf(record.has_best_fit_diffuse_color(), record.best_fit_diffuse_color());
  // Without an asset the pointer stays null, and SerializedAsset() passes that on.
  if (record.has_serialized_asset()) asset_ = AssetOf(record.serialized_asset());
}

void ZYNXMaterialXStyle::Load(const ZYNX::PBIMaterialXRenderStyle& record) {
  LoadStyle(record.render_style());
  content_ = BlobOf(record.materialx_content());
  for (const ZYNX::PBMaterialXFileReference& reference : record.file_references()) {
    // The source is kept as written, because ResolvedFileReference compares against it; only the
    // second half is resolved.
    file_references_.emplace_back(UTF16String(BytesOf(reference.source_file_ref())),
                                  ResolvedPathOf(context(), reference));
  }
}

// Compares whole strings exactly, from the front, so if a source is listed twice the first one
// wins.
UTF16String ZYNXMaterialXStyle::ResolvedFileReference(const UTF16String& source) const {
  for (const auto& [candidate, resolved] : file_references_) {
    if (candidate == source) return resolved;
  }
  // A source that is not listed gives an empty string, not an error.
  return {};
}

}  // namespace ZYN
