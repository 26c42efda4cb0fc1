/*
 * Supplies the component palette's fixed item table and a lookup by component kind. The table is
 * built once, on the first call, as a function-local static and handed out by reference, so
 * pointers into it stay valid for the rest of the program.
 */
#include "panes/core/PaletteItems.h"

const std::array<PaletteItem, kPaletteItemCount>& PaletteItems() {
  // Rows appear in the palette in array order, not in kind order: after List (kind 27) comes
  // SMSButton (kind 41), and image indices follow neither. The array size is fixed by
  // kPaletteItemCount, so a new row means raising that count; fewer rows than the count would
  // leave zero-filled items with null text.
  static const std::array<PaletteItem, kPaletteItemCount> items{{
      {L"Button", 0, 13, 7285},
      {L"ToggleButton", 1, 14, 9110},
      {L"ImageButton", 2, 28, 7474},
      {L"GalleryButton", 3, 17, 7505},
      {L"CameraButton", 4, 18, 7506},
      {L"QRCodeButton", 5, 19, 7507},
      {L"ContactButton", 6, 20, 7508},
      {L"LockButton", 7, 21, 7509},
      {L"HomeButton", 8, 22, 7510},
      {L"BadgeButton", 9, 16, 7527},
      {L"Label", 10, 0, 7283},
      {L"ShadowLabel", 11, 1, 7443},
      {L"EllipsizeLabel", 12, 2, 7466},
      {L"MarqueeLabel", 13, 3, 7467},
      {L"TwinkleLabel", 14, 4, 7494},
      {L"AutoScaleLabel", 15, 5, 7503},
      {L"BadgeLabel", 16, 6, 7523},
      {L"Image", 17, 15, 7286},
      {L"URLImage", 18, 30, 7487},
      {L"RoundedImage", 19, 31, 7498},
      {L"TextBox", 20, 7, 7284},
      {L"AutoTextBox", 25, 8, 7440},
      {L"TextArea", 21, 9, 7410},
      {L"AlphaNumeric", 22, 10, 7411},
      {L"Numeric", 23, 11, 7412},
      {L"Password", 24, 12, 7415},
      {L"WebPage", 26, 33, 7289},
      {L"List", 27, 42, 7287},
      {L"SMSButton", 41, 23, 7531},
      {L"Audio", 28, 35, 7409},
      {L"URLAudio", 29, 36, 7490},
      {L"CallButton", 42, 24, 7535},
      {L"MailButton", 43, 25, 7539},
      {L"Radio", 32, 37, 7307},
      {L"Check", 33, 38, 7308},
      {L"Video", 30, 34, 7290},
      {L"Popup", 35, 39, 7310},
      {L"WifiButton", 44, 26, 7543},
      {L"BlueToothButton", 45, 27, 7544},
      {L"AnalogClock", 38, 40, 7478},
      {L"DigitalClock", 39, 41, 7480},
      {L"SelectBox", 31, 32, 7288},
      {L"ScaleImage", 40, 29, 7484},
  }};
  return items;
}

// Linear search over the table in which the first match wins; the pointer refers into the static
// table. Kind 41 gives the SMSButton row, while kind 36 gives null because no row carries it.
const PaletteItem* FindPaletteItem(int type) {
  for (const PaletteItem& item : PaletteItems())
    if (item.type == type) return &item;
  return nullptr;
}
