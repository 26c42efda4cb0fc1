// The attributes of each kind, in their stored order.
#include <climits>

#include "components/UIButtons.h"
#include "components/UIChoices.h"
#include "components/UIComponent.h"
#include "components/UIComponentType.h"
#include "components/UIImages.h"
#include "components/UILabels.h"
#include "components/UIList.h"
#include "components/UIMedia.h"
#include "platform/text/TextFunctions.h"
#include "xml/Parser.h"
#include "xml/ParserKinds.h"
#include "xml/ScreenXmlValues.h"

namespace {

// Casts to the derived component class and returns null when the object's dynamic type is not T or
// derived from it. Each kind's own members are therefore read only when the object really is that
// class, whatever its type field says.
template <typename T>
const T* As(const CUIComponent* component) {
  return dynamic_cast<const T*>(component);
}

}  // namespace

// A List keeps one row's height in memory, while its stored Height covers the viewCount rows
// shown, with 1 used when viewCount is 0 or negative. For example, height 40 with viewCount 5
// stores 200, and with viewCount 0 it stores 40. The product is formed in long long and clamped to
// the int range. Any other kind, or an object that is not a CUIList, keeps its height.
int StoredHeight(const CUIComponent* component) {
  const auto* list = As<CUIList>(component);
  if (!list || component->type != UI_LIST) return component->height;
  const long long rows = list->viewCount > 0 ? list->viewCount : 1;
  const long long height = rows * component->height;
  if (height > INT_MAX) return INT_MAX;
  if (height < INT_MIN) return INT_MIN;
  return static_cast<int>(height);
}

// True only for a CUIList whose type is UI_LIST and whose boardSeq is not -1. _SaveComponentXml
// writes a cell's columnName only under such a parent.
bool IsBoundList(const CUIComponent* component) {
  const auto* list = As<CUIList>(component);
  return list && component->type == UI_LIST && list->boardSeq != -1;
}

// Writes the attributes that follow the common ones, chosen by type. The lambdas hold the groups
// several kinds share, so every kind writes a group in the same order. When a kind's class check
// fails, that kind writes only its shared groups, or nothing.
void CParser::SaveKindAttributes(CUIComponent* c) {
  auto color = [this](const wchar_t* name, COLORREF value) { SetAttribute(name, ColorToHex(value)); };
  auto fontSize = [this, c] { SetAttributeInt(L"FontSize", TruncateToInt(c->FontSize)); };
  const UIButtonMembers* button = dynamic_cast<const UIButtonMembers*>(c);
  // A component that is not a UIButtonMembers stores disableImageSeq as -1.
  const int disabled = button ? button->disableImageSeq : -1;
  // Buttons: the main image, the second, the disabled one, then the font.
  auto buttonImages = [&](bool onOff) {
    // The on/off kinds (toggle, Wi-Fi, Bluetooth) store secondImageSeq as onImageSeq and ImageSeq
    // as offImageSeq. The other buttons store them as ImageSeq and HighlightedImageSeq.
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
    // The text must be exactly "0" for ellipsize and marquee to be written. The shadow trio is
    // written only when shadow is exactly 1.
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
      // A badge label writes FontSize before FontColor. The other labels write FontColor first,
      // and an autoscale label writes no FontSize at all.
      if (c->type == UI_BADGELABEL) {
        fontSize();
        color(L"FontColor", c->FontColor);
      } else {
        color(L"FontColor", c->FontColor);
        if (c->type != UI_AUTOSCALELABEL) fontSize();
      }
      background();
      SetAttributeInt(L"ScrollBar", label->ScrollBar);
      SetAttributeInt(L"ImageSeq", c->ImageSeq);
      labelTail(label);
      // Both casts run for every label kind, but interval and badge are written only by a twinkle
      // or badge label object.
      if (const auto* twinkle = As<CUITwinkleLabel>(c)) SetAttributeInt(L"interval", twinkle->interval);
      if (const auto* badge = As<CUIBadgeLabel>(c)) SetAttribute(L"badge", badge->badge);
      break;
    }
    case UI_IMAGE:
      if (const auto* image = As<CUIImage>(c)) {
        SetAttributeInt(L"ImageSeq", c->ImageSeq);
        SetAttributeInt(L"ImageZoomEnable", image->ImageZoomEnable);
        SetAttribute(L"url", image->url);
      }
      break;
    case UI_ROUNDEDIMAGE:
      if (const auto* image = As<CUIRoundedImage>(c)) {
        SetAttributeInt(L"ImageSeq", c->ImageSeq);
        SetAttribute(L"url", image->url);
        SetAttribute(L"roundRadius", image->roundRadius);
      }
      break;
    case UI_SCALEIMAGE:
      SetAttributeInt(L"ImageSeq", c->ImageSeq);
      SetAttributeInt(L"foregroundImageSeq", c->secondImageSeq);
      background();
      break;
    case UI_TEXTBOX:
      if (const auto* box = As<CUITextBox>(c)) {
        alignments();
        color(L"FontColor", c->FontColor);
        fontSize();
        background();
        SetAttributeInt(L"MultiLine", box->MultiLine);
        SetAttributeInt(L"password", box->password);
        SetAttributeInt(L"autoText", box->autoText);
        SetAttribute(L"hint", box->hint);
        // Any InputMode other than 1 or 2 leaves the attribute out.
        if (box->InputMode == 1) SetAttribute(L"InputMode", L"AlphaNumeric");
        else if (box->InputMode == 2) SetAttribute(L"InputMode", L"Numeric");
      }
      break;
    case UI_WEBPAGE:
      if (const auto* page = As<CUIWebPage>(c)) SetAttribute(L"url", page->url);
      break;
    case UI_LIST:
      if (const auto* list = As<CUIList>(c)) {
        background();
        SetAttributeInt(L"ImageSeq", c->ImageSeq);
        SetAttributeInt(L"boardSeq", list->boardSeq);
        SetAttributeInt(L"count", list->count);
        // cellHeight is the one-row height, whereas the Height written earlier by StoredHeight is
        // already multiplied by the visible rows.
        SetAttributeInt(L"cellHeight", c->height);  // one row, as kept in memory
        SetAttributeInt(L"viewCount", list->viewCount);
      }
      break;
    case UI_AUDIO:
      if (const auto* audio = As<CUIAudio>(c)) {
        SetAttributeInt(L"AudioSeq", audio->AudioSeq);
        // The flag is written as the text "1" or "0", not through SetAttributeInt.
        SetAttribute(L"autoStart", audio->autoStart ? L"1" : L"0");
        SetAttribute(L"url", audio->url);
      }
      break;
    case UI_VIDEO:
      if (const auto* video = As<CUIVideo>(c)) {
        SetAttributeInt(L"VideoSeq", video->VideoSeq);
        SetAttribute(L"autoStart", video->autoStart ? L"1" : L"0");
      }
      break;
    case UI_SELECTBOX:
      if (const auto* select = As<CUISelectBox>(c)) SetAttributeInt(L"ImageSeq", select->ImageSeq);
      break;
    case UI_RADIO:
      if (const auto* radio = As<CUIRadio>(c)) {
        color(L"FontColor", c->FontColor);
        fontSize();
        // An empty checkId is stored as "-1".
        SetAttribute(L"checkId", radio->checkId.empty() ? std::wstring(L"-1") : radio->checkId);
      }
      break;
    case UI_CHECKBOX:
      if (const auto* check = As<CUICheckBox>(c)) {
        SetAttributeInt(L"ImageSeq", c->ImageSeq);
        SetAttributeInt(L"checkedImageSeq", c->secondImageSeq);
        SetAttributeInt(L"disableImageSeq", check->disabledImageSeq);
        color(L"FontColor", c->FontColor);
        fontSize();
        SetAttribute(L"check", check->check);
      }
      break;
    case UI_POPUP:
      if (const auto* popup = As<CUIPopup>(c)) {
        SetAttribute(L"type", popup->type);
        SetAttribute(L"title", popup->title);
        SetAttribute(L"message", popup->message);
        SetAttribute(L"buttonText1", popup->buttonText1);
        // The number of extra button texts comes from the popup's type text read as an integer.
        // "0" or text without digits writes only buttonText1, "1" adds buttonText2, and "2" or
        // more adds buttonText3 as well.
        const int buttons = ReadXmlInt(popup->type);
        if (buttons >= 1) SetAttribute(L"buttonText2", popup->buttonText2);
        if (buttons >= 2) SetAttribute(L"buttonText3", popup->buttonText3);
      }
      break;
    // Any type not listed here, known or not, gets only the common attributes from
    // _SaveComponentXml.
    default:  // the clocks: nothing of their own
      break;
  }
}

// Called by _SaveComponentXml after the attributes, so the items follow them inside the
// component's element. Each non-null item of a select box or radio becomes a LIST_DATA child
// holding escaped NAME and VALUE texts. The generic lambda serves both item vectors, and every
// other type writes nothing here.
void CParser::SaveItems(CUIComponent* component) {
  auto save = [this](const auto& items) {
    for (const auto& item : items) {
      if (!item) continue;
      AddElement(L"LIST_DATA", nullptr, XML_ADD_CHILD);
      EnterElement();
      // NAME and VALUE are added as children of the entered LIST_DATA, which is left again so the
      // next item becomes its sibling.
      AddElement(L"NAME", EscapeXmlElementText(item->GetName()).c_str(), XML_ADD_CHILD);
      AddElement(L"VALUE", EscapeXmlElementText(item->GetValue()).c_str(), XML_ADD_CHILD);
      LeaveElement();
    }
  };
  if (component->type == UI_SELECTBOX) {
    if (const auto* select = As<CUISelectBox>(component)) save(select->items);
  } else if (component->type == UI_RADIO) {
    if (const auto* radio = As<CUIRadio>(component)) save(radio->items);
  }
}
