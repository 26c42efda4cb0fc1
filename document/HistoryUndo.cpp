// Undoing a group of records on the active canvas.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "appbase/Document.h"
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

}  // namespace

CUIComponent* FindInList(CUIComponentList& list, const std::wstring& id, CUIComponent** owner) {
  CUIComponent* none = nullptr;
  if (!owner) owner = &none;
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

namespace {
// Whether the record was made in the canvas's document: its screen, its
// resolution when the record tells one (a screen may be open at several),
// and the very document when both tell it (a screen closed and opened
// again is a fresh copy, which the old records never touch).
bool MadeIn(ActiveCanvas& canvas, int versionSeq, int uiSeq, const HistoryRecord& record) {
  if (versionSeq != canvas.GetVersionSeq() || uiSeq != canvas.GetUiSeq()) return false;
  if (record.resolution != -1 && record.resolution != canvas.GetResolution()) return false;
  if (record.document == 0) return true;
  const auto* document = dynamic_cast<const CDocument*>(canvas.GetScreenData());
  return !document || document->GetSerial() == record.document;
}
}  // namespace

// The components of one list by ID, as FindInList finds them (the first in
// its order wins), for the records of one undo: a group of thousands finds
// each of its components at once. Made again after a rename or a delete.
class HistoryDlg::ComponentLookup {
 public:
  CUIComponent* Find(CUIComponentList& list, const std::wstring& id) {
    if (&list != m_list || CUIComponent::IdRenames() != m_renames) Build(list);
    auto found = m_byId.find(id);
    // An ID given without SetID since: the list is read again.
    if (found != m_byId.end() && found->second->ID != id) {
      Build(list);
      found = m_byId.find(id);
    }
    return found == m_byId.end() ? nullptr : found->second;
  }
  void Forget() { m_list = nullptr; }

 private:
  void Build(CUIComponentList& list) {
    m_byId.clear();
    m_byId.reserve(list.components.size());
    for (CUIComponent* component : list.components) {
      if (!component) continue;
      m_byId.emplace(component->ID, component);
      if (component->type != UI_LIST) continue;
      for (CUIComponent* cell : component->children)
        if (cell) m_byId.emplace(cell->ID, cell);
    }
    m_list = &list;
    m_renames = CUIComponent::IdRenames();
  }

  CUIComponentList* m_list = nullptr;
  unsigned long long m_renames = 0;
  std::unordered_map<std::wstring, CUIComponent*> m_byId;
};

CUIComponent* HistoryDlg::FindComponentByID(const std::wstring& id) {
  CUIComponentList* list = ActiveComponentList();
  if (!list) return nullptr;
  if (m_pLookup) return m_pLookup->Find(*list, id);
  CUIComponent* owner = nullptr;
  return FindInList(*list, id, &owner);
}

bool HistoryDlg::DeleteCreatedComponent(const std::wstring& id) {
  CUIComponentList* list = ActiveComponentList();
  if (!list) return false;
  CUIComponent* owner = nullptr;
  CUIComponent* component = FindInList(*list, id, &owner);
  if (!component) return false;
  if (m_pLookup) m_pLookup->Forget();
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
  // The group's records are gathered first, by address: a record appended
  // while they are applied moves none of them, and should the history be
  // emptied meanwhile the undo stops.
  struct Pending {
    int versionSeq, uiSeq;
    const HistoryRecord* record;
  };
  std::vector<Pending> pending;
  for (int i = 0; i < m_listScreens.GetCount(); ++i) {
    const HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry) continue;
    for (const HistoryRecord& record : entry->records) {
      if (record.group == group) pending.push_back({entry->versionSeq, entry->uiSeq, &record});
    }
  }
  const unsigned long long clears = m_nClears;
  ActiveCanvas* canvas = GetActiveCanvas();
  if (!canvas) return;
  // However many records the group holds, the canvas is repainted where
  // they changed it, marked and asked for its property rows once, when all
  // are applied.
  ComponentLookup lookup;
  m_pLookup = &lookup;
  bool handled = false, changed = false, created = false;
  for (const Pending& item : pending) {
    if (GetActiveCanvas() != canvas || m_nClears != clears) break;
    const HistoryRecord& record = *item.record;
    // A record of another screen or document is never applied here: IDs
    // repeat from screen to screen, and a screen open at two resolutions
    // is two documents.
    if (!MadeIn(*canvas, item.versionSeq, item.uiSeq, record)) continue;
    const bool createdRecord = record.kind == HISTORY_CREATED && record.changeCode == HISTORY_COMPONENT_CREATED;
    if (record.kind != HISTORY_MODIFIED && !createdRecord) continue;
    if (!handled) canvas->BeginComponentChanges();
    handled = true;
    if (record.kind == HISTORY_MODIFIED &&
        (record.changeCode == HISTORY_FULL_SCREEN || record.changeCode == HISTORY_SCREEN_BACKGROUND_COLOR)) {
      // The canvas sees the frame change at the end and repaints it all.
      changed = RestoreScreenSnapshot(record) || changed;
      continue;
    }
    // Where the component is drawn before the record changes or removes it.
    if (CUIComponent* component = FindComponentByID(record.after.ID)) canvas->NoteComponentChanging(component);
    if (createdRecord) {
      created = true;
      changed = DeleteCreatedComponent(record.after.ID) || changed;
    } else {
      changed = RestoreSnapshot(record) || changed;
    }
  }
  m_pLookup = nullptr;
  if (!handled) return;
  if (created) canvas->RefreshProperties();
  canvas->EndComponentChanges();
  canvas->PostRefreshProperty();
  if (changed) canvas->SetModifiedFlag(TRUE);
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
