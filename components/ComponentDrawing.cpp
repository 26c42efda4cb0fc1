#include "components/ComponentDrawing.h"

using pellora::gfx::Rect;

void SetKindAndMinimumSize(CUIComponent& component, int kind, int minWidth, int minHeight) {
  component.type = kind;
  component.minWidth = minWidth;
  component.minHeight = minHeight;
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
