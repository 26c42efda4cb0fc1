#include "panes/gui/ComponentWndWx.h"

#include <algorithm>
#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/mstream.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <vector>

#include "appbase/LangString.h"
#include "panes/core/PaletteItems.h"
#include "platform/resources.h"

namespace {

wxImage LoadBitmapResource(int id) {
  const auto bytes = pellora::FindResourceData("BITMAP", id);
  if (bytes.empty()) return wxImage();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream in(bytes.data(), bytes.size());
  return wxImage(in, wxBITMAP_TYPE_PNG);
}

}  // namespace

CComponentWndWx::CComponentWndWx(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {
  SetBackgroundColour(*wxWHITE);
  m_list = new wxListCtrl(this, CComponentListCtrl::IDC_COMPONENT_LIST, wxDefaultPosition, wxDefaultSize,
                          wxLC_ICON | wxLC_AUTOARRANGE | wxLC_SINGLE_SEL | wxBORDER_NONE);
  m_list->SetBackgroundColour(*wxWHITE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_list, 1, wxEXPAND);
  SetSizer(sizer);
  m_core.GetList().SetWindow(this);
  if (m_core.GetList().OnCreate() == 0) InsertPaletteItems();

  // The generic list draws into a child window, which gets the mouse
  // while nothing is captured; during a drag the list holds the capture.
  std::vector<wxWindow*> targets{m_list};
  for (wxWindow* child : m_list->GetChildren()) targets.push_back(child);
  for (wxWindow* w : targets) {
    w->Bind(wxEVT_LEFT_DOWN, &CComponentWndWx::OnLeftDown, this);
    w->Bind(wxEVT_MOTION, &CComponentWndWx::OnMotion, this);
    w->Bind(wxEVT_LEFT_UP, &CComponentWndWx::OnLeftUp, this);
    w->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CComponentWndWx::OnCaptureLost, this);
    w->Bind(wxEVT_MOUSEWHEEL, &CComponentWndWx::OnWheel, this);
    w->Bind(wxEVT_LEAVE_WINDOW, &CComponentWndWx::OnLeave, this);
  }
  Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
    wxPoint at = event.GetPosition();
    if (at == wxDefaultPosition) at = wxGetMousePosition();
    m_core.OnContextMenu(at.x, at.y);
  });
}

CComponentWndWx::~CComponentWndWx() { EndDragImage(); }

void CComponentWndWx::OnWheel(wxMouseEvent& event) {
  // The icon view lays the kinds out down its columns and scrolls sideways
  // only, so the wheel turns that way: a column a notch.
  if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || m_list->HasScrollbar(wxVERTICAL) ||
      event.GetWheelDelta() <= 0) {
    event.Skip();
    return;
  }
  // A column is as wide as the distance to the first item of the next one.
  int step = kPaletteIconSize + 30;
  wxRect first, other;
  if (m_list->GetItemRect(0, first)) {
    for (int i = 1; i < m_list->GetItemCount(); ++i) {
      if (!m_list->GetItemRect(i, other) || other.x <= first.x) continue;
      step = other.x - first.x;
      break;
    }
  }
  const int dx = -event.GetWheelRotation() / event.GetWheelDelta() * step;
  int x = 0, y = 0, unitX = 1, unitY = 1;
  m_list->GetViewStart(&x, &y);
  m_list->GetScrollPixelsPerUnit(&unitX, &unitY);
  if (unitX <= 0) return;
  m_list->Scroll(std::max(0, x + dx / unitX), y);
}

PaletteImagesResult CComponentWndWx::CreateImageList() {
  if (!m_images.Create(kPaletteIconSize, kPaletteIconSize, true, 22)) return PaletteImagesResult::CreateFailed;
  wxImage strip = LoadBitmapResource(kPaletteStripBitmap);
  if (!strip.IsOk()) return PaletteImagesResult::StripMissing;
  const wxImage mask = LoadBitmapResource(kPaletteMaskBitmap);
  if (!mask.IsOk() || mask.GetSize() != strip.GetSize()) return PaletteImagesResult::MaskMissing;
  // The mask's white shows the list behind the icon.
  if (!strip.HasAlpha()) strip.InitAlpha();
  for (int y = 0; y < strip.GetHeight(); ++y)
    for (int x = 0; x < strip.GetWidth(); ++x)
      if (mask.GetRed(x, y) > 127) strip.SetAlpha(x, y, 0);
  for (int i = 0; i < kPaletteItemCount; ++i) {
    const wxRect cell(i * kPaletteIconSize, 0, kPaletteIconSize, kPaletteIconSize);
    if (cell.GetRight() >= strip.GetWidth() || m_images.Add(wxBitmap(strip.GetSubImage(cell))) < 0)
      return PaletteImagesResult::AddFailed;
  }
  m_list->SetImageList(&m_images, wxIMAGE_LIST_NORMAL);
  return PaletteImagesResult::Ok;
}

void CComponentWndWx::InsertPaletteItems() {
  long index = 0;
  for (const PaletteItem& item : PaletteItems()) {
    const long at = m_list->InsertItem(index++, wxString(item.text), item.image);
    m_list->SetItemData(at, item.type);
  }
}

int CComponentWndWx::GetFirstSelectedItem() const {
  return static_cast<int>(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

int CComponentWndWx::GetItemData(int item) const { return static_cast<int>(m_list->GetItemData(item)); }

bool CComponentWndWx::IsScreenPointInClient(int screenX, int screenY) const {
  const wxPoint client = m_list->ScreenToClient(wxPoint(screenX, screenY));
  return wxRect(m_list->GetClientSize()).Contains(client);
}

std::unique_ptr<wxGenericDragImage> CComponentWndWx::CreateDragImageEx(wxPoint* hotSpot) {
  const long first = GetFirstSelectedItem();
  if (first < 0) return nullptr;
  wxRect rect;
  if (!m_list->GetItemRect(first, rect, wxLIST_RECT_ICON) || rect.IsEmpty()) return nullptr;
  wxBitmap picture(rect.GetWidth(), rect.GetHeight());
  {
    wxMemoryDC dc(picture);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    for (long item = first; item >= 0; item = m_list->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
      wxListItem info;
      info.SetId(item);
      info.SetMask(wxLIST_MASK_IMAGE);
      if (m_list->GetItem(info) && info.GetImage() >= 0)
        m_images.Draw(info.GetImage(), dc, (rect.GetWidth() - kPaletteIconSize) / 2,
                      (rect.GetHeight() - kPaletteIconSize) / 2, wxIMAGELIST_DRAW_TRANSPARENT);
    }
  }
  if (hotSpot) *hotSpot = rect.GetTopLeft();
  return std::make_unique<wxGenericDragImage>(picture);
}

void CComponentWndWx::OnLeftDown(wxMouseEvent& event) {
  event.Skip();
  // Where the press was, not where the pointer is by now.
  const auto* window = static_cast<wxWindow*>(event.GetEventObject());
  m_pressAt = window ? window->ClientToScreen(event.GetPosition()) : wxGetMousePosition();
  int flags = 0;
  m_pressedOnItem = m_list->HitTest(m_list->ScreenToClient(m_pressAt), flags) >= 0 && (flags & wxLIST_HITTEST_ONITEM);
}

bool CComponentWndWx::PastDragThreshold(const wxPoint& screen) const {
  // The desktop's threshold; where it tells none, the one Windows uses.
  int dx = wxSystemSettings::GetMetric(wxSYS_DRAG_X, m_list);
  int dy = wxSystemSettings::GetMetric(wxSYS_DRAG_Y, m_list);
  if (dx <= 0) dx = 4;
  if (dy <= 0) dy = 4;
  return std::abs(screen.x - m_pressAt.x) > dx || std::abs(screen.y - m_pressAt.y) > dy;
}

void CComponentWndWx::OnBeginDrag() {
  EndDragImage();
  wxPoint corner;
  m_dragImage = CreateDragImageEx(&corner);
  if (!m_dragImage) return;
  const wxPoint point = m_list->ScreenToClient(m_pressAt);
  // Over the whole screen: the image follows the mouse onto the canvas.
  if (!m_dragImage->BeginDrag(point - corner, m_list, true)) {
    m_dragImage.reset();
    return;
  }
  m_dragImage->Show();
  m_dragImage->Move(point);
  m_core.GetList().OnBeginDrag();
}

void CComponentWndWx::OnMotion(wxMouseEvent& event) {
  event.Skip();
  const wxPoint screen = wxGetMousePosition();
  if (m_dragImage) {
    if (event.LeftIsDown()) m_dragImage->Move(m_list->ScreenToClient(screen));
    return;
  }
  // The list's own drag event comes only when its third move is still over
  // an item, so a quick drag off the icon would never start: the drag starts
  // here once the pointer leaves the threshold around the press.
  if (m_pressedOnItem && event.LeftIsDown() && PastDragThreshold(screen)) {
    m_pressedOnItem = false;
    OnBeginDrag();
    if (m_dragImage) m_dragImage->Move(m_list->ScreenToClient(screen));
    return;
  }
  if (!event.LeftIsDown()) m_pressedOnItem = false;
  int flags = 0;
  const long item = m_list->HitTest(m_list->ScreenToClient(screen), flags);
  std::wstring tip;
  if (m_core.GetList().OnHoverItem(static_cast<int>(item), &tip)) ShowTip(tip);
}

void CComponentWndWx::ShowTip(const std::wstring& tip) {
  // The tip shown goes first, so GTK asks again for the item under the
  // pointer; the new one is set on the list and on the child it draws
  // into, which the pointer is over, and on neither over an empty spot.
  std::vector<wxWindow*> windows{m_list};
  for (wxWindow* child : m_list->GetChildren()) windows.push_back(child);
  for (wxWindow* window : windows) window->UnsetToolTip();
  if (tip.empty()) return;
  for (wxWindow* window : windows) window->SetToolTip(wxString(tip));
}

void CComponentWndWx::OnPointerGone() {
  if (m_core.GetList().OnPointerGone()) ShowTip(std::wstring());
}

void CComponentWndWx::OnLeave(wxMouseEvent& event) {
  event.Skip();
  // Passing between the list and the child it draws into is no leaving.
  if (m_list->GetScreenRect().Contains(wxGetMousePosition())) return;
  OnPointerGone();
}

void CComponentWndWx::OnLeftUp(wxMouseEvent& event) {
  event.Skip();
  m_pressedOnItem = false;
  if (!m_dragImage) return;
  const wxPoint screen = wxGetMousePosition();
  EndDragImage();
  m_core.GetList().OnLButtonUp(screen.x, screen.y);
}

void CComponentWndWx::OnCaptureLost(wxMouseCaptureLostEvent&) {
  EndDragImage();
  m_core.GetList().m_bDragging = FALSE;
}

void CComponentWndWx::EndDragImage() {
  if (!m_dragImage) return;
  m_dragImage->Hide();
  m_dragImage->EndDrag();
  m_dragImage.reset();
}
