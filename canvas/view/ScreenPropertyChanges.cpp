// The screen's own rows, applied when nothing is selected: its name and
// description go to the document and the service, full screen and the
// background are recorded as screen changes, the grid settings are stored.
#include <string>

#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "canvas/view/GridSettings.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/DBManager.h"

using pellora::ui::PropertyGrid;

namespace {

// The service keeps 63 bytes of a screen's name and 255 of its
// description (CP949).
constexpr size_t kScreenNameBytes = 63;
constexpr size_t kScreenDescriptionBytes = 255;

// Records only the field for changeCode: anything other than HISTORY_FULL_SCREEN is taken as the
// background colour. With no history dialog nothing is recorded, but the caller still applies the
// change.
void AddScreenRecord(const CVerraneDoc& doc, int changeCode, const ComponentState& before,
                     const ComponentState& after) {
  HistoryDlg* history = GetHistoryDlg();
  if (!history) return;
  HistoryRecord record;
  InitHistoryRecord(-1, HISTORY_MODIFIED, changeCode, record);
  if (changeCode == HISTORY_FULL_SCREEN) {
    record.before.fullScreen = before.fullScreen;
    record.after.fullScreen = after.fullScreen;
  } else {
    record.before.BackgroundColor = before.BackgroundColor;
    record.after.BackgroundColor = after.BackgroundColor;
  }
  history->AddHistory(doc.GetHistoryScreen(), std::move(record), -1);
}

void EnableRow(PropertyGrid& grid, int stringId, bool enable) {
  // A row the grid lacks is left alone.
  if (pellora::ui::PropertyRow* row = grid.FindPropertyByName(PropertyRowName(stringId)))
    row->Enable(enable ? TRUE : FALSE);
}

}  // namespace

void CVerraneView::PropertyDataChangedDefault(PropertyGrid& grid) {
  PLOG(2, "[%s:%d] 화면 속성 변경됨.\n");
  CVerraneDoc* doc = GetDocument();
  CDBManager* db = g_pDBManager;
  // Nothing is applied without a document, the service, or a document index inside the service's
  // screen list.
  if (!doc || !db || doc->m_nUIIndex < 0 || doc->m_nUIIndex >= static_cast<int>(db->m_uis.size())) return;
  // The sequence sent to the service is the list entry's, not the document's m_nUISeq.
  const int uiSeq = db->m_uis[static_cast<size_t>(doc->m_nUIIndex)].uiSeq;

  // Converted to CP949 so the limits below count stored bytes: 32 Hangul syllables take 64 bytes,
  // one over the name's 63.
  const std::string name = pellora::codepage::WideToCp949(grid.GetPropertyValueText(PropertyRowName(property_rows::kAppName)));
  const std::string description = pellora::codepage::WideToCp949(grid.GetPropertyValueText(PropertyRowName(property_rows::kAppDescription)));
  // Longer texts would be cut by the service's record: refused before
  // anything is set or sent, and the rows show the screen again.
  if (name.size() > kScreenNameBytes || description.size() > kScreenDescriptionBytes) {
    // Setting m_bRefreshProperty makes the rebuilt rows show the screen's values again, not the
    // refused text.
    pellora::ui::AfxMessageBox(LoadLangString(8145), pellora::ui::MB_OK | pellora::ui::MB_ICONINFORMATION);
    m_bRefreshProperty = 1;
    return;
  }
  // The name is set on the document before the service call and stays there whatever that call
  // answers; the description is not set on the document here.
  doc->SetScreenName(pellora::codepage::Cp949ToWide(name));

  // Both sides are reduced to 0 or 1: a stored m_bFullScreen other than 1 counts as off.
  const BYTE fullScreen = ParseSettingsText(grid.GetPropertyValueText(PropertyRowName(property_rows::kFullScreen))) ? 1 : 0;
  if (fullScreen != (m_bFullScreen == 1 ? 1 : 0)) {
    ComponentState before, after;
    before.fullScreen = m_bFullScreen == 1 ? 1 : 0;
    after.fullScreen = fullScreen;
    // The record is taken before the view and document change state.
    AddScreenRecord(*doc, HISTORY_FULL_SCREEN, before, after);
    m_bFullScreen = fullScreen;
    doc->m_bFullScreen = fullScreen;
    doc->OnScreenEdited();
    m_bRefreshProperty = 1;
    // Components are fitted to the screen as it now is, with or without the status bar.
    if (doc->m_pComponentList) doc->m_pComponentList->FitToScreen(m_nStatusBarHeight);
  }

  const COLORREF background = grid.GetPropertyColor(PropertyRowName(property_rows::kBackGroundColor));
  // Compared as COLORREF, but the history holds the hex text of each.
  if (background != doc->m_crBackground) {
    ComponentState before, after;
    before.BackgroundColor = ColorToHex(doc->m_crBackground);
    after.BackgroundColor = ColorToHex(background);
    AddScreenRecord(*doc, HISTORY_SCREEN_BACKGROUND_COLOR, before, after);
    doc->m_crBackground = background;
    doc->OnScreenEdited();
    m_bRefreshProperty = 1;
  }

  // The grid is on only when the row's text equals the "use" value name; any other text turns it
  // off.
  if (grid.GetPropertyValueText(PropertyRowName(property_rows::kUseGrid)) == PropertyRowName(property_rows::kValueUse)) {
    g_GridSettings.bGridUse = 1;
    const std::wstring gap = grid.GetPropertyValueText(PropertyRowName(property_rows::kGridSpacing));
    // wcstol reads the leading digits: "12px" gives 12, text with no number gives 0.
    g_GridSettings.nGridGap = static_cast<int>(std::wcstol(gap.c_str(), nullptr, 10));
    g_GridSettings.szGridColor = ColorToHex(grid.GetPropertyColor(PropertyRowName(property_rows::kGridLineColor)));
    // 1 draws the grid over the components, 0 under them.
    g_GridSettings.nGridPos = grid.GetPropertyValueText(PropertyRowName(property_rows::kGridArrange)) == PropertyRowName(property_rows::kValueToTop) ? 1 : 0;
  } else {
    g_GridSettings.bGridUse = 0;
  }
  // Saved on every change of any screen row, even when the grid rows are untouched.
  SaveGridSettings();
  // The spacing, colour and arrangement rows are disabled while the grid is off.
  for (int row : {property_rows::kGridSpacing, property_rows::kGridLineColor, property_rows::kGridArrange}) EnableRow(grid, row, g_GridSettings.bGridUse == 1);

  // The screen's own app and version, whatever the project tree shows.
  if (db->SetUIUpdate(description, doc->m_nProjectSeq, doc->m_nVersionSeq, uiSeq, name)) {
    if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface())
      ui->RenameProjectTreeScreen(doc->m_nVersionSeq, uiSeq, pellora::codepage::Cp949ToWide(name));
    // The index is checked against the list's size again before the entry is written.
    if (doc->m_nUIIndex < static_cast<int>(db->m_uis.size())) {
      DBUIInfo& entry = db->m_uis[static_cast<size_t>(doc->m_nUIIndex)];
      entry.name = name;
      entry.description = description;
    }
  }
  // The layout is recomputed for a possible full screen change, and the whole window repainted.
  RecalcLayout();
  Invalidate();
}
