// The object combo's open list: a virtual list over the entries its
// CObjectComboBox keeps. It holds no copy of them and draws only the rows
// in view, so opening it costs the same for ten components as for
// thousands. The pointer or the arrow keys move the highlight; a click or
// Enter chooses the highlighted row, Escape closes without a choice.
#pragma once

#include <wx/combo.h>
#include <wx/vlbox.h>

#include <functional>

class CObjectComboBox;

class ObjectComboList : public wxVListBox, public wxComboPopup {
 public:
  // chosen: what the combo does with a row the user chose.
  ObjectComboList(const CObjectComboBox& entries, std::function<void(int)> chosen);

  bool Create(wxWindow* parent) override;
  wxWindow* GetControl() override { return this; }
  // The combo shows the core's choice; a row chosen here is shown as the
  // list closes.
  void SetStringValue(const wxString&) override {}
  wxString GetStringValue() const override;
  void OnPopup() override;
  wxSize GetAdjustedSize(int minWidth, int prefHeight, int maxHeight) override;
  // Made when first opened: a combo that is never opened makes no list.
  bool LazyCreate() override { return true; }

  // The entries changed while the list is open.
  void Relist();
  // Rows drawn since the list was last opened.
  int RowsDrawn() const { return m_rowsDrawn; }
  // The height of the open list at most.
  static constexpr int kMostHeight = 200;

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t) const override { return m_rowHeight; }

 private:
  // The rows are written in the combo's font and are as high as it needs.
  void TakeTheCombosFont();
  void Choose(int row);
  void OnKey(wxKeyEvent& event);

  const CObjectComboBox& m_entries;
  std::function<void(int)> m_chosen;
  wxCoord m_rowHeight = 20;
  // The row being chosen while the list closes; -1 otherwise.
  int m_choosing = -1;
  mutable int m_rowsDrawn = 0;
};
