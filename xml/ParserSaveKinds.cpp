// The attributes of each kind, in their stored order.
#include <climits>

#include "components/UIButtons.h"
#include "components/UIComponent.h"
#include "components/UIComponentType.h"
#include "components/UILabels.h"
#include "components/text/TextFunctions.h"
#include "xml/Parser.h"
#include "xml/ParserKinds.h"

namespace {

template <typename T>
const T* As(const CUIComponent* component) {
  return dynamic_cast<const T*>(component);
}

}  // namespace

int StoredHeight(const CUIComponent* component) { return component->height; }

bool IsBoundList(const CUIComponent* component) { return false; }

void CParser::SaveKindAttributes(CUIComponent* c) {
  auto color = [this](const wchar_t* name, COLORREF value) { SetAttribute(name, ColorToHex(value)); };
  auto fontSize = [this, c] { SetAttributeInt(L"FontSize", static_cast<int>(c->FontSize)); };
  const UIButtonMembers* button = dynamic_cast<const UIButtonMembers*>(c);
  const int disabled = button ? button->disableImageSeq : -1;
  // Buttons: the main image, the second, the disabled one, then the font.
  auto buttonImages = [&](bool onOff) {
    if (onOff) {
      SetAttributeInt(L"onImageSeq", c->secondImageSeq);
      SetAttributeInt(L"offImageSeq", c->ImageSeq);
    } else {
      SetAttributeInt(L"ImageSeq", c->ImageSeq);
      SetAttributeInt(L"HighlightedImageSeq", c->secondImageSeq);
    }
    SetAttributeInt(L"disableImageSeq", disabled);
  };
  auto buttonFont = [&] {
    color(L"FontColor", c->FontColor);
    fontSize();
  };
  // Labels: the line settings, written only where they apply.
  auto labelTail = [&](const UILabelMembers* label) {
    SetAttribute(L"MultiLine", label->MultiLine);
    if (label->MultiLine == L"0") {
      SetAttribute(L"ellipsize", label->ellipsize);
      SetAttribute(L"marquee", label->marquee);
    }
    if (label->shadow == 1) {
      SetAttribute(L"shadow", L"1");
      SetAttributeInt(L"shadowWidth", label->shadowWidth);
      color(L"shadowColor", label->shadowColor);
    }
  };
  auto alignments = [&] {
    SetAttributeInt(L"HorizontalTextAlign", c->HorizontalTextAlign);
    SetAttributeInt(L"VerticalTextAlign", c->VerticalTextAlign);
  };
  auto background = [&] {
    SetAttributeInt(L"BackgroundMode", c->BackgroundMode);
    color(L"BackgroundColor", c->BackgroundColor);
  };

  switch (c->type) {
    case UI_BUTTON: case UI_GALLERYBUTTON: case UI_CAMERABUTTON: case UI_QRCODEBUTTON:
    case UI_CONTACTBUTTON: case UI_LOCKBUTTON: case UI_HOMEBUTTON:
      buttonImages(false);
      buttonFont();
      break;
    case UI_TOGGLEBUTTON:
      buttonImages(true);
      buttonFont();
      if (const auto* toggle = As<CUIToggleButton>(c)) SetAttribute(L"check", toggle->check);
      break;
    case UI_IMAGEBUTTON:
      buttonImages(false);
      if (const auto* imageButton = As<CUIImageButton>(c))
        SetAttributeInt(L"foregroundImageSeq", imageButton->foregroundImageSeq);
      break;
    case UI_BADGEBUTTON:
      buttonImages(false);
      buttonFont();
      if (const auto* badge = As<CUIBadgeButton>(c)) SetAttribute(L"badge", badge->badge);
      break;
    case UI_SMSBUTTON:
      buttonImages(false);
      buttonFont();
      if (const auto* sms = As<CUISMSButton>(c)) SetAttribute(L"phoneNum", sms->phoneNum);
      break;
    case UI_CALLBUTTON:
      buttonImages(false);
      buttonFont();
      if (const auto* call = As<CUICallButton>(c)) SetAttribute(L"phoneNum", call->phoneNum);
      break;
    case UI_MAILBUTTON:
      buttonImages(false);
      buttonFont();
      if (const auto* mail = As<CUIMailButton>(c)) SetAttribute(L"address", mail->address);
      break;
    case UI_WIFIBUTTON: case UI_BLUETOOTHBUTTON:
      buttonImages(true);
      buttonFont();
      break;
    case UI_LABEL: case UI_TWINKLELABEL: case UI_AUTOSCALELABEL: case UI_BADGELABEL: {
      const UILabelMembers* label = GetLabelMembers(c);
      if (!label) break;
      alignments();
      if (c->type == UI_BADGELABEL) {
        fontSize();
        color(L"FontColor", c->FontColor);
      } else {
        color(L"FontColor", c->FontColor);
        if (c->type != UI_AUTOSCALELABEL) fontSize();
      }
      background();
      SetAttributeInt(L"ScrollBar", label->ScrollBar);
      if (c->type == UI_LABEL || c->type == UI_TWINKLELABEL) SetAttributeInt(L"ImageSeq", c->ImageSeq);
      labelTail(label);
      if (const auto* twinkle = As<CUITwinkleLabel>(c)) SetAttributeInt(L"interval", twinkle->interval);
      if (const auto* badge = As<CUIBadgeLabel>(c)) SetAttribute(L"badge", badge->badge);
      break;
    }
    default:
      break;
  }
}

void CParser::SaveItems(CUIComponent* component) {}
