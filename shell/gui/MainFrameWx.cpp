/*
 * Builds the designer's main window and hands CMainFrame the pieces it asks for. CreateFrame
 * registers the frame globally, fills the core's dialog and pane slots with lambdas that capture
 * the frame, then runs the core's OnCreate, which gets the frame as its MainFrameWindow. Ribbon
 * clicks, status-bar zoom and accelerators all become wxEVT_MENU events, so every command reaches
 * OnMenu. OnMenu offers each command in turn to the core, the apps pane, the resource pane and the
 * shown page. The notebook's selection drives ShowPage, which keeps m_pages and the views'
 * activation in step. Window placement and the AUI layout are saved when a fully created frame is
 * destroyed and read back in DockPanes.
 */
#include "shell/gui/MainFrameWx.h"

#include <wx/accel.h>
#include <wx/aui/auibook.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/sizer.h>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "appbase/Document.h"
#include "appbase/LangString.h"
#include "canvas/gui/HistoryDialog.h"
#include "canvas/gui/VerraneCanvasWindow.h"
#include "canvas/view/VerraneView.h"
#include "dialogs/gui/ItemSettingsDialogs.h"
#include "dialogs/gui/SettingDialog.h"
#include "document/ActiveCanvas.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "panes/core/ObjectComboBox.h"
#include "panes/gui/ComponentWndWx.h"
#include "panes/gui/DynamicValueDialog.h"
#include "panes/gui/ProjectDialogsWx.h"
#include "panes/gui/ProjectWndWx.h"
#include "panes/gui/PropertiesWnd.h"
#include "panes/gui/ResourceWndWx.h"
#include "platform/ui.h"
#include "shell/core/MainFrameSettings.h"
#include "shell/core/VerraneApp.h"
#include "shell/gui/CaptionDockArt.h"
#include "shell/gui/MainFrameRibbon.h"
#include "shell/gui/MainFrameStatusBar.h"
#include "shell/gui/ScreenPageCanvas.h"
#include "shell/gui/TemplateCommandsWx.h"
#include "shell/gui/WxArtwork.h"
#include "works/VariableManagerDlg.h"
#include "xml/ScreenData.h"

using namespace pellora::shell;

namespace {

// Set only after wxFrame::Create succeeds, and cleared by the destructor only while it still
// points to that frame, so Instance() is null before creation and after destruction.
PelloraMainFrame* g_mainFrame = nullptr;

// Gives the AUI name of a pane, indexed by pane index, so the array's order must follow the index
// values. RestorePlacement looks for these same names in a saved layout. An index outside [0,
// PANE_COUNT) gets an empty name.
const char* PaneName(int index) {
  static const char* const names[] = {"apps", "media", "properties", "palette"};
  return index >= 0 && index < PANE_COUNT ? names[index] : "";
}

// Only these Windows virtual keys need a different wx code. Any other key code, such as a
// letter's, is passed on unchanged.
int WxKeyOf(int key) {
  switch (key) {
    case VK_BACK: return WXK_BACK;
    case VK_INSERT: return WXK_INSERT;
    case VK_DELETE: return WXK_DELETE;
    case VK_F6: return WXK_F6;
    default: return key;
  }
}

}  // namespace

// The status bar's zoom as the canvases use it.
class MainFrameCanvasFrame : public CanvasFrame {
 public:
  // Holds only a reference to the frame. The frame owns this object through m_canvasFrame and
  // unregisters it in its destructor, so it never outlives the frame.
  explicit MainFrameCanvasFrame(PelloraMainFrame& frame) : m_frame(frame) {}
  BOOL ZoomByWheel(int direction) override { return m_frame.Core().ZoomByWheel(direction); }
  void SetZoomSlider(int position) override { m_frame.Core().GetStatusBar().SetSliderPos(position); }
  void OnZoom() override { m_frame.Core().OnZoom(); }
  void SetZoomText(const std::wstring& text) override { m_frame.Core().GetStatusBar().SetZoomText(text); }
  CDocument* GetActiveDocument() override {
    CChildFrame* page = m_frame.GetActivePage();
    return page ? page->GetDocument() : nullptr;
  }
  // The canvas's zoom keys and history key.
  int GetZoomSlider() const override {
    const auto& bar = m_frame.Core().GetStatusBar();
    // -1 tells the canvas that no slider exists yet, since a real slider position is not negative.
    return bar.HasSlider() ? bar.GetSliderPos() : -1;
  }
  void ToggleHistoryDialog() override {
    // Does nothing until CreateHistoryDialog has run.
    if (HistoryDialog* dialog = m_frame.GetHistoryDialog()) dialog->Show(!dialog->IsShown());
  }
  void OnRibbonSave() override { m_frame.Core().OnRibbonSave(); }

 private:
  PelloraMainFrame& m_frame;
};

CChildFrame::CChildFrame(wxWindow* parent, CDocument* document, CView* view)
    : wxPanel(parent, wxID_ANY), m_document(document), m_view(view) {
  // Only a CVerraneView gets a canvas window. Any other view leaves the page empty and its view,
  // canvas and command pointers null, and OnMenu, OnUpdateUi and GetActiveCanvas check for that.
  auto* canvasView = dynamic_cast<CVerraneView*>(view);
  if (!canvasView) return;
  auto* window = new VerraneCanvasWindow(this, canvasView);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(window, 1, wxEXPAND);
  SetSizer(sizer);
  // A single ScreenPageCanvas owned by the page serves as both m_pCanvas and m_pCommands, so both
  // pointers live exactly as long as the page.
  m_screenCanvas = std::make_unique<ScreenPageCanvas>(canvasView, window);
  m_canvasWindow = window;
  m_pVerraneView = canvasView;
  m_pCanvas = m_screenCanvas.get();
  m_pCommands = m_screenCanvas.get();
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::StopDrawing() {
  if (m_canvasWindow) m_canvasWindow->ForgetView();
}

PelloraMainFrame::PelloraMainFrame() : m_core(std::make_unique<CMainFrame>()) {
  // This slot needs no window, so it can be set before the frame exists. Slots that capture this
  // are filled in CreateFrame.
  m_core->m_dialogs.variableManager = [] {
    VariableManagerDlg dialog;
    dialog.DoModal();
  };
}

PelloraMainFrame::~PelloraMainFrame() {
  // Only a frame whose creation finished writes its placement, so a failed start leaves the saved
  // layout untouched.
  if (m_created) SavePlacement();
  if (g_mainFrame == this) g_mainFrame = nullptr;
  if (GetCanvasFrame() == m_canvasFrame.get()) SetCanvasFrame(nullptr);
  // The history dialog goes with the frame's children, after the core.
  m_core->m_pHistoryDlg = nullptr;
  // Detaches the AUI manager from this frame before the frame's windows are destroyed.
  m_aui.UnInit();
}

PelloraMainFrame* PelloraMainFrame::Instance() { return g_mainFrame; }

bool PelloraMainFrame::CreateFrame() {
  if (!wxFrame::Create(nullptr, wxID_ANY, wxString(LoadLangString(7068)), wxDefaultPosition, wxSize(1280, 860)))
    return false;
  // Set before the core's OnCreate, so code that calls Instance() during creation already finds
  // the frame.
  g_mainFrame = this;
  m_aui.SetManagedWindow(this);
  m_aui.SetFlags(wxAUI_MGR_DEFAULT | wxAUI_MGR_ALLOW_ACTIVE_PANE | wxAUI_MGR_LIVE_RESIZE);
  m_dockArt = new CaptionDockArt();
  m_aui.SetArtProvider(m_dockArt);

  Bind(wxEVT_MENU, &PelloraMainFrame::OnMenu, this);
  Bind(wxEVT_UPDATE_UI, &PelloraMainFrame::OnUpdateUi, this);
  m_aui.Bind(wxEVT_AUI_PANE_CLOSE, &PelloraMainFrame::OnPaneClose, this);

  m_canvasFrame = std::make_unique<MainFrameCanvasFrame>(*this);
  // Registered before OnCreate, because canvases built during creation may call back into the
  // frame's zoom.
  SetCanvasFrame(m_canvasFrame.get());
  RegisterVariableEditors();
  RegisterItemEditors();
  // Templates and the data manager: their dialogs and the panes they reach.
  InstallTemplateCommands(*this);
  // Returns false when the dialog is cancelled, and only on OK is *choice written. The look
  // callback applies a look at once while the dialog is still open.
  m_core->m_dialogs.settings = [this](SettingsChoice* choice) {
    SettingDlg dialog([this](UINT look) { m_core->OnApplicationLook(look); }, theApp.m_nAppLook);
    if (RunSettingDialog(dialog, this) != pellora::ui::IDOK) return false;
    *choice = SettingsChoice{dialog.m_nSkin, dialog.m_nLook, dialog.m_nLanguageIndex};
    return true;
  };

  // The screen of the page shown now: Viewer Info names its app and version.
  m_core->m_activeScreenInfo = [this](ActiveScreenInfo* info) {
    CChildFrame* page = GetActivePage();
    auto* document = page ? dynamic_cast<CVerraneDoc*>(page->GetDocument()) : nullptr;
    if (!document) return false;
    const HistoryScreen screen = document->GetHistoryScreen();
    info->appSeq = screen.projectSeq;
    info->versionName = screen.versionName;
    return true;
  };

  // The core returns 0 on success, and any other value fails the whole creation. m_created then
  // stays false, so the destructor saves no placement.
  if (m_core->OnCreate(this) != 0) return false;
  SetUpAccelerators();
  m_created = true;
  return true;
}

wxWindow* PelloraMainFrame::GetPane(int index) const {
  return index >= 0 && index < PANE_COUNT ? m_panes[index] : nullptr;
}

// Empty slots are skipped, so a null window never matches and the result is -1 for any window that
// is not one of the panes.
int PelloraMainFrame::PaneIndexOf(wxWindow* window) const {
  for (int i = 0; i < PANE_COUNT; ++i)
    if (m_panes[i] && m_panes[i] == window) return i;
  return -1;
}

void PelloraMainFrame::RaiseToForeground() {
  // GTK's raise also shows a window: the frame stays hidden until the
  // application shows it.
  if (IsShown()) Raise();
}

void PelloraMainFrame::SetFrameIcon(int iconId) {
  wxImage image = ResourceWxImage("ICON", iconId);
  // A missing icon resource leaves the current icon as it is.
  if (!image.IsOk()) return;
  wxIcon icon;
  icon.CopyFromBitmap(wxBitmap(image));
  SetIcon(icon);
}

bool PelloraMainFrame::CreateScreenArea() {
  m_notebook = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                     wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_WINDOWLIST_BUTTON);
  // The name "screens" is one of those RestorePlacement requires in a saved layout.
  m_aui.AddPane(m_notebook, wxAuiPaneInfo().Name("screens").CenterPane().PaneBorder(false));
  m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
    // Skip lets the notebook finish its own handling of the change before the frame follows the
    // new selection.
    event.Skip();
    FollowNotebookSelection();
  });
  // A screen closes as its document does: the template takes it away.
  m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, [this](wxAuiNotebookEvent& event) {
    auto* page = dynamic_cast<CChildFrame*>(m_notebook->GetPage(static_cast<size_t>(event.GetSelection())));
    if (page && page->GetDocument() && page->GetDocument()->GetDocTemplate()) {
      // Vetoing keeps the notebook from deleting the page itself. If SaveModified returns false,
      // the document and its page stay open. Pages without a document or template close normally.
      event.Veto();
      CDocument* document = page->GetDocument();
      if (document->SaveModified()) document->GetDocTemplate()->CloseDocument(document);
    }
  });
  return true;
}

RibbonTarget* PelloraMainFrame::CreateRibbon() {
  m_ribbon = new MainFrameRibbon(this);
  m_ribbon->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, [this](wxRibbonButtonBarEvent& event) {
    // Resent as a menu event with the button's id, so a ribbon click takes the same route through
    // OnMenu as a menu item or an accelerator.
    wxCommandEvent command(wxEVT_MENU, event.GetId());
    command.SetEventObject(this);
    ProcessWindowEvent(command);
    m_ribbon->ForgetHoverIfLeft(event.GetBar());
  });
  return m_ribbon;
}

namespace {

// The frame's undo over the history's groups.
class HistoryGroups : public pellora::shell::FrameHistory {
 public:
  explicit HistoryGroups(HistoryDlg& history) : m_history(history) {}
  // The newest group of the active document: an undo never reaches into
  // another open document, nor takes back what another one could undo.
  int GetGroup() const override { return m_history.GetNewestUndoableGroup(); }
  void SetGroup(int group) override { m_history.LowerGroupCounter(group); }
  void UndoGroup(int group) override { m_history.UndoGroup(group); }
  void DiscardGroup(int group) override { m_history.DiscardGroup(group); }

 private:
  HistoryDlg& m_history;
};

// The object combo's view of the active screen.
class ActiveScreenForCombo : public ObjectComboCanvas {
 public:
  // Every call looks up the active canvas afresh, so no stored pointer goes stale when pages
  // change. Each method does nothing when no screen is active.
  CUIComponentList* GetComponentList() override {
    ActiveCanvas* canvas = GetActiveCanvas();
    CScreenData* screen = canvas ? canvas->GetScreenData() : nullptr;
    return screen ? screen->m_pComponentList : nullptr;
  }
  void InitProperty() override {
    if (ActiveCanvas* canvas = GetActiveCanvas()) canvas->InitProperty();
  }
  void RefreshProperties() override {
    if (ActiveCanvas* canvas = GetActiveCanvas()) canvas->RefreshProperties();
  }
  void Invalidate() override {
    if (ActiveCanvas* canvas = GetActiveCanvas()) canvas->Invalidate();
  }
  void SelectionChanging() override {
    if (ActiveCanvas* canvas = GetActiveCanvas()) canvas->SelectionChanging();
  }
  void SelectionChanged() override {
    if (ActiveCanvas* canvas = GetActiveCanvas()) canvas->SelectionChanged();
  }
};

}  // namespace

bool PelloraMainFrame::CreateHistoryDialog() {
  m_historyDialog = new HistoryDialog(this);
  // The adapter belongs to the frame, and the core holds only a plain pointer to it.
  m_historyGroups = std::make_unique<HistoryGroups>(m_historyDialog->GetHistory());
  m_core->m_pHistoryDlg = m_historyGroups.get();
  return true;
}

StatusBarTarget* PelloraMainFrame::CreateRibbonStatusBar() {
  m_statusBar = new MainFrameStatusBar(this, [this] {
    // The zoom is sent as an ID_ZOOM_SLIDER menu command, so it reaches the core's OnCommand
    // through OnMenu.
    wxCommandEvent command(wxEVT_MENU, static_cast<int>(ID_ZOOM_SLIDER));
    command.SetEventObject(this);
    ProcessWindowEvent(command);
  });
  SetStatusBar(m_statusBar);
  // Menu and tool help stays out of the message pane.
  SetStatusBarPane(-1);
  return m_statusBar;
}

bool PelloraMainFrame::CreatePane(const PaneSpec& spec) {
  // A spec with an out-of-range index creates nothing.
  if (spec.index < 0 || spec.index >= PANE_COUNT) return false;
  wxPanel* panel = nullptr;
  if (spec.index == PANE_PROPERTIES) {
    auto* properties = new CPropertiesWnd(this, static_cast<int>(spec.controlId));
    // One object is shared by every call. The combo's source returns it only while an active
    // canvas exists, so the combo never sees a screen that isn't there.
    static ActiveScreenForCombo activeScreen;
    properties->GetObjectCombo().SetCanvasSource(
        []() -> ObjectComboCanvas* { return ::GetActiveCanvas() ? &activeScreen : nullptr; });
    panel = properties;
  } else if (spec.index == PANE_APPS) {
    m_projectPane = new CProjectWndWx(this, static_cast<int>(spec.controlId));
    panel = m_projectPane;
    CProjectWnd& apps = m_projectPane->Core();
    // These lambdas capture references to the pane's core object, which lives as long as the pane
    // window.
    m_core->m_panes.readProjectList = [&apps] { apps.ReadProjectList(); };
    m_core->m_panes.clearApps = [&apps] { apps.Clear(); };
    m_core->m_dialogs.newApp = [&apps] { apps.OnAddProjectCreate(); };
    m_core->m_dialogs.workManager = [&apps] { apps.OnWorkManager(); };
    m_core->m_dialogs.viewerInfo = [this](const std::wstring& id, const std::wstring& code,
                                          const std::wstring& version) {
      RunViewerInfoDialog(this, ViewerPageAddress(g_strWebHost, g_nWebPort, id, code, version));
    };
    apps.onDocumentTitleChanged = [this](CDocument& document) { RenameScreenPage(document); };
    apps.GetTree().onScreenOpened = [this](CDocument&) {
      // A newly opened screen starts at 100% zoom. The slider is moved only if it has been added.
      if (m_core->GetStatusBar().HasSlider()) m_core->GetStatusBar().SetSliderPos(100);
      m_core->GetStatusBar().SetZoomText(L"100%");
    };
  } else if (spec.index == PANE_PALETTE) {
    // The component palette.
    auto* palette = new CComponentWndWx(this, static_cast<int>(spec.controlId));
    palette->Core().postTogglePane = [this](int pane) { PostTogglePane(pane); };
    panel = palette;
  } else if (spec.index == PANE_MEDIA) {
    // --- The resource pane: the apps pane's choice of app fills it ---
    m_resourcePane = new CResourceWndWx(this, static_cast<int>(spec.controlId));
    panel = m_resourcePane;
    CResourceWnd& resources = m_resourcePane->Core();
    m_core->m_panes.clearMedia = [&resources] { resources.Clear(); };
    // The resources are linked to the apps tree only if the apps pane was created first. Otherwise
    // m_projectPane is still null and the link is skipped.
    if (m_projectPane) {
      CProjectTreeCtrl& apps = m_projectPane->Core().GetTree();
      resources.SetProjectTree(&apps);
      apps.onInitResource = [&resources](ProjectTreeItemData* app) {
        // A null item, meaning no app is chosen, leaves the resource pane as it is.
        if (app) resources.ShowAppResources(*app);
      };
    }
  } else {
    // Any pane index without its own window gets a blank white panel of the spec's size.
    panel = new wxPanel(this, static_cast<int>(spec.controlId), wxDefaultPosition, wxSize(spec.width, spec.height));
    panel->SetBackgroundColour(*wxWHITE);
  }
  m_panes[spec.index] = panel;
  m_paneSpecs[spec.index] = spec;
  // wxAUI cannot put panes together as tabs: a pane that would be a tab of
  // another is stacked under it.
  wxAuiPaneInfo info;
  // All panes share layer 1, row 0. Position 1 places a pane under the one at position 0 on the
  // same side. For example, a spec with tabbedUnder of 0 or more ends up below the first pane of
  // that side.
  info.Name(PaneName(spec.index))
      .Caption(wxString(LoadLangString(spec.captionId)))
      .BestSize(spec.width, spec.height)
      .MinSize(120, 100)
      .FloatingSize(spec.width, spec.height + 60)
      .Layer(1)
      .Row(0)
      .Position(spec.tabbedUnder < 0 ? 0 : 1)
      .CloseButton(true)
      .MaximizeButton(false)
      .PinButton(false);
  if (spec.left)
    info.Left();
  else
    info.Right();
  return m_aui.AddPane(panel, info);
}

void PelloraMainFrame::SetPaneIcon(int index, int iconId) {
  wxWindow* pane = GetPane(index);
  wxImage image = ResourceWxImage("ICON", iconId);
  // Does nothing if the pane has not been created or the icon fails to load.
  if (pane && image.IsOk()) m_aui.GetPane(pane).Icon(wxBitmap(image));
}

void PelloraMainFrame::DockPanes() {
  if (m_ribbon) {
    m_ribbon->Realize();
    // Layer 10 puts the ribbon outside the panes' layer 1, across the top. Its minimum height is
    // its best height, so the labels are never clipped.
    m_aui.AddPane(m_ribbon, wxAuiPaneInfo()
                                .Name("ribbon")
                                .Top()
                                .Layer(10)
                                .CaptionVisible(false)
                                .PaneBorder(false)
                                .Floatable(false)
                                .Movable(false)
                                .Dockable(false)
                                .CloseButton(false)
                                .Resizable(false)
                                .MinSize(-1, m_ribbon->GetBestSize().GetHeight()));
  }
  // Before anything can run the queued toggle of all panes.
  RestorePlacement();
  // A single Update applies the docking, the restored layout and the captions together.
  m_aui.Update();
}

void PelloraMainFrame::SetTitle(const std::wstring& title) { wxFrame::SetTitle(wxString(title)); }

void PelloraMainFrame::ShowPane(int index, bool show, bool activate) {
  wxWindow* pane = GetPane(index);
  if (!pane) return;
  // Every call runs Update so the change shows at once. Focus moves only when the pane is shown
  // and activate is set.
  m_aui.GetPane(pane).Show(show);
  m_aui.Update();
  if (show && activate) pane->SetFocus();
}

void PelloraMainFrame::PostTogglePane(int index) {
  // CallAfter runs the toggle once the current event has been handled, so a pane can ask for panes
  // to be toggled from inside its own handler.
  CallAfter([this, index] { m_core->OnTogglePane(index); });
}

void PelloraMainFrame::ApplyLook(LookScheme scheme) {
  const LookColors colors = LookColorsOf(scheme);
  if (m_dockArt) m_dockArt->ApplyLook(colors);
  if (m_ribbon) m_ribbon->ApplyLook(scheme);
  if (m_aui.GetManagedWindow()) m_aui.Update();
  Refresh();
}

FrameCanvas* PelloraMainFrame::GetActiveCanvas() {
  CChildFrame* page = GetActivePage();
  // Null when no page is shown or the shown page has no canvas.
  return page ? page->m_pCanvas : nullptr;
}

CChildFrame* PelloraMainFrame::AddScreenPage(CDocument& document, CView* view) {
  if (!m_notebook) return nullptr;
  auto* page = new CChildFrame(m_notebook, &document, view);
  m_pages.Add(page);
  // Passing true selects the new page. The explicit FollowNotebookSelection call then makes it the
  // page shown even if no page-changed event arrives.
  m_notebook->AddPage(page, wxString(document.GetTitle()), true);
  FollowNotebookSelection();
  return page;
}

void PelloraMainFrame::RemoveScreenPage(CDocument& document) {
  if (!m_notebook) return;
  for (size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* page = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    if (page && page->GetDocument() == &document) {
      // The view is deactivated only when BeginRemove returns true. StopDrawing runs before
      // DeletePage destroys the page, so its canvas draws nothing more while going. EndRemove is
      // called after the page is deleted.
      if (m_pages.BeginRemove(page) && page->m_pVerraneView) page->m_pVerraneView->OnActivateView(FALSE);
      page->StopDrawing();
      m_notebook->DeletePage(i);
      m_pages.EndRemove(page);
      // The page the notebook now selects, if any, becomes the page shown. Only the first page of
      // the document is removed.
      FollowNotebookSelection();
      return;
    }
  }
}

void PelloraMainFrame::FollowNotebookSelection() {
  if (!m_notebook) return;
  const int selection = m_notebook->GetSelection();
  // An empty notebook returns -1 here, and nothing changes.
  if (selection < 0 || static_cast<size_t>(selection) >= m_notebook->GetPageCount()) return;
  ShowPage(dynamic_cast<CChildFrame*>(m_notebook->GetPage(static_cast<size_t>(selection))));
}

void PelloraMainFrame::ShowPage(CChildFrame* page) {
  CChildFrame* before = m_pages.Show(page);
  if (m_pages.GetShown() == before) return;
  // The view going to the back is deactivated before the new one is activated.
  if (before && before->m_pVerraneView) before->m_pVerraneView->OnActivateView(FALSE);
  if (page->m_pVerraneView) page->m_pVerraneView->OnActivateView(TRUE);
  if (VerraneCanvasWindow* window = page->GetCanvasWindow()) window->UpdateTabTitle();
}

void PelloraMainFrame::RenameScreenPage(CDocument& document) {
  if (!m_notebook) return;
  for (size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* page = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    // Unlike ActivateScreenPage, which stops at the first match, this renames every page of the
    // document.
    if (page && page->GetDocument() == &document) m_notebook->SetPageText(i, wxString(document.GetTitle()));
  }
}

void PelloraMainFrame::ActivateScreenPage(CDocument& document) {
  if (!m_notebook) return;
  for (size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* page = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    if (page && page->GetDocument() == &document) {
      m_notebook->SetSelection(i);
      return;
    }
  }
}

CChildFrame* PelloraMainFrame::GetActivePage() const { return m_pages.GetShown(); }

void PelloraMainFrame::OnMenu(wxCommandEvent& event) {
  const UINT id = static_cast<UINT>(event.GetId());
  // Pane cycling is handled before the core sees the command.
  if (id == ID_NEXT_PANE || id == ID_PREV_PANE) {
    FocusNextPane(id == ID_NEXT_PANE ? 1 : -1);
    return;
  }
  // The first handler that claims the id ends the search. Skip lets wx go on looking for a handler
  // only when none did.
  if (m_core->OnCommand(id)) return;
  // The apps tree's context menus.
  if (m_projectPane && m_projectPane->Core().OnCommand(id)) return;
  // --- The resource tree's context menu ---
  if (m_resourcePane && m_resourcePane->Core().OnCommand(id)) return;
  CChildFrame* page = GetActivePage();
  if (page && page->m_pCommands && page->m_pCommands->OnCommand(id)) return;
  event.Skip();
}

void PelloraMainFrame::OnUpdateUi(wxUpdateUIEvent& event) {
  const UINT id = static_cast<UINT>(event.GetId());
  // --- The resource tree's commands are enabled by its selection ---
  bool resourceEnabled = false;
  // While the resource pane claims an id, its enabling alone decides, and neither the core nor the
  // page is asked.
  if (m_resourcePane && m_resourcePane->Core().OnUpdateCommand(id, &resourceEnabled)) {
    event.Enable(resourceEnabled);
    return;
  }
  CommandUi ui = m_core->OnUpdateCommand(id);
  if (!ui.known) {
    CChildFrame* page = GetActivePage();
    if (!page || !page->m_pCommands || !page->m_pCommands->OnUpdateCommand(id, &ui)) {
      event.Skip();
      return;
    }
  }
  event.Enable(ui.enabled);
  // Only pane toggles, radio items and items reported as checked are given a check state, so plain
  // commands are not turned into check items. A hidden pane's toggle still gets Check(false),
  // which clears its mark.
  if (PaneIndexOfWindowCommand(id) >= 0 || ui.radio || ui.checked) event.Check(ui.checked);
}

void PelloraMainFrame::OnPaneClose(wxAuiManagerEvent& event) {
  // The close box hides the pane the way its Window command does.
  event.Veto();
  const int index = event.GetPane() ? PaneIndexOf(event.GetPane()->window) : -1;
  m_core->OnCloseMiniFrame(index);
}

void PelloraMainFrame::FocusNextPane(int step) {
  // Focus cycles through the notebook first, then through the shown panes in a fixed order: apps,
  // media, palette, properties.
  std::vector<wxWindow*> order{m_notebook};
  for (int index : {PANE_APPS, PANE_MEDIA, PANE_PALETTE, PANE_PROPERTIES})
    if (m_panes[index] && m_aui.GetPane(m_panes[index]).IsShown()) order.push_back(m_panes[index]);
  wxWindow* focus = FindFocus();
  int at = -1;
  for (size_t i = 0; i < order.size(); ++i)
    for (wxWindow* w = focus; w; w = w->GetParent())
      if (w == order[i]) at = static_cast<int>(i);
  const int count = static_cast<int>(order.size());
  // The sum is taken modulo count twice because C++ % keeps the sign of a negative value. For
  // example, with at 0, step -1 and count 3: (-1 % 3 + 3) % 3 = 2, the last window. If focus is in
  // none of the windows, the notebook (0) gets it.
  const int next = at < 0 ? 0 : ((at + step) % count + count) % count;
  if (order[next]) order[next]->SetFocus();
}

void PelloraMainFrame::SetUpAccelerators() {
  std::vector<wxAcceleratorEntry> entries;
  for (const Accelerator& a : MainFrameAccelerators()) {
    int flags = wxACCEL_NORMAL;
    if (a.modifiers & ACCEL_CTRL) flags |= wxACCEL_CTRL;
    if (a.modifiers & ACCEL_SHIFT) flags |= wxACCEL_SHIFT;
    if (a.modifiers & ACCEL_ALT) flags |= wxACCEL_ALT;
    // The command id becomes the menu event id, so accelerators also arrive at OnMenu.
    entries.emplace_back(flags, WxKeyOf(a.key), static_cast<int>(a.command));
  }
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

void PelloraMainFrame::RestorePlacement() {
  if (auto placement = ParseWindowPlacement(ReadSettingText(kSettingWindowPlacement))) {
    // Without a readable saved placement, the window keeps its created size and is centred.
    SetSize(placement->x, placement->y, placement->width, placement->height);
    if (placement->maximized) Maximize(true);
  } else {
    Centre();
  }
  const wxString layout(ReadSettingText(kSettingPaneLayout));
  // A layout of other panes (an older program) is left unused.
  bool complete = !layout.empty();
  // Each name must appear as "name=<pane>;", in the form a wxAUI perspective string uses, so a
  // layout that lacks any of the six panes is ignored and the default docking stays.
  for (const char* name : {"screens", "ribbon", "apps", "media", "properties", "palette"})
    complete = complete && layout.Contains(wxString("name=") + name + ";");
  if (!complete) return;
  // Passing false defers the update to the single Update in DockPanes.
  m_aui.LoadPerspective(layout, false);
  // The ribbon is as tall as this start's texts need: a layout saved under
  // another language (Korean labels are taller) would cut them.
  if (m_ribbon) {
    const int height = m_ribbon->GetBestSize().GetHeight();
    // The best size is set as well as the minimum, because the loaded layout carries its own
    // ribbon size.
    m_aui.GetPane(m_ribbon).MinSize(-1, height).BestSize(-1, height);
  }
  // Every pane starts shown (its flag is 1), under its caption in the
  // language of this start.
  for (int index = 0; index < PANE_COUNT; ++index)
    if (m_panes[index])
      m_aui.GetPane(m_panes[index]).Caption(wxString(LoadLangString(m_paneSpecs[index].captionId))).Show(true);
}

void PelloraMainFrame::SavePlacement() {
  WindowPlacement placement;
  placement.maximized = IsMaximized();
  const wxRect rect = GetRect();
  placement.x = rect.x;
  placement.y = rect.y;
  placement.width = rect.width;
  placement.height = rect.height;
  WriteSettingText(kSettingWindowPlacement, FormatWindowPlacement(placement));
  // Written under the same two keys that RestorePlacement reads.
  WriteSettingText(kSettingPaneLayout, m_aui.SavePerspective().ToStdWstring());
}
