// Artwork built into the program, decoded once and kept for the life of the
// process: PNG resources and colour-keyed bitmaps.
#pragma once

#include "platform/gfx/Graphics.h"

namespace pellora::gfx {

// The decoded resource of that type ("PNG", "BITMAP") and id; null when it
// is missing or cannot be decoded.
const Image* GetResourceImage(const char* type, int id);
// The same picture with every pixel of the key colour transparent.
const Image* GetColorKeyedResourceImage(const char* type, int id, Color key);

// Draws an image resource of the program stretched into rect; draws nothing
// when the resource is missing or cannot be decoded.
void DrawPngStretched(Graphics* graphics, const char* type, int id, const Rect& rect);

}  // namespace pellora::gfx
