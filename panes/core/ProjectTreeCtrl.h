// The project tree: the signed-in account, its apps, their versions and the
// screens and folders of each version. Selecting a node fills the
// properties pane and the app panel; a double click reads versions and
// screens on demand and opens a screen; screens and folders move inside
// their version by dragging. The nodes only point into the server record's
// lists (by row and seq).
#pragma once

#include <functional>
#include <string>

class CDocument;

#include "platform/propertypane.h"
#include "server/ProjectTreeItemData.h"

class CProjectWnd;

// WM_DELETE_SELECTED_NODE: posted to the project pane by the Delete key.
inline constexpr UINT WM_DELETE_SELECTED_NODE = WM_USER + 23983;

// The account kind's text (7015-7017), empty for an unknown kind.
std::wstring GetAccountKindText(int accountKind);

// The tree owns the property grid while it shows a node's properties; the
// grid's change reports come to it.
class CProjectTreeCtrl : public pellora::ui::PropertyGridOwner {
 public:
  enum : int { VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46 };
  // The service's widths, in CP949 bytes.
  enum : size_t { kMaxNameBytes = 63, kMaxVersionBytes = 15, kMaxDescriptionBytes = 255 };

  CProjectTreeCtrl(CTreeCtrl& tree, CProjectWnd& pane);
  ~CProjectTreeCtrl() override;
  CProjectTreeCtrl(const CProjectTreeCtrl&) = delete;
  CProjectTreeCtrl& operator=(const CProjectTreeCtrl&) = delete;

  CTreeCtrl& Tree() { return m_tree; }

  // Lookups on the caret item.
  ProjectTreeItemData* GetSelectedNodeOfType(HTREEITEM* outItem, int nodeType);
  HTREEITEM GetAncestorOfType(HTREEITEM item, int nodeType);
  ProjectTreeItemData* GetSelectedNodeData();

  // Input, as the window hands it on; x and y are client pixels.
  void OnLButtonDown(int x, int y);
  void OnLButtonDblClk(int x, int y);
  // What a double click does to the selected node: reads an app's versions
  // or a version's screens, opens a screen.
  void OpenSelectedNode();
  // Arrow keys, and any key that moved the selection, update the views.
  void OnKeyUp(int virtualKey);
  // The selection moved by any means: the views follow once it is another
  // node than the one whose rows the grid shows.
  void OnSelectionChanged();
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

  // The node's properties: the four builders, each for the selected node.
  void InitAdminProperty();
  void InitProjectProperty();
  void InitProjectVersionProperty();
  void InitScreenProperty();
  // WM_PROPERTY_DATA_CHANGED: the whole selected node goes to the service.
  std::intptr_t PropertyDataChanged(std::uintptr_t wParam, std::intptr_t lParam);
  void PropertyDataChangedProject(HTREEITEM appItem, ProjectTreeItemData* appNode);
  void PropertyDataChangedVersion(ProjectTreeItemData* versionNode);
  // Adds or removes the GPS pair among the app's global variables as useGps
  // asks ("Y" adds, "N" leaves them alone, anything else removes). TRUE
  // once the changed list reached the service.
  BOOL _SetGlobalVariableOfGps(int projectSeq, const std::wstring& useGps);

  // The posted rebuild: only while the grid still shows the tree's node.
  void OnRefreshProperty();

  // PropertyGridOwner
  std::intptr_t SendMessage(UINT message, std::uintptr_t wParam, std::intptr_t lParam) override;

  // Moving: a drop of dragged onto target. True when the move reached the
  // service (the copy is then selected).
  bool CanDrop(HTREEITEM dragged, HTREEITEM target);
  bool DropItem(HTREEITEM dragged, HTREEITEM target);

  // Sign-out and data released.
  void ResetState();
  void ForgetData(ProjectTreeItemData* data);

  int m_nPreviousSelectedProjectSeq = -1;
  int m_nLastSubPanelScreenSeq = -1;
  // The node whose rows the grid shows: an edit of the rows goes to it,
  // wherever the selection is by then.
  ProjectTreeItemData* m_pLastPropertyNode = nullptr;

  // The resource pane's fill for an app, while that pane exists.
  std::function<void(ProjectTreeItemData* appNode)> onInitResource;
  // A screen was opened: the frame's zoom shows 100.
  std::function<void(CDocument& document)> onScreenOpened;
  // Whether double clicks may run (a main window exists).
  bool m_bHasMainWindow = true;

 private:
  bool SelectionLeftTheRows();
  // The grid is rebuilt from the cache once the grid's report is over.
  void RebuildPropertyLater();
  // A text too wide for the service: said, rows rebuilt, true.
  bool RefuseTooLong(const std::string& text, size_t maxBytes);

  CTreeCtrl& m_tree;
  CProjectWnd& m_pane;
};
