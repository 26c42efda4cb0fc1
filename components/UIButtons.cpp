/*
 * Draws the many kinds of button the same way and gives each its kind and a 30 by 30 minimum size.
 * Each constructor passes position and size to CUIComponent, then calls InitButton with its own
 * kind. Each Draw hands DrawButtonComponent a caption and its own name for log entries.
 * DrawButtonComponent runs OnPrepareDraw, then either a default face or the stretched image, then
 * the caption, then OnDisposeDraw. GetButtonMembers reaches the button-only members from a plain
 * component pointer.
 */
#include "components/UIButtons.h"

namespace {

// Passed to DrawDefaultBitmap: the first when Visible is exactly 1, the second for any other value
// of Visible.
constexpr int kVisibleButtonFace = 364;
constexpr int kInvisibleButtonFace = 367;

// The kind and the minimum size every button constructor sets.
void InitButton(CUIComponent& button, int kind) {
  button.type = kind;
  // InitButton runs in the constructor body, after the CUIComponent base constructor has finished,
  // so these values replace whatever the base set.
  button.minWidth = 30;
  button.minHeight = 30;
}

}  // namespace

// dynamic_cast yields null for a null component and for one whose dynamic type does not derive
// from UIButtonMembers, so callers must check the result.
UIButtonMembers* GetButtonMembers(CUIComponent* component) { return dynamic_cast<UIButtonMembers*>(component); }

// logName only labels log entries. A failed prepare returns at once, so OnDisposeDraw is not
// called for that draw.
void DrawButtonComponent(CUIComponent& button, pellora::gfx::Graphics* graphics, const DrawContext* context,
                         const std::wstring& caption, const char* logName) {
  if (!button.OnPrepareDraw(graphics, context)) {
    CUIComponent::LogPrepareFailed(logName);
    return;
  }
  // Computed once so that the face or image and the caption cover the same zoomed area.
  const pellora::gfx::Rect rect = button.ZoomedRect(*context);
  // A seq without a loaded picture draws as a button without an image.
  if (button.ImageSeq < 1 || !button.image) {
    button.DrawDefaultBitmap(graphics, context, button.Visible == 1 ? kVisibleButtonFace : kInvisibleButtonFace);
    button.DrawCaption(graphics, caption, rect);
  } else {
    // The status is kept rather than checked at once, so the caption is drawn over the rectangle
    // even when the image failed; the failure is logged after it.
    pellora::gfx::Status status = CUIComponent::DrawImageStretched(graphics, button.image.get(), rect);
    button.DrawCaption(graphics, caption, rect);
    if (status != pellora::gfx::Status::Ok) CUIComponent::LogDrawImageFailed(logName);
  }
  // A failed dispose is only logged; the draw still counts as done and nothing is retried.
  if (!button.OnDisposeDraw(graphics, context)) CUIComponent::LogDisposeFailed(logName);
}

// Every button class below follows this pattern, differing only in its kind, its log name and, for
// CUIImageButton, its caption.
CUIButton::CUIButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_BUTTON); }
void CUIButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUIButton::Draw");
}

CUIToggleButton::CUIToggleButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_TOGGLEBUTTON); }
void CUIToggleButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUIToggleButton::Draw");
}

CUIImageButton::CUIImageButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_IMAGEBUTTON); }
void CUIImageButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  // Passes ID rather than Text, so an image button's caption shows its ID and ignores its Text.
  DrawButtonComponent(*this, graphics, context, ID, "CUIImageButton::Draw");
}

CUIGalleryButton::CUIGalleryButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_GALLERYBUTTON); }
void CUIGalleryButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUIGalleryButton::Draw");
}

CUICameraButton::CUICameraButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_CAMERABUTTON); }
void CUICameraButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUICameraButton::Draw");
}

CUIQRCodeButton::CUIQRCodeButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_QRCODEBUTTON); }
void CUIQRCodeButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUIQRCodeButton::Draw");
}

CUIContactButton::CUIContactButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_CONTACTBUTTON); }
void CUIContactButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUIContactButton::Draw");
}

CUILockButton::CUILockButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_LOCKBUTTON); }
void CUILockButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUILockButton::Draw");
}

CUIHomeButton::CUIHomeButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_HOMEBUTTON); }
void CUIHomeButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUIHomeButton::Draw");
}

CUIBadgeButton::CUIBadgeButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_BADGEBUTTON); }
void CUIBadgeButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUIBadgeButton::Draw");
}

CUISMSButton::CUISMSButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_SMSBUTTON); }
void CUISMSButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUISMSButton::Draw");
}

CUICallButton::CUICallButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_CALLBUTTON); }
void CUICallButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUICallButton::Draw");
}

CUIMailButton::CUIMailButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_MAILBUTTON); }
void CUIMailButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUIMailButton::Draw");
}

CUIWifiButton::CUIWifiButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_WIFIBUTTON); }
void CUIWifiButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUIWifiButton::Draw");
}

CUIBlueToothButton::CUIBlueToothButton(int x, int y, int width, int height) : CUIComponent(x, y, width, height) { InitButton(*this, UI_BLUETOOTHBUTTON); }
void CUIBlueToothButton::Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawButtonComponent(*this, graphics, context, Text, "CUIBlueToothButton::Draw");
}
