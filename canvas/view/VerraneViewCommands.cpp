// The canvas's own commands: z-order, align and same size, save, and the
// resource pane's add-image message.
#include <algorithm>

#include "appbase/AppGlobals.h"
#include "appbase/CommandIds.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"

namespace {

// One component lined up on, or sized like, the anchor; a moved List takes
// its cells along.
void ApplyToAnchor(UINT id, const CUIComponent& anchor, CUIComponent& c) {
  const int oldX = c.x, oldY = c.y;
  switch (id) {
    case ID_ALIGN_LEFT: c.x = anchor.x; break;
    case ID_ALIGN_RIGHT: c.x = anchor.x + anchor.width - c.width; break;
    case ID_ALIGN_TOP: c.y = anchor.y; break;
    case ID_ALIGN_BOTTOM: c.y = anchor.y + anchor.height - c.height; break;
    case ID_SAME_WIDTH: c.width = anchor.width; break;
    case ID_SAME_HEIGHT: c.height = anchor.height; break;
    case ID_SAME_SIZE:
      c.width = anchor.width;
      c.height = anchor.height;
      break;
    default: return;
  }
  if (c.hasChildren && (c.x != oldX || c.y != oldY)) c.OffsetChildren(c.x - oldX, c.y - oldY);
}

int SelectedCells(const CUIComponent& list) {
  return static_cast<int>(std::count_if(list.children.begin(), list.children.end(),
                                        [](const CUIComponent* cell) { return cell && cell->selected; }));
}

}  // namespace

BOOL CVerraneView::OnCommand(UINT id) {
  switch (id) {
    case ID_BRING_TO_FRONT: OnBringToFront(); return TRUE;
    case ID_SEND_TO_BACK: OnSendToBack(); return TRUE;
    case ID_FILE_SAVE: OnFileSave(); return TRUE;
    default: break;
  }
  if (id >= ID_ALIGN_LEFT && id <= ID_SAME_SIZE) {
    OnAlignOrSameSize(id);
    return TRUE;
  }
  return FALSE;
}

BOOL CVerraneView::OnUpdateCommand(UINT id, BOOL* enabled) {
  const bool arrange = id == ID_BRING_TO_FRONT || id == ID_SEND_TO_BACK || (id >= ID_ALIGN_LEFT && id <= ID_SAME_SIZE);
  if (!arrange) return FALSE;
  // They need a selection to work on.
  CUIComponentList* list = GetAssistantList();
  if (enabled) *enabled = list && list->GetFirstSelected() ? TRUE : FALSE;
  return TRUE;
}

// The z-order and the align commands write no record; the document is
// marked modified so that closing it asks to save.
static void MarkArranged(CVerraneView& view) { view.OnScreenEdited(true); }

// Each call of the list's move takes one selected component not moved yet
// to the end of the z-order, so n calls move all n, front keeping their
// order and back reversing it. With only cells selected, the Lists' cells
// move the same way; to the back only in the first List with any.
static void MoveSelectionZOrder(CVerraneView& view, BOOL toBack) {
  CUIComponentList* list = view.GetAssistantList();
  if (!list) return;
  g_arrMovedComponentIDs.clear();
  const int selected = list->CountSelected();
  if (selected > 0) {
    for (int i = 0; i < selected; ++i) list->MoveSelectedZOrder(toBack);
  } else {
    for (CUIComponent* c : list->components) {
      if (!c || c->type != UI_LIST) continue;
      const int cells = SelectedCells(*c);
      for (int i = 0; i < cells; ++i) c->MoveSelectedChildZOrder(toBack);
      if (toBack && cells > 0) break;
    }
  }
  MarkArranged(view);
  view.Invalidate();
}

void CVerraneView::OnBringToFront() { MoveSelectionZOrder(*this, FALSE); }

void CVerraneView::OnSendToBack() { MoveSelectionZOrder(*this, TRUE); }

void CVerraneView::OnAlignOrSameSize(UINT id) {
  CUIComponentList* list = GetAssistantList();
  if (!list || list->currentIndex == -1) return;
  const int index = list->currentIndex;
  if (list->CountSelected() > 0) {
    CUIComponent* anchor = list->GetAt(index);
    if (!anchor) return;
    // The anchor itself would not change.
    for (CUIComponent* c : list->components) {
      if (c && c->selected && c != anchor) ApplyToAnchor(id, *anchor, *c);
    }
  } else {
    CUIComponent* owner = nullptr;
    for (CUIComponent* c : list->components) {
      if (!c || c->type != UI_LIST) continue;
      if (SelectedCells(*c) > 0) {
        owner = c;
        break;
      }
    }
    if (!owner || index < 0 || index >= static_cast<int>(owner->children.size()) || !owner->children[index]) return;
    CUIComponent* anchor = owner->children[index];
    for (CUIComponent* cell : owner->children) {
      if (cell && cell->selected && cell != anchor) ApplyToAnchor(id, *anchor, *cell);
    }
  }
  MarkArranged(*this);
  Invalidate();
}

void CVerraneView::OnFileSave() {
  if (CanvasFrame* frame = GetCanvasFrame()) frame->OnRibbonSave();
}

int CVerraneView::OnAddImageResource() {
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface()) ui->AddImageResource();
  return 0;
}
