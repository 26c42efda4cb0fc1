#include "components/UIAssistant.h"

#include <algorithm>
#include <optional>
#include <string>

#include "components/ComponentDrawing.h"
#include "components/UIComponentList.h"
#include "platform/gfx/Clip.h"
#include "platform/gfx/Contrast.h"
#include "platform/log.h"

using pellora::gfx::Color;
using pellora::gfx::Font;
using pellora::gfx::Graphics;
using pellora::gfx::Pen;
using pellora::gfx::Point;
using pellora::gfx::Rect;
using pellora::gfx::SolidBrush;
using pellora::gfx::StringAlignment;
using pellora::gfx::StringFormat;

// Logged by each operation under its own name.
#define LOG_NO_LIST() PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n")

namespace {

constexpr Color kTrackerRed{0xFFFF0000};
constexpr Color kWhite{0xFFFFFFFF};
constexpr Color kGreen{0xFF00FF00};
constexpr Color kGuideBlue{0xFF9DBFFB};
constexpr Color kLabelBlue{0xFF78A2EF};
constexpr Color kBandFill{0x1E9DBFFB};

const Font& LabelFont() {
  static const Font font(L"Arial", 11.0f);
  return font;
}

StringFormat CentredFormat(bool vertical) {
  StringFormat format;
  format.SetAlignment(StringAlignment::Center);
  format.SetLineAlignment(StringAlignment::Center);
  format.SetVertical(vertical);
  return format;
}

Rect BoxOf(int x, int y, int w, int h) { return Rect{x, y, w, h}; }

// An intersection of positive width and height.
bool Overlaps(const Rect& a, const Rect& b) {
  const int left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
  const int top = std::max(a.y, b.y), bottom = std::min(a.y + a.height, b.y + b.height);
  return right > left && bottom > top;
}

// Where a guide's box is drawn: inside the screen (sw x sh), and, when the
// gap between the screen's edge and the component is too small for it,
// beside the component instead of on it (above or below it for a
// horizontal guide, left or right of it for a vertical one).
Rect PlacedInside(Rect box, const EdgeRect& component, int sw, int sh, bool vertical) {
  auto clamp = [&] {
    box.x = std::max(0, std::min(box.x, sw - box.width));
    box.y = std::max(0, std::min(box.y, sh - box.height));
  };
  clamp();
  const Rect on{component.left, component.top, component.right - component.left, component.bottom - component.top};
  if (!Overlaps(box, on)) return box;
  if (vertical) {
    box.x = component.left - box.width - 2;
    if (box.x < 0) box.x = component.right + 2;
  } else {
    box.y = component.top - box.height - 2;
    if (box.y < 0) box.y = component.bottom + 2;
  }
  clamp();
  return box;
}

// A guide: its line, its box filled, then its number in the box. On the
// green of a component outside the screen the guide's blue is unreadable:
// the number takes a readable colour there.
void DrawGuide(Graphics* g, Point from, Point to, const Rect& box, Color fill, int value, bool vertical) {
  static const Pen guidePen(kGuideBlue, 1.0f);
  const SolidBrush label(fill.argb == kWhite.argb ? kLabelBlue : pellora::gfx::ReadableOn(kLabelBlue, {fill}));
  g->DrawLine(guidePen, from, to);
  g->FillRectangle(SolidBrush(fill), box);
  g->DrawString(std::to_wstring(value), LabelFont(), label, box, CentredFormat(vertical));
}

bool InsideScreen(const EdgeRect& z, int sw, int sh) { return z.left > 0 && z.top > 0 && z.right < sw && z.bottom < sh; }

// A distance guide of the zoomed rectangle z: its line and its box.
struct Guide {
  Point from, to;
  Rect box;
  bool vertical;
};

// side 0 left, 1 right, 2 top, 3 bottom: from that edge of z to the
// screen's (sw x sh).
Guide GuideOf(int side, const EdgeRect& z, int sw, int sh) {
  const int L = z.left, T = z.top, R = z.right, B = z.bottom;
  const int ym = T + (B - T) / 2, xm = L + (R - L) / 2;
  switch (side) {
    case 0: return {{0, ym}, {L, ym}, PlacedInside(BoxOf((L - 30) / 2, ym - 7, 30, 15), z, sw, sh, false), false};
    case 1: return {{R, ym}, {sw, ym}, PlacedInside(BoxOf(sw - (sw - R) / 2 - 15, ym - 7, 30, 15), z, sw, sh, false), false};
    case 2: return {{xm, 0}, {xm, T}, PlacedInside(BoxOf(xm - 7, (T - 30) / 2, 15, 30), z, sw, sh, true), true};
    default: return {{xm, B}, {xm, sh}, PlacedInside(BoxOf(xm - 7, sh - (sh - B) / 2 - 15, 15, 30), z, sw, sh, true), true};
  }
}

// The rectangle grown by that much on every side.
Rect Grown(const Rect& r, int by) { return Rect{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// Room around a line or a box for its pen.
constexpr int kPenRoom = 2;

// The pixels a guide's line and box may touch.
void AddGuideAreas(std::vector<Rect>& areas, const Guide& g) {
  const int left = std::min(g.from.x, g.to.x), top = std::min(g.from.y, g.to.y);
  areas.push_back(Grown(Rect{left, top, std::abs(g.to.x - g.from.x) + 1, std::abs(g.to.y - g.from.y) + 1}, kPenRoom));
  areas.push_back(Grown(g.box, kPenRoom));
}

}  // namespace

int CUIAssistant::Zoom() const {
  const int zoom = m_pCanvas ? m_pCanvas->GetAssistantZoom() : 100;
  return zoom < 1 ? 1 : zoom;
}

EdgeRect CUIAssistant::Zoomed(const EdgeRect& d) const {
  const DrawContext context{Zoom(), {}};
  return EdgeRect{context.Zoomed(d.left), context.Zoomed(d.top), context.Zoomed(d.right), context.Zoomed(d.bottom)};
}

EdgeRect CUIAssistant::Zoomed(const CUIComponent* c) const {
  return Zoomed(EdgeRect{c->x, c->y, c->x + c->width, c->y + c->height});
}

void CUIAssistant::CopyScreenRect() {
  if (m_pCanvas) m_rcScreen = m_pCanvas->GetAssistantScreenRect();
}

void CUIAssistant::DrawAll(Graphics* graphics) {
  if (!graphics) return;
  CopyScreenRect();
  const int dx = m_rcScreen.left, dy = m_rcScreen.top;
  graphics->TranslateTransform(dx, dy);
  DrawRectTracker(graphics);
  DrawPositionAssistant(graphics);
  DrawSizeAssistant(graphics);
  if (m_bRubberBand) DrawRubberBand(graphics);
  if (m_bMultipleSelection == 1) DrawMultiplexPositionAssistant(graphics);
  graphics->TranslateTransform(-dx, -dy);
}

namespace {

// The zoomed edges as a box grown by that much.
Rect GrownBox(const EdgeRect& z, int by) {
  return Grown(Rect{std::min(z.left, z.right), std::min(z.top, z.bottom), std::abs(z.Width()), std::abs(z.Height())},
               by);
}

// The width and height guides of the first selected reach no further than
// 40 pixels from it.
constexpr int kSizeGuideReach = 48;

}  // namespace

Rect CUIAssistant::TrackerArea(const CUIComponent* component, bool first) const {
  return GrownBox(Zoomed(component), first ? kSizeGuideReach : kPenRoom + 1);
}

Rect CUIAssistant::BandArea(const EdgeRect& band) { return GrownBox(band, kPenRoom); }

std::vector<Rect> CUIAssistant::DrawnAreas() {
  std::vector<Rect> areas;
  CUIComponentList* list = m_pCanvas ? m_pCanvas->GetAssistantList() : nullptr;
  if (!list) return areas;
  CopyScreenRect();
  const int SW = m_rcScreen.Width(), SH = m_rcScreen.Height();
  CUIComponent* first = list->GetFirstSelected();
  for (CUIComponent* c : list->components) {
    if (!c) continue;
    if (c->selected) areas.push_back(TrackerArea(c, c == first));
    for (CUIComponent* cell : c->children)
      if (cell && cell->selected) areas.push_back(TrackerArea(cell, cell == first));
  }
  if (first) {
    const std::array<EdgeRect, 4> extremes = ExtremeSelectedRects();
    for (int side = 0; side < 4; ++side) {
      AddGuideAreas(areas, GuideOf(side, Zoomed(first), SW, SH));
      AddGuideAreas(areas, GuideOf(side, Zoomed(extremes[static_cast<size_t>(side)]), SW, SH));
    }
  }
  if (m_bRubberBand) areas.push_back(BandArea(m_rcRubberBand));
  return areas;
}

void CUIAssistant::DrawRectTracker(Graphics* graphics) {
  CUIComponentList* list = m_pCanvas ? m_pCanvas->GetAssistantList() : nullptr;
  if (!list) {
    LOG_NO_LIST();
    return;
  }
  if (!graphics) return;
  const int selected = list->CountSelected();
  const Rect clip = pellora::gfx::GetClipBounds(*graphics);
  std::vector<Tracker> trackers;
  std::vector<pellora::gfx::KeptDrawings::Piece> pieces;
  auto add = [&](CUIComponent* c) {
    if (const std::optional<Tracker> t = TrackerOf(list, c, selected, clip)) {
      trackers.push_back(*t);
      pieces.push_back({t->key, t->bounds});
    }
  };
  for (CUIComponent* c : list->components) {
    if (!c) continue;
    if (c->selected) {
      add(c);
    } else if (c->hasChildren) {
      for (CUIComponent* cell : c->children)
        if (cell && cell->selected) add(cell);
    }
  }
  m_trackers->DrawMany(*graphics, pieces, [&](Graphics& g, size_t i) { DrawTracker(g, trackers[i]); });
}

bool CUIAssistant::SolidHandles(CUIComponentList* list, const CUIComponent* component, int selectedCount) {
  const int n = selectedCount >= 0 ? selectedCount : list->CountSelected();
  const int c = list->currentIndex;
  if (n > 0) {
    if (c < 0 || c >= list->GetCount()) return true;
    return list->GetAt(c) == component;
  }
  const CUIComponent* owner = component->parent;
  return owner && c >= 0 && c < static_cast<int>(owner->children.size()) && owner->children[c] == component;
}

std::optional<CUIAssistant::Tracker> CUIAssistant::TrackerOf(CUIComponentList* list, const CUIComponent* component,
                                                             int selectedCount, const Rect& clip) const {
  const EdgeRect z = Zoomed(component);
  const int L = z.left, T = z.top, R = z.right, B = z.bottom;
  if (L == 0 && T == 0 && R == 0 && B == 0) return std::nullopt;
  // Nothing of a tracker wholly outside the clip would show (its dashed
  // frame reaches a pixel beyond the box, a handle past a small box).
  const int margin = 2 + std::max(m_nHandleWidth, m_nHandleHeight);
  const Rect reach{std::min(L, R) - margin, std::min(T, B) - margin, std::abs(R - L) + 2 * margin,
                   std::abs(B - T) + 2 * margin};
  if (!RectsMeet(reach, clip)) return std::nullopt;
  Tracker t;
  t.solid = SolidHandles(list, component, selectedCount);
  const int hw = m_nHandleWidth, hh = m_nHandleHeight;
  t.edges = z;
  t.hw = hw;
  t.hh = hh;
  t.mx = R - (hw + R - L) / 2;
  t.my = B - (hh + B - T) / 2;
  t.handles = HasHandles(z, hw, hh);
  // What the frame (a pixel beyond the box) and the handles (past a small
  // box) can cover.
  const int left = std::min({L, R, t.mx, R - hw}) - 2, right = std::max({L + hw, R, t.mx + hw}) + 2;
  const int top = std::min({T, B, t.my, B - hh}) - 2, bottom = std::max({T + hh, B, t.my + hh}) + 2;
  // Every tracker of a size looks the same: one drawing serves them all.
  t.key = {R - L, B - T, t.solid ? 1 : 0, hw, hh, 0};
  t.bounds = Rect{left, top, right - left, bottom - top};
  return t;
}

void CUIAssistant::DrawTracker(Graphics& g, const Tracker& t) {
  static const Pen framePen = [] {
    Pen pen(kTrackerRed, 2.0f);
    pen.SetDashStyle(pellora::gfx::DashStyle::Dash);
    return pen;
  }();
  const int L = t.edges.left, T = t.edges.top, R = t.edges.right, B = t.edges.bottom;
  const int hw = t.hw, hh = t.hh, mx = t.mx, my = t.my;
  static const SolidBrush red(kTrackerRed), white(kWhite);
  if (!t.handles) {
    // Without handles a press anywhere on the component moves it: the
    // frame lies on its own pixels, so that all that shows of the tracker
    // is a place to press; a box too small for a frame inside is all red.
    if (R - L < 3 || B - T < 3)
      g.FillRectangle(red, Rect{std::min(L, R), std::min(T, B), std::abs(R - L), std::abs(B - T)});
    else
      g.DrawRectangle(framePen, Rect{L + 1, T + 1, R - L - 2, B - T - 2});
    return;
  }
  g.DrawRectangle(framePen, Rect{L, T, R - L, B - T});
  const Point handles[] = {{L, T},      {mx, T},      {mx, B - hh}, {L, my},
                           {R - hw, my}, {R - hw, T}, {L, B - hh},  {R - hw, B - hh}};
  for (const Point& p : handles) {
    g.FillRectangle(red, Rect{p.x, p.y, hw, hh});
    if (!t.solid) g.FillRectangle(white, Rect{p.x + 1, p.y + 1, hw - 2, hh - 2});
  }
}

int CUIAssistant::HandleDepth(int side, int handle) {
  // Shorter than this on the screen, a side has no handles: a press on so
  // small a component is meant as a move, and a band caught by mistake
  // would resize the whole selection. A zoom in gives the handles back.
  constexpr int kShortestWithHandles = 8;
  if (side < kShortestWithHandles) return 0;
  return std::clamp((side - kLeastBody) / 2, 1, handle);
}

bool CUIAssistant::HasHandles(const EdgeRect& z, int handleWidth, int handleHeight) {
  return HandleDepth(z.right - z.left, handleWidth) != 0 && HandleDepth(z.bottom - z.top, handleHeight) != 0;
}

void CUIAssistant::OntoCutEdges(const CUIComponent* component, const EdgeRect& z, int& x, int& y) const {
  // A zoom that cuts the right or bottom edge short leaves the pixel just
  // past it showing the component's own last design points (and the
  // frame's pen).
  const int zoom = std::max(Zoom(), 1);
  if (x == z.right && x > z.left &&
      static_cast<long long>(x) * 100 / zoom < static_cast<long long>(component->x) + component->width)
    --x;
  if (y == z.bottom && y > z.top &&
      static_cast<long long>(y) * 100 / zoom < static_cast<long long>(component->y) + component->height)
    --y;
}

bool CUIAssistant::Shows(const CUIComponent* component, int x, int y) const {
  const EdgeRect z = Zoomed(component);
  OntoCutEdges(component, z, x, y);
  return x >= z.left && x < z.right && y >= z.top && y < z.bottom;
}

const CUIComponent* CUIAssistant::SelectedShownAt(int x, int y) {
  CUIComponentList* list = m_pCanvas ? m_pCanvas->GetAssistantList() : nullptr;
  if (!list) return nullptr;
  for (const CUIComponent* c : list->components) {
    if (!c) continue;
    if (c->hasChildren)
      for (const CUIComponent* cell : c->children)
        if (cell && cell->selected && Shows(cell, x, y)) return cell;
    if (c->selected && Shows(c, x, y)) return c;
  }
  return nullptr;
}

BOOL CUIAssistant::HitTestHandles(const CUIComponent* component, int x, int y) {
  m_nHitCode = HIT_NONE;
  const EdgeRect z = Zoomed(component);
  const int L = z.left, T = z.top, R = z.right, B = z.bottom;
  const int hw = m_nHandleWidth, hh = m_nHandleHeight;
  // A press just past an edge the zoom cuts short belongs to that edge's
  // handles, not the body.
  OntoCutEdges(component, z, x, y);
  const int f = (R - L) / 2, yc = T + (B - T) / 2;
  // A side short on the screen keeps a body of its own between its
  // handles, which reach in less deep, and the middle handles keep off the
  // corners' bands. Where both sides are long enough this changes nothing.
  // A side too short for handles leaves no room to aim at a band across the
  // component either way: it has none, and a press anywhere on it moves.
  if (!HasHandles(z, hw, hh)) return FALSE;
  const int dx = HandleDepth(R - L, hw), dy = HandleDepth(B - T, hh);
  const int topMiddleLeft = std::max(L + f - hw / 2, L + dx), topMiddleRight = std::min(L + f + hw / 2, R - dx);
  const int sideMiddleTop = std::max(yc - hh / 2, T + dy), sideMiddleBottom = std::min(yc + hh / 2, B - dy);
  struct Box {
    int left, top, right, bottom;
    TrackerHitCode code;
  };
  const Box boxes[] = {
      {L, T, L + dx, T + dy, HIT_TOPLEFT},
      {topMiddleLeft, T, topMiddleRight, T + dy, HIT_TOPMIDDLE},
      {R - dx, T, R, T + dy, HIT_TOPRIGHT},
      {L, sideMiddleTop, L + dx, sideMiddleBottom, HIT_MIDDLELEFT},
      {R - dx, sideMiddleTop, R, sideMiddleBottom, HIT_MIDDLERIGHT},
      {L, B - dy, L + dx, B, HIT_BOTTOMLEFT},
      {topMiddleLeft, B - dy, topMiddleRight, B, HIT_BOTTOMMIDDLE},
      {R - dx, B - dy, R, B, HIT_BOTTOMRIGHT},
  };
  BOOL hit = FALSE;
  for (const Box& b : boxes) {
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) {
      m_nHitCode = b.code;
      hit = TRUE;
    }
  }
  return hit;
}

BOOL CUIAssistant::HitTest(int mode, int x, int y) {
  CUIComponentList* list = m_pCanvas ? m_pCanvas->GetAssistantList() : nullptr;
  if (!list) {
    LOG_NO_LIST();
    return FALSE;
  }
  // A resize under way keeps the handle it started with.
  if (mode == 4) return TRUE;
  m_pHitComponent = nullptr;
  for (int i = 0; i < list->GetCount(); ++i) {
    CUIComponent* c = list->components[i];
    if (!c) continue;
    if (c->hasChildren) {
      for (CUIComponent* cell : c->children)
        if (cell && cell->selected && HitTestHandles(cell, x, y)) {
          m_pHitComponent = cell;
          return TRUE;
        }
    }
    if (c->selected && HitTestHandles(c, x, y)) {
      m_nHitIndex = i;
      m_pHitComponent = c;
      return TRUE;
    }
  }
  return FALSE;
}

void CUIAssistant::DrawPositionAssistant(Graphics* graphics) {
  CUIComponentList* list = m_pCanvas ? m_pCanvas->GetAssistantList() : nullptr;
  if (!list) {
    LOG_NO_LIST();
    return;
  }
  CUIComponent* first = list->GetFirstSelected();
  if (!first || !graphics) return;
  const int n = list->CountSelected();
  if (n == 0 && first->CountSelectedSiblings() > 1) return;
  if (n > 1) return;
  const EdgeRect z = Zoomed(first);
  CopyScreenRect();
  const int SW = m_rcScreen.Width(), SH = m_rcScreen.Height();
  const Color fill = InsideScreen(z, SW, SH) ? kWhite : kGreen;
  const int values[] = {first->x, m_nScreenWidth - (first->x + first->width), first->y,
                        m_nScreenHeight - (first->y + first->height)};
  for (int side = 0; side < 4; ++side) {
    const Guide g = GuideOf(side, z, SW, SH);
    DrawGuide(graphics, g.from, g.to, g.box, fill, values[side], g.vertical);
  }
}

EdgeRect CUIAssistant::GetExtremeSelectedRect(int side) {
  if (side < 0 || side >= 4) return {};
  return ExtremeSelectedRects()[static_cast<size_t>(side)];
}

std::array<EdgeRect, 4> CUIAssistant::ExtremeSelectedRects() {
  std::array<EdgeRect, 4> rects{};
  CUIComponentList* list = m_pCanvas ? m_pCanvas->GetAssistantList() : nullptr;
  if (!list) return rects;
  // One pass for all four sides: a large selection is looked through once.
  std::array<const CUIComponent*, 4> best{};
  auto consider = [&best](const CUIComponent* c) {
    if (!c || !c->selected) return;
    if (!best[0] || c->x < best[0]->x) best[0] = c;
    if (!best[1] || c->x + c->width > best[1]->x + best[1]->width) best[1] = c;
    if (!best[2] || c->y < best[2]->y) best[2] = c;
    if (!best[3] || c->y + c->height > best[3]->y + best[3]->height) best[3] = c;
  };
  // The selected top-level ones; with none (as counted), the selected
  // cells of the first selected one's holder.
  bool anyTop = false;
  for (const CUIComponent* c : list->components) {
    consider(c);
    anyTop = anyTop || (c && c->selected == 1);
  }
  if (!anyTop) {
    best = {};
    if (const CUIComponent* cell = list->GetFirstSelected(); cell && cell->parent)
      for (const CUIComponent* c : cell->parent->children) consider(c);
  }
  for (size_t side = 0; side < 4; ++side)
    if (const CUIComponent* c = best[side]) rects[side] = EdgeRect{c->x, c->y, c->x + c->width, c->y + c->height};
  return rects;
}

void CUIAssistant::DrawMultiplexPositionAssistant(Graphics* graphics) {
  CUIComponentList* list = m_pCanvas ? m_pCanvas->GetAssistantList() : nullptr;
  if (!list) {
    LOG_NO_LIST();
    return;
  }
  if (!graphics || !list->GetFirstSelected()) return;
  CopyScreenRect();
  const int SW = m_rcScreen.Width(), SH = m_rcScreen.Height();
  const std::array<EdgeRect, 4> extremes = ExtremeSelectedRects();
  for (int side = 0; side < 4; ++side) {
    const EdgeRect d = extremes[static_cast<size_t>(side)];
    const EdgeRect z = Zoomed(d);
    const Color fill = InsideScreen(z, SW, SH) ? kWhite : kGreen;
    const int values[] = {d.left, m_nScreenWidth - d.right, d.top, m_nScreenHeight - d.bottom};
    const Guide g = GuideOf(side, z, SW, SH);
    DrawGuide(graphics, g.from, g.to, g.box, fill, values[side], g.vertical);
  }
}

void CUIAssistant::DrawSizeAssistant(Graphics* graphics) {
  CUIComponentList* list = m_pCanvas ? m_pCanvas->GetAssistantList() : nullptr;
  if (!list) {
    LOG_NO_LIST();
    return;
  }
  CUIComponent* first = list->GetFirstSelected();
  if (!first || !graphics || list->CountSelected() > 1) return;
  CopyScreenRect();
  const int SW = m_rcScreen.Width();
  const EdgeRect z = Zoomed(first);
  const int L = z.left, T = z.top, R = z.right, B = z.bottom;
  const int W = R - L, H = B - T;
  const int xm = L + (R - L) / 2, ym = T + (B - T) / 2;
  static const Pen guidePen(kGuideBlue, 1.0f);
  static const SolidBrush white(kWhite), label(kLabelBlue);

  // Width, above the component unless that covers the top distance label
  // or leaves the screen.
  const int hw2 = (W - 40) / 2;
  const int wgap = hw2 > 10 ? 10 : 20;
  Rect wbox{L + hw2, T - wgap - 20, 40, 20};
  const bool below = Overlaps(wbox, Rect{xm - 7, (T - 30) / 2, 15, 30}) || wbox.y < 0;
  if (below) wbox.y = B + wgap;
  const int edgeY = below ? B : T, extY = below ? B + 20 : T - 20;
  graphics->DrawLine(guidePen, {L, edgeY}, {L, extY});
  graphics->DrawLine(guidePen, {R, edgeY}, {R, extY});
  const int dimY = below ? B + 17 : T - 17;
  if (hw2 > 10) {
    graphics->DrawLine(guidePen, {L, dimY}, {L + hw2, dimY});
    graphics->DrawLine(guidePen, {R, dimY}, {R - hw2, dimY});
  } else {
    graphics->DrawLine(guidePen, {L, dimY}, {R, dimY});
  }
  graphics->FillRectangle(white, wbox);
  graphics->DrawString(std::to_wstring(first->width), LabelFont(), label, wbox, CentredFormat(false));

  // Height, right of the component unless that covers the right label or
  // leaves the screen.
  const int hh2 = (H - 40) / 2;
  const int hgap = hh2 > 10 ? 10 : 20;
  Rect hbox{R + hgap, T + hh2, 20, 40};
  const bool left = Overlaps(hbox, Rect{SW - (SW - R) / 2 - 15, ym - 7, 30, 15}) || hbox.x + hbox.width > SW;
  if (left) hbox.x = L - hgap - 20;
  const int edgeX = left ? L : R, extX = left ? L - 20 : R + 20;
  graphics->DrawLine(guidePen, {edgeX, T}, {extX, T});
  graphics->DrawLine(guidePen, {edgeX, B}, {extX, B});
  const int dimX = left ? L - 17 : R + 17;
  if (hh2 > 10) {
    graphics->DrawLine(guidePen, {dimX, T}, {dimX, T + hh2});
    graphics->DrawLine(guidePen, {dimX, B}, {dimX, B - hh2});
  } else {
    graphics->DrawLine(guidePen, {dimX, T}, {dimX, B});
  }
  graphics->FillRectangle(white, hbox);
  graphics->DrawString(std::to_wstring(first->height), LabelFont(), label, hbox, CentredFormat(true));
}

void CUIAssistant::SetRubberBandStart(int x, int y) {
  const DrawContext context{Zoom(), {}};
  m_nBandStartX = context.Zoomed(x);
  m_nBandStartY = context.Zoomed(y);
}

void CUIAssistant::SetRubberBandEnd(int x, int y) {
  const DrawContext context{Zoom(), {}};
  m_nBandCurrentX = context.Zoomed(x);
  m_nBandCurrentY = context.Zoomed(y);
  const bool sameX = m_nBandStartX == m_nBandCurrentX, sameY = m_nBandStartY == m_nBandCurrentY;
  if (sameX != sameY) {
    // A line selects nothing.
    m_rcRubberBand = EdgeRect{};
    return;
  }
  m_rcRubberBand = EdgeRect{std::min(m_nBandStartX, m_nBandCurrentX), std::min(m_nBandStartY, m_nBandCurrentY),
                            std::max(m_nBandStartX, m_nBandCurrentX), std::max(m_nBandStartY, m_nBandCurrentY)};
}

void CUIAssistant::DrawRubberBand(Graphics* graphics) {
  if (!graphics) return;
  static const Pen guidePen(kGuideBlue, 1.0f);
  static const SolidBrush fill(kBandFill);
  const EdgeRect& b = m_rcRubberBand;
  graphics->DrawLine(guidePen, {b.left, b.top}, {b.right, b.top});
  graphics->DrawLine(guidePen, {b.left, b.top}, {b.left, b.bottom});
  graphics->DrawLine(guidePen, {b.left, b.bottom}, {b.right, b.bottom});
  graphics->DrawLine(guidePen, {b.right, b.top}, {b.right, b.bottom});
  graphics->FillRectangle(fill, Rect{b.left + 1, b.top + 1, b.Width() - 1, b.Height() - 1});
}
