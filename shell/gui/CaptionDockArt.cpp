/*
 * Docking-pane art that keeps wx's default drawing except for captions and three colours. The
 * caption height comes from the designer's caption constant, ApplyLook copies the look's dock
 * colours, and DrawCaption paints each caption off-screen with the shared caption painter, then
 * draws the result onto the pane's DC.
 */
#include "shell/gui/CaptionDockArt.h"

#include <wx/dc.h>

#include "appbase/AppGlobals.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"
#include "shell/core/PaneCaption.h"
#include "shell/gui/WxArtwork.h"

using namespace pellora;

namespace {
wxColour ToWx(gfx::Color c) { return wxColour(c.R(), c.G(), c.B()); }
}  // namespace

CaptionDockArt::CaptionDockArt() { SetMetric(wxAUI_DOCKART_CAPTION_SIZE, shell::kPaneCaptionHeight); }

void CaptionDockArt::ApplyLook(const shell::LookColors& colors) {
  SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, ToWx(colors.dockBackground));
  SetColour(wxAUI_DOCKART_SASH_COLOUR, ToWx(colors.dockSash));
  SetColour(wxAUI_DOCKART_BORDER_COLOUR, ToWx(colors.dockBorder));
}

void CaptionDockArt::DrawCaption(wxDC& dc, wxWindow*, const wxString& text, const wxRect& rect, wxAuiPaneInfo& pane) {
  // An empty or collapsed caption rect would need a zero-sized surface, so nothing is drawn.
  if (rect.width <= 0 || rect.height <= 0) return;
  // Painted in the caption's own coordinates, (0, 0) its top-left corner.
  gfx::Surface surface(rect.width, rect.height);
  surface.Clear(gfx::Color(0xFFFFFFFF));
  {
    gfx::Graphics graphics(surface.Context());
    const bool active = (pane.state & wxAuiPaneInfo::optionActive) != 0;
    const gfx::Font fallback(L"Verdana", 15, gfx::FontStyle::Bold);
    // The shared bold Verdana font is used once it exists; until then a local font of the same
    // face, size and style stands in.
    const gfx::Font& font = g_fontVerdana15Bold ? *g_fontVerdana15Bold : fallback;
    shell::DrawPaneCaption(&graphics, text.ToStdWstring(), active, gfx::Rect{0, 0, rect.width, rect.height}, font);
  }
  dc.DrawBitmap(SurfaceToBitmap(surface), rect.x, rect.y);
}
