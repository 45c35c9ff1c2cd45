#pragma once

#include <cstdint>
#include <optional>

#include "zyn/export.h"
#include "zyn/values.h"

namespace ZYN {

class PropertyDatabase;

// Which way a model faces. A direction is not specified until it is set.
class ZYN_API ViewingData {
 public:
  IsValueSpecifiedEnum FrontVector(double& x, double& y, double& z) const;
  IsValueSpecifiedEnum UpVector(double& x, double& y, double& z) const;
  IsValueSpecifiedEnum NorthVector(double& x, double& y, double& z) const;

  void SetFrontVector(double x, double y, double z) { front_ = Vector(x, y, z); }
  void SetUpVector(double x, double y, double z) { up_ = Vector(x, y, z); }
  void SetNorthVector(double x, double y, double z) { north_ = Vector(x, y, z); }

  friend bool operator==(const ViewingData&, const ViewingData&) = default;

 private:
  std::optional<Vector> front_;
  std::optional<Vector> up_;
  std::optional<Vector> north_;
};

// What an industry adds to a model as a whole.
class ZYN_API IDomainProjectContext {
 public:
  virtual ~IDomainProjectContext() = default;

  virtual IsValueSpecifiedEnum UnitIds(ParameterTypeIdSet& /*ids*/) const { return kNotSpecified; }
};

// The settings of a whole model. It is no object and has no id. A pointer that a getter returns may
// be null, and lives as long as the universe.
class ZYN_API IUniverse {
 public:
  // The corner of an image where texture coordinates are (0, 0).
  enum class TextureUVOriginTypeEnum : int { kUnknown = 0, kBottomLeft = 1, kTopLeft = 2 };

  virtual ~IUniverse() = default;

  virtual IsValueSpecifiedEnum DefaultCurveColor(Color& /*color*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum DefaultSurfaceColor(Color& /*color*/) const { return kNotSpecified; }
  virtual IsValueSpecifiedEnum ViewingData(ZYN::ViewingData& /*data*/) const {
    return kNotSpecified;
  }
  virtual std::uint64_t CustomDataCount() const { return 0; }
  virtual IsValueSpecifiedEnum CustomDataAt(std::uint64_t /*index*/, UTF8String& /*name*/,
                                            Variant& /*value*/) const {
    return kNotSpecified;
  }
  virtual ZYN::PropertyDatabase* PropertyDatabase() const { return nullptr; }
  virtual IsValueSpecifiedEnum TextureUVOriginType(TextureUVOriginTypeEnum& /*origin*/) const {
    return kNotSpecified;
  }
  virtual const IDomainProjectContext* DomainProjectContext() const { return nullptr; }
};

}  // namespace ZYN
