/*
 * Holds one row of facts per component kind in a table indexed by kind number and answers lookups
 * from it. Those lookups cover a row by number, the ID prefix, the XML element name, the class
 * kind for an element name, and the palette entries. FindComponentKind indexes the array directly,
 * so row i must describe kind i and the rows must stay in number order. Presets have no class
 * name, so element lookups resolve to the kind that has a class.
 */
#include "components/UIComponentType.h"

#include "platform/text/CompareNoCase.h"

namespace {

// Number, palette name, ID prefix, element, class, class kind, new size.
const UIComponentKind kKinds[UI_TYPE_COUNT] = {
    {0, L"Button", L"Button", L"BUTTON", "CUIButton", 0, 150, 35},
    {1, L"ToggleButton", L"ToggleButton", L"TOGGLEBUTTON", "CUIToggleButton", 1, 150, 35},
    {2, L"ImageButton", L"ImageButton", L"IMAGEBUTTON", "CUIImageButton", 2, 150, 35},
    {3, L"GalleryButton", L"GalleryButton", L"GALLERYBUTTON", "CUIGalleryButton", 3, 150, 35},
    {4, L"CameraButton", L"CameraButton", L"CAMERABUTTON", "CUICameraButton", 4, 150, 35},
    {5, L"QRCodeButton", L"QRCodeButton", L"QRCODEBUTTON", "CUIQRCodeButton", 5, 150, 35},
    {6, L"ContactButton", L"ContactButton", L"CONTACTBUTTON", "CUIContactButton", 6, 150, 35},
    {7, L"LockButton", L"LockButton", L"LOCKBUTTON", "CUILockButton", 7, 150, 35},
    {8, L"HomeButton", L"HomeButton", L"HOMEBUTTON", "CUIHomeButton", 8, 150, 35},
    {9, L"BadgeButton", L"BadgeButton", L"BADGEBUTTON", "CUIBadgeButton", 9, 150, 35},
    {10, L"Label", L"Label", L"LABEL", "CUILabel", 10, 75, 30},
    {11, L"ShadowLabel", nullptr, L"LABEL", nullptr, 10, 75, 30},
    {12, L"EllipsizeLabel", nullptr, L"LABEL", nullptr, 10, 75, 30},
    {13, L"MarqueeLabel", nullptr, L"LABEL", nullptr, 10, 75, 30},
    {14, L"TwinkleLabel", L"TwinkleLabel", L"TWINKLELABEL", "CUITwinkleLabel", 14, 120, 30},
    {15, L"AutoScaleLabel", L"AutoScaleLabel", L"AUTOSCALELABEL", "CUIAutoScaleLabel", 15, 150, 30},
    {16, L"BadgeLabel", L"BadgeLabel", L"BADGELABEL", "CUIBadgeLabel", 16, 150, 30},
    {17, L"Image", L"Image", L"IMAGE", "CUIImage", 17, 150, 150},
    {18, L"URLImage", nullptr, L"IMAGE", nullptr, 17, 150, 150},
    {19, L"RoundedImage", L"RoundedImage", L"ROUNDEDIMAGE", "CUIRoundedImage", 19, 150, 150},
    {20, L"TextBox", L"TextBox", L"TEXTBOX", "CUITextBox", 20, 150, 35},
    {21, L"TextArea", nullptr, L"TEXTBOX", nullptr, 20, 150, 35},
    {22, L"AlphaNumeric", nullptr, L"TEXTBOX", nullptr, 20, 150, 35},
    {23, L"Numeric", nullptr, L"TEXTBOX", nullptr, 20, 150, 35},
    {24, L"Password", nullptr, L"TEXTBOX", nullptr, 20, 150, 35},
    {25, L"AutoTextBox", nullptr, L"TEXTBOX", nullptr, 20, 150, 35},
    {26, L"WebPage", L"WebPage", L"WEBPAGE", "CUIWebPage", 26, 150, 150},
    {27, L"List", L"List", L"LIST", "CUIList", 27, 200, 50},
    // The audio player's constructor makes itself 50 x 50.
    {28, L"Audio", L"Audio", L"AUDIO", "CUIAudio", 28, 150, 35},
    {29, L"URLAudio", nullptr, L"AUDIO", nullptr, 28, 150, 35},
    // A new video takes its size from the screen.
    {30, L"Video", L"Video", L"VIDEO", "CUIVideo", 30, 0, 0},
    {31, L"SelectBox", L"SelectBox", L"SELECTBOX", "CUISelectBox", 31, 150, 35},
    {32, L"Radio", L"Radio", L"RADIOGROUP", "CUIRadio", 32, 150, 150},
    {33, L"Check", L"CheckBox", L"CHECKBOX", "CUICheckBox", 33, 150, 35},
    {34, nullptr, L"CheckGroup", nullptr, nullptr, -1, 0, 0},
    {35, L"Popup", L"Popup", L"POPUP", "CUIPopup", 35, 100, 100},
    {36, nullptr, nullptr, nullptr, nullptr, -1, 0, 0},
    {37, nullptr, nullptr, nullptr, nullptr, -1, 0, 0},
    {38, L"AnalogClock", L"AnalogClock", L"ANALOGCLOCK", "CUIAnalogClock", 38, 120, 120},
    {39, L"DigitalClock", L"DigitalClock", L"DIGITALCLOCK", "CUIDigitalClock", 39, 200, 50},
    {40, L"ScaleImage", L"ScaleImage", L"SCALEIMAGE", "CUIScaleImage", 40, 150, 150},
    {41, L"SMSButton", L"SMSButton", L"SMSBUTTON", "CUISMSButton", 41, 150, 35},
    {42, L"CallButton", L"CallButton", L"CALLBUTTON", "CUICallButton", 42, 150, 35},
    {43, L"MailButton", L"MailButton", L"MAILBUTTON", "CUIMailButton", 43, 150, 35},
    {44, L"WifiButton", L"WifiButton", L"WIFIBUTTON", "CUIWifiButton", 44, 150, 35},
    {45, L"BlueToothButton", L"BlueToothButton", L"BLUETOOTHBUTTON", "CUIBlueToothButton", 45, 150, 35},
};

}  // namespace

// Out-of-range numbers, including UI_NO_KIND (100), give null, so every caller below returns null,
// false or -1 for them.
const UIComponentKind* FindComponentKind(int type) {
  if (type < 0 || type >= UI_TYPE_COUNT) return nullptr;
  return &kKinds[type];
}

bool IsClassKind(int type) {
  const UIComponentKind* kind = FindComponentKind(type);
  return kind && kind->className != nullptr;
}

const wchar_t* GetComponentIdPrefix(int type) {
  const UIComponentKind* kind = FindComponentKind(type);
  return kind ? kind->idPrefix : nullptr;
}

const wchar_t* GetComponentElementName(int type) {
  const UIComponentKind* kind = FindComponentKind(type);
  return kind ? kind->elementName : nullptr;
}

int FindComponentTypeByElement(std::wstring_view name) {
  // Only rows with a class are compared, so the preset rows that share "LABEL" or "TEXTBOX" are
  // never returned. For example, "label" gives 10, the first class row with that element.
  for (const UIComponentKind& kind : kKinds) {
    if (kind.className && EqualsNoCase(name, kind.elementName)) return kind.type;
  }
  // The media player element is recognised but maps to no kind in the table.
  if (EqualsNoCase(name, L"MEDIAPLAYER")) return UI_NO_KIND;
  return -1;
}

int GetPaletteKindCount() {
  int count = 0;
  // Three rows (34, 36, 37) have no palette name, so the count is 46 - 3 = 43.
  for (const UIComponentKind& kind : kKinds) count += kind.paletteName ? 1 : 0;
  return count;
}

int GetPaletteKindAt(int index) {
  for (const UIComponentKind& kind : kKinds) {
    // index is decremented only on palette rows, since the && stops before index-- on the others.
    // For example, index 34 passes rows 0 to 33, skips row 34 and returns 35 (Popup). A negative
    // or too large index never reaches 0 and gives -1.
    if (kind.paletteName && index-- == 0) return kind.type;
  }
  return -1;
}
