// Drawing on a Cairo image by hand: opaque boxes, and pixels kept from an
// earlier drawing laid over what is there. Where a context allows it (its
// clip whole-pixel rectangles, nothing but a move by whole pixels between
// user space and the image), each pixel comes out as Cairo would make it,
// without Cairo's cost per call: thousands of small pieces a frame cost
// what they cover.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gfx/Types.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pellora::gfx {

struct DeviceClip {
  Point offset;             // user space (0, 0) in target pixels
  std::vector<Rect> rects;  // target pixels the clip leaves
};

// None unless cr draws on an ARGB32 image surface with the OVER or SOURCE
// operator, a transform that is a whole-pixel move and a clip of
// whole-pixel rectangles.
std::optional<DeviceClip> DeviceClipOf(cairo_t* cr);

// rect (target pixels) filled with the opaque colour argb (0xFFRRGGBB)
// inside the clip's rectangles; the target flushed before, marked after.
void FillOpaqueByHand(cairo_t* cr, const DeviceClip& clip, const Rect& rect, unsigned int argb);

// What of pixels (an ARGB32 image whose top left lies at from's top left
// on target, an ARGB32 image) lies in rect, laid over target's pixels as
// Cairo's OVER lays them; the caller flushes target before and marks it
// after.
void BlendByHand(cairo_surface_t* target, cairo_surface_t* pixels, const Rect& from, const Rect& rect);

// An ARGB32 image's pixels, looked up once for many small pieces laid
// down in one frame.
struct ImagePixels {
  unsigned char* data = nullptr;
  int stride = 0, width = 0, height = 0;
};
ImagePixels PixelsOf(cairo_surface_t* image);
// BlendByHand on images already looked up.
void BlendByHand(const ImagePixels& target, const ImagePixels& pixels, const Rect& from, const Rect& rect);

// Of a row of width premultiplied ARGB32 pixels: [inkFirst, inkLast) from
// the first pixel that is not clear to just past the last one (both width
// when all are clear), and [opaqueFirst, opaqueLast) the first of its
// longest runs of opaque pixels ((0, 0) when there is none).
struct RowSpans {
  int inkFirst = 0, inkLast = 0;
  int opaqueFirst = 0, opaqueLast = 0;
};
RowSpans SpansOfRow(const std::uint32_t* row, int width);
// The ink span alone, [inkFirst, inkLast) as SpansOfRow finds it.
std::pair<int, int> InkOfRow(const std::uint32_t* row, int width);

// rect (target pixels) of an ARGB32 image made transparent.
void ClearPixelsByHand(cairo_surface_t* image, const Rect& rect);
// The pixels of rect (inside an ARGB32 image) as an image of their own
// (null when none can be made). into, when given, is taken: an ARGB32
// image made here serves on its own memory when that is enough and not
// twice what rect needs; one that rect outgrew leaves room to grow on.
cairo_surface_t* CopyPixelsByHand(cairo_surface_t* image, const Rect& rect, cairo_surface_t* into);
// The same copy, and of each of its rows, top first, the first of its
// longest runs of opaque pixels [first, last) from rect's left ((0, 0)
// when there is none), as SpansOfRow finds them: opaque[0] on (rect's
// height of them; untouched when no copy could be made).
cairo_surface_t* CopyPixelsFindingOpaque(cairo_surface_t* image, const Rect& rect, cairo_surface_t* into,
                                         std::pair<int, int>* opaque);

// What of pixels (an ARGB32 image whose top left lies at from's top left
// in target pixels) lies in only, laid over what cr shows inside its clip:
// by hand where DeviceClipOf allows (each pixel as Cairo's OVER makes it),
// else through cr.
void LayDownPixels(cairo_t* cr, cairo_surface_t* pixels, const Rect& from, const Rect& only);
// The same with clip, DeviceClipOf(cr) taken by the caller while cr's clip
// and transform are what they are now (one part of a frame, say).
void LayDownPixels(cairo_t* cr, const std::optional<DeviceClip>& clip, cairo_surface_t* pixels, const Rect& from,
                   const Rect& only);

}  // namespace pellora::gfx
