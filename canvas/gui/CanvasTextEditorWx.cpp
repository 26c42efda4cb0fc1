#include "canvas/gui/CanvasTextEditorWx.h"

#include <gtk/gtk.h>

#include <algorithm>

CanvasTextEditorWx::CanvasTextEditorWx(wxWindow* canvas, int id, std::function<void()> onKillFocus)
    : wxTextCtrl(canvas, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxBORDER_SIMPLE),
      m_canvas(canvas),
      m_keysFrom(canvas),
      m_onKillFocus(std::move(onKillFocus)) {
  // No scroll bars, as the edit control it stands for has none, while the
  // text still follows the caret: over a component small on the screen GTK
  // could not fit one, and complained each time it laid the editor out.
  if (GtkWidget* scrolled = static_cast<GtkWidget*>(GetHandle()); scrolled && GTK_IS_SCROLLED_WINDOW(scrolled))
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_EXTERNAL, GTK_POLICY_EXTERNAL);
  Bind(wxEVT_KILL_FOCUS, &CanvasTextEditorWx::OnKillFocus, this);
  // Bound after the canvas's own handlers, so asked before them.
  canvas->Bind(wxEVT_CHAR_HOOK, &CanvasTextEditorWx::OnCanvasKey, this);
  canvas->Bind(wxEVT_KEY_UP, &CanvasTextEditorWx::OnCanvasKey, this);
  Hide();
}

CanvasTextEditorWx::~CanvasTextEditorWx() {
  if (m_keysFrom) {
    m_keysFrom->Unbind(wxEVT_CHAR_HOOK, &CanvasTextEditorWx::OnCanvasKey, this);
    m_keysFrom->Unbind(wxEVT_KEY_UP, &CanvasTextEditorWx::OnCanvasKey, this);
  }
  for (GdkEvent* key : m_heldKeys) gdk_event_free(key);
}

void CanvasTextEditorWx::SetText(const std::wstring& text) { ChangeValue(wxString(text)); }

std::wstring CanvasTextEditorWx::GetText() const { return GetValue().ToStdWstring(); }

void CanvasTextEditorWx::Show(const pellora::gfx::Rect& rect) {
  if (GetParent() == m_canvas) {
    ShowAt(rect);
    return;
  }
  // Moved back into the canvas once the event that opened it is over: GTK
  // is still handing that key on, and a widget moved meanwhile is not ready
  // for the events it gets.
  m_pendingRect = rect;
  if (m_pending) return;
  m_pending = true;
  CallAfter([this] {
    if (!m_pending) return;
    m_pending = false;
    Reparent(m_canvas);
    ShowAt(m_pendingRect);
    if (m_pendingFocus) FocusAndSelectAll();
    PutBackHeldKeys();
  });
}

void CanvasTextEditorWx::ShowAt(const pellora::gfx::Rect& rect) {
  SetSize(rect.x, rect.y, std::max(rect.width, 1), std::max(rect.height, 1));
  wxTextCtrl::Show();
  Raise();
}

void CanvasTextEditorWx::Hide() {
  m_pending = m_pendingFocus = false;
  // Closed before it was shown: what was typed meanwhile is the canvas's.
  PutBackHeldKeys();
  wxTextCtrl::Hide();
  // The scrolled canvas moves and sizes its children on every scroll and
  // zoom, hidden ones too, which GTK refuses with a complaint each time:
  // while hidden the editor waits beside the canvas, in its page. Moved
  // once the event that closed it is over: GTK is still handing that key
  // on through the editor's parents.
  CallAfter([this] {
    wxWindow* page = m_canvas->GetParent();
    if (page && !wxTextCtrl::IsShown() && GetParent() == m_canvas) Reparent(page);
  });
}

void CanvasTextEditorWx::FocusAndSelectAll() {
  m_pendingFocus = m_pending;
  if (m_pending) return;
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

void CanvasTextEditorWx::OnCanvasKey(wxKeyEvent& event) {
  GdkEvent* key = m_pending && event.GetEventObject() == m_canvas ? gtk_get_current_event() : nullptr;
  if (key && (key->type == GDK_KEY_PRESS || key->type == GDK_KEY_RELEASE)) {
    m_heldKeys.push_back(key);
    return;
  }
  if (key) gdk_event_free(key);
  event.Skip();
}

void CanvasTextEditorWx::PutBackHeldKeys() {
  std::vector<GdkEvent*> held;
  held.swap(m_heldKeys);
  for (GdkEvent* key : held) {
    gdk_event_put(key);
    gdk_event_free(key);
  }
}
