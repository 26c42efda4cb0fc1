// The pointer and keyboard of the display taken for an open menu, as GTK's
// own menus take them: every pointer event then reaches the grabbing
// window (in its coordinates), wherever the pointer is, and every key
// press goes to the given handler, whichever window had the focus.
#pragma once

#include <functional>

#include <wx/window.h>

class MenuGrab {
 public:
  // onKey gets the wx key code of each press (WXK_UP, WXK_RETURN, a
  // character...); onBroken is called when another program takes the grab.
  MenuGrab(wxWindow* window, std::function<void(int)> onKey, std::function<void()> onBroken);
  ~MenuGrab();
  MenuGrab(const MenuGrab&) = delete;
  MenuGrab& operator=(const MenuGrab&) = delete;

  // Takes the pointer and keyboard; false when the display refused (the
  // window is not shown yet, or another program holds a grab).
  bool Take();
  bool IsTaken() const { return m_taken; }
  void Release();

 private:
  wxWindow* m_window;
  std::function<void(int)> m_onKey;
  std::function<void()> m_onBroken;
  bool m_taken = false;
  unsigned long m_keySignal = 0;
  unsigned long m_brokenSignal = 0;
};
