// The value texts of the record list: what a state holds for a change code,
// in the user's language.
#include <cstdio>

#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "document/HistoryModel.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"

namespace {

// Writes up to four ints into a fixed 96-character buffer. Formats with fewer conversions leave
// the trailing zero arguments unread: L"(%d, %d)" with 3 and 7 gives "(3, 7)".
std::wstring Format(const wchar_t* format, int a, int b = 0, int c = 0, int d = 0) {
  wchar_t text[96];
  std::swprintf(text, sizeof text / sizeof text[0], format, a, b, c, d);
  return text;
}

// Finds the image by its number in the resource manager and widens its narrow name. There is no
// manager or no matching image, so the text is empty.
std::wstring ImageName(int seq) {
  const DBResourceImageInfo* image = g_pDBManager ? g_pDBManager->FindImageByNumber(seq) : nullptr;
  return image ? AnsiToWide(image->name) : std::wstring();
}

// The same lookup as for images, over the video resources.
std::wstring MediaName(int seq) {
  const DBResourceVideoInfo* media = g_pDBManager ? g_pDBManager->FindVideoByNumber(seq) : nullptr;
  return media ? AnsiToWide(media->name) : std::wstring();
}

}  // namespace

// Picks the one field of the state that the change code concerns and turns it into display text.
// Strings are returned as stored and numbers are formatted. Flags and modes go through the shared
// text helpers, and resource numbers are resolved to names. The screen's and a component's
// background colour show the same field. Any code not listed gives an empty text.
std::wstring HistoryDlg::FormatStateValue(int changeCode, const ComponentState& s) const {
  switch (changeCode) {
    case HISTORY_FULL_SCREEN: return GetSettingsText(s.fullScreen);
    case HISTORY_SCREEN_BACKGROUND_COLOR:
    case HISTORY_BACKGROUND_COLOR: return s.BackgroundColor;
    case HISTORY_FONT_COLOR: return s.FontColor;
    case HISTORY_SHADOW_COLOR: return s.shadowColor;
    case HISTORY_ID: return s.ID;
    case HISTORY_TEXT: return s.Text;
    case HISTORY_BADGE: return s.badge;
    case HISTORY_HINT: return s.hint;
    case HISTORY_URL: return s.url;
    case HISTORY_TITLE: return s.title;
    case HISTORY_CONTENT: return s.message;
    case HISTORY_BUTTON1: return s.buttonText1;
    case HISTORY_BUTTON2: return s.buttonText2;
    case HISTORY_BUTTON3: return s.buttonText3;
    case HISTORY_PHONE_NUMBER: return s.phoneNum;
    case HISTORY_MAIL_ADDRESS: return s.address;
    case HISTORY_POSITION: return Format(L"(%d, %d)", s.x, s.y);
    case HISTORY_SIZE:
    // The original image size uses the size layout: width 320 and height 240 give "(320 X 240)".
    case HISTORY_ORIGINAL_IMAGE_SIZE: return Format(L"(%d X %d)", s.Width, s.Height);
    case HISTORY_VISIBLE: return GetVisibilityText(s.Visible);
    // Only an Enable value of exactly 1 picks the first text; every other value, including other
    // nonzero ones, picks the second. The autoplay and initial state cases below follow the same
    // rule.
    case HISTORY_DISABLE: return LoadLangString(s.Enable == 1 ? 7033 : 7031);
    case HISTORY_BACKGROUND_MODE: return GetTransparencyText(s.BackgroundMode);
    case HISTORY_IMAGE: return ImageName(s.imageSeq);
    case HISTORY_OFF_IMAGE: return ImageName(s.offImageSeq);
    case HISTORY_ON_IMAGE: return ImageName(s.onImageSeq);
    case HISTORY_DISABLE_IMAGE: return ImageName(s.disableImageSeq);
    case HISTORY_DEFAULT_BUTTON_IMAGE: return ImageName(s.defaultButtonImageSeq);
    case HISTORY_SELECT_BUTTON_IMAGE: return ImageName(s.selectButtonImageSeq);
    case HISTORY_BACKGROUND_IMAGE: return ImageName(s.backgroundImageSeq);
    case HISTORY_FOREGROUND_IMAGE: return ImageName(s.foregroundImageSeq);
    case HISTORY_FONT_SIZE: return Format(L"%d", s.FontSize);
    case HISTORY_ROUND_RADIUS: return Format(L"%d", s.roundRadius);
    case HISTORY_VIEW_COUNT: return Format(L"%d", s.viewCount);
    case HISTORY_SEARCH_COUNT: return Format(L"%d", s.count);
    case HISTORY_SHADOW_WIDTH: return Format(L"%d", s.shadowWidth);
    case HISTORY_HORIZONTAL_ALIGN: return GetHorizontalAlignText(s.HorizontalTextAlign);
    case HISTORY_VERTICAL_ALIGN: return GetVerticalAlignText(s.VerticalTextAlign);
    case HISTORY_MULTILINE: return GetSettingsText(s.MultiLine);
    case HISTORY_ELLIPSIZE: return GetSettingsText(s.ellipsize);
    case HISTORY_MARQUEE: return GetSettingsText(s.marquee);
    case HISTORY_PASSWORD: return GetSettingsText(s.password);
    case HISTORY_AUTOTEXT: return GetSettingsText(s.autoText);
    case HISTORY_SHADOW: return GetSettingsText(s.shadow);
    // The interval is shown with its unit, so 500 gives "500(ms)".
    case HISTORY_TWINKLE_INTERVAL: return Format(L"%d(ms)", s.interval);
    case HISTORY_INPUT_MODE: return GetInputModeText(s.InputMode);
    case HISTORY_MEDIA_RESOURCE: return MediaName(s.mediaSeq);
    case HISTORY_AUTOPLAY: return LoadLangString(s.autoStart == 1 ? 7265 : 7088);
    case HISTORY_INITIAL_STATE: return LoadLangString(s.check == 1 ? 7407 : 7408);
    case HISTORY_POPUP_TYPE: return GetPopupKindText(s.popupType);
    // Without a manager, the table name is an empty text.
    case HISTORY_DATA_TABLE: return g_pDBManager ? g_pDBManager->GetTableNameByBoardSeq(s.boardSeq) : std::wstring();
    // A creation record shows position and size together: x 10, y 20, width 100 and height 40 give
    // "(10, 20), (100 X 40)".
    case HISTORY_COMPONENT_CREATED: return Format(L"(%d, %d), (%d X %d)", s.x, s.y, s.Width, s.Height);
    default: return std::wstring();
  }
}
