/*
 * Handles the palette pane's close box and its right-click menu. For the List kind, the menu lists
 * the data tables of the active document's project, taken from the shared DB manager cache. When
 * the cache has no table of that project, the tables and their column lists are loaded first. Each
 * menu command maps back, through the table menu map, to the table's index in m_tables.
 */
#include "panes/core/ComponentWnd.h"

#include "appbase/OwnerDrawMenu.h"
#include "appbase/ShellUtilities.h"
#include "canvas/view/MenuPositionMap.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentType.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/DBManager.h"

namespace {

// True as soon as one cached table belongs to the project; tables of other projects may sit in the
// same cache.
bool HasLiveTables(const CDBManager& db, int projectSeq) {
  for (const DBTableInfo& table : db.m_tables)
    if (table.projectSeq == projectSeq) return true;
  return false;
}

}  // namespace

void CComponentWnd::OnPressCloseButton() {
  if (postTogglePane) postTogglePane(kPaneIndex);
}

bool CComponentWnd::BuildTableMenu(pellora::ui::Menu& menu) {
  CVerraneView* view = GetActiveVerraneView();
  CVerraneDoc* doc = view ? view->GetDocument() : nullptr;
  CDBManager* db = g_pDBManager;
  if (m_wndList.GetSelectComponentType() != UI_LIST || !doc || !db) return false;
  // Only this app's tables: another app's (or a stale row) never binds.
  const int projectSeq = doc->m_nProjectSeq;
  if (!HasLiveTables(*db, projectSeq)) {
    // The table list is fetched first, then the column list of each table of the project; the loop
    // reads m_tables after the fetch has filled it.
    db->GetTableList(projectSeq);
    for (size_t i = 0; i < db->m_tables.size(); ++i)
      if (db->m_tables[i].projectSeq == projectSeq) db->GetBoardColumnList(db->m_tables[i].boardSeq);
  }
  MenuPositionMap& positions = GetTableMenuMap();
  positions.Clear();
  for (size_t i = 0; i < db->m_tables.size(); ++i) {
    const DBTableInfo& table = db->m_tables[i];
    if (table.projectSeq != projectSeq) continue;
    const std::wstring name = AnsiToWide(table.name);
    // The map keeps the table's index in m_tables, not its place among the project's tables; a
    // returned command of 0 stops the menu there and leaves the remaining tables out.
    const UINT command = positions.Add(static_cast<int>(i), name);
    if (command == 0) break;
    AppendOwnerDrawItem(menu, name, -1, -1, command);
  }
  // A project with no tables gives no menu.
  return positions.Count() > 0;
}

void CComponentWnd::OnContextMenu(int screenX, int screenY) {
  pellora::ui::Menu menu;
  if (!BuildTableMenu(menu)) {
    // The owner-draw table is reset whenever no menu is shown.
    ResetOwnerDrawMenuTable();
    return;
  }
  if (!TrackOwnerDrawMenu(menu, screenX, screenY)) PLOG_PLAIN(1, "팝업 메뉴를 표시하지 못했습니다.");
}
