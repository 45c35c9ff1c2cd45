/*
 * Holds what a texture record said and answers the host's queries about it. Loading fills one
 * optional for each property, and the const getters pass that optional and the caller's outputs to
 * Answer. The template parameter is the host interface to implement, which lets plain textures and
 * decals share the fields and getters. The decal class adds a transparency and a loader for its
 * own kind of record. Load has to come before the queries, since a fresh object has no property
 * set.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include <zyn/textures.h>

#include "reader/objects/object.h"
#include "zynx_idecal_material_texture.pb.h"

namespace ZYN {

// A plain texture, and the layer under a decal. Loading moves the embedded image out of the record.
template <typename T>
class ZYNXMaterialTexture : public ZYNXObject<T> {
 public:
  // The record is not const because its image is taken from it.
  void Load(ZYNX::PBIMaterialTexture& record) { LoadMaterialTexture(record); }

  IsValueSpecifiedEnum TextureType(IMaterialTexture::MaterialTextureTypeEnum& type) const override {
    return Answer(type_, type);
  }
  IsValueSpecifiedEnum TextureFileReference(UTF16String& path) const override {
    return Answer(file_reference_, path);
  }
  // Ask for this first: it gives the smallest buffer that EmbeddedTextureImage accepts.
  IsValueSpecifiedEnum EmbeddedTextureImageSize(int& size) const override;
  // Copies the bytes and adds no terminator, so the caller has to keep the size.
  IsValueSpecifiedEnum EmbeddedTextureImage(int buffer_size, char* buffer) const override;
  IsValueSpecifiedEnum TextureImageType(IMaterialTexture::ImageTypeEnum& type) const override {
    return Answer(image_type_, type);
  }
  // In this pair and the ones below, first is horizontal and second is vertical, the order in
  // which PairOf fills them.
  IsValueSpecifiedEnum TextureImageDimensions(int& horizontal, int& vertical) const override {
    return Answer(dimensions_, horizontal, vertical);
  }
  IsValueSpecifiedEnum TextureCenter(double& horizontal, double& vertical) const override {
    return Answer(center_, horizontal, vertical);
  }
  IsValueSpecifiedEnum TextureOffset(double& horizontal, double& vertical) const override {
    return Answer(offset_, horizontal, vertical);
  }
  IsValueSpecifiedEnum TextureScale(double& horizontal, double& vertical) const override {
    return Answer(scale_, horizontal, vertical);
  }
  // Kept apart from the scale: neither value is computed from the other, and either may be unset
  // alone.
  IsValueSpecifiedEnum TextureSizeForScale(double& horizontal, double& vertical) const override {
    return Answer(size_for_scale_, horizontal, vertical);
  }
  IsValueSpecifiedEnum RotateAngle(double& angle) const override {
    return Answer(rotate_angle_, angle);
  }
  IsValueSpecifiedEnum ProjectionType(
      IMaterialTexture::TextureProjectionTypeEnum& type) const override {
    return Answer(projection_, type);
  }
  // The U and V directions are stored separately, so a record may specify the wrap or the repeat
  // for one and leave the other unset.
  IsValueSpecifiedEnum ProcedureU(IMaterialTexture::TextureWrapEnum& wrap) const override {
    return Answer(wrap_u_, wrap);
  }
  IsValueSpecifiedEnum RepeatU(double& repeat) const override { return Answer(repeat_u_, repeat); }
  IsValueSpecifiedEnum ProcedureV(IMaterialTexture::TextureWrapEnum& wrap) const override {
    return Answer(wrap_v_, wrap);
  }
  IsValueSpecifiedEnum RepeatV(double& repeat) const override { return Answer(repeat_v_, repeat); }
  IsValueSpecifiedEnum ProceduralName(UTF16String& name) const override {
    return Answer(procedural_name_, name);
  }

 protected:
  // Protected so that a derived class can load the texture nested in its own record.
  void LoadMaterialTexture(ZYNX::PBIMaterialTexture& record);

 private:
  std::optional<IMaterialTexture::MaterialTextureTypeEnum> type_;
  // The path as resolved at load time, so a later change of the context's temporary folder does
  // not reach it.
  std::optional<UTF16String> file_reference_;
  // A string used as a byte buffer; its size counts zero bytes as well.
  std::optional<std::string> image_;
  std::optional<IMaterialTexture::ImageTypeEnum> image_type_;
  std::optional<std::pair<int, int>> dimensions_;
  std::optional<std::pair<double, double>> center_;
  std::optional<std::pair<double, double>> offset_;
  std::optional<std::pair<double, double>> scale_;
  std::optional<std::pair<double, double>> size_for_scale_;
  std::optional<double> rotate_angle_;
  std::optional<IMaterialTexture::TextureProjectionTypeEnum> projection_;
  std::optional<IMaterialTexture::TextureWrapEnum> wrap_u_;
  std::optional<double> repeat_u_;
  std::optional<IMaterialTexture::TextureWrapEnum> wrap_v_;
  std::optional<double> repeat_v_;
  std::optional<UTF16String> procedural_name_;
};

// Keeps including files from instantiating the out-of-line members themselves; they link to the
// instantiations in textures.cpp.
extern template class ZYNXMaterialTexture<IMaterialTexture>;
extern template class ZYNXMaterialTexture<IDecalMaterialTexture>;

class ZYNXDecalMaterialTexture : public ZYNXMaterialTexture<IDecalMaterialTexture> {
 public:
  // Hides the base class's Load, which takes the nested record type and would leave the
  // transparency unset.
  void Load(ZYNX::PBIDecalMaterialTexture& record);

  IsValueSpecifiedEnum Transparency(double& value) const override {
    return Answer(transparency_, value);
  }

 private:
  std::optional<double> transparency_;
};

}  // namespace ZYN
