// The loaders: one object per component element, with the attributes of its
// kind read as stored.
#include <new>

#include "components/UIButtons.h"
#include "components/UIComponent.h"
#include "components/UIComponentType.h"
#include "components/UILabels.h"
#include "components/text/TextFunctions.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"
#include "xml/ScreenXmlValues.h"

namespace {

// The class's constructor at (0, 0) with its default size; null when it
// cannot be allocated.
template <typename T>
T* Make() {
  return new (std::nothrow) T(0, 0, 0, 0);
}

}  // namespace

void CParser::ReadBoardBinding(CUIComponent* component) {
  component->columnName = GetAttribute(L"columnName");
  if (!component->columnName.empty() && !IsNoSettingsColumn(component->columnName)) component->boardBound = 1;
}

CUIComponent* CParser::LoadComponentXml(int kind, CScreenData* document, CUIComponent* parent) {
  CUIComponent* object = nullptr;
  // Buttons: font size, images, font colour.
  auto readButton = [&](CUIComponent* c, UIButtonMembers* button, bool onOff) {
    c->SetFontSize(ReadInt(L"FontSize"));
    if (onOff) {
      c->secondImageSeq = ReadInt(L"onImageSeq");
      c->SetImageNumber(ReadInt(L"offImageSeq"));
    } else {
      c->SetImageNumber(ReadInt(L"ImageSeq"));
      c->SetHighlightedImageSeq(ReadInt(L"HighlightedImageSeq"));
    }
    button->disableImageSeq = ReadInt(L"disableImageSeq");
    c->SetFontColor(ReadColor(L"FontColor"));
  };
  auto button = [&](auto* made) -> CUIComponent* {
    if (!made) return nullptr;
    readButton(made, made, false);
    return made;
  };
  auto readLabel = [&](CUIComponent* c, UILabelMembers* label, bool withFontSize, bool withImage) {
    c->HorizontalTextAlign = ReadInt(L"HorizontalTextAlign");
    c->VerticalTextAlign = ReadInt(L"VerticalTextAlign");
    c->SetFontColor(ReadColor(L"FontColor"));
    if (withFontSize) c->SetFontSize(ReadInt(L"FontSize"));
    c->BackgroundMode = ReadInt(L"BackgroundMode");
    c->BackgroundColor = ReadColor(L"BackgroundColor");
    label->ScrollBar = ReadInt(L"ScrollBar");
    // Kinds stored without ImageSeq read it as absent: no image.
    c->SetImageNumber(withImage ? ReadInt(L"ImageSeq") : 0);
    label->MultiLine = GetAttribute(L"MultiLine");
    if (label->MultiLine == L"0") {
      label->ellipsize = GetAttribute(L"ellipsize");
      label->marquee = GetAttribute(L"marquee");
    }
    label->shadow = ReadInt(L"shadow") == 1 ? 1 : 0;
    if (ReadInt(L"shadow") != 0) {
      label->shadowWidth = ReadInt(L"shadowWidth");
      label->shadowColor = ReadColor(L"shadowColor");
    }
  };

  switch (kind) {
    case UI_BUTTON:
      object = button(Make<CUIButton>());
      if (object) ReadBoardBinding(object);
      break;
    case UI_GALLERYBUTTON: object = button(Make<CUIGalleryButton>()); break;
    case UI_CAMERABUTTON: object = button(Make<CUICameraButton>()); break;
    case UI_QRCODEBUTTON: object = button(Make<CUIQRCodeButton>()); break;
    case UI_CONTACTBUTTON: object = button(Make<CUIContactButton>()); break;
    case UI_LOCKBUTTON: object = button(Make<CUILockButton>()); break;
    case UI_HOMEBUTTON: object = button(Make<CUIHomeButton>()); break;
    case UI_BADGEBUTTON:
      if (auto* made = Make<CUIBadgeButton>()) {
        readButton(made, made, false);
        made->badge = GetAttribute(L"badge");
        object = made;
      }
      break;
    case UI_SMSBUTTON:
      if (auto* made = Make<CUISMSButton>()) {
        readButton(made, made, false);
        made->phoneNum = GetAttribute(L"phoneNum");
        object = made;
      }
      break;
    case UI_CALLBUTTON:
      if (auto* made = Make<CUICallButton>()) {
        readButton(made, made, false);
        made->phoneNum = GetAttribute(L"phoneNum");
        object = made;
      }
      break;
    case UI_MAILBUTTON:
      if (auto* made = Make<CUIMailButton>()) {
        readButton(made, made, false);
        made->address = GetAttribute(L"address");
        object = made;
      }
      break;
    case UI_TOGGLEBUTTON:
      if (auto* made = Make<CUIToggleButton>()) {
        readButton(made, made, true);
        made->check = GetAttribute(L"check");
        object = made;
      }
      break;
    case UI_WIFIBUTTON:
      if (auto* made = Make<CUIWifiButton>()) {
        readButton(made, made, true);
        object = made;
      }
      break;
    case UI_BLUETOOTHBUTTON:
      if (auto* made = Make<CUIBlueToothButton>()) {
        readButton(made, made, true);
        object = made;
      }
      break;
    case UI_IMAGEBUTTON:
      if (auto* made = Make<CUIImageButton>()) {
        made->SetImageNumber(ReadInt(L"ImageSeq"));
        made->SetHighlightedImageSeq(ReadInt(L"HighlightedImageSeq"));
        made->disableImageSeq = ReadInt(L"disableImageSeq");
        made->foregroundImageSeq = ReadInt(L"foregroundImageSeq");
        object = made;
      }
      break;
    case UI_LABEL:
      if (auto* made = Make<CUILabel>()) {
        readLabel(made, made, true, true);
        ReadBoardBinding(made);
        object = made;
      }
      break;
    case UI_TWINKLELABEL:
      if (auto* made = Make<CUITwinkleLabel>()) {
        readLabel(made, made, true, true);
        made->interval = ReadInt(L"interval");
        object = made;
      }
      break;
    case UI_BADGELABEL:
      if (auto* made = Make<CUIBadgeLabel>()) {
        readLabel(made, made, true, false);
        made->badge = GetAttribute(L"badge");
        object = made;
      }
      break;
    case UI_AUTOSCALELABEL:
      if (auto* made = Make<CUIAutoScaleLabel>()) {
        readLabel(made, made, false, false);
        object = made;
      }
      break;
    default:
      return nullptr;
  }
  return PutIntoScreen(object, document, parent);
}
