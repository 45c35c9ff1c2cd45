/*
 * Writes a light as the parts it shares with other objects, then its intensity, colour and
 * optional settings, and last its shape. The shape is filled by a visitor that the host's shape
 * data accepts, with an overload for each kind that is stored. Texture files of rectangle and dome
 * lights are entered in the exporter's context on the way, and the exporter adds the files listed
 * there to the archive when it is destroyed.
 */
#include "container/enums/lights.h"

#include "writer/exporter_impl.h"
#include "writer/fields.h"
#include "writer/object.h"

namespace ZYN {
namespace {

// The field is touched only after the getter reports a value, since mutable_direction() would
// otherwise leave an empty vector present.
template <typename Shape, typename Record>
void FillDirection(const Shape& shape, Record* record) {
  if (auto direction = Specified(shape, &Shape::Direction)) {
    ConvertVectorToPBUnitVector(*direction, record->mutable_direction());
  }
}

// Unlike a material texture's, a missing file is not reported and keeps its backslashes.
template <typename Shape, typename Record>
void FillTextureFile(ZYNXExporterContext& context, const Shape& shape, Record* record) {
  if (auto path = Specified(shape, &Shape::TextureFile)) {
    // For an existing file the record takes what the context returns, not the host's path, so that
    // it refers to the entry in the archive.
    record->set_texture_file(
        Text(IOUtil::IsFileExisted(*path) ? context.AddTextureRefFile(*path) : *path));
  }
}

// Holds a pointer to the record and a reference to the context, so it must not outlive the
// conversion that creates it.
class ZYNXLightShapeDataVisitor : public LightShapeDataVisitor {
 public:
  ZYNXLightShapeDataVisitor(ZYNX::PBILight* light, ZYNXExporterContext& context)
      : light_(light), context_(context) {}

  // A host that hands over no shape gets none written.
  void Visit(const IDiskLightData* disk) override {
    if (!disk) return;
    // Asking for the sub-message also marks the light as a disk, even if its radius is 0.
    light_->mutable_disk()->set_radius(disk->Radius());
    FillDirection(*disk, light_->mutable_disk());
  }

  void Visit(const ISphereLightData* sphere) override {
    if (!sphere) return;
    light_->mutable_sphere()->set_radius(sphere->Radius());
    light_->mutable_sphere()->set_is_point_light(sphere->IsPointLight());
  }

  void Visit(const IRectLightData* rect) override {
    if (!rect) return;
    ZYNX::PBIRectLightData* record = light_->mutable_rect();
    Position top_left, bottom_left, top_right, bottom_right;
    // The four corners have the same type, so a changed order would still compile and twist the
    // rectangle: both left corners come first, then both right ones.
    rect->Corners(top_left, bottom_left, top_right, bottom_right);
    ConvertPositionToPBPoint(top_left, record->mutable_top_left());
    ConvertPositionToPBPoint(bottom_left, record->mutable_bottom_left());
    ConvertPositionToPBPoint(top_right, record->mutable_top_right());
    ConvertPositionToPBPoint(bottom_right, record->mutable_bottom_right());
    FillDirection(*rect, record);
    FillTextureFile(context_, *rect, record);
  }

  void Visit(const IDomeLightData* dome) override {
    if (!dome) return;
    ZYNX::PBIDomeLightData* record = light_->mutable_dome();
    FillTextureFile(context_, *dome, record);
    // The format is written with or without a texture file, unlike the guide radius, which needs a
    // specified value.
    record->set_format(ConvertZYNDomeTextureFormatToPBDomeTextureFormat(dome->TextureFormat()));
    if (auto radius = Specified(*dome, &IDomeLightData::GuideRadius)) {
      record->set_guide_radius(*radius);
    }
  }

  void Visit(const IDirectionalLightData* shape) override {
    if (!shape) return;
    // This `direction` is the shape's message; the vector of the same name inside it is filled by
    // FillDirection.
    ZYNX::PBIDirectonalLightData* record = light_->mutable_direction();
    if (auto angle = Specified(*shape, &IDirectionalLightData::Angle)) record->set_angle(*angle);
    FillDirection(*shape, record);
  }

  void Visit(const ILightShapeData* /*shape*/) override { AssertOption::IsAssertEnabled(); }

 private:
  ZYNX::PBILight* light_;
  ZYNXExporterContext& context_;
};

void ConvertILightToPBILight(ZYNXExporterContext& context, const ILight& light,
                             ZYNX::PBILight* record) {
  ConvertIObjectToPBIObject(context, light, record->mutable_object());
  ConvertITransformableToPBITransformable(light, record->mutable_transform());
  ConvertIUnitToPBIUnit(light, record->mutable_unit());
  ConvertIVisibleToPBIVisible(light, record->mutable_visible());

  // Amount and unit come from one call and belong together: 800 means nothing without its unit.
  // Both start at zero in case the getter leaves them alone.
  double intensity = 0.0;
  ILight::IntensityUnitEnum unit = {};
  light.Intensity(intensity, unit);
  record->set_intensity(intensity);
  record->set_intensity_unit(ConvertZYNIntensityUnitTypeToPBIntensityUnitType(unit));

  ConvertColorToPBColor(light.LightColor(), record->mutable_color());
  // The switch is stored apart from the temperature, so a light can keep a temperature while the
  // switch is off.
  record->set_is_color_temperature_enabled(light.IsColorTemperatureEnabled());
  if (auto value = Specified(light, &ILight::ColorTemperature)) {
    record->set_color_temperature(*value);
  }
  if (auto flag = Specified(light, &ILight::IsShadowEnabled)) record->set_is_shadow_enabled(*flag);
  if (auto color = Specified(light, &ILight::ShadowColor)) {
    ConvertColorToPBColor(*color, record->mutable_shadow_color());
  }
  // An unspecified shape and a null one are treated alike: the light is written without a shape.
  if (const ILightShapeData* shape = Specified(light, &ILight::LightShapeData).value_or(nullptr)) {
    ZYNXLightShapeDataVisitor visitor(record, context);
    shape->AcceptVisitor(&visitor);
  }
}

}  // namespace

void ZYNXExporterBaseImpl::Export(const ILight& light) {
  // The converter takes no BulkWriter, which selects the ExportAs that serialises the record in
  // one piece.
  ExportAs(Kinds::LIGHT, light, ConvertILightToPBILight);
}

}  // namespace ZYN
