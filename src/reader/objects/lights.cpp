/*
 * Copies a light message into a ZYNXLight and into the one shape object that the light owns. Load
 * reads the fields that all lights share and then calls LoadShapeData, which picks the shape by
 * the field that is present and has LoadShape create and fill it. Rectangle and dome shapes also
 * receive the importer context, because they resolve the path of a texture file.
 */
#include "reader/objects/lights.h"

#include "container/enums/lights.h"

namespace ZYN {
namespace {

// Only an absent direction gets the default, which points along negative z. A stored one goes to
// the converter whatever its length.
UnitVector DirectionOf(const auto& record) {
  if (!record.has_direction()) return UnitVector(0.0, 0.0, -1.0);
  return ConvertPBUnitVectorToZYNVector(record.direction());
}

// Presence is tested first, so a light without a texture resolves no path and stays distinct from
// one whose stored path is empty.
std::optional<UTF16String> TextureFileOf(const ZYNXImporterContext* context, const auto& record) {
  if (!record.has_texture_file()) return std::nullopt;
  return ResolveFileReference(context, TextOf(record.texture_file()));
}

// Shapes are default constructed and filled by their own Load, so the arguments must match that
// Load: the record alone, or the record and the context.
template <typename Shape>
std::unique_ptr<Shape> LoadShape(const auto&... arguments) {
  auto shape = std::make_unique<Shape>();
  shape->Load(arguments...);
  return shape;
}

}  // namespace

void ZYNXSphereLightData::Load(const ZYNX::PBISphereLightData& record) {
  radius_ = record.radius();
  is_point_light_ = record.is_point_light();
}

void ZYNXRectLightData::Load(const ZYNX::PBIRectLightData& record,
                             const ZYNXImporterContext* context) {
  direction_ = DirectionOf(record);
  top_left_ = ConvertPBPointToZYNPosition(record.top_left());
  bottom_left_ = ConvertPBPointToZYNPosition(record.bottom_left());
  top_right_ = ConvertPBPointToZYNPosition(record.top_right());
  bottom_right_ = ConvertPBPointToZYNPosition(record.bottom_right());
  texture_file_ = TextureFileOf(context, record);
}

void ZYNXRectLightData::Corners(Position& top_left, Position& bottom_left, Position& top_right,
                                Position& bottom_right) const {
  // The four corners share one type, so a swapped pair would still compile. Keep the order the
  // same here, in the declaration and in the interface.
  top_left = top_left_;
  bottom_left = bottom_left_;
  top_right = top_right_;
  bottom_right = bottom_right_;
}

void ZYNXDomeLightData::Load(const ZYNX::PBIDomeLightData& record,
                             const ZYNXImporterContext* context) {
  texture_file_ = TextureFileOf(context, record);
  // Stored even when there is no texture; TextureFormat() decides whether it counts.
  format_ = ConvertPBDomeTextureFormatToZYNDomeTextureFormat(record.format());
  if (record.has_guide_radius()) guide_radius_ = record.guide_radius();
}

void ZYNXDiskLightData::Load(const ZYNX::PBIDiskLightData& record) {
  radius_ = record.radius();
  direction_ = DirectionOf(record);
}

void ZYNXDirectionalLightData::Load(const ZYNX::PBIDirectonalLightData& record) {
  direction_ = DirectionOf(record);
  angle_ = record.angle();
}

void ZYNXLight::Load(const ZYNX::PBILight& record) {
  if (record.has_object()) LoadObject(record.object());
  // Unlike a geometry, a light is hidden when the record does not say.
  visible_ = record.visible().is_visible();
  // Replaces both lengths at once. Without a unit in the record, both stay in metres.
  if (record.has_unit()) units_ = ConvertPBIUnitToZYNUnits(record.unit());
  transform_ = MatrixOf(record.transform());
  intensity_ = record.intensity();
  intensity_unit_ = ConvertPBIntensityUnitTypeToZYNIntensityUnitType(record.intensity_unit());
  color_ = ConvertPBColorToZYNColor(record.color());
  color_temperature_enabled_ = record.is_color_temperature_enabled();
  // Kept whether or not color temperature is enabled, as the flag and the value are separate
  // fields.
  color_temperature_ = OptionalOf(record.has_color_temperature(), record.color_temperature());
  shadow_enabled_ = OptionalOf(record.has_is_shadow_enabled(), record.is_shadow_enabled());
  shadow_color_ = ColorOf(record.has_shadow_color(), record.shadow_color());
  LoadShapeData(record);
}

// The tests run in order and the first shape present wins.
void ZYNXLight::LoadShapeData(const ZYNX::PBILight& record) {
  if (record.has_sphere()) {
    shape_ = LoadShape<ZYNXSphereLightData>(record.sphere());
  } else if (record.has_rect()) {
    shape_ = LoadShape<ZYNXRectLightData>(record.rect(), context());
  } else if (record.has_dome()) {
    shape_ = LoadShape<ZYNXDomeLightData>(record.dome(), context());
  } else if (record.has_disk()) {
    shape_ = LoadShape<ZYNXDiskLightData>(record.disk());
  } else if (record.has_direction()) {
    // This `direction` is the whole record of a directional light, not a vector like the field of
    // that name in the rectangle and disk records.
    shape_ = LoadShape<ZYNXDirectionalLightData>(record.direction());
  } else {
    // `shape_` is left as it was, which is null for a light loaded for the first time. The fields
    // read before this call are kept.
    AssertOption::IsAssertEnabled();
  }
}

}  // namespace ZYN
