// The object combo's control: a read-only combo showing the chosen entry
// of its CObjectComboBox (which keeps the entries sorted), whose open list
// draws the core's entries as they come into view, and which reports the
// user's choice back to the core. Listing thousands of IDs (at every open
// and every focus) and opening the list cost no more than the rows shown.
// Getting the focus lists the components again.
#pragma once

#include <wx/combo.h>

#include "panes/core/ObjectComboBox.h"

class ObjectComboList;

class WxObjectCombo : public wxComboCtrl, public ObjectComboWindow {
 public:
  WxObjectCombo(wxWindow* parent, wxWindowID id, CObjectComboBox& combo);
  ~WxObjectCombo() override;

  void InsertEntry(int index, const std::wstring& text) override;
  void ShowEntries(const std::vector<std::wstring>& entries) override;
  void RemoveAllEntries() override;
  void ShowChosenEntry(int index) override;

  // The rows as a list control answers them: the core's entries.
  unsigned int GetCount() const { return static_cast<unsigned>(m_combo.GetCount()); }
  wxString GetString(unsigned int n) const { return wxString(m_combo.GetLBText(static_cast<int>(n))); }
  using wxComboCtrl::GetSelection;
  int GetSelection() const { return m_combo.GetCurSel(); }
  using wxComboCtrl::SetSelection;
  // Shows row n as chosen without telling anybody.
  void SetSelection(int n) { m_combo.SetCurSel(n); }

  // A combo without entries does not open, as one without rows.
  void ShowPopup() override;
  // The open list; null until the combo is first opened.
  ObjectComboList* GetList() const;

 private:
  // A step through the entries of the closed combo, by key or wheel.
  void Step(int to);
  void OnClosedKey(wxKeyEvent& event);
  // The user chose row: shown, then reported as the control's choice.
  void Chosen(int row);
  void RelistOpenList();

  CObjectComboBox& m_combo;
  ObjectComboList* m_list = nullptr;
};
