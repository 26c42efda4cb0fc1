// The object combo's control: a drop-down list that shows the entries of
// its CObjectComboBox (which keeps them sorted) and reports the user's
// choice back to it. Getting the focus lists the components again.
#pragma once

#include <wx/combobox.h>

#include <vector>

#include "panes/core/ObjectComboBox.h"

class WxObjectCombo : public wxComboBox, public ObjectComboWindow {
 public:
  WxObjectCombo(wxWindow* parent, wxWindowID id, CObjectComboBox& combo);
  ~WxObjectCombo() override;

  void InsertEntry(int index, const std::wstring& text) override;
  // In one call: the toolkit counts its rows on every insert.
  void ShowEntries(const std::vector<std::wstring>& entries) override;
  void RemoveAllEntries() override;
  void ShowChosenEntry(int index) override;

 protected:
  // A row is made with its text in one step: the toolkit's own insert
  // makes it empty and then sets it, and the drop-down menu looks for the
  // changed row among all its items, which makes filling the list
  // quadratic (seconds for a screen of thousands of components).
  void GTKInsertComboBoxTextItem(unsigned int n, const wxString& text) override;
  // The rows go all at once: the combo is given a new empty list, which the
  // drop-down lets go of in one pass, where removing the rows one by one
  // makes it look for each among all its items.
  void DoClear() override;

 private:
  CObjectComboBox& m_combo;
};
