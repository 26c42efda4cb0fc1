// Writing a record's before state back into its component: one row per
// change code with the kinds it applies to and how the value goes back. A
// kind that is not listed for a code is left alone, so no property that a
// kind lacks is ever written.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "components/ComponentClasses.h"
#include "document/ActiveCanvas.h"
#include "document/HistoryModel.h"
#include "document/HistoryRecorder.h"
#include "platform/text/TextFunctions.h"
#include "xml/ScreenData.h"

namespace {

using State = ComponentState;

// Kind numbers a row applies to; empty: every kind.
struct KindSet {
  // An empty set, which a row's {} selects, matches every kind.
  KindSet() = default;
  // Lets a table row list its kinds in braces, such as {28} or {1, 44, 45}.
  KindSet(std::initializer_list<int> list) : kinds(list) {}
  // Lets the named vectors kLabels and kPushButtons serve as a row's kinds; the set keeps its own
  // copy.
  KindSet(const std::vector<int>& list) : kinds(list) {}
  std::vector<int> kinds;
  bool Contains(int kind) const {
    // A linear search: {1, 44, 45} contains 44 but not 2, and the empty set contains every kind.
    return kinds.empty() || std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  }
};

// A code may have several rows for different kinds, and WriteComponentState runs every row whose
// code and kinds match.
struct RestoreRule {
  int code;
  KindSet kinds;
  // app: the screen's app, whose image list the image seqs are checked in.
  void (*restore)(CUIComponent& component, const State& before, int app);
};

// Only 1 gives "1"; 0, 2 or any other value gives "0".
std::wstring FlagText(BYTE flag) { return flag == 1 ? L"1" : L"0"; }

// Runs fn on the component as a T, when it is one.
template <class T, class Fn>
void As(CUIComponent& component, Fn fn) {
  // When the cast fails, fn does not run, yet WriteComponentState still counts the row as written.
  if (T* typed = dynamic_cast<T*>(&component)) fn(*typed);
}

void SetLabelFlag(CUIComponent& c, std::wstring UILabelMembers::*field, BYTE flag) {
  // The member pointer picks which text field of the label members takes "1" or "0"; a component
  // without label members is left alone.
  if (UILabelMembers* label = GetLabelMembers(&c)) label->*field = FlagText(flag);
}

// The kinds shared by the multiline, ellipsize, marquee and shadow rows.
const std::vector<int> kLabels = {10, 14, 15, 16};
// The kinds of the select-image row that writes through SetHighlightedImageSeq.
const std::vector<int> kPushButtons = {0, 2, 3, 4, 5, 6, 7, 8, 9, 41, 42, 43};

// Every code that has several rows here gives them disjoint kinds, so a given code and kind run at
// most one row. Codes 9000, 9001 and 9051 have no row, so WriteComponentState returns false for
// them.
const RestoreRule kRestoreRules[] = {
    {HISTORY_ID, {}, [](CUIComponent& c, const State& s, int app) { c.SetID(s.ID); }},
    {HISTORY_TEXT, {}, [](CUIComponent& c, const State& s, int app) { c.SetText(s.Text); }},
    {HISTORY_POSITION, {},
     [](CUIComponent& c, const State& s, int app) {
       // The offset is taken before x and y change: moving back from x 100 to x 40 gives dx -60,
       // and a list moves its children by the same amount.
       const int dx = s.x - c.x;
       const int dy = s.y - c.y;
       c.x = s.x;
       c.y = s.y;
       if (c.type == UI_LIST) c.OffsetChildren(dx, dy);
     }},
    {HISTORY_SIZE, {},
     [](CUIComponent& c, const State& s, int app) {
       // Only a handle-drag size record carries a position; otherwise x and y stay where they are.
       if (s.withPosition) {
         c.x = s.x;
         c.y = s.y;
       }
       c.width = s.Width;
       c.height = s.Height;
     }},
    {HISTORY_VISIBLE, {}, [](CUIComponent& c, const State& s, int app) { c.Visible = s.Visible; }},
    {HISTORY_DISABLE, {}, [](CUIComponent& c, const State& s, int app) { c.Enable = s.Enable; }},
    {HISTORY_BACKGROUND_MODE, {}, [](CUIComponent& c, const State& s, int app) { c.BackgroundMode = s.BackgroundMode; }},
    {HISTORY_BACKGROUND_COLOR, {},
     [](CUIComponent& c, const State& s, int app) { c.BackgroundColor = HexToColor(s.BackgroundColor); }},
    {HISTORY_IMAGE, {10, 14, 15, 16, 17, 19, 27},
     [](CUIComponent& c, const State& s, int app) { c.SetImageNumber(s.imageSeq, app); }},
    {HISTORY_IMAGE, {31},
     [](CUIComponent& c, const State& s, int app) { As<CUISelectBox>(c, [&](CUISelectBox& b) { b.SetImageNumber(s.imageSeq, app); }); }},
    {HISTORY_OFF_IMAGE, {1, 44, 45}, [](CUIComponent& c, const State& s, int app) { c.SetImageNumber(s.offImageSeq, app); }},
    {HISTORY_ON_IMAGE, {1, 44, 45}, [](CUIComponent& c, const State& s, int app) { c.secondImageSeq = s.onImageSeq; }},
    {HISTORY_DISABLE_IMAGE, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 41, 42, 43, 44, 45},
     [](CUIComponent& c, const State& s, int app) {
       // A component without button members is left alone.
       if (UIButtonMembers* button = GetButtonMembers(&c)) button->disableImageSeq = s.disableImageSeq;
     }},
    {HISTORY_DISABLE_IMAGE, {33},
     [](CUIComponent& c, const State& s, int app) {
       // Checkbox kind 33 writes disabledImageSeq directly, not through the button members.
       As<CUICheckBox>(c, [&](CUICheckBox& b) { b.disabledImageSeq = s.disableImageSeq; });
     }},
    {HISTORY_DEFAULT_BUTTON_IMAGE, {0, 2, 3, 4, 5, 6, 7, 8, 9, 33, 41, 42, 43},
     [](CUIComponent& c, const State& s, int app) { c.SetImageNumber(s.defaultButtonImageSeq, app); }},
    {HISTORY_SELECT_BUTTON_IMAGE, kPushButtons,
     [](CUIComponent& c, const State& s, int app) { c.SetHighlightedImageSeq(s.selectButtonImageSeq); }},
    {HISTORY_SELECT_BUTTON_IMAGE, {33},
     [](CUIComponent& c, const State& s, int app) { c.secondImageSeq = s.selectButtonImageSeq; }},
    {HISTORY_BACKGROUND_IMAGE, {40}, [](CUIComponent& c, const State& s, int app) { c.SetImageNumber(s.backgroundImageSeq, app); }},
    {HISTORY_FOREGROUND_IMAGE, {40}, [](CUIComponent& c, const State& s, int app) { c.secondImageSeq = s.foregroundImageSeq; }},
    {HISTORY_FOREGROUND_IMAGE, {2},
     [](CUIComponent& c, const State& s, int app) {
       // The foreground image goes into secondImageSeq for kind 40 but into the image button's own
       // field for kind 2.
       As<CUIImageButton>(c, [&](CUIImageButton& b) { b.foregroundImageSeq = s.foregroundImageSeq; });
     }},
    {HISTORY_FONT_SIZE, {}, [](CUIComponent& c, const State& s, int app) { c.SetFontSize(s.FontSize); }},
    {HISTORY_FONT_COLOR, {}, [](CUIComponent& c, const State& s, int app) { c.SetFontColor(HexToColor(s.FontColor)); }},
    {HISTORY_HORIZONTAL_ALIGN, {},
     [](CUIComponent& c, const State& s, int app) { c.HorizontalTextAlign = s.HorizontalTextAlign; }},
    {HISTORY_VERTICAL_ALIGN, {}, [](CUIComponent& c, const State& s, int app) { c.VerticalTextAlign = s.VerticalTextAlign; }},
    {HISTORY_MULTILINE, kLabels,
     [](CUIComponent& c, const State& s, int app) { SetLabelFlag(c, &UILabelMembers::MultiLine, s.MultiLine); }},
    {HISTORY_MULTILINE, {20},
     [](CUIComponent& c, const State& s, int app) { As<CUITextBox>(c, [&](CUITextBox& b) { b.MultiLine = s.MultiLine == 1; }); }},
    {HISTORY_ELLIPSIZE, kLabels,
     [](CUIComponent& c, const State& s, int app) { SetLabelFlag(c, &UILabelMembers::ellipsize, s.ellipsize); }},
    {HISTORY_MARQUEE, kLabels,
     [](CUIComponent& c, const State& s, int app) { SetLabelFlag(c, &UILabelMembers::marquee, s.marquee); }},
    {HISTORY_TWINKLE_INTERVAL, {14},
     [](CUIComponent& c, const State& s, int app) { As<CUITwinkleLabel>(c, [&](CUITwinkleLabel& l) { l.interval = s.interval; }); }},
    {HISTORY_BADGE, {16},
     [](CUIComponent& c, const State& s, int app) { As<CUIBadgeLabel>(c, [&](CUIBadgeLabel& l) { l.SetBadge(s.badge); }); }},
    {HISTORY_BADGE, {9},
     [](CUIComponent& c, const State& s, int app) { As<CUIBadgeButton>(c, [&](CUIBadgeButton& b) { b.SetBadge(s.badge); }); }},
    {HISTORY_PASSWORD, {20},
     [](CUIComponent& c, const State& s, int app) { As<CUITextBox>(c, [&](CUITextBox& b) { b.password = s.password == 1; }); }},
    {HISTORY_INPUT_MODE, {20},
     [](CUIComponent& c, const State& s, int app) { As<CUITextBox>(c, [&](CUITextBox& b) { b.InputMode = s.InputMode; }); }},
    {HISTORY_AUTOTEXT, {20},
     [](CUIComponent& c, const State& s, int app) { As<CUITextBox>(c, [&](CUITextBox& b) { b.autoText = s.autoText == 1; }); }},
    {HISTORY_HINT, {20},
     [](CUIComponent& c, const State& s, int app) { As<CUITextBox>(c, [&](CUITextBox& b) { b.SetHint(s.hint); }); }},
    {HISTORY_URL, {17}, [](CUIComponent& c, const State& s, int app) { As<CUIImage>(c, [&](CUIImage& i) { i.SetUrl(s.url); }); }},
    {HISTORY_URL, {19},
     [](CUIComponent& c, const State& s, int app) { As<CUIRoundedImage>(c, [&](CUIRoundedImage& i) { i.SetUrl(s.url); }); }},
    {HISTORY_URL, {26}, [](CUIComponent& c, const State& s, int app) { As<CUIWebPage>(c, [&](CUIWebPage& w) { w.SetUrl(s.url); }); }},
    {HISTORY_URL, {28}, [](CUIComponent& c, const State& s, int app) { As<CUIAudio>(c, [&](CUIAudio& a) { a.SetUrl(s.url); }); }},
    {HISTORY_ROUND_RADIUS, {19},
     [](CUIComponent& c, const State& s, int app) {
       // The radius goes back as decimal text, so 15 becomes "15".
       As<CUIRoundedImage>(c, [&](CUIRoundedImage& i) { i.SetRoundRadius(std::to_wstring(s.roundRadius)); });
     }},
    {HISTORY_MEDIA_RESOURCE, {28},
     [](CUIComponent& c, const State& s, int app) { As<CUIAudio>(c, [&](CUIAudio& a) { a.AudioSeq = s.mediaSeq; }); }},
    {HISTORY_MEDIA_RESOURCE, {30},
     [](CUIComponent& c, const State& s, int app) { As<CUIVideo>(c, [&](CUIVideo& v) { v.VideoSeq = s.mediaSeq; }); }},
    {HISTORY_AUTOPLAY, {28},
     [](CUIComponent& c, const State& s, int app) { As<CUIAudio>(c, [&](CUIAudio& a) { a.autoStart = s.autoStart == 1; }); }},
    {HISTORY_AUTOPLAY, {30},
     [](CUIComponent& c, const State& s, int app) { As<CUIVideo>(c, [&](CUIVideo& v) { v.autoStart = s.autoStart == 1; }); }},
    {HISTORY_INITIAL_STATE, {33},
     [](CUIComponent& c, const State& s, int app) { As<CUICheckBox>(c, [&](CUICheckBox& b) { b.SetCheck(FlagText(s.check)); }); }},
    {HISTORY_INITIAL_STATE, {1},
     [](CUIComponent& c, const State& s, int app) {
       // The check value goes back as "1" or "0", as FlagText gives it.
       As<CUIToggleButton>(c, [&](CUIToggleButton& b) { b.SetCheck(FlagText(s.check)); });
     }},
    {HISTORY_POPUP_TYPE, {35},
     [](CUIComponent& c, const State& s, int app) {
       // The popup type goes back as decimal text, so 2 becomes "2".
       As<CUIPopup>(c, [&](CUIPopup& p) { p.SetPopupType(std::to_wstring(s.popupType)); });
     }},
    {HISTORY_TITLE, {35}, [](CUIComponent& c, const State& s, int app) { As<CUIPopup>(c, [&](CUIPopup& p) { p.SetTitle(s.title); }); }},
    {HISTORY_CONTENT, {35},
     [](CUIComponent& c, const State& s, int app) { As<CUIPopup>(c, [&](CUIPopup& p) { p.SetMessage(s.message); }); }},
    {HISTORY_BUTTON1, {35},
     [](CUIComponent& c, const State& s, int app) { As<CUIPopup>(c, [&](CUIPopup& p) { p.buttonText1 = s.buttonText1; }); }},
    {HISTORY_BUTTON2, {35},
     [](CUIComponent& c, const State& s, int app) { As<CUIPopup>(c, [&](CUIPopup& p) { p.buttonText2 = s.buttonText2; }); }},
    {HISTORY_BUTTON3, {35},
     [](CUIComponent& c, const State& s, int app) { As<CUIPopup>(c, [&](CUIPopup& p) { p.buttonText3 = s.buttonText3; }); }},
    {HISTORY_VIEW_COUNT, {27},
     [](CUIComponent& c, const State& s, int app) { As<CUIList>(c, [&](CUIList& l) { l.viewCount = s.viewCount; }); }},
    {HISTORY_SEARCH_COUNT, {27}, [](CUIComponent& c, const State& s, int app) { As<CUIList>(c, [&](CUIList& l) { l.count = s.count; }); }},
    {HISTORY_DATA_TABLE, {27},
     [](CUIComponent& c, const State& s, int app) { As<CUIList>(c, [&](CUIList& l) { l.boardSeq = s.boardSeq; }); }},
    {HISTORY_SHADOW, kLabels,
     [](CUIComponent& c, const State& s, int app) {
       // Only a stored 1 turns the shadow on.
       if (UILabelMembers* label = GetLabelMembers(&c)) label->shadow = s.shadow == 1;
     }},
    {HISTORY_SHADOW_WIDTH, kLabels,
     [](CUIComponent& c, const State& s, int app) {
       if (UILabelMembers* label = GetLabelMembers(&c)) label->shadowWidth = s.shadowWidth;
     }},
    {HISTORY_SHADOW_COLOR, kLabels,
     [](CUIComponent& c, const State& s, int app) {
       // The colour is stored as "RRGGBB" text and converted back by HexToColor.
       if (UILabelMembers* label = GetLabelMembers(&c)) label->shadowColor = HexToColor(s.shadowColor);
     }},
    {HISTORY_PHONE_NUMBER, {41},
     [](CUIComponent& c, const State& s, int app) { As<CUISMSButton>(c, [&](CUISMSButton& b) { b.SetPhoneNum(s.phoneNum); }); }},
    {HISTORY_PHONE_NUMBER, {42},
     [](CUIComponent& c, const State& s, int app) { As<CUICallButton>(c, [&](CUICallButton& b) { b.SetPhoneNum(s.phoneNum); }); }},
    {HISTORY_MAIL_ADDRESS, {43},
     [](CUIComponent& c, const State& s, int app) { As<CUIMailButton>(c, [&](CUIMailButton& b) { b.SetAddress(s.address); }); }},
    {HISTORY_ORIGINAL_IMAGE_SIZE, {},
     [](CUIComponent& c, const State& s, int app) {
       // Only the size goes back; unlike 9005, the position is never touched.
       c.width = s.Width;
       c.height = s.Height;
     }},
};

}  // namespace

// Scans every row, writing for each row whose code and kinds match. Returns true when at least one
// ran; an unknown code, or a kind that no row of the code lists, leaves the component unchanged
// and returns false.
bool WriteComponentState(CUIComponent& component, int changeCode, const ComponentState& state, int app) {
  bool written = false;
  for (const RestoreRule& rule : kRestoreRules) {
    if (rule.code != changeCode || !rule.kinds.Contains(component.type)) continue;
    rule.restore(component, state, app);
    written = true;
  }
  return written;
}

bool HistoryDlg::RestoreSnapshot(const HistoryRecord& record) {
  // The after block holds the ID the component carries now; for an ID change that is the new ID,
  // so the search finds it before the old one is written back.
  CUIComponent* component = FindComponentByID(record.after.ID);
  if (!component) return false;
  ActiveCanvas* canvas = GetActiveCanvas();
  CScreenData* screen = canvas ? canvas->GetScreenData() : nullptr;
  // With no canvas or screen, app is 0, and that is what image rows load against.
  const int app = screen ? screen->m_nProjectSeq : 0;
  // The before block is written; if no row applies, the works are not touched either.
  if (!WriteComponentState(*component, record.changeCode, record.before, app)) return false;
  // Only the works the ID change touched come back with the old ID.
  if (record.changeCode == HISTORY_ID && canvas) UndoRenameWorks(record, *canvas);
  return true;
}
