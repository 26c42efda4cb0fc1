/*
 * Walks the project tree through child and sibling links to find items by server seq or by data
 * pointer, expand or count subtrees, test ancestry and copy an item with its subtree. A copy
 * shares the data pointer of the item it copies.
 */
#include "server/ProjectTreeLookups.h"

namespace {

// 0 continues, 1 found (in *found), -1 ends the search empty-handed.
int SearchBySeq(CTreeCtrl* tree, int nodeType, int seq, HTREEITEM start, HTREEITEM* found) {
  for (HTREEITEM child = tree->GetChildItem(start); child; child = tree->GetNextSiblingItem(child)) {
    // Each child's subtree is searched before the child itself, so a deeper match wins over its
    // ancestor.
    const int below = SearchBySeq(tree, nodeType, seq, child, found);
    if (below != 0) return below;
    const ProjectTreeItemData* data = GetNodeData(*tree, child);
    // An item without data stops the whole search, not just this branch.
    if (!data) return -1;
    if (data->nodeType == nodeType && data->nServerSeq == seq) {
      *found = child;
      return 1;
    }
  }
  return 0;
}

}  // namespace

HTREEITEM FindTreeItemBySeq(CTreeCtrl* tree, int nodeType, int seq, HTREEITEM start) {
  // Only positive seqs are searched, and start itself is never tested, only the items below it.
  if (!tree || seq <= 0) return nullptr;
  HTREEITEM found = nullptr;
  return SearchBySeq(tree, nodeType, seq, start, &found) == 1 ? found : nullptr;
}

HTREEITEM FindScreenItem(CTreeCtrl* tree, int versionSeq, int uiSeq) {
  if (!tree) return nullptr;
  HTREEITEM version = FindTreeItemBySeq(tree, NODE_VERSION, versionSeq, tree->GetRootItem());
  // The screen is looked for only below the version that was found.
  return version ? FindTreeItemBySeq(tree, NODE_SCREEN, uiSeq, version) : nullptr;
}

HTREEITEM FindTreeItemByData(CTreeCtrl* tree, const ProjectTreeItemData* data, HTREEITEM start) {
  if (!tree || !data) return nullptr;
  for (HTREEITEM child = tree->GetChildItem(start); child; child = tree->GetNextSiblingItem(child)) {
    // Unlike the seq search, an item is tested before its children.
    if (GetNodeData(*tree, child) == data) return child;
    if (HTREEITEM below = FindTreeItemByData(tree, data, child)) return below;
  }
  return nullptr;
}

void ExpandTreeItemRecursive(CTreeCtrl* tree, HTREEITEM item) {
  if (!tree || !item) return;
  tree->Expand(item);
  // Only items that have children are descended into.
  for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
    if (tree->ItemHasChildren(child)) ExpandTreeItemRecursive(tree, child);
}

int CountDescendants(CTreeCtrl* tree, HTREEITEM item) {
  int count = 0;
  for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
    count += 1 + CountDescendants(tree, child);
  return count;
}

bool IsDescendantItem(CTreeCtrl* tree, HTREEITEM item, HTREEITEM other) {
  // The walk starts at other's parent, so an item is never its own descendant, and a null other
  // gives false.
  for (HTREEITEM up = other ? tree->GetParentItem(other) : nullptr; up; up = tree->GetParentItem(up))
    if (up == item) return true;
  return false;
}

HTREEITEM CopyTreeItem(CTreeCtrl* tree, HTREEITEM item, HTREEITEM newParent) {
  std::wstring text = tree->GetItemText(item);
  if (text.size() > 255) text.resize(255);
  int image = 0, selectedImage = 0;
  tree->GetItemImage(item, image, selectedImage);
  HTREEITEM copy = tree->InsertItem(text, image, selectedImage, newParent);
  if (!copy) return nullptr;
  // The copy points at the same data entry as the original, not at a new one.
  tree->SetItemData(copy, tree->GetItemData(item));
  const UINT states = TVIS_BOLD | TVIS_CUT;
  tree->SetItemState(copy, tree->GetItemState(item, states), states);
  for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
    if (!CopyTreeItem(tree, child, copy)) return nullptr;
  // Expanded once it has children to show.
  if (tree->GetItemState(item, TVIS_EXPANDED)) tree->Expand(copy);
  return copy;
}
