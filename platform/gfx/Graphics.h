// Drawing onto a Cairo context, in the manner the component code expects:
// integer rectangles in device pixels, a world transform that is moved and
// reset, outlines that cover the pixels from left to left + width inclusive.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Font.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/SolidBrush.h"
#include "platform/gfx/StringFormat.h"
#include "platform/gfx/Types.h"

typedef struct _cairo cairo_t;

namespace pellora::gfx {

class KeptPictures;

class Graphics {
 public:
  // Draws on cr (not owned). The transform cr has now is the one that
  // ResetTransform returns to; it is restored when the Graphics goes.
  explicit Graphics(cairo_t* cr);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  cairo_t* Context() const { return m_cr; }

  // Keeps each picture too large to be stretched once at its size (see
  // StretchedPictures) as it lands on the surface, for the next time the
  // same picture is stretched to the same place: for a context on a back
  // buffer that is drawn frame after frame.
  void KeepStretchedPictures();
  const KeptPictures* Kept() const { return m_kept.get(); }
  // Parts still stretch a picture whole, then cut it, but no copy of it is
  // kept: for a scratch whose drawings are kept as pixels elsewhere, where
  // a copy would be made for every picture and never used.
  void KeepNoStretchedCopies() { m_keepCopies = false; }

  // Until EndPart only what lies inside part (device pixels) is drawn, each
  // pixel as drawing without the part would make it: a stretched picture
  // the part cuts is laid down from its one copy, or when too large for
  // one stretched whole, then cut (the graphics keeps such pictures from
  // then on). The context has no clip when the part begins. One
  // rectangle: under a clip of several Cairo rasterizes some edges (a
  // line's end) otherwise.
  void BeginPart(const Rect& part);
  void EndPart();
  bool InPart() const { return m_inPart; }
  // The clip bounds, in the current coordinates, as they were before the
  // part began (as GetClipBounds would give them without it).
  Rect BoundsOutsidePart() const;

  // World transform: a translation on top of the initial transform.
  void TranslateTransform(int dx, int dy);
  void ResetTransform();
  Point GetTranslation() const { return m_translation; }

  Status FillRectangle(const SolidBrush& brush, const Rect& rect);
  Status DrawRectangle(const Pen& pen, const Rect& rect);
  Status FillRoundedRectangle(const SolidBrush& brush, const Rect& rect, int radius);
  Status DrawRoundedRectangle(const Pen& pen, const Rect& rect, int radius);
  Status FillEllipse(const SolidBrush& brush, const Rect& rect);
  Status DrawEllipse(const Pen& pen, const Rect& rect);
  Status DrawLine(const Pen& pen, Point from, Point to);
  // Angles in degrees, clockwise from the positive x axis, on the ellipse
  // inscribed in rect.
  Status DrawArc(const Pen& pen, const Rect& rect, float startAngle, float sweepAngle);

  // The text laid out in rect as the format says, clipped to rect.
  Status DrawString(const std::wstring& text, const Font& font, const SolidBrush& brush, const Rect& rect,
                    const StringFormat& format);
  // The size of the text laid out in a box layoutWidth wide (-1: no limit).
  Status MeasureString(const std::wstring& text, const Font& font, int layoutWidth, const StringFormat& format,
                       int* width, int* height);

  // The whole picture stretched into dest.
  Status DrawImage(const Image& image, const Rect& dest);
  // The part src of the picture (its pixels) stretched into dest.
  Status DrawImage(const Image& image, const Rect& dest, const Rect& src);

 private:
  void ApplyTransform();
  // The stretch as a copy of the picture made at its size once for the
  // process, laid down at dest; false when this stretch cannot go that way
  // (too large, cut off, or not moved by whole pixels).
  bool DrawStretchedCopy(const Image& image, const Rect& dest, const Rect& src, const Rect& visible,
                         Status* status);
  // The stretch through the kept copies (or the scratch surface when the
  // clip cuts it); false when this stretch cannot go that way.
  bool DrawKept(const Image& image, const Rect& dest, const Rect& src, const Rect& visible, Status* status);
  void SetSource(Color color);
  void PreparePen(const Pen& pen);
  double PenOffset(const Pen& pen) const;

  cairo_t* m_cr;
  double m_initial[6];
  Point m_translation;
  std::unique_ptr<KeptPictures> m_kept;
  bool m_keepCopies = true;
  bool m_inPart = false;
  Rect m_boundsOutsidePart;
  Point m_partTranslation;
};

}  // namespace pellora::gfx
