/*
 * Implements the CTreeCtrl calls on a wxTreeCtrl. Each HTREEITEM is a wx item id's raw pointer,
 * converted by Id and H. A null item stands for the hidden root in InsertItem and GetChildItem,
 * and elsewhere it is ignored or answered with an empty value. Item data lives in PointerData
 * wrappers, and the drop highlight is tracked in m_dropTarget, which deletions reset.
 */
#include "platform/gui/WxTreeCtrl.h"

namespace {

class PointerData : public wxTreeItemData {
 public:
  explicit PointerData(DWORD_PTR value) : value(value) {}
  DWORD_PTR value;
};

}  // namespace

// The hidden root made here is the parent of every top-level item and is never handed out.
WxTreeCtrl::WxTreeCtrl(wxTreeCtrl* tree) : m_tree(tree) { m_root = m_tree->AddRoot(wxString()); }

HTREEITEM WxTreeCtrl::InsertItem(const std::wstring& text, int image, int selectedImage, HTREEITEM parent) {
  return H(m_tree->AppendItem(Parent(parent), wxString(text), image, selectedImage));
}

bool WxTreeCtrl::DeleteItem(HTREEITEM item) {
  if (!item) return false;
  // The highlight may lie anywhere in the subtree that goes.
  m_dropTarget = nullptr;
  m_tree->Delete(Id(item));
  return true;
}

bool WxTreeCtrl::DeleteAllItems() {
  m_dropTarget = nullptr;
  m_tree->DeleteChildren(m_root);
  return true;
}

HTREEITEM WxTreeCtrl::GetRootItem() const {
  wxTreeItemIdValue cookie;
  // The seam's root item is the first child of the hidden root, or null when the tree is empty.
  return H(m_tree->GetFirstChild(m_root, cookie));
}

HTREEITEM WxTreeCtrl::GetChildItem(HTREEITEM item) const {
  wxTreeItemIdValue cookie;
  return H(m_tree->GetFirstChild(Parent(item), cookie));
}

HTREEITEM WxTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  return item ? H(m_tree->GetNextSibling(Id(item))) : nullptr;
}

HTREEITEM WxTreeCtrl::GetParentItem(HTREEITEM item) const {
  if (!item) return nullptr;
  wxTreeItemId parent = m_tree->GetItemParent(Id(item));
  // Top-level items answer null instead of the hidden root, so callers walking upwards stop at the
  // seam's root level.
  return parent == m_root ? nullptr : H(parent);
}

std::wstring WxTreeCtrl::GetItemText(HTREEITEM item) const {
  return item ? m_tree->GetItemText(Id(item)).ToStdWstring() : std::wstring();
}
void WxTreeCtrl::SetItemText(HTREEITEM item, const std::wstring& text) {
  if (item) m_tree->SetItemText(Id(item), wxString(text));
}
void WxTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  image = item ? m_tree->GetItemImage(Id(item), wxTreeItemIcon_Normal) : 0;
  selectedImage = item ? m_tree->GetItemImage(Id(item), wxTreeItemIcon_Selected) : 0;
}
void WxTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  if (!item) return;
  m_tree->SetItemImage(Id(item), image, wxTreeItemIcon_Normal);
  m_tree->SetItemImage(Id(item), selectedImage, wxTreeItemIcon_Selected);
}
DWORD_PTR WxTreeCtrl::GetItemData(HTREEITEM item) const {
  // Data is stored only through SetItemData, so any wrapper found is a PointerData. An item
  // without data answers 0.
  auto* data = item ? static_cast<PointerData*>(m_tree->GetItemData(Id(item))) : nullptr;
  return data ? data->value : 0;
}
void WxTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR value) {
  if (!item) return;
  // wx frees an item's wrapper when the item goes, not when new data
  // replaces it: a held wrapper takes the new value or is freed here.
  auto* held = static_cast<PointerData*>(m_tree->GetItemData(Id(item)));
  // Setting 5 on an item holding 3 rewrites the wrapper in place. Setting 0 detaches the wrapper
  // first and then deletes it, leaving no data. With no wrapper held, a nonzero value gets a new
  // one.
  if (held && value) {
    held->value = value;
    return;
  }
  m_tree->SetItemData(Id(item), value ? new PointerData(value) : nullptr);
  delete held;
}

UINT WxTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
  if (!item) return 0;
  UINT state = 0;
  // Only bold, expanded and the adapter's own drop target are reported; the mask then keeps just
  // the bits asked for.
  if (m_tree->IsBold(Id(item))) state |= TVIS_BOLD;
  if (m_tree->IsExpanded(Id(item))) state |= TVIS_EXPANDED;
  if (item == m_dropTarget) state |= TVIS_DROPHILITED;
  return state & mask;
}

void WxTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  if (!item) return;
  if (mask & TVIS_BOLD) m_tree->SetItemBold(Id(item), (state & TVIS_BOLD) != 0);
  // Only expanding is acted on: a cleared TVIS_EXPANDED bit collapses nothing.
  if ((mask & TVIS_EXPANDED) && (state & TVIS_EXPANDED)) Expand(item);
}

void WxTreeCtrl::Expand(HTREEITEM item) {
  if (item && m_tree->ItemHasChildren(Id(item))) m_tree->Expand(Id(item));
}

// The focused item stands for the selection, since SelectItem sets the focus and the selection
// together.
HTREEITEM WxTreeCtrl::GetSelectedItem() const { return H(m_tree->GetFocusedItem()); }

void WxTreeCtrl::SelectItem(HTREEITEM item) {
  if (!item) {
    // Null clears both the selection and the focus, so GetSelectedItem then answers null.
    m_tree->UnselectAll();
    m_tree->ClearFocusedItem();
    return;
  }
  // The item is scrolled into view before it is selected and focused.
  m_tree->EnsureVisible(Id(item));
  m_tree->SelectItem(Id(item));
  m_tree->SetFocusedItem(Id(item));
}

HTREEITEM WxTreeCtrl::HitTest(int x, int y) const {
  int flags = 0;
  // The hit flags are discarded: only the item under the point, or null, is returned.
  wxTreeItemId id = m_tree->HitTest(wxPoint(x, y), flags);
  return H(id);
}

bool WxTreeCtrl::GetItemRect(HTREEITEM item, TreeRect* rect, bool textOnly) const {
  wxRect r;
  // wx gives x, y, width and height, while TreeRect takes the right and bottom edges, so a 10 by 4
  // box at (2, 3) becomes {2, 3, 12, 7}.
  if (!item || !m_tree->GetBoundingRect(Id(item), r, textOnly)) return false;
  *rect = TreeRect{r.x, r.y, r.x + r.width, r.y + r.height};
  return true;
}

TreeRect WxTreeCtrl::GetClientRect() const {
  const wxSize size = m_tree->GetClientSize();
  return TreeRect{0, 0, size.x, size.y};
}

int WxTreeCtrl::GetIndent() const { return static_cast<int>(m_tree->GetIndent()); }

void WxTreeCtrl::SelectDropTarget(HTREEITEM item) {
  // The old target loses its highlight first, so at most one item is highlighted through this
  // adapter; null only clears it.
  if (m_dropTarget) m_tree->SetItemDropHighlight(Id(m_dropTarget), false);
  m_dropTarget = item;
  if (item) m_tree->SetItemDropHighlight(Id(item), true);
}

void WxTreeCtrl::ScrollLines(int lines) { m_tree->ScrollLines(lines); }
void WxTreeCtrl::SetFocus() { m_tree->SetFocus(); }
void WxTreeCtrl::Show(bool show) { m_tree->Show(show); }
void WxTreeCtrl::Invalidate() { m_tree->Refresh(); }
