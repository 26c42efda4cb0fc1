// What many component classes share: the kind and minimum size their
// constructors set, the drawing frame with its log lines, the white (or
// coloured) box with an outline and a caption, and pictures in rectangles.
#pragma once

#include <string>

#include "components/UIComponent.h"

// Sets the kind and the minimum size (design pixels).
void SetKindAndMinimumSize(CUIComponent& component, int kind, int minWidth, int minHeight);

// Runs body(context) inside the component's drawing frame, logging under
// logName when the frame fails to open or to close. True when it closed.
template <class Body>
bool DrawInFrame(CUIComponent& component, pellora::gfx::Graphics* graphics, const DrawContext* context,
                 const char* logName, Body&& body) {
  if (!component.OnPrepareDraw(graphics, context)) {
    CUIComponent::LogPrepareFailed(logName);
    return false;
  }
  body(*context);
  if (!component.OnDisposeDraw(graphics, context)) {
    CUIComponent::LogDisposeFailed(logName);
    return false;
  }
  return true;
}

// Where the component and its cells can leave pixels in the buffer that
// paints with that context: its zoomed box with the padlock and board marks
// and a margin for the pen.
pellora::gfx::Rect DrawnBounds(const CUIComponent& component, const DrawContext& context);

// The rectangles have an intersection of positive size.
bool RectsMeet(const pellora::gfx::Rect& a, const pellora::gfx::Rect& b);

// The rectangle less dw on the right and dh at the bottom.
pellora::gfx::Rect ShrinkRect(const pellora::gfx::Rect& rect, int dw, int dh);

// Fills rect with fill, outlines outline with the component's pen (dashed
// when it is not visible) and draws caption into rect.
void DrawBoxWithCaption(CUIComponent& component, pellora::gfx::Graphics* graphics, const pellora::gfx::Rect& rect,
                        pellora::gfx::Color fill, const pellora::gfx::Rect& outline, const std::wstring& caption);

// The largest rectangle of the picture's proportions centred in rect.
pellora::gfx::Rect FitRect(const pellora::gfx::Rect& rect, int pictureWidth, int pictureHeight);

// The picture stretched into rect, logging a failed drawing under logName.
void DrawPicture(pellora::gfx::Graphics* graphics, const pellora::gfx::Image* picture,
                 const pellora::gfx::Rect& rect, const char* logName);
