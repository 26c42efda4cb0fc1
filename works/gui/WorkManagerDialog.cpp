/*
 * Runs the works manager with two controls made here beside the core's own: a wxTreeCtrl that the
 * core's tree drives through an adapter, and an owner-drawn list whose items the core measures and
 * paints. Messages the core posts are delivered later from the event loop through CallAfter. After
 * they are delivered, the window and the list show the core's state again. The onPosted hook
 * captures this function's locals, so it is cleared once Run returns.
 */
#include "works/gui/WorkManagerDialog.h"

#include <wx/graphics.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>
#include <wx/vlbox.h>

#include <memory>

#include "platform/gfx/Graphics.h"
#include "platform/gui/ScreenTreeImages.h"
#include "platform/gui/WxTreeCtrl.h"
#include "works/WorkManagerDlg.h"
#include "works/gui/CoreDialogWindow.h"

namespace {

wxRect ToWx(const pellora::gfx::Rect& r) { return wxRect(r.x, r.y, r.width, r.height); }

// The works of the chosen screen, each item painted by the core.
class WorkListWindow : public wxVListBox {
 public:
  WorkListWindow(wxWindow* parent, WorkManagerDlg& core, const wxRect& rect)
      : wxVListBox(parent, WorkManagerDlg::IDC_WORKLIST, rect.GetPosition(), rect.GetSize(), wxBORDER_SUNKEN),
        m_core(core) {
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_MOTION, &WorkListWindow::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &WorkListWindow::OnMouse, this);
    // A pick in the list is copied into the core's list at once.
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { m_core.m_workList.SetCurSel(GetSelection()); });
  }

  // The core's items and selection, shown again.
  void Sync() {
    const int count = m_core.m_workList.GetCount();
    // Only a change of count resets the item count.
    if (static_cast<int>(GetItemCount()) != count) SetItemCount(static_cast<size_t>(count));
    SetSelection(m_core.m_workList.GetCurSel());
    Refresh(false);
  }

 private:
  wxCoord OnMeasureItem(size_t) const override { return m_core.OnMeasureItem(); }
  // No default background is painted, selection highlight included; the core draws the selected
  // look itself from the flag it gets.
  void OnDrawBackground(wxDC&, const wxRect&, size_t) const override {}
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override {
    // The core draws with cairo, so the DC's native context is taken; without one the item stays
    // blank.
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::CreateFromUnknownDC(dc));
    auto* cr = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
    if (!cr) return;
    pellora::gfx::Graphics graphics(cr);
    m_core.OnDrawItem(graphics, static_cast<int>(n), {rect.x, rect.y, rect.width, rect.height}, IsSelected(n));
  }
  // Which button of the item nearest the point is under it, as a message.
  void OnMouse(wxMouseEvent& event) {
    event.Skip();
    // The y position alone picks the item; below the last item there is none and nothing is sent.
    const int item = VirtualHitTest(event.GetY());
    if (item == wxNOT_FOUND) return;
    const wxRect r = GetItemRect(static_cast<size_t>(item));
    const int code = m_core.m_workList.HitTest({r.x, r.y, r.width, r.height}, {event.GetX(), event.GetY()});
    // A left release is posted as a click and any motion as a hover, with the item index and the
    // hit code as parameters.
    m_core.PostMessage(event.LeftUp() ? WorkManagerDlg::WM_WORKLIST_CLICK : WorkManagerDlg::WM_WORKLIST_HOVER, item,
                       code);
  }

  WorkManagerDlg& m_core;
};

}  // namespace

int RunWorkManagerDialog(WorkManagerDlg& dialog, wxWindow* parent) {
  // The pictures outlive the tree that shows them.
  wxImageList images;
  FillScreenTreeImages(images);
  CoreDialogWindow window(parent, dialog);
  window.MeasureInto(dialog);
  const wxRect treeRect = ToWx(WorkManagerDlg::TreeRect());
  // The tree is a child of the window, which deletes it.
  auto* tree = new wxTreeCtrl(&window, WorkManagerDlg::IDC_TREE, treeRect.GetPosition(), treeRect.GetSize(),
                              wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE |
                                  wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_SUNKEN);
  tree->SetImageList(&images);
  WxTreeCtrl adapter(tree);
  // The adapter lives on this stack frame, as long as the modal loop it serves.
  dialog.m_wndTree.SetTree(adapter);
  auto* list = new WorkListWindow(&window, dialog, ToWx(WorkManagerDlg::ListRect()));

  // Posted messages are delivered from the message loop, as Windows does.
  bool scheduled = false;
  auto sync = [&] {
    window.Mirror();
    list->Sync();
  };
  dialog.onPosted = [&] {
    // Posts made before the loop runs share one CallAfter; the flag is cleared before delivery, so
    // a post made during delivery schedules another.
    if (scheduled) return;
    scheduled = true;
    window.CallAfter([&] {
      scheduled = false;
      dialog.DeliverPostedMessages();
      sync();
    });
  };
  tree->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) {
    // The core sees the press before the tree's own handling, which Skip lets run afterwards.
    event.Skip();
    dialog.m_wndTree.OnLButtonDown(event.GetX(), event.GetY());
  });
  tree->Bind(wxEVT_LEFT_DCLICK, [&](wxMouseEvent& event) {
    dialog.m_wndTree.OnLButtonDblClk(event.GetX(), event.GetY());
    // Only a screen gets the tree's own handling: the others were opened
    // already, and the tree would fold them again.
    const ProjectTreeItemData* data = GetNodeData(adapter, adapter.GetSelectedItem());
    if (data && data->IsScreen()) event.Skip();
    // The state is shown again after every double click, handled by the tree or not.
    sync();
  });

  dialog.OnInitDialog();
  sync();
  const int result = window.Run();
  // The hook captures locals of this function, so it must not outlive them.
  dialog.onPosted = nullptr;
  return result;
}
