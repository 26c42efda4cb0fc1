// A context menu of the designer shown in a popup window of our own: its
// items are laid out and painted by the owner-drawn menu code, with the
// mouse highlight, submenus, separators and the keyboard. The chosen
// command reaches the owner window as a menu command does.
#pragma once

#include <memory>
#include <vector>

#include <wx/popupwin.h>

#include "platform/menu.h"

class MenuKeyFilter;
class MenuLevelWindow;

class OwnerDrawMenuPopup : public wxPopupTransientWindow {
 public:
  // Shows menu at the screen point; the popup deletes itself once closed.
  static OwnerDrawMenuPopup* Open(wxWindow* owner, const pellora::ui::Menu& menu, const wxPoint& screenPoint);

  // The popup being shown, or null (tests).
  static OwnerDrawMenuPopup* Current();
  // The highlighted item of the deepest open level, -1 for none (tests).
  int GetHighlight() const;
  int GetOpenLevels() const { return static_cast<int>(m_levels.size()); }

  // One open menu: the root or a submenu.
  struct Level {
    const pellora::ui::Menu* menu = nullptr;
    wxWindow* window = nullptr;  // the root popup itself, or a submenu window
    std::vector<wxRect> items;   // item rectangles in the level's window
    int highlight = -1;
  };
  void PaintLevel(const Level& level, wxDC& dc);

 private:
  OwnerDrawMenuPopup(wxWindow* owner, const pellora::ui::Menu& menu);
  ~OwnerDrawMenuPopup() override;

  void LayoutLevel(Level& level);
  void OpenSubmenu(size_t level, int item);
  void CloseLevelsAbove(size_t level);
  // The deepest level and item under a screen point; false outside all.
  bool HitTest(const wxPoint& screen, size_t* level, int* item) const;
  void Highlight(size_t level, int item);
  void Choose(size_t level, int item);
  void MoveHighlight(int step);

  bool ProcessLeftDown(wxMouseEvent& event) override;
  void OnDismiss() override;
  void OnMotion(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnPaint(wxPaintEvent& event);
  void StopKeyFilter();

  wxWindow* m_owner;
  pellora::ui::Menu m_menu;  // a copy: the caller's menu may go
  int m_itemWidth = 0;
  std::vector<Level> m_levels;
  bool m_closed = false;
  std::unique_ptr<MenuKeyFilter> m_keyFilter;
  bool m_filtering = false;
};
