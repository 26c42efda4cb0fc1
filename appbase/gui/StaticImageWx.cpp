/*
 * Paints a CStaticImage: each paint takes the Cairo context behind a wx graphics context, wraps it
 * in a Graphics object and hands it, with the client size, to the image.
 */
#include "appbase/gui/StaticImageWx.h"

#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>

#include <memory>

#include "appbase/StaticImage.h"
#include "platform/gfx/Graphics.h"

StaticImageWx::StaticImageWx(wxWindow* parent, wxWindowID id, CStaticImage& image, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxFULL_REPAINT_ON_RESIZE), m_image(image) {
  // Paint style with full repaint on resize lets the image redraw the whole client every time.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(size);
  Bind(wxEVT_PAINT, &StaticImageWx::OnPaint, this);
}

void StaticImageWx::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(dc));
  auto* cr = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
  // Without a graphics context or its Cairo context, nothing is painted.
  if (!cr) return;
  pellora::gfx::Graphics graphics(cr);
  const wxSize size = GetClientSize();
  m_image.OnPaint(graphics, size.x, size.y);
}
