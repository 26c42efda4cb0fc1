/*
 * Edits the name and value items of the selected select box or radio group on the active canvas.
 * OnInitDialog sets the texts, hides the select controls and fills the list from the component's
 * items; for a radio it also fills the name combo. OnAdd and OnDelete change the list and, for a
 * radio, the combo together, matching entries by name. OnOK hands the list to the component's
 * FillValue and marks the canvas modified. For a radio it also stores the combo's selection as the
 * CheckId.
 */
#include "dialogs/core/SelectBoxValueDlg.h"

#include <vector>

#include "appbase/LangString.h"
#include "components/UIChoices.h"
#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "platform/ui.h"
#include "xml/ScreenData.h"

// Null when there is no canvas, screen data, component list or selected component.
CUIComponent* GetActiveFirstSelected() {
  ActiveCanvas* canvas = GetActiveCanvas();
  CScreenData* screen = canvas ? canvas->GetScreenData() : nullptr;
  return screen && screen->m_pComponentList ? screen->m_pComponentList->GetFirstSelected() : nullptr;
}

namespace {

template <class Items>
void AddRows(ListControl& list, const Items& items) {
  for (const auto& item : items) {
    // Null items make no row, so the rows can be fewer than the items.
    if (!item) continue;
    const int row = list.InsertItem(list.GetItemCount(), item->GetName());
    list.SetItemText(row, 1, item->GetValue());
  }
}

void MarkActiveModified() {
  if (ActiveCanvas* canvas = GetActiveCanvas()) canvas->SetModifiedFlag(TRUE);
}

}  // namespace

BOOL CSelectBoxValueDlg::OnInitDialog() {
  SetWindowText(LoadLangString(IsRadio() ? 7402 : 7383));
  SetDlgItemText(IDC_ADD, LoadLangString(7384));
  SetDlgItemText(IDC_DELETE, LoadLangString(7385));
  SetDlgItemText(pellora::ui::IDOK, LoadLangString(7386));
  SetDlgItemText(pellora::ui::IDCANCEL, LoadLangString(7004));
  SetDlgItemText(IDC_SELECT_LABEL, L"Select :");
  // Hidden by default; only a radio component that is found shows them again.
  ShowControl(IDC_SELECT_LABEL, false);
  ShowControl(IDC_SELECT, false);
  ListControl& list = List(IDC_LIST);
  list.InsertColumn(L"Name", 100);
  list.InsertColumn(L"Value", 250);
  GotoDlgCtrl(IDC_NAME);

  CUIComponent* component = GetActiveFirstSelected();
  // The selected component must have the matching type; otherwise the list stays empty.
  if (m_nComponentType == UI_SELECTBOX) {
    if (auto* selectBox = dynamic_cast<CUISelectBox*>(component)) AddRows(list, selectBox->items);
  } else if (IsRadio()) {
    if (auto* radio = dynamic_cast<CUIRadio*>(component)) {
      ShowControl(IDC_SELECT_LABEL, true);
      ShowControl(IDC_SELECT, true);
      AddRows(list, radio->items);
      ComboControl& names = Combo(IDC_SELECT);
      for (const auto& item : radio->items)
        if (item) names.AddString(item->GetName());
      // A CheckId that names no item selects none.
      if (radio->GetCheckId() != L"-1") names.SetCurSel(radio->GetCheckedIndex());
    }
  }
  return TRUE;
}

void CSelectBoxValueDlg::OnAdd() {
  // Read from the control state, where the window writes what was typed, not from the members.
  m_strName = GetDlgItemText(IDC_NAME);
  m_strValue = GetDlgItemText(IDC_VALUE);
  const std::wstring caption = LoadLangString(7063);
  if (m_strName.empty()) {
    MessageBox(LoadLangString(8107), caption, pellora::ui::MB_ICONINFORMATION);
    GotoDlgCtrl(IDC_NAME);
    return;
  }
  if (m_strValue.empty()) {
    MessageBox(LoadLangString(8108), caption, pellora::ui::MB_ICONINFORMATION);
    GotoDlgCtrl(IDC_VALUE);
    return;
  }
  // Each text must also pass AcceptTextsOf as a property, named by its field's label. On refusal
  // nothing is added.
  if (!AcceptTextsOf(TextPlace::Property, {{IDC_NAME, LoadLangString(7214)}, {IDC_VALUE, LoadLangString(7314)}})) return;
  ListControl& list = List(IDC_LIST);
  // Duplicate names are allowed; OnDelete then removes the first combo entry with that name.
  const int row = list.InsertItem(list.GetItemCount(), m_strName);
  list.SetItemText(row, 1, m_strValue);
  if (IsRadio()) Combo(IDC_SELECT).AddString(m_strName);
}

void CSelectBoxValueDlg::OnDelete() {
  ListControl& list = List(IDC_LIST);
  const std::vector<int> selected = list.GetSelectedRows();
  // Rows are deleted from last to first so the indices still to come stay valid. With {1, 3}
  // selected, deleting row 1 first would move row 3 to 2.
  for (auto row = selected.rbegin(); row != selected.rend(); ++row) {
    if (IsRadio()) {
      ComboControl& names = Combo(IDC_SELECT);
      // The row's name is read before the row is deleted, because the combo entry is found by that
      // name.
      names.DeleteString(names.FindStringExact(list.GetItemText(*row, 0)));
    }
    list.DeleteItem(*row);
  }
}

void CSelectBoxValueDlg::OnOK() {
  CUIComponent* component = GetActiveFirstSelected();
  if (m_nComponentType == UI_SELECTBOX) {
    if (auto* selectBox = dynamic_cast<CUISelectBox*>(component)) {
      // FillValue takes its items from the list rows; the canvas is marked modified only when a
      // matching component exists.
      selectBox->FillValue(&List(IDC_LIST));
      MarkActiveModified();
    }
  } else if (IsRadio()) {
    if (auto* radio = dynamic_cast<CUIRadio*>(component)) {
      radio->FillValue(&List(IDC_LIST));
      MarkActiveModified();
      // With no selection (-1) the CheckId stays as it was; otherwise it becomes the index as
      // text, such as "2".
      const int selection = Combo(IDC_SELECT).GetCurSel();
      if (selection >= 0) radio->SetCheckId(std::to_wstring(selection));
    }
  }
  // Ends with IDOK whether or not a matching component was found.
  EndDialog(pellora::ui::IDOK);
}

// Ends without touching the component or the canvas.
void CSelectBoxValueDlg::OnCancel() { EndDialog(pellora::ui::IDCANCEL); }
