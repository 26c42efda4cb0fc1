/*
 * Turns a look command number into a scheme, and a scheme into its six colours. Any number without
 * its own scheme falls back to Office2007Blue. The colour tables give each scheme's values in the
 * field order of LookColors.
 */
#include "shell/core/AppLook.h"

namespace pellora::shell {

// 205 to 210 and 216 to 219 each name one scheme; every other number, including 211 to 215 and
// kDefaultAppLook, gives Office2007Blue, so an unknown stored look still yields a scheme.
LookScheme LookSchemeOf(int look) {
  switch (look) {
    case 205: return LookScheme::Base;
    case 206: return LookScheme::OfficeXP;
    case 207: return LookScheme::Windows;
    case 208: return LookScheme::Office2003;
    case 209: return LookScheme::VS2005;
    case 210: return LookScheme::VS2008;
    case 216: return LookScheme::Office2007Black;
    case 217: return LookScheme::Office2007Silver;
    case 218: return LookScheme::Office2007Aqua;
    case 219: return LookScheme::Windows7;
    default: return LookScheme::Office2007Blue;
  }
}

LookColors LookColorsOf(LookScheme scheme) {
  // c fixes the first argument of every colour at 255, so the tables below list only the three
  // channels.
  auto c = [](int r, int g, int b) { return gfx::Color(255, r, g, b); };
  switch (scheme) {
    case LookScheme::Base:
      // The order is ribbon primary, secondary, tertiary, then dock background, sash and border;
      // every scheme except Office2003 repeats the ribbon primary as the dock background.
      return {c(212, 208, 200), c(236, 233, 216), c(128, 128, 128), c(212, 208, 200), c(212, 208, 200), c(128, 128, 128)};
    case LookScheme::OfficeXP:
      return {c(219, 216, 209), c(246, 246, 246), c(10, 36, 106), c(219, 216, 209), c(219, 216, 209), c(132, 130, 132)};
    case LookScheme::Windows:
      return {c(236, 233, 216), c(255, 255, 255), c(49, 106, 197), c(236, 233, 216), c(236, 233, 216), c(172, 168, 153)};
    case LookScheme::Office2003:
      return {c(158, 190, 245), c(221, 236, 254), c(0, 45, 150), c(196, 218, 250), c(158, 190, 245), c(0, 45, 150)};
    case LookScheme::VS2005:
      return {c(236, 233, 216), c(252, 252, 249), c(51, 94, 168), c(236, 233, 216), c(236, 233, 216), c(165, 165, 165)};
    case LookScheme::VS2008:
      return {c(233, 236, 250), c(255, 255, 255), c(59, 97, 156), c(233, 236, 250), c(233, 236, 250), c(142, 155, 188)};
    case LookScheme::Office2007Black:
      return {c(83, 83, 83), c(200, 200, 200), c(47, 47, 47), c(83, 83, 83), c(70, 70, 70), c(30, 30, 30)};
    case LookScheme::Office2007Silver:
      return {c(208, 212, 221), c(240, 241, 242), c(101, 109, 117), c(208, 212, 221), c(208, 212, 221), c(139, 144, 151)};
    case LookScheme::Office2007Aqua:
      return {c(196, 213, 217), c(234, 243, 244), c(62, 106, 121), c(196, 213, 217), c(196, 213, 217), c(121, 153, 163)};
    case LookScheme::Windows7:
      return {c(220, 230, 244), c(255, 255, 255), c(30, 57, 91), c(220, 230, 244), c(220, 230, 244), c(160, 175, 195)};
    case LookScheme::Office2007Blue:
    // The default also catches values outside the enum and gives them the same blue as
    // LookSchemeOf's fallback.
    default:
      return {c(191, 219, 255), c(227, 239, 255), c(21, 66, 139), c(191, 219, 255), c(175, 210, 255), c(101, 147, 207)};
  }
}

}  // namespace pellora::shell
