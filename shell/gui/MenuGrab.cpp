#include "shell/gui/MenuGrab.h"

#include <gtk/gtk.h>

namespace {

int WxKeyOf(const GdkEventKey* key) {
  switch (key->keyval) {
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up: return WXK_UP;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down: return WXK_DOWN;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left: return WXK_LEFT;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right: return WXK_RIGHT;
    case GDK_KEY_Return:
    case GDK_KEY_ISO_Enter: return WXK_RETURN;
    case GDK_KEY_KP_Enter: return WXK_NUMPAD_ENTER;
    case GDK_KEY_Escape: return WXK_ESCAPE;
    default: return static_cast<int>(gdk_keyval_to_unicode(key->keyval));
  }
}

// The drawing window's widget: a wx window paints into m_wxwindow when it
// has one.
GtkWidget* DrawingWidget(wxWindow* window) { return window->m_wxwindow ? window->m_wxwindow : window->m_widget; }

}  // namespace

MenuGrab::MenuGrab(wxWindow* window, std::function<void(int)> onKey, std::function<void()> onBroken)
    : m_window(window), m_onKey(std::move(onKey)), m_onBroken(std::move(onBroken)) {
  // Key presses reach the popup's own GTK window first under the grab; the
  // handler keeps them from going on into wx.
  auto onKeyPress = +[](GtkWidget*, GdkEventKey* key, gpointer self) -> gboolean {
    auto* grab = static_cast<MenuGrab*>(self);
    if (const int code = WxKeyOf(key)) grab->m_onKey(code);
    return TRUE;
  };
  auto onGrabBroken = +[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
    auto* grab = static_cast<MenuGrab*>(self);
    if (!grab->m_taken) return FALSE;
    grab->m_taken = false;
    grab->m_onBroken();
    return FALSE;
  };
  m_keySignal = g_signal_connect(window->m_widget, "key-press-event", G_CALLBACK(onKeyPress), this);
  m_brokenSignal = g_signal_connect(DrawingWidget(window), "grab-broken-event", G_CALLBACK(onGrabBroken), this);
}

MenuGrab::~MenuGrab() {
  Release();
  if (m_keySignal) g_signal_handler_disconnect(m_window->m_widget, m_keySignal);
  if (m_brokenSignal) g_signal_handler_disconnect(DrawingWidget(m_window), m_brokenSignal);
}

bool MenuGrab::Take() {
  if (m_taken) return true;
  GdkWindow* window = m_window->GTKGetDrawingWindow();
  if (!window || !gdk_window_is_visible(window)) return false;
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
  // Not the application's own windows first: the menu's levels are found
  // by the pointer's place, so every event is reported here.
  m_taken = gdk_seat_grab(seat, window, GDK_SEAT_CAPABILITY_ALL, FALSE, nullptr, nullptr, nullptr, nullptr) ==
            GDK_GRAB_SUCCESS;
  return m_taken;
}

void MenuGrab::Release() {
  if (!m_taken) return;
  m_taken = false;
  GdkWindow* window = m_window->GTKGetDrawingWindow();
  if (window) gdk_seat_ungrab(gdk_display_get_default_seat(gdk_window_get_display(window)));
}
