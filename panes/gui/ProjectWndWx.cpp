/*
 * Hosts the project pane in wxWidgets: a splitter with the project tree above a painted app panel,
 * or a centred text while nothing is loaded. Tree input goes through a WxTreeCtrl adapter to the
 * CProjectWnd core, except while a screen is dragged. During a drag, mouse, key, capture-loss and
 * timer events are fed to ProjectDragMachine instead. Each machine step returns DragActions, which
 * Apply turns into image repaints, timer starts and stops, and finally a drop on the core's tree.
 * The core is released before the child windows are destroyed.
 */
#include "panes/gui/ProjectWndWx.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/sizer.h>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/gui/SplitterWx.h"
#include "panes/gui/ProjectDialogsWx.h"
#include "platform/gfx/Graphics.h"
#include "platform/gui/ScreenTreeImages.h"
#include "platform/ui.h"

namespace {

// Maps the wx arrow, Delete and Escape codes onto the virtual key values that the tree core and
// the drag machine test for; any other key passes through as its own wx code.
int VirtualKeyOf(const wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_LEFT: return CProjectTreeCtrl::VK_LEFT;
    case WXK_UP: return CProjectTreeCtrl::VK_UP;
    case WXK_RIGHT: return CProjectTreeCtrl::VK_RIGHT;
    case WXK_DOWN: return CProjectTreeCtrl::VK_DOWN;
    case WXK_DELETE: return CProjectTreeCtrl::VK_DELETE;
    case WXK_ESCAPE: return ProjectDragMachine::VK_ESCAPE;
    default: return event.GetKeyCode();
  }
}

}  // namespace

CProjectSubPanelWx::CProjectSubPanelWx(wxWindow* parent, CProjectSubTreeCtrl& core)
    : wxWindow(parent, CProjectWnd::IDC_PROJECT_SUBTREE, wxDefaultPosition, wxSize(-1, 60), wxFULL_REPAINT_ON_RESIZE),
      m_core(core) {
  // Needed by wxAutoBufferedPaintDC; the paint handler clears to white itself, so wx does no
  // separate erase.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CProjectSubPanelWx::OnPaint, this);
  Bind(wxEVT_MOTION, &CProjectSubPanelWx::OnMotion, this);
  Bind(wxEVT_LEFT_DOWN, &CProjectSubPanelWx::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CProjectSubPanelWx::OnLeftUp, this);
  // The core is told of the focus; Skip lets wx carry on with its default focus handling.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    m_core.OnSetFocus();
    event.Skip();
  });
}

void CProjectSubPanelWx::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // The white clear happens before this test, so a panel the core does not show stays blank white.
  if (!m_core.m_bShown) return;
  // The context's native handle is used as a cairo_t for the core's Graphics wrapper; if no
  // context or handle is obtained the panel stays white.
  std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(dc));
  auto* cr = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
  if (!cr) return;
  pellora::gfx::Graphics graphics(cr);
  const wxSize size = GetClientSize();
  // The core gets the whole client size and lays out its own content inside it.
  m_core.OnPaint(&graphics, size.x, size.y);
}

void CProjectSubPanelWx::OnMotion(wxMouseEvent& event) {
  // The question-arrow cursor marks the core's icon; wxNullCursor restores the default cursor
  // everywhere else.
  SetCursor(m_core.IsOverIcon(event.GetX(), event.GetY()) ? wxCursor(wxCURSOR_QUESTION_ARROW) : wxNullCursor);
  event.Skip();
}

void CProjectSubPanelWx::OnLeftDown(wxMouseEvent& event) {
  m_core.OnLButtonDown(event.GetX(), event.GetY());
  // Taking focus after the core's click fires the focus handler bound above, so the core also sees
  // the focus change.
  SetFocus();
  event.Skip();
}

void CProjectSubPanelWx::OnLeftUp(wxMouseEvent& event) {
  // A release over the icon opens the viewer info dialog with the address the core builds from the
  // global web host and port.
  if (m_core.IsOverIcon(event.GetX(), event.GetY()))
    RunViewerInfoDialog(this, m_core.GetViewerAddress(g_strWebHost, g_nWebPort));
  event.Skip();
}

CProjectWndWx::CProjectWndWx(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id), m_hoverTimer(this, ProjectDragMachine::HOVER_TIMER),
      m_scrollTimer(this, ProjectDragMachine::SCROLL_TIMER) {
  SetBackgroundColour(*wxWHITE);
  m_splitter = new CSSplitterWx(this);
  m_tree = new wxTreeCtrl(m_splitter, CProjectWnd::IDC_PROJECT_TREE, wxDefaultPosition, wxDefaultSize,
                          wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_NONE);
  // The image list is a member, and SetImageList does not take ownership, so the list must outlive
  // the tree.
  FillScreenTreeImages(m_images);
  m_tree->SetImageList(&m_images);
  // The core is built on the adapter and keeps using it, so the adapter is made first and the
  // destructor releases it after the core.
  m_adapter = std::make_unique<WxTreeCtrl>(m_tree);
  m_core = std::make_unique<CProjectWnd>(*m_adapter);
  m_core->SetWindow(this);
  // The panel paints the core's sub panel, so the core must exist before it.
  m_panel = new CProjectSubPanelWx(m_splitter, m_core->GetSubPanel());
  // The hint is shown in place of the splitter; ShowLoadedState keeps only one of the two visible.
  m_static = new wxStaticText(this, wxID_ANY, wxString(LoadLangString(8037)), wxDefaultPosition, wxDefaultSize,
                              wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_splitter, 1, wxEXPAND);
  // Both items have proportion 1, but the sizer skips hidden items, so whichever is visible fills
  // the column; the hint gets an 8 pixel top margin.
  column->Add(m_static, 1, wxEXPAND | wxTOP, 8);
  SetSizer(column);
  // Tree on top, app panel below.
  m_splitter->SetHorizontal(m_tree, m_panel);

  // These handlers are bound on the tree itself, so they run before its own handling and can
  // swallow input by not calling Skip.
  m_tree->Bind(wxEVT_LEFT_DOWN, &CProjectWndWx::OnTreeLeftDown, this);
  m_tree->Bind(wxEVT_LEFT_UP, &CProjectWndWx::OnTreeLeftUp, this);
  m_tree->Bind(wxEVT_LEFT_DCLICK, &CProjectWndWx::OnTreeDoubleClick, this);
  m_tree->Bind(wxEVT_MOTION, &CProjectWndWx::OnTreeMotion, this);
  m_tree->Bind(wxEVT_KEY_DOWN, &CProjectWndWx::OnTreeKeyDown, this);
  m_tree->Bind(wxEVT_KEY_UP, &CProjectWndWx::OnTreeKeyUp, this);
  m_tree->Bind(wxEVT_CONTEXT_MENU, &CProjectWndWx::OnTreeContextMenu, this);
  m_tree->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CProjectWndWx::OnCaptureLost, this);
  m_tree->Bind(wxEVT_TREE_BEGIN_DRAG, &CProjectWndWx::OnBeginDrag, this);
  // After whatever moved the selection has finished its own work: the
  // rows and the app panel follow the node selected now, by any path.
  m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
    CallAfter([this] { m_core->GetTree().OnSelectionChanged(); });
    event.Skip();
    InvalidateSubPanel();
  });
  // Both drag timers post to this panel and are told apart by their ids in OnDragTimer.
  Bind(wxEVT_TIMER, &CProjectWndWx::OnDragTimer, this);
  // Starts with the hint shown and the splitter hidden until something is loaded.
  ShowLoadedState(false);
}

CProjectWndWx::~CProjectWndWx() {
  // The timers stop first so no tick reaches the drag code during teardown.
  m_hoverTimer.Stop();
  m_scrollTimer.Stop();
  // The tree window goes before the core that points into its items.
  m_core->Clear();
  // The core goes before the adapter it was built on, and both go before DestroyChildren removes
  // the tree and panel windows.
  m_core.reset();
  m_adapter.reset();
  DestroyChildren();
}

void CProjectWndWx::PostDeleteSelectedNode() {
  // Deferred with CallAfter, so the core acts only after the current event handler has returned.
  CallAfter([this] { m_core->OnDeleteSelectedNode(); });
}

void CProjectWndWx::PostRefreshProperty() {
  CallAfter([this] { m_core->GetTree().OnRefreshProperty(); });
}

// Toggles which of splitter and hint the sizer lays out; Layout recomputes the column and Refresh
// repaints it.
void CProjectWndWx::ShowLoadedState(bool loaded) {
  m_splitter->Show(loaded);
  m_static->Show(!loaded);
  Layout();
  Refresh();
}

void CProjectWndWx::InvalidateSubPanel() { m_panel->Refresh(); }

// Each method forwards to the global dialog function of the same name, with this window as parent;
// the leading :: selects the free function over the member.
int CProjectWndWx::RunServiceNewDialog(CServiceNewDlg& dialog) { return ::RunServiceNewDialog(this, dialog); }
int CProjectWndWx::RunVersionNewDialog(CVersionNewDlg& dialog) { return ::RunVersionNewDialog(this, dialog); }
int CProjectWndWx::RunScreenNewDialog(CScreenNewDlg& dialog) { return ::RunScreenNewDialog(this, dialog); }

void CProjectWndWx::OnTreeLeftDown(wxMouseEvent& event) {
  // During a drag the click goes only to the machine and, without Skip, not to the tree; otherwise
  // the core sees it first and Skip lets the tree select as usual.
  if (m_drag.IsDragging()) {
    Apply(m_drag.OnButton());
    return;
  }
  m_core->GetTree().OnLButtonDown(event.GetX(), event.GetY());
  event.Skip();
}

void CProjectWndWx::OnTreeLeftUp(wxMouseEvent& event) {
  // A release during a drag is also a button event for the machine.
  if (m_drag.IsDragging()) {
    Apply(m_drag.OnButton());
    return;
  }
  event.Skip();
}

void CProjectWndWx::OnTreeDoubleClick(wxMouseEvent& event) {
  // Without Skip the tree's default double-click handling never runs; during a drag the core does
  // not see the click either.
  if (m_drag.IsDragging()) return;
  m_core->GetTree().OnLButtonDblClk(event.GetX(), event.GetY());
}

void CProjectWndWx::OnTreeMotion(wxMouseEvent& event) {
  if (!m_drag.IsDragging()) {
    event.Skip();
    return;
  }
  const DragActions actions = m_drag.OnMouseMove(event.GetX(), event.GetY());
  // The image follows the pointer unless this move ended the drag, because Apply then destroys the
  // image.
  if (m_dragImage && !actions.ended) m_dragImage->Move(event.GetPosition());
  Apply(actions);
}

void CProjectWndWx::OnTreeKeyDown(wxKeyEvent& event) {
  if (m_drag.IsDragging()) {
    // Every key is swallowed; Escape ends the drag.
    Apply(m_drag.OnKeyDown(VirtualKeyOf(event)));
    return;
  }
  // Skip only when the core did not consume the key, so the tree's own navigation runs for the
  // keys the core leaves.
  if (m_core->GetTree().OnKeyDown(VirtualKeyOf(event))) return;
  event.Skip();
}

void CProjectWndWx::OnTreeKeyUp(wxKeyEvent& event) {
  // Key ups are always passed on; the core sees them only outside a drag.
  if (!m_drag.IsDragging()) m_core->GetTree().OnKeyUp(VirtualKeyOf(event));
  event.Skip();
}

void CProjectWndWx::OnTreeContextMenu(wxContextMenuEvent& event) {
  wxPoint screen = event.GetPosition();
  // A menu raised from the keyboard has wxDefaultPosition, so the current mouse position is used
  // instead.
  if (screen == wxDefaultPosition) screen = wxGetMousePosition();
  const wxPoint client = m_tree->ScreenToClient(screen);
  // The core gets the point both in screen coordinates and in the tree's client coordinates.
  m_core->OnContextMenu(screen.x, screen.y, client.x, client.y);
}

void CProjectWndWx::OnBeginDrag(wxTreeEvent& event) {
  // The generic tree's own drag is never allowed: the move is ours.
  HTREEITEM item = WxTreeCtrl::H(event.GetItem());
  ProjectTreeItemData* data = GetNodeData(*m_adapter, item);
  // No second move while one is on its way to the service.
  if (g_bUIMoveBusy) return;
  // Only non-root screen nodes can be dragged; a missing item or missing node data also stops the
  // drag.
  if (!item || !data || data->nodeType != NODE_SCREEN || item == m_adapter->GetRootItem()) return;
  // No drag starts while the tree or any other window holds the mouse capture.
  if (m_tree->HasCapture() || wxWindow::GetCapture()) return;
  if (!m_drag.Begin(*m_adapter, item)) return;
  // Kept so that Apply can tell the dragged item from the drop target when the drag ends.
  m_dragged = item;
  wxTreeItemId dragId = event.GetItem();
  m_dragImage = std::make_unique<wxGenericDragImage>(*m_tree, dragId);
  const wxPoint start = event.GetPoint();
  wxRect text;
  m_tree->GetBoundingRect(event.GetItem(), text, true);
  // The image starts one indent left of the label text, so the hot spot is the click relative to
  // that corner; e.g. a click at (60,25) on text at (40,20) with indent 16 gives (36,5).
  const wxPoint hotSpot(start.x - (text.x - static_cast<int>(m_tree->GetIndent())), start.y - text.y);
  // If the image cannot start, the machine is ended as if the capture was lost, so no drag is left
  // half set up.
  if (!m_dragImage->BeginDrag(hotSpot, m_tree)) {
    m_dragImage.reset();
    Apply(m_drag.OnCaptureLost());
    return;
  }
  // The drag image holds the capture from here on.
  m_dragImage->Show();
  m_dragImage->Move(start);
}

void CProjectWndWx::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // Losing the capture mid-drag cancels through the machine.
  if (m_drag.IsDragging()) Apply(m_drag.OnCaptureLost());
}

void CProjectWndWx::OnDragTimer(wxTimerEvent& event) {
  if (!m_drag.IsDragging()) return;
  // The hover timer fires once; the scroll timer repeats and reads the pointer position itself,
  // since a still mouse sends no motion events.
  if (event.GetId() == ProjectDragMachine::HOVER_TIMER) {
    Apply(m_drag.OnHoverTimer());
  } else {
    const wxPoint point = m_tree->ScreenToClient(wxGetMousePosition());
    Apply(m_drag.OnScrollTimer(point.x, point.y));
  }
}

void CProjectWndWx::Apply(const DragActions& actions) {
  // The image is hidden while the tree repaints, then drawn again on top of the fresh content.
  if (actions.hideImage && m_dragImage) {
    m_dragImage->Hide();
    m_tree->Update();
    m_dragImage->Show();
  }
  // StartOnce restarts the one-shot hover delay on every request.
  if (actions.startHoverTimer) m_hoverTimer.StartOnce(ProjectDragMachine::HOVER_MS);
  if (actions.killHoverTimer) m_hoverTimer.Stop();
  // A running scroll timer is left alone, so repeated requests do not reset its period.
  if (actions.startScrollTimer && !m_scrollTimer.IsRunning()) m_scrollTimer.Start(ProjectDragMachine::SCROLL_MS);
  if (actions.killScrollTimer) m_scrollTimer.Stop();
  // Image and timer actions apply on every step; the rest runs only once the machine reports that
  // the drag ended.
  if (!actions.ended) return;
  EndDragWindows();
  HTREEITEM dragged = m_dragged;
  // The member is cleared before DropItem, so code run by the drop finds no drag in progress.
  m_dragged = nullptr;
  // A drag with no target, or one dropped onto the dragged item itself, moves nothing.
  if (actions.target && actions.target != dragged) m_core->GetTree().DropItem(dragged, actions.target);
}

void CProjectWndWx::EndDragWindows() {
  if (m_dragImage) {
    m_dragImage->Hide();
    m_dragImage->EndDrag();
    m_dragImage.reset();
  }
  // The capture is released only if the tree still has it; wx asserts on ReleaseMouse without
  // capture.
  if (m_tree->HasCapture()) m_tree->ReleaseMouse();
  // Repaints the whole tree to remove what the drag drew on it.
  m_tree->Refresh();
}
