#include "platform/gfx/LayoutCache.h"

#include <algorithm>
#include <list>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace pellora::gfx {

namespace {

// The layouts kept, the one used last first: when full, the one unused
// longest goes, so a screen with more captions than fit keeps most of them
// between frames instead of shaping every caption again.
class Layouts {
 public:
  struct Entry {
    KeptLayout kept;
  };
  ~Layouts() {
    for (auto& [key, entry] : m_order) g_object_unref(entry.kept.layout);
  }
  const Entry* Find(const std::string& key) {
    const auto it = m_index.find(key);
    if (it == m_index.end()) return nullptr;
    m_order.splice(m_order.begin(), m_order, it->second);
    return &it->second->second;
  }
  void Keep(const std::string& key, const KeptLayout& kept) {
    if (m_index.count(key)) return;
    if (m_order.size() >= m_most) DropOldest();
    Entry own{kept};
    own.kept.layout = static_cast<PangoLayout*>(g_object_ref(kept.layout));
    m_order.emplace_front(key, std::move(own));
    // The views' texts live in the node, which stays where it is.
    m_index.emplace(m_order.front().first, m_order.begin());
  }
  void KeepFew() {
    m_most = kFewKeptLayouts;
    while (m_order.size() > m_most) DropOldest();
  }

 private:
  using Order = std::list<std::pair<std::string, Entry>>;
  void DropOldest() {
    auto& [oldKey, oldest] = m_order.back();
    g_object_unref(oldest.kept.layout);
    m_index.erase(oldKey);
    m_order.pop_back();
  }
  size_t m_most = kMostKeptLayouts;
  Order m_order;
  std::unordered_map<std::string_view, Order::iterator> m_index;
};

}  // namespace

LineBox LineBoxAt(PangoLayoutIter* iter) {
  PangoRectangle ink, logical;
  pango_layout_iter_get_line_extents(iter, &ink, &logical);
  LineBox box;
  box.originX = logical.x;
  box.baseline = pango_layout_iter_get_baseline(iter);
  box.left = std::min(ink.x, logical.x);
  box.top = std::min(ink.y, logical.y);
  box.right = std::max(ink.x + ink.width, logical.x + logical.width);
  box.bottom = std::max(ink.y + ink.height, logical.y + logical.height);
  box.width = logical.width;
  return box;
}

void AppendContextKey(cairo_t* cr, std::string& key) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Made once per thread: every caption drawn asks.
  struct Options {
    cairo_font_options_t* surface = cairo_font_options_create();
    cairo_font_options_t* own = cairo_font_options_create();
    ~Options() {
      cairo_font_options_destroy(own);
      cairo_font_options_destroy(surface);
    }
  };
  thread_local Options options;
  cairo_surface_get_font_options(cairo_get_target(cr), options.surface);
  cairo_get_font_options(cr, options.own);
  // The values' own bytes: two transforms are the same when these are.
  for (double v : {m.xx, m.yx, m.xy, m.yy}) key.append(reinterpret_cast<const char*>(&v), sizeof v);
  for (unsigned long hash : {cairo_font_options_hash(options.surface), cairo_font_options_hash(options.own)})
    key.append(reinterpret_cast<const char*>(&hash), sizeof hash);
}

std::string ContextKey(cairo_t* cr) {
  std::string key;
  AppendContextKey(cr, key);
  return key;
}

namespace {

std::shared_ptr<const std::vector<KeptLine>> LinesOf(PangoLayout* layout) {
  auto lines = std::make_shared<std::vector<KeptLine>>();
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    KeptLine line;
    static_cast<LineBox&>(line) = LineBoxAt(iter);
    line.line = pango_layout_iter_get_line_readonly(iter);
    lines->push_back(line);
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return lines;
}

Layouts& ThisThreadsLayouts() {
  // Pango's default font map is one per thread, so a layout is only ever
  // used on the thread that made it.
  thread_local Layouts layouts;
  return layouts;
}

KeptLayout Referenced(const KeptLayout& kept) {
  KeptLayout found = kept;
  found.layout = static_cast<PangoLayout*>(g_object_ref(kept.layout));
  return found;
}

}  // namespace

void KeepFewLayoutsOnThisThread() { ThisThreadsLayouts().KeepFew(); }

KeptLayout FindLayout(cairo_t* cr, const std::string& textKey, const std::function<PangoLayout*()>& make) {
  Layouts& layouts = ThisThreadsLayouts();
  const std::string key = textKey + '\0' + ContextKey(cr);
  if (const Layouts::Entry* kept = layouts.Find(key)) return Referenced(kept->kept);
  KeptLayout made;
  made.layout = make();
  pango_layout_get_pixel_extents(made.layout, nullptr, &made.logical);
  made.lines = LinesOf(made.layout);
  layouts.Keep(key, made);
  return made;
}

}  // namespace pellora::gfx
