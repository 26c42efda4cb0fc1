/*
 * Converts text between wide strings, CP949 and UTF-8. The CP949 directions go through a
 * per-thread pair of iconv descriptors. When a descriptor cannot be opened, ASCII passes through
 * and every other character becomes "?". The UTF-8 directions are coded by hand.
 * FindCharNotInCp949 tests each non-ASCII Basic Multilingual Plane character by sending it through
 * WideToCp949 and back through Cp949ToWide, and each thread keeps the answers in bitsets.
 * CharacterForDisplay joins a surrogate pair into one character, or names a lone surrogate with
 * CodePointName.
 */
#include "platform/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pellora::codepage {
namespace {

// iconv descriptors are costly to open and not thread-safe to share, so each
// thread keeps its own pair.
class Converter {
 public:
  // iconv_open returns (iconv_t)-1 on failure; the value is kept so that ok() can tell, and the
  // destructor closes only a descriptor that opened.
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }
  // Passing null input returns the descriptor to its initial shift state, so no conversion carries
  // state over from an earlier call.
  void reset() const { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t cd_;
};

const Converter& ToCp949() {
  // Opened on first use on each thread and closed when that thread ends.
  thread_local Converter c("CP949", "WCHAR_T");
  return c;
}
const Converter& FromCp949() {
  thread_local Converter c("WCHAR_T", "CP949");
  return c;
}

bool IsHighSurrogate(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Whether a character of the Basic Multilingual Plane (not a surrogate)
// goes to CP949 and back unchanged. Asked once per character and thread.
bool Cp949Holds(wchar_t ch) {
  // The caller only reaches here for values up to 0xFFFF that are not surrogates, so 0x10000
  // entries cover every index.
  thread_local std::bitset<0x10000> known;
  thread_local std::bitset<0x10000> held;
  const auto index = static_cast<size_t>(ch);
  if (!known[index]) {
    const std::wstring_view one(&ch, 1);
    const std::string narrow = WideToCp949(one);
    // A character counts as held only if its bytes are not the "?" replacement and they read back
    // as the same character. "?" itself is ASCII and is never asked.
    held[index] = narrow != "?" && Cp949ToWide(narrow) == one;
    known[index] = true;
  }
  return held[index];
}

}  // namespace

UnheldCharacter FindCharNotInCp949(std::wstring_view text, size_t from) {
  for (size_t i = from; i < text.size(); ++i) {
    const auto u = static_cast<std::uint32_t>(text[i]);
    // ASCII is the same in CP949.
    if (u < 0x80) continue;
    // A well-formed pair is one character outside the Basic Multilingual Plane, so it is reported
    // whole, with length 2.
    if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(static_cast<std::uint32_t>(text[i + 1])))
      return {i, 2};
    if (u > 0xFFFF || IsHighSurrogate(u) || IsLowSurrogate(u) || !Cp949Holds(text[i])) return {i, 1};
  }
  // Default value: offset npos, so found() is false.
  return {};
}

std::wstring CodePointName(char32_t c) {
  char name[16];
  // %04X pads to at least four digits: 0x41 gives "U+0041", 0x1F600 gives "U+1F600". A negative n
  // gives an empty name.
  const int n = std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return std::wstring(name, name + (n > 0 ? n : 0));
}

std::wstring CharacterForDisplay(std::wstring_view units) {
  if (units.size() == 2) {
    const auto high = static_cast<std::uint32_t>(units[0]);
    const auto low = static_cast<std::uint32_t>(units[1]);
    if (IsHighSurrogate(high) && IsLowSurrogate(low))
      return std::wstring(1, static_cast<wchar_t>(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00)));
  }
  std::wstring out;
  for (wchar_t ch : units) {
    const auto u = static_cast<std::uint32_t>(ch);
    // Units that cannot stand as a character are written by name instead.
    if (IsHighSurrogate(u) || IsLowSurrogate(u) || u > 0x10FFFF) {
      out += CodePointName(u);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

std::string WideToCp949(std::wstring_view text) {
  std::string out;
  if (text.empty()) return out;
  const Converter& conv = ToCp949();
  if (!conv.ok()) {
    for (wchar_t ch : text) out.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
    return out;
  }
  conv.reset();
  // CP949 takes at most two bytes per character, so this usually fits. E2BIG grows the buffer if
  // it does not.
  out.resize(text.size() * 2 + 8);
  char* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text.data()));
  size_t inLeft = text.size() * sizeof(wchar_t);
  char* dst = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0) {
    size_t r = iconv(conv.get(), &in, &inLeft, &dst, &outLeft);
    // Anything but -1 means iconv consumed all the input.
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      // Resizing may move the buffer, so dst is rebuilt from the count of bytes written. Example:
      // size 10 with outLeft 2 means 8 bytes used; the new size is 20 and outLeft becomes 12.
      size_t used = out.size() - outLeft;
      out.resize(out.size() * 2);
      dst = out.data() + used;
      outLeft = out.size() - used;
    } else {
      // Unrepresentable (or invalid) character: write "?" and step over it.
      if (outLeft < 1) {
        size_t used = out.size() - outLeft;
        out.resize(out.size() * 2);
        dst = out.data() + used;
        outLeft = out.size() - used;
      }
      *dst++ = '?';
      --outLeft;
      in += sizeof(wchar_t);
      inLeft -= sizeof(wchar_t);
      // After skipping one wchar_t, the state is cleared so the next character starts fresh.
      conv.reset();
    }
  }
  // Drops the unused tail of the buffer.
  out.resize(out.size() - outLeft);
  return out;
}

std::wstring Cp949ToWide(std::string_view text) {
  std::wstring out;
  if (text.empty()) return out;
  // CP949 keeps ASCII as it is: most names and paths need no converter.
  if (std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
    return std::wstring(text.begin(), text.end());
  const Converter& conv = FromCp949();
  if (!conv.ok()) {
    for (char ch : text) out.push_back(static_cast<unsigned char>(ch) < 0x80 ? ch : L'?');
    return out;
  }
  // One wide character per byte at most, so the whole text fits at once.
  conv.reset();
  out.resize(text.size());
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* dst = reinterpret_cast<char*>(out.data());
  size_t outLeft = out.size() * sizeof(wchar_t);
  // Counted as a success only if iconv did not fail and every input byte was consumed.
  if (iconv(conv.get(), &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1) && inLeft == 0) {
    out.resize(out.size() - outLeft / sizeof(wchar_t));
    return out;
  }
  // glibc may report a pair it does not hold after it has stepped over it,
  // so where the text is not clean it is read again one character at a time.
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // ASCII bytes are copied without iconv.
    if (lead < 0x80) {
      out.push_back(static_cast<wchar_t>(lead));
      ++i;
      continue;
    }
    wchar_t read = L'?';
    size_t length = 1;
    // A non-ASCII byte at the very end has no partner and stays "?".
    if (i + 1 < text.size()) {
      conv.reset();
      char pair[2] = {text[i], text[i + 1]};
      char* pairIn = pair;
      size_t pairLeft = sizeof pair;
      wchar_t one = 0;
      char* oneOut = reinterpret_cast<char*>(&one);
      size_t oneLeft = sizeof one;
      // The pair is accepted only if both bytes were consumed and exactly one wide character was
      // written. Otherwise one "?" stands for the lead byte alone (length 1).
      if (iconv(conv.get(), &pairIn, &pairLeft, &oneOut, &oneLeft) != static_cast<size_t>(-1) && pairLeft == 0 &&
          oneLeft == 0) {
        read = one;
        length = 2;
      }
    }
    // A byte that starts no character CP949 holds is "?", and the reading
    // starts again at the next byte, so nothing after it is lost.
    out.push_back(read);
    i += length;
  }
  // Leaves this thread's descriptor in its initial state for the next call.
  conv.reset();
  return out;
}

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wc : text) {
    auto cp = static_cast<std::uint32_t>(wc);
    // Values past U+10FFFF and surrogates cannot be encoded, so they become U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      // Example: U+00E9 gives 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      // Example: U+D55C gives 0xED, 0x95, 0x9C.
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::wstring Utf8ToWide(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  size_t i = 0;
  const size_t n = text.size();
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  while (i < n) {
    unsigned char b = byte(i);
    std::uint32_t cp;
    size_t len;
    if (b < 0x80) {
      cp = b;
      len = 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
      cp = b & 0x1F;
      len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      cp = b & 0x0F;
      len = 3;
    } else if (b >= 0xF0 && b <= 0xF4) {
      cp = b & 0x07;
      len = 4;
    } else {
      out.push_back(L'\xFFFD');
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text gives one U+FFFD for its lead byte, and reading
    // goes on at the next byte.
    if (i + len > n) {
      out.push_back(L'\xFFFD');
      ++i;
      continue;
    }
    bool good = true;
    for (size_t k = 1; k < len; ++k) {
      unsigned char c = byte(i + k);
      // A byte that is not a continuation byte ends the sequence. Since only the lead byte is
      // skipped, that byte is read again as a possible start.
      if ((c & 0xC0) != 0x80) {
        good = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if (good && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                 (cp >= 0xD800 && cp <= 0xDFFF))) {
      good = false;
    }
    if (!good) {
      out.push_back(L'\xFFFD');
      ++i;
      continue;
    }
    out.push_back(static_cast<wchar_t>(cp));
    i += len;
  }
  return out;
}

}  // namespace pellora::codepage
