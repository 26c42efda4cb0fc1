/*
 * Computes the keyed SipHash-1-3 that XmlNameTable hashes names with, and draws the process's key
 * for it. XmlProcessNameHashKey fills the key once from std::random_device. XmlNameHash feeds
 * SipState one 64-bit word per two units, then a word holding the unit count and any odd last
 * unit, and then finishes.
 */
#include "xml/XmlNameTable.h"

#include <random>

namespace {

inline std::uint64_t Rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct SipState {
  std::uint64_t v0, v1, v2, v3;
  void Round() {
    v0 += v1;
    v1 = Rotl(v1, 13);
    v1 ^= v0;
    v0 = Rotl(v0, 32);
    v2 += v3;
    v3 = Rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = Rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = Rotl(v1, 17);
    v1 ^= v2;
    v2 = Rotl(v2, 32);
  }
  void Absorb(std::uint64_t m) {
    v3 ^= m;
    Round();
    v0 ^= m;
  }
};

inline std::uint64_t Unit(wchar_t c) { return static_cast<std::uint32_t>(c); }

}  // namespace

const XmlNameHashKey& XmlProcessNameHashKey() {
  static const XmlNameHashKey key = [] {
    std::random_device source;
    XmlNameHashKey drawn;
    drawn.k0 = std::uint64_t{source()} << 32 | source();
    drawn.k1 = std::uint64_t{source()} << 32 | source();
    return drawn;
  }();
  return key;
}

std::uint64_t XmlNameHash(std::wstring_view name, const XmlNameHashKey& key) {
  SipState s{key.k0 ^ 0x736f6d6570736575ull, key.k1 ^ 0x646f72616e646f6dull, key.k0 ^ 0x6c7967656e657261ull,
             key.k1 ^ 0x7465646279746573ull};
  const size_t pairs = name.size() / 2;
  // For "abc" this absorbs one word, 'a' | 'b' << 32, and then a last word of 3 << 56 | 'c'.
  for (size_t i = 0; i < pairs; ++i) s.Absorb(Unit(name[2 * i]) | Unit(name[2 * i + 1]) << 32);
  // The last word: the count of units in the top byte, an odd unit below.
  std::uint64_t last = static_cast<std::uint64_t>(name.size() & 0xFF) << 56;
  if (name.size() & 1) last |= Unit(name.back());
  s.Absorb(last);
  // The finish: v2 is marked and three rounds run, the 3 of SipHash-1-3.
  s.v2 ^= 0xFF;
  s.Round();
  s.Round();
  s.Round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}
