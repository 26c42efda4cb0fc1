// The designer's main window in wx: ribbon, status bar, four docking panes
// around a notebook of screens. The behaviour is CMainFrame's; this window
// carries out what it asks (MainFrameWindow) and forwards its commands.
#pragma once

#include <array>
#include <memory>

#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "canvas/view/CanvasWindow.h"
#include "shell/core/MainFrame.h"
#include "shell/core/ScreenPageRecord.h"

class CDocument;
class CView;
class CVerraneView;
class CaptionDockArt;
class HistoryDialog;
class CProjectWndWx;
class CResourceWndWx;
class MainFrameRibbon;
class MainFrameStatusBar;
class ScreenPageCanvas;
class VerraneCanvasWindow;

// The page of one open screen in the notebook. Its view, canvas and
// command slots are filled by the canvas when it is built.
class CChildFrame : public wxPanel {
 public:
  // A canvas view gets its canvas window filling the page.
  CChildFrame(wxWindow* parent, CDocument* document, CView* view);
  ~CChildFrame() override;
  CDocument* GetDocument() const { return m_document; }
  CView* GetView() const { return m_view; }
  // The page is going: its canvas draws nothing more.
  void StopDrawing();
  VerraneCanvasWindow* GetCanvasWindow() const { return m_canvasWindow; }

  CVerraneView* m_pVerraneView = nullptr;
  pellora::shell::FrameCanvas* m_pCanvas = nullptr;
  pellora::shell::CommandTarget* m_pCommands = nullptr;

 private:
  CDocument* m_document;
  CView* m_view;
  std::unique_ptr<ScreenPageCanvas> m_screenCanvas;
  VerraneCanvasWindow* m_canvasWindow = nullptr;
};

class PelloraMainFrame : public wxFrame, public pellora::shell::MainFrameWindow {
 public:
  PelloraMainFrame();
  ~PelloraMainFrame() override;

  // Makes the window (hidden) and runs the frame's creation; false when a
  // step failed.
  bool CreateFrame();

  // The main window while it exists.
  static PelloraMainFrame* Instance();

  pellora::shell::CMainFrame& Core() { return *m_core; }
  MainFrameRibbon* GetRibbon() const { return m_ribbon; }
  MainFrameStatusBar* GetMainStatusBar() const { return m_statusBar; }
  wxAuiManager& GetAuiManager() { return m_aui; }
  wxWindow* GetPane(int index) const;
  wxAuiNotebook* GetScreenArea() const { return m_notebook; }
  CProjectWndWx* GetProjectPane() const { return m_projectPane; }
  // The canvas's left Ctrl+H shows and hides it (null before creation).
  HistoryDialog* GetHistoryDialog() const { return m_historyDialog; }
  // --- The resource pane ---
  CResourceWndWx* GetResourcePane() const { return m_resourcePane; }

  // Screens: a page per open document.
  CChildFrame* AddScreenPage(CDocument& document, CView* view);
  void RemoveScreenPage(CDocument& document);
  void ActivateScreenPage(CDocument& document);
  void RenameScreenPage(CDocument& document);
  CChildFrame* GetActivePage() const;

  // MainFrameWindow
  void RaiseToForeground() override;
  void SetFrameIcon(int iconId) override;
  bool CreateScreenArea() override;
  pellora::shell::RibbonTarget* CreateRibbon() override;
  bool CreateHistoryDialog() override;
  pellora::shell::StatusBarTarget* CreateRibbonStatusBar() override;
  bool CreatePane(const pellora::shell::PaneSpec& pane) override;
  void SetPaneIcon(int index, int iconId) override;
  void DockPanes() override;
  void SetTitle(const std::wstring& title) override;
  using wxFrame::SetTitle;
  void ShowPane(int index, bool show, bool activate) override;
  void PostTogglePane(int index) override;
  void ApplyLook(pellora::shell::LookScheme scheme) override;
  pellora::shell::FrameCanvas* GetActiveCanvas() override;

 private:
  void OnMenu(wxCommandEvent& event);
  void OnUpdateUi(wxUpdateUIEvent& event);
  void OnPaneClose(wxAuiManagerEvent& event);
  void FocusNextPane(int step);
  void SetUpAccelerators();
  void RestorePlacement();
  void SavePlacement();
  int PaneIndexOf(wxWindow* window) const;
  // The page the notebook shows becomes the page shown: the view that went
  // to the back is told, then the one shown.
  void ShowPage(CChildFrame* page);
  void FollowNotebookSelection();

  std::unique_ptr<pellora::shell::CMainFrame> m_core;
  // The history dialog, made hidden with the frame; a child, so it goes with it.
  HistoryDialog* m_historyDialog = nullptr;
  std::unique_ptr<pellora::shell::FrameHistory> m_historyGroups;
  // The zoom of the status bar as the canvases drive it.
  std::unique_ptr<CanvasFrame> m_canvasFrame;
  bool m_created = false;
  wxAuiManager m_aui;
  CaptionDockArt* m_dockArt = nullptr;
  wxAuiNotebook* m_notebook = nullptr;
  pellora::shell::ScreenPageRecord<CChildFrame> m_pages;
  CProjectWndWx* m_projectPane = nullptr;
  // --- The resource pane ---
  CResourceWndWx* m_resourcePane = nullptr;
  MainFrameRibbon* m_ribbon = nullptr;
  MainFrameStatusBar* m_statusBar = nullptr;
  std::array<wxWindow*, pellora::shell::PANE_COUNT> m_panes{};
  std::array<pellora::shell::PaneSpec, pellora::shell::PANE_COUNT> m_paneSpecs{};
};
