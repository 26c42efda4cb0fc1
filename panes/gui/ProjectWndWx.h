// The apps pane's window: the project tree (10012) above the app panel
// (10013), or the sign-in hint while no app list has been read. Input on
// the tree goes to the pane's core; while a screen is dragged the tree's
// own handling gets none of it.
#pragma once

#include <memory>

#include <wx/dcmemory.h>
#include <wx/generic/dragimgg.h>
#include <wx/imaglist.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include "panes/core/ProjectDrag.h"
#include "panes/core/ProjectWnd.h"
#include "platform/gui/WxTreeCtrl.h"

class CSSplitterWx;

// The app panel: painted by its core, its list never drawn.
class CProjectSubPanelWx : public wxWindow {
 public:
  CProjectSubPanelWx(wxWindow* parent, CProjectSubTreeCtrl& core);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  CProjectSubTreeCtrl& m_core;
};

class CProjectWndWx : public wxPanel, public ProjectPaneWindow {
 public:
  explicit CProjectWndWx(wxWindow* parent, wxWindowID id = wxID_ANY);
  ~CProjectWndWx() override;

  CProjectWnd& Core() { return *m_core; }
  wxTreeCtrl* GetTreeWindow() const { return m_tree; }
  CProjectSubPanelWx* GetSubPanelWindow() const { return m_panel; }

  // ProjectPaneWindow
  void PostDeleteSelectedNode() override;
  void PostRefreshProperty() override;
  void ShowLoadedState(bool loaded) override;
  void InvalidateSubPanel() override;
  int RunServiceNewDialog(CServiceNewDlg& dialog) override;
  int RunVersionNewDialog(CVersionNewDlg& dialog) override;
  int RunScreenNewDialog(CScreenNewDlg& dialog) override;

 private:
  void OnTreeLeftDown(wxMouseEvent& event);
  void OnTreeLeftUp(wxMouseEvent& event);
  void OnTreeDoubleClick(wxMouseEvent& event);
  void OnTreeMotion(wxMouseEvent& event);
  void OnTreeKeyDown(wxKeyEvent& event);
  void OnTreeKeyUp(wxKeyEvent& event);
  void OnTreeContextMenu(wxContextMenuEvent& event);
  void OnBeginDrag(wxTreeEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnDragTimer(wxTimerEvent& event);
  // Carries out what the drag machine asked for.
  void Apply(const DragActions& actions);
  void EndDragWindows();

  wxTreeCtrl* m_tree = nullptr;
  std::unique_ptr<WxTreeCtrl> m_adapter;
  std::unique_ptr<CProjectWnd> m_core;
  CProjectSubPanelWx* m_panel = nullptr;
  wxStaticText* m_static = nullptr;
  CSSplitterWx* m_splitter = nullptr;
  wxImageList m_images;
  // The move of a screen or folder.
  ProjectDragMachine m_drag;
  std::unique_ptr<wxGenericDragImage> m_dragImage;
  wxTimer m_hoverTimer;
  wxTimer m_scrollTimer;
  HTREEITEM m_dragged = nullptr;
};
