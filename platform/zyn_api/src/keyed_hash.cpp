#include "zyn/keyed_hash.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <iterator>

#include "os.h"

namespace ZYN {
namespace {

std::uint64_t LoadLittleEndian(const char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return word;
}

template <typename Word>
std::uint64_t Load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

std::uint64_t LoadWord(const char* bytes) {
  if constexpr (std::endian::native == std::endian::little) return Load<std::uint64_t>(bytes);
  return LoadLittleEndian(bytes, 8);
}

// The last `count` bytes, fewer than 8, in the low end of a word. Loads that overlap where the
// count is no power of two, which costs less than a byte at a time.
std::uint64_t LoadTail(const char* bytes, std::size_t count) {
  if constexpr (std::endian::native != std::endian::little) return LoadLittleEndian(bytes, count);
  if (count >= 4) {
    return Load<std::uint32_t>(bytes) | Load<std::uint32_t>(bytes + count - 4) << (8 * (count - 4));
  }
  if (count == 0) return 0;
  const auto byte = [bytes](std::size_t i) {
    return std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  };
  return byte(0) | byte(count / 2) | byte(count - 1);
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

// Inlined where the rounds are constants, so that their loops unroll.
inline std::uint64_t SipHash(std::uint64_t key0, std::uint64_t key1, std::string_view bytes,
                             int compression, int finalization) {
  State state{key0 ^ 0x736f6d6570736575, key1 ^ 0x646f72616e646f6d, key0 ^ 0x6c7967656e657261,
              key1 ^ 0x7465646279746573};
  const std::size_t whole = bytes.size() / 8 * 8;
  for (std::size_t i = 0; i < whole; i += 8) state.Absorb(LoadWord(&bytes[i]), compression);
  // The last word holds the bytes left over, and the length's low byte at the top.
  state.Absorb(LoadTail(bytes.data() + whole, bytes.size() - whole) |
                   std::uint64_t{bytes.size() & 0xFF} << 56,
               compression);
  state.v2 ^= 0xFF;
  for (int i = 0; i < finalization; ++i) state.Round();
  return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

// Bits that the moment and the place of the call give, for a machine whose system has no random
// source. The time to the nanosecond, the stack's address and the library's, which address space
// layout randomisation moves, are as unknown to a file's author as random bits. Where the clocks
// are coarse or stand still and the layout does not move, the process id and the count of draws
// still keep two draws apart, in one process or in two alive at once. Hashed, so that every bit of
// each word depends on all of them.
void FillFromClocks(std::span<std::uint64_t> words) {
  static constinit std::atomic<std::uint64_t> draws{0};
  const auto now = [](auto clock) {
    return static_cast<std::uint64_t>(clock.now().time_since_epoch().count());
  };
  const int on_stack = 0;
  const KeyedHash mixer(now(std::chrono::steady_clock()),
                        reinterpret_cast<std::uintptr_t>(&on_stack));
  std::uint64_t seen[] = {now(std::chrono::system_clock()),
                          reinterpret_cast<std::uintptr_t>(&FillFromClocks), os::ProcessId(),
                          draws.fetch_add(1, std::memory_order_relaxed), 0};
  for (std::uint64_t& word : words) {
    word = mixer.Hash({reinterpret_cast<const char*>(seen), sizeof seen}, 2, 4);
    ++seen[std::size(seen) - 1];
  }
}

}  // namespace

void FillRandom(std::span<std::uint64_t> words) {
  if (!os::FillFromSystem(std::as_writable_bytes(words))) FillFromClocks(words);
}

KeyedHash::KeyedHash() {
  std::uint64_t key[2];
  FillRandom(key);
  key0_ = key[0];
  key1_ = key[1];
}

const KeyedHash& KeyedHash::OfProcess() {
  static const KeyedHash hash;
  return hash;
}

std::uint64_t KeyedHash::operator()(std::string_view bytes) const {
  return SipHash(key0_, key1_, bytes, 1, 3);
}

std::uint64_t KeyedHash::Hash(std::string_view bytes, int compression, int finalization) const {
  return SipHash(key0_, key1_, bytes, compression, finalization);
}

}  // namespace ZYN
