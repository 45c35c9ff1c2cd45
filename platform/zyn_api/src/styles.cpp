/*
 * Finds a reference by scanning the indices in order; the first match wins, and no match gives an
 * empty string.
 */
#include "zyn/styles.h"

namespace ZYN {

UTF16String IMaterialXRenderStyle::ResolvedFileReference(const UTF16String& source) const {
  for (std::uint64_t i = 0; i < FileReferenceCount(); ++i) {
    UTF16String candidate, resolved;
    if (FileReferenceAt(i, candidate, resolved) && candidate == source) return resolved;
  }
  return {};
}

}  // namespace ZYN
