// The tree of the resource pane: the app's images and media files. A
// selection shows the resource in the property grid and an image in the
// pane's preview; an image or media item dragged onto the canvas makes an
// Image or an Audio of it, or gives the component under the drop that
// image or media file.
#pragma once

#include <functional>
#include <string>

#include "server/ProjectTreeItemData.h"
#include "platform/tree.h"
#include "platform/propertypane.h"
#include "platform/wintypes.h"

class CUIComponent;
class CUIComponentList;

// What a resource drop needs of the canvas it lands on.
class ResourceDropCanvas {
 public:
  virtual ~ResourceDropCanvas() = default;
  // The buffer point (client point plus scroll position) of a screen point.
  virtual void ScreenToBuffer(int screenX, int screenY, int* bufferX, int* bufferY) const = 0;
  // The design point of a buffer point; FALSE when it lies outside the
  // screen shown on the canvas.
  virtual BOOL BufferToDesign(int bufferX, int bufferY, int* designX, int* designY) const = 0;
  // The screen's components (null: none).
  virtual CUIComponentList* GetComponentList() = 0;
  // The app of the screen, whose image list pictures come from.
  virtual int GetProjectSeq() const = 0;
  // The canvas's own image and media changes, each with its change record.
  virtual void ChangeImage(CUIComponent& component, const std::wstring& imageName) = 0;
  virtual void ChangeMedia(CUIComponent& component, const std::wstring& mediaName) = 0;
  virtual void SetModifiedFlag(BOOL modified) = 0;
  virtual void Invalidate() = 0;
};

// The pane that shows an image's preview.
class ResourcePreviewPane {
 public:
  virtual ~ResourcePreviewPane() = default;
  // The preview shows the image of the node's sequence number.
  virtual int OnShowResourcePreview(const ProjectTreeItemData* node) = 0;
  // The preview drops its picture.
  virtual void ClearPreview() = 0;
};

class CResourceTreeCtrl : public pellora::ui::PropertyGridOwner {
 public:
  enum : int { DRAG_NONE = -1, DRAG_IMAGE = 17, DRAG_MEDIA = 28 };
  enum : int { VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28 };

  explicit CResourceTreeCtrl(CTreeCtrl& tree);
  ~CResourceTreeCtrl() override;

  CTreeCtrl& Tree() { return m_tree; }
  void SetProjectNode(const ProjectTreeItemData& node) { m_projectNode = node; }
  const ProjectTreeItemData& GetProjectNode() const { return m_projectNode; }

  // Input, in client pixels of the tree.
  void OnLButtonDown(int x, int y);
  void OnKeyUp(int virtualKey);
  // True when an item is selected: the default handling (the context menu)
  // follows.
  bool OnRButtonDown(int x, int y);
  void OnLButtonDblClk();
  // True when the host should show a drag image of the item.
  bool OnBeginDrag(HTREEITEM item);
  // The drop at a screen point; the host has ended its drag image and
  // released the capture.
  void OnLButtonUp(int screenX, int screenY);
  // The drag ended without a drop (the capture was taken away).
  void CancelDrag() {
    m_bDragging = false;
    m_nDragType = DRAG_NONE;
  }
  bool IsDragging() const { return m_bDragging; }
  int GetDragType() const { return m_nDragType; }
  const std::wstring& GetDraggedName() const { return m_strDragName; }

  void InitProperty();
  // The pixel size of the image with that sequence number, decoded from its
  // cached bytes; false when there is no image or it cannot be decoded.
  bool GetImageSize(int* width, int* height, int resourceSeq) const;
  // The drop on a component: its image or media file changes.
  void ApplyResourceToComponent(CUIComponent& component, ResourceDropCanvas& canvas);
  // The drop on empty canvas: a new component (caller owns), or null.
  CUIComponent* CreateComponentFromResource(int dragType, int designX, int designY, int projectSeq);

  // PropertyGridOwner: the rows are for reading only, nothing is handled.
  std::intptr_t SendMessage(UINT, std::uintptr_t, std::intptr_t) override { return 0; }

  // Members the pane writes.
  ResourcePreviewPane* m_pOwnerPane = nullptr;
  HTREEITEM m_hImageGroup = nullptr;
  HTREEITEM m_hExternalApiGroup = nullptr;
  HTREEITEM m_hMediaGroup = nullptr;

  // The canvas a drop lands on: the active canvas unless a test says.
  std::function<ResourceDropCanvas*()> canvasSource;
  // The main window is repainted after a selection.
  std::function<void()> onRepaintMain;

 private:
  enum class Group { None, Image, ExternalApi, Media };
  Group GroupOf(HTREEITEM item) const;
  void OnSelection();
  ResourceDropCanvas* DropCanvas();

  CTreeCtrl& m_tree;
  ProjectTreeItemData m_projectNode;
  std::wstring m_strDragName;
  bool m_bDragging = false;
  int m_nDragType = DRAG_NONE;
};
