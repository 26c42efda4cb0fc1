// The program's artwork and our own drawings as wx bitmaps.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include "platform/gfx/Surface.h"

// The resource's picture (PNG bytes of type and id); an invalid image when
// there is none.
wxImage ResourceWxImage(const char* type, int id);
// Frame index of a strip of square frames size pixels wide; null bitmap
// when the strip has no such frame.
wxBitmap StripFrameBitmap(const wxImage& strip, int index, int size);
// What was drawn into the surface, as an opaque bitmap.
wxBitmap SurfaceToBitmap(const pellora::gfx::Surface& surface);
