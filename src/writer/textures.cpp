/*
 * Turns a material texture, or the decal kind of one, into its protobuf record and hands it to
 * ExportAs with the matching kind. The decal's record nests a plain texture record, filled by the
 * same function, and adds a transparency. A property that the texture does not specify leaves its
 * field unset. Filling has an effect beyond the record: an image file that exists is added to the
 * container through the context, and the record then names its entry.
 */
#include "container/enums/textures.h"

#include <string>
#include <utility>

#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"
#include "zynx_idecal_material_texture.pb.h"

namespace ZYN {
namespace {

// The name of the file's entry in the container. A missing file is reported and keeps its path.
UTF16String PackTextureFile(ZYNXExporterContext& context, const UTF16String& path) {
  // The path arrives normalized, so the check, the container and the record use the same spelling.
  if (IOUtil::IsFileExisted(path)) return context.AddTextureRefFile(path);
  ReporterOf(context).Error(kFileNotFound, UTF8String(path));
  return path;
}

// Takes whatever record has a horizontal and a vertical field: (2, 3) gives horizontal 2 and
// vertical 3. Callers pass a mutable_ submessage, which is present from then on, even for a pair
// of zeros.
template <typename Number, typename Record>
void FillPair(const std::pair<Number, Number>& pair, Record* record) {
  record->set_horizontal(pair.first);
  record->set_vertical(pair.second);
}

void FillImage(ZYNXExporterContext& context, const IMaterialTexture& texture,
               ZYNX::PBIMaterialTexture* record) {
  if (auto type = Specified(texture, &IMaterialTexture::TextureType)) {
    record->set_material_texture_type(ConvertZYNMaterialTextureTypeToPBMaterialTextureType(*type));
  }
  if (auto path = Specified(texture, &IMaterialTexture::TextureFileReference)) {
    record->set_texture_file_reference(Text(PackTextureFile(context, NormalizeEntryPath(*path))));
  }
  // The size comes first, because the texture copies the image into a buffer that the caller
  // provides.
  if (auto size = Specified(texture, &IMaterialTexture::EmbeddedTextureImageSize)) {
    std::string image(NumericConverter::IntToUInt64(*size), '\0');
    // Set after the copy has succeeded; otherwise the record would hold a block of zero bytes as
    // its image.
    if (texture.EmbeddedTextureImage(*size, image.data()) == kSpecified) {
      record->set_embedded_texture_image(std::move(image));
    }
  }
  if (auto type = Specified(texture, &IMaterialTexture::TextureImageType)) {
    record->set_image_type(ConvertZYNImageTypeToPBImageType(*type));
  }
  if (auto dimensions = Specified(texture, &IMaterialTexture::TextureImageDimensions)) {
    FillPair(*dimensions, record->mutable_image_dimensions());
  }
}

void FillPlacement(const IMaterialTexture& texture, ZYNX::PBIMaterialTexture* record) {
  if (auto center = Specified(texture, &IMaterialTexture::TextureCenter)) {
    FillPair(*center, record->mutable_center());
  }
  if (auto offset = Specified(texture, &IMaterialTexture::TextureOffset)) {
    FillPair(*offset, record->mutable_offset());
  }
  if (auto scale = Specified(texture, &IMaterialTexture::TextureScale)) {
    FillPair(*scale, record->mutable_scale());
  }
  if (auto size = Specified(texture, &IMaterialTexture::TextureSizeForScale)) {
    FillPair(*size, record->mutable_size_for_scale());
  }
  if (auto angle = Specified(texture, &IMaterialTexture::RotateAngle)) {
    record->set_rotate_angle(*angle);
  }
  if (auto type = Specified(texture, &IMaterialTexture::ProjectionType)) {
    record->set_projection_type(ConvertZYNTextureProjectionTypeToPBTextureProjectionType(*type));
  }
  if (auto wrap = Specified(texture, &IMaterialTexture::ProcedureU)) {
    record->set_procedure_u(ConvertZYNTextureWrapToPBTextureWrapType(*wrap));
  }
  if (auto wrap = Specified(texture, &IMaterialTexture::ProcedureV)) {
    record->set_procedure_v(ConvertZYNTextureWrapToPBTextureWrapType(*wrap));
  }
  // The condition tests whether the flag is specified, not what it is: a specified false is
  // written as false.
  if (auto repeat = Specified(texture, &IMaterialTexture::RepeatU)) record->set_repeat_u(*repeat);
  if (auto repeat = Specified(texture, &IMaterialTexture::RepeatV)) record->set_repeat_v(*repeat);
}

// Also fills the nested part of a decal's record, so a field added here reaches both kinds.
void FillMaterialTextureRecord(ZYNXExporterContext& context, const IMaterialTexture& texture,
                               ZYNX::PBIMaterialTexture* record) {
  ConvertIObjectToPBIObject(context, texture, record->mutable_object());
  FillImage(context, texture, record);
  FillPlacement(texture, record);
  if (auto name = Specified(texture, &IMaterialTexture::ProceduralName)) {
    record->set_procedural_name(Text(*name));
  }
}

void FillDecalRecord(ZYNXExporterContext& context, const IDecalMaterialTexture& decal,
                     ZYNX::PBIDecalMaterialTexture* record) {
  FillMaterialTextureRecord(context, decal, record->mutable_material_texture());
  if (auto value = Specified(decal, &IDecalMaterialTexture::Transparency)) {
    record->set_transparency(*value);
  }
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const IMaterialTexture& texture) {
  // A decal is a material texture too, so the narrower interface is tried first. In the other
  // branch it would lose its transparency.
  if (const auto* decal = dynamic_cast<const IDecalMaterialTexture*>(&texture)) {
    ExportAs(Kinds::DECAL_MATERIAL_TEXTURE, *decal, FillDecalRecord);
  } else {
    ExportAs(Kinds::MATERIAL_TEXTURE, texture, FillMaterialTextureRecord);
  }
}

}  // namespace ZYN
