#include "shell/gui/OwnerDrawMenuPopup.h"

#include <cairo.h>

#include <wx/dcclient.h>
#include <wx/eventfilter.h>

#include "appbase/AppGlobals.h"
#include "appbase/OwnerDrawMenu.h"
#include "platform/gfx/ResourceDrawing.h"
#include "platform/gfx/Surface.h"
#include "shell/core/OwnerDrawMenuPainter.h"
#include "shell/gui/WxArtwork.h"

using namespace pellora;
using pellora::ui::Menu;
using pellora::ui::MenuItem;

namespace {

constexpr int kSeparatorHeight = 7;
OwnerDrawMenuPopup* g_current = nullptr;

const gfx::Font& MenuFont() {
  static const gfx::Font fallback(L"Arial", 14);
  return g_fontArial14 ? *g_fontArial14 : fallback;
}

}  // namespace

// A submenu's window; the root popup holds the mouse and keyboard and
// tells this one what to paint.
class MenuLevelWindow : public wxPopupWindow {
 public:
  MenuLevelWindow(OwnerDrawMenuPopup* root, size_t level, const std::vector<OwnerDrawMenuPopup::Level>* levels)
      : wxPopupWindow(root, wxBORDER_SIMPLE), m_root(root), m_level(level), m_levels(levels) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      if (m_level < m_levels->size()) m_root->PaintLevel((*m_levels)[m_level], dc);
    });
  }

 private:
  OwnerDrawMenuPopup* m_root;
  size_t m_level;
  const std::vector<OwnerDrawMenuPopup::Level>* m_levels;
};

// While a menu is shown every key goes to it, wherever the focus is.
class MenuKeyFilter : public wxEventFilter {
 public:
  explicit MenuKeyFilter(std::function<void(wxKeyEvent&)> onKey) : m_onKey(std::move(onKey)) {}
  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_CHAR_HOOK && type != wxEVT_KEY_DOWN) return Event_Skip;
    m_onKey(static_cast<wxKeyEvent&>(event));
    return Event_Processed;
  }

 private:
  std::function<void(wxKeyEvent&)> m_onKey;
};

OwnerDrawMenuPopup* OwnerDrawMenuPopup::Open(wxWindow* owner, const Menu& menu, const wxPoint& screenPoint) {
  if (g_current) g_current->DismissAndNotify();
  auto* popup = new OwnerDrawMenuPopup(owner, menu);
  popup->Position(screenPoint, wxSize(0, 0));
  popup->Popup(popup);
  return popup;
}

OwnerDrawMenuPopup* OwnerDrawMenuPopup::Current() { return g_current; }

OwnerDrawMenuPopup::OwnerDrawMenuPopup(wxWindow* owner, const Menu& menu)
    : wxPopupTransientWindow(owner, wxBORDER_SIMPLE), m_owner(owner), m_menu(menu) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  gfx::Surface scratch(4, 4);
  gfx::Graphics graphics(scratch.Context());
  m_itemWidth = shell::MeasureMenuItemWidth(&graphics, MenuFont());
  Level root;
  root.menu = &m_menu;
  root.window = this;
  LayoutLevel(root);
  m_levels.push_back(root);
  SetClientSize(m_itemWidth, m_levels[0].items.empty() ? 1 : m_levels[0].items.back().GetBottom() + 1);
  Bind(wxEVT_PAINT, &OwnerDrawMenuPopup::OnPaint, this);
  Bind(wxEVT_MOTION, &OwnerDrawMenuPopup::OnMotion, this);
  g_current = this;
  m_keyFilter = std::make_unique<MenuKeyFilter>([this](wxKeyEvent& event) { OnKey(event); });
  wxEvtHandler::AddFilter(m_keyFilter.get());
  m_filtering = true;
}

OwnerDrawMenuPopup::~OwnerDrawMenuPopup() {
  StopKeyFilter();
  if (g_current == this) g_current = nullptr;
}

void OwnerDrawMenuPopup::StopKeyFilter() {
  if (!m_filtering) return;
  wxEvtHandler::RemoveFilter(m_keyFilter.get());
  m_filtering = false;
}

int OwnerDrawMenuPopup::GetHighlight() const { return m_levels.empty() ? -1 : m_levels.back().highlight; }

void OwnerDrawMenuPopup::LayoutLevel(Level& level) {
  level.items.clear();
  int y = 0;
  for (const MenuItem& item : level.menu->Items()) {
    const int height = item.IsSeparator() ? kSeparatorHeight : shell::kMenuItemHeight;
    level.items.emplace_back(0, y, m_itemWidth, height);
    y += height;
  }
}

void OwnerDrawMenuPopup::PaintLevel(const Level& level, wxDC& dc) {
  const wxSize size = level.window->GetClientSize();
  gfx::Surface surface(size.GetWidth(), size.GetHeight());
  surface.Clear(shell::kMenuBackground);
  gfx::Graphics graphics(surface.Context());
  const auto& table = GetOwnerDrawMenuTable();
  const auto& items = level.menu->Items();
  for (size_t i = 0; i < items.size() && i < level.items.size(); ++i) {
    const MenuItem& item = items[i];
    const wxRect& r = level.items[i];
    const gfx::Rect rect{r.x, r.y, r.width, r.height};
    if (item.IsSeparator()) {
      graphics.FillRectangle(gfx::SolidBrush(shell::kMenuIconBand), gfx::Rect{0, r.y, 25, r.height});
      gfx::DrawMenuLine(&graphics, 25, r.y, 25, r.y + r.height - 1);
      gfx::DrawMenuLine(&graphics, 27, r.y + r.height / 2, r.width - 3, r.y + r.height / 2);
      continue;
    }
    const bool selected = static_cast<int>(i) == level.highlight;
    if (const OwnerDrawMenuItem* entry = table.Find(item.id)) {
      shell::DrawOwnerDrawMenuItem(&graphics, *entry, rect, selected, item.IsGreyed(), MenuFont());
    } else if (!(item.flags & ui::MF_OWNERDRAW)) {
      const OwnerDrawMenuItem plain{item.id, -1, item.text, -1};
      shell::DrawOwnerDrawMenuItem(&graphics, plain, rect, selected, item.IsGreyed(), MenuFont());
    }
    // An item that was not recorded stays blank.
    if (item.IsPopup()) {
      cairo_t* cr = graphics.Context();
      const double cx = r.width - 12, cy = r.y + r.height / 2.0;
      cairo_set_source_rgb(cr, 0, 21 / 255.0, 110 / 255.0);
      cairo_move_to(cr, cx, cy - 4);
      cairo_line_to(cr, cx + 4, cy);
      cairo_line_to(cr, cx, cy + 4);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
  dc.DrawBitmap(SurfaceToBitmap(surface), 0, 0);
}

void OwnerDrawMenuPopup::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (!m_levels.empty()) PaintLevel(m_levels[0], dc);
}

void OwnerDrawMenuPopup::CloseLevelsAbove(size_t level) {
  while (m_levels.size() > level + 1) {
    m_levels.back().window->Destroy();
    m_levels.pop_back();
  }
}

void OwnerDrawMenuPopup::OpenSubmenu(size_t level, int item) {
  if (level >= m_levels.size()) return;
  const auto& items = m_levels[level].menu->Items();
  if (item < 0 || item >= static_cast<int>(items.size()) || !items[item].IsPopup()) return;
  if (m_levels.size() > level + 1 && m_levels[level + 1].menu == items[item].popup.get()) return;
  CloseLevelsAbove(level);
  Level sub;
  sub.menu = items[item].popup.get();
  LayoutLevel(sub);
  const wxRect& r = m_levels[level].items[item];
  const wxPoint at = m_levels[level].window->ClientToScreen(wxPoint(r.GetRight() + 1, r.y));
  auto* window = new MenuLevelWindow(this, m_levels.size(), &m_levels);
  sub.window = window;
  m_levels.push_back(sub);
  window->SetClientSize(m_itemWidth, sub.items.empty() ? 1 : sub.items.back().GetBottom() + 1);
  window->Move(at);
  window->Show();
}

bool OwnerDrawMenuPopup::HitTest(const wxPoint& screen, size_t* level, int* item) const {
  for (size_t l = m_levels.size(); l-- > 0;) {
    const wxPoint p = m_levels[l].window->ScreenToClient(screen);
    if (!wxRect(m_levels[l].window->GetClientSize()).Contains(p)) continue;
    *level = l;
    *item = -1;
    for (size_t i = 0; i < m_levels[l].items.size(); ++i)
      if (m_levels[l].items[i].Contains(p)) *item = static_cast<int>(i);
    return true;
  }
  return false;
}

void OwnerDrawMenuPopup::Highlight(size_t level, int item) {
  if (level >= m_levels.size()) return;
  const auto& items = m_levels[level].menu->Items();
  if (item >= 0 && items[item].IsSeparator()) item = -1;
  if (m_levels[level].highlight == item) return;
  m_levels[level].highlight = item;
  m_levels[level].window->Refresh(false);
}

void OwnerDrawMenuPopup::Choose(size_t level, int item) {
  if (level >= m_levels.size()) return;
  const auto& items = m_levels[level].menu->Items();
  if (item < 0 || item >= static_cast<int>(items.size())) return;
  const MenuItem& chosen = items[item];
  if (chosen.IsSeparator() || chosen.IsGreyed()) return;
  if (chosen.IsPopup()) {
    OpenSubmenu(level, item);
    Highlight(level + 1, 0);
    return;
  }
  const UINT command = chosen.id;
  wxWindow* owner = m_owner;
  DismissAndNotify();
  if (owner) owner->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, static_cast<int>(command)));
}

void OwnerDrawMenuPopup::MoveHighlight(int step) {
  Level& level = m_levels.back();
  const auto& items = level.menu->Items();
  const int count = static_cast<int>(items.size());
  if (count == 0) return;
  int at = level.highlight;
  for (int tries = 0; tries < count; ++tries) {
    at = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
    if (!items[at].IsSeparator()) {
      Highlight(m_levels.size() - 1, at);
      return;
    }
  }
}

bool OwnerDrawMenuPopup::ProcessLeftDown(wxMouseEvent& event) {
  size_t level = 0;
  int item = -1;
  if (!HitTest(ClientToScreen(event.GetPosition()), &level, &item)) return false;
  Choose(level, item);
  return true;
}

void OwnerDrawMenuPopup::OnMotion(wxMouseEvent& event) {
  size_t level = 0;
  int item = -1;
  if (!HitTest(ClientToScreen(event.GetPosition()), &level, &item)) return;
  Highlight(level, item);
  if (item >= 0 && m_levels[level].menu->Items()[item].IsPopup())
    OpenSubmenu(level, item);
  else
    CloseLevelsAbove(level);
}

void OwnerDrawMenuPopup::OnKey(wxKeyEvent& event) {
  if (m_closed || m_levels.empty()) return;
  const size_t deepest = m_levels.size() - 1;
  switch (event.GetKeyCode()) {
    case WXK_DOWN: MoveHighlight(1); break;
    case WXK_UP: MoveHighlight(-1); break;
    case WXK_RIGHT: {
      const int item = m_levels[deepest].highlight;
      if (item >= 0 && m_levels[deepest].menu->Items()[item].IsPopup()) {
        OpenSubmenu(deepest, item);
        Highlight(deepest + 1, 0);
      }
      break;
    }
    case WXK_LEFT:
      if (deepest > 0) CloseLevelsAbove(deepest - 1);
      break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: Choose(deepest, m_levels[deepest].highlight); break;
    case WXK_ESCAPE:
      if (deepest > 0)
        CloseLevelsAbove(deepest - 1);
      else
        DismissAndNotify();
      break;
    default: break;
  }
}

void OwnerDrawMenuPopup::OnDismiss() {
  if (m_closed) return;
  m_closed = true;
  CloseLevelsAbove(0);
  // The filter may be running this very key: it is deleted with the popup.
  StopKeyFilter();
  if (g_current == this) g_current = nullptr;
  CallAfter([this] { Destroy(); });
}
