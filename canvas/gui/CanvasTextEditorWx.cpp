#include "canvas/gui/CanvasTextEditorWx.h"

#include <algorithm>

CanvasTextEditorWx::CanvasTextEditorWx(wxWindow* canvas, int id, std::function<void()> onKillFocus)
    : wxTextCtrl(canvas, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxBORDER_SIMPLE),
      m_onKillFocus(std::move(onKillFocus)) {
  wxTextCtrl::Hide();
  Bind(wxEVT_KILL_FOCUS, &CanvasTextEditorWx::OnKillFocus, this);
}

void CanvasTextEditorWx::SetText(const std::wstring& text) { ChangeValue(wxString(text)); }

std::wstring CanvasTextEditorWx::GetText() const { return GetValue().ToStdWstring(); }

void CanvasTextEditorWx::Show(const pellora::gfx::Rect& rect) {
  SetSize(rect.x, rect.y, std::max(rect.width, 1), std::max(rect.height, 1));
  wxTextCtrl::Show();
  Raise();
}

void CanvasTextEditorWx::Hide() { wxTextCtrl::Hide(); }

void CanvasTextEditorWx::FocusAndSelectAll() {
  SetFocus();
  SelectAll();
  ShowPosition(GetLastPosition());
}

void CanvasTextEditorWx::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  // Only the shown editor's focus counts; hiding it moves the focus too.
  if (!wxTextCtrl::IsShown() || !m_onKillFocus) return;
  // Told once the focus has settled: an editor that took it back stays.
  CallAfter([this] {
    if (wxTextCtrl::IsShown() && wxWindow::FindFocus() != this) m_onKillFocus();
  });
}
