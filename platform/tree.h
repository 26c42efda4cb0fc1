// The tree control calls the project tree, the app panel, the resource tree
// and the works manager make, over opaque item handles. The wx side
// implements it over wxTreeCtrl (panes/gui/WxTreeCtrl); tests and the
// benchmark use the in-memory form.
#pragma once

#include <cstdint>
#include <string>

#include "platform/wintypes.h"

struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

// Item data: a pointer-sized value the tree keeps but never owns.
using DWORD_PTR = std::uintptr_t;

// Item states keep their Windows values.
enum : UINT {
  TVIS_BOLD = 0x0010,
  TVIS_CUT = 0x0004,
  TVIS_DROPHILITED = 0x0008,
  TVIS_EXPANDED = 0x0020,
};

struct TreeRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class CTreeCtrl {
 public:
  virtual ~CTreeCtrl() = default;

  // Appends a last child of parent (the root level for null); null when it
  // could not be made.
  virtual HTREEITEM InsertItem(const std::wstring& text, int image, int selectedImage, HTREEITEM parent) = 0;
  // Deletes the item with its subtree (their data is the owner's business).
  virtual bool DeleteItem(HTREEITEM item) = 0;
  virtual bool DeleteAllItems() = 0;

  // Navigation; null past the end.
  virtual HTREEITEM GetRootItem() const = 0;
  virtual HTREEITEM GetChildItem(HTREEITEM item) const = 0;
  virtual HTREEITEM GetNextSiblingItem(HTREEITEM item) const = 0;
  virtual HTREEITEM GetParentItem(HTREEITEM item) const = 0;
  virtual bool ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }

  virtual std::wstring GetItemText(HTREEITEM item) const = 0;
  virtual void SetItemText(HTREEITEM item, const std::wstring& text) = 0;
  virtual void GetItemImage(HTREEITEM item, int& image, int& selectedImage) const = 0;
  virtual void SetItemImage(HTREEITEM item, int image, int selectedImage) = 0;
  virtual DWORD_PTR GetItemData(HTREEITEM item) const = 0;
  virtual void SetItemData(HTREEITEM item, DWORD_PTR data) = 0;

  // TVIS_* bits of mask.
  virtual UINT GetItemState(HTREEITEM item, UINT mask) const = 0;
  virtual void SetItemState(HTREEITEM item, UINT state, UINT mask) = 0;
  virtual void Expand(HTREEITEM item) = 0;

  // The caret item.
  virtual HTREEITEM GetSelectedItem() const = 0;
  virtual void SelectItem(HTREEITEM item) = 0;
  // The item whose row holds the client point, or null.
  virtual HTREEITEM HitTest(int x, int y) const = 0;
  // The item's row (textOnly: its text) in client pixels; false when it is
  // not shown.
  virtual bool GetItemRect(HTREEITEM item, TreeRect* rect, bool textOnly) const = 0;
  virtual TreeRect GetClientRect() const = 0;
  virtual int GetIndent() const { return 19; }

  // The drop highlight of a drag (null clears it).
  virtual void SelectDropTarget(HTREEITEM item) = 0;
  virtual HTREEITEM GetDropHilightItem() const = 0;
  // One line up (negative) or down.
  virtual void ScrollLines(int lines) = 0;

  virtual void SetFocus() {}
  virtual void Show(bool show) {}
  virtual void Invalidate() {}
};
