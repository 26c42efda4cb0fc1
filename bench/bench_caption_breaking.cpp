// A caption drawn at a width it was not laid out for (a group being sized
// by a handle): a new Pango layout of it, against breaking it from its text
// shaped unwrapped once.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "platform/gfx/BreakableText.h"
#include "platform/gfx/ShapedText.h"

namespace {

const std::string kCaption = "Caption 123 한글 r7";

PangoLayout* CaptionLayout(cairo_t* cr, int width) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Arial");
  pango_font_description_set_absolute_size(font, 12 * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, kCaption.data(), static_cast<int>(kCaption.size()));
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  if (width >= 0) {
    pango_layout_set_width(layout, width * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  return layout;
}

// The widths of a handle's steps, 7 px apart.
int StepWidth(long step) { return 40 + static_cast<int>(step % 10) * 7; }

}  // namespace

static void BM_CaptionAtNewWidthByPango(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(surface);
  long step = 0;
  for (auto _ : state) {
    PangoLayout* layout = CaptionLayout(cr, StepWidth(step++));
    benchmark::DoNotOptimize(pellora::gfx::ShapeOf(layout));
    g_object_unref(layout);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_CaptionAtNewWidthByPango);

static void BM_CaptionAtNewWidthBroken(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* unwrapped = CaptionLayout(cr, -1);
  const std::unique_ptr<const pellora::gfx::BreakableText> breakable = pellora::gfx::BreakableText::Of(unwrapped);
  g_object_unref(unwrapped);
  long step = 0;
  for (auto _ : state) {
    auto wrapped = breakable->Wrapped(StepWidth(step++) * PANGO_SCALE, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT);
    if (!wrapped) state.SkipWithError("left to Pango");
    benchmark::DoNotOptimize(wrapped);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_CaptionAtNewWidthBroken);
