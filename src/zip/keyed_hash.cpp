/*
 * Computes a keyed 64-bit hash of a byte string by the SipHash scheme. Hash mixes the two key
 * halves into four state words, absorbs the input as little-endian 64-bit words, then a last word
 * that carries the length, and folds the state into one value after the final rounds. The result
 * does not depend on the byte order of the host.
 */
#include "zip/keyed_hash.h"

#include <bit>
#include <cstring>
#include <random>

namespace ZYN::zip {
namespace {

std::uint64_t LoadLittleEndian(const char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return word;
}

std::uint64_t LoadWord(const char* bytes) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t word = 0;
    // Gives the same value as the byte loop, and memcpy asks for no alignment of the input.
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  return LoadLittleEndian(bytes, 8);
}

struct State {
  std::uint64_t v0, v1, v2, v3;

  void Round() {
    v0 += v1;
    v1 = std::rotl(v1, 13) ^ v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16) ^ v2;
    v0 += v3;
    v3 = std::rotl(v3, 21) ^ v0;
    v2 += v1;
    v1 = std::rotl(v1, 17) ^ v2;
    v2 = std::rotl(v2, 32);
  }

  void Absorb(std::uint64_t word, int rounds) {
    v3 ^= word;
    for (int i = 0; i < rounds; ++i) Round();
    v0 ^= word;
  }
};

}  // namespace

KeyedHash::KeyedHash() {
  std::random_device random;
  const auto draw = [&random] { return std::uint64_t{random()} << 32 | std::uint64_t{random()}; };
  key0_ = draw();
  key1_ = draw();
}

std::uint64_t KeyedHash::Hash(std::string_view bytes, int compression, int finalization) const {
  State state{key0_ ^ 0x736f6d6570736575, key1_ ^ 0x646f72616e646f6d, key0_ ^ 0x6c7967656e657261,
              key1_ ^ 0x7465646279746573};
  // For 11 bytes, whole is 8: one full word, then a last word with 3 bytes at the bottom and 11 in
  // its top byte. For 8 bytes, the last word holds the length alone.
  const std::size_t whole = bytes.size() / 8 * 8;
  for (std::size_t i = 0; i < whole; i += 8) state.Absorb(LoadWord(&bytes[i]), compression);
  // The last word holds the bytes left over, and the length's low byte at the top.
  state.Absorb(LoadLittleEndian(bytes.data() + whole, bytes.size() - whole) |
                   std::uint64_t{bytes.size() & 0xFF} << 56,
               compression);
  state.v2 ^= 0xFF;
  for (int i = 0; i < finalization; ++i) state.Round();
  return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

}  // namespace ZYN::zip
