// What a change set says besides the objects that it carries.

#pragma once

#include <utility>

#include "zyn/export.h"
#include "zyn/values.h"

namespace ZYN {

// The kind of an object.
enum class SCOTypeEnum : int {
  kUnknown = 0,
  kFile = 1,
  kAssembly = 2,
  kPart = 3,
  kInstance = 4,
  kBrep = 5,
  kCurve = 6,
  kPoint = 7,
  kGeometricSet = 8,
  kWorkPlane = 9,
  kWorkAxis = 10,
  kWorkPoint = 11,
  kPolygonMesh = 12,
  kRenderStyle = 13,
  kLayer = 14,
  kGroup = 15,
  kAssemblyFeatureOverride = 16,
  kSketch = 17,
  kGMKCurve = 18,
  kSubdivMesh = 19,
  kPointCloud = 20,
  kCoordSys = 21,
  kCamera = 22,
  kSectionCamera = 23,
  kView = 24,
  kViewWithFlatToScreen = 25,
  kAnnotationCallout = 26,
  kAnnotationCalloutElement = 27,
  kLod = 28,
  kRubexStyle = 29,
  kPartConfig = 30,
  kAssemblyConfig = 31,
  kExtensionGeometry = 32,
  kGenericObject = 33,
  kMaterialTexture = 34,
  kDecalMaterialTexture = 35,
  // 36 is reserved.
  kMaterial = 37,
  kLight = 38,
  kMaterialXStyle = 39,
  kKeyframeAnimation = 40,
};

// What is still known of an object that was deleted.
class ZYN_API DeleteContext {
 public:
  SCOTypeEnum SCOType() const { return type_; }
  void SetSCOType(SCOTypeEnum type) { type_ = type; }

  friend bool operator==(const DeleteContext&, const DeleteContext&) = default;

 private:
  SCOTypeEnum type_ = SCOTypeEnum::kUnknown;
};

// The state of an object that can change without the object being sent again.
class ZYN_API EntityAttributes {
 public:
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  const Matrix3d& Transform() const { return transform_; }
  void SetTransform(const Matrix3d& transform) { transform_ = transform; }

  const IdSet& Styles() const { return styles_; }
  void SetStyles(IdSet styles) { styles_ = std::move(styles); }

  // Whether Styles() also replaces the styles of the object's faces and edges.
  bool OverrideSubEntityStyles() const { return override_sub_entity_styles_; }
  void SetOverrideSubEntityStyles(bool value) { override_sub_entity_styles_ = value; }

  friend bool operator==(const EntityAttributes&, const EntityAttributes&) = default;

 private:
  bool visible_ = true;
  Matrix3d transform_;
  IdSet styles_;
  bool override_sub_entity_styles_ = false;
};

// A host's own record of a model's state, from which it computes the next change set.
class ZYN_API SnapshotStream {
 public:
  // Any bytes.
  const UTF8String& Blob() const { return blob_; }
  void SetBlob(UTF8String blob) { blob_ = std::move(blob); }

 private:
  UTF8String blob_;
};

}  // namespace ZYN
