#include "zip/decoder.h"

#include <bzlib.h>
#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "zip/format.h"

namespace ZYN::zip {
namespace {

// Drives any of the three libraries, whose stream structures name their buffers alike.
template <typename Stream>
class LibraryDecoder : public Decoder {
 public:
  std::optional<std::size_t> Read(std::span<char> out) final {
    stream_.next_out = reinterpret_cast<decltype(stream_.next_out)>(out.data());
    stream_.avail_out = static_cast<unsigned>(out.size());
    while (state_ == State::kRunning && stream_.avail_out == out.size()) {
      if (stream_.avail_in == 0) Feed(data_.Next());
      const bool starved = stream_.avail_in == 0;
      state_ = Step();
      if (starved && state_ == State::kRunning && stream_.avail_out == out.size()) {
        state_ = State::kCutOff;
      }
    }
    if (state_ == State::kFailed || state_ == State::kCutOff) return std::nullopt;
    return out.size() - stream_.avail_out;
  }

  // The data failed because they ran out, not because the library refused them.
  bool cut_off() const { return state_ == State::kCutOff; }

 protected:
  enum class State { kRunning, kEnded, kFailed, kCutOff };

  explicit LibraryDecoder(RawData& data) : data_(data) {}

  static State StateOf(int result, int running, int ended) {
    return result == running ? State::kRunning : result == ended ? State::kEnded : State::kFailed;
  }

  void Feed(std::span<char> in) {
    stream_.next_in = reinterpret_cast<decltype(stream_.next_in)>(in.data());
    stream_.avail_in = static_cast<unsigned>(in.size());
  }

  virtual State Step() = 0;

  RawData& data_;
  Stream stream_{};
  State state_ = State::kFailed;  // until the library is set up
};

class DeflateDecoder final : public LibraryDecoder<z_stream> {
 public:
  explicit DeflateDecoder(RawData& data) : LibraryDecoder(data) {
    if (inflateInit2(&stream_, -MAX_WBITS) == Z_OK) state_ = State::kRunning;
  }
  ~DeflateDecoder() override { inflateEnd(&stream_); }

 private:
  State Step() override { return StateOf(inflate(&stream_, Z_NO_FLUSH), Z_OK, Z_STREAM_END); }
};

class Bzip2Decoder final : public LibraryDecoder<bz_stream> {
 public:
  explicit Bzip2Decoder(RawData& data) : LibraryDecoder(data) {
    if (BZ2_bzDecompressInit(&stream_, 0, 0) == BZ_OK) state_ = State::kRunning;
  }
  ~Bzip2Decoder() override { BZ2_bzDecompressEnd(&stream_); }

 private:
  State Step() override { return StateOf(BZ2_bzDecompress(&stream_), BZ_OK, BZ_STREAM_END); }
};

// One pass over LZMA data, with a dictionary of at most `limit` bytes.
class LzmaPass final : public LibraryDecoder<lzma_stream> {
 public:
  LzmaPass(RawData& data, std::uint32_t size, std::uint64_t limit) : LibraryDecoder(data) {
    // A version (2 bytes), the length of the rest (2), the coder's settings (1), dictionary (4).
    constexpr std::size_t kHeaderSize = 9;
    data.Rewind();
    const std::span<char> first = data.Next();
    if (first.size() < kHeaderSize || Get<std::uint16_t>(&first[2]) != 5) return;
    const std::uint64_t wanted = std::min(Get<std::uint32_t>(&first[5]), size);
    limited_ = wanted > limit;

    // Given a .lzma header with the size, the library reads data with or without an end marker.
    input_ = first[4];
    Put<std::uint32_t>(input_, std::min(wanted, limit));
    Put<std::uint64_t>(input_, size);
    input_.append(first.data() + kHeaderSize, first.size() - kHeaderSize);
    Feed(input_);
    if (lzma_alone_decoder(&stream_, UINT64_MAX) == LZMA_OK) state_ = State::kRunning;
  }
  ~LzmaPass() override { lzma_end(&stream_); }

  bool limited() const { return limited_; }

 private:
  State Step() override { return StateOf(lzma_code(&stream_, LZMA_RUN), LZMA_OK, LZMA_STREAM_END); }

  std::string input_;
  bool limited_ = false;
};

// A header can ask for a dictionary of 4 GiB, and liblzma would allocate it at once. So decoding
// starts with a small one, and no dictionary is ever larger than the entry. Only when the library
// refuses the data after filling that does it start over with a larger, which keeps memory in
// proportion to the bytes really decoded. Data that run out would run out again, whatever the
// dictionary, so they end the entry.
class LzmaDecoder final : public Decoder {
 public:
  LzmaDecoder(RawData& data, std::uint32_t size) : data_(data), size_(size) {
    pass_.emplace(data_, size_, limit_);
  }

  std::optional<std::size_t> Read(std::span<char> out) override {
    std::optional<std::size_t> count;
    while (!(count = pass_->Read(out))) {
      const std::uint64_t reached = delivered_ + out.size();
      if (pass_->cut_off() || !pass_->limited() || reached < limit_) return std::nullopt;
      limit_ = reached * kGrowth;
      if (!StartOver()) return std::nullopt;
    }
    delivered_ += *count;
    return count;
  }

 private:
  static constexpr std::uint64_t kGrowth = 8;

  bool StartOver() {
    pass_.emplace(data_, size_, limit_);
    std::vector<char> discarded(kBlockSize);
    for (std::size_t left = delivered_; left > 0;) {
      const auto count = pass_->Read({discarded.data(), std::min(left, kBlockSize)});
      if (count.value_or(0) == 0) return false;
      left -= *count;
    }
    return true;
  }

  RawData& data_;
  std::uint32_t size_;
  std::uint64_t limit_ = 1 << 20;
  std::size_t delivered_ = 0;
  std::optional<LzmaPass> pass_;
};

}  // namespace

std::unique_ptr<Decoder> Decoder::Create(const Entry& entry, RawData& data) {
  switch (entry.method) {
    case Method::kDeflate:
      return std::make_unique<DeflateDecoder>(data);
    case Method::kBzip2:
      return std::make_unique<Bzip2Decoder>(data);
    case Method::kLzma:
      return std::make_unique<LzmaDecoder>(data, entry.size);
    default:
      return nullptr;
  }
}

}  // namespace ZYN::zip
