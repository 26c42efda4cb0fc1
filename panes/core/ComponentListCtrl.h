// The palette's list of component kinds (control 10042): which kind is
// selected, the tooltip of the item under the mouse, and the drop of a
// dragged icon onto the active canvas, which places a new component there.
// Its wx window carries out the list, the image list and the drag image.
#pragma once

#include <string>

#include "platform/wintypes.h"

class CUIComponent;

// The outcome of building the icons, as the list window reports it.
enum class PaletteImagesResult { Ok, CreateFailed, StripMissing, MaskMissing, AddFailed };

// What the control asks of its list window.
class ComponentListWindow {
 public:
  virtual ~ComponentListWindow() = default;
  // The 60 x 60 image list from the strip and its mask, attached to the list.
  virtual PaletteImagesResult CreateImageList() = 0;
  // The first selected item, -1 when none.
  virtual int GetFirstSelectedItem() const = 0;
  // The item's data (its kind).
  virtual int GetItemData(int item) const = 0;
  // Whether the screen point lies in the list's own client area.
  virtual bool IsScreenPointInClient(int screenX, int screenY) const = 0;
};

class CComponentListCtrl {
 public:
  enum : UINT { IDC_COMPONENT_LIST = 10042 };

  void SetWindow(ComponentListWindow* window) { m_pWindow = window; }

  // 0, or -1 (logged) when the icons could not be made.
  int OnCreate();
  // The kind of the first selected item, or -1.
  int GetSelectComponentType() const;
  // The mouse is over the item (-1: none). True when that is another item
  // than before: *tooltip is then the text to show, empty for none.
  bool OnHoverItem(int item, std::wstring* tooltip);
  // The pointer left the list or a dialog took it: no item is under it, so
  // the next item it comes over shows its own tip. True when an item was
  // (its tip is then to go).
  bool OnPointerGone() { return OnHoverItem(-1, nullptr); }
  // The drag has started (the window shows the image and captures).
  void OnBeginDrag() { m_bDragging = TRUE; }
  // The button came up at the screen point after a drag (the window has
  // ended the drag image): the new component on the active canvas, or null
  // when none was placed.
  CUIComponent* OnLButtonUp(int screenX, int screenY);
  // The text of the kind's tooltip; empty for none.
  static std::wstring GetTooltipText(int type);

  BOOL m_bDragging = FALSE;

 private:
  ComponentListWindow* m_pWindow = nullptr;
  int m_nLastItem = -1;
};
