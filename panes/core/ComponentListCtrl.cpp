/*
 * The palette list's behaviour, kept apart from its window: the window reports hovering, drag
 * start and button release, and this code answers with tooltip text and with new components
 * dropped onto the active canvas. OnBeginDrag sets m_bDragging, and every return from OnLButtonUp
 * clears it again. A drop turns the screen point into canvas and then design coordinates, creates
 * a component of the selected kind, and places it in the List under the point or in the screen's
 * own list. It then selects the component and reports it to the history and the object chooser.
 * m_nLastItem makes a tooltip change only when the item under the pointer changes.
 */
#include "panes/core/ComponentListCtrl.h"

#include "appbase/LangString.h"
#include "appbase/ShellUtilities.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/HistoryRecorder.h"
#include "document/VerraneDoc.h"
#include "panes/core/PaletteItems.h"
#include "platform/log.h"
#include "platform/propertypane.h"
#include "platform/ui.h"

// Any result other than Ok is logged by its cause and reported as -1; a missing window counts as a
// failed create.
int CComponentListCtrl::OnCreate() {
  const PaletteImagesResult result = m_pWindow ? m_pWindow->CreateImageList() : PaletteImagesResult::CreateFailed;
  switch (result) {
    case PaletteImagesResult::Ok: return 0;
    case PaletteImagesResult::CreateFailed: PLOG(1, "[%s:%d] m_ImageListNormal.Create.\n"); break;
    case PaletteImagesResult::StripMissing: PLOG(1, "[%s:%d] IDB_IPHONEUI 비트맵을 읽을 수 없음.\n"); break;
    case PaletteImagesResult::MaskMissing: PLOG(1, "[%s:%d] IDB_IPHONEUI_MASK 비트맵을 읽을 수 없음\n"); break;
    case PaletteImagesResult::AddFailed: PLOG(1, "[%s:%d] 이미지리스트에 이미지 추가 실패\n"); break;
  }
  return -1;
}

int CComponentListCtrl::GetSelectComponentType() const {
  // Returns -1 without a window or with no selection; the item's data is the component kind, so
  // the result is a type, not a row index.
  const int item = m_pWindow ? m_pWindow->GetFirstSelectedItem() : -1;
  if (item < 0) return -1;
  PLOG(2, "[%s:%d] 선택된 컴포넌트=%d\n", item);
  return m_pWindow->GetItemData(item);
}

std::wstring CComponentListCtrl::GetTooltipText(int type) {
  const PaletteItem* item = FindPaletteItem(type);
  // Kinds not in the palette table, or with a tooltipId of 0, give an empty string, which means no
  // tip.
  return item && item->tooltipId ? LoadLangString(static_cast<UINT>(item->tooltipId)) : std::wstring();
}

bool CComponentListCtrl::OnHoverItem(int item, std::wstring* tooltip) {
  // Hovering again over the same item returns false, so the tip is not redrawn; OnPointerGone
  // passes -1, so coming back to that item later counts as a change.
  if (item == m_nLastItem) return false;
  m_nLastItem = item;
  // tooltip is null from OnPointerGone, where only the reset of m_nLastItem matters.
  if (tooltip) *tooltip = item < 0 || !m_pWindow ? std::wstring() : GetTooltipText(m_pWindow->GetItemData(item));
  return true;
}

CUIComponent* CComponentListCtrl::OnLButtonUp(int screenX, int screenY) {
  CVerraneView* view = GetActiveVerraneView();
  CVerraneDoc* doc = view ? view->GetDocument() : nullptr;
  if (!view || !doc) {
    PLOG(1, "[%s:%d] 활성화된 View가 존재하지 않음.\n");
    m_bDragging = FALSE;
    return nullptr;
  }
  // The screen point is made client-relative and then shifted by the scroll position, so it lies
  // in the scrolled content; client (100,50) with scroll (0,200) gives (100,250).
  pellora::gfx::Point client{screenX, screenY};
  if (CanvasWindow* window = view->GetWindow()) {
    client = window->ScreenToClient(client);
    const pellora::gfx::Point scroll = window->GetScrollPosition();
    client.x += scroll.x;
    client.y += scroll.y;
  }
  PLOG(2, "[%s:%d] start point x=%d, y=%d\n", client.x, client.y);
  // Let go over the palette itself: no component.
  if (m_pWindow && m_pWindow->IsScreenPointInClient(screenX, screenY)) {
    m_bDragging = FALSE;
    return nullptr;
  }
  const int type = GetSelectComponentType();
  int dx = 0, dy = 0;
  // Popup, audio and URL-audio kinds are not rejected when the point falls outside the design
  // area.
  if (!view->ClientToDesign(client.x, client.y, &dx, &dy) && type != UI_POPUP && type != UI_AUDIO &&
      type != UI_URLAUDIO) {
    PLOG(2, "[%s:%d] 포인터 좌표가 화면 영역을 벗어남.\n");
    m_bDragging = FALSE;
    return nullptr;
  }
  PLOG(2, "[%s:%d] 포인터 좌표가 화면 영역 안에 있음.\n");
  // A video fills the screen it is dropped on.
  CUIComponent* component = CreateComponent(type, dx, dy, doc->m_nWidth, doc->m_nHeight);
  // If creation fails, the view is repainted and the drop ends with no component.
  if (!component) {
    view->Invalidate();
    m_bDragging = FALSE;
    return nullptr;
  }
  CUIComponentList* list = doc->m_pComponentList;
  if (!list) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 추가 실패\n");
    // The component is in no list yet, so it is still owned here and must be deleted.
    delete component;
    m_bDragging = FALSE;
    return nullptr;
  }
  // What changes is the new component, the List it goes into and the selection.
  view->BeginComponentChanges();
  // The search uses design coordinates; a hit makes the new component a child of that List, with
  // the screen list passed along to Add.
  if (CUIComponent* target = list->FindListAtPoint(dx, dy)) {
    view->NoteComponentChanging(target);
    // Lists do not nest.
    if (component->type == UI_LIST || !target->Add(component, FALSE, list)) {
      delete component;
      // Looking for the List cleared the selection.
      view->EndComponentChanges();
      m_bDragging = FALSE;
      return nullptr;
    }
    // Only after a successful Add is the List flagged as having children and the child linked back
    // to it.
    target->hasChildren = 1;
    component->parent = target;
  } else if (!list->Add(component, FALSE)) {
    delete component;
    view->EndComponentChanges();
    m_bDragging = FALSE;
    return nullptr;
  }
  // The component is noted only once it sits in a list, and then becomes the only selected one.
  view->NoteComponentChanging(component);
  list->ClearSelection();
  component->selected = 1;
  view->SetModifiedFlag(TRUE);
  // This closes the change set opened above; each return after BeginComponentChanges closes it
  // first.
  view->EndComponentChanges();
  if (HistoryDlg* history = GetHistoryDlg())
    history->AddHistory(doc->GetHistoryScreen(), MakeCreatedRecord(*component), -1);
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface()) {
    if (pellora::ui::ObjectChooser* chooser = ui->GetObjectChooser()) {
      chooser->RefreshComponentList();
      chooser->SelectComponent(component->ID);
    }
  }
  // Focus goes back to the canvas window after the drop.
  if (CanvasWindow* window = view->GetWindow()) window->SetFocus();
  m_bDragging = FALSE;
  // The returned component now belongs to the list it was added to.
  return component;
}
