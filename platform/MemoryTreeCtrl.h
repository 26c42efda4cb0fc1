// The tree control without a window: items in memory, rows of a fixed
// height laid out as a tree control lays out its expanded items, so hit
// tests and item rectangles behave as on screen.
#pragma once

#include <memory>
#include <vector>

#include "platform/tree.h"

class MemoryTreeCtrl : public CTreeCtrl {
 public:
  static constexpr int kRowHeight = 20;

  MemoryTreeCtrl();
  ~MemoryTreeCtrl() override;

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
  HTREEITEM GetSelectedItem() const override { return m_selected; }
  // As a tree control does, the item's ancestors are expanded to show it.
  void SelectItem(HTREEITEM item) override;
  HTREEITEM HitTest(int x, int y) const override;
  bool GetItemRect(HTREEITEM item, TreeRect* rect, bool textOnly) const override;
  TreeRect GetClientRect() const override { return m_client; }
  void SelectDropTarget(HTREEITEM item) override;
  HTREEITEM GetDropHilightItem() const override { return m_dropTarget; }
  void ScrollLines(int lines) override;
  void SetFocus() override { ++focusCount; }
  void Show(bool show) override { shown = show; }

  void SetClientRect(const TreeRect& rect) { m_client = rect; }
  int GetScrollLine() const { return m_firstLine; }
  int GetCount() const { return m_count; }

  int focusCount = 0;
  bool shown = true;

 private:
  struct Node;
  static Node* N(HTREEITEM item) { return reinterpret_cast<Node*>(item); }
  static HTREEITEM H(Node* node) { return reinterpret_cast<HTREEITEM>(node); }
  // The rows shown, in order, from the first scrolled line on.
  void VisibleRows(std::vector<std::pair<Node*, int>>& rows) const;
  void Forget(Node* node);

  std::unique_ptr<Node> m_root;  // invisible; its children are the root level
  HTREEITEM m_selected = nullptr;
  HTREEITEM m_dropTarget = nullptr;
  TreeRect m_client{0, 0, 300, 400};
  int m_firstLine = 0;
  int m_count = 0;
};
