#include "panes/gui/ObjectComboList.h"

#include <gtk/gtk.h>

#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>

#include "panes/core/ObjectComboBox.h"

ObjectComboList::ObjectComboList(const CObjectComboBox& entries, std::function<void(int)> chosen)
    : m_entries(entries), m_chosen(std::move(chosen)) {}

bool ObjectComboList::Create(wxWindow* parent) {
  if (!wxVListBox::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE)) return false;
  // A scroll bar that stays: the fading one repaints the rows at every
  // step of its fading, and a list of thousands wants its bar seen.
  if (GTK_IS_SCROLLED_WINDOW(GetHandle()))
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(GetHandle()), FALSE);
  TakeTheCombosFont();
  // The pointer highlights the row under it, as a drop-down menu does.
  Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
    const int row = VirtualHitTest(event.GetY());
    if (row != wxNOT_FOUND && row != GetSelection()) SetSelection(row);
  });
  Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {});  // the choice comes with the release
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
    const int row = VirtualHitTest(event.GetY());
    if (row != wxNOT_FOUND) Choose(row);
  });
  Bind(wxEVT_KEY_DOWN, &ObjectComboList::OnKey, this);
  return true;
}

wxString ObjectComboList::GetStringValue() const {
  if (m_choosing >= 0) return wxString(m_entries.GetLBText(m_choosing));
  // Also asked while the combo is being destroyed.
  return m_combo ? m_combo->GetValue() : wxString();
}

void ObjectComboList::TakeTheCombosFont() {
  SetFont(m_combo->GetFont());
  m_rowHeight = GetCharHeight() + 6;
}

void ObjectComboList::OnPopup() {
  TakeTheCombosFont();
  m_rowsDrawn = 0;
  Relist();
}

void ObjectComboList::Relist() {
  SetItemCount(static_cast<size_t>(m_entries.GetCount()));
  const int chosen = m_entries.GetCurSel();
  SetSelection(chosen);
  // The chosen row in the middle of the list where it can be.
  if (chosen >= 0) {
    const int inView = std::max(1, GetClientSize().GetHeight() / m_rowHeight);
    ScrollToRow(static_cast<size_t>(std::max(0, chosen - inView / 2)));
  } else {
    ScrollToRow(0);
  }
  Refresh();
}

wxSize ObjectComboList::GetAdjustedSize(int minWidth, int, int maxHeight) {
  const int border = 2;
  int height = std::max(1, m_entries.GetCount()) * m_rowHeight + border;
  height = std::min(height, kMostHeight);
  if (maxHeight > 0) height = std::min(height, maxHeight);
  return wxSize(minWidth, height);
}

void ObjectComboList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  ++m_rowsDrawn;
  dc.SetFont(GetFont());
  dc.SetTextForeground(wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_LISTBOXTEXT));
  const wxString text(m_entries.GetLBText(static_cast<int>(n)));
  dc.DrawText(text, rect.x + 4, rect.y + (rect.height - dc.GetCharHeight()) / 2);
}

void ObjectComboList::Choose(int row) {
  m_choosing = row;
  Dismiss();
  m_choosing = -1;
  m_chosen(row);
}

void ObjectComboList::OnKey(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      if (GetSelection() != wxNOT_FOUND) Choose(GetSelection());
      else Dismiss();
      return;
    case WXK_ESCAPE:
      Dismiss();
      return;
    default:
      event.Skip();  // the list's own steps through the rows
  }
}
