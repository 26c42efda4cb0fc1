/*
 * Builds the resource pane's window: a tree control above an image preview in a splitter, with the
 * CResourceWnd core driving the tree through a WxTreeCtrl adapter. Mouse and key events on the
 * tree go to the core's tree object, which decides selection, double-click, context menu and drag;
 * most handlers Skip so the native tree still reacts. A drag's state lives in three places
 * (m_dragImage, the tree's mouse capture and the core's IsDragging), and EndDragWindows clears the
 * first two on drop, on capture loss and at destruction.
 */
#include "panes/gui/ResourceWndWx.h"

#include <wx/sizer.h>

#include "appbase/gui/SplitterWx.h"
#include "appbase/gui/StaticImageWx.h"
#include "platform/gui/ScreenTreeImages.h"
#include "platform/log.h"

namespace {

// Arrow keys become the core tree's VK_ constants; any other key passes its wx code unchanged.
int VirtualKeyOf(const wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_LEFT: return CResourceTreeCtrl::VK_LEFT;
    case WXK_UP: return CResourceTreeCtrl::VK_UP;
    case WXK_RIGHT: return CResourceTreeCtrl::VK_RIGHT;
    case WXK_DOWN: return CResourceTreeCtrl::VK_DOWN;
    default: return event.GetKeyCode();
  }
}

}  // namespace

CResourceWndWx::CResourceWndWx(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {
  PLOG(2, "[%s:%d]\n");
  SetBackgroundColour(*wxWHITE);
  m_splitter = new CSSplitterWx(this);
  // With the root hidden, the core's top items show as roots; wxTR_SINGLE allows one selected
  // item.
  m_tree = new wxTreeCtrl(m_splitter, CResourceWnd::IDC_RESOURCE_TREE, wxDefaultPosition, wxDefaultSize,
                          wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE |
                              wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_NONE);
  FillScreenTreeImages(m_images);
  // SetImageList does not take ownership, so m_images, a member, must outlive the tree.
  m_tree->SetImageList(&m_images);
  // The adapter comes first because the core keeps a reference to it; the destructor resets them
  // in reverse order.
  m_adapter = std::make_unique<WxTreeCtrl>(m_tree);
  m_core = std::make_unique<CResourceWnd>(*m_adapter);
  m_core->SetWindow(this);
  // Made after the core because it shows the core's preview image; 60 pixels high.
  m_preview = new StaticImageWx(m_splitter, CResourceWnd::IDC_RESOURCE_PREVIEW, m_core->GetPreview(), wxSize(-1, 60));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_splitter, 1, wxEXPAND);
  SetSizer(column);
  m_splitter->SetHorizontal(m_tree, m_preview);
  // The core asks for the main window to repaint; the whole top-level window is refreshed without
  // erasing its background.
  m_core->onRepaintMain = [this] {
    if (wxWindow* top = wxGetTopLevelParent(this)) top->Refresh(false);
  };

  m_tree->Bind(wxEVT_LEFT_DOWN, &CResourceWndWx::OnTreeLeftDown, this);
  m_tree->Bind(wxEVT_LEFT_UP, &CResourceWndWx::OnTreeLeftUp, this);
  m_tree->Bind(wxEVT_LEFT_DCLICK, &CResourceWndWx::OnTreeDoubleClick, this);
  m_tree->Bind(wxEVT_RIGHT_DOWN, &CResourceWndWx::OnTreeRightDown, this);
  m_tree->Bind(wxEVT_MOTION, &CResourceWndWx::OnTreeMotion, this);
  m_tree->Bind(wxEVT_KEY_UP, &CResourceWndWx::OnTreeKeyUp, this);
  m_tree->Bind(wxEVT_CONTEXT_MENU, &CResourceWndWx::OnTreeContextMenu, this);
  m_tree->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CResourceWndWx::OnCaptureLost, this);
  m_tree->Bind(wxEVT_TREE_BEGIN_DRAG, &CResourceWndWx::OnBeginDrag, this);
}

CResourceWndWx::~CResourceWndWx() {
  EndDragWindows();
  // The tree window goes after the core that points into its items.
  m_core.reset();
  m_adapter.reset();
  // Children are destroyed here, before the members go, so the tree is gone before m_images, its
  // image list, is destroyed.
  DestroyChildren();
}

void CResourceWndWx::ShowTree(bool show) {
  m_tree->Show(show);
  if (show) m_tree->Update();
}

void CResourceWndWx::InvalidatePreview() { m_preview->Refresh(); }

void CResourceWndWx::OnTreeLeftDown(wxMouseEvent& event) {
  // Skipped so the native tree also selects the clicked item.
  m_core->GetTree().OnLButtonDown(event.GetX(), event.GetY());
  event.Skip();
}

void CResourceWndWx::OnTreeLeftUp(wxMouseEvent& event) {
  // Without a drag the tree handles the release itself; during a drag the event ends here.
  if (!m_core->GetTree().IsDragging()) {
    event.Skip();
    return;
  }
  // Screen coordinates, since the drop may land outside the tree.
  const wxPoint screen = m_tree->ClientToScreen(event.GetPosition());
  // Image and capture go before the core handles the drop.
  EndDragWindows();
  m_core->GetTree().OnLButtonUp(screen.x, screen.y);
}

void CResourceWndWx::OnTreeDoubleClick(wxMouseEvent& event) {
  m_core->GetTree().OnLButtonDblClk();
  event.Skip();
}

void CResourceWndWx::OnTreeRightDown(wxMouseEvent& event) {
  // Only over an item does the context menu follow.
  if (m_core->GetTree().OnRButtonDown(event.GetX(), event.GetY())) event.Skip();
}

void CResourceWndWx::OnTreeMotion(wxMouseEvent& event) {
  // The image follows the cursor only while the core drags, an image exists and the button is
  // held; otherwise the tree gets the motion.
  if (m_core->GetTree().IsDragging() && m_dragImage && event.LeftIsDown()) {
    m_dragImage->Move(event.GetPosition());
    return;
  }
  event.Skip();
}

void CResourceWndWx::OnTreeKeyUp(wxKeyEvent& event) {
  m_core->GetTree().OnKeyUp(VirtualKeyOf(event));
  event.Skip();
}

void CResourceWndWx::OnTreeContextMenu(wxContextMenuEvent& event) {
  wxPoint screen = event.GetPosition();
  // A menu opened from the keyboard carries wxDefaultPosition; the mouse position stands in.
  if (screen == wxDefaultPosition) screen = wxGetMousePosition();
  const wxPoint client = m_tree->ScreenToClient(screen);
  // The event is not skipped: the core shows the menu.
  m_core->OnContextMenu(screen.x, screen.y, client.x, client.y);
}

void CResourceWndWx::OnBeginDrag(wxTreeEvent& event) {
  // A capture held anywhere means a drag or other mouse action is already running.
  if (m_tree->HasCapture() || wxWindow::GetCapture()) return;
  m_dragImage.reset();
  HTREEITEM item = WxTreeCtrl::H(event.GetItem());
  if (!item) return;
  // Starts the core's drag; its result decides whether an image is shown.
  const bool showImage = m_core->GetTree().OnBeginDrag(item);
  const wxPoint start = event.GetPoint();
  if (showImage) {
    wxTreeItemId dragId = event.GetItem();
    m_dragImage = std::make_unique<wxGenericDragImage>(*m_tree, dragId);
    wxRect text;
    m_tree->GetBoundingRect(event.GetItem(), text, true);
    // The hot spot is the press point inside the item's label: a press at (50, 30) on a label at
    // (40, 22) gives (10, 8), which stays under the cursor.
    const wxPoint hotSpot(start.x - text.x, start.y - text.y);
    // Over the whole screen, so that it follows the cursor onto the canvas.
    if (m_dragImage->BeginDrag(hotSpot, m_tree, true)) {
      m_dragImage->Show();
      m_dragImage->Move(start);
      return;
    }
    // BeginDrag failed: the drag goes on with capture only.
    m_dragImage.reset();
  }
  // Capture lets the tree receive the left-up even when it happens outside the tree.
  if (!m_tree->HasCapture()) m_tree->CaptureMouse();
}

// Capture taken away mid-drag: windows cleared and the core's drag cancelled.
void CResourceWndWx::OnCaptureLost(wxMouseCaptureLostEvent&) {
  EndDragWindows();
  m_core->GetTree().CancelDrag();
}

// With no image and no capture it does nothing, so drop, capture loss and the destructor may all
// call it.
void CResourceWndWx::EndDragWindows() {
  if (m_dragImage) {
    m_dragImage->Hide();
    m_dragImage->EndDrag();
    m_dragImage.reset();
    // The image was drawn on the screen itself: what it passed over is
    // painted again.
    if (wxWindow* top = wxGetTopLevelParent(this)) top->Refresh();
  }
  if (m_tree && m_tree->HasCapture()) m_tree->ReleaseMouse();
}
