// The tree control without a window: items in memory, rows of a fixed
// height laid out as a tree control lays out its expanded items, so hit
// tests and item rectangles behave as on screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BlockArray.h"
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
  // Nodes live in one array and name each other by index; a handle is its
  // node's index, and index 0, the invisible root whose children are the
  // root level, doubles as "none" in the links since it is nobody's child
  // or sibling. Texts lie side by side in one array of characters; one too
  // long for a block of it is kept apart.
  using Index = std::uint32_t;
  static constexpr std::uint32_t kKeptApart = 1u << 31;  // in textLength
  struct Node {
    Index parent = 0;
    Index firstChild = 0;
    Index lastChild = 0;
    Index previous = 0;
    Index next = 0;
    std::uint32_t textStart = 0;   // in m_text, or in m_longTexts when kept apart
    std::uint32_t textLength = 0;  // kKeptApart marks a text kept apart
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    DWORD_PTR data = 0;
  };

  static Index I(HTREEITEM item) { return static_cast<Index>(reinterpret_cast<std::uintptr_t>(item)); }
  static HTREEITEM H(Index index) { return reinterpret_cast<HTREEITEM>(static_cast<std::uintptr_t>(index)); }
  Node& At(HTREEITEM item) { return m_nodes[I(item)]; }
  const Node& At(HTREEITEM item) const { return m_nodes[I(item)]; }
  std::wstring_view Text(const Node& node) const;
  size_t TextUnits(const Node& node) const { return node.textLength & ~kKeptApart; }
  // False when there was no memory for it; the node keeps its old text.
  bool StoreText(Node& node, const std::wstring& text);
  void DropText(Node& node);
  void CompactTexts();
  // The rows shown, in order, from the first scrolled line on.
  void VisibleRows(std::vector<std::pair<Index, int>>& rows) const;
  void Forget(Index index);

  pellora::BlockArray<Node> m_nodes;
  std::vector<Index> m_free;  // slots of deleted items, used again first
  pellora::BlockArray<wchar_t> m_text;
  std::vector<std::wstring> m_longTexts;
  size_t m_deadText = 0;  // units of m_text no live item uses
  HTREEITEM m_selected = nullptr;
  HTREEITEM m_dropTarget = nullptr;
  TreeRect m_client{0, 0, 300, 400};
  int m_firstLine = 0;
  int m_count = 0;
};
