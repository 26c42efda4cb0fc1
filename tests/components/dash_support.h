// Telling a dashed outline from a solid one in a drawing.
#pragma once

#include "platform/gfx/Surface.h"

// True when the pixels of row y from x0 to x1 (exclusive) are partly the
// line colour and partly not, each for more than a fifth of them.
bool IsDashedRow(const pellora::gfx::Surface& surface, pellora::gfx::Color line, int y, int x0, int x1);
