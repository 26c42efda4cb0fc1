// The main frame's commands of the palette's table menu and the canvas's
// "Set Action" menu: a List bound to a data table, and the page move of a
// button's click, stored as a work of the screen and sent to the service.
#include <algorithm>
#include <string>

#include "appbase/LangString.h"
#include "appbase/ShellUtilities.h"
#include "canvas/view/MenuPositionMap.h"
#include "canvas/view/PageMoveTargets.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "components/UIImages.h"
#include "components/UILabels.h"
#include "components/UIList.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/propertypane.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "shell/core/MainFrame.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"

namespace pellora::shell {

namespace {

constexpr UINT kClickTextId = 7296;

struct ScreenKeys {
  int projectSeq, versionSeq, uiSeq, resolution;
};

ScreenKeys KeysOf(const CVerraneDoc& doc) {
  return {doc.m_nProjectSeq, doc.m_nVersionSeq, doc.m_nUISeq, doc.m_nResolution};
}

// The one selected top-level component, or null.
CUIComponent* OnlySelected(CUIComponentList& list) {
  if (list.CountSelected() != 1) return nullptr;
  for (CUIComponent* c : list.components)
    if (c && c->selected == 1) return c;
  return nullptr;
}

// The button the "Set Action" commands work on: the one selected
// top-level component of the active screen, with the screen's works in the
// table. Null (logged under the caller's name when the screen has no
// component list) otherwise.
struct ClickSource {
  CUIComponent* button = nullptr;
  ScreenKeys keys{};
};
bool FindClickSource(CDBManager& db, const char* caller, int line, ClickSource* source) {
  CVerraneView* view = GetActiveVerraneView();
  CVerraneDoc* doc = view ? view->GetDocument() : nullptr;
  if (!doc) return false;
  if (!doc->m_pComponentList) {
    PLOG_PLAIN(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n", caller, line);
    return false;
  }
  source->button = OnlySelected(*doc->m_pComponentList);
  if (!source->button) return false;
  source->keys = KeysOf(*doc);
  RecordWorks(db).LoadWorks(source->keys.projectSeq, source->keys.versionSeq, source->keys.uiSeq, source->keys.resolution);
  return true;
}

void SelectInCombo(const std::wstring& id) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  pellora::ui::ObjectChooser* chooser = ui ? ui->GetObjectChooser() : nullptr;
  if (!chooser) return;
  chooser->RefreshComponentList();
  chooser->SelectComponent(id);
}

// Fetches the stored screen (merging its works) and its user script; false
// when the service did not answer (the user has been told).
bool BeginStore(CDBManager& db, const ScreenKeys& keys, ScreenWorksSave& save) {
  save.projectSeq = keys.projectSeq;
  save.versionSeq = keys.versionSeq;
  save.uiSeq = keys.uiSeq;
  save.resolution = keys.resolution;
  return BeginScreenWorksSave(db, save);
}

// A changed work into the stored screen: found again by name and
// overwritten; nothing is sent for a screen never saved.
void StoreChangedWork(CDBManager& db, const ScreenKeys& keys, const WorkRecord& copy) {
  ScreenWorksSave save;
  if (!BeginStore(db, keys, save)) return;
  WorkRecord* stored = RecordWorks(db).FindWorkByName(keys.projectSeq, keys.versionSeq, keys.uiSeq, copy.name);
  if (!stored) return;
  *stored = copy;
  if (save.xml.empty()) return;
  FinishScreenWorksSave(db, save);
}

// The first unused "<ID> Click", "<ID> Click1", "<ID> Click2" ...
std::wstring NewClickWorkName(CDBManager& db, const ScreenKeys& keys, const std::wstring& id) {
  const std::wstring base = id + L" " + LoadLangString(kClickTextId);
  std::wstring name = base;
  for (int n = 1; RecordWorks(db).FindWorkByName(keys.projectSeq, keys.versionSeq, keys.uiSeq, name); ++n)
    name = base + std::to_wstring(n);
  return name;
}

}  // namespace

void CMainFrame::OnClickListPopup(UINT id) {
  CDBManager* db = g_pDBManager;
  if (!db || db->m_tables.empty()) return;
  // The menu's position names the record; a row re-read since (stale, or
  // another name) is not taken.
  const MenuPositionMap::Entry* entry = GetTableMenuMap().Find(id);
  if (!entry || entry->index < 0 || entry->index >= static_cast<int>(db->m_tables.size())) return;
  const DBTableInfo table = db->m_tables[static_cast<size_t>(entry->index)];
  if (table.projectSeq == -1 || AnsiToWide(table.name) != entry->name) return;

  CVerraneView* view = GetActiveVerraneView();
  CVerraneDoc* doc = view ? view->GetDocument() : nullptr;
  if (!doc) return;
  CUIComponentList* list = doc->m_pComponentList;
  if (!list) {
    PLOG(2, "[%s:%d] [ERROR] 리스트 컴포넌트 추가 실패\n");
    return;
  }
  auto* board = new CUIList(10, 10, 200, 50);
  if (!list->Add(board, FALSE)) {
    delete board;
    return;
  }
  list->ClearSelection();
  board->selected = 1;
  SelectInCombo(board->ID);
  if (CanvasWindow* window = view->GetWindow()) window->SetFocus();

  if (table.boardSeq != -1) {
    board->boardSeq = table.boardSeq;
    board->boardBound = 1;
  }
  const int columns = static_cast<int>(std::count_if(table.columnNames.begin(), table.columnNames.end(),
                                                     [](const std::string& name) { return !name.empty(); }));
  if (columns > 0) board->hasChildren = 1;
  for (int k = 0; k < columns; ++k) {
    const int cellWidth = board->width / columns;
    const std::string& type = table.columnTypes[static_cast<size_t>(k)];
    CUIComponent* cell = nullptr;
    if (type == "Text" || type == "Content")
      cell = new CUILabel(cellWidth * k + 5, 10, 75, 30);
    else if (type == "image")
      cell = new CUIImage(cellWidth * k + 10, 10, 150, 150);
    if (!cell) continue;
    cell->parent = board;
    if (!board->Add(cell, FALSE, list)) {
      delete cell;
      continue;
    }
    cell->height = board->height;
    cell->width = board->width / columns;
    cell->SetColumnName(AnsiToWide(table.columnNames[static_cast<size_t>(k)]));
    cell->boardBound = 1;
  }
  view->SetModifiedFlag(TRUE);
  view->Invalidate();
  view->PostRefreshProperty();
}

void CMainFrame::OnClickPagePopup(UINT id) {
  CDBManager* db = g_pDBManager;
  if (!db || db->m_uis.empty()) return;
  const int index = GetPageMoveMenuMap().IndexOf(id);
  if (index < 0 || index >= static_cast<int>(db->m_uis.size())) return;

  ClickSource source;
  if (!FindClickSource(*db, LOG_FUNCTION_NAME, __LINE__, &source)) return;
  CUIComponent* button = source.button;
  const ScreenKeys keys = source.keys;
  // The number means that page only within the screen's own version.
  const DBUIInfo& chosen = db->m_uis[static_cast<size_t>(index)];
  if (!IsPageMoveTarget(chosen, keys.projectSeq, keys.versionSeq, keys.uiSeq)) return;
  const int target = chosen.uiNumber;
  const std::wstring page = std::to_wstring(target);

  // The button's click work, when it has one: it moves to the new page.
  if (WorkRecord* work =
          RecordWorks(*db).FindWorkByComponentEvent(button->ID, 0, keys.projectSeq, keys.versionSeq, keys.uiSeq)) {
    WorkAction& action = work->trueActions[0];
    if (!action.bUseAction) work->trueCount = std::min(work->trueCount + 1, WorkRecord::kMaxActions);
    action.bUseAction = 1;
    action.uiActionType = WORK_ACTION_PAGEMOVE;
    // The stored section carries a parameter only when this is set, as the
    // work editor sets it for a page move: else the target is lost on reload.
    action.useParameter = 1;
    action.params[0].value = page;
    const WorkRecord copy = *work;
    StoreChangedWork(*db, keys, copy);
    return;
  }

  WorkRecord work;
  work.projectSeq = keys.projectSeq;
  work.versionSeq = keys.versionSeq;
  work.uiSeq = keys.uiSeq;
  work.name = NewClickWorkName(*db, keys, button->ID);
  work.componentId = button->ID;
  work.eventNumber = 0;
  work.trueCount = 1;
  work.trueActions[0].bUseAction = 1;
  work.trueActions[0].uiActionType = WORK_ACTION_PAGEMOVE;
  work.trueActions[0].useParameter = 1;
  work.trueActions[0].params[0].type = 0;
  work.trueActions[0].params[0].value = page;

  ScreenWorksSave save;
  // Without the stored works the new seq could repeat one: nothing is made.
  if (!BeginStore(*db, keys, save)) return;
  work.seq = RecordWorks(*db).GetWorkCount(keys.projectSeq, keys.versionSeq, keys.uiSeq) == 0
                 ? 0
                 : RecordWorks(*db).GetMaxWorkSeq(keys.projectSeq, keys.versionSeq, keys.uiSeq) + 1;
  RecordWorks(*db).AddWork(work);
  // A screen never saved keeps the work in the table for its first save.
  if (save.xml.empty()) return;
  FinishScreenWorksSave(*db, save);
}

void CMainFrame::OnNoneUseAction() {
  CDBManager* db = g_pDBManager;
  ClickSource source;
  if (!db || !FindClickSource(*db, LOG_FUNCTION_NAME, __LINE__, &source)) return;
  const ScreenKeys keys = source.keys;
  WorkRecord* work = RecordWorks(*db).FindWorkByComponentEvent(source.button->ID, 0, keys.projectSeq, keys.versionSeq, keys.uiSeq);
  if (!work || !work->trueActions[0].bUseAction) return;
  work->trueActions[0].bUseAction = 0;
  if (work->trueCount > 0) --work->trueCount;
  const WorkRecord copy = *work;
  StoreChangedWork(*db, keys, copy);
}

}  // namespace pellora::shell
