// The grid of every canvas: shown or not, dot spacing, dot colour, under or
// over the components. One record for the whole program, kept in the
// settings; the canvas view loads and saves it.
#pragma once

#include <string>

#include "platform/wintypes.h"

struct GridSettings {
  BYTE bGridUse = 0;         // 1: the grid is shown
  int nGridGap = 0;          // design pixels between dots
  std::wstring szGridColor;  // RRGGBB, at most 259 characters
  BYTE nGridPos = 0;         // 0 under the components, 1 over them, else none
};

// The longest colour text the record keeps.
inline constexpr size_t kGridColorMaxLength = 259;

extern GridSettings g_GridSettings;
