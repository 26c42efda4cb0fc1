// Fuzz input bytes as wide text: each byte is a unit, and a byte of 0xF0 or
// more joins the next one into a unit beyond ASCII, so names and texts of
// every range are reached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline std::wstring FuzzBytesToWideText(const uint8_t* data, size_t size) {
  std::wstring text;
  text.reserve(size);
  for (size_t i = 0; i < size; ++i) {
    wchar_t unit = data[i];
    if (data[i] >= 0xF0 && i + 1 < size) {
      unit = static_cast<wchar_t>(((data[i] & 0x0F) << 16 | data[i + 1] << 8 | 0x80) & 0x1FFFFF);
      ++i;
    }
    text.push_back(unit);
  }
  return text;
}
