// Undoing a group of records on the active canvas.
#include <algorithm>
#include <vector>

#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "document/HistoryModel.h"
#include "platform/text/TextFunctions.h"
#include "xml/ScreenData.h"

namespace {
CUIComponentList* ActiveComponentList() {
  ActiveCanvas* canvas = GetActiveCanvas();
  CScreenData* screen = canvas ? canvas->GetScreenData() : nullptr;
  return screen ? screen->m_pComponentList : nullptr;
}

// The first component with the ID: each top-level one, and right after a
// List its cells; owner receives the List of a cell (null at top level).
CUIComponent* FindInList(CUIComponentList& list, const std::wstring& id, CUIComponent** owner) {
  *owner = nullptr;
  for (CUIComponent* component : list.components) {
    if (!component) continue;
    if (component->ID == id) return component;
    if (component->type != UI_LIST) continue;
    for (CUIComponent* cell : component->children) {
      if (cell && cell->ID == id) {
        *owner = component;
        return cell;
      }
    }
  }
  return nullptr;
}
// Whether the record was made in the canvas's document: its screen, and its
// resolution when the record tells one (a screen may be open at several).
bool MadeIn(const ActiveCanvas& canvas, int versionSeq, int uiSeq, const HistoryRecord& record) {
  if (versionSeq != canvas.GetVersionSeq() || uiSeq != canvas.GetUiSeq()) return false;
  return record.resolution == -1 || record.resolution == canvas.GetResolution();
}
}  // namespace

CUIComponent* HistoryDlg::FindComponentByID(const std::wstring& id) {
  CUIComponentList* list = ActiveComponentList();
  CUIComponent* owner = nullptr;
  return list ? FindInList(*list, id, &owner) : nullptr;
}

bool HistoryDlg::DeleteCreatedComponent(const std::wstring& id) {
  CUIComponentList* list = ActiveComponentList();
  if (!list) return false;
  CUIComponent* owner = nullptr;
  CUIComponent* component = FindInList(*list, id, &owner);
  if (!component) return false;
  list->ClearSelection();
  component->selected = 1;
  if (owner) {
    // A pasted cell: only it goes, from its List.
    owner->DeleteSelectedChildren();
  } else {
    list->DeleteSelected();
  }
  return true;
}

bool HistoryDlg::RestoreScreenSnapshot(const HistoryRecord& record) {
  ActiveCanvas* canvas = GetActiveCanvas();
  CScreenData* screen = canvas ? canvas->GetScreenData() : nullptr;
  if (!screen) return false;
  switch (record.changeCode) {
    case HISTORY_FULL_SCREEN:
      canvas->SetFullScreen(record.before.fullScreen);
      screen->m_bFullScreen = record.before.fullScreen;
      canvas->RecalcLayout();
      return true;
    case HISTORY_SCREEN_BACKGROUND_COLOR:
      screen->m_crBackground = HexToColor(record.before.BackgroundColor);
      return true;
    default:
      return false;
  }
}

void HistoryDlg::UndoGroup(int group) {
  if (group == -1) return;
  // The group's records are gathered first: what the canvas does while
  // they are applied cannot disturb the entries being read.
  struct Pending {
    int versionSeq, uiSeq;
    HistoryRecord record;
  };
  std::vector<Pending> pending;
  for (int i = 0; i < m_listScreens.GetCount(); ++i) {
    const HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry) continue;
    for (const HistoryRecord& record : entry->records) {
      if (record.group == group) pending.push_back({entry->versionSeq, entry->uiSeq, record});
    }
  }
  for (const Pending& item : pending) {
    const HistoryRecord& record = item.record;
    ActiveCanvas* canvas = GetActiveCanvas();
    if (!canvas) return;
    // A record of another screen or document is never applied here: IDs
    // repeat from screen to screen, and a screen open at two resolutions
    // is two documents.
    if (!MadeIn(*canvas, item.versionSeq, item.uiSeq, record)) continue;

    bool changed = false;
    if (record.kind == HISTORY_MODIFIED) {
      if (record.changeCode == HISTORY_FULL_SCREEN || record.changeCode == HISTORY_SCREEN_BACKGROUND_COLOR)
        changed = RestoreScreenSnapshot(record);
      else
        changed = RestoreSnapshot(record);
    } else if (record.kind == HISTORY_CREATED && record.changeCode == HISTORY_COMPONENT_CREATED) {
      changed = DeleteCreatedComponent(record.after.ID);
      canvas->RefreshProperties();
    } else {
      continue;
    }
    canvas->Invalidate();
    canvas->PostRefreshProperty();
    if (changed) canvas->SetModifiedFlag(TRUE);
  }
}

int HistoryDlg::GetNewestUndoableGroup() const {
  ActiveCanvas* canvas = GetActiveCanvas();
  if (!canvas) return 0;
  int newest = 0;
  for (int i = 0; i < m_listScreens.GetCount(); ++i) {
    const HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry) continue;
    for (const HistoryRecord& record : entry->records) {
      if (record.group > newest && MadeIn(*canvas, entry->versionSeq, entry->uiSeq, record))
        newest = record.group;
    }
  }
  return newest;
}

void HistoryDlg::LowerGroupCounter(int group) {
  int newest = group;
  for (int i = 0; i < m_listScreens.GetCount(); ++i) {
    const HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry) continue;
    for (const HistoryRecord& record : entry->records) newest = std::max(newest, record.group);
  }
  m_nGroupCounter = newest;
}
