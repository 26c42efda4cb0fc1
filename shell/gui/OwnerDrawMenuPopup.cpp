/*
 * Shows the root level of a menu in this popup and each open submenu in a MenuLevelWindow, with
 * every open level kept in m_levels, root first. Pointer events from any of these windows are
 * turned into screen points and hit-tested from the deepest level down in OnPointer; keys reach
 * OnKeyCode both through MenuGrab's GTK handler and through MenuKeyFilter. Resting on an item
 * starts the hover timer, whose handler closes deeper levels and opens a submenu. Choosing a
 * command calls CloseAll, which releases the grab, destroys submenu windows, hides the popup and
 * defers its Destroy, then queues the command to the owner. Only one popup is current: Open closes
 * any earlier one first.
 */
#include "shell/gui/OwnerDrawMenuPopup.h"

#include <cairo.h>

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/eventfilter.h>

#include "appbase/AppGlobals.h"
#include "appbase/OwnerDrawMenu.h"
#include "platform/gfx/ResourceDrawing.h"
#include "platform/gfx/Surface.h"
#include "shell/core/OwnerDrawMenuPainter.h"
#include "shell/gui/MenuGrab.h"
#include "shell/gui/WxArtwork.h"

using namespace pellora;
using pellora::ui::Menu;
using pellora::ui::MenuItem;

namespace {

// Separator rows are this tall; every other row is shell::kMenuItemHeight.
constexpr int kSeparatorHeight = 7;
// How long the pointer rests on an item before its submenu opens (or the
// submenu of the item it left closes), as desktop menus wait.
constexpr int kSubmenuDelayMs = 200;
// Open makes the first attempt and each failure schedules one more, so there are at most 20
// attempts, 50 ms apart.
constexpr int kGrabRetryMs = 50;
constexpr int kGrabTries = 20;
// Set by the constructor, cleared by CloseAll and the destructor.
OwnerDrawMenuPopup* g_current = nullptr;

// Used when the global font pointer is null.
const gfx::Font& MenuFont() {
  static const gfx::Font fallback(L"Arial", 14);
  return g_fontArial14 ? *g_fontArial14 : fallback;
}

// The scratch surface only supplies a graphics context for measuring text; nothing drawn on it is
// kept.
int LevelWidth(const Menu& menu) {
  gfx::Surface scratch(4, 4);
  gfx::Graphics graphics(scratch.Context());
  return shell::MeasureMenuLevelWidth(&graphics, menu, MenuFont());
}

// The part of the screen a window at that point may take.
wxRect ScreenAreaAt(const wxPoint& point) {
  // GetFromPoint gives wxNOT_FOUND for a point on no display; the first display is used then.
  const int index = wxDisplay::GetFromPoint(point);
  return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

// Keeps a window of that size inside the area: it goes to the other side
// of the anchor (leftAnchor for x, topAnchor for y) when it does not fit.
wxPoint PlaceInside(const wxRect& area, wxPoint at, const wxSize& size, int leftAnchor, int topAnchor) {
  // Example: area x from 0 to 1919, at.x 1800, width 200: 2000 > 1920, so the window moves to
  // leftAnchor - 200, left of the anchor. The later clamps keep it from starting above or left of
  // the area.
  if (at.x + size.x > area.GetRight() + 1) at.x = leftAnchor - size.x;
  if (at.x < area.x) at.x = area.x;
  // The bottom is aligned with topAnchor, or with the area's bottom when topAnchor lies below it;
  // a submenu passes its parent item's bottom, so it then ends level with that item.
  if (at.y + size.y > area.GetBottom() + 1) at.y = std::min(topAnchor, area.GetBottom() + 1) - size.y;
  if (at.y < area.y) at.y = area.y;
  return at;
}

}  // namespace

// A submenu's window: it paints its level, and passes the pointer events
// it gets (when the display's grab could not be taken) to the root.
class MenuLevelWindow : public wxPopupWindow {
 public:
  // It keeps the vector and its own index rather than a Level, since push_back and pop_back on the
  // vector move or drop levels; a paint after its level is gone draws nothing.
  MenuLevelWindow(OwnerDrawMenuPopup* root, size_t level, const std::vector<OwnerDrawMenuPopup::Level>* levels)
      : wxPopupWindow(root, wxBORDER_SIMPLE), m_root(root), m_level(level), m_levels(levels) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      if (m_level < m_levels->size()) m_root->PaintLevel((*m_levels)[m_level], dc);
    });
    // Points go in screen coordinates because the root hit-tests them against every level's
    // window.
    const auto pass = [this](wxMouseEvent& event) { m_root->OnPointer(event, ClientToScreen(event.GetPosition())); };
    Bind(wxEVT_MOTION, pass);
    Bind(wxEVT_LEFT_DOWN, pass);
    Bind(wxEVT_LEFT_UP, pass);
    Bind(wxEVT_RIGHT_DOWN, pass);
  }

 private:
  OwnerDrawMenuPopup* m_root;
  size_t m_level;
  const std::vector<OwnerDrawMenuPopup::Level>* m_levels;
};

// While a menu is shown every key that reaches a window of the program
// goes to it, wherever the focus is.
class MenuKeyFilter : public wxEventFilter {
 public:
  explicit MenuKeyFilter(std::function<void(int)> onKey) : m_onKey(std::move(onKey)) {}
  // Only key-down and char-hook events are taken; returning Event_Processed keeps them from every
  // window, and all other events go on with Event_Skip.
  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_CHAR_HOOK && type != wxEVT_KEY_DOWN) return Event_Skip;
    m_onKey(static_cast<wxKeyEvent&>(event).GetKeyCode());
    return Event_Processed;
  }

 private:
  std::function<void(int)> m_onKey;
};

// The click point is also the anchor, so a menu that does not fit opens to the left of or above
// it. Show and Raise come before TakeGrab because a hidden window cannot be grabbed.
OwnerDrawMenuPopup* OwnerDrawMenuPopup::Open(wxWindow* owner, const Menu& menu, const wxPoint& screenPoint) {
  if (g_current) g_current->CloseAll();
  auto* popup = new OwnerDrawMenuPopup(owner, menu);
  const wxSize size = popup->GetSize();
  popup->Move(PlaceInside(ScreenAreaAt(screenPoint), screenPoint, size, screenPoint.x, screenPoint.y));
  popup->Show();
  popup->Raise();
  popup->TakeGrab();
  return popup;
}

OwnerDrawMenuPopup* OwnerDrawMenuPopup::Current() { return g_current; }

OwnerDrawMenuPopup::OwnerDrawMenuPopup(wxWindow* owner, const Menu& menu)
    : wxPopupWindow(owner, wxBORDER_SIMPLE), m_owner(owner), m_menu(menu), m_hoverTimer(this), m_grabRetry(this) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // Levels point into m_menu, the popup's own copy, never into the caller's menu.
  m_levels.push_back(MakeLevel(&m_menu, this));
  const Level& root = m_levels[0];
  // The height is one past the last item's bottom; an empty menu gets 1 pixel.
  SetClientSize(LevelWidth(m_menu), root.items.empty() ? 1 : root.items.back().GetBottom() + 1);
  Bind(wxEVT_PAINT, &OwnerDrawMenuPopup::OnPaint, this);
  const auto pointer = [this](wxMouseEvent& event) { OnPointer(event, ClientToScreen(event.GetPosition())); };
  Bind(wxEVT_MOTION, pointer);
  Bind(wxEVT_LEFT_DOWN, pointer);
  Bind(wxEVT_LEFT_UP, pointer);
  Bind(wxEVT_RIGHT_DOWN, pointer);
  // Both timers send wxEVT_TIMER to this window; their ids tell them apart.
  Bind(wxEVT_TIMER, &OwnerDrawMenuPopup::OnHoverTimer, this, m_hoverTimer.GetId());
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { TakeGrab(); }, m_grabRetry.GetId());
  g_current = this;
  // Losing the grab to another program closes the whole menu.
  m_grab = std::make_unique<MenuGrab>(this, [this](int code) { OnKeyCode(code); }, [this] { CloseAll(); });
  m_keyFilter = std::make_unique<MenuKeyFilter>([this](int code) { OnKeyCode(code); });
  // The filter is global to the program; m_filtering makes sure it is removed only once.
  wxEvtHandler::AddFilter(m_keyFilter.get());
  m_filtering = true;
}

OwnerDrawMenuPopup::~OwnerDrawMenuPopup() {
  m_hoverTimer.Stop();
  m_grabRetry.Stop();
  // Resetting the grab releases it and disconnects its GTK handlers while this window still
  // exists.
  m_grab.reset();
  StopKeyFilter();
  if (g_current == this) g_current = nullptr;
}

void OwnerDrawMenuPopup::StopKeyFilter() {
  if (!m_filtering) return;
  wxEvtHandler::RemoveFilter(m_keyFilter.get());
  m_filtering = false;
}

void OwnerDrawMenuPopup::TakeGrab() {
  // A closed popup never grabs again; a successful take ends the retries.
  if (m_closed || !m_grab || m_grab->Take()) return;
  // The window may not be on the screen yet, or the window manager still
  // holds the click that opened the menu: try again shortly.
  if (++m_grabTries < kGrabTries) m_grabRetry.StartOnce(kGrabRetryMs);
}

bool OwnerDrawMenuPopup::HoldsPointerAndKeyboard() const { return m_grab && m_grab->IsTaken(); }

// Only the deepest level's highlight is reported.
int OwnerDrawMenuPopup::GetHighlight() const { return m_levels.empty() ? -1 : m_levels.back().highlight; }

wxWindow* OwnerDrawMenuPopup::GetLevelWindow(int level) const {
  return level >= 0 && level < GetOpenLevels() ? m_levels[static_cast<size_t>(level)].window : nullptr;
}

wxRect OwnerDrawMenuPopup::GetItemScreenRect(int level, int item) const {
  if (level < 0 || level >= GetOpenLevels()) return wxRect();
  const Level& l = m_levels[static_cast<size_t>(level)];
  if (item < 0 || item >= static_cast<int>(l.items.size())) return wxRect();
  wxRect r = l.items[static_cast<size_t>(item)];
  // Item rectangles are in the level window's client coordinates.
  r.SetPosition(l.window->ClientToScreen(r.GetPosition()));
  return r;
}

bool OwnerDrawMenuPopup::IsItemGreyed(int level, int item) const {
  if (level < 0 || level >= GetOpenLevels()) return false;
  const Level& l = m_levels[static_cast<size_t>(level)];
  return item >= 0 && item < static_cast<int>(l.greyed.size()) && l.greyed[static_cast<size_t>(item)];
}

const MenuItem* OwnerDrawMenuPopup::GetItem(int level, int item) const {
  if (level < 0 || level >= GetOpenLevels()) return nullptr;
  const auto& items = m_levels[static_cast<size_t>(level)].menu->Items();
  return item >= 0 && item < static_cast<int>(items.size()) ? &items[static_cast<size_t>(item)] : nullptr;
}

// Separators and submenu items are never asked about and count as enabled.
bool OwnerDrawMenuPopup::IsEnabledByOwner(const MenuItem& item) const {
  if (!m_owner || item.IsSeparator() || item.IsPopup()) return true;
  // The owner's update handlers answer as they do for its ribbon and keys.
  wxUpdateUIEvent update(static_cast<int>(item.id));
  update.SetEventObject(const_cast<OwnerDrawMenuPopup*>(this));
  m_owner->GetEventHandler()->ProcessEvent(update);
  // When no handler called Enable, GetSetEnabled is false and the item counts as enabled.
  return !update.GetSetEnabled() || update.GetEnabled();
}

// Rows are stacked from y = 0, each the full level width: for an item, a separator and an item,
// the tops are 0, kMenuItemHeight and kMenuItemHeight + 7. Separators are never greyed.
OwnerDrawMenuPopup::Level OwnerDrawMenuPopup::MakeLevel(const Menu* menu, wxWindow* window) {
  Level level;
  level.menu = menu;
  level.window = window;
  const int width = LevelWidth(*menu);
  int y = 0;
  for (const MenuItem& item : menu->Items()) {
    const int height = item.IsSeparator() ? kSeparatorHeight : shell::kMenuItemHeight;
    level.items.emplace_back(0, y, width, height);
    level.greyed.push_back(!item.IsSeparator() && (item.IsGreyed() || !IsEnabledByOwner(item)));
    y += height;
  }
  return level;
}

// The level is drawn on an off-screen surface and put on the DC in one DrawBitmap; the loop stops
// at the shorter of the item list and the rectangle list.
void OwnerDrawMenuPopup::PaintLevel(const Level& level, wxDC& dc) {
  const wxSize size = level.window->GetClientSize();
  gfx::Surface surface(size.GetWidth(), size.GetHeight());
  surface.Clear(shell::kMenuBackground);
  gfx::Graphics graphics(surface.Context());
  const auto& items = level.menu->Items();
  for (size_t i = 0; i < items.size() && i < level.items.size(); ++i) {
    const MenuItem& item = items[i];
    const wxRect& r = level.items[i];
    const gfx::Rect rect{r.x, r.y, r.width, r.height};
    if (item.IsSeparator()) {
      // A 25-pixel icon band, a vertical line at its edge, and a horizontal line across the
      // middle: for a 7-pixel separator at y that line is at y + 3, from x = 27 to width - 3.
      graphics.FillRectangle(gfx::SolidBrush(shell::kMenuIconBand), gfx::Rect{0, r.y, 25, r.height});
      gfx::DrawMenuLine(&graphics, 25, r.y, 25, r.y + r.height - 1);
      gfx::DrawMenuLine(&graphics, 27, r.y + r.height / 2, r.width - 3, r.y + r.height / 2);
      continue;
    }
    const bool selected = static_cast<int>(i) == level.highlight;
    // The item carries its own text and icon.
    const OwnerDrawMenuItem entry{item.id, -1, item.text, item.icon};
    shell::DrawOwnerDrawMenuItem(&graphics, entry, rect, selected, level.greyed[i], MenuFont());
    if (item.IsPopup()) {
      cairo_t* cr = graphics.Context();
      // The submenu arrow is a filled triangle whose tip is 4 pixels right of the point 12 pixels
      // in from the right edge, centred on the row and greyed with the item.
      const double cx = r.width - 12, cy = r.y + r.height / 2.0;
      const gfx::Color colour = level.greyed[i] ? shell::kMenuGreyedText : shell::kMenuItemText;
      cairo_set_source_rgb(cr, colour.R() / 255.0, colour.G() / 255.0, colour.B() / 255.0);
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

// Keeps levels 0 to level and destroys the others deepest first; CloseLevelsAbove(0) leaves the
// root, whose window is never destroyed here.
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
  if (m_levels[level].greyed[static_cast<size_t>(item)]) return;
  // The same submenu already open at level + 1 is left alone rather than rebuilt.
  if (m_levels.size() > level + 1 && m_levels[level + 1].menu == items[item].popup.get()) return;
  CloseLevelsAbove(level);
  auto* window = new MenuLevelWindow(this, level + 1, &m_levels);
  Level sub = MakeLevel(items[item].popup.get(), window);
  // Every row is the level's full width, so the first row's width is the window width.
  window->SetClientSize(sub.items.empty() ? 1 : sub.items[0].width,
                        sub.items.empty() ? 1 : sub.items.back().GetBottom() + 1);
  // Beside the parent item, on its right unless the screen ends there.
  const wxRect parent = m_levels[level].window->GetScreenRect();
  const wxPoint itemTop = m_levels[level].window->ClientToScreen(m_levels[level].items[item].GetTopLeft());
  // Half the border difference lifts the window so its client top, and thus its first row, lines
  // up with the parent item: with 2 pixels more outside than inside, the window starts 1 pixel
  // above the item.
  const wxPoint wanted(parent.GetRight() + 1, itemTop.y - (window->GetSize().y - window->GetClientSize().y) / 2);
  window->Move(PlaceInside(ScreenAreaAt(wanted), wanted, window->GetSize(), parent.x,
                           itemTop.y + shell::kMenuItemHeight));
  // The level is pushed only after the window is placed; until then its window finds no level and
  // paints nothing.
  m_levels.push_back(sub);
  window->Show();
  window->Raise();
}

// Searching from the deepest level lets a submenu lying over its parent take the point. Item stays
// -1 for a point in a window but on no row.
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
  // Separators cannot be highlighted and become -1; a window is repainted only when its highlight
  // changes.
  if (item >= 0 && items[item].IsSeparator()) item = -1;
  if (m_levels[level].highlight == item) return;
  m_levels[level].highlight = item;
  m_levels[level].window->Refresh(false);
}

// A point on no row (item -1) leaves every highlight as it was.
void OwnerDrawMenuPopup::Hover(size_t level, int item) {
  if (item < 0) return;
  Highlight(level, item);
  // Deeper levels keep their highlight only while the pointer is on them.
  if (m_levels.size() > level + 1) Highlight(level + 1, -1);
  // The timer restarts only when the pointer reaches a different item, so small moves inside one
  // item do not delay the submenu.
  if (level == m_hoverLevel && item == m_hoverItem) return;
  m_hoverLevel = level;
  m_hoverItem = item;
  const MenuItem& entry = m_levels[level].menu->Items()[item];
  const bool openAlready = m_levels.size() > level + 1 && m_levels[level + 1].menu == entry.popup.get();
  // The timer both opens this item's submenu and, for a plain item, closes deeper levels: moving
  // from a submenu back to a plain root item starts it, and 200 ms later OnHoverTimer closes the
  // submenu while OpenSubmenu does nothing.
  const bool nothingToDo = m_levels.size() == level + 1 && !entry.IsPopup();
  if (openAlready || nothingToDo) {
    m_hoverTimer.Stop();
    return;
  }
  m_hoverTimer.StartOnce(kSubmenuDelayMs);
}

void OwnerDrawMenuPopup::OnHoverTimer(wxTimerEvent&) {
  // Keys or clicks may have closed levels since the timer started, so the stored level is checked
  // again.
  if (m_closed || m_hoverLevel >= m_levels.size()) return;
  CloseLevelsAbove(m_hoverLevel);
  OpenSubmenu(m_hoverLevel, m_hoverItem);
}

void OwnerDrawMenuPopup::Choose(size_t level, int item) {
  if (level >= m_levels.size()) return;
  const auto& items = m_levels[level].menu->Items();
  if (item < 0 || item >= static_cast<int>(items.size())) return;
  const MenuItem& chosen = items[item];
  if (chosen.IsSeparator() || m_levels[level].greyed[static_cast<size_t>(item)]) return;
  // Clicking a submenu item opens it at once, without the hover delay.
  if (chosen.IsPopup()) {
    m_hoverTimer.Stop();
    Highlight(level, item);
    OpenSubmenu(level, item);
    return;
  }
  // The id and owner are copied before CloseAll; the queued event is handled later, after the
  // popup is hidden.
  const UINT command = chosen.id;
  wxWindow* owner = m_owner;
  CloseAll();
  if (owner) owner->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, static_cast<int>(command)));
}

void OwnerDrawMenuPopup::MoveHighlight(int step) {
  Level& level = m_levels.back();
  const auto& items = level.menu->Items();
  const int count = static_cast<int>(items.size());
  // An empty level has nothing to highlight.
  if (count == 0) return;
  int at = level.highlight;
  for (int tries = 0; tries < count; ++tries) {
    // The walk wraps: with 4 items, 3 + 1 goes to (3 + 1 + 4) % 4 = 0, and 0 - 1 to (0 - 1 + 4) %
    // 4 = 3; from no highlight it starts at the first or last item. At most count steps are tried,
    // so a level of only separators ends without a highlight.
    at = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
    if (!items[at].IsSeparator()) {
      Highlight(m_levels.size() - 1, at);
      return;
    }
  }
}

void OwnerDrawMenuPopup::OnPointer(wxMouseEvent& event, const wxPoint& screen) {
  if (m_closed) return;
  size_t level = 0;
  int item = -1;
  // With the grab held these events arrive even when the pointer is off every menu window.
  const bool inside = HitTest(screen, &level, &item);
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_MOTION) {
    if (inside) Hover(level, item);
  } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN) {
    // A press outside every level closes the menu; motion outside changes nothing.
    if (!inside) CloseAll();
  } else if (type == wxEVT_LEFT_UP) {
    // The item is chosen when the button comes up on it, so that neither
    // half of the click reaches the window below.
    if (inside) Choose(level, item);
  }
}

void OwnerDrawMenuPopup::OnKeyCode(int code) {
  if (m_closed || m_levels.empty()) return;
  // A pending hover open would otherwise undo what the key does.
  m_hoverTimer.Stop();
  const size_t deepest = m_levels.size() - 1;
  switch (code) {
    case WXK_DOWN: MoveHighlight(1); break;
    case WXK_UP: MoveHighlight(-1); break;
    case WXK_RIGHT: {
      const int item = m_levels[deepest].highlight;
      if (item >= 0 && m_levels[deepest].menu->Items()[item].IsPopup()) {
        OpenSubmenu(deepest, item);
        // Right opens the highlighted submenu and highlights its first item that is not a
        // separator.
        if (m_levels.size() > deepest + 1) MoveHighlight(1);
      }
      break;
    }
    case WXK_LEFT:
      // Left closes only the deepest submenu, never the root.
      if (deepest > 0) CloseLevelsAbove(deepest - 1);
      break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: {
      const int item = m_levels[deepest].highlight;
      Choose(deepest, item);
      // Enter on a submenu item opens it through Choose and highlights its first item; on a
      // command the popup is closed and nothing more happens. With no highlight Choose does
      // nothing.
      if (!m_closed && m_levels.size() > deepest + 1) MoveHighlight(1);
      break;
    }
    case WXK_ESCAPE:
      if (deepest > 0)
        CloseLevelsAbove(deepest - 1);
      else
        CloseAll();
      break;
    default: break;
  }
}

// m_closed makes this run once and turns later pointer, key and timer calls into no-ops. Destroy
// is deferred because this may be running inside the popup's own handlers, the key filter or the
// grab-broken handler.
void OwnerDrawMenuPopup::CloseAll() {
  if (m_closed) return;
  m_closed = true;
  m_hoverTimer.Stop();
  m_grabRetry.Stop();
  if (m_grab) m_grab->Release();
  CloseLevelsAbove(0);
  Hide();
  // The filter may be running this very key: it is deleted with the popup.
  StopKeyFilter();
  if (g_current == this) g_current = nullptr;
  CallAfter([this] { Destroy(); });
}
