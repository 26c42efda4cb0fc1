// The project tree: the signed-in account, its apps, their versions and the
// screens and folders of each version. Selecting a node fills the
// properties pane and the app panel; a double click reads versions and
// screens on demand and opens a screen; screens and folders move inside
// their version by dragging. The nodes only point into the server record's
// lists (by row and seq).
#pragma once

#include <functional>

class CDocument;

#include "server/ProjectTreeItemData.h"

class CProjectWnd;

// WM_DELETE_SELECTED_NODE: posted to the project pane by the Delete key.
inline constexpr UINT WM_DELETE_SELECTED_NODE = WM_USER + 23983;

class CProjectTreeCtrl {
 public:
  enum : int { VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46 };

  CProjectTreeCtrl(CTreeCtrl& tree, CProjectWnd& pane);

  CTreeCtrl& Tree() { return m_tree; }

  // Lookups on the caret item.
  ProjectTreeItemData* GetSelectedNodeOfType(HTREEITEM* outItem, int nodeType);
  HTREEITEM GetAncestorOfType(HTREEITEM item, int nodeType);
  ProjectTreeItemData* GetSelectedNodeData();

  // Input, as the window hands it on; x and y are client pixels.
  void OnLButtonDown(int x, int y);
  void OnLButtonDblClk(int x, int y);
  void OnKeyUp(int virtualKey);
  // True when the key was consumed (Delete posts the deletion).
  bool OnKeyDown(int virtualKey);

  // Follow-up of a click, an arrow key and the new-app flow.
  void UpdateSelectionViews();
  // The selected screen's document, found or opened; null when none.
  CDocument* OpenScreen();
  void MarkCurrentApp(HTREEITEM item);
  void LoadTableList(int projectSeq);
  void InitResource(ProjectTreeItemData* appNode);
  void InitProjectSubWndTree(ProjectTreeItemData* screenNode);
  // Rebuilds the properties pane for the selected node.
  void InitProperty();

  // Moving: a drop of dragged onto target. True when the move reached the
  // service (the copy is then selected).
  bool CanDrop(HTREEITEM dragged, HTREEITEM target);
  bool DropItem(HTREEITEM dragged, HTREEITEM target);

  // Sign-out and data released.
  void ResetState();
  void ForgetData(ProjectTreeItemData* data);

  int m_nPreviousSelectedProjectSeq = -1;
  int m_nLastSubPanelScreenSeq = -1;
  ProjectTreeItemData* m_pLastPropertyNode = nullptr;

  // Where the node's properties go; the properties pane fills it.
  std::function<void(ProjectTreeItemData* node)> onInitProperty;
  // The resource pane's fill for an app, while that pane exists.
  std::function<void(ProjectTreeItemData* appNode)> onInitResource;
  // A screen was opened: the frame's zoom shows 100.
  std::function<void(CDocument& document)> onScreenOpened;
  // Whether double clicks may run (a main window exists).
  bool m_bHasMainWindow = true;

 private:
  CTreeCtrl& m_tree;
  CProjectWnd& m_pane;
};
