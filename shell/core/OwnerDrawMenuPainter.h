// How the main window measures and paints a recorded item of the
// designer's context menus.
#pragma once

#include "appbase/OwnerDrawMenu.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"

namespace pellora::shell {

// Every item of a menu level is its widest text + 45 wide and 25 high; a
// level with a submenu item leaves room for the arrow too.
inline constexpr int kMenuItemExtraWidth = 45;
inline constexpr int kMenuArrowRoom = 16;
inline constexpr int kMenuItemHeight = 25;

inline constexpr gfx::Color kMenuBackground{255, 240, 240, 240};
inline constexpr gfx::Color kMenuIconBand{255, 233, 238, 238};
inline constexpr gfx::Color kMenuHighlightFrame{255, 174, 207, 247};
inline constexpr gfx::Color kMenuItemText{255, 0, 21, 110};
inline constexpr gfx::Color kMenuGreyedText{255, 128, 128, 128};

// The item width one level of a shown menu shares, from its own items'
// texts in the font (Arial 14).
int MeasureMenuLevelWidth(gfx::Graphics* graphics, const ui::Menu& level, const gfx::Font& font);

// Paints the recorded entry into rect (the item's rectangle): background,
// highlight or icon band, icon, and the text in the font (Arial 14).
void DrawOwnerDrawMenuItem(gfx::Graphics* graphics, const OwnerDrawMenuItem& entry, const gfx::Rect& rect,
                           bool selected, bool greyed, const gfx::Font& font);

}  // namespace pellora::shell
