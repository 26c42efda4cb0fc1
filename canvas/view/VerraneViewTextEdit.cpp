// The canvas's in-place text editor: F2 (or a double click on a label-like
// component) opens it over the one selected component, Enter commits, and
// Esc, a click elsewhere or the loss of focus closes it without applying.
#include <algorithm>
#include <cmath>

#include "appbase/CommandIds.h"
#include "appbase/LangString.h"
#include "appbase/TextPlaces.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentClasses.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"

namespace {

// The kinds whose text is not edited in place.
bool HasNoInPlaceText(int type) {
  switch (type) {
    case UI_IMAGE:
    case UI_ROUNDEDIMAGE:
    case UI_LIST:
    case UI_AUDIO:
    case UI_VIDEO:
    case UI_SELECTBOX:
    case UI_RADIO:
    case UI_ANALOGCLOCK:
    case UI_DIGITALCLOCK:
    case UI_SCALEIMAGE: return true;
    default: return false;
  }
}

// The text the editor works on: a WebPage's url, a Popup's message, else Text.
std::wstring* EditedText(CUIComponent& c) {
  if (c.type == UI_WEBPAGE) {
    if (auto* page = dynamic_cast<CUIWebPage*>(&c)) return &page->url;
  }
  if (c.type == UI_POPUP) {
    if (auto* popup = dynamic_cast<CUIPopup*>(&c)) return &popup->message;
  }
  return &c.Text;
}

// Whether the component is still one of the screen's, top level or cell.
bool InScreen(const CUIComponentList& list, const CUIComponent* component) {
  if (!component) return false;
  for (const CUIComponent* top : list.components) {
    if (top == component) return true;
    if (top && std::find(top->children.begin(), top->children.end(), component) != top->children.end()) return true;
  }
  return false;
}

}  // namespace

void CVerraneView::BeginTextEdit() {
  CUIComponentList* list = GetAssistantList();
  if (!list) return;
  const int top = list->CountSelected();
  const bool one = top == 1 || (top == 0 && list->CountSelectedChildren() == 1);
  CUIComponent* c = one ? list->GetFirstSelected() : nullptr;
  if (!c) {
    CancelTextEdit();
    return;
  }
  if (!m_pTextEditor && m_pWindow) m_pTextEditor = m_pWindow->CreateTextEditor(ID_TEXT_EDITOR);
  if (!m_pTextEditor || HasNoInPlaceText(c->type)) return;
  m_pEditedComponent = c;
  m_pTextEditor->SetText(*EditedText(*c));
  const double z = Zoom() / 100.0;
  const pellora::gfx::Rect rect{m_rcCanvas.left + static_cast<int>(std::trunc(z * c->x)) - m_nScrollX,
                                m_rcCanvas.top + static_cast<int>(std::trunc(z * c->y)) - m_nScrollY,
                                static_cast<int>(std::trunc(z * c->width)),
                                static_cast<int>(std::trunc(z * c->height))};
  m_pTextEditor->Show(rect);
  m_pTextEditor->FocusAndSelectAll();
}

void CVerraneView::EndTextEdit() {
  CUIComponentList* list = GetAssistantList();
  CUIComponent* c = list && InScreen(*list, m_pEditedComponent) ? m_pEditedComponent : nullptr;
  if (!IsTextEditing()) return;
  if (!c) {
    // The component went while it was edited: nothing to write to.
    CancelTextEdit();
    return;
  }
  const std::wstring text = m_pTextEditor->GetText();
  m_bRefusingText = true;
  const bool accepted = AcceptText(text, TextPlace::Property, LoadLangString(7204));
  m_bRefusingText = false;
  if (!accepted) {
    m_pTextEditor->FocusAndSelectAll();
    return;
  }
  BeginComponentChanges();
  NoteComponentAndHolderChanging(c);
  bool changed = false;
  if (c->type == UI_WEBPAGE || c->type == UI_POPUP) {
    // Only Text changes are recorded.
    *EditedText(*c) = text;
    SetModifiedFlag(TRUE);
    changed = true;
  } else if (text != c->Text) {
    RecordModifiedChange(
        GetHistoryDlg(), GetHistoryScreen(), *c, HISTORY_TEXT, -1, true,
        [&](ComponentState& state, bool after) { state.Text = after ? text : c->Text; },
        [&] { c->Text = text; });
    SetModifiedFlag(TRUE);
    changed = true;
  }
  CancelTextEdit();
  // The editor was shown over the component, so its area is repainted too.
  EndComponentChanges();
  // The grid shows the text just written, not the one it was built with.
  if (changed) RefreshProperties();
}

void CVerraneView::CancelTextEdit() {
  m_pEditedComponent = nullptr;
  if (m_pTextEditor) {
    m_pTextEditor->Hide();
    m_pTextEditor->SetText(L"");
  }
  if (m_pWindow) m_pWindow->SetFocus();
}

void CVerraneView::OnEditKillFocus() {
  if (!m_bRefusingText) CancelTextEdit();
}

bool CVerraneView::IsTextEditing() const { return m_pTextEditor && m_pTextEditor->IsShown(); }
