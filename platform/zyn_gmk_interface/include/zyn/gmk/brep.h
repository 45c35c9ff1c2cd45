#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "zyn/bodies.h"
#include "zyn/gmk/export.h"
#include "zyn/gmk/kernel.h"

namespace ZYN {

// A complete IBrep over a kernel body, whose getters answer with what was set. It starts visible,
// at the identity, with tolerances of zero. The unit kNull and an empty version persistent id are
// "not specified". Getters may run on several threads as long as no setter does.
class ZYN_GMK_API GMKBrep : public IBrep {
 public:
  // Takes ownership of `body`, which may be null.
  GMKBrep(UTF8String id, UTF16String label, BODY* body, ProducerGeometryTypeEnum source_type);
  GMKBrep(const GMKBrep&) = delete;
  GMKBrep& operator=(const GMKBrep&) = delete;
  ~GMKBrep() override;

  UTF8String Id() const override { return id_; }
  UTF16String Label() const override { return label_; }
  bool IsThreadSafe() const override { return true; }
  IsValueSpecifiedEnum VersionPersistentId(UTF8String& id) const override;
  IsValueSpecifiedEnum KeyframeAnimationChannels(IdSet& channels) const override;

  double AngularTolerance() const override { return angular_tolerance_; }
  double LinearTolerance() const override { return linear_tolerance_; }
  double ParamTolerance() const override { return param_tolerance_; }
  bool IsNetVisible() const override { return net_visible_.value_or(visible_); }
  IdSet Styles() const override { return styles_; }
  IdSet NetStyles() const override { return net_styles_; }
  IdSet Materials() const override { return materials_; }

  ProducerGeometryTypeEnum SrcGeomType() const override { return source_type_; }
  // Follows from the source type.
  BrepTypeEnum BrepType_ex() const override;

  const Matrix3d* Transform() const override { return &transform_; }
  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override;
  IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const override;
  IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override;
  bool IsVisible() const override { return visible_; }
  const SubEntityToStylesMap* StylesMap() const override { return &styles_map_; }
  const DataIdToPersistentIdMap* PersistentIDsMap() const override { return &persistent_ids_map_; }

  // May be null. Lives as long as the brep.
  virtual BODY* Body() const { return body_.get(); }
  virtual void SetSrcGeomType(ProducerGeometryTypeEnum type) { source_type_ = type; }

  // A sub-entity that is already listed keeps what it has and gains the new values.
  virtual void AppendStylesToMap(const SubEntityToStylesMap& styles);
  virtual void AppendPersistentIDsToMap(const DataIdToPersistentIdMap& ids);
  virtual void RemoveSubEntityStyles(const UTF8String& id) { styles_map_.Remove(id); }
  virtual void RemoveSubEntityPersistentIDs(const UTF8String& id) {
    persistent_ids_map_.Remove(id);
  }
  virtual void RemoveAllSubEntityStyles() { styles_map_.Clear(); }
  virtual void RemoveAllSubEntityPersistentIDs() { persistent_ids_map_.Clear(); }

  virtual void SetStyles(IdSet styles) { styles_ = std::move(styles); }
  virtual void SetMaterials(IdSet materials) { materials_ = std::move(materials); }
  virtual void SetNetStyles(IdSet styles) { net_styles_ = std::move(styles); }
  virtual void SetTransform(const Matrix3d& transform) { transform_ = transform; }
  virtual void SetVisible(bool visible) { visible_ = visible; }
  virtual void SetLengthUnit(UnitTypeEnum unit) { length_unit_ = unit; }
  virtual void SetDisplayAngleUnit(UnitTypeEnum unit) { display_angle_unit_ = unit; }
  virtual void SetDisplayLengthUnit(UnitTypeEnum unit) { display_length_unit_ = unit; }
  virtual void SetAngularTolerance(double tolerance) { angular_tolerance_ = tolerance; }
  virtual void SetLinearTolerance(double tolerance) { linear_tolerance_ = tolerance; }
  virtual void SetParamTolerance(double tolerance) { param_tolerance_ = tolerance; }

  void SetVersionPersistentId(UTF8String id) { version_persistent_id_ = std::move(id); }
  // Until this is called, the net visibility is the brep's own.
  void SetNetVisibility(bool visible) { net_visible_ = visible; }
  void SetKeyframeAnimationChannels(IdSet channels) { channels_ = std::move(channels); }

 private:
  std::unique_ptr<BODY> body_;
  UTF8String id_;
  UTF16String label_;
  ProducerGeometryTypeEnum source_type_;
  UTF8String version_persistent_id_;
  std::optional<IdSet> channels_;
  double angular_tolerance_ = 0.0;
  double linear_tolerance_ = 0.0;
  double param_tolerance_ = 0.0;
  bool visible_ = true;
  std::optional<bool> net_visible_;
  IdSet styles_;
  IdSet net_styles_;
  IdSet materials_;
  Matrix3d transform_;
  UnitTypeEnum length_unit_ = UnitTypeEnum::kNull;
  UnitTypeEnum display_angle_unit_ = UnitTypeEnum::kNull;
  UnitTypeEnum display_length_unit_ = UnitTypeEnum::kNull;
  SubEntityToStylesMap styles_map_;
  EditableDataIdToPersistentIdMap persistent_ids_map_;
};

// A brep that lets a writer have its body.
class ZYN_GMK_API DetachableGMKBrep : public GMKBrep {
 public:
  using GMKBrep::GMKBrep;

  // May be null. The body is only lent: the brep keeps it, and can be asked again.
  virtual BODY* DetachGMKBody() const;
};

}  // namespace ZYN
