/*
 * Gives the four label classes their kind and a 30 x 15 minimum size, and sends each of their Draw
 * calls through DrawLabelComponent. That routine prepares the canvas and then draws one of two
 * things with the caption on top: a filled box with an outline, or the label's stretched image. It
 * then disposes the canvas and logs any failing step under the name the caller passes. The classes
 * differ only in their kind and in whether the outline reaches the last row.
 */
#include "components/UILabels.h"

namespace {

// The kind and the minimum size every label constructor sets.
void InitLabel(CUIComponent& label, int kind) {
  label.type = kind;
  label.minWidth = 30;
  label.minHeight = 15;
}

}  // namespace

// The cross-cast works because each label class derives from both CUIComponent and UILabelMembers;
// a component without UILabelMembers, or a null pointer, gives null.
UILabelMembers* GetLabelMembers(CUIComponent* component) { return dynamic_cast<UILabelMembers*>(component); }

void DrawLabelComponent(CUIComponent& label, pellora::gfx::Graphics* graphics, const DrawContext* context,
                        const std::wstring& caption, bool outlineFullHeight, const char* logName) {
  using pellora::gfx::Color;
  using pellora::gfx::Rect;
  // When the prepare fails, nothing is drawn and the dispose step is not reached.
  if (!label.OnPrepareDraw(graphics, context)) {
    CUIComponent::LogPrepareFailed(logName);
    return;
  }
  const Rect rect = label.ZoomedRect(*context);
  // A seq without a loaded picture draws as a label without an image.
  if (label.ImageSeq < 1 || !label.image) {
    // BackgroundMode 0 fills with the background colour at full alpha; any other mode fills opaque
    // white.
    Color fill = label.BackgroundMode == 0 ? Color::FromColorRef(label.BackgroundColor, 255) : Color(0xFFFFFFFF);
    graphics->FillRectangle(pellora::gfx::SolidBrush(fill), rect);
    // The width loses one pixel so the right edge stays inside the box; outlineFullHeight decides
    // whether the height loses one too, so a 100 x 20 box is outlined as 99 x 20 or as 99 x 19.
    Rect outline{rect.x, rect.y, rect.width - 1, outlineFullHeight ? rect.height : rect.height - 1};
    graphics->DrawRectangle(*label.pen, outline);
    label.DrawCaption(graphics, caption, rect);
  } else {
    pellora::gfx::Status status = CUIComponent::DrawImageStretched(graphics, label.image.get(), rect);
    // The caption is drawn even when the image failed, and the failure is logged after it.
    label.DrawCaption(graphics, caption, rect);
    if (status != pellora::gfx::Status::Ok) CUIComponent::LogDrawImageFailed(logName);
  }
  // Reached on both paths; a failed dispose is only logged.
  if (!label.OnDisposeDraw(graphics, context)) CUIComponent::LogDisposeFailed(logName);
}

CUILabel::CUILabel(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  InitLabel(*this, UI_LABEL);
}
void CUILabel::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawLabelComponent(*this, graphics, context, Text, false, "CUILabel::Draw");
}

CUITwinkleLabel::CUITwinkleLabel(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  InitLabel(*this, UI_TWINKLELABEL);
}
void CUITwinkleLabel::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawLabelComponent(*this, graphics, context, Text, true, "CUITwinkleLabel::Draw");
}

CUIAutoScaleLabel::CUIAutoScaleLabel(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  InitLabel(*this, UI_AUTOSCALELABEL);
}
void CUIAutoScaleLabel::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawLabelComponent(*this, graphics, context, Text, true, "CUIAutoScaleLabel::Draw");
}

CUIBadgeLabel::CUIBadgeLabel(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  InitLabel(*this, UI_BADGELABEL);
}
void CUIBadgeLabel::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawLabelComponent(*this, graphics, context, Text, true, "CUIBadgeLabel::Draw");
}
