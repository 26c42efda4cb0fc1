// The labels of the phone screen. They carry the settings of the phone's
// text view (lines, ellipsis, marquee, shadow, scroll bar, twinkle, badge);
// the canvas draws every label alike: a box with an outline and the text,
// or the label's image with the text.
#pragma once

#include <string>

#include "components/UIComponent.h"

// What every label class adds to the base, in this order. The flags
// MultiLine, ellipsize and marquee are the texts "0" and "1".
class UILabelMembers {
 public:
  virtual ~UILabelMembers() = default;

  std::wstring GetMultiLine() const { return MultiLine; }
  void SetMultiLine(const std::wstring& value) { MultiLine = value; }
  std::wstring GetEllipsize() const { return ellipsize; }
  void SetEllipsize(const std::wstring& value) { ellipsize = value; }
  std::wstring GetMarquee() const { return marquee; }
  void SetMarquee(const std::wstring& value) { marquee = value; }

  BYTE shadow = 0;
  int shadowWidth = 3;
  COLORREF shadowColor = 0xC0C0C0;
  int ScrollBar = 0;
  std::wstring MultiLine = L"0";
  std::wstring ellipsize = L"0";
  std::wstring marquee = L"0";
};

// The label members of any label class; null for another component.
UILabelMembers* GetLabelMembers(CUIComponent* component);

// The one drawing of the labels (and of the scale image, with its ID as
// the caption). outlineFullHeight: the outline reaches the last row of the
// box (every label class but CUILabel).
void DrawLabelComponent(CUIComponent& label, pellora::gfx::Graphics* graphics, const DrawContext* context,
                        const std::wstring& caption, bool outlineFullHeight, const char* logName);

class CUILabel : public CUIComponent, public UILabelMembers {
 public:
  CUILabel(int x, int y, int width, int height);
  CUILabel(const CUILabel& source) = default;
  ~CUILabel() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

class CUITwinkleLabel : public CUIComponent, public UILabelMembers {
 public:
  CUITwinkleLabel(int x, int y, int width, int height);
  CUITwinkleLabel(const CUITwinkleLabel& source) = default;
  ~CUITwinkleLabel() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  // The twinkle interval in milliseconds.
  int interval = 1000;
};

class CUIAutoScaleLabel : public CUIComponent, public UILabelMembers {
 public:
  CUIAutoScaleLabel(int x, int y, int width, int height);
  CUIAutoScaleLabel(const CUIAutoScaleLabel& source) = default;
  ~CUIAutoScaleLabel() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

class CUIBadgeLabel : public CUIComponent, public UILabelMembers {
 public:
  CUIBadgeLabel(int x, int y, int width, int height);
  CUIBadgeLabel(const CUIBadgeLabel& source) = default;
  ~CUIBadgeLabel() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetBadge() const { return badge; }
  void SetBadge(const std::wstring& value) { badge = value; }
  std::wstring badge;
};
