/*
 * Shows a HistoryDlg model in a resizable wx dialog with two virtual list boxes, one for screens
 * and one for records. The model paints every item through a Cairo-backed Graphics, and it also
 * keeps the list counts and current selections. The model calls OnListsChanged to push those
 * counts and selections into the boxes. User selections flow back the other way, into the model's
 * lists. The constructor registers the model as the program-wide history only when none is
 * registered yet, and the destructor clears that registration only if it is still this one.
 */
#include "canvas/gui/HistoryDialog.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/vlbox.h>

#include <functional>

namespace {
using ItemPainter = std::function<void(pellora::gfx::Graphics&, int index, const pellora::gfx::Rect&, bool selected)>;
}  // namespace

// A list of fixed 64-pixel items painted by the history through the Cairo
// context of the paint.
class HistoryDialog::ItemList : public wxVListBox {
 public:
  ItemList(wxWindow* parent, int id, ItemPainter painter)
      : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME), m_painter(std::move(painter)) {}

 private:
  // Every item has the same height whatever its index, so the box never has to measure items one
  // by one.
  wxCoord OnMeasureItem(size_t) const override { return HistoryDlg::kItemHeight; }
  // The item paints its whole rectangle, selection included.
  void OnDrawBackground(wxDC&, const wxRect&, size_t) const override {}
  // If the DC has no graphics context or its native context is not Cairo, the item is left
  // unpainted rather than drawn some other way.
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override {
    wxGraphicsContext* context = dc.GetGraphicsContext();
    auto* cr = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
    if (!cr) return;
    pellora::gfx::Graphics graphics(cr);
    // The wx rectangle becomes a gfx rectangle field by field, and the size_t index is narrowed to
    // the int the painter takes.
    m_painter(graphics, static_cast<int>(n), {rect.x, rect.y, rect.width, rect.height}, IsSelected(n));
  }

  ItemPainter m_painter;
};

HistoryDialog::HistoryDialog(wxWindow* parent)
    : wxDialog(parent, HistoryDlg::IDD, wxString(), wxDefaultPosition, wxSize(720, 420),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  // The lambdas reach m_history through this; as a member it is already constructed when the body
  // runs.
  m_screens = new ItemList(this, HistoryDlg::IDC_SCREEN_LIST, [this](auto& g, int i, const auto& r, bool selected) {
    m_history.DrawScreenItem(g, i, r, selected);
  });
  m_records = new ItemList(this, HistoryDlg::IDC_RECORD_LIST, [this](auto& g, int i, const auto& r, bool selected) {
    m_history.DrawRecordItem(g, i, r, selected);
  });
  // A font sized only in points has no pixel height, so it is converted at 4/3 pixels per point: 9
  // pt gives 9*4/3 = 12 px with integer division. If both sizes come out as zero, the model keeps
  // its own font.
  const wxFont font = GetFont();
  int pixels = font.GetPixelSize().GetHeight();
  if (pixels <= 0) pixels = font.GetPointSize() * 4 / 3;
  if (pixels > 0) m_history.SetItemFont(pellora::gfx::Font(font.GetFaceName().ToStdWstring(), static_cast<float>(pixels)));

  Bind(wxEVT_SIZE, &HistoryDialog::OnSize, this);
  Bind(wxEVT_CLOSE_WINDOW, &HistoryDialog::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &HistoryDialog::OnCharHook, this);
  // OK and Cancel do nothing: the dialog stays until it is closed.
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_CANCEL);
  m_screens->Bind(wxEVT_LISTBOX, &HistoryDialog::OnScreenSelected, this);
  m_records->Bind(wxEVT_LISTBOX, &HistoryDialog::OnRecordSelected, this);

  // SetWindow comes first so the model already has this window by the time OnInitDialog runs.
  // LayoutLists then places the boxes at the dialog's first size.
  m_history.SetWindow(this);
  m_history.OnInitDialog();
  LayoutLists();
  // The recorders reach the program's one history through GetHistoryDlg.
  if (!GetHistoryDlg()) SetHistoryDlg(&m_history);
}

HistoryDialog::~HistoryDialog() {
  // Another dialog's registration is left as it is.
  if (GetHistoryDlg() == &m_history) SetHistoryDlg(nullptr);
  m_history.SetWindow(nullptr);
  m_history.ClearAll();
}

void HistoryDialog::SetWindowText(const std::wstring& title) { SetTitle(wxString(title)); }

void HistoryDialog::OnListsChanged() {
  // The boxes hold no data of their own, only a count and a selection taken from the model.
  // RefreshAll is needed because items whose content changed under an unchanged count would
  // otherwise keep their old pixels.
  m_screens->SetItemCount(static_cast<size_t>(m_history.m_listScreens.GetCount()));
  m_screens->SetSelection(m_history.m_listScreens.GetCurSel());
  m_records->SetItemCount(static_cast<size_t>(m_history.m_listRecords.GetCount()));
  m_records->SetSelection(m_history.m_listRecords.GetCurSel());
  m_screens->RefreshAll();
  m_records->RefreshAll();
}

// The rectangles come from HistoryDlg::LayoutLists, computed from the client size, so the
// placement rules live with the model.
void HistoryDialog::LayoutLists() {
  const wxSize client = GetClientSize();
  pellora::gfx::Rect screens, records;
  HistoryDlg::LayoutLists(client.GetWidth(), client.GetHeight(), screens, records);
  m_screens->SetSize(screens.x, screens.y, screens.width, screens.height);
  m_records->SetSize(records.x, records.y, records.width, records.height);
}

void HistoryDialog::OnSize(wxSizeEvent&) {
  LayoutLists();
  // Refresh repaints the whole dialog after the boxes move.
  Refresh();
}

void HistoryDialog::OnClose(wxCloseEvent& event) {
  // When the close can be vetoed it is refused, so the dialog and its history survive and are only
  // hidden.
  if (event.CanVeto()) event.Veto();
  Hide();
}

void HistoryDialog::OnCharHook(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return;  // neither ends the dialog
    default: event.Skip();
  }
}

void HistoryDialog::OnScreenSelected(wxCommandEvent&) {
  // wx reports no selection as wxNOT_FOUND, which is passed on to the model unchanged. The screen
  // change is then announced to the model.
  m_history.m_listScreens.SetCurSel(m_screens->GetSelection());
  m_history.OnSelchangeScreenList();
}

void HistoryDialog::OnRecordSelected(wxCommandEvent&) {
  // Only the record index is stored; no handler on the model is called.
  m_history.m_listRecords.SetCurSel(m_records->GetSelection());
}
