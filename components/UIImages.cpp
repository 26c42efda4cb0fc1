/*
 * Draws the picture, rounded picture, scaled picture, text box and web page components on the
 * design canvas. Each Draw runs inside DrawInFrame and works on the rectangle zoomed by the
 * context it is given. Without a loaded picture, an image component falls back to a white box with
 * its ID. A scale image also loads its second picture on demand and caches it by seq.
 */
#include "components/UIImages.h"

#include "components/ComponentDrawing.h"
#include "components/ComponentImageSource.h"
#include "platform/gfx/Clip.h"

using pellora::gfx::Color;
using pellora::gfx::Graphics;
using pellora::gfx::Rect;

namespace {

constexpr Color kOpaqueWhite{0xFFFFFFFF};
constexpr Color kTextBoxFrame{0xFF7F9DD1};
// A radius beyond any screen: zooming it stays far inside an int.
constexpr int kMaxRoundRadius = 1 << 20;

// Without a loaded picture an image component draws as one without an image.
bool HasPicture(const CUIComponent& component) { return component.ImageSeq >= 1 && component.image; }

}  // namespace

CUIImage::CUIImage(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  // The same kind-and-minimum-size setup ends each constructor here; each uses its own kind and
  // minimum.
  SetKindAndMinimumSize(*this, UI_IMAGE, 30, 30);
}

void CUIImage::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUIImage::Draw", [&](const DrawContext& c) {
    const Rect rect = ZoomedRect(c);
    if (!HasPicture(*this))
      DrawBoxWithCaption(*this, graphics, rect, kOpaqueWhite, ShrinkRect(rect, 1, 1), ID);
    else
      DrawPicture(graphics, image.get(), rect, "CUIImage::Draw");
  });
}

CUIRoundedImage::CUIRoundedImage(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_ROUNDEDIMAGE, 30, 30);
}

int CUIRoundedImage::GetRoundRadiusPixels() const {
  long long radius = 0;
  for (wchar_t ch : roundRadius) {
    if (ch < L'0' || ch > L'9') break;
    radius = radius * 10 + (ch - L'0');
    // The scan stops as soon as the limit is passed, so the long long cannot overflow. For
    // example, "15px" gives 15, "px" gives 0, and "99999999" gives 1048576.
    if (radius > kMaxRoundRadius) return kMaxRoundRadius;
  }
  return static_cast<int>(radius);
}

void CUIRoundedImage::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUIRoundedImage::Draw", [&](const DrawContext& c) {
    const Rect rect = ZoomedRect(c);
    if (!HasPicture(*this)) {
      DrawBoxWithCaption(*this, graphics, rect, kOpaqueWhite, ShrinkRect(rect, 1, 0), ID);
      return;
    }
    // The picture is cut to the corners the phone will show.
    if (pellora::gfx::DrawImageRounded(*graphics, *image, rect, c.Zoomed(GetRoundRadiusPixels())) !=
        pellora::gfx::Status::Ok)
      CUIComponent::LogDrawImageFailed("CUIRoundedImage::Draw");
    DrawCaption(graphics, ID, rect);
  });
}

CUIScaleImage::CUIScaleImage(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_SCALEIMAGE, 30, 30);
}

const pellora::gfx::Image* CUIScaleImage::GetForegroundImage(int projectSeq) {
  if (secondImageSeq < 1) return nullptr;
  // m_foregroundSeq starts at -1, so the first call with a seq of 1 or more looks it up. A missing
  // image list returns null without recording the seq, so the lookup is tried again on a later
  // draw.
  if (secondImageSeq != m_foregroundSeq) {
    ComponentImageSource* source = GetComponentImageSource();
    // Until the image list is loaded nothing is remembered, so that the
    // picture appears once it is.
    if (!source || !source->HasImageList(projectSeq)) return nullptr;
    int seq = 0, width = 0, height = 0;
    LoadImageBySeq(secondImageSeq, projectSeq, seq, m_foreground, width, height,
                   "CUIScaleImage::GetForegroundImage");
    // The seq is recorded whatever the load yields, so it is not looked up again until
    // secondImageSeq changes.
    m_foregroundSeq = secondImageSeq;
  }
  return m_foreground.get();
}

void CUIScaleImage::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUIScaleImage::Draw", [&](const DrawContext& c) {
    const Rect rect = ZoomedRect(c);
    if (!HasPicture(*this)) {
      // BackgroundMode 0 fills with the opaque BackgroundColor; any other mode fills white.
      Color fill = BackgroundMode == 0 ? Color::FromColorRef(BackgroundColor, 255) : kOpaqueWhite;
      graphics->FillRectangle(pellora::gfx::SolidBrush(fill), rect);
      if (pen) graphics->DrawRectangle(*pen, ShrinkRect(rect, 1, 0));
    } else {
      DrawPicture(graphics, image.get(), rect, "CUIScaleImage::Draw");
    }
    // The foreground keeps its proportions, as the phone scales it.
    if (const pellora::gfx::Image* foreground = GetForegroundImage(c.projectSeq))
      DrawPicture(graphics, foreground, FitRect(rect, foreground->GetWidth(), foreground->GetHeight()),
                  "CUIScaleImage::Draw");
    // The ID caption is drawn last, over both pictures.
    DrawCaption(graphics, ID, rect);
  });
}

CUITextBox::CUITextBox(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_TEXTBOX, 100, 20);
}

void CUITextBox::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUITextBox::Draw", [&](const DrawContext& c) {
    const Rect edges = ZoomedEdgeRect(c);
    // The field is filled whatever BackgroundMode says.
    graphics->FillRectangle(pellora::gfx::SolidBrush(Color::FromColorRef(BackgroundColor, 255)),
                            Rect{edges.x + 1, edges.y + 1, edges.width - 2, edges.height - 2});
    pellora::gfx::Pen frame(kTextBoxFrame, 2.0f);
    // A component that is not visible on the phone is shown with a dashed frame.
    if (Visible == 0) frame.SetDashStyle(pellora::gfx::DashStyle::Dash);
    graphics->DrawRectangle(frame, edges);
    // A password box shows its Text in the clear; the hint is the phone's.
    DrawCaption(graphics, Text, edges);
  });
}

CUIWebPage::CUIWebPage(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_WEBPAGE, 30, 15);
}

void CUIWebPage::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUIWebPage::Draw", [&](const DrawContext& c) {
    const Rect rect = ZoomedRect(c);
    DrawBoxWithCaption(*this, graphics, rect, kOpaqueWhite, rect, ID);
  });
}
