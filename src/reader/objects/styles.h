/*
 * Holds render styles in memory and answers the framework's questions about them. A class template
 * carries the fields that the three kinds share and is set up once per framework interface; two
 * classes derive from it and add serialized assets or MaterialX content. Loading fills optionals
 * and strings, and the getters then report whether a value was given and write it to the caller's
 * variable. The getters change nothing, so an object must be loaded before it is asked.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <zyn/styles.h>

#include "reader/objects/object.h"
#include "zynx_imaterialx_render_style.pb.h"
#include "zynx_irubex_render_style.pb.h"

namespace ZYN {

// A plain style, and the layer under the other two. Texture ids do not take the import's prefix.
template <typename T>
class ZYNXStyle : public ZYNXObject<T> {
 public:
  // The derived styles declare a Load for their own record, which hides this one; they reach the
  // shared fields through LoadStyle.
  void Load(const ZYNX::PBIRenderStyle& record) { LoadStyle(record); }

  IsValueSpecifiedEnum DiffuseColor(Color& color) const override {
    return Answer(diffuse_color_, color);
  }
  // Texture ids have no presence flag of their own, so an empty id is answered as not specified.
  // The other texture getters follow the same rule.
  IsValueSpecifiedEnum DiffuseTexture(UTF8String& id) const override {
    return AnswerUnlessEmpty(diffuse_texture_, id);
  }
  IsValueSpecifiedEnum DiffuseFactor(double& factor) const override {
    return Answer(diffuse_factor_, factor);
  }
  IsValueSpecifiedEnum AmbientColor(Color& color) const override {
    return Answer(ambient_color_, color);
  }
  IsValueSpecifiedEnum AmbientTexture(UTF8String& id) const override {
    return AnswerUnlessEmpty(ambient_texture_, id);
  }
  IsValueSpecifiedEnum AmbientFactor(double& factor) const override {
    return Answer(ambient_factor_, factor);
  }
  IsValueSpecifiedEnum EmissionColor(Color& color) const override {
    return Answer(emission_color_, color);
  }
  IsValueSpecifiedEnum EmissionTexture(UTF8String& id) const override {
    return AnswerUnlessEmpty(emission_texture_, id);
  }
  IsValueSpecifiedEnum EmissionFactor(double& factor) const override {
    return Answer(emission_factor_, factor);
  }
  IsValueSpecifiedEnum SpecularColor(Color& color) const override {
    return Answer(specular_color_, color);
  }
  IsValueSpecifiedEnum SpecularTexture(UTF8String& id) const override {
    return AnswerUnlessEmpty(specular_texture_, id);
  }
  IsValueSpecifiedEnum SpecularFactor(double& factor) const override {
    return Answer(specular_factor_, factor);
  }
  IsValueSpecifiedEnum Shininess(double& value) const override { return Answer(shininess_, value); }
  IsValueSpecifiedEnum ShaderType(IRenderStyle::ShadingModelType& type) const override {
    return Answer(shader_type_, type);
  }
  IsValueSpecifiedEnum Reflection(double& value) const override {
    return Answer(reflection_, value);
  }
  IsValueSpecifiedEnum Eccentricity(double& value) const override {
    return Answer(eccentricity_, value);
  }
  IsValueSpecifiedEnum Rolloff(double& value) const override { return Answer(rolloff_, value); }
  // Two overloads share this name, and the type of the caller's variable picks one: a Color gets
  // the transparency colour, a double gets the plain number. The two are stored apart, so one may
  // be given without the other.
  IsValueSpecifiedEnum Transparency(Color& color) const override {
    return Answer(transparency_color_, color);
  }
  IsValueSpecifiedEnum Transparency(double& value) const override {
    return Answer(transparency_, value);
  }
  IsValueSpecifiedEnum TransparencyTexture(UTF8String& id) const override {
    return AnswerUnlessEmpty(transparency_texture_, id);
  }
  IsValueSpecifiedEnum BumpMap(UTF8String& id) const override {
    return AnswerUnlessEmpty(bump_map_, id);
  }
  IsValueSpecifiedEnum CutoutTexture(UTF8String& id) const override {
    return AnswerUnlessEmpty(cutout_texture_, id);
  }
  IsValueSpecifiedEnum PointStyleMarker(
      IRenderStyle::PointStyleMarkerTypeEnum& marker) const override {
    return Answer(marker_, marker);
  }
  IsValueSpecifiedEnum PointStyleMarkerSize(double& size) const override {
    return Answer(marker_size_, size);
  }
  IsValueSpecifiedEnum CurveStyleFont(IRenderStyle::CurveStyleFontTypeEnum& font) const override {
    return Answer(curve_font_, font);
  }
  IsValueSpecifiedEnum CurveStyleWidth(double& width) const override {
    return Answer(curve_width_, width);
  }
  // Specified only if the record said SOLID, as no other fill is carried over.
  IsValueSpecifiedEnum CurveStyleFillArea(
      IRenderStyle::CurveStyleFillTypeEnum& fill) const override {
    return Answer(curve_fill_, fill);
  }

 protected:
  // Protected so that the derived styles can run it before they read their own fields. Its body is
  // in the source file, which works because the instantiations are listed there.
  void LoadStyle(const ZYNX::PBIRenderStyle& record);

 private:
  // An empty optional means that the record had no such colour, which differs from black.
  std::optional<Color> diffuse_color_;
  std::optional<Color> ambient_color_;
  std::optional<Color> emission_color_;
  std::optional<Color> specular_color_;
  std::optional<Color> transparency_color_;
  // Empty text stands for no texture, for this and the six ids that follow.
  UTF8String diffuse_texture_;
  UTF8String ambient_texture_;
  UTF8String emission_texture_;
  UTF8String specular_texture_;
  UTF8String transparency_texture_;
  UTF8String bump_map_;
  UTF8String cutout_texture_;
  // Optional, because 0 is a valid number for a factor and could not double as a sign for missing.
  std::optional<double> diffuse_factor_;
  std::optional<double> ambient_factor_;
  std::optional<double> emission_factor_;
  std::optional<double> specular_factor_;
  std::optional<double> shininess_;
  std::optional<double> reflection_;
  std::optional<double> eccentricity_;
  std::optional<double> rolloff_;
  std::optional<double> transparency_;
  std::optional<double> marker_size_;
  std::optional<double> curve_width_;
  std::optional<IRenderStyle::ShadingModelType> shader_type_;
  std::optional<IRenderStyle::PointStyleMarkerTypeEnum> marker_;
  std::optional<IRenderStyle::CurveStyleFontTypeEnum> curve_font_;
  // Either empty or kSolid after a load.
  std::optional<IRenderStyle::CurveStyleFillTypeEnum> curve_fill_;
};

// Tells other source files to link to the instantiations in the source file and not to make their
// own. The list must match the one there.
extern template class ZYNXStyle<IRenderStyle>;
extern template class ZYNXStyle<IRubexRenderStyle>;
extern template class ZYNXStyle<IMaterialXRenderStyle>;

// Its own ids are optionals and not plain strings, so an id that is present but empty is still
// answered as specified, unlike the texture ids of the base.
class ZYNXRubexStyle : public ZYNXStyle<IRubexRenderStyle> {
 public:
  void Load(const ZYNX::PBIRubexRenderStyle& record);

  // Null if the record had no asset. The style keeps ownership, so the pointer is good only while
  // the style lives.
  const RubexSerializedAsset* SerializedAsset() const override { return asset_.get(); }
  IsValueSpecifiedEnum RubexLibraryId(UTF16String& id) const override {
    return Answer(library_id_, id);
  }
  IsValueSpecifiedEnum AssetDefinitionId(UTF16String& id) const override {
    return Answer(definition_id_, id);
  }
  IsValueSpecifiedEnum AssetInstanceVersionGUID(UTF16String& guid) const override {
    return Answer(version_guid_, guid);
  }
  // Kept apart from the diffuse colour of the base; neither fills in for the other when it is
  // missing.
  IsValueSpecifiedEnum BestFitDiffuseColor(Color& color) const override {
    return Answer(best_fit_color_, color);
  }

 private:
  std::optional<UTF16String> library_id_;
  std::optional<UTF16String> definition_id_;
  std::optional<UTF16String> version_guid_;
  std::optional<Color> best_fit_color_;
  std::unique_ptr<RubexSerializedAsset> asset_;
};

// Keeps the content together with the files it refers to, which can be reached by index or by
// source name.
class ZYNXMaterialXStyle : public ZYNXStyle<IMaterialXRenderStyle> {
 public:
  void Load(const ZYNX::PBIMaterialXRenderStyle& record);

  // A blob of size 0 counts as not specified, so empty content and missing content are answered
  // alike.
  IsValueSpecifiedEnum MaterialXContent(Blob& content) const override {
    return AnswerIf(content_.Size() > 0, content_, content);
  }
  std::uint64_t FileReferenceCount() const override { return file_references_.size(); }
  // Gives the pairs in the order of the record, with the resolved path as worked out during the
  // load.
  IsValueSpecifiedEnum FileReferenceAt(std::uint64_t index, UTF16String& source,
                                       UTF16String& resolved) const override {
    return AnswerAt(file_references_, index, source, resolved);
  }
  // Searches the list on each call, which costs time in line with the number of references.
  UTF16String ResolvedFileReference(const UTF16String& source) const override;

 private:
  Blob content_;
  // A vector and not a map, so the order and any repeated sources are kept.
  std::vector<std::pair<UTF16String, UTF16String>> file_references_;  // source, resolved
};

}  // namespace ZYN
