// The canvas's in-place editor in wx: a multi-line text control, a child
// of the canvas window while shown, of the canvas's page while hidden.
// Losing the focus while shown tells the view (which closes it without
// applying).
#pragma once

#include <functional>

#include <wx/textctrl.h>

#include "canvas/view/CanvasWindow.h"

class CanvasTextEditorWx : public wxTextCtrl, public CanvasTextEditor {
 public:
  CanvasTextEditorWx(wxWindow* canvas, int id, std::function<void()> onKillFocus);

  void SetText(const std::wstring& text) override;
  std::wstring GetText() const override;
  void Show(const pellora::gfx::Rect& rect) override;
  void Hide() override;
  bool IsShown() const override { return wxTextCtrl::IsShown() || m_pending; }
  void FocusAndSelectAll() override;

 private:
  void ShowAt(const pellora::gfx::Rect& rect);
  void OnKillFocus(wxFocusEvent& event);
  wxWindow* m_canvas;  // the editor's parent while shown
  std::function<void()> m_onKillFocus;
  // Shown (and focused) once the event that asked is over; see Show.
  bool m_pending = false;
  bool m_pendingFocus = false;
  pellora::gfx::Rect m_pendingRect{};
};
