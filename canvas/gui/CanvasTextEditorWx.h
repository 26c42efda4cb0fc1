// The canvas's in-place editor in wx: a multi-line text control, a child
// of the canvas window while shown, of the canvas's page while hidden.
// Losing the focus while shown tells the view (which closes it without
// applying). Keys typed while it waits to be shown are held and given to
// it, in order, once it has the focus.
#pragma once

#include <functional>
#include <vector>

#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "canvas/view/CanvasWindow.h"

union _GdkEvent;

class CanvasTextEditorWx : public wxTextCtrl, public CanvasTextEditor {
 public:
  CanvasTextEditorWx(wxWindow* canvas, int id, std::function<void()> onKillFocus);
  ~CanvasTextEditorWx() override;

  void SetText(const std::wstring& text) override;
  std::wstring GetText() const override;
  void Show(const pellora::gfx::Rect& rect) override;
  void Hide() override;
  bool IsShown() const override { return wxTextCtrl::IsShown() || m_pending; }
  void FocusAndSelectAll() override;

 private:
  void ShowAt(const pellora::gfx::Rect& rect);
  void OnKillFocus(wxFocusEvent& event);
  // The canvas's keys while the editor waits to be shown.
  void OnCanvasKey(wxKeyEvent& event);
  // Puts the held keys back into GTK's queue, in the order they came: they
  // go to the window that has the focus by then.
  void PutBackHeldKeys();
  wxWindow* m_canvas;  // the editor's parent while shown
  // The canvas while it lives, whose keys the editor looks at first: the
  // editor may go before or after it.
  wxWeakRef<wxWindow> m_keysFrom;
  std::function<void()> m_onKillFocus;
  // Shown (and focused) once the event that asked is over; see Show.
  bool m_pending = false;
  bool m_pendingFocus = false;
  pellora::gfx::Rect m_pendingRect{};
  // Keys typed while the editor waits: the canvas has the focus until then,
  // and they are the editor's.
  std::vector<union _GdkEvent*> m_heldKeys;
};
