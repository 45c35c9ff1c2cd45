/*
 * Supplies what files, parts and assemblies have in common: the ten attribute sets, and for
 * components also styles, configurations and file properties. The layers are stacked as templates,
 * with ZYNXObject at the bottom, then the attribute sets, then the units, then the component. A
 * derived class calls LoadComponent once with the shared part of its record, which fills the
 * layers from the bottom up, and the getters then return copies or pointers to what was stored.
 */
#pragma once

#include <memory>

#include <zyn/structure.h>

#include "reader/objects/file_properties.h"
#include "reader/objects/object.h"
#include "zynx_icomponent.pb.h"

namespace ZYN {

struct ZYNXAttributeSets {
  IdSet style, texture, layer, group, view, camera, lod, material, light, animation;
};
ZYNXAttributeSets ConvertPBIAttributeSetsToZYNAttributeSets(const ZYNXImporterContext* context,
                                                            const ZYNX::PBIAttributeSets& record);

// The getters of IAttributeSets, for files and components.
template <typename Base>
class WithAttributeSets : public Base {
 public:
  IdSet StyleSet() const override { return sets_.style; }
  IdSet TextureSet() const override { return sets_.texture; }
  IdSet LayerSet() const override { return sets_.layer; }
  IdSet GroupSet() const override { return sets_.group; }
  IdSet LODSet() const override { return sets_.lod; }
  IdSet AnimationSet() const override { return sets_.animation; }
  IdSet CameraSet() const override { return sets_.camera; }
  IdSet ViewSet() const override { return sets_.view; }
  IdSet MaterialSet() const override { return sets_.material; }
  IdSet LightSet() const override { return sets_.light; }

 protected:
  // The base depends on a template parameter, so `this->` is needed for the compiler to look for
  // context() there.
  void LoadAttributeSets(const ZYNX::PBIAttributeSets& record) {
    sets_ = ConvertPBIAttributeSetsToZYNAttributeSets(this->context(), record);
  }

 private:
  ZYNXAttributeSets sets_;
};

// The layer under parts and assemblies.
template <typename T>
class ZYNXComponent : public WithUnits<WithAttributeSets<ZYNXObject<T>>> {
 public:
  // Null when the record has no file properties. The component keeps ownership. The return type is
  // qualified because inside the class the plain name means this method.
  const ZYN::FileProperties* FileProperties() const override { return file_properties_.get(); }
  IdSet Styles() const override { return styles_; }
  bool IsSingleUnderRoot_ex() const override { return single_under_root_; }
  IdSet ConfigSet() const override { return config_set_; }
  // The id is kept as a plain string, so an empty one stands for "no default configuration".
  IsValueSpecifiedEnum DefaultConfigId(UTF8String& id) const override {
    return AnswerUnlessEmpty(default_config_id_, id);
  }

 protected:
  // Only the object part is tested for presence. The other messages are read even when absent,
  // because protobuf then hands out a default instance instead of failing.
  void LoadComponent(const ZYNX::PBIComponent& record) {
    if (record.has_object()) this->LoadObject(record.object());
    this->LoadAttributeSets(record.attribute_sets());
    this->LoadUnits(record.unit());
    styles_ = this->PrefixedIds(record.styles());
    config_set_ = this->PrefixedIds(record.config_set());
    default_config_id_ = TextOf(record.default_config_id());
    file_properties_ = FilePropertiesOf(record);
    single_under_root_ = record.is_single_under_root_ex();
  }

 private:
  IdSet styles_;
  IdSet config_set_;
  UTF8String default_config_id_;
  std::unique_ptr<ZYNXFileProperties> file_properties_;
  bool single_under_root_ = false;
};

}  // namespace ZYN
