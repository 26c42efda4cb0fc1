// The object combo's control: a drop-down list that shows the entries of
// its CObjectComboBox (which keeps them sorted) and reports the user's
// choice back to it. Getting the focus lists the components again.
#pragma once

#include <wx/combobox.h>

#include "panes/core/ObjectComboBox.h"

class WxObjectCombo : public wxComboBox, public ObjectComboWindow {
 public:
  WxObjectCombo(wxWindow* parent, wxWindowID id, CObjectComboBox& combo);
  ~WxObjectCombo() override;

  void InsertEntry(int index, const std::wstring& text) override;
  void RemoveAllEntries() override;
  void ShowChosenEntry(int index) override;

 private:
  CObjectComboBox& m_combo;
};
