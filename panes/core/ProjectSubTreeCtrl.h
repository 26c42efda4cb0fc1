// The app panel below the project tree: it paints the selected app's
// service code and release version; behind the painting it keeps a list of
// items, never drawn, whose selected item names the resolution meant when
// a screen is opened and when the canvas picks its device.
#pragma once

#include <string>
#include <vector>

#include "panes/core/ProjectTreeItemData.h"

class CProjectWnd;

class CProjectSubTreeCtrl {
 public:
  static constexpr int kRowHeight = 20;

  struct Item {
    std::wstring text;
    int data = 0;  // position in the screen's resolution list
  };

  explicit CProjectSubTreeCtrl(CProjectWnd& pane) : m_pane(pane) {}

  void DeleteAllItems();
  void InsertItem(const std::wstring& text, int data);
  const std::vector<Item>& Items() const { return m_items; }
  int GetSelectedIndex() const { return m_nSelected; }
  void SelectIndex(int index);

  // A click selects the row under it; taking the focus with nothing
  // selected selects the first item, as a tree control does.
  void OnLButtonDown(int x, int y);
  void OnSetFocus();

  int GetSelectedResolution();
  void GetSelectedServiceCodeAndVersion(std::wstring* code, std::wstring* version);

  ProjectTreeItemData m_node;  // the screen node shown
  bool m_bShown = true;

 private:
  CProjectWnd& m_pane;
  std::vector<Item> m_items;
  int m_nSelected = -1;
};
