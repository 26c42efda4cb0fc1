#include "components/ComponentDrawing.h"

#include <algorithm>
#include <cstdlib>

#include "components/UIList.h"

using pellora::gfx::Rect;

void SetKindAndMinimumSize(CUIComponent& component, int kind, int minWidth, int minHeight) {
  component.type = kind;
  component.minWidth = minWidth;
  component.minHeight = minHeight;
}

Rect DrawnBounds(const CUIComponent& component, const DrawContext& context) {
  constexpr long long kPenMargin = 4;
  const long long x = context.Zoomed(component.x), y = context.Zoomed(component.y);
  const long long w = context.Zoomed(component.width);
  long long h = context.Zoomed(component.height);
  // A List shows its sample rows below itself: its outline and fill step by
  // the height between its zoomed edges, a pixel more than the zoomed height
  // at some zooms, its rows by the zoomed height.
  // Told by its kind first: the cast alone cost as much as the rest of
  // this, for every component of every frame.
  if (const auto* list = component.type == UI_LIST ? dynamic_cast<const CUIList*>(&component) : nullptr) {
    const long long edge = component.ZoomedEdgeRect(context).height;
    const long long row = std::abs(edge) > std::abs(h) ? edge : h;
    h = row * std::clamp(list->viewCount, 1, 1 << 20);
  }
  long long left = std::min(x, x + w), right = std::max(x, x + w);
  long long top = std::min(y, y + h), bottom = std::max(y, y + h);
  // The padlock at the top left corner, the board mark at the top right.
  const long long mark = context.Zoomed(32) + 1;
  if (component.positionLock == 1 || component.boardBound == 1) {
    left = std::min(left, x + w - mark);
    right = std::max(right, x + mark);
    bottom = std::max(bottom, y + mark);
  }
  left += context.origin.x - kPenMargin;
  right += context.origin.x + kPenMargin;
  top += context.origin.y - kPenMargin;
  bottom += context.origin.y + kPenMargin;
  for (const CUIComponent* cell : component.children) {
    if (!cell) continue;
    const Rect c = DrawnBounds(*cell, context);
    left = std::min<long long>(left, c.x);
    top = std::min<long long>(top, c.y);
    right = std::max<long long>(right, static_cast<long long>(c.x) + c.width);
    bottom = std::max<long long>(bottom, static_cast<long long>(c.y) + c.height);
  }
  constexpr long long kLimit = 1LL << 30;
  left = std::clamp(left, -kLimit, kLimit);
  top = std::clamp(top, -kLimit, kLimit);
  right = std::clamp(right, -kLimit, kLimit);
  bottom = std::clamp(bottom, -kLimit, kLimit);
  return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
              static_cast<int>(bottom - top)};
}

bool RectsMeet(const Rect& a, const Rect& b) {
  const long long left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const long long right = std::min(static_cast<long long>(a.x) + a.width, static_cast<long long>(b.x) + b.width);
  const long long bottom = std::min(static_cast<long long>(a.y) + a.height, static_cast<long long>(b.y) + b.height);
  return right > left && bottom > top;
}

Rect ShrinkRect(const Rect& rect, int dw, int dh) { return Rect{rect.x, rect.y, rect.width - dw, rect.height - dh}; }

void DrawBoxWithCaption(CUIComponent& component, pellora::gfx::Graphics* graphics, const Rect& rect,
                        pellora::gfx::Color fill, const Rect& outline, const std::wstring& caption) {
  graphics->FillRectangle(pellora::gfx::SolidBrush(fill), rect);
  if (component.pen) graphics->DrawRectangle(*component.pen, outline);
  component.DrawCaption(graphics, caption, rect);
}

Rect FitRect(const Rect& rect, int pictureWidth, int pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || rect.width <= 0 || rect.height <= 0) return Rect{};
  // In 64 bits: the rectangle may be anything a stored screen holds.
  long long w = rect.width, h = static_cast<long long>(rect.width) * pictureHeight / pictureWidth;
  if (h > rect.height) {
    h = rect.height;
    w = static_cast<long long>(rect.height) * pictureWidth / pictureHeight;
  }
  return Rect{static_cast<int>(rect.x + (rect.width - w) / 2), static_cast<int>(rect.y + (rect.height - h) / 2),
              static_cast<int>(w), static_cast<int>(h)};
}

void DrawPicture(pellora::gfx::Graphics* graphics, const pellora::gfx::Image* picture, const Rect& rect,
                 const char* logName) {
  if (CUIComponent::DrawImageStretched(graphics, picture, rect) != pellora::gfx::Status::Ok)
    CUIComponent::LogDrawImageFailed(logName);
}
