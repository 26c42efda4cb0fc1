// Lookups over any tree whose items carry ProjectTreeItemData: the project
// tree and the works manager's screen tree.
#pragma once

#include "server/ProjectTreeItemData.h"

// The node of that type (ProjectTreeNodeType; NODE_SCREEN takes screens and
// folders) and seq, depth-first below start (the root level for null):
// descendants are found before the item that holds them. Apps, versions and
// screens are numbered apart, so a seq alone names no node. Null for
// seq <= 0, when not found, or at the first item without data.
HTREEITEM FindTreeItemBySeq(CTreeCtrl* tree, int nodeType, int seq, HTREEITEM start);
// A screen or folder of one version: UI seqs are looked up only below that
// version's node. Null when the version or the UI is not in the tree.
HTREEITEM FindScreenItem(CTreeCtrl* tree, int versionSeq, int uiSeq);
// The item carrying that data (the first in tree order); null when none.
HTREEITEM FindTreeItemByData(CTreeCtrl* tree, const ProjectTreeItemData* data, HTREEITEM start);
void ExpandTreeItemRecursive(CTreeCtrl* tree, HTREEITEM item);
int CountDescendants(CTreeCtrl* tree, HTREEITEM item);
// other lies anywhere below item.
bool IsDescendantItem(CTreeCtrl* tree, HTREEITEM item, HTREEITEM other);
// A copy of the item and its subtree as the last child of newParent,
// sharing the item data; null when an insertion failed.
HTREEITEM CopyTreeItem(CTreeCtrl* tree, HTREEITEM item, HTREEITEM newParent);
