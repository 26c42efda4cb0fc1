// Stock artwork at the size it is drawn. Shrinking a large picture well is
// slow, and a canvas draws the same stock picture at the same size on every
// frame (the sample rows of a List, the play symbol of a player): each size
// is made once and kept.
#pragma once

#include <memory>

#include "platform/gfx/Graphics.h"

namespace pellora::gfx {

// The resource of that type and id stretched to width x height; null when
// it is missing, or for a size too large to keep (draw the original then).
std::shared_ptr<const Image> GetScaledResourceImage(const char* type, int id, int width, int height);

// A copy of the resource stretched to width x height, made now and owned by
// the caller (a picture redrawn at one size until its layout changes); null
// when the resource is missing or the size is empty or too large.
std::unique_ptr<Image> MakeScaledResourceImage(const char* type, int id, int width, int height);

// Draws the resource stretched into rect, from a kept copy of that size
// when there is one.
void DrawResourceStretched(Graphics* graphics, const char* type, int id, const Rect& rect);

}  // namespace pellora::gfx
