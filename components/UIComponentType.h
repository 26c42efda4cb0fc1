// The kinds of component: their numbers, and per number the palette name,
// the ID prefix, the screen XML element and the class.
#pragma once

#include <string_view>

enum UIComponentType : int {
  UI_BUTTON = 0,
  UI_TOGGLEBUTTON = 1,
  UI_IMAGEBUTTON = 2,
  UI_GALLERYBUTTON = 3,
  UI_CAMERABUTTON = 4,
  UI_QRCODEBUTTON = 5,
  UI_CONTACTBUTTON = 6,
  UI_LOCKBUTTON = 7,
  UI_HOMEBUTTON = 8,
  UI_BADGEBUTTON = 9,
  UI_LABEL = 10,
  UI_SHADOWLABEL = 11,     // preset of UI_LABEL
  UI_ELLIPSIZELABEL = 12,  // preset of UI_LABEL
  UI_MARQUEELABEL = 13,    // preset of UI_LABEL
  UI_TWINKLELABEL = 14,
  UI_AUTOSCALELABEL = 15,
  UI_BADGELABEL = 16,
  UI_IMAGE = 17,
  UI_URLIMAGE = 18,  // preset of UI_IMAGE
  UI_ROUNDEDIMAGE = 19,
  UI_TEXTBOX = 20,
  UI_TEXTAREA = 21,      // preset of UI_TEXTBOX
  UI_ALPHANUMERIC = 22,  // preset of UI_TEXTBOX
  UI_NUMERIC = 23,       // preset of UI_TEXTBOX
  UI_PASSWORD = 24,      // preset of UI_TEXTBOX
  UI_AUTOTEXTBOX = 25,   // preset of UI_TEXTBOX
  UI_WEBPAGE = 26,
  UI_LIST = 27,
  UI_AUDIO = 28,
  UI_URLAUDIO = 29,  // preset of UI_AUDIO
  UI_VIDEO = 30,
  UI_SELECTBOX = 31,
  UI_RADIO = 32,
  UI_CHECKBOX = 33,
  UI_CHECKGROUP = 34,  // no class; has an ID prefix
  UI_POPUP = 35,
  UI_KIND36 = 36,    // no class; an operand kind of works only
  UI_DBRESULT = 37,  // no class; the "DB Result" operand kind of works
  UI_ANALOGCLOCK = 38,
  UI_DIGITALCLOCK = 39,
  UI_SCALEIMAGE = 40,
  UI_SMSBUTTON = 41,
  UI_CALLBUTTON = 42,
  UI_MAILBUTTON = 43,
  UI_WIFIBUTTON = 44,
  UI_BLUETOOTHBUTTON = 45,

  UI_TYPE_COUNT = 46,
  // The type field of a component of no known kind: the base before a class
  // sets its kind, and the media player placeholder.
  UI_NO_KIND = 100,
};

// One row of the kinds table.
struct UIComponentKind {
  int type;
  const wchar_t* paletteName;  // null: not in the palette (34, 36, 37)
  const wchar_t* idPrefix;     // null: none (presets, 36, 37)
  const wchar_t* elementName;  // element of the screen XML; a preset gives its class kind's; null: none
  const char* className;       // null: no class of its own (presets, 34, 36, 37)
  int classType;               // the kind whose class a new one is made of; -1: not created
  int newWidth;                // size of a new component from the palette (0: not created)
  int newHeight;
};

// The row of a number; null outside 0 to 45.
const UIComponentKind* FindComponentKind(int type);
// True for the numbers that have a class of their own.
bool IsClassKind(int type);
// The ID prefix of a kind; null when it has none.
const wchar_t* GetComponentIdPrefix(int type);
// The XML element name of a kind (presets map to their class kind's); null when none.
const wchar_t* GetComponentElementName(int type);
// The class kind of an element name, compared without case ("MEDIAPLAYER"
// gives UI_NO_KIND); -1 for a name that is no component.
int FindComponentTypeByElement(std::wstring_view name);
// The number of kinds the palette offers (43), and the i-th of them in number order.
int GetPaletteKindCount();
int GetPaletteKindAt(int index);
