/*
 * Computes MD5 digests as lower-case hex, either of a CMD5Hash's text as CP949 bytes or, in mode
 * 2, of a file's contents. Bytes go through Md5Update, which buffers them in the context's 64-byte
 * block and runs Md5Transform on each full block. Md5Final then pads, appends the length and
 * formats the chaining values. Md5Final feeds padding into the context it is given, so a context
 * serves one digest.
 */
#include "server/MD5Hash.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/codepage.h"

namespace {

// RFC 1321 state: bit count, chaining values, pending input block.
struct Md5Context {
  // Total input length in bits; its low bits also tell Md5Update how many bytes are waiting in
  // block.
  uint64_t bitCount = 0;
  uint32_t state[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
  unsigned char block[64] = {};
};

constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// kShift only holds amounts from 4 to 23, so neither shift here reaches 32.
uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void Md5Transform(uint32_t state[4], const unsigned char block[64]) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) {
    // Message words are read little-endian, byte 0 lowest, whatever the host's byte order.
    x[i] = uint32_t{block[i * 4]} | uint32_t{block[i * 4 + 1]} << 8 | uint32_t{block[i * 4 + 2]} << 16 |
           uint32_t{block[i * 4 + 3]} << 24;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (int i = 0; i < 64; ++i) {
    uint32_t f;
    int g;
    // Each group of 16 steps has its own mixing function and its own order of message words; for
    // step 17, g = (85 + 1) % 16 = 6.
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (b & d) | (c & ~d);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    // Only b gets a new value; the other registers shift along one place.
    const uint32_t next = d;
    d = c;
    c = b;
    b = b + RotateLeft(a + f + kSine[i] + x[g], kShift[i]);
    a = next;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

void Md5Update(Md5Context& ctx, const unsigned char* data, size_t length) {
  // Taken before bitCount grows, so it counts bytes already buffered: after 100 bytes, 36 are
  // waiting.
  size_t pending = static_cast<size_t>((ctx.bitCount / 8) % 64);
  ctx.bitCount += static_cast<uint64_t>(length) * 8;
  while (length > 0) {
    const size_t take = std::min(length, 64 - pending);
    std::memcpy(ctx.block + pending, data, take);
    pending += take;
    data += take;
    length -= take;
    if (pending == 64) {
      Md5Transform(ctx.state, ctx.block);
      pending = 0;
    }
  }
}

// Pads to 56 bytes modulo 64, appends the bit count (little-endian) and
// gives the hex digits of the chaining values, low byte first.
std::string Md5Final(Md5Context& ctx) {
  // Kept before padding, because the padding's own Md5Update calls raise bitCount.
  const uint64_t bits = ctx.bitCount;
  const size_t pending = static_cast<size_t>((bits / 8) % 64);
  static const unsigned char kPadding[64] = {0x80};
  // Pads so that exactly 8 bytes remain in the block: with 60 pending, 60 bytes are added,
  // reaching 120, which is 56 modulo 64.
  Md5Update(ctx, kPadding, pending < 56 ? 56 - pending : 120 - pending);
  unsigned char count[8];
  for (int i = 0; i < 8; ++i) count[i] = static_cast<unsigned char>(bits >> (8 * i));
  Md5Update(ctx, count, 8);
  std::string hex;
  hex.reserve(32);
  static const char kDigits[] = "0123456789abcdef";
  // Each 32-bit word is written low byte first, giving 32 hex digits in all.
  for (uint32_t word : ctx.state) {
    for (int i = 0; i < 4; ++i) {
      const unsigned byte = (word >> (8 * i)) & 0xFF;
      hex += kDigits[byte >> 4];
      hex += kDigits[byte & 0xF];
    }
  }
  return hex;
}

// Each byte becomes one wide character, which leaves the ASCII hex digits unchanged.
std::wstring Widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

}  // namespace

CMD5Hash::CMD5Hash() = default;

void CMD5Hash::SetText(const std::wstring& text) { m_strText = text; }

std::wstring CMD5Hash::GetHexDigest() {
  m_strDigest.clear();
  m_strDigest = ComputeDigest();
  return m_strDigest;
}

std::string CMD5Hash::HexDigestOfBytes(const void* data, size_t length) {
  Md5Context ctx;
  Md5Update(ctx, static_cast<const unsigned char*>(data), length);
  return Md5Final(ctx);
}

std::wstring CMD5Hash::ComputeDigest() {
  // Any mode other than 2 digests the text.
  if (m_nMode != 2) {
    const std::string bytes = pellora::codepage::WideToCp949(m_strText);
    return Widen(HexDigestOfBytes(bytes.data(), bytes.size()));
  }
  if (m_strPath.empty()) return {};
  std::FILE* file = std::fopen(pellora::codepage::WideToUtf8(m_strPath).c_str(), "rb");
  if (!file) return {};
  Md5Context ctx;
  unsigned char block[2048];
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, file)) > 0) Md5Update(ctx, block, n);
  // A read error gives an empty digest rather than the digest of part of a file; an empty or
  // unopenable path also gives an empty one.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return failed ? std::wstring() : Widen(Md5Final(ctx));
}
