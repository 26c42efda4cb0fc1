/*
 * Builds the properties toolbar from one PNG strip resource, cutting a 16 pixel square per button
 * in button order. A missing or too-short strip yields fully transparent pictures, so all four
 * buttons are added either way.
 */
#include "panes/gui/PropertiesToolBar.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include "platform/resources.h"

namespace {

constexpr int kButtonSize = 16;

// The button pictures: one strip of 16 x 16 pictures, in button order.
wxImage LoadButtonStrip() {
  const auto bytes = pellora::FindResourceData("BITMAP", CPropertiesToolBar::IDB_PROPERTIES_HC);
  if (bytes.empty()) return wxImage();
  // The PNG handler is registered only if wx has none yet.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  return wxImage(stream, wxBITMAP_TYPE_PNG);
}

wxBitmap ButtonPicture(const wxImage& strip, int index) {
  const wxRect cell(index * kButtonSize, 0, kButtonSize, kButtonSize);
  // The cell must lie fully inside the strip; e.g. index 3 spans x 48 to 63, so the strip must be
  // at least 64 wide.
  if (!strip.IsOk() || strip.GetWidth() < cell.GetRight() + 1 || strip.GetHeight() < kButtonSize) {
    wxImage blank(kButtonSize, kButtonSize);
    blank.InitAlpha();
    for (int y = 0; y < kButtonSize; ++y)
      for (int x = 0; x < kButtonSize; ++x) blank.SetAlpha(x, y, 0);
    return wxBitmap(blank);
  }
  return wxBitmap(strip.GetSubImage(cell));
}

}  // namespace

CPropertiesToolBar::CPropertiesToolBar(wxWindow* pane)
    : wxToolBar(pane, IDR_PROPERTIES, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER) {
  SetToolBitmapSize(wxSize(kButtonSize, kButtonSize));
  const wxImage strip = LoadButtonStrip();
  AddTool(ID_EXPAND_ALL, wxString(), ButtonPicture(strip, 0));
  AddCheckTool(ID_SORTPROPERTIES, wxString(), ButtonPicture(strip, 1));
  AddTool(ID_PROPERTIES1, wxString(), ButtonPicture(strip, 2));
  AddTool(ID_PROPERTIES2, wxString(), ButtonPicture(strip, 3));
  // Realize must follow the AddTool calls for the buttons to appear.
  Realize();
}
