#include "platform/gfx/LayoutCache.h"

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
    m_layouts.emplace(key, KeptLayout{static_cast<PangoLayout*>(g_object_ref(kept.layout)), kept.logical});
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

}  // namespace

KeptLayout FindLayout(cairo_t* cr, const std::string& textKey, const std::function<PangoLayout*()>& make) {
  thread_local Layouts layouts;
  const std::string key = textKey + '\0' + ContextKey(cr);
  if (const KeptLayout* kept = layouts.Find(key))
    return KeptLayout{static_cast<PangoLayout*>(g_object_ref(kept->layout)), kept->logical};
  KeptLayout made{make(), {}};
  pango_layout_get_pixel_extents(made.layout, nullptr, &made.logical);
  layouts.Keep(key, made);
  return made;
}

}  // namespace pellora::gfx
