// One recorded change of a screen: the component (or the screen itself)
// it concerns, what kind of change it was, and the values before and after.
// Records are copied whole by value; texts grow as they need, so an undo
// state is never cut short.
#pragma once

#include <string>

#include "platform/wintypes.h"
#include "works/ComponentWorks.h"

enum HistoryKind : int {
  HISTORY_CREATED = 0,
  HISTORY_MODIFIED = 1,
};

// Each code is also the id of the string that names the change.
enum HistoryChangeCode : int {
  HISTORY_FULL_SCREEN = 9000,
  HISTORY_SCREEN_BACKGROUND_COLOR = 9001,
  HISTORY_ID = 9002,
  HISTORY_TEXT = 9003,
  HISTORY_POSITION = 9004,
  HISTORY_SIZE = 9005,
  HISTORY_VISIBLE = 9006,
  HISTORY_DISABLE = 9007,
  HISTORY_BACKGROUND_MODE = 9008,
  HISTORY_BACKGROUND_COLOR = 9009,  // no string of its own
  HISTORY_IMAGE = 9010,
  HISTORY_OFF_IMAGE = 9011,
  HISTORY_ON_IMAGE = 9012,
  HISTORY_DISABLE_IMAGE = 9013,
  HISTORY_DEFAULT_BUTTON_IMAGE = 9014,
  HISTORY_SELECT_BUTTON_IMAGE = 9015,
  HISTORY_BACKGROUND_IMAGE = 9016,
  HISTORY_FOREGROUND_IMAGE = 9017,
  HISTORY_FONT_SIZE = 9018,
  HISTORY_FONT_COLOR = 9019,
  HISTORY_HORIZONTAL_ALIGN = 9020,
  HISTORY_VERTICAL_ALIGN = 9021,
  HISTORY_MULTILINE = 9022,
  HISTORY_ELLIPSIZE = 9023,
  HISTORY_MARQUEE = 9024,
  HISTORY_TWINKLE_INTERVAL = 9025,
  HISTORY_BADGE = 9026,
  HISTORY_PASSWORD = 9027,
  HISTORY_INPUT_MODE = 9028,
  HISTORY_AUTOTEXT = 9029,
  HISTORY_HINT = 9030,
  HISTORY_URL = 9031,
  HISTORY_ROUND_RADIUS = 9032,
  HISTORY_MEDIA_RESOURCE = 9033,
  HISTORY_AUTOPLAY = 9034,
  HISTORY_INITIAL_STATE = 9035,
  HISTORY_POPUP_TYPE = 9036,
  HISTORY_TITLE = 9037,
  HISTORY_CONTENT = 9038,
  HISTORY_BUTTON1 = 9039,  // 9039 + the popup button's index (0-2)
  HISTORY_BUTTON2 = 9040,
  HISTORY_BUTTON3 = 9041,
  HISTORY_VIEW_COUNT = 9042,
  HISTORY_SEARCH_COUNT = 9043,
  HISTORY_DATA_TABLE = 9044,
  HISTORY_SHADOW = 9045,
  HISTORY_SHADOW_WIDTH = 9046,
  HISTORY_SHADOW_COLOR = 9047,
  HISTORY_PHONE_NUMBER = 9048,
  HISTORY_MAIL_ADDRESS = 9049,
  HISTORY_ORIGINAL_IMAGE_SIZE = 9050,
  HISTORY_COMPONENT_CREATED = 9051,  // placed from the palette or pasted; no string
};

// One value of every recordable property, in this order. Colours are
// "RRGGBB" texts as ColorToHex writes them.
struct ComponentState {
  BYTE fullScreen = 0;
  std::wstring ID;
  std::wstring Text;
  int x = 0;
  int y = 0;
  int Width = 0;
  int Height = 0;
  BYTE Visible = 1;
  BYTE Enable = 1;
  BYTE BackgroundMode = 0;
  std::wstring BackgroundColor;
  int imageSeq = -1;
  int offImageSeq = -1;
  int onImageSeq = -1;
  int defaultButtonImageSeq = -1;
  int selectButtonImageSeq = -1;
  int disableImageSeq = -1;
  int backgroundImageSeq = -1;
  int foregroundImageSeq = -1;
  int FontSize = 16;
  std::wstring FontColor;
  int HorizontalTextAlign = 1;
  int VerticalTextAlign = 1;
  BYTE MultiLine = 0;
  BYTE ellipsize = 0;
  BYTE marquee = 0;
  int interval = 1000;
  std::wstring badge;
  BYTE password = 0;
  int InputMode = 0;
  BYTE autoText = 1;
  std::wstring hint;
  std::wstring url;
  int roundRadius = 15;
  int mediaSeq = -1;
  BYTE autoStart = 0;
  BYTE check = 0;
  BYTE popupType = 0;
  std::wstring title;
  std::wstring message;
  std::wstring buttonText1;
  std::wstring buttonText2;
  std::wstring buttonText3;
  std::wstring phoneNum;
  std::wstring address;
  int viewCount = 5;
  int count = 20;
  int boardSeq = 0;
  BYTE shadow = 0;
  int shadowWidth = 3;
  std::wstring shadowColor;
  // A size record (9005) of a handle drag holds x and y as well: a left or
  // top handle moves the component while it sizes it.
  BYTE withPosition = 0;

  bool operator==(const ComponentState&) const = default;
};

struct HistoryRecord {
  int kind = HISTORY_MODIFIED;  // HistoryKind
  int componentType = 0;        // UIComponentType; -1 for the screen itself
  int changeCode = 0;           // HistoryChangeCode
  std::wstring description;     // shown, never saved: at most 255 characters
  ComponentState before;
  ComponentState after;  // its ID names the component concerned
  int group = 0;         // set by HistoryDlg::AddHistory; -1 once undone
  // The resolution of the document it was made in (-1: not told): one
  // screen may be open at several resolutions, each its own document.
  int resolution = -1;
  // The serial of that document (0: not told): a record is undone only in
  // the document it was made in, never in one opened later.
  unsigned long long document = 0;
  // A save of that document has stored what the record did since.
  bool stored = false;
  // An ID change (9002): what it did to the screen's works, so that its
  // undo puts back exactly that.
  ComponentWorksRename works;
};

// The longest description and history entry name kept.
inline constexpr size_t kHistoryNameLength = 255;

// Writes the defaults over a state block.
void InitComponentState(ComponentState& state);
// Sets kind, component type and code, builds the description ("<code's
// text> %s" of "Modified", or "<code's text>Component %s" of "Created") and
// puts both states to their defaults. The group stays as it was.
void InitHistoryRecord(int componentType, int kind, int changeCode, HistoryRecord& record);
