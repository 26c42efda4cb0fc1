// The works manager's tree: the chosen app, its versions and, read on
// demand, each version's folders and screens. Nodes carry the same item
// data as the apps pane's tree; a click on another node asks the dialog to
// list that screen's works.
#pragma once

#include <string>

#include "server/ProjectTreeItemData.h"

class WorkManagerDlg;

class CProjectWorkTreeCtrl {
 public:
  enum : int { IDC = 10014 };
  // Images of IDB_SCREENTREE.
  enum : int { IMG_APP = 1, IMG_VERSION = 2, IMG_FOLDER = 3, IMG_SCREEN = 4, IMG_DEPLOYED = 7 };

  CProjectWorkTreeCtrl(CTreeCtrl& tree, WorkManagerDlg& dialog) : m_tree(&tree), m_dialog(dialog) {}
  // The data goes with the store; the control may already be gone.
  ~CProjectWorkTreeCtrl() = default;
  CProjectWorkTreeCtrl(const CProjectWorkTreeCtrl&) = delete;
  CProjectWorkTreeCtrl& operator=(const CProjectWorkTreeCtrl&) = delete;

  // The control the nodes live in (the window's, or the in-memory one);
  // set before anything is inserted.
  void SetTree(CTreeCtrl& tree) { m_tree = &tree; }
  CTreeCtrl& Tree() { return *m_tree; }

  // A node with its own item data; null when it could not be made.
  HTREEITEM InsertItem(HTREEITEM parent, const std::wstring& text, int image, int nodeType, int index, int seq,
                       int flag);
  // Every item and its data.
  void DeleteAllItems();

  // The mouse, in the tree's client pixels.
  void OnLButtonDown(int x, int y);
  void OnLButtonDblClk(int x, int y);
  // The double click's handling of the selected item.
  void OpenItem();
  // The selected version's screens and folders, read once (job 1035).
  void LoadVersionScreens(HTREEITEM versionItem);
  // The node of row uiIndex of the temporary screen list, under the
  // version node or under its folder.
  HTREEITEM InsertTreeItem(HTREEITEM versionItem, int uiIndex);

  int m_nLastProjectSeq = -1;
  const ProjectTreeItemData* m_pLastSelected = nullptr;

 private:
  CTreeCtrl* m_tree;
  WorkManagerDlg& m_dialog;
  ProjectTreeItemStore m_store;
};
