#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "zip/directory.h"
#include "zip/raw_data.h"

namespace ZYN::zip {

// Decompresses one entry.
class Decoder {
 public:
  // Null when the entry's method is not deflate, bzip2 or LZMA. `data` must outlive the decoder.
  static std::unique_ptr<Decoder> Create(const Entry& entry, RawData& data);

  Decoder() = default;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  virtual ~Decoder() = default;

  // Decodes into `out`, which holds 1 to kBlockSize bytes. Returns the count of bytes, 0 at the
  // proper end of the data, and nothing if it is corrupt or cut off; then do not call again.
  virtual std::optional<std::size_t> Read(std::span<char> out) = 0;
};

}  // namespace ZYN::zip
