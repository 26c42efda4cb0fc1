// The canvas context menu's commands that act on the document's selection.

#include "appbase/CommandIds.h"
#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "document/DocumentUi.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"

namespace {

// Select boxes, radios and popups are the kinds with item settings; the update rule uses this
// test.
bool IsItemSettingsKind(int kind) { return kind == UI_SELECTBOX || kind == UI_RADIO || kind == UI_POPUP; }

}  // namespace

// An unknown id returns FALSE so the frame can route it elsewhere.
BOOL CVerraneDoc::OnCmdMsg(UINT id) {
  switch (id) {
    case ID_POSITION_LOCK: OnPositionLock(); return TRUE;
    case ID_UICOMPONENT_DELETE: OnUicomponentDelete(); return TRUE;
    case ID_COMPONENT_WORKS: OnComponentWorks(); return TRUE;
    case ID_ITEM_SETTINGS: OnItemSettings(); return TRUE;
    case ID_IMAGE_SETTINGS: OnImageSettings(); return TRUE;
    case ID_ORIGINAL_IMAGE_SIZE: OnOriginalImageSize(); return TRUE;
    default: return FALSE;
  }
}

// TRUE is returned for both handled ids even when enabled is null.
BOOL CVerraneDoc::OnUpdateCmdUi(UINT id, BOOL* enabled) const {
  if (id == ID_ITEM_SETTINGS) {
    if (enabled) *enabled = OnUpdateItemSettings();
    return TRUE;
  }
  if (id == ID_ORIGINAL_IMAGE_SIZE) {
    if (enabled) *enabled = OnUpdateOriginalImageSize();
    return TRUE;
  }
  return FALSE;
}

// Each selected item's lock is flipped on its own: a child is looked at only when its parent is
// not selected, so two selected children of an unselected List flip separately.
void CVerraneDoc::OnPositionLock() {
  if (!m_pComponentList || !m_pComponentList->GetFirstSelected()) return;
  for (CUIComponent* component : m_pComponentList->components) {
    if (component->selected) {
      // A selected List locks itself, not its cells.
      component->positionLock = !component->positionLock;
      continue;
    }
    for (CUIComponent* child : component->children)
      if (child->selected) child->positionLock = !child->positionLock;
  }
}

void CVerraneDoc::OnUicomponentDelete() {
  if (!m_pComponentList) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
    return;
  }
  if (!m_pComponentList->GetFirstSelected()) return;
  PLOG_PLAIN(2, "현재 선택된 UI 컴포넌트를 삭제합니다. \n");
  m_pComponentList->DeleteSelected();
  // The canvas is refreshed only when it shows this document; the edit is marked either way.
  OnScreenEdited();
  ActiveCanvas* canvas = GetActiveCanvas();
  if (!canvas || canvas->GetScreenData() != this) return;
  canvas->InitProperty();
  canvas->Invalidate();
  canvas->RefreshProperties();
}

void CVerraneDoc::OnComponentWorks() {
  if (!m_pComponentList) return;
  // The works manager reads the stored copy: bring it up to date first. A
  // failed save leaves edits the stored screen lacks (a new ID), which the
  // manager's saves would store beside the old components: it stays closed.
  if (!SaveNotMessageBoxModified() && IsModified()) return;
  const CUIComponent* selected = m_pComponentList->GetFirstSelected();
  // With nothing selected the manager gets an empty ID.
  GetDocumentUi().RunWorkManager(m_nProjectIndex, m_nVersionSeq, m_nUISeq, 1,
                                 selected ? selected->GetID() : std::wstring());
}

void CVerraneDoc::OnItemSettings() {
  CUIComponent* selected = m_pComponentList ? m_pComponentList->GetFirstSelected() : nullptr;
  if (!selected) return;
  // Select boxes and radios share one value dialog, told the kind; popups have their own.
  if (selected->type == UI_SELECTBOX || selected->type == UI_RADIO)
    GetDocumentUi().RunSelectBoxValue(selected->type, selected);
  else if (selected->type == UI_POPUP)
    GetDocumentUi().RunSetPopupComponent(selected);
}

BOOL CVerraneDoc::OnUpdateItemSettings() const {
  // Only the first selected component decides whether the item is enabled.
  const CUIComponent* selected = m_pComponentList ? m_pComponentList->GetFirstSelected() : nullptr;
  return selected && IsItemSettingsKind(selected->type);
}
