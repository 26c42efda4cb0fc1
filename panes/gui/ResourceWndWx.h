// The resource pane's window: the resource tree (10022) above the image
// preview (10023) in a splitter. Input on the tree goes to the pane's core;
// a resource is dragged as a drag image over the whole screen.
#pragma once

#include <memory>

#include <wx/dcmemory.h>
#include <wx/generic/dragimgg.h>
#include <wx/imaglist.h>
#include <wx/panel.h>
#include <wx/treectrl.h>

#include "panes/core/ResourceWnd.h"
#include "platform/gui/WxTreeCtrl.h"

class CSSplitterWx;
class StaticImageWx;

class CResourceWndWx : public wxPanel, public ResourcePaneWindow {
 public:
  explicit CResourceWndWx(wxWindow* parent, wxWindowID id = wxID_ANY);
  ~CResourceWndWx() override;

  CResourceWnd& Core() { return *m_core; }
  wxTreeCtrl* GetTreeWindow() const { return m_tree; }
  StaticImageWx* GetPreviewWindow() const { return m_preview; }

  // ResourcePaneWindow
  void ShowTree(bool show) override;
  void InvalidatePreview() override;

 private:
  void OnTreeLeftDown(wxMouseEvent& event);
  void OnTreeLeftUp(wxMouseEvent& event);
  void OnTreeDoubleClick(wxMouseEvent& event);
  void OnTreeRightDown(wxMouseEvent& event);
  void OnTreeMotion(wxMouseEvent& event);
  void OnTreeKeyUp(wxKeyEvent& event);
  void OnTreeContextMenu(wxContextMenuEvent& event);
  void OnBeginDrag(wxTreeEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void EndDragWindows();

  wxTreeCtrl* m_tree = nullptr;
  std::unique_ptr<WxTreeCtrl> m_adapter;
  std::unique_ptr<CResourceWnd> m_core;
  StaticImageWx* m_preview = nullptr;
  CSSplitterWx* m_splitter = nullptr;
  wxImageList m_images;
  std::unique_ptr<wxGenericDragImage> m_dragImage;
  wxPoint m_dragOffset;
};
