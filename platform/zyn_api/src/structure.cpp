#include "zyn/structure.h"

#include "zyn/exceptions.h"

namespace ZYN {
namespace {

// A list that is not overridden is empty, so every index is past its end.
[[noreturn]] void PastTheEnd(const char* accessor) {
  throw GeneralException(UTF8String("Invalid index passed to ") + accessor + ".");
}

const IdSet& NoIds() {
  static const IdSet none;
  return none;
}

}  // namespace

FileChildId IFile::ChildId(std::uint64_t /*index*/) const { PastTheEnd("IFile::ChildId"); }

PartChildId IPart::ChildId(std::uint64_t /*index*/) const { PastTheEnd("IPart::ChildId"); }

AssemblyChildId IAssembly::ChildId(std::uint64_t /*index*/) const {
  PastTheEnd("IAssembly::ChildId");
}

AssemblyFeatureOverrideChildId IAssemblyFeatureOverride::ChildId(std::uint64_t /*index*/) const {
  PastTheEnd("IAssemblyFeatureOverride::ChildId");
}

GeometricSetChildId IGeometricSet::ChildId(std::uint64_t /*index*/) const {
  PastTheEnd("IGeometricSet::ChildId");
}

ExtensionGeometryChildId IExtensionGeometry::ChildId(std::uint64_t /*index*/) const {
  PastTheEnd("IExtensionGeometry::ChildId");
}

void IAssembly::OverridingVisibility(std::uint64_t /*index*/, IdSet& /*path*/,
                                     bool& /*visible*/) const {
  PastTheEnd("IAssembly::OverridingVisibility");
}

void IAssembly::OverridingStyles(std::uint64_t /*index*/, IdSet& /*path*/,
                                 IdSet& /*styles*/) const {
  PastTheEnd("IAssembly::OverridingStyles");
}

void IAssembly::OverridingTransformation(std::uint64_t /*index*/, IdSet& /*path*/,
                                         Matrix3d& /*transform*/) const {
  PastTheEnd("IAssembly::OverridingTransformation");
}

const IdSet& IGroup::Items() const { return NoIds(); }

const IdSet& ILayer::Items() const { return NoIds(); }

const IdSet& ILayer::Styles() const { return NoIds(); }

}  // namespace ZYN
