// Text layouts kept between frames: shaping a caption costs more than
// drawing it, and a canvas draws the same captions frame after frame. Each
// thread keeps its own; a thread that only helps draw a first frame keeps
// a few, so the process keeps little more than the thread that draws frames.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

namespace pellora::gfx {

// Where pango_cairo_show_layout puts the origin of a layout's line and
// what the line covers, from the layout's top left, in Pango units.
struct LineBox {
  int originX = 0;
  int baseline = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  // its ink and logical box together
  int width = 0;                                 // its logical width
};

// Of the line iter is at.
LineBox LineBoxAt(PangoLayoutIter* iter);

// One line of a layout.
struct KeptLine : LineBox {
  PangoLayoutLine* line = nullptr;  // the layout's own
};

// A layout with what placing it takes.
struct KeptLayout {
  PangoLayout* layout = nullptr;  // a reference the caller owns
  PangoRectangle logical{};       // its logical extents in whole pixels
  std::shared_ptr<const std::vector<KeptLine>> lines;
};

// How many layouts a thread keeps: three times the captions of the biggest
// screens in use (16,000 components), so that such a screen at two zooms,
// or two such screens side by side, draws without shaping its captions
// again.
constexpr size_t kMostKeptLayouts = 3 * 16384;

// The layout whose text and settings textKey names, as make would build it
// on cr now; make is called when none is kept. Past kMostKeptLayouts the
// one unused longest is dropped.
KeptLayout FindLayout(cairo_t* cr, const std::string& textKey, const std::function<PangoLayout*()>& make);

// What a new layout takes from cr (the transform without its translation,
// the font options of cr and its surface), as a key: layouts made under
// the same key are the same.
std::string ContextKey(cairo_t* cr);
// The same, put at the end of key.
void AppendContextKey(cairo_t* cr, std::string& key);

// How many layouts a thread that only helps draw first frames keeps: the
// few one component's drawing uses more than once.
constexpr size_t kFewKeptLayouts = 64;

// From now on this thread keeps at most kFewKeptLayouts, and lets go of the
// rest: for threads whose captions are drawn once and kept as pixels, where
// layouts kept would only pile up screen after screen.
void KeepFewLayoutsOnThisThread();

}  // namespace pellora::gfx
