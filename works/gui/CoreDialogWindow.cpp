/*
 * Runs a core dialog as a wxWidgets modal dialog. The constructor lays out the controls from the
 * core's state through the host and forwards control commands, window close and key presses to the
 * core. After every core call, the timer requests the core has queued are served. Run shows the
 * state and centres the window if the core gave no rectangle, then runs the modal loop. Afterwards
 * it stops every timer, calls the core's OnDestroy and reports IDOK or IDCANCEL.
 */
#include "works/gui/CoreDialogWindow.h"

#include <wx/choice.h>
#include <wx/display.h>
#include <wx/timer.h>

CoreDialogWindow::CoreDialogWindow(wxWindow* parent, CoreDialog& core)
    : wxDialog(parent, static_cast<int>(core.GetTemplateId()), wxString(), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_core(core),
      m_host(this, core.m_controls) {
  // The templates' OK and Cancel keep their Windows ids.
  SetAffirmativeId(pellora::ui::IDOK);
  SetEscapeId(pellora::ui::IDCANCEL);
  m_host.LayOutFromState();
  m_host.OnCommand([this](int id, int code) {
    m_core.OnCommand(id, code);
    // A core call may queue timer requests, so they are served right after it; OnClose and each
    // timer tick do the same.
    ServeTimers();
  });
  // The core's rectangle is applied only once the window is shown.
  m_host.OnShown([this] { PlaceWindow(); });
  Bind(wxEVT_CLOSE_WINDOW, &CoreDialogWindow::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &CoreDialogWindow::OnCharHook, this);
}

void CoreDialogWindow::OnCharHook(wxKeyEvent& event) {
  // With no filter the key goes on to the controls unchanged.
  if (!m_keyFilter) return event.Skip();
  bool used = false;
  m_host.Run([&] { used = m_keyFilter(event); });
  // The key reaches the controls only when the filter did not use it up.
  if (!used) event.Skip();
}

CoreDialogWindow::~CoreDialogWindow() {
  for (auto& [id, timer] : m_timers)
    if (timer) timer->Stop();
}

void CoreDialogWindow::MeasureInto(CoreDialog& core) const {
  const int display = wxDisplay::GetFromWindow(this);
  // A window that lies on no display takes display 0's geometry.
  const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetGeometry();
  core.SetScreenSize(screen.width, screen.height);
  // 4 by 8 dialog units are one average character's width and height, so the core gets the
  // character cell in pixels.
  const wxSize units = ConvertDialogToPixels(wxSize(4, 8));
  core.SetDialogBaseUnits(units.x, units.y);
}

int CoreDialogWindow::ComboHeight() const {
  wxChoice probe(const_cast<CoreDialogWindow*>(this), wxID_ANY);
  return probe.GetBestSize().GetHeight();
}

void CoreDialogWindow::PlaceWindow() {
  const pellora::gfx::Rect& r = m_core.GetWindowRect();
  // A width of zero means the core has not placed the window.
  if (r.width > 0 && !(r == m_placed)) {
    SetClientSize(r.width, r.height);
    Move(r.x, r.y);
    m_placed = r;
  }
}

void CoreDialogWindow::ServeTimers() {
  for (const auto& [id, period] : m_core.TakeTimerRequests()) {
    auto& timer = m_timers[id];
    // A period of zero or less stops the timer, but its map entry stays, null if operator[] has
    // just made it.
    if (period <= 0) {
      if (timer) timer->Stop();
      continue;
    }
    if (!timer) {
      timer = std::make_unique<wxTimer>();
      // The id is copied for the handler because the loop's binding ends with the iteration.
      const int timerId = id;
      timer->Bind(wxEVT_TIMER, [this, timerId](wxTimerEvent&) {
        m_host.Run([&] {
          m_core.OnTimer(timerId);
          ServeTimers();
        });
      });
    }
    // Starting a running wxTimer restarts it with the new period.
    timer->Start(period);
  }
}

void CoreDialogWindow::OnClose(wxCloseEvent&) {
  m_host.Run([this] {
    // Closing the window acts as the Cancel button.
    m_core.OnCommand(pellora::ui::IDCANCEL, BN_CLICKED);
    ServeTimers();
  });
}

int CoreDialogWindow::Run() {
  m_host.ShowState();
  ServeTimers();
  // When the core gave no rectangle, the window is centred on its parent; otherwise PlaceWindow
  // moves it when shown.
  if (m_core.GetWindowRect().width <= 0) CentreOnParent();
  const int result = ShowModal();
  // Timers stop before OnDestroy, so no tick reaches the core after it.
  for (auto& [id, timer] : m_timers)
    if (timer) timer->Stop();
  m_core.OnDestroy();
  // Any other modal result is reported as IDCANCEL.
  return result == pellora::ui::IDOK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}
