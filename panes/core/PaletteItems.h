// The component palette's items in display order: label, component kind,
// icon index in the palette strip and the tooltip's string.
#pragma once

#include <array>

struct PaletteItem {
  const wchar_t* text;
  int type;       // UIComponentType, the item's data
  int image;      // index in the 60 x 60 icon strip
  int tooltipId;  // string id of the tooltip
};

inline constexpr int kPaletteItemCount = 43;
inline constexpr int kPaletteIconSize = 60;
// The icon strip and its mask (white: transparent).
inline constexpr int kPaletteStripBitmap = 335;
inline constexpr int kPaletteMaskBitmap = 336;

const std::array<PaletteItem, kPaletteItemCount>& PaletteItems();
// The item of a kind; null for a kind the palette does not offer.
const PaletteItem* FindPaletteItem(int type);
