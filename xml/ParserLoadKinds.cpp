// The loaders: one object per component element, with the attributes of its
// kind read as stored.
#include <new>

#include "components/UIButtons.h"
#include "components/UIChoices.h"
#include "components/UIComponent.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "components/UIImages.h"
#include "components/UILabels.h"
#include "components/UIList.h"
#include "components/UIMedia.h"
#include "platform/text/TextFunctions.h"
#include "platform/codepage.h"
#include "platform/log.h"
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

// The two-argument constructor of the class, with the size it gives.
template <typename T>
T* MakeScreenSized() {
  return new (std::nothrow) T(0, 0);
}

}  // namespace

template <typename Items>
void CParser::ReadItems(Items& items, const char* logName) {
  // The loop ends when no further LIST_DATA child is found; a component without any keeps no
  // items.
  while (FindChildElement(L"LIST_DATA")) {
    EnterElement();
    std::wstring name, value;
    // A missing NAME or VALUE leaves that text empty, and the item is still made.
    if (FindChildElement(L"NAME")) name = GetTextAt(GetChildPosition());
    // VALUE is looked for after the NAME found: one before it is not seen.
    if (FindChildElement(L"VALUE")) value = GetTextAt(GetChildPosition());
    using Item = typename Items::value_type::element_type;
    // An item that cannot be allocated is left out, and reading goes on with the next LIST_DATA.
    if (auto* item = new (std::nothrow) Item(name, value)) items.emplace_back(item);
    // The texts are converted to UTF-8 only when a log is open.
    if (g_hLog)
      SetLog(g_hLog, 1, "[%s:%d] strTempName=%s, strTempValue=%s\n", logName, __LINE__,
             pellora::codepage::WideToUtf8(name).c_str(), pellora::codepage::WideToUtf8(value).c_str());
    // Leaving the LIST_DATA lets the next search continue among its siblings.
    LeaveElement();
  }
}

// Select boxes and radios have loaders of their own because they read LIST_DATA children; like the
// switch's kinds, they then go into the screen through PutIntoScreen.
CUIComponent* CParser::_LoadComponentXmlUISelectBox(CScreenData* document, CUIComponent* parent) {
  auto* select = new (std::nothrow) CUISelectBox(0, 0, 0, 0);
  if (!select) return nullptr;
  // An absent ImageSeq gives -1, which is passed on as no image.
  select->SetImageNumber(ReadImageSeq(L"ImageSeq"), document->m_nProjectSeq);
  // ReadItems moves through this element's children, which is why SearchUITemplate leaves and
  // enters the element again before reading cells.
  ReadItems(select->items, "CParser::_LoadComponentXmlUISelectBox");
  return PutIntoScreen(select, document, parent);
}

CUIComponent* CParser::_LoadComponentXmlUIRadio(CScreenData* document, CUIComponent* parent) {
  auto* radio = new (std::nothrow) CUIRadio(0, 0, 0, 0);
  if (!radio) return nullptr;
  radio->SetFontSize(ReadInt(L"FontSize"));
  radio->SetFontColor(ReadColor(L"FontColor"));
  // checkId is kept as the stored text.
  radio->checkId = GetAttribute(L"checkId");
  ReadItems(radio->items, "CParser::_LoadComponentXmlUIRadio");
  return PutIntoScreen(radio, document, parent);
}

// The List is only ever top-level: it goes straight into the screen's list, not through
// PutIntoScreen, and it sets its own common attributes, which CreateComponentFromXml skips for it.
CUIComponent* CParser::_LoadComponentXmlUIList(CScreenData* document) {
  auto* list = new (std::nothrow) CUIList(0, 0, 0, 0);
  if (!list) return nullptr;
  list->ID = GetAttribute(L"ID");
  list->x = ScaleXmlLength(ReadInt(L"x"), document->m_fScaleX);
  list->y = ScaleXmlLength(ReadInt(L"y"), document->m_fScaleY);
  int rows = ReadInt(L"viewCount");
  // A missing or non-positive viewCount counts as one row, which also keeps the division below
  // from dividing by zero.
  if (rows <= 0) rows = 1;
  // The stored Height covers every row; in memory the List is one row.
  list->height = ScaleXmlLength(ReadInt(L"Height") / rows, document->m_fScaleY);
  list->width = ScaleXmlLength(ReadInt(L"Width"), document->m_fScaleX);
  list->Visible = ReadInt(L"Visible");
  list->Enable = ReadInt(L"Enable");
  list->SetImageNumber(ReadImageSeq(L"ImageSeq"), document->m_nProjectSeq);
  list->BackgroundMode = ReadInt(L"BackgroundMode");
  list->BackgroundColor = ReadColor(L"BackgroundColor");
  // The one-row height is also the cell height; StoredHeight multiplies it back by viewCount when
  // saving.
  list->cellHeight = list->height;
  list->viewCount = rows;
  list->boardSeq = ReadInt(L"boardSeq");
  // Any boardSeq other than -1 marks the List as bound to a board.
  if (list->boardSeq != -1) list->boardBound = 1;
  list->count = ReadInt(L"count");
  // A missing or non-positive count becomes 20.
  if (list->count <= 0) list->count = 20;
  // Without a component list there is nowhere to put the List, so it is deleted and null returned.
  if (!document->m_pComponentList) {
    delete list;
    return nullptr;
  }
  document->m_pComponentList->Add(list, TRUE);
  return list;
}

void CParser::ReadBoardBinding(CUIComponent* component) {
  // columnName is always kept, and the component is marked bound only when the name is non-empty
  // and IsNoSettingsColumn is false for it.
  component->columnName = GetAttribute(L"columnName");
  if (!component->columnName.empty() && !IsNoSettingsColumn(component->columnName)) component->boardBound = 1;
}

CUIComponent* CParser::LoadComponentXml(int kind, CScreenData* document, CUIComponent* parent) {
  // Each case builds the object and reads its kind's own attributes; ID, position, size, Visible,
  // Enable and Text are set by CreateComponentFromXml after this returns. The List, select box and
  // radio cases return straight away, and the rest meet at PutIntoScreen, which also takes a null
  // object.
  CUIComponent* object = nullptr;
  // Buttons: font size, images, font colour.
  auto readButton = [&](CUIComponent* c, UIButtonMembers* button, bool onOff) {
    c->SetFontSize(ReadInt(L"FontSize"));
    if (onOff) {
      // With onOff, onImageSeq goes into secondImageSeq as a plain integer and offImageSeq becomes
      // the main image, -1 when absent.
      c->secondImageSeq = ReadInt(L"onImageSeq");
      c->SetImageNumber(ReadImageSeq(L"offImageSeq"), document->m_nProjectSeq);
    } else {
      c->SetImageNumber(ReadImageSeq(L"ImageSeq"), document->m_nProjectSeq);
      // Without onOff, ImageSeq is the main image and HighlightedImageSeq the pressed one, read as
      // a plain integer.
      c->SetHighlightedImageSeq(ReadInt(L"HighlightedImageSeq"));
    }
    button->disableImageSeq = ReadInt(L"disableImageSeq");
    c->SetFontColor(ReadColor(L"FontColor"));
  };
  // button serves the kinds that have nothing beyond the common button attributes; auto lets it
  // take each concrete class.
  auto button = [&](auto* made) -> CUIComponent* {
    if (!made) return nullptr;
    readButton(made, made, false);
    return made;
  };
  // withFontSize is false only for the auto-scale label.
  auto readLabel = [&](CUIComponent* c, UILabelMembers* label, bool withFontSize) {
    c->HorizontalTextAlign = ReadInt(L"HorizontalTextAlign");
    c->VerticalTextAlign = ReadInt(L"VerticalTextAlign");
    c->SetFontColor(ReadColor(L"FontColor"));
    if (withFontSize) c->SetFontSize(ReadInt(L"FontSize"));
    c->BackgroundMode = ReadInt(L"BackgroundMode");
    c->BackgroundColor = ReadColor(L"BackgroundColor");
    label->ScrollBar = ReadInt(L"ScrollBar");
    // A screen stored without ImageSeq reads it as absent: no image.
    c->SetImageNumber(ReadImageSeq(L"ImageSeq"), document->m_nProjectSeq);
    // MultiLine stays text: only the exact value "0" reads ellipsize and marquee, and any other
    // value, empty included, skips them.
    label->MultiLine = GetAttribute(L"MultiLine");
    if (label->MultiLine == L"0") {
      label->ellipsize = GetAttribute(L"ellipsize");
      label->marquee = GetAttribute(L"marquee");
    }
    // shadow is 1 only when stored as 1, but width and colour are read for any non-zero value: a
    // stored shadow of 2 gives shadow 0 with its width and colour still read.
    label->shadow = ReadInt(L"shadow") == 1 ? 1 : 0;
    if (ReadInt(L"shadow") != 0) {
      label->shadowWidth = ReadInt(L"shadowWidth");
      label->shadowColor = ReadColor(L"shadowColor");
    }
  };

  switch (kind) {
    case UI_BUTTON:
      object = button(Make<CUIButton>());
      // Only the plain button, the label and the image read a board binding.
      if (object) ReadBoardBinding(object);
      break;
    case UI_GALLERYBUTTON: object = button(Make<CUIGalleryButton>()); break;
    case UI_CAMERABUTTON: object = button(Make<CUICameraButton>()); break;
    case UI_QRCODEBUTTON: object = button(Make<CUIQRCodeButton>()); break;
    case UI_CONTACTBUTTON: object = button(Make<CUIContactButton>()); break;
    case UI_LOCKBUTTON: object = button(Make<CUILockButton>()); break;
    case UI_HOMEBUTTON: object = button(Make<CUIHomeButton>()); break;
    case UI_BADGEBUTTON:
      // Kinds with attributes of their own call readButton directly so they can then set those
      // fields through their own class.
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
        // Toggle, Wi-Fi and Bluetooth buttons use the on/off images, and only the toggle keeps its
        // check text.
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
        // The image button reads only images, with no font size or colour, unlike readButton.
        made->SetImageNumber(ReadImageSeq(L"ImageSeq"), document->m_nProjectSeq);
        made->SetHighlightedImageSeq(ReadInt(L"HighlightedImageSeq"));
        made->disableImageSeq = ReadInt(L"disableImageSeq");
        made->foregroundImageSeq = ReadInt(L"foregroundImageSeq");
        object = made;
      }
      break;
    case UI_LABEL:
      if (auto* made = Make<CUILabel>()) {
        readLabel(made, made, true);
        ReadBoardBinding(made);
        object = made;
      }
      break;
    case UI_TWINKLELABEL:
      if (auto* made = Make<CUITwinkleLabel>()) {
        readLabel(made, made, true);
        made->interval = ReadInt(L"interval");
        object = made;
      }
      break;
    case UI_BADGELABEL:
      if (auto* made = Make<CUIBadgeLabel>()) {
        readLabel(made, made, true);
        made->badge = GetAttribute(L"badge");
        object = made;
      }
      break;
    case UI_AUTOSCALELABEL:
      if (auto* made = Make<CUIAutoScaleLabel>()) {
        // The auto-scale label reads no FontSize.
        readLabel(made, made, false);
        object = made;
      }
      break;
    case UI_IMAGE:
      if (auto* made = Make<CUIImage>()) {
        made->SetImageNumber(ReadImageSeq(L"ImageSeq"), document->m_nProjectSeq);
        made->url = GetAttribute(L"url");
        made->ImageZoomEnable = ReadInt(L"ImageZoomEnable");
        ReadBoardBinding(made);
        object = made;
      }
      break;
    case UI_ROUNDEDIMAGE:
      if (auto* made = Make<CUIRoundedImage>()) {
        made->SetImageNumber(ReadImageSeq(L"ImageSeq"), document->m_nProjectSeq);
        made->url = GetAttribute(L"url");
        made->roundRadius = GetAttribute(L"roundRadius");
        object = made;
      }
      break;
    case UI_SCALEIMAGE:
      if (auto* made = Make<CUIScaleImage>()) {
        made->SetImageNumber(ReadImageSeq(L"ImageSeq"), document->m_nProjectSeq);
        // The scale image keeps its foreground image in secondImageSeq.
        made->secondImageSeq = ReadInt(L"foregroundImageSeq");
        made->BackgroundMode = ReadInt(L"BackgroundMode");
        made->BackgroundColor = ReadColor(L"BackgroundColor");
        object = made;
      }
      break;
    case UI_TEXTBOX:
      if (auto* made = Make<CUITextBox>()) {
        made->SetFontSize(ReadInt(L"FontSize"));
        made->SetFontColor(ReadColor(L"FontColor"));
        made->BackgroundMode = ReadInt(L"BackgroundMode");
        made->BackgroundColor = ReadColor(L"BackgroundColor");
        made->HorizontalTextAlign = ReadInt(L"HorizontalTextAlign");
        made->VerticalTextAlign = ReadInt(L"VerticalTextAlign");
        // Each of the three flags is 1 only for a stored 1, and any other value gives 0.
        made->MultiLine = ReadInt(L"MultiLine") == 1 ? 1 : 0;
        made->autoText = ReadInt(L"autoText") == 1 ? 1 : 0;
        made->password = ReadInt(L"password") == 1 ? 1 : 0;
        made->hint = GetAttribute(L"hint");
        const std::wstring mode = GetAttribute(L"InputMode");
        // InputMode text becomes 1 for AlphaNumeric and 2 for Numeric, compared case-sensitively;
        // anything else, absent included, gives 0.
        made->InputMode = mode == L"AlphaNumeric" ? 1 : mode == L"Numeric" ? 2 : 0;
        object = made;
      }
      break;
    case UI_WEBPAGE:
      if (auto* made = Make<CUIWebPage>()) {
        made->url = GetAttribute(L"url");
        object = made;
      }
      break;
    case UI_NO_KIND:  // MEDIAPLAYER, which this program never writes
      // The media player reads no attributes of its own.
      object = MakeScreenSized<CUIMediaPlayer>();
      break;
    case UI_CHECKBOX:
      if (auto* made = Make<CUICheckBox>()) {
        made->SetImageNumber(ReadImageSeq(L"ImageSeq"), document->m_nProjectSeq);
        // checkedImageSeq is read as a plain integer, while disableImageSeq gives -1 when absent.
        made->secondImageSeq = ReadInt(L"checkedImageSeq");
        // Older screens have none: no picture.
        made->disabledImageSeq = ReadImageSeq(L"disableImageSeq");
        made->SetFontSize(ReadInt(L"FontSize"));
        made->SetFontColor(ReadColor(L"FontColor"));
        made->check = GetAttribute(L"check");
        object = made;
      }
      break;
    case UI_LIST:
      // A List inside a List is refused here as well as in CreateComponentFromXml.
      return parent ? nullptr : _LoadComponentXmlUIList(document);
    case UI_VIDEO:
      if (auto* made = MakeScreenSized<CUIVideo>()) {
        made->VideoSeq = ReadInt(L"VideoSeq");
        // autoStart is on only for the exact text "1".
        made->autoStart = GetAttribute(L"autoStart") == L"1" ? 1 : 0;
        object = made;
      }
      break;
    case UI_AUDIO:
      if (auto* made = Make<CUIAudio>()) {
        made->AudioSeq = ReadInt(L"AudioSeq");
        made->autoStart = GetAttribute(L"autoStart") == L"1" ? 1 : 0;
        made->url = GetAttribute(L"url");
        object = made;
      }
      break;
    case UI_SELECTBOX:
      return _LoadComponentXmlUISelectBox(document, parent);
    case UI_RADIO:
      return _LoadComponentXmlUIRadio(document, parent);
    case UI_POPUP:
      if (auto* made = Make<CUIPopup>()) {
        made->type = GetAttribute(L"type");
        made->title = GetAttribute(L"title");
        made->message = GetAttribute(L"message");
        made->buttonText1 = GetAttribute(L"buttonText1");
        // The number of extra buttons follows the stored type: type 0 reads only buttonText1, 1
        // adds buttonText2, and 2 or more adds buttonText3 as well.
        const int buttons = ReadXmlInt(made->type);
        if (buttons >= 1) made->buttonText2 = GetAttribute(L"buttonText2");
        if (buttons >= 2) made->buttonText3 = GetAttribute(L"buttonText3");
        object = made;
      }
      break;
    case UI_ANALOGCLOCK:
      // The clocks read no attributes of their own kind.
      object = Make<CUIAnalogClock>();
      break;
    case UI_DIGITALCLOCK:
      object = Make<CUIDigitalClock>();
      break;
    default:
      // Kinds without a case make nothing, and no object is put into the screen.
      return nullptr;
  }
  // A cell its parent refuses, or a top-level object with no component list, is deleted and null
  // returned.
  return PutIntoScreen(object, document, parent);
}
