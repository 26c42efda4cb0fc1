/*
 * Keeps one filter that sees events before their handlers. It records the down and up state of the
 * left Ctrl and Shift keys by raw key code, and it clears both when focus is lost or the
 * application is deactivated. The query functions read false while no filter is installed.
 */
#include "shell/gui/LeftControlFilter.h"

#include <wx/event.h>
#include <wx/eventfilter.h>

namespace {

// The X keysyms of the left Ctrl and Shift keys.
constexpr unsigned kControlL = 0xFFE3;
constexpr unsigned kShiftL = 0xFFE1;

class LeftControlFilter : public wxEventFilter {
 public:
  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP) {
      const auto& key = static_cast<wxKeyEvent&>(event);
      if (key.GetRawKeyCode() == kControlL) m_down = type == wxEVT_KEY_DOWN;
      if (key.GetRawKeyCode() == kShiftL) m_shiftDown = type == wxEVT_KEY_DOWN;
    } else if (type == wxEVT_KILL_FOCUS || type == wxEVT_ACTIVATE_APP) {
      // A release while another program had the keyboard is never seen.
      if (type == wxEVT_KILL_FOCUS || !static_cast<wxActivateEvent&>(event).GetActive()) m_down = m_shiftDown = false;
    }
    // Event_Skip passes every event on to its normal handlers; the filter only watches.
    return Event_Skip;
  }
  bool m_down = false;
  bool m_shiftDown = false;
};

LeftControlFilter* g_filter = nullptr;

}  // namespace

void InstallLeftControlFilter() {
  // A second install is ignored, so the filter is never added twice.
  if (g_filter) return;
  g_filter = new LeftControlFilter;
  wxEvtHandler::AddFilter(g_filter);
}

void RemoveLeftControlFilter() {
  if (!g_filter) return;
  wxEvtHandler::RemoveFilter(g_filter);
  delete g_filter;
  g_filter = nullptr;
}

bool IsLeftControlKeyDown() { return g_filter && g_filter->m_down; }

bool IsLeftShiftKeyDown() { return g_filter && g_filter->m_shiftDown; }
