// Keys on the canvas: arrows move (left Shift: resize) the selection, Tab
// steps through the tab order, Delete deletes; on release left Ctrl+Shift+S
// saves every open screen and left Ctrl+H shows or hides the history. Only
// the left-hand Ctrl and Shift count.
#include <algorithm>

#include "appbase/DocTemplate.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/propertypane.h"
#include "platform/ui.h"

namespace {

bool LeftControl() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui && ui->IsLeftControlDown();
}

bool LeftShift() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui && ui->IsLeftShiftDown();
}

void ChooseComponent(const std::wstring& id) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  if (pellora::ui::ObjectChooser* chooser = ui ? ui->GetObjectChooser() : nullptr) chooser->SelectComponent(id);
}

bool IsArrow(int key) {
  return key == CVerraneView::KEY_LEFT || key == CVerraneView::KEY_UP || key == CVerraneView::KEY_RIGHT ||
         key == CVerraneView::KEY_DOWN;
}

// Whether CUIComponentList::DeleteSelected deletes anything: a selected
// component, or a selected cell of one that has cells.
bool AnySelected(const CUIComponentList& list) {
  for (const CUIComponent* c : list.components) {
    if (!c) continue;
    if (c->selected) return true;
    if (!c->hasChildren) continue;
    for (const CUIComponent* cell : c->children)
      if (cell && cell->selected) return true;
  }
  return false;
}

// The one selected top-level component (GetFirstSelected may give a cell).
CUIComponent* SelectedTopLevel(CUIComponentList& list) {
  for (CUIComponent* c : list.components)
    if (c && c->selected) return c;
  return nullptr;
}

}  // namespace

BOOL CVerraneView::OnKeyDown(int key) {
  // A key that moves or deletes thousands shows the history's lists once.
  const HistoryDlg::Batch batch(GetHistoryDlg());
  CUIComponentList* list = GetAssistantList();
  if (key == KEY_TAB) {
    if (!list) {
      PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
      return TRUE;
    }
    if (SelectNextChildTabOrder()) return TRUE;
    std::wstring target;
    if (list->CountSelected() == 1) {
      if (list->GetCount() == 1) return TRUE;
      const std::wstring id = SelectedTopLevel(*list)->ID;
      target = LeftShift() ? GetBackTabOrderID(id) : GetNextTabOrderID(id);
    } else if (CUIComponent* first = list->GetAt(0)) {
      target = first->ID;
    }
    if (!target.empty()) ChooseComponent(target);
    return TRUE;
  }
  if (IsArrow(key)) {
    if (!list) {
      PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
      return TRUE;
    }
    CUIComponent* first = list->GetFirstSelected();
    if (!first || first->positionLock == 1) return TRUE;
    // The keys move or size the selected components only.
    const std::optional<std::vector<pellora::gfx::Rect>> before = SelectionFootprint();
    // A position or size the key changed is in the screen's text; one it
    // left alone changed nothing.
    const bool changed = LeftShift() ? ResizeComponent(key) : MoveComponent(key);
    InitProperty();
    InvalidateSelectionChange(before);
    RefreshProperties();
    OnScreenEdited(changed ? CVerraneDoc::ScreenEdit::Changed : CVerraneDoc::ScreenEdit::Unchanged);
    return TRUE;
  }
  if (key == KEY_DELETE) {
    DeleteSelection();
    return TRUE;
  }
  return FALSE;
}

bool CVerraneView::MoveComponent(int key) {
  CUIComponentList* list = GetAssistantList();
  if (!list) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
    return false;
  }
  const int step = LeftControl() ? 1 : 5;
  HistoryDlg* history = GetHistoryDlg();
  const int n = list->CountSelected();
  int group = -1;
  bool moved = false;
  auto move = [&](CUIComponent* c) {
    const pellora::gfx::Point to = GetMovedPosition(c, step, key);
    if (to.x == c->x && to.y == c->y) return;
    moved = true;
    const int oldX = c->x, oldY = c->y;
    c->x = to.x;
    c->y = to.y;
    if (history && group == -1) group = ++history->m_nGroupCounter;
    AddMoveHistory(c, group, oldX, oldY, to.x, to.y);
    MoveChildren(c, to.x - oldX, to.y - oldY);
  };
  if (n == 1) {
    CUIComponent* c = SelectedTopLevel(*list);
    if (!c) {
      PLOG(1, "[%s:%d] [ERROR] 컴포넌트 데이터가 없음.\n");
      return false;
    }
    move(c);
  } else if (n == 0) {
    if (list->CountSelectedChildren() == 1)
      if (CUIComponent* cell = list->GetFirstSelected()) move(cell);
  } else {
    // Each is held by the border on its own; the rest move on in one group.
    for (CUIComponent* c : list->components)
      if (c && c->selected) move(c);
  }
  return moved;
}

pellora::gfx::Point CVerraneView::GetMovedPosition(CUIComponent* c, int step, int key) const {
  int left = 0, top = 0, right = m_nDeviceWidth, bottom = m_nDeviceHeight;
  int margin = m_bFullScreen ? 0 : m_nStatusBarHeight;
  if (const CUIComponent* owner = c->parent) {
    left = owner->x;
    top = owner->y;
    right = owner->x + owner->width;
    bottom = owner->y + owner->height;
    margin = 0;
  }
  int x = c->x, y = c->y;
  switch (key) {
    case KEY_LEFT: x = std::max(x - step, left); break;
    case KEY_RIGHT: x = std::min(x + step, right - c->width); break;
    case KEY_UP: y = std::max(y - step, top); break;
    case KEY_DOWN: y = std::min(y + step, bottom - c->height - margin); break;
    default: break;
  }
  return {x, y};
}

void CVerraneView::AddMoveHistory(CUIComponent* c, int group, int oldX, int oldY, int newX, int newY) {
  HistoryDlg* history = GetHistoryDlg();
  if (!history || !c) return;
  HistoryRecord record = MakeModifiedRecord(*c, HISTORY_POSITION);
  record.before.x = oldX;
  record.before.y = oldY;
  record.after.x = newX;
  record.after.y = newY;
  const HistoryScreen screen = GetHistoryScreen();
  history->AddHistory(screen, std::move(record), group);
}

void CVerraneView::MoveChildren(CUIComponent* container, int dx, int dy) {
  if (container) container->OffsetChildren(dx, dy);
}

bool CVerraneView::ResizeComponent(int key) {
  CUIComponentList* list = GetAssistantList();
  if (!list) return false;
  const int step = LeftControl() ? 1 : 5;
  const int n = list->CountSelected();
  if (n <= 1) {
    CUIComponent* c = n == 0 ? list->GetFirstSelected() : SelectedTopLevel(*list);
    if (!c) {
      PLOG(1, "[%s:%d] [ERROR] 컴포넌트 데이터가 없음.\n");
      return false;
    }
    const pellora::gfx::Point size = GetResizedSize(c, key, step);
    return SetComponentSizeWithHistory(c, size.x, size.y);
  }
  bool resized = false;
  for (CUIComponent* c : list->components) {
    if (!c || !c->selected) continue;
    const pellora::gfx::Point size = GetResizedSize(c, key, step);
    resized = SetComponentSizeWithHistory(c, size.x, size.y) || resized;
  }
  return resized;
}

pellora::gfx::Point CVerraneView::GetResizedSize(CUIComponent* c, int key, int step) const {
  int w = c->width, h = c->height;
  switch (key) {
    case KEY_LEFT: w -= step; break;
    case KEY_RIGHT: w += step; break;
    case KEY_UP: h -= step; break;
    case KEY_DOWN: h += step; break;
    default: break;
  }
  // The keys stop at the minimum size, as the handles do; a component
  // already below it is not grown by a key that shrinks it.
  if (key == KEY_LEFT && w < c->minWidth) w = std::min(c->width, c->minWidth);
  if (key == KEY_UP && h < c->minHeight) h = std::min(c->height, c->minHeight);
  return {w, h};
}

bool CVerraneView::SetComponentSizeWithHistory(CUIComponent* c, int width, int height) {
  if (!c) return false;
  return RecordModifiedChange(
      GetHistoryDlg(), GetHistoryScreen(), *c, HISTORY_SIZE, -1, width != c->width || height != c->height,
      [c, width, height](ComponentState& state, bool after) {
        state.Width = after ? width : c->width;
        state.Height = after ? height : c->height;
      },
      [c, width, height] {
        c->width = width;
        c->height = height;
      });
}

BOOL CVerraneView::SelectNextChildTabOrder() {
  CUIComponentList* list = GetAssistantList();
  if (!list) return FALSE;
  for (CUIComponent* owner : list->components) {
    if (!owner) continue;
    for (size_t j = 0; j < owner->children.size(); ++j) {
      if (!owner->children[j] || !owner->children[j]->selected) continue;
      const std::wstring next = GetNextChildID(owner, static_cast<int>(j));
      if (next.empty()) return FALSE;
      ChooseComponent(next);
      PLOG(2, "[%s:%d] 자식 컴포넌트에 탭오더 지정.\n");
      return TRUE;
    }
  }
  return FALSE;
}

std::wstring CVerraneView::GetNextChildID(CUIComponent* owner, int index) const {
  if (!owner || owner->children.empty()) return L"";
  const size_t next = index + 1 < static_cast<int>(owner->children.size()) ? static_cast<size_t>(index + 1) : 0;
  return owner->children[next] ? owner->children[next]->ID : L"";
}

std::wstring CVerraneView::GetNextTabOrderID(const std::wstring& id) const {
  CUIComponentList* list = const_cast<CVerraneView*>(this)->GetAssistantList();
  const int found = list ? list->IndexOfId(id) : -1;
  if (found < 0) return L"";
  for (int i = found + 1; i < list->GetCount(); ++i)
    if (list->GetAt(i) && list->GetAt(i)->ID != id) return list->GetAt(i)->ID;
  return list->GetAt(0) ? list->GetAt(0)->ID : L"";
}

std::wstring CVerraneView::GetBackTabOrderID(const std::wstring& id) const {
  CUIComponentList* list = const_cast<CVerraneView*>(this)->GetAssistantList();
  const int found = list ? list->IndexOfId(id) : -1;
  if (found < 0) return L"";
  CUIComponent* before = list->GetAt(found == 0 ? list->GetCount() - 1 : found - 1);
  return before ? before->ID : L"";
}

void CVerraneView::DeleteSelection() {
  PLOG_PLAIN(2, "현재 선택된 UI 컴포넌트를 삭제합니다. \n");
  CUIComponentList* list = GetAssistantList();
  if (!list) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
    return;
  }
  const bool any = AnySelected(*list);
  // Repainted where the deleted ones were, and the Lists that lose cells.
  BeginComponentChanges();
  for (const CUIComponent* c : list->components) {
    if (!c) continue;
    bool losing = c->selected != 0;
    if (c->hasChildren)
      for (const CUIComponent* cell : c->children) losing = losing || (cell && cell->selected);
    if (losing) NoteComponentChanging(c);
  }
  list->DeleteSelected();
  InitProperty();
  EndComponentChanges();
  RefreshProperties();
  // Marked at once, so that closing right after a delete still asks; with
  // nothing selected nothing went.
  OnScreenEdited(any ? CVerraneDoc::ScreenEdit::Changed : CVerraneDoc::ScreenEdit::Unchanged);
}

void CVerraneView::OnKeyUp(int key) {
  const bool control = LeftControl();
  if (key == 'S' && control && LeftShift()) SaveAllScreens();
  if (key == 'H' && control)
    if (CanvasFrame* frame = GetCanvasFrame()) frame->ToggleHistoryDialog();
}

void CVerraneView::SaveAllScreens() {
  CDocTemplate* docs = GetFirstDocTemplate();
  if (!docs) return;
  // A copy: a save must not disturb the walk.
  const std::vector<CDocument*> open = docs->GetDocuments();
  for (CDocument* d : open)
    if (auto* doc = dynamic_cast<CVerraneDoc*>(d)) doc->SaveNotMessageBoxModified();
}

BOOL CVerraneView::PreTranslateMessage(int key, bool toEditor) {
  if (IsTextEditing()) {
    // The open editor's keys are its own (its copy, paste, digits ...):
    // only Enter and Esc end the edit.
    if (key == KEY_RETURN && toEditor) {
      EndTextEdit();
      // Still open: its text was refused, and the Enter must not be typed
      // over the text the user is to mend.
      if (IsTextEditing()) return TRUE;
    }
    if (key == KEY_ESCAPE) CancelTextEdit();
    return FALSE;
  }
  const bool control = LeftControl();
  // A paste changed the screen exactly when it placed a component.
  auto pasted = [](bool wrote) { return wrote ? CVerraneDoc::ScreenEdit::Changed : CVerraneDoc::ScreenEdit::Unchanged; };
  if (key >= '1' && key <= '5') {
    if (control) OnScreenEdited(pasted(PasteStacked(key - '0')));
  } else if (key == 'C') {
    if (control && !CopyToClipboard()) PLOG(1, "[%s:%d] [ERROR] 클립보드 복사 실패\n");
  } else if (key == 'V') {
    if (control) OnScreenEdited(pasted(PasteBesideOriginals()));
  } else if (key == KEY_F2) {
    BeginTextEdit();
  } else if (key == KEY_F11) {
    RestoreZoom();
  } else if (key == KEY_F12) {
    FitZoom();
  }
  return FALSE;
}
