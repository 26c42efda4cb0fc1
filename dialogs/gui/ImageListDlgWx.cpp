/*
 * Lets the user pick images by dragging thumbnails onto one or two preview slots, or by
 * double-clicking them; the choice itself is kept in a CImageListDlg. CImageListCtrl draws the
 * drag and reports moves, drops and double clicks through its three callbacks. The dialog turns
 * each report into a call on the core, passing the slots' screen rectangles, then repaints the
 * previews and, on drops and double clicks, reloads the captions from the core's members. The
 * thumbnails are converted once at construction, and row i shows image i of the list.
 */
#include "dialogs/gui/ImageListDlgWx.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/dcmemory.h>
#include <wx/generic/dragimgg.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <functional>
#include <memory>

#include "appbase/ImageFit.h"
#include "appbase/gui/StaticImageWx.h"
#include "dialogs/core/ImageListDlg.h"
#include "dialogs/gui/DialogButtons.h"

using pellora::gfx::Point;
using pellora::gfx::Rect;

namespace {

Rect ToRect(const wxRect& rect) { return Rect{rect.x, rect.y, rect.width, rect.height}; }

// Converts a surface by encoding it to PNG and decoding it with wx, registering the PNG handler on
// first use. A failed decode still yields a thumbnail-sized bitmap, so image indices stay aligned
// with row indices.
wxBitmap ThumbnailBitmap(const pellora::gfx::Surface& surface) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const std::vector<unsigned char> png = surface.EncodePng();
  wxMemoryInputStream stream(png.data(), png.size());
  wxImage image(stream, wxBITMAP_TYPE_PNG);
  return image.IsOk() ? wxBitmap(image) : wxBitmap(pellora::dialogs::kThumbnailWidth,
                                                   pellora::dialogs::kThumbnailHeight);
}

}  // namespace

// The thumbnails in an icon view. A drag shows the thumbnail over the whole
// screen and reports its moves and the drop to the dialog, with the points
// in screen coordinates.
class CImageListCtrl : public wxListCtrl {
 public:
  // Called with screen points during a drag, with the point and the selected row on the left
  // button's release, and with the row on a double click. Each callback is optional.
  std::function<void(wxPoint)> onMove;
  std::function<void(wxPoint, int)> onDrop;
  std::function<void(int)> onDoubleClick;

  CImageListCtrl(wxWindow* parent, wxWindowID id)
      : wxListCtrl(parent, id, wxDefaultPosition, wxSize(440, 360), wxLC_ICON | wxLC_SINGLE_SEL | wxBORDER_SUNKEN) {
    Bind(wxEVT_LIST_BEGIN_DRAG, &CImageListCtrl::OnBeginDrag, this);
    Bind(wxEVT_MOTION, &CImageListCtrl::OnMouseMove, this);
    Bind(wxEVT_LEFT_UP, &CImageListCtrl::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDragImage(); });
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) {
      if (event.GetIndex() >= 0 && onDoubleClick) onDoubleClick(static_cast<int>(event.GetIndex()));
    });
  }
  ~CImageListCtrl() override {
    if (HasCapture()) ReleaseMouse();
    EndDragImage();
  }

 private:
  void OnBeginDrag(wxListEvent& event) {
    // A new drag first ends any old one. The row must have an image in the normal list, otherwise
    // nothing is dragged.
    EndDragImage();
    const long item = event.GetIndex();
    wxImageList* images = GetImageList(wxIMAGE_LIST_NORMAL);
    if (item < 0 || !images || item >= images->GetImageCount()) return;
    m_drag = std::make_unique<wxGenericDragImage>(images->GetBitmap(static_cast<int>(item)));
    wxRect itemRect;
    GetItemRect(item, itemRect, wxLIST_RECT_ICON);
    // The hotspot is the click's offset inside the icon, so the image does not jump under the
    // cursor. BeginDrag's third argument draws it over the whole screen, not just this control.
    const wxPoint hotspot = event.GetPoint() - itemRect.GetPosition();
    if (!m_drag->BeginDrag(hotspot, this, true)) {
      m_drag.reset();
      return;
    }
    m_drag->Move(ScreenToClient(wxGetMousePosition()));
    m_drag->Show();
    // Capturing the mouse keeps motion and release events coming to this control after the cursor
    // leaves it.
    if (!HasCapture()) CaptureMouse();
  }

  void OnMouseMove(wxMouseEvent& event) {
    // Skip lets the list handle the event as well. The callback runs only while a drag image
    // exists.
    event.Skip();
    if (!m_drag) return;
    m_drag->Move(event.GetPosition());
    if (onMove) onMove(ClientToScreen(event.GetPosition()));
  }

  void OnLeftUp(wxMouseEvent& event) {
    event.Skip();
    if (HasCapture()) ReleaseMouse();
    // The row reported is the list's selected row. onDrop runs on every left release while a row
    // is selected, whether or not a drag was under way.
    const long selected = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const wxPoint screen = ClientToScreen(event.GetPosition());
    EndDragImage();
    if (selected >= 0 && onDrop) onDrop(screen, static_cast<int>(selected));
  }

  // Does nothing without a drag, which lets it be called on capture loss, at the start of each
  // drag and on destruction.
  void EndDragImage() {
    if (!m_drag) return;
    m_drag->Hide();
    m_drag->EndDrag();
    m_drag.reset();
  }

  std::unique_ptr<wxGenericDragImage> m_drag;
};

namespace {

class ImageListDlgWx : public wxDialog {
 public:
  ImageListDlgWx(wxWindow* parent, CImageListDlg& core) : m_core(core) {
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // The core is initialized first, because the caption, the thumbnails, the label texts and the
    // slot count all come from it.
    m_core.OnInitDialog();
    SetTitle(wxString(m_core.GetCaption()));

    m_list = new CImageListCtrl(this, CImageListDlg::IDC_IMAGE_LIST);
    // The dialog keeps the image list in a unique_ptr because SetImageList does not pass ownership
    // to the control. The images are thumbnail-sized, with no mask.
    m_images = std::make_unique<wxImageList>(pellora::dialogs::kThumbnailWidth, pellora::dialogs::kThumbnailHeight,
                                              false, 0);
    m_list->SetImageList(m_images.get(), wxIMAGE_LIST_NORMAL);
    long row = 0;
    for (const auto& thumbnail : m_core.GetThumbnails()) {
      m_images->Add(ThumbnailBitmap(*thumbnail.picture));
      m_list->InsertItem(row, wxString(thumbnail.name), static_cast<int>(row));
      ++row;
    }

    const wxSize previewSize(118, 73);
    m_firstCaption = new wxStaticText(this, CImageListDlg::IDC_FIRST_CAPTION, wxString());
    // Each preview is built over the core's preview member, and RepaintPreviews redraws both after
    // each core call.
    m_firstPreview = new StaticImageWx(this, CImageListDlg::IDC_FIRST_PREVIEW, m_core.m_firstPreview, previewSize);
    auto* firstLabel = new wxStaticText(this, CImageListDlg::IDC_FIRST_LABEL,
                                        wxString(m_core.GetControlText(CImageListDlg::IDC_FIRST_LABEL)));
    m_secondCaption = new wxStaticText(this, CImageListDlg::IDC_SECOND_CAPTION, wxString());
    m_secondPreview = new StaticImageWx(this, CImageListDlg::IDC_SECOND_PREVIEW, m_core.m_secondPreview, previewSize);
    auto* secondLabel = new wxStaticText(this, CImageListDlg::IDC_SECOND_LABEL,
                                         wxString(m_core.GetControlText(CImageListDlg::IDC_SECOND_LABEL)));
    // With no second slot, its caption, preview and label are disabled and hidden; hidden windows
    // take no space in the sizer.
    if (!m_core.HasSecondSlot()) {
      for (wxWindow* control : {static_cast<wxWindow*>(m_secondCaption), static_cast<wxWindow*>(m_secondPreview),
                                static_cast<wxWindow*>(secondLabel)}) {
        control->Disable();
        control->Hide();
      }
    }

    auto* slots = new wxBoxSizer(wxVERTICAL);
    slots->Add(m_firstCaption, 0, wxBOTTOM | wxEXPAND, 4);
    slots->Add(m_firstPreview, 0, wxBOTTOM, 4);
    slots->Add(firstLabel, 0, wxBOTTOM, 16);
    slots->Add(m_secondCaption, 0, wxBOTTOM | wxEXPAND, 4);
    slots->Add(m_secondPreview, 0, wxBOTTOM, 4);
    slots->Add(secondLabel);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(m_list, 1, wxEXPAND | wxRIGHT, 10);
    body->Add(slots, 0);

    wxSizer* buttons =
        MakeOkCancelButtons(this, m_core.GetControlText(pellora::ui::IDOK), m_core.GetControlText(pellora::ui::IDCANCEL));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, 10);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    CentreOnParent();
    ShowCaptions();

    // The callbacks are set after layout and centring, so the preview rectangles passed to the
    // core are in their final screen places. A move only repaints the previews; a drop or a double
    // click also reloads the captions.
    m_list->onMove = [this](wxPoint screen) {
      m_core.OnImageListMove(Point{screen.x, screen.y}, FirstRect(), SecondRect());
      RepaintPreviews();
    };
    m_list->onDrop = [this](wxPoint screen, int row) {
      m_core.OnImageListDrop(Point{screen.x, screen.y}, row, FirstRect(), SecondRect());
      RepaintPreviews();
      ShowCaptions();
    };
    m_list->onDoubleClick = [this](int row) {
      m_core.OnImageListDblClk(row);
      RepaintPreviews();
      ShowCaptions();
    };
  }

 private:
  // In screen coordinates, matching the points the list control reports.
  Rect FirstRect() const { return ToRect(m_firstPreview->GetScreenRect()); }
  Rect SecondRect() const { return ToRect(m_secondPreview->GetScreenRect()); }
  // Update after Refresh paints at once instead of waiting for the next idle time, so the previews
  // follow the drag.
  void RepaintPreviews() {
    m_firstPreview->Refresh();
    m_firstPreview->Update();
    m_secondPreview->Refresh();
    m_secondPreview->Update();
  }
  void ShowCaptions() {
    m_firstCaption->SetLabel(wxString(m_core.m_strFirstCaption));
    m_secondCaption->SetLabel(wxString(m_core.m_strSecondCaption));
  }

  CImageListDlg& m_core;
  CImageListCtrl* m_list = nullptr;
  std::unique_ptr<wxImageList> m_images;
  wxStaticText* m_firstCaption = nullptr;
  wxStaticText* m_secondCaption = nullptr;
  StaticImageWx* m_firstPreview = nullptr;
  StaticImageWx* m_secondPreview = nullptr;
};

}  // namespace

int RunImageListDialog(CImageListDlg& dialog, wxWindow* parent) {
  ImageListDlgWx window(parent, dialog);
  return window.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}
