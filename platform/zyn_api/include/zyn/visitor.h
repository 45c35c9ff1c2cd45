#pragma once

#include "zyn/export.h"

namespace ZYN {

class IAnimation;
class IAnnotationCallout;
class IAnnotationCalloutElement;
class IAssembly;
class IAssemblyFeatureOverride;
class IBrep;
class ICamera;
class IConfig;
class ICoordSys;
class ICurve;
class IExtensionGeometry;
class IFile;
class IGenericObject;
class IGeometricSet;
class IGroup;
class IInstance;
class ILayer;
class ILight;
class ILod;
class IMaterial;
class IMaterialTexture;
class IPart;
class IPoint;
class IPointCloud;
class IPolygonMesh;
class IRenderStyle;
class ISketch;
class IView;
class IWorkAxis;
class IWorkPlane;
class IWorkPoint;

// Passed to IObject::AcceptVisitor, to act on an object by its kind. A more special kind arrives as
// its general one (a section camera as a camera), and a kind that is not overridden is passed over.
class ZYN_API ObjectVisitor {
 public:
  virtual ~ObjectVisitor() = default;

  virtual void Visit(const IAnimation* /*object*/) {}
  virtual void Visit(const IAnnotationCallout* /*object*/) {}
  virtual void Visit(const IAnnotationCalloutElement* /*object*/) {}
  virtual void Visit(const IAssembly* /*object*/) {}
  virtual void Visit(const IAssemblyFeatureOverride* /*object*/) {}
  virtual void Visit(const IBrep* /*object*/) {}
  virtual void Visit(const ICamera* /*object*/) {}
  virtual void Visit(const IConfig* /*object*/) {}
  virtual void Visit(const ICoordSys* /*object*/) {}
  virtual void Visit(const ICurve* /*object*/) {}
  virtual void Visit(const IExtensionGeometry* /*object*/) {}
  virtual void Visit(const IFile* /*object*/) {}
  virtual void Visit(const IGenericObject* /*object*/) {}
  virtual void Visit(const IGeometricSet* /*object*/) {}
  virtual void Visit(const IGroup* /*object*/) {}
  virtual void Visit(const IInstance* /*object*/) {}
  virtual void Visit(const ILayer* /*object*/) {}
  virtual void Visit(const ILight* /*object*/) {}
  virtual void Visit(const ILod* /*object*/) {}
  virtual void Visit(const IMaterial* /*object*/) {}
  virtual void Visit(const IMaterialTexture* /*object*/) {}
  virtual void Visit(const IPart* /*object*/) {}
  virtual void Visit(const IPoint* /*object*/) {}
  virtual void Visit(const IPointCloud* /*object*/) {}
  virtual void Visit(const IPolygonMesh* /*object*/) {}
  virtual void Visit(const IRenderStyle* /*object*/) {}
  virtual void Visit(const ISketch* /*object*/) {}
  virtual void Visit(const IView* /*object*/) {}
  virtual void Visit(const IWorkAxis* /*object*/) {}
  virtual void Visit(const IWorkPlane* /*object*/) {}
  virtual void Visit(const IWorkPoint* /*object*/) {}
};

}  // namespace ZYN
