// Kernel objects to and from bytes. Restoring accepts any bytes: none give nothing, and those that
// this kernel did not save give one foreign object.

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "zyn/gmk/export.h"
#include "zyn/gmk/kernel.h"
#include "zyn/strings.h"

namespace ZYN {

class GMKCurve;

class ZYN_GMK_API GMKUtil {
 public:
  static int GMKMajorVersion();
  // The major version that a buffer was saved for; nothing if it is empty or foreign.
  static std::optional<int> SavedMajorVersion(const UTF8String& buffer);
};

class ZYN_GMK_API GMKBodySaveToBuffer {
 public:
  // Reads the body during the call only. Null gives an empty buffer. The minor version is ignored.
  GMKBodySaveToBuffer(const BODY* body, int major_version, int minor_version);

  const UTF8String& Buffer() const { return buffer_; }

 private:
  UTF8String buffer_;
};

class ZYN_GMK_API GMKCurveSaveToBuffer {
 public:
  // Reads the object during the call only. Null, or an object without curves, gives an empty
  // buffer. The minor version is ignored.
  GMKCurveSaveToBuffer(const GMKCurve* curve, int major_version, int minor_version);

  const UTF8String& Buffer() const { return buffer_; }

 private:
  UTF8String buffer_;
};

// Buffers that this kernel saved can be put end to end, and then restore to one body each.
class ZYN_GMK_API GMKBodyRestoreFromBuffer {
 public:
  // Reads the bytes during the call only. There is no text form, so `binary` is ignored.
  GMKBodyRestoreFromBuffer(const char* bytes, std::size_t size, bool binary);
  GMKBodyRestoreFromBuffer(const GMKBodyRestoreFromBuffer&) = delete;
  GMKBodyRestoreFromBuffer& operator=(const GMKBodyRestoreFromBuffer&) = delete;

  std::size_t BodyCount() const { return bodies_.size(); }
  // Hands the body over: the caller deletes it or gives it to a GMKBrep. Null past the end, and for
  // a body that was already taken. Bodies that nobody takes die with the restorer.
  [[nodiscard]] BODY* BodyAt(std::size_t index);

 private:
  std::vector<std::unique_ptr<BODY>> bodies_;
};

}  // namespace ZYN
