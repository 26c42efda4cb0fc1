// Text layouts kept between frames: shaping a caption costs more than
// drawing it, and a canvas draws the same captions frame after frame. Each
// thread keeps its own.
#pragma once

#include <functional>
#include <string>

#include <pango/pangocairo.h>

namespace pellora::gfx {

// A layout with what placing it takes.
struct KeptLayout {
  PangoLayout* layout = nullptr;  // a reference the caller owns
  PangoRectangle logical{};       // its logical extents in whole pixels
};

// The layout whose text and settings textKey names, as make would build it
// on cr now; make is called when none is kept.
KeptLayout FindLayout(cairo_t* cr, const std::string& textKey, const std::function<PangoLayout*()>& make);

}  // namespace pellora::gfx
