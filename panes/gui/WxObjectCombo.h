// The object combo's control: a drop-down list that shows the entries of
// its CObjectComboBox (which keeps them sorted) and reports the user's
// choice back to it. Getting the focus lists the components again.
// Listed entries become the toolkit's rows when something first needs
// them (a press of a key or a button on the combo, a wheel step, opening
// the list, a question about the rows): making thousands of rows costs
// longer than opening the screen that lists them, and the combo is
// listed again at every focus. Until then the combo shows the chosen
// entry's text.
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

  unsigned int GetCount() const override;
  wxString GetString(unsigned int n) const override;
  using wxComboBox::GetSelection;
  int GetSelection() const override;
  void Popup() override;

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
  // Makes the rows of the entries still waiting and chooses the chosen one.
  void MakeRows() const;
  // ShowChosenEntry's work, with the toolkit's notices held back.
  void ShowChosenEntryQuietly(int index);
  // What the toolkit's input calls.
  friend struct ObjectComboInput;

  CObjectComboBox& m_combo;
  // The entries listed but not yet rows, and the chosen one of them.
  mutable std::vector<std::wstring> m_waiting;
  mutable int m_waitingChoice = -1;
};
