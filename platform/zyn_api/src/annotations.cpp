#include "zyn/annotations.h"

#include "zyn/exceptions.h"

namespace ZYN {

AnnotationCalloutChildId::AnnotationCalloutChildId(const IAnnotationCalloutElement* element)
    : TypesafeId(element) {}

AnnotationCalloutChildId IAnnotationCallout::ChildId(std::uint64_t /*index*/) const {
  throw GeneralException("IAnnotationCallout::ChildId: there is no child at this index");
}

AnnotationCalloutElementChildId IAnnotationCalloutElement::ChildId(std::uint64_t /*index*/) const {
  throw GeneralException("IAnnotationCalloutElement::ChildId: there is no child at this index");
}

}  // namespace ZYN
