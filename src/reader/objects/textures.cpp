/*
 * Copies a texture record into optionals, so that a field the record lacks stays distinct from one
 * that holds zero. LoadMaterialTexture does the shared work, and the decal loader runs it on its
 * nested record before it reads the transparency. References to files are resolved during loading,
 * with the object's import context. The image bytes are moved rather than copied, and are later
 * handed out by a size query followed by a copy into the caller's buffer.
 */
#include "reader/objects/textures.h"

#include "container/enums/textures.h"

namespace ZYN {
namespace {

// The getters run even when the field is absent, which protobuf allows by answering with defaults;
// the flag decides whether the pair is kept.
auto PairOf(bool present, const auto& record) {
  return OptionalOf(present, std::pair(record.horizontal(), record.vertical()));
}

}  // namespace

template <typename T>
void ZYNXMaterialTexture<T>::LoadMaterialTexture(ZYNX::PBIMaterialTexture& record) {
  if (record.has_object()) this->LoadObject(record.object());

  type_ = OptionalOf(
      record.has_material_texture_type(),
      ConvertPBMaterialTextureTypeToZYNMaterialTextureType(record.material_texture_type()));
  if (record.has_texture_file_reference()) {
    file_reference_ =
        ResolveFileReference(this->context(), TextOf(record.texture_file_reference()));
  }
  if (record.has_embedded_texture_image()) {
    // The move leaves the record's bytes unspecified, so a record can fill only one texture.
    image_ = std::move(*record.mutable_embedded_texture_image());
  }
  image_type_ =
      OptionalOf(record.has_image_type(), ConvertPBImageTypeToZYNImageType(record.image_type()));
  dimensions_ = PairOf(record.has_image_dimensions(), record.image_dimensions());
  procedural_name_ = OptionalOf(record.has_procedural_name(), WideTextOf(record.procedural_name()));

  center_ = PairOf(record.has_center(), record.center());
  offset_ = PairOf(record.has_offset(), record.offset());
  scale_ = PairOf(record.has_scale(), record.scale());
  size_for_scale_ = PairOf(record.has_size_for_scale(), record.size_for_scale());
  rotate_angle_ = OptionalOf(record.has_rotate_angle(), record.rotate_angle());
  projection_ = OptionalOf(
      record.has_projection_type(),
      ConvertPBTextureProjectionTypeToZYNTextureProjectionType(record.projection_type()));
  wrap_u_ = OptionalOf(record.has_procedure_u(),
                       ConvertPBTextureWrapTypeToZYNTextureWrap(record.procedure_u()));
  wrap_v_ = OptionalOf(record.has_procedure_v(),
                       ConvertPBTextureWrapTypeToZYNTextureWrap(record.procedure_v()));
  repeat_u_ = OptionalOf(record.has_repeat_u(), record.repeat_u());
  repeat_v_ = OptionalOf(record.has_repeat_v(), record.repeat_v());
}

template <typename T>
IsValueSpecifiedEnum ZYNXMaterialTexture<T>::EmbeddedTextureImageSize(int& size) const {
  // An image that is present but has no bytes is still specified, with size 0.
  if (!image_) return kNotSpecified;
  size = NumericConverter::SizeToInt(image_->size());
  return kSpecified;
}

template <typename T>
IsValueSpecifiedEnum ZYNXMaterialTexture<T>::EmbeddedTextureImage(int buffer_size,
                                                                  char* buffer) const {
  const std::size_t room = NumericConverter::IntToSize(buffer_size);
  // A buffer that is too small is left untouched: an image of 100 bytes needs room for at least
  // 100, and 99 gives kNotSpecified.
  if (!image_ || room < image_->size()) {
    AssertOption::IsAssertEnabled();
    return kNotSpecified;
  }
  SafeString::memcpy_sf(buffer, room, image_->data(), image_->size());
  return kSpecified;
}

// The template's larger bodies are in this file, so another interface would need its own line here
// and in the header.
template class ZYNXMaterialTexture<IMaterialTexture>;
template class ZYNXMaterialTexture<IDecalMaterialTexture>;

void ZYNXDecalMaterialTexture::Load(ZYNX::PBIDecalMaterialTexture& record) {
  LoadMaterialTexture(*record.mutable_material_texture());
  transparency_ = OptionalOf(record.has_transparency(), record.transparency());
}

}  // namespace ZYN
