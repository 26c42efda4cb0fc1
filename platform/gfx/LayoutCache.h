// Text layouts kept between frames: shaping a caption costs more than
// drawing it, and a canvas draws the same captions frame after frame. Each
// thread keeps its own.
#pragma once

#include <functional>
#include <string>

#include <pango/pangocairo.h>

namespace pellora::gfx {

// The layout whose text and settings textKey names, as make would build it
// on cr now; make is called when none is kept. The caller owns the
// reference it gets.
PangoLayout* FindLayout(cairo_t* cr, const std::string& textKey, const std::function<PangoLayout*()>& make);

}  // namespace pellora::gfx
