#include "zyn/annotations.h"

#include "zyn/exceptions.h"

namespace ZYN {

AnnotationCalloutChildId::AnnotationCalloutChildId(const IAnnotationCalloutElement* element)
    : TypesafeId(element) {}

AnnotationCalloutChildId IAnnotationCallout::ChildId(std::uint64_t /*index*/) const {
  throw GeneralException("Invalid index passed to IAnnotationCallout::ChildId.");
}

AnnotationCalloutElementChildId IAnnotationCalloutElement::ChildId(std::uint64_t /*index*/) const {
  throw GeneralException("Invalid index passed to IAnnotationCalloutElement::ChildId.");
}

}  // namespace ZYN
