// The tree seam over a wxTreeCtrl. The control's own root stays hidden, so
// its children are the seam's root level; item data is a small wrapper
// around the pointer the seam stores (the control deletes the wrapper
// with its item, the adapter when it replaces it; never what it points to).
#pragma once

#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include "platform/tree.h"

class WxTreeCtrl : public CTreeCtrl {
 public:
  // tree must have wxTR_HIDE_ROOT; the adapter makes its hidden root.
  explicit WxTreeCtrl(wxTreeCtrl* tree);

  HTREEITEM InsertItem(const std::wstring& text, int image, int selectedImage, HTREEITEM parent) override;
  bool DeleteItem(HTREEITEM item) override;
  bool DeleteAllItems() override;
  HTREEITEM GetRootItem() const override;
  HTREEITEM GetChildItem(HTREEITEM item) const override;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const override;
  HTREEITEM GetParentItem(HTREEITEM item) const override;
  std::wstring GetItemText(HTREEITEM item) const override;
  void SetItemText(HTREEITEM item, const std::wstring& text) override;
  void GetItemImage(HTREEITEM item, int& image, int& selectedImage) const override;
  void SetItemImage(HTREEITEM item, int image, int selectedImage) override;
  DWORD_PTR GetItemData(HTREEITEM item) const override;
  void SetItemData(HTREEITEM item, DWORD_PTR data) override;
  UINT GetItemState(HTREEITEM item, UINT mask) const override;
  void SetItemState(HTREEITEM item, UINT state, UINT mask) override;
  void Expand(HTREEITEM item) override;
  HTREEITEM GetSelectedItem() const override;
  void SelectItem(HTREEITEM item) override;
  HTREEITEM HitTest(int x, int y) const override;
  bool GetItemRect(HTREEITEM item, TreeRect* rect, bool textOnly) const override;
  TreeRect GetClientRect() const override;
  int GetIndent() const override;
  void SelectDropTarget(HTREEITEM item) override;
  HTREEITEM GetDropHilightItem() const override { return m_dropTarget; }
  void ScrollLines(int lines) override;
  void SetFocus() override;
  void Show(bool show) override;
  void Invalidate() override;

  static wxTreeItemId Id(HTREEITEM item) { return wxTreeItemId(item); }
  static HTREEITEM H(const wxTreeItemId& id) { return id.IsOk() ? static_cast<HTREEITEM>(id.GetID()) : nullptr; }

 private:
  wxTreeItemId Parent(HTREEITEM item) const { return item ? Id(item) : m_root; }
  wxTreeCtrl* m_tree;
  wxTreeItemId m_root;
  HTREEITEM m_dropTarget = nullptr;
};
