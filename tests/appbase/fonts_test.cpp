/*
 * Checks that CreateProgramFonts fills the global font pointers with fonts whose Pango cell height
 * (ascent plus descent) is within one of the listed pixel height, whose size does not exceed it
 * and whose boldness matches. DeleteProgramFonts resets the pointers.
 */
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include "appbase/AppGlobals.h"

namespace {
int CellHeight(const pellora::gfx::Font& font) {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  PangoFontMetrics* metrics = pango_context_get_metrics(context, font.Description(), nullptr);
  // Pango metrics are in PANGO_SCALE units, and adding half a unit before dividing rounds to the
  // nearest pixel, so 14.6 px becomes 15.
  int height = (pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics) + PANGO_SCALE / 2) /
               PANGO_SCALE;
  pango_font_metrics_unref(metrics);
  g_object_unref(context);
  return height;
}
}  // namespace

TEST(ProgramFonts, HeightsAreCellHeights) {
  CreateProgramFonts();
  struct Case {
    const std::unique_ptr<pellora::gfx::Font>& font;
    int height;
    bool bold;
  };
  const Case cases[] = {{g_fontGulim14Bold, 14, true}, {g_fontVerdana16Bold, 16, true},
                        {g_fontVerdana15Bold, 15, true}, {g_fontVerdana15, 15, false},
                        {g_fontArial14, 14, false}};
  for (const Case& c : cases) {
    ASSERT_NE(c.font, nullptr);
    EXPECT_NEAR(CellHeight(*c.font), c.height, 1) << c.height;
    EXPECT_LE(c.font->GetSize(), c.height);
    EXPECT_EQ(c.font->GetStyle() == pellora::gfx::FontStyle::Bold, c.bold);
  }
  DeleteProgramFonts();
  EXPECT_EQ(g_fontArial14, nullptr);
}
