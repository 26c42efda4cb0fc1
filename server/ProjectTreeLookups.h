// Lookups over any tree whose items carry ProjectTreeItemData: the project
// tree and the works manager's screen tree.
#pragma once

#include "server/ProjectTreeItemData.h"

// Depth-first below start (the root level for null): descendants are found
// before the item that holds them. Null for seq <= 0, when not found, or at
// the first item without data.
HTREEITEM FindTreeItemBySeq(CTreeCtrl* tree, int seq, HTREEITEM start);
void ExpandTreeItemRecursive(CTreeCtrl* tree, HTREEITEM item);
int CountDescendants(CTreeCtrl* tree, HTREEITEM item);
// other lies anywhere below item.
bool IsDescendantItem(CTreeCtrl* tree, HTREEITEM item, HTREEITEM other);
// A copy of the item and its subtree as the last child of newParent,
// sharing the item data; null when an insertion failed.
HTREEITEM CopyTreeItem(CTreeCtrl* tree, HTREEITEM item, HTREEITEM newParent);
