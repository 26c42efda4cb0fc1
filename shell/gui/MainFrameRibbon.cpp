/*
 * Implements the ribbon builder's target on a wx ribbon bar. AddCategory loads the two image
 * strips and opens a page, AddPanel adds a panel with its own button bar to that page, and
 * AddButton puts a button on the latest bar; AddPanel returns false before any category and
 * AddButton before any panel. Every label is appended to m_labels in call order, and each button
 * id is paired with its bar. ApplyLook sets the scheme's three ribbon colours, then changes label
 * colours, and background colours where needed, so each label reads on what it is drawn on.
 */
#include "shell/gui/MainFrameRibbon.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/utils.h>

#include "platform/gfx/Contrast.h"
#include "shell/gui/WxArtwork.h"

using namespace pellora::shell;

namespace {

// A button bar at least as wide as its panel's label: wx sizes a panel by its
// buttons alone and cuts a longer label ("My App Proje"). Every size the bar
// offers is widened to the label; a widened size handed back is read as the
// layout it came from. The buttons are centred in the extra width.
class LabelWideButtonBar : public wxRibbonButtonBar {
 public:
  explicit LabelWideButtonBar(wxRibbonPanel* panel) : wxRibbonButtonBar(panel) {}

  wxSize GetMinSize() const override { return Widen(wxRibbonButtonBar::GetMinSize()); }

 protected:
  wxSize DoGetBestSize() const override { return Widen(wxRibbonButtonBar::DoGetBestSize()); }
  wxSize DoGetNextSmallerSize(wxOrientation direction, wxSize relative_to) const override {
    // wx hands back a size this bar returned: narrowed first, the base class finds the layout it
    // made, and its answer is widened again.
    return Widen(wxRibbonButtonBar::DoGetNextSmallerSize(direction, Narrow(relative_to)));
  }
  wxSize DoGetNextLargerSize(wxOrientation direction, wxSize relative_to) const override {
    return Widen(wxRibbonButtonBar::DoGetNextLargerSize(direction, Narrow(relative_to)));
  }

 private:
  // The panel label's width in the art's panel-label font plus 8 pixels; 0 without an art
  // provider, so nothing is widened then.
  int LabelWidth() const {
    const wxRibbonArtProvider* art = GetArtProvider();
    if (!art) return 0;
    wxClientDC dc(const_cast<LabelWideButtonBar*>(this));
    dc.SetFont(art->GetFont(wxRIBBON_ART_PANEL_LABEL_FONT));
    return dc.GetTextExtent(GetParent()->GetLabel()).GetWidth() + 8;
  }
  wxSize Widen(wxSize size) const {
    const int width = LabelWidth();
    // Sizes with no width, or already wide enough, pass through. With a label width of 90, a 60x80
    // size becomes 90x80, and the pair (90x80, 60x80) is recorded once.
    if (size.x <= 0 || size.x >= width) return size;
    const wxSize wide(width, size.y);
    for (const auto& [widened, original] : m_widened)
      if (widened == wide && original == size) return wide;
    m_widened.emplace_back(wide, size);
    return wide;
  }
  wxSize Narrow(wxSize size) const {
    // A widened size maps back to the first original recorded for it; sizes never widened pass
    // through.
    for (const auto& [widened, original] : m_widened)
      if (widened == size) return original;
    return size;
  }

  // mutable because wx asks for sizes through const methods.
  mutable std::vector<std::pair<wxSize, wxSize>> m_widened;
};

}  // namespace

MainFrameRibbon::MainFrameRibbon(wxWindow* parent)
    : wxRibbonBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                  wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS | wxRIBBON_BAR_ALWAYS_SHOW_TABS) {}

bool MainFrameRibbon::AddCategory(const std::wstring& name, int smallImagesBitmap, int largeImagesBitmap) {
  // Each category replaces both strips, so buttons take their images from the latest category's
  // strips.
  m_small = ResourceWxImage("BITMAP", smallImagesBitmap);
  m_large = ResourceWxImage("BITMAP", largeImagesBitmap);
  m_page = new wxRibbonPage(this, wxID_ANY, wxString(name));
  m_labels.push_back(wxString(name));
  return true;
}

bool MainFrameRibbon::AddPanel(const std::wstring& name) {
  if (!m_page) return false;
  // NO_AUTO_MINIMISE keeps the panel from collapsing into a single button when space is short.
  auto* panel = new wxRibbonPanel(m_page, wxID_ANY, wxString(name), wxNullBitmap, wxDefaultPosition, wxDefaultSize,
                                  wxRIBBON_PANEL_NO_AUTO_MINIMISE);
  m_buttons = new LabelWideButtonBar(panel);
  m_labels.push_back(wxString(name));
  return true;
}

bool MainFrameRibbon::AddButton(UINT id, const std::wstring& text, int imageIndex, bool toggle) {
  if (!m_buttons) return false;
  // Frame imageIndex is cut from each strip at 32 and 16 pixels; a missing large frame becomes a
  // blank 32x32 bitmap.
  wxBitmap large = StripFrameBitmap(m_large, imageIndex, 32);
  wxBitmap small = StripFrameBitmap(m_small, imageIndex, 16);
  if (!large.IsOk()) large = wxBitmap(32, 32);
  m_buttons->AddButton(static_cast<int>(id), wxString(text), large, small, wxNullBitmap, wxNullBitmap,
                       toggle ? wxRIBBON_BUTTON_TOGGLE : wxRIBBON_BUTTON_NORMAL);
  m_labels.push_back(wxString(text));
  m_buttonBars.emplace_back(id, m_buttons);
  return true;
}

namespace {

// Each label colour of the art and the backgrounds it is drawn on (-1 ends
// a shorter list).
struct LabelOnBackgrounds {
  int label;
  // Eight slots fit the longest list, the button-bar label's; shorter lists end at -1.
  int backgrounds[8];
};

constexpr LabelOnBackgrounds kLabelBackgrounds[] = {
    {wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR,
     {wxRIBBON_ART_PAGE_BACKGROUND_TOP_COLOUR, wxRIBBON_ART_PAGE_BACKGROUND_TOP_GRADIENT_COLOUR,
      wxRIBBON_ART_PAGE_BACKGROUND_COLOUR, wxRIBBON_ART_PAGE_BACKGROUND_GRADIENT_COLOUR,
      wxRIBBON_ART_PAGE_HOVER_BACKGROUND_TOP_COLOUR, wxRIBBON_ART_PAGE_HOVER_BACKGROUND_TOP_GRADIENT_COLOUR,
      wxRIBBON_ART_PAGE_HOVER_BACKGROUND_COLOUR, wxRIBBON_ART_PAGE_HOVER_BACKGROUND_GRADIENT_COLOUR}},
    {wxRIBBON_ART_PANEL_LABEL_COLOUR,
     {wxRIBBON_ART_PANEL_LABEL_BACKGROUND_COLOUR, wxRIBBON_ART_PANEL_LABEL_BACKGROUND_GRADIENT_COLOUR, -1}},
    {wxRIBBON_ART_PANEL_HOVER_LABEL_COLOUR,
     {wxRIBBON_ART_PANEL_HOVER_LABEL_BACKGROUND_COLOUR, wxRIBBON_ART_PANEL_HOVER_LABEL_BACKGROUND_GRADIENT_COLOUR, -1}},
    {wxRIBBON_ART_TAB_LABEL_COLOUR,
     {wxRIBBON_ART_TAB_CTRL_BACKGROUND_COLOUR, wxRIBBON_ART_TAB_CTRL_BACKGROUND_GRADIENT_COLOUR, -1}},
    {wxRIBBON_ART_TAB_ACTIVE_LABEL_COLOUR,
     {wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_TOP_COLOUR, wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_TOP_GRADIENT_COLOUR,
      wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_COLOUR, wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_GRADIENT_COLOUR, -1}},
    {wxRIBBON_ART_TAB_HOVER_LABEL_COLOUR,
     {wxRIBBON_ART_TAB_HOVER_BACKGROUND_TOP_COLOUR, wxRIBBON_ART_TAB_HOVER_BACKGROUND_TOP_GRADIENT_COLOUR,
      wxRIBBON_ART_TAB_HOVER_BACKGROUND_COLOUR, wxRIBBON_ART_TAB_HOVER_BACKGROUND_GRADIENT_COLOUR, -1}},
};

pellora::gfx::Color ArtColour(const wxRibbonArtProvider& art, int id) {
  const wxColour c = art.GetColour(id);
  // Alpha is forced to 255, so contrast is judged on opaque colours.
  return pellora::gfx::Color(255, c.Red(), c.Green(), c.Blue());
}

}  // namespace

void MainFrameRibbon::ApplyLook(LookScheme scheme) {
  const LookColors colors = LookColorsOf(scheme);
  auto wx = [](pellora::gfx::Color c) { return wxColour(c.R(), c.G(), c.B()); };
  if (wxRibbonArtProvider* art = GetArtProvider()) {
    art->SetColourScheme(wx(colors.ribbonPrimary), wx(colors.ribbonSecondary), wx(colors.ribbonTertiary));
    MakeLabelsReadable(*art);
  }
  Refresh();
}

double MainFrameRibbon::LeastLabelContrast() const {
  // 21 is the highest possible contrast ratio, so it stands when there is no art provider.
  double least = 21;
  wxRibbonArtProvider* art = GetArtProvider();
  if (!art) return least;
  for (const LabelOnBackgrounds& pair : kLabelBackgrounds)
    for (int id : pair.backgrounds) {
      if (id < 0) break;
      least = std::min(least, pellora::gfx::ContrastRatio(ArtColour(*art, pair.label), ArtColour(*art, id)));
    }
  return least;
}

void MainFrameRibbon::MakeLabelsReadable(wxRibbonArtProvider& art) {
  // The scheme derives its label colours from its own colours, which on a
  // dark look gives dark text on dark grey: each label is checked against
  // every background it is drawn on.
  for (const LabelOnBackgrounds& pair : kLabelBackgrounds) {
    std::vector<pellora::gfx::Color> backgrounds;
    for (int id : pair.backgrounds) {
      if (id < 0) break;
      backgrounds.push_back(ArtColour(art, id));
    }
    // The label's colour is replaced by what ReadableOn chooses from its current colour and all of
    // its backgrounds.
    const pellora::gfx::Color chosen = pellora::gfx::ReadableOn(ArtColour(art, pair.label), backgrounds);
    art.SetColour(pair.label, wxColour(chosen.R(), chosen.G(), chosen.B()));
    // A gradient from light to dark has no colour readable on both ends:
    // the ends too near the label's colour move away from it.
    for (size_t i = 0; i < backgrounds.size(); ++i) {
      // Only backgrounds that ReadableBehind changes are written back; the rest stay as the scheme
      // set them.
      const pellora::gfx::Color behind = pellora::gfx::ReadableBehind(backgrounds[i], chosen);
      if (behind.argb != backgrounds[i].argb)
        art.SetColour(pair.backgrounds[i], wxColour(behind.R(), behind.G(), behind.B()));
    }
  }
}

void MainFrameRibbon::ForgetHoverIfLeft(wxRibbonButtonBar* bar) {
  // A bar being deleted gets no event, and a pointer still over the bar means its hover is right.
  if (!bar || bar->IsBeingDeleted()) return;
  const wxPoint pointer = wxGetMousePosition();
  if (bar->GetScreenRect().Contains(pointer)) return;
  // The panel hears its children's leave events too.
  wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
  leave.SetEventObject(bar);
  leave.SetPosition(bar->ScreenToClient(pointer));
  // Sent through the bar's own handler with the pointer in the bar's coordinates, so the bar and
  // its panel drop the hover as on a real leave.
  bar->GetEventHandler()->ProcessEvent(leave);
}

std::vector<wxString> MainFrameRibbon::Labels() const { return m_labels; }

wxRibbonButtonBar* MainFrameRibbon::ButtonBarOf(UINT id) const {
  // A linear search in the order buttons were added; an id added more than once yields its first
  // bar.
  for (const auto& [button, bar] : m_buttonBars)
    if (button == id) return bar;
  return nullptr;
}
