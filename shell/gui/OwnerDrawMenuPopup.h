// A context menu of the designer shown in popup windows of our own, one per
// open level: the items are laid out and painted by the owner-drawn menu
// code, with the pointer (hover highlight, submenus after a short rest,
// clicks on any level, a click outside closes all) and the keyboard. While
// it is open it holds the display's pointer and keyboard, as GTK's menus
// do. Items are greyed by the owner's update handlers, the same rules its
// commands follow; the chosen command reaches the owner as a menu command.
#pragma once

#include <memory>
#include <vector>

#include <wx/popupwin.h>
#include <wx/timer.h>

#include "platform/menu.h"

class MenuGrab;
class MenuKeyFilter;

class OwnerDrawMenuPopup : public wxPopupWindow {
 public:
  // Shows menu at the screen point; the popup deletes itself once closed.
  static OwnerDrawMenuPopup* Open(wxWindow* owner, const pellora::ui::Menu& menu, const wxPoint& screenPoint);

  // The popup being shown, or null.
  static OwnerDrawMenuPopup* Current();

  // What tests read: the highlighted item of the deepest open level (-1 for
  // none), the open levels, a level's window and an item's place on the
  // screen (empty when there is no such item), and whether it is greyed.
  int GetHighlight() const;
  int GetOpenLevels() const { return static_cast<int>(m_levels.size()); }
  wxWindow* GetLevelWindow(int level) const;
  wxRect GetItemScreenRect(int level, int item) const;
  bool IsItemGreyed(int level, int item) const;
  const pellora::ui::MenuItem* GetItem(int level, int item) const;
  bool HoldsPointerAndKeyboard() const;

  // Closes every level without a command.
  void CloseAll();

  // One open menu: the root or a submenu.
  struct Level {
    const pellora::ui::Menu* menu = nullptr;
    wxWindow* window = nullptr;  // the root popup itself, or a submenu window
    std::vector<wxRect> items;   // item rectangles in the level's window
    std::vector<bool> greyed;
    int highlight = -1;
  };
  void PaintLevel(const Level& level, wxDC& dc);
  // Pointer events of any level's window, at their screen point.
  void OnPointer(wxMouseEvent& event, const wxPoint& screen);
  void OnKeyCode(int code);

 private:
  OwnerDrawMenuPopup(wxWindow* owner, const pellora::ui::Menu& menu);
  ~OwnerDrawMenuPopup() override;

  Level MakeLevel(const pellora::ui::Menu* menu, wxWindow* window);
  bool IsEnabledByOwner(const pellora::ui::MenuItem& item) const;
  void OpenSubmenu(size_t level, int item);
  void CloseLevelsAbove(size_t level);
  // The deepest level and item under a screen point; false outside all.
  bool HitTest(const wxPoint& screen, size_t* level, int* item) const;
  void Highlight(size_t level, int item);
  void Hover(size_t level, int item);
  void OnHoverTimer(wxTimerEvent& event);
  void Choose(size_t level, int item);
  void MoveHighlight(int step);
  void TakeGrab();
  void OnPaint(wxPaintEvent& event);
  void StopKeyFilter();

  wxWindow* m_owner;
  pellora::ui::Menu m_menu;  // a copy: the caller's menu may go
  std::vector<Level> m_levels;
  bool m_closed = false;
  // The item the pointer rests on, and the timer that opens or closes
  // submenus once it has rested there.
  size_t m_hoverLevel = 0;
  int m_hoverItem = -1;
  wxTimer m_hoverTimer;
  wxTimer m_grabRetry;
  int m_grabTries = 0;
  std::unique_ptr<MenuGrab> m_grab;
  std::unique_ptr<MenuKeyFilter> m_keyFilter;
  bool m_filtering = false;
};
