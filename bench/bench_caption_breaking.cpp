// A caption drawn at a width it was not laid out for, as a group is sized
// by a handle: each of a thousand captions laid out at 60 pixels, then at
// each of four steps 7 pixels wider, once. A new Pango layout of it,
// against breaking it from its text shaped unwrapped when first drawn.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/BreakableText.h"
#include "platform/gfx/ShapedText.h"
#include "platform/gfx/Surface.h"

namespace {

constexpr int kCaptions = 1000, kSteps = 4, kFirstWidth = 60, kStep = 7;

std::string Caption(int i) { return "Caption " + std::to_string(i) + " 한글 r7"; }

PangoLayout* CaptionLayout(cairo_t* cr, const std::string& text, int width) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Arial");
  pango_font_description_set_absolute_size(font, 12 * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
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

// Iteration i is caption i / kSteps at its step i % kSteps.
int StepWidth(long i) { return kFirstWidth + kStep * (1 + static_cast<int>(i % kSteps)); }

}  // namespace

static void BM_CaptionAtNewWidthByPango(benchmark::State& state) {
  pellora::gfx::Surface surface(8, 8);
  std::vector<std::string> captions;
  for (int i = 0; i < kCaptions; ++i) captions.push_back(Caption(i));
  long i = 0;
  for (auto _ : state) {
    PangoLayout* layout = CaptionLayout(surface.Context(), captions[static_cast<size_t>(i / kSteps)], StepWidth(i));
    benchmark::DoNotOptimize(pellora::gfx::ShapeOf(layout));
    g_object_unref(layout);
    ++i;
  }
}
BENCHMARK(BM_CaptionAtNewWidthByPango)->Iterations(kCaptions* kSteps);

static void BM_CaptionAtNewWidthBroken(benchmark::State& state) {
  pellora::gfx::Surface surface(8, 8);
  // As each was first drawn.
  std::vector<std::unique_ptr<const pellora::gfx::BreakableText>> captions;
  for (int i = 0; i < kCaptions; ++i) {
    PangoLayout* unwrapped = CaptionLayout(surface.Context(), Caption(i), -1);
    captions.push_back(pellora::gfx::BreakableText::Of(unwrapped));
    g_object_unref(unwrapped);
    if (!captions.back() ||
        !captions.back()->Wrapped(kFirstWidth * PANGO_SCALE, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT)) {
      state.SkipWithError("left to Pango");
      return;
    }
  }
  long i = 0;
  for (auto _ : state) {
    auto wrapped = captions[static_cast<size_t>(i / kSteps)]->Wrapped(StepWidth(i) * PANGO_SCALE, PANGO_WRAP_WORD_CHAR,
                                                                      PANGO_ALIGN_LEFT);
    if (!wrapped) state.SkipWithError("left to Pango");
    benchmark::DoNotOptimize(wrapped);
    ++i;
  }
}
BENCHMARK(BM_CaptionAtNewWidthBroken)->Iterations(kCaptions* kSteps);
