// The program's five fonts. Windows fonts are asked for by cell height;
// Pango by size, so the size is scaled until ascent plus descent fit.
#include <pango/pangocairo.h>

#include "appbase/AppGlobals.h"

std::unique_ptr<pellora::gfx::Font> g_fontGulim14Bold;
std::unique_ptr<pellora::gfx::Font> g_fontVerdana16Bold;
std::unique_ptr<pellora::gfx::Font> g_fontVerdana15Bold;
std::unique_ptr<pellora::gfx::Font> g_fontVerdana15;
std::unique_ptr<pellora::gfx::Font> g_fontArial14;

namespace {

// Ascent plus descent in pixels of the face at the given pixel size; 0 when
// no font could be had.
double CellHeightAt(const pellora::gfx::Font& font) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  if (!map) return 0;
  PangoContext* context = pango_font_map_create_context(map);
  PangoFontMetrics* metrics = pango_context_get_metrics(context, font.Description(), nullptr);
  double height = 0;
  if (metrics) {
    height = static_cast<double>(pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics)) /
             PANGO_SCALE;
    pango_font_metrics_unref(metrics);
  }
  g_object_unref(context);
  return height;
}

}  // namespace

std::unique_ptr<pellora::gfx::Font> CreateCellHeightFont(const std::wstring& face, int cellHeight, int weight) {
  using pellora::gfx::Font;
  using pellora::gfx::FontStyle;
  const FontStyle style = weight >= 600 ? FontStyle::Bold : FontStyle::Regular;
  const float requested = static_cast<float>(cellHeight);
  Font probe(face, requested, style);
  const double measured = CellHeightAt(probe);
  if (measured <= 0 || cellHeight <= 0) return std::make_unique<Font>(face, requested, style);
  return std::make_unique<Font>(face, static_cast<float>(requested * requested / measured), style);
}

void CreateProgramFonts() {
  g_fontGulim14Bold = CreateCellHeightFont(L"굴림", 14, 700);
  g_fontVerdana16Bold = CreateCellHeightFont(L"Verdana", 16, 700);
  g_fontVerdana15Bold = CreateCellHeightFont(L"Verdana", 15, 700);
  g_fontVerdana15 = CreateCellHeightFont(L"Verdana", 15, 400);
  g_fontArial14 = CreateCellHeightFont(L"Arial", 14, 400);
}

void DeleteProgramFonts() {
  g_fontGulim14Bold.reset();
  g_fontVerdana16Bold.reset();
  g_fontVerdana15Bold.reset();
  g_fontVerdana15.reset();
  g_fontArial14.reset();
}
