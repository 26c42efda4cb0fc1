// The canvas as owner of the property grid: an edited row is turned into
// the selected component's value, recorded in the history before it is
// applied, and the rows are rebuilt afterwards. Only the row the grid names
// as changed is applied; rows that depend on others are enabled on every
// notification.
#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "appbase/TextPlaces.h"
#include "appbase/ShellUtilities.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentClasses.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/HistoryRecorder.h"
#include "platform/text/CompareNoCase.h"
#include "platform/text/TextFunctions.h"
#include "document/ScreenDocuments.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/text/CompareNoCase.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "works/ComponentWorks.h"
#include "works/RecordWorks.h"
#include "works/WorkManagerDlg.h"

using pellora::ui::PropertyGrid;

namespace {

using State = ComponentState;

// Reads the leading decimal digits of the row's text; text with none, an empty row included, gives
// 0, and the long result is narrowed to int.
int Number(const std::wstring& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }
// An exact, case-sensitive match against the display name of a string id, used for choice values
// such as "use" or "checked".
bool Reads(const std::wstring& text, int stringId) { return text == PropertyRowName(stringId); }
// 1 when the text is exactly the settings value, otherwise 0, as a BYTE for the state's flag
// fields.
BYTE ReadsSettings(const std::wstring& text) { return ParseSettingsTextExact(text) ? 1 : 0; }

// An empty list stands for every kind: Among(14, {}) is true, while Among(2, kLabelKinds) is false
// because 2 is not listed.
bool Among(int kind, const std::vector<int>& kinds) {
  return kinds.empty() || std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A row the grid does not show for this component is skipped without complaint, so callers need
// not check the kind first.
void EnableRow(PropertyGrid& grid, int stringId, bool enable) {
  if (pellora::ui::PropertyRow* row = grid.FindPropertyByName(PropertyRowName(stringId)))
    row->Enable(enable ? TRUE : FALSE);
}


// Component type numbers, compared with CUIComponent::type, that decide which appliers may touch
// the selected component.
const std::vector<int> kTextKinds = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 20, 33, 41, 42, 43, 44, 45};
const std::vector<int> kBackgroundKinds = {10, 14, 15, 16, 20, 27, 40};
const std::vector<int> kFontSizeKinds = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 14, 16, 20, 32, 33, 41, 42, 43, 44, 45};
const std::vector<int> kFontColorKinds = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 20, 32, 33, 41, 42, 43, 44, 45};
const std::vector<int> kLabelKinds = {10, 14, 15, 16};
const std::vector<int> kAlignKinds = {10, 14, 15, 16, 20};
// Built once at static initialisation: every type from 0 to UI_TYPE_COUNT - 1 except UI_AUDIO and
// UI_POPUP. Being non-empty, it excludes those two, unlike an empty list.
const std::vector<int> kAllButVisible = [] {
  std::vector<int> kinds;
  for (int kind = 0; kind < UI_TYPE_COUNT; ++kind)
    if (kind != UI_AUDIO && kind != UI_POPUP) kinds.push_back(kind);
  return kinds;
}();

// What a row's text makes of the component's value: the new value is
// written into the state that holds the old one.
struct RowApplier {
  int row;  // string id of the row's name
  // The history code under which the state is read, written and recorded. Rows may share one: X
  // and Y both use HISTORY_POSITION, and both URL rows use HISTORY_URL.
  int code;
  std::vector<int> kinds;  // empty: every kind
  // Writes only its own field into a state already read under the code, so fields that share the
  // code keep their read values: X edited to "120" on a position of (40, 60) gives (120, 60).
  void (*parse)(const PropertyGrid& grid, const std::wstring& row, CUIComponent& component, State& s);
  // What else changes with a new value (rows enabled by it).
  void (*after)(PropertyGrid& grid, CUIComponent& component, const State& s) = nullptr;
};

// The grid's text for the row, looked up by its display name.
std::wstring Text(const PropertyGrid& grid, const std::wstring& row) { return grid.GetPropertyValueText(row); }

// The settings flag read from the row's text, for the on/off rows.
BYTE FlagOfSettings(const PropertyGrid& grid, const std::wstring& row) { return ReadsSettings(Text(grid, row)); }

// The loop over this table does not stop at the first match, so every entry whose name equals the
// changed row and whose kinds include the component is applied.
const RowApplier kRowAppliers[] = {
    {property_rows::kSubjectText, HISTORY_TEXT, kTextKinds, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.Text = Text(g, r); }},
    {property_rows::kX, HISTORY_POSITION, {}, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.x = Number(Text(g, r)); }},
    {property_rows::kY, HISTORY_POSITION, {}, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.y = Number(Text(g, r)); }},
    {property_rows::kWidth, HISTORY_SIZE, {}, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.Width = Number(Text(g, r)); }},
    {property_rows::kHeight, HISTORY_SIZE, {}, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.Height = Number(Text(g, r)); }},
    {property_rows::kVisibleMode, HISTORY_VISIBLE, kAllButVisible,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.Visible = ParseVisibilityText(Text(g, r)) ? 1 : 0; }},
    {property_rows::kDisabled, HISTORY_DISABLE, {},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.Enable = FlagOfSettings(g, r) ? 0 : 1; }},
    {property_rows::kBackGroundMode, HISTORY_BACKGROUND_MODE, kBackgroundKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) {
       // Only an exact result of 1 becomes mode 1; every other result is stored as 0, and the
       // background colour row stays enabled unless the mode is 1.
       s.BackgroundMode = ParseTransparencyText(Text(g, r)) == 1 ? 1 : 0;
     },
     [](PropertyGrid& g, CUIComponent&, const State& s) { EnableRow(g, property_rows::kBackGroundColor, s.BackgroundMode != 1); }},
    {property_rows::kBackGroundColor, HISTORY_BACKGROUND_COLOR, kBackgroundKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.BackgroundColor = ColorToHex(g.GetPropertyColor(r)); }},
    {property_rows::kFontSize, HISTORY_FONT_SIZE, kFontSizeKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.FontSize = Number(Text(g, r)); }},
    // A colour row's text is the decimal COLORREF.
    {property_rows::kFontColor, HISTORY_FONT_COLOR, kFontColorKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) {
       // Unlike the background and shadow colours, which are read with GetPropertyColor, this row
       // goes through Number, so text that does not parse becomes colour 0.
       s.FontColor = ColorToHex(static_cast<COLORREF>(Number(Text(g, r))));
     }},
    {property_rows::kHorizontalAlign, HISTORY_HORIZONTAL_ALIGN, kAlignKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.HorizontalTextAlign = ParseHorizontalAlign(Text(g, r)); }},
    {property_rows::kVerticalityAlign, HISTORY_VERTICAL_ALIGN, kAlignKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.VerticalTextAlign = ParseVerticalAlign(Text(g, r)); }},
    {property_rows::kShadowEffect, HISTORY_SHADOW, kLabelKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.shadow = FlagOfSettings(g, r); }},
    {property_rows::kShadowWidth, HISTORY_SHADOW_WIDTH, kLabelKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.shadowWidth = Number(Text(g, r)); }},
    {property_rows::kShadowColor, HISTORY_SHADOW_COLOR, kLabelKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.shadowColor = ColorToHex(g.GetPropertyColor(r)); }},
    {property_rows::kMultiLine, HISTORY_MULTILINE, kAlignKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.MultiLine = FlagOfSettings(g, r); },
     [](PropertyGrid& g, CUIComponent& c, const State& s) {
       // The hook only disables here. Turning MultiLine off does not enable the two rows again,
       // and a UI_TEXTBOX keeps them as they are.
       if (s.MultiLine == 1 && c.type != UI_TEXTBOX) {
         EnableRow(g, property_rows::kEllipsize, false);
         EnableRow(g, property_rows::kMarquee, false);
       }
     }},
    {property_rows::kEllipsize, HISTORY_ELLIPSIZE, kLabelKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.ellipsize = FlagOfSettings(g, r); },
     [](PropertyGrid& g, CUIComponent&, const State& s) { EnableRow(g, property_rows::kMarquee, s.ellipsize != 1); }},
    {property_rows::kMarquee, HISTORY_MARQUEE, kLabelKinds,
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.marquee = FlagOfSettings(g, r); },
     [](PropertyGrid& g, CUIComponent&, const State& s) { EnableRow(g, property_rows::kEllipsize, s.marquee != 1); }},
    {property_rows::kTwinkleInterval, HISTORY_TWINKLE_INTERVAL, {14},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.interval = Number(Text(g, r)); }},
    {property_rows::kBadge, HISTORY_BADGE, {9, 16}, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.badge = Text(g, r); }},
    {property_rows::kPassword, HISTORY_PASSWORD, {20},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.password = FlagOfSettings(g, r); }},
    {property_rows::kInputMode, HISTORY_INPUT_MODE, {20},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) {
       const std::wstring text = Text(g, r);
       // Any text other than the names of modes 1 and 2, an empty one included, is stored as mode
       // 0.
       s.InputMode = text == GetInputModeText(1) ? 1 : text == GetInputModeText(2) ? 2 : 0;
     }},
    {property_rows::kAutoText, HISTORY_AUTOTEXT, {20},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.autoText = FlagOfSettings(g, r); }},
    {property_rows::kHint, HISTORY_HINT, {20}, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.hint = Text(g, r); }},
    {property_rows::kUrl, HISTORY_URL, {17, 19, 28}, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.url = Text(g, r); }},
    {property_rows::kUrlAddress, HISTORY_URL, {26}, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.url = Text(g, r); }},
    {property_rows::kRoundRadius, HISTORY_ROUND_RADIUS, {19},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.roundRadius = Number(Text(g, r)); }},
    {property_rows::kAutoPlay, HISTORY_AUTOPLAY, {28, 30},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.autoStart = Reads(Text(g, r), property_rows::kValueUse) ? 1 : 0; }},
    {property_rows::kInitialState, HISTORY_INITIAL_STATE, {1, 33},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent& c, State& s) {
       // A UI_CHECKBOX compares the text with the "checked" value, and the other kind in the list
       // compares it with "on"; anything else stores 0.
       s.check = Reads(Text(g, r), c.type == UI_CHECKBOX ? property_rows::kValueChecked : property_rows::kValueOn) ? 1 : 0;
     }},
    {property_rows::kPopupType, HISTORY_POPUP_TYPE, {35},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) {
       // The parsed popup kind is narrowed to a BYTE for the state.
       s.popupType = static_cast<BYTE>(ParsePopupKind(Text(g, r)));
     }},
    {property_rows::kTitle, HISTORY_TITLE, {35}, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.title = Text(g, r); }},
    {property_rows::kContent, HISTORY_CONTENT, {35}, [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.message = Text(g, r); }},
    {property_rows::kViewCount, HISTORY_VIEW_COUNT, {27},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.viewCount = std::max(1, Number(Text(g, r))); }},
    {property_rows::kSearchCount, HISTORY_SEARCH_COUNT, {27},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.count = std::max(1, Number(Text(g, r))); }},
    {property_rows::kPhoneNumber, HISTORY_PHONE_NUMBER, {41, 42},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.phoneNum = Text(g, r); }},
    {property_rows::kMailAddress, HISTORY_MAIL_ADDRESS, {43},
     [](const PropertyGrid& g, const std::wstring& r, CUIComponent&, State& s) { s.address = Text(g, r); }},
};

// An image or media row: its name, the kinds that show it, and the slot.
struct ImageRow {
  // String id of the row's name.
  int row;
  // Kinds that show the row; an empty list would mean every kind.
  std::vector<int> kinds;
  // The view method that takes the new image text, or an empty string to clear it. It is called on
  // this view with the selected component.
  void (CVerraneView::*apply)(CUIComponent*, const std::wstring&);
  // Media rows map the "none" value to an empty string and pass any other text straight on, with
  // no add-image or select-box handling.
  bool media = false;
};

// Kinds whose default and selected button images are set through the grid.
const std::vector<int> kPushButtonKinds = {0, 2, 3, 4, 5, 6, 7, 8, 9, 33, 41, 42, 43};
// Kinds that show the disabled image row.
const std::vector<int> kDisableImageKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 33, 41, 42, 43, 44, 45};

// Two rows can lead to one method: both foreground rows call ChangeForegroundImage, and the audio
// and video rows both call ChangeMedia.
const ImageRow kImageRows[] = {
    {property_rows::kDefaultButtonImage, kPushButtonKinds, &CVerraneView::ChangeDefaultButtonImage},
    {property_rows::kSelectButtonImage, kPushButtonKinds, &CVerraneView::ChangeSelectButtonImage},
    {property_rows::kDisableImage, kDisableImageKinds, &CVerraneView::ChangeDisableImage},
    {property_rows::kOffImage, {1, 44, 45}, &CVerraneView::ChangeOffImage},
    {property_rows::kOnImage, {1, 44, 45}, &CVerraneView::ChangeOnImage},
    {property_rows::kForegroundImage, {2}, &CVerraneView::ChangeForegroundImage},
    {property_rows::kSetImage, {10, 14, 15, 16, 17, 19, 27, 31}, &CVerraneView::ChangeImage},
    {property_rows::kSetBackgroundImage, {40}, &CVerraneView::ChangeBackgroundImage},
    {property_rows::kSetForegroundImage, {40}, &CVerraneView::ChangeForegroundImage},
    {property_rows::kAudioSetting, {28}, &CVerraneView::ChangeMedia, true},
    {property_rows::kVideoSetting, {30}, &CVerraneView::ChangeMedia, true},
};

// Image texts are compared without regard to case, unlike the exact row-name matches used
// elsewhere.
bool SameNoCase(const std::wstring& a, const std::wstring& b) { return EqualsNoCase(a, b); }

// The board seq of the table of that name among the live tables of the
// app; -1 when it has none (so "No Settings" gives -1 as well).
int BoardSeqOfApp(int projectSeq, const std::wstring& name) {
  // Without a database manager no table can be found, so the list ends up unbound.
  if (!g_pDBManager) return -1;
  // The first table of the app whose converted name matches exactly, case included, gives the seq.
  for (const DBTableInfo& table : g_pDBManager->m_tables)
    if (table.projectSeq == projectSeq && AnsiToWide(table.name) == name) return table.boardSeq;
  return -1;
}

}  // namespace

// Posting defers the work until the grid's notification has returned; without a window nothing is
// posted.
void CVerraneView::PostToWindow(UINT message) {
  if (m_pWindow) m_pWindow->PostMessage(message);
}

// Logs only; whatever the state, the selection change returns 0.
int CVerraneView::PropertySelectionChanged() {
  PLOG(2, "[%s:%d] 속성 선택이 변경됨.\n");
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  CVerraneDoc* doc = GetDocument();
  // The error is logged only when a grid exists but the document has no component list.
  if (ui && ui->GetPropertyGrid() && (!doc || !doc->m_pComponentList))
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
  return 0;
}

int CVerraneView::PropertyDataChanged() {
  PLOG(2, "[%s:%d] 속성 정보 변경됨.\n");
  // Cleared on every notification; each applied change sets it to 1, and the closing step
  // refreshes only then.
  m_bRefreshProperty = 0;
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  PropertyGrid* grid = ui ? ui->GetPropertyGrid() : nullptr;
  // Without a grid there is nothing to read; with a grid but no component list the call reports 1
  // after logging.
  if (!grid) return 0;
  CVerraneDoc* doc = GetDocument();
  if (!doc || !doc->m_pComponentList) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
    return 1;
  }
  CUIComponent* comp = doc->m_pComponentList->GetFirstSelected();
  // An edit of a component changes that component, with its cells or the
  // List that holds it, and nothing else; but a new ID renames what the
  // works say, so the whole screen is compared for it. The screen's rows
  // change the screen.
  const bool renames = comp && grid->GetChangedPropertyName() == PropertyRowName(property_rows::kId);
  // The screen's looks are taken before ChangeId runs, so the repaint can compare the whole screen
  // after the rename.
  const std::optional<Looks> before = renames ? std::optional<Looks>(TakeLooks()) : std::nullopt;
  // Change tracking starts before any value is written, so that ending it repaints the component
  // and the List holding it.
  if (comp && !renames) {
    BeginComponentChanges();
    NoteComponentAndHolderChanging(comp);
  }
  if (!comp) {
    // With no selection, the edited row belongs to the screen itself.
    PropertyDataChangedDefault(*grid);
  } else {
    PLOG(2, "[%s:%d] 컴포넌트 속성 변경됨.\n");
    const std::wstring changed = grid->GetChangedPropertyName();
    const int kind = comp->type;
    // Rows that follow other rows, whatever was edited.
    if (Among(kind, kLabelKinds)) {
      // Shadow width and colour follow the shadow row's text on every notification, whichever row
      // was edited.
      const bool shadow = ParseSettingsTextExact(grid->GetPropertyValueText(PropertyRowName(property_rows::kShadowEffect)));
      EnableRow(*grid, property_rows::kShadowWidth, shadow);
      EnableRow(*grid, property_rows::kShadowColor, shadow);
    }
    // With no changed row, only the enabling, the popup buttons and the list cell height run.
    if (!changed.empty()) {
      if (changed == PropertyRowName(property_rows::kId)) ChangeId(comp, *grid);
      // While MultiLine reads as the settings value on a label kind, edits to Ellipsize and
      // Marquee are ignored.
      const bool multiLine = Among(kind, kLabelKinds) && Reads(grid->GetPropertyValueText(PropertyRowName(property_rows::kMultiLine)), property_rows::kValueSettings);
      // Each applier is checked against the kind first and then against the changed row's name.
      for (const RowApplier& applier : kRowAppliers) {
        if (!Among(kind, applier.kinds)) continue;
        const std::wstring row = PropertyRowName(applier.row);
        if (row != changed) continue;
        // While MultiLine is on, Ellipsize and Marquee stay as they are.
        if (multiLine && (applier.code == HISTORY_ELLIPSIZE || applier.code == HISTORY_MARQUEE)) continue;
        State before;
        // A state the component cannot give under this code is skipped: nothing is recorded and
        // nothing is written.
        if (!ReadComponentState(*comp, applier.code, before)) continue;
        State after = before;
        // The copy keeps the old state for the record, while parse changes only the edited field
        // of the new one.
        applier.parse(*grid, row, *comp, after);
        const int app = doc->m_nProjectSeq;
        // The record's writer sets the value on the component. A false result leaves the after
        // hook, the edited mark and the refresh flag unset for this row.
        if (!RecordStateChange(GetHistoryDlg(), doc->GetHistoryScreen(), *comp, applier.code, before, after,
                               [&] { WriteComponentState(*comp, applier.code, after, app); }))
          continue;
        // The hook sees the state just applied, so enabling follows the new value rather than the
        // old one.
        if (applier.after) applier.after(*grid, *comp, after);
        doc->OnScreenEdited();
        m_bRefreshProperty = 1;
      }
      // The data table row needs the list itself and a board lookup, so it is handled outside the
      // table of appliers.
      if (kind == UI_LIST && changed == PropertyRowName(property_rows::kDataTable)) {
        CUIList* list = dynamic_cast<CUIList*>(comp);
        State before;
        // The read result is not checked here, unlike in the appliers, so after starts from
        // whatever the read left in it.
        ReadComponentState(*comp, HISTORY_DATA_TABLE, before);
        State after = before;
        // A table name the app lacks, "No Settings" included, gives -1, and the writer then marks
        // the list unbound.
        after.boardSeq = BoardSeqOfApp(doc->m_nProjectSeq, grid->GetPropertyValueText(changed));
        // When the cast fails, no record is made and nothing is written.
        if (list && RecordStateChange(GetHistoryDlg(), doc->GetHistoryScreen(), *comp, HISTORY_DATA_TABLE, before, after, [&] {
              list->boardSeq = after.boardSeq;
              list->boardBound = after.boardSeq != -1 ? 1 : 0;
            })) {
          doc->OnScreenEdited();
          m_bRefreshProperty = 1;
        }
      }
      // Image rows are applied straight through the view's methods, outside the history calls made
      // here.
      for (const ImageRow& image : kImageRows) {
        if (!Among(kind, image.kinds) || changed != PropertyRowName(image.row)) continue;
        const std::wstring text = grid->GetPropertyValueText(changed);
        // Media rows clear on the "none" value and otherwise take the text as it is.
        if (image.media) {
          (this->*image.apply)(comp, text == PropertyRowName(property_rows::kValueNone) ? std::wstring() : text);
        } else if (kind == UI_SELECTBOX ? SameNoCase(text, property_rows::kSelectBoxNoImage) : SameNoCase(text, PropertyRowName(property_rows::kValueNone))) {
          (this->*image.apply)(comp, std::wstring());
        } else if (SameNoCase(text, PropertyRowName(property_rows::kValueAddImage))) {
          // Choosing "add image" leaves the component as it is and asks the window to open the
          // resource step once this call has returned.
          PostToWindow(WM_ADD_IMAGE_RESOURCE);
        } else {
          (this->*image.apply)(comp, text);
        }
      }
    }
    if (kind == UI_POPUP) {
      if (CUIPopup* popup = dynamic_cast<CUIPopup*>(comp)) {
        // Read from the component after this notification's appliers have run, so a popup type
        // changed in this edit already counts.
        const int shown = Number(popup->GetPopupType());
        // Button rows 1 to 3 are enabled up to the shown count: with 1, rows 1 and 2 are enabled,
        // row 3 is disabled, and an edit to row 3 is ignored.
        for (int index = 0; index < 3; ++index) {
          const std::wstring row = PopupButtonRowName(index + 1);
          pellora::ui::PropertyRow* found = grid->FindPropertyByName(row);
          if (found) found->Enable(index <= shown ? TRUE : FALSE);
          if (index > shown || row != changed) continue;
          const std::wstring text = grid->GetPropertyValueText(row);
          // Relies on the codes for buttons 2 and 3 following HISTORY_BUTTON1 in order.
          const int code = HISTORY_BUTTON1 + index;
          State before;
          ReadComponentState(*comp, code, before);
          State after = before;
          (index == 0 ? after.buttonText1 : index == 1 ? after.buttonText2 : after.buttonText3) = text;
          if (!RecordStateChange(GetHistoryDlg(), doc->GetHistoryScreen(), *comp, code, before, after,
                                 [&] { popup->SetButtonText(index, text); }))
            continue;
          doc->OnScreenEdited();
          m_bRefreshProperty = 1;
        }
      }
    }
    // Cell height is made equal to the list's height on every notification, without a history
    // record.
    if (kind == UI_LIST)
      if (CUIList* list = dynamic_cast<CUIList*>(comp)) list->cellHeight = list->height;
    // ChangeListColumn makes its own checks on the parent, the kind and the changed row.
    if (!changed.empty()) ChangeListColumn(comp, *grid);
  }
  // The repaint matches the kind of edit: a rename compares the screen's looks, a tracked
  // component change repaints what was noted, and the screen's own rows repaint everything.
  if (m_bRefreshProperty == 1) {
    if (before)
      InvalidateChanges(*before);
    else if (m_componentChanges)
      EndComponentChanges();
    else
      Invalidate();
    // The grid is rebuilt through a posted message, after the grid's own notification has
    // finished.
    PostToWindow(WM_REFRESH_PROPERTY);
  }
  // Tracking is always dropped, even when nothing was applied, so the next notification starts
  // fresh.
  m_componentChanges.reset();
  return 1;
}

// Only the ID row is judged; other rows and an empty selection accept any text.
bool CVerraneView::AcceptEditedText(const std::wstring& rowName, const std::wstring& text) {
  if (rowName != PropertyRowName(property_rows::kId)) return true;
  CVerraneDoc* doc = GetDocument();
  CUIComponent* comp = doc && doc->m_pComponentList ? doc->m_pComponentList->GetFirstSelected() : nullptr;
  if (!comp) return true;
  // Judged as it would be stored; an ID kept as it is stays, whatever it holds.
  const std::wstring id = KeepValidID(text, nullptr);
  return id == comp->ID || AcceptComponentId(id);
}

void CVerraneView::ChangeId(CUIComponent* comp, PropertyGrid& grid) {
  CVerraneDoc* doc = GetDocument();
  if (!comp || !doc || !doc->m_pComponentList) return;
  const std::wstring old = comp->ID;
  // The grid's text is made valid before it is compared, so text that only differs in what
  // GetValidID removes counts as unchanged.
  const std::wstring id = GetValidID(grid.GetPropertyValueText(PropertyRowName(property_rows::kId)));
  if (id == old) return;
  // Set before the checks that can refuse, so a refused ID still rebuilds the rows to show the
  // stored one.
  m_bRefreshProperty = 1;
  if (id.empty()) return;
  // The grid asks before the row is committed; this holds where it was not asked.
  if (!AcceptComponentId(id)) return;
  // A duplicate ID leaves the component unchanged and only informs the user.
  if (!doc->m_pComponentList->IsIdUnique(id)) {
    if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface())
      ui->MessageBox(LoadLangString(8034), LoadLangString(7063), pellora::ui::MB_OK | pellora::ui::MB_ICONINFORMATION);
    return;
  }
  // A work that names the old ID may still be needed by the screen's other
  // resolutions, a question to the service with its own progress dialog:
  // it is asked once the grid's notification has returned.
  const bool namesWorks =
      g_pDBManager && !PlanComponentRename(WorksOf(*g_pDBManager), doc->m_nProjectSeq, doc->m_nVersionSeq,
                                           doc->m_nUISeq, old, id, OldIdUse::kFree)
                           .empty();
  // With works involved and a window to post to, the rename waits for OnRenameComponent; without a
  // window it is applied here, still asking about other resolutions.
  if (namesWorks && m_pWindow) {
    m_pendingRename = PendingRename{comp, old, id};
    PostToWindow(WM_RENAME_COMPONENT);
    return;
  }
  // Only when works are involved is the question about other resolutions asked.
  ApplyComponentId(*comp, id, namesWorks);
}

int CVerraneView::OnRenameComponent() {
  if (!m_pendingRename) return 0;
  // Copied and cleared first, so a repeated message finds nothing pending and does nothing.
  const PendingRename rename = *m_pendingRename;
  m_pendingRename.reset();
  CVerraneDoc* doc = GetDocument();
  CUIComponent* comp = doc && doc->m_pComponentList ? doc->m_pComponentList->GetFirstSelected() : nullptr;
  // Another selection, or the new ID taken meanwhile: the rows show what holds.
  if (comp && comp == rename.component && comp->ID == rename.from && doc->m_pComponentList->IsIdUnique(rename.to))
    ApplyComponentId(*comp, rename.to, true);
  // The screen and rows are refreshed whether or not the rename was made.
  Invalidate();
  PostRefreshProperty();
  return 0;
}

namespace {

// The user's word on each work the rename would take from its ID: yes to
// every one, or the rename is not made.
bool AgreeToClashes(const ComponentWorksRename& works) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  // Clashes are asked in order, and the first answer other than yes ends the loop; with no UI any
  // clash refuses, and an empty list agrees.
  for (const WorkClash& clash : works.clashes) {
    std::wstring event = WorkManagerDlg::GetComponentEventText(clash.uiType, clash.eventNumber);
    // An event with no display text is shown by its number.
    if (event.empty()) event = std::to_wstring(clash.eventNumber);
    const std::wstring text =
        clash.replaced ? FormatLangString(9113, {works.to, clash.name, event, clash.ownName})
                       : FormatLangString(9114, {works.to, clash.name, event, clash.ownName, works.from});
    if (!ui || ui->MessageBox(text, LoadLangString(7063), pellora::ui::MB_REPLACING_QUESTION) !=
                   pellora::ui::IDYES)
      return false;
  }
  return true;
}

}  // namespace

void CVerraneView::ApplyComponentId(CUIComponent& comp, const std::wstring& id, bool askOtherResolutions) {
  CVerraneDoc* doc = GetDocument();
  if (!doc) return;
  const std::wstring old = comp.ID;
  // The works follow in the same record, so one undo brings both back.
  ComponentWorksRename works;
  // True when it is unknown whether another resolution holds the old ID; this drives the one-time
  // warning.
  bool unread = false;
  if (g_pDBManager) {
    const auto plan = [&](OldIdUse use) {
      return PlanComponentRename(WorksOf(*g_pDBManager), doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq, old,
                                 id, use);
    };
    // First planned as though no other resolution used the old ID.
    works = plan(OldIdUse::kFree);
    if (!works.empty() && askOtherResolutions) {
      // Unanswered, a stored resolution may hold the old ID: its works stay.
      const IdElsewhere elsewhere = OtherResolutionHasId(*doc, old);
      if (elsewhere != IdElsewhere::kNo)
        works = plan(elsewhere == IdElsewhere::kYes ? OldIdUse::kHeld : OldIdUse::kMaybeHeld);
      unread = elsewhere == IdElsewhere::kUnknown;
    }
    // A refused clash leaves everything unchanged, with no record made. Without a database manager
    // no plan is made and the works stay empty.
    if (!AgreeToClashes(works)) return;
  }
  HistoryRecord record = MakeModifiedRecord(comp, HISTORY_ID);
  record.before.ID = old;
  record.after.ID = id;
  record.works = works;
  // Without a history dialog no record is kept, but the ID and works are still changed.
  if (HistoryDlg* history = GetHistoryDlg()) history->AddHistory(doc->GetHistoryScreen(), std::move(record), -1);
  // The ID is set before the works are moved, the same order as in the record.
  comp.SetID(id);
  if (g_pDBManager) ApplyComponentRename(WorksOf(*g_pDBManager), works);
  doc->OnScreenEdited();
  // Other resolutions are marked only when works actually moved.
  if (!works.empty()) MarkOtherResolutions(*doc);
  if (!askOtherResolutions) return;
  // A known answer clears the flag, so the next unknown answer warns again; repeated unknown
  // answers warn only once.
  if (!unread) {
    m_bToldStoredUnread = false;
    return;
  }
  if (m_bToldStoredUnread) return;
  m_bToldStoredUnread = true;
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface())
    ui->MessageBox(LoadLangString(9060), LoadLangString(7063), pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
}

// Reverses the works of a recorded rename, and marks other resolutions only when it moved any.
void CVerraneView::UndoComponentWorks(const ComponentWorksRename& rename) {
  if (!g_pDBManager) return;
  UndoComponentRename(WorksOf(*g_pDBManager), rename);
  if (CVerraneDoc* doc = GetDocument(); doc && !rename.empty()) MarkOtherResolutions(*doc);
}

void CVerraneView::ChangeListColumn(CUIComponent* comp, PropertyGrid& grid) {
  // Only a child of a list can have a column.
  if (!comp || !comp->parent || comp->parent->type != UI_LIST) return;
  if (comp->type != UI_BUTTON && comp->type != UI_LABEL && comp->type != UI_IMAGE) return;
  const std::wstring row = PropertyRowName(property_rows::kColumnSetting);
  // Acts only when the column row was the one edited.
  if (grid.GetChangedPropertyName() != row) return;
  const std::wstring text = grid.GetPropertyValueText(row);
  const std::wstring none = PropertyRowName(property_rows::kValueNoSettings);
  const std::wstring oldColumn = comp->columnName;
  const int oldBound = comp->boardBound;
  comp->SetColumnName(text != none ? text : none);
  // Any text other than "No Settings" binds the component to a column.
  comp->boardBound = text != none ? 1 : 0;
  // The rows are rebuilt even when the column turns out unchanged.
  m_bRefreshProperty = 1;
  // No record is made, so the mark is all that keeps the change from being
  // closed away without a question.
  if (comp->columnName != oldColumn || comp->boardBound != oldBound)
    if (CVerraneDoc* doc = GetDocument()) doc->OnScreenEdited();
}
