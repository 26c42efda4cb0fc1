/*
 * Holds a copy of the image bytes and its decoded picture, decoded once in SetImageData. OnPaint
 * fills the background, draws the picture clipped to its placement and frames the client area.
 */
#include "appbase/StaticImage.h"

#include <cairo.h>

#include "appbase/ImageFit.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/SolidBrush.h"
#include "platform/log.h"

using namespace pellora;

namespace {
constexpr COLORREF kBackground = 0xF0F0F0;
constexpr COLORREF kHighlightFrame = 0x808080;
constexpr COLORREF kFrame = 0xD8E9EC;
}  // namespace

void CStaticImage::SetImageData(int count, const BYTE* bytes) {
  // Dropped first, so a refused or empty set leaves no stale picture.
  m_picture.reset();
  if (count < 1 || !bytes) {
    m_bytes.clear();
    return;
  }
  m_bytes.assign(bytes, bytes + count);
  gfx::Status status = gfx::Status::Ok;
  // Decoded from the owned copy, not from the caller's buffer.
  m_picture = gfx::Image::FromMemory(m_bytes, &status);
  if (!m_picture) PLOG(2, "[%s:%d] %s\n", "the picture was refused");
}

void CStaticImage::OnPaint(gfx::Graphics& graphics, int width, int height) const {
  const gfx::Rect client{0, 0, width, height};
  graphics.FillRectangle(gfx::SolidBrush(gfx::Color::FromColorRef(kBackground)), client);
  // Without bytes only the background is painted, with no frame. Bytes that failed to decode still
  // get a frame.
  if (m_bytes.empty() || width < 1 || height < 1) return;

  dialogs::PreviewPlacement place;
  if (m_picture &&
      dialogs::PlacePreview(m_picture->GetWidth(), m_picture->GetHeight(), width, height, &place)) {
    cairo_t* cr = graphics.Context();
    // Save and restore keep the clip from cutting the frame drawn after it.
    cairo_save(cr);
    cairo_rectangle(cr, place.x, place.y, place.copy.width, place.copy.height);
    cairo_clip(cr);
    graphics.DrawImage(*m_picture, gfx::Rect{place.x, place.y, place.scaled.width, place.scaled.height});
    cairo_restore(cr);
  }

  // A nonzero m_nHighlight picks kHighlightFrame.
  const gfx::Pen pen(gfx::Color::FromColorRef(m_nHighlight ? kHighlightFrame : kFrame), 2.0f);
  const gfx::Point leftTop{0, 0}, leftBottom{0, height}, rightBottom{width, height}, rightTop{width, 0};
  graphics.DrawLine(pen, leftTop, leftBottom);
  graphics.DrawLine(pen, leftBottom, rightBottom);
  graphics.DrawLine(pen, rightBottom, rightTop);
  graphics.DrawLine(pen, rightTop, leftTop);
}
