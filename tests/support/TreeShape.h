// A tree's items as one line of text, to compare whole trees at once.
#pragma once

#include <string>

#include "platform/tree.h"

// Texts under item (the root level for null) in order, a parent's
// children in brackets: "A(B C(D)) E".
inline std::wstring TreeShape(const CTreeCtrl& tree, HTREEITEM item = nullptr) {
  std::wstring text;
  for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
    if (!text.empty()) text += L' ';
    text += tree.GetItemText(child);
    if (tree.GetChildItem(child)) text += L'(' + TreeShape(tree, child) + L')';
  }
  return text;
}
