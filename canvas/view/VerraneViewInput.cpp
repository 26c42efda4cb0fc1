// The canvas's cursor, wheel and middle button, context menu and activation.
#include <string>

#include "appbase/LangString.h"
#include "appbase/OwnerDrawMenu.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/ui.h"

using pellora::ui::Menu;
using pellora::ui::MF_SEPARATOR;

namespace {

// The pointer lives in a function-local static, so it is null before anything else runs and is
// shared by SetCanvasFrame and GetCanvasFrame; returning a reference lets SetCanvasFrame assign
// through it.
CanvasFrame*& Frame() {
  static CanvasFrame* frame = nullptr;
  return frame;
}

// With no user interface object this reads as "not held", so the wheel and middle-button handlers
// fall back to their plain behaviour.
bool LeftControlDown() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui && ui->IsLeftControlDown();
}

// Both ends count: InRange(kind, 40, 45) accepts 40 and 45.
bool InRange(int kind, int low, int high) { return kind >= low && kind <= high; }

// The string id is used both to load the label and as the item's own id, so each label stays
// paired with its id.
void Item(Menu& menu, int stringId, UINT command) {
  AppendOwnerDrawItem(menu, LoadLangString(stringId), -1, stringId, command);
}
void Separator(Menu& menu) { AppendOwnerDrawItem(menu, L"", -1, -1, MF_SEPARATOR); }

}  // namespace

// Until this runs, every handler below that asks GetCanvasFrame gets null and leaves zoom and
// slider alone.
void SetCanvasFrame(CanvasFrame* frame) { Frame() = frame; }
CanvasFrame* GetCanvasFrame() { return Frame(); }

// Returns FALSE when there is no list, no selection or no hit. Otherwise it reads the hit code the
// assistant holds after HitTestAt and maps the four corners, left/right and top/bottom handles to
// the matching size cursors.
BOOL CVerraneView::OnSetCursor(int clientX, int clientY) {
  CUIComponentList* list = GetAssistantList();
  if (!list) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
    return FALSE;
  }
  if (!list->GetFirstSelected()) return FALSE;
  // Client coordinates are moved by the scroll offsets first: client (10, 20) with scroll (100, 0)
  // is tested at (110, 20).
  if (!HitTestAt(clientX + m_nScrollX, clientY + m_nScrollY)) return FALSE;
  CanvasCursor cursor;
  switch (m_assistant.m_nHitCode) {
    case HIT_NONE: cursor = CanvasCursor::Arrow; break;
    case HIT_TOPLEFT:
    case HIT_BOTTOMRIGHT: cursor = CanvasCursor::SizeNWSE; break;
    case HIT_BOTTOMLEFT:
    case HIT_TOPRIGHT: cursor = CanvasCursor::SizeNESW; break;
    case HIT_MIDDLELEFT:
    case HIT_MIDDLERIGHT: cursor = CanvasCursor::SizeWE; break;
    case HIT_TOPMIDDLE:
    case HIT_BOTTOMMIDDLE: cursor = CanvasCursor::SizeNS; break;
    // An unlisted hit code counts as handled but leaves the cursor as it is.
    default: return TRUE;
  }
  if (m_pWindow) m_pWindow->SetCursor(cursor);
  return TRUE;
}

BOOL CVerraneView::OnMouseWheel(int delta, bool ctrlOrShiftDown) {
  // The wheel hides the in-place editor, unapplied, and focuses the canvas.
  CancelTextEdit();
  // With left Ctrl held, wheel down always zooms and its result is ignored. Wheel up returns FALSE
  // when there is no frame or ZoomByWheel(1) refuses.
  if (LeftControlDown()) {
    CanvasFrame* frame = GetCanvasFrame();
    if (delta < 0) {
      if (frame) frame->ZoomByWheel(0);
    } else if (!frame || !frame->ZoomByWheel(1)) {
      return FALSE;
    }
  }
  // TRUE only when the caller reports neither Ctrl nor Shift, even after a zoom above.
  return ctrlOrShiftDown ? FALSE : TRUE;
}

void CVerraneView::OnMButtonUp() {
  if (!LeftControlDown()) return;
  CancelTextEdit();
  if (CanvasFrame* frame = GetCanvasFrame()) {
    // The slider is set before OnZoom runs, the same order FitZoom and RestoreZoom use.
    frame->SetZoomSlider(100);
    frame->OnZoom();
  }
}

void CVerraneView::OnRButtonUp(int clientX, int clientY) {
  // OnContextMenu expects screen coordinates. Without a window the client point is passed
  // unchanged.
  const pellora::gfx::Point screen =
      m_pWindow ? m_pWindow->ClientToScreen({clientX, clientY}) : pellora::gfx::Point{clientX, clientY};
  OnContextMenu(screen.x, screen.y);
}

// Returns false with main left empty when there is no list, no selection, or the first selected
// component has type -1. Otherwise the lock item and the arrange popup are always added. Items for
// the kind need one top-level selection, or none at top level with the point inside the only
// selected child.
bool CVerraneView::BuildContextMenu(int designX, int designY, Menu& main) {
  CUIComponentList* list = GetAssistantList();
  if (!list) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
    return false;
  }
  CUIComponent* selected = list->GetFirstSelected();
  if (!selected || selected->type == -1) return false;
  ResetOwnerDrawMenuTable();
  Item(main, 7642, 25010);
  // positionLock 0 picks string 7603, any other value 7604; both send command 25009.
  Item(main, selected->positionLock == 0 ? 7603 : 7604, 25009);
  Separator(main);

  const int topSelected = list->CountSelected();
  const int kind = selected->type;
  const bool kindItems = topSelected == 1 || (topSelected == 0 && selected->PtInComponent(designX, designY) &&
                                               selected->IsOnlySelectedChild());
  bool eventItems = true;
  if (kindItems) {
    // A kind that matches no branch, such as 12, gets no kind items, and eventItems stays true.
    if (InRange(kind, 0, 10) || InRange(kind, 14, 17) || kind == 19 || InRange(kind, 40, 45)) {
      Item(main, 7352, 32810);
      Item(main, 7353, 32811);
      Separator(main);
    } else if (kind == 27 || kind == 33) {
      Item(main, 7352, 32810);
      Separator(main);
    } else if (kind == 31) {
      Item(main, 7195, 32903);
      Separator(main);
    } else if (kind == 32) {
      Item(main, 7400, 32903);
      Separator(main);
    } else if (kind == 35) {
      Item(main, 7416, 32903);
      Separator(main);
      eventItems = false;
    }
  }
  // Needs exactly one top-level selection, so a child reached through the topSelected == 0 path
  // never gets these. Kind 10 gets kind items above but not these, since the first range stops at
  // 9.
  if (eventItems && topSelected == 1 &&
      (InRange(kind, 0, 9) || InRange(kind, 31, 33) || InRange(kind, 41, 45))) {
    Item(main, 7643, 25011);
    // BuildPageMoveMenu appends to main only for a button, so other kinds get just the 7643 item
    // and the separator here.
    BuildPageMoveMenu(main, std::make_shared<Menu>(), std::make_shared<Menu>(), selected);
    Separator(main);
  }

  auto arrange = std::make_shared<Menu>();
  Item(*arrange, 7355, 32812);
  Item(*arrange, 7356, 32813);
  // Three top-level selections give 2 items, a separator, 4 items, a separator and 3 items: 11
  // entries.
  if (topSelected >= 2 || (topSelected == 0 && selected->CountSelectedSiblings() >= 2)) {
    Separator(*arrange);
    // String and command advance together: 7644→25013 through 7647→25016; the next loop maps
    // 7648→25017 through 7650→25019.
    for (int i = 0; i < 4; ++i) Item(*arrange, 7644 + i, 25013 + i);
    Separator(*arrange);
    for (int i = 0; i < 3; ++i) Item(*arrange, 7648 + i, 25017 + i);
  }
  AppendOwnerDrawPopup(main, LoadLangString(7354), -1, 7354, arrange);
  return true;
}

void CVerraneView::OnContextMenu(int screenX, int screenY) {
  PLOG_PLAIN(2, "[%s] --- %d \n", "CVerraneView::OnContextMenu", __LINE__);
  pellora::gfx::Point client =
      m_pWindow ? m_pWindow->ScreenToClient({screenX, screenY}) : pellora::gfx::Point{screenX, screenY};
  // The scroll is added before ClientToDesign, as in OnSetCursor, so the menu is built for the
  // same canvas point a hit test would use.
  client.x += m_nScrollX;
  client.y += m_nScrollY;
  int designX = 0, designY = 0;
  ClientToDesign(client.x, client.y, &designX, &designY);
  Menu main;
  if (!BuildContextMenu(designX, designY, main)) return;
  // The window shows it through the one path of every context menu.
  if (!m_pWindow || !m_pWindow->TrackPopupMenu(main, screenX, screenY))
    PLOG_PLAIN(1, "팝업 메뉴를 표시하지 못했습니다.");
}

// On deactivation, clearing m_pLastActiveDocument makes the next activation count as a change and
// apply its settings again. The grid is released only if this view owns it.
void CVerraneView::OnActivateView(BOOL activate) {
  if (!activate) {
    // Shown again later, the view takes the zoom, combo and grid again;
    // meanwhile no edit of the grid may reach this screen.
    m_pLastActiveDocument = nullptr;
    pellora::ui::PropertyGrid* grid = GetPropertyGrid();
    if (grid && grid->GetOwner() == this) {
      grid->ReleaseOwner(this);
      grid->InitProperty();
    }
    return;
  }
  // The canvas shown keeps its pictures while those behind give theirs up.
  m_keptComponents.ComeToFront();
  CanvasFrame* frame = GetCanvasFrame();
  if (!frame) return;
  CDocument* active = frame->GetActiveDocument();
  // An unchanged active document redoes nothing, so repeated activations do not reset the slider
  // or grid.
  if (active == m_pLastActiveDocument) return;
  m_pLastActiveDocument = active;
  // The slider and combo follow only when the frame's active document is this view's own;
  // InitProperty runs on any change.
  if (active == CView::GetDocument()) {
    // A zoom of 75 sets the slider to 75 and the text to "75%".
    const int zoom = GetDocument()->m_nZoom;
    frame->SetZoomSlider(zoom);
    frame->SetZoomText(std::to_wstring(zoom) + L"%");
    ShowIdsInCombo();
  }
  InitProperty();
}

// Does nothing without a chooser or a component list. Otherwise it refreshes the list, then
// selects the first selected component's ID or clears the choice.
void CVerraneView::ShowIdsInCombo() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  pellora::ui::ObjectChooser* chooser = ui ? ui->GetObjectChooser() : nullptr;
  CVerraneDoc* doc = GetDocument();
  CUIComponentList* list = doc ? doc->m_pComponentList : nullptr;
  if (!chooser || !list) return;
  chooser->RefreshComponentList();
  if (const CUIComponent* selected = list->GetFirstSelected())
    chooser->SelectByText(selected->ID);
  else
    chooser->ClearChoice();
}
