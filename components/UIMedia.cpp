#include "components/UIMedia.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "components/ClockSource.h"
#include "components/ComponentDrawing.h"
#include "platform/gfx/ResourceImage.h"

using pellora::gfx::Color;
using pellora::gfx::Graphics;
using pellora::gfx::Point;
using pellora::gfx::Rect;

namespace {

constexpr int kPlayBitmap = 324;
// Opaque ARGB values, with the alpha in the top byte.
constexpr Color kOpaqueWhite{0xFFFFFFFF};
constexpr Color kPopupGrey{0xFFD2D2D2};
constexpr Color kPopupLine{0xFFA0A0A0};
constexpr Color kClockMarks{0xFF606060};
constexpr Color kClockHands{0xFF303030};
constexpr Color kSecondHand{0xFFD03030};
constexpr double kPi = 3.14159265358979323846;

// The stock play symbol stretched over the component, framed when outline.
void DrawPlayer(CUIComponent& player, Graphics* graphics, const DrawContext* context, bool outline,
                const char* logName) {
  DrawInFrame(player, graphics, context, logName, [&](const DrawContext& c) {
    const Rect rect = player.ZoomedRect(c);
    // When the resource is missing the area stays empty and only the outline, if asked for, is
    // drawn.
    if (const pellora::gfx::Image* play = pellora::gfx::GetResourceImage("BITMAP", kPlayBitmap))
      graphics->DrawImage(*play, rect);
    if (outline && player.pen) graphics->DrawRectangle(*player.pen, rect);
  });
}

// A new format is built on each call: one line, centred both ways.
pellora::gfx::StringFormat CentredFormat() {
  pellora::gfx::StringFormat format;
  format.SetAlignment(pellora::gfx::StringAlignment::Center);
  format.SetLineAlignment(pellora::gfx::StringAlignment::Center);
  format.SetWrap(false);
  return format;
}

void DrawCentredText(CUIComponent& component, Graphics* graphics, const std::wstring& text, const Rect& rect) {
  // Without a font or a brush, no text is drawn.
  if (component.font && component.brush)
    graphics->DrawString(text, *component.font, *component.brush, rect, CentredFormat());
}

// The point at length from the centre in the direction of angle degrees,
// clockwise from twelve o'clock.
Point ClockPoint(double cx, double cy, double length, double angle) {
  // Degrees become radians; x grows with the sine and y shrinks with the cosine because screen y
  // runs down, so 90 degrees gives (cx + length, cy), three o'clock.
  double a = angle * kPi / 180;
  return Point{static_cast<int>(std::lround(cx + length * std::sin(a))),
               static_cast<int>(std::lround(cy - length * std::cos(a)))};
}

void DrawClockFace(Graphics* graphics, const Rect& rect, const ClockTime& time) {
  // The face fits the shorter side less a margin on each side: a 120 x 96 rectangle gives side 96,
  // margin 8, diameter 80 and radius 40.
  const int side = std::min(rect.width, rect.height);
  const int margin = std::max(2, side / 12);
  const int diameter = side - 2 * margin;
  // Faces under 8 pixels across are not drawn at all.
  if (diameter < 8) return;
  const double radius = diameter / 2.0;
  const double cx = rect.x + rect.width / 2.0, cy = rect.y + rect.height / 2.0;
  pellora::gfx::Pen marks(kClockMarks, 1.0f);
  graphics->DrawEllipse(marks, Rect{static_cast<int>(cx - radius), static_cast<int>(cy - radius), diameter, diameter});
  for (int hour = 0; hour < 12; ++hour) {
    // Ticks for 12, 3, 6 and 9 start at 0.8 of the radius and are longer; the others start at
    // 0.88; all end at 0.95.
    double inner = hour % 3 == 0 ? radius * 0.8 : radius * 0.88;
    graphics->DrawLine(marks, ClockPoint(cx, cy, inner, hour * 30.0), ClockPoint(cx, cy, radius * 0.95, hour * 30.0));
  }
  // The hour is folded into 0 to 11 even when negative (-1 gives 11); minutes and seconds are
  // clamped to 0 to 59.
  const int h = ((time.hour % 12) + 12) % 12, m = std::clamp(time.minute, 0, 59), s = std::clamp(time.second, 0, 59);
  const Point centre{static_cast<int>(std::lround(cx)), static_cast<int>(std::lround(cy))};
  // Hand widths scale with the radius, with floors of 2 and 1 pixels.
  pellora::gfx::Pen hourHand(kClockHands, std::max(2.0f, static_cast<float>(radius / 14)));
  pellora::gfx::Pen minuteHand(kClockHands, std::max(1.0f, static_cast<float>(radius / 24)));
  pellora::gfx::Pen secondHand(kSecondHand, 1.0f);
  // The hour hand moves on with the minutes: 3:30 gives (3 + 0.5) * 30 = 105 degrees. The minute
  // hand turns 6 degrees a minute and moves on with the seconds.
  graphics->DrawLine(hourHand, centre, ClockPoint(cx, cy, radius * 0.5, (h + m / 60.0) * 30));
  graphics->DrawLine(minuteHand, centre, ClockPoint(cx, cy, radius * 0.75, (m + s / 60.0) * 6));
  graphics->DrawLine(secondHand, centre, ClockPoint(cx, cy, radius * 0.85, s * 6.0));
}

}  // namespace

// The passed width and height are ignored.
CUIAudio::CUIAudio(int x, int y, int, int) : CUIComponent(x, y, 50, 50) {
  SetKindAndMinimumSize(*this, UI_AUDIO, 50, 50);
  Visible = 0;
}

void CUIAudio::Draw(Graphics* graphics, const DrawContext* context) {
  DrawPlayer(*this, graphics, context, true, "CUIAudio::Draw");
}

// A 480 x 800 screen gives the rectangle x 0, y 80, 480 wide and 640 high.
CUIVideo::CUIVideo(int screenWidth, int screenHeight)
    : CUIComponent(0, screenHeight / 10, screenWidth, screenHeight - screenHeight / 5) {
  SetKindAndMinimumSize(*this, UI_VIDEO, 30, 15);
}

void CUIVideo::Draw(Graphics* graphics, const DrawContext* context) {
  DrawPlayer(*this, graphics, context, true, "CUIVideo::Draw");
}

// SetKindAndMinimumSize is not called, so the kind is left as the base sets it.
CUIMediaPlayer::CUIMediaPlayer(int screenWidth, int screenHeight)
    : CUIComponent(0, screenHeight / 10, screenWidth, screenHeight - screenHeight / 5) {
  minWidth = 30;
  minHeight = 15;
}

void CUIMediaPlayer::Draw(Graphics* graphics, const DrawContext* context) {
  DrawPlayer(*this, graphics, context, false, "CUIMediaPlayer::Draw");
}

CUIPopup::CUIPopup(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_POPUP, 100, 100);
  Visible = 0;
}

// An index outside 0 to 2 reads as an empty text.
std::wstring CUIPopup::GetButtonText(int index) const {
  const std::wstring* text = ButtonTextAt(*this, index);
  return text ? *text : std::wstring();
}

void CUIPopup::SetButtonText(int index, const std::wstring& value) {
  if (std::wstring* text = ButtonTextAt(*this, index)) *text = value;
}

int CUIPopup::GetButtonCount() const {
  // This type is the popup's own text field, not the base's kind; any other text, empty included,
  // counts as one button.
  if (type == L"1") return 2;
  if (type == L"2") return 3;
  return 1;
}

void CUIPopup::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUIPopup::Draw", [&](const DrawContext& c) {
    const Rect edges = ZoomedEdgeRect(c);
    graphics->FillRectangle(pellora::gfx::SolidBrush(kPopupGrey), edges);
    if (pen) graphics->DrawRectangle(*pen, edges);
    // The title on top and the buttons of the popup kind at the bottom, in
    // bands of the same height, so that the ID stays in the middle.
    const int band = std::clamp(c.Zoomed(28), 0, edges.height / 3);
    if (band > 0) {
      const Rect titleBand{edges.x, edges.y, edges.width, band};
      DrawCentredText(*this, graphics, title, titleBand);
      pellora::gfx::Pen line(kPopupLine, 1.0f);
      graphics->DrawLine(line, {edges.x + 1, edges.y + band}, {edges.x + edges.width - 1, edges.y + band});
      const int buttons = GetButtonCount(), gap = std::max(1, c.Zoomed(4));
      // The buttons share the width left after gaps on both sides and between them: a width of
      // 200, 2 buttons and a gap of 4 give (200 - 12) / 2 = 94.
      const int buttonWidth = (edges.width - gap * (buttons + 1)) / buttons;
      const int buttonTop = edges.y + edges.height - band + gap, buttonHeight = band - 2 * gap;
      // When the buttons would have no width or height, none are drawn; the title and its line
      // still are.
      for (int i = 0; buttonWidth > 0 && buttonHeight > 0 && i < buttons; ++i) {
        const Rect button{edges.x + gap + i * (buttonWidth + gap), buttonTop, buttonWidth, buttonHeight};
        graphics->FillRoundedRectangle(pellora::gfx::SolidBrush(kOpaqueWhite), button, gap);
        graphics->DrawRoundedRectangle(line, button, gap);
        DrawCentredText(*this, graphics, GetButtonText(i), button);
      }
    }
    // The caption sits between the two bands; with a band of 0 it gets the whole rectangle.
    DrawCaption(graphics, ID, Rect{edges.x, edges.y + band, edges.width, edges.height - 2 * band});
  });
}

CUIAnalogClock::CUIAnalogClock(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_ANALOGCLOCK, 50, 50);
}

void CUIAnalogClock::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUIAnalogClock::Draw", [&](const DrawContext& c) {
    const Rect rect = ZoomedRect(c);
    graphics->FillRectangle(pellora::gfx::SolidBrush(kOpaqueWhite), rect);
    if (pen) graphics->DrawRectangle(*pen, ShrinkRect(rect, 1, 0));
    DrawClockFace(graphics, rect, GetClockTime());
    DrawCaption(graphics, ID, rect);
  });
}

CUIDigitalClock::CUIDigitalClock(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_DIGITALCLOCK, 50, 50);
}

void CUIDigitalClock::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUIDigitalClock::Draw", [&](const DrawContext& c) {
    const Rect rect = ZoomedRect(c);
    graphics->FillRectangle(pellora::gfx::SolidBrush(kOpaqueWhite), rect);
    if (pen) graphics->DrawRectangle(*pen, ShrinkRect(rect, 1, 0));
    // The time in the upper half, the ID in the lower.
    const ClockTime time = GetClockTime();
    wchar_t text[16];
    // The clamped values always fit "HH:MM" plus the terminator in the 16-character buffer.
    std::swprintf(text, std::size(text), L"%02d:%02d", std::clamp(time.hour, 0, 23), std::clamp(time.minute, 0, 59));
    // With an odd height the lower half gets the extra row.
    const int upper = rect.height / 2;
    DrawCentredText(*this, graphics, text, Rect{rect.x, rect.y, rect.width, upper});
    DrawCaption(graphics, ID, Rect{rect.x, rect.y + upper, rect.width, rect.height - upper});
  });
}
