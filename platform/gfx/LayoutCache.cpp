#include "platform/gfx/LayoutCache.h"

#include <algorithm>
#include <unordered_map>

namespace pellora::gfx {

namespace {

// Enough for every caption of a crowded screen; past it all are dropped.
constexpr size_t kMostLayouts = 8192;

class Layouts {
 public:
  ~Layouts() { Clear(); }
  const KeptLayout* Find(const std::string& key) const {
    const auto it = m_layouts.find(key);
    return it == m_layouts.end() ? nullptr : &it->second;
  }
  void Keep(const std::string& key, const KeptLayout& kept) {
    if (m_layouts.size() >= kMostLayouts) Clear();
    KeptLayout own = kept;
    own.layout = static_cast<PangoLayout*>(g_object_ref(kept.layout));
    m_layouts.emplace(key, std::move(own));
  }

 private:
  void Clear() {
    for (auto& [key, kept] : m_layouts) g_object_unref(kept.layout);
    m_layouts.clear();
  }
  std::unordered_map<std::string, KeptLayout> m_layouts;
};

// What a new layout takes from cr: the transform without its translation
// and the font options of cr and its surface. Layouts made under the same
// are the same.
std::string ContextKey(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_font_options_t* surface = cairo_font_options_create();
  cairo_surface_get_font_options(cairo_get_target(cr), surface);
  cairo_font_options_t* own = cairo_font_options_create();
  cairo_get_font_options(cr, own);
  // The values' own bytes: two transforms are the same when these are.
  std::string key;
  for (double v : {m.xx, m.yx, m.xy, m.yy}) key.append(reinterpret_cast<const char*>(&v), sizeof v);
  for (unsigned long hash : {cairo_font_options_hash(surface), cairo_font_options_hash(own)})
    key.append(reinterpret_cast<const char*>(&hash), sizeof hash);
  cairo_font_options_destroy(own);
  cairo_font_options_destroy(surface);
  return key;
}

std::shared_ptr<const std::vector<KeptLine>> LinesOf(PangoLayout* layout) {
  auto lines = std::make_shared<std::vector<KeptLine>>();
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoRectangle ink, logical;
    pango_layout_iter_get_line_extents(iter, &ink, &logical);
    KeptLine line;
    line.line = pango_layout_iter_get_line_readonly(iter);
    line.originX = logical.x;
    line.baseline = pango_layout_iter_get_baseline(iter);
    line.left = std::min(ink.x, logical.x);
    line.top = std::min(ink.y, logical.y);
    line.right = std::max(ink.x + ink.width, logical.x + logical.width);
    line.bottom = std::max(ink.y + ink.height, logical.y + logical.height);
    lines->push_back(line);
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return lines;
}

}  // namespace

KeptLayout FindLayout(cairo_t* cr, const std::string& textKey, const std::function<PangoLayout*()>& make) {
  thread_local Layouts layouts;
  const std::string key = textKey + '\0' + ContextKey(cr);
  if (const KeptLayout* kept = layouts.Find(key)) {
    KeptLayout found = *kept;
    found.layout = static_cast<PangoLayout*>(g_object_ref(kept->layout));
    return found;
  }
  KeptLayout made;
  made.layout = make();
  pango_layout_get_pixel_extents(made.layout, nullptr, &made.logical);
  made.lines = LinesOf(made.layout);
  layouts.Keep(key, made);
  return made;
}

}  // namespace pellora::gfx
