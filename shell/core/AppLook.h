// The application looks (commands 205 to 219): which scheme each gives and
// the colours the ribbon and the docking panes take in it.
#pragma once

#include "appbase/CommandIds.h"
#include "platform/gfx/Types.h"
#include "platform/wintypes.h"

namespace pellora::shell {

inline constexpr int kDefaultAppLook = 215;

enum class LookScheme {
  Base,          // 205
  OfficeXP,      // 206
  Windows,       // 207
  Office2003,    // 208
  VS2005,        // 209
  VS2008,        // 210
  Office2007Blue,    // 215, and 211 to 214 and any other number
  Office2007Black,   // 216
  Office2007Silver,  // 217
  Office2007Aqua,    // 218
  Windows7,      // 219
};

LookScheme LookSchemeOf(int look);

// The ribbon's three scheme colours and the docking panes' colours.
struct LookColors {
  gfx::Color ribbonPrimary;
  gfx::Color ribbonSecondary;
  gfx::Color ribbonTertiary;
  gfx::Color dockBackground;
  gfx::Color dockSash;
  gfx::Color dockBorder;
};
LookColors LookColorsOf(LookScheme scheme);

}  // namespace pellora::shell
