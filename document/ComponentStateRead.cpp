// Reading one change code's field of a component into a state block: the
// counterpart of the restore rules, kind by kind, so that a recorder holds
// the value exactly as the undo writes it back.
#include <cwchar>
#include <string>

#include "components/ComponentClasses.h"
#include "document/HistoryRecorder.h"
#include "platform/text/TextFunctions.h"

namespace {

using State = ComponentState;

// Only the exact text L"1" counts as set; any other text gives 0.
BYTE Flag(const std::wstring& text) { return text == L"1" ? 1 : 0; }
// This parses leading base-10 digits and narrows the long to int. Text that does not start with a
// number gives 0.
int Number(const std::wstring& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }

// Runs fn only when the component really is a T. When the kind code and the actual class disagree,
// it returns false instead of reading a wrong field.
template <class T, class Fn>
bool As(CUIComponent& component, Fn fn) {
  T* typed = dynamic_cast<T*>(&component);
  if (typed) fn(*typed);
  return typed != nullptr;
}

// These kind sets decide which meaning the generic image slots have in ReadImages.
bool IsPushButton(int kind) {
  return kind == 0 || (kind >= 2 && kind <= 9) || (kind >= 41 && kind <= 43);
}
bool HasImageSlot(int kind) {
  return kind == 10 || kind == 14 || kind == 15 || kind == 16 || kind == 17 || kind == 19 || kind == 27;
}
bool IsOnOffButton(int kind) { return kind == 1 || kind == 44 || kind == 45; }

// The generic ImageSeq and secondImageSeq slots mean different images for different kinds. For
// on/off buttons they are the off and on images. For push buttons and checkboxes they are the
// default and select images. For scale images they are the background and foreground. A code for
// which the kind has no field returns false and writes nothing.
bool ReadImages(CUIComponent& c, int code, State& s) {
  const int kind = c.type;
  switch (code) {
    case HISTORY_IMAGE:
      // A select box is read through its own class, and this is checked before the HasImageSlot
      // test.
      if (kind == UI_SELECTBOX) return As<CUISelectBox>(c, [&](CUISelectBox& b) { s.imageSeq = b.ImageSeq; });
      if (!HasImageSlot(kind)) return false;
      s.imageSeq = c.ImageSeq;
      return true;
    case HISTORY_OFF_IMAGE:
      if (!IsOnOffButton(kind)) return false;
      s.offImageSeq = c.ImageSeq;
      return true;
    case HISTORY_ON_IMAGE:
      if (!IsOnOffButton(kind)) return false;
      s.onImageSeq = c.secondImageSeq;
      return true;
    case HISTORY_DISABLE_IMAGE:
      if (kind == UI_CHECKBOX)
        return As<CUICheckBox>(c, [&](CUICheckBox& b) { s.disableImageSeq = b.disabledImageSeq; });
      // Other kinds are read through their button members; when GetButtonMembers gives null there
      // is no such field.
      if (UIButtonMembers* button = GetButtonMembers(&c)) {
        s.disableImageSeq = button->disableImageSeq;
        return true;
      }
      return false;
    case HISTORY_DEFAULT_BUTTON_IMAGE:
      if (!IsPushButton(kind) && kind != UI_CHECKBOX) return false;
      s.defaultButtonImageSeq = c.ImageSeq;
      return true;
    case HISTORY_SELECT_BUTTON_IMAGE:
      if (!IsPushButton(kind) && kind != UI_CHECKBOX) return false;
      s.selectButtonImageSeq = c.secondImageSeq;
      return true;
    case HISTORY_BACKGROUND_IMAGE:
      if (kind != UI_SCALEIMAGE) return false;
      s.backgroundImageSeq = c.ImageSeq;
      return true;
    case HISTORY_FOREGROUND_IMAGE:
      if (kind == UI_SCALEIMAGE) {
        s.foregroundImageSeq = c.secondImageSeq;
        return true;
      }
      if (kind == UI_IMAGEBUTTON)
        return As<CUIImageButton>(c, [&](CUIImageButton& b) { s.foregroundImageSeq = b.foregroundImageSeq; });
      return false;
    case HISTORY_MEDIA_RESOURCE:
      // Audio and video both record into the single mediaSeq field.
      if (kind == UI_AUDIO) return As<CUIAudio>(c, [&](CUIAudio& a) { s.mediaSeq = a.AudioSeq; });
      if (kind == UI_VIDEO) return As<CUIVideo>(c, [&](CUIVideo& v) { s.mediaSeq = v.VideoSeq; });
      return false;
    default: return false;
  }
}

// Flag turns the text flags into 0/1. Shadow counts only when it is exactly 1. The colour is kept
// as hex text from ColorToHex. A component without label members returns false for every code.
bool ReadLabel(CUIComponent& c, int code, State& s) {
  UILabelMembers* label = GetLabelMembers(&c);
  if (!label) return false;
  switch (code) {
    case HISTORY_MULTILINE: s.MultiLine = Flag(label->MultiLine); return true;
    case HISTORY_ELLIPSIZE: s.ellipsize = Flag(label->ellipsize); return true;
    case HISTORY_MARQUEE: s.marquee = Flag(label->marquee); return true;
    case HISTORY_SHADOW: s.shadow = label->shadow == 1 ? 1 : 0; return true;
    case HISTORY_SHADOW_WIDTH: s.shadowWidth = label->shadowWidth; return true;
    case HISTORY_SHADOW_COLOR: s.shadowColor = ColorToHex(label->shadowColor); return true;
    default: return false;
  }
}

// Reads codes whose field lives on one particular class, and passes any other code on to
// ReadImages. Where two classes share a code, the kind picks one class and the other is tried by
// cast, so a component that is neither gives false.
bool ReadKindFields(CUIComponent& c, int code, State& s) {
  switch (code) {
    case HISTORY_MULTILINE:
      // A text box holds MultiLine as a bool, while labels hold it as text, so the text box is
      // tested first.
      if (c.type == UI_TEXTBOX) return As<CUITextBox>(c, [&](CUITextBox& b) { s.MultiLine = b.MultiLine ? 1 : 0; });
      return ReadLabel(c, code, s);
    case HISTORY_ELLIPSIZE:
    case HISTORY_MARQUEE:
    case HISTORY_SHADOW:
    case HISTORY_SHADOW_WIDTH:
    case HISTORY_SHADOW_COLOR: return ReadLabel(c, code, s);
    case HISTORY_TWINKLE_INTERVAL: return As<CUITwinkleLabel>(c, [&](CUITwinkleLabel& l) { s.interval = l.interval; });
    case HISTORY_BADGE:
      if (c.type == UI_BADGEBUTTON) return As<CUIBadgeButton>(c, [&](CUIBadgeButton& b) { s.badge = b.badge; });
      return As<CUIBadgeLabel>(c, [&](CUIBadgeLabel& l) { s.badge = l.badge; });
    case HISTORY_PASSWORD: return As<CUITextBox>(c, [&](CUITextBox& b) { s.password = b.password ? 1 : 0; });
    case HISTORY_INPUT_MODE: return As<CUITextBox>(c, [&](CUITextBox& b) { s.InputMode = b.InputMode; });
    case HISTORY_AUTOTEXT: return As<CUITextBox>(c, [&](CUITextBox& b) { s.autoText = b.autoText ? 1 : 0; });
    case HISTORY_HINT: return As<CUITextBox>(c, [&](CUITextBox& b) { s.hint = b.hint; });
    case HISTORY_URL:
      switch (c.type) {
        case UI_IMAGE: return As<CUIImage>(c, [&](CUIImage& i) { s.url = i.url; });
        case UI_ROUNDEDIMAGE: return As<CUIRoundedImage>(c, [&](CUIRoundedImage& i) { s.url = i.url; });
        case UI_WEBPAGE: return As<CUIWebPage>(c, [&](CUIWebPage& w) { s.url = w.url; });
        case UI_AUDIO: return As<CUIAudio>(c, [&](CUIAudio& a) { s.url = a.url; });
        default: return false;
      }
    case HISTORY_ROUND_RADIUS:
      // The radius text is parsed with Number, so text that is not a number records 0.
      return As<CUIRoundedImage>(c, [&](CUIRoundedImage& i) { s.roundRadius = Number(i.GetRoundRadius()); });
    case HISTORY_AUTOPLAY:
      if (c.type == UI_AUDIO) return As<CUIAudio>(c, [&](CUIAudio& a) { s.autoStart = a.autoStart ? 1 : 0; });
      return As<CUIVideo>(c, [&](CUIVideo& v) { s.autoStart = v.autoStart ? 1 : 0; });
    case HISTORY_INITIAL_STATE:
      // GetCheck's text goes through Flag, so only "1" records checked.
      if (c.type == UI_CHECKBOX) return As<CUICheckBox>(c, [&](CUICheckBox& b) { s.check = Flag(b.GetCheck()); });
      return As<CUIToggleButton>(c, [&](CUIToggleButton& b) { s.check = Flag(b.GetCheck()); });
    case HISTORY_POPUP_TYPE:
      // Only the low byte of the parsed number is kept; for example, "300" records 44.
      return As<CUIPopup>(c, [&](CUIPopup& p) { s.popupType = static_cast<BYTE>(Number(p.GetPopupType())); });
    case HISTORY_TITLE: return As<CUIPopup>(c, [&](CUIPopup& p) { s.title = p.title; });
    case HISTORY_CONTENT: return As<CUIPopup>(c, [&](CUIPopup& p) { s.message = p.message; });
    case HISTORY_BUTTON1: return As<CUIPopup>(c, [&](CUIPopup& p) { s.buttonText1 = p.buttonText1; });
    case HISTORY_BUTTON2: return As<CUIPopup>(c, [&](CUIPopup& p) { s.buttonText2 = p.buttonText2; });
    case HISTORY_BUTTON3: return As<CUIPopup>(c, [&](CUIPopup& p) { s.buttonText3 = p.buttonText3; });
    case HISTORY_VIEW_COUNT: return As<CUIList>(c, [&](CUIList& l) { s.viewCount = l.viewCount; });
    case HISTORY_SEARCH_COUNT: return As<CUIList>(c, [&](CUIList& l) { s.count = l.count; });
    case HISTORY_DATA_TABLE: return As<CUIList>(c, [&](CUIList& l) { s.boardSeq = l.boardSeq; });
    case HISTORY_PHONE_NUMBER:
      if (c.type == UI_SMSBUTTON) return As<CUISMSButton>(c, [&](CUISMSButton& b) { s.phoneNum = b.phoneNum; });
      return As<CUICallButton>(c, [&](CUICallButton& b) { s.phoneNum = b.phoneNum; });
    case HISTORY_MAIL_ADDRESS: return As<CUIMailButton>(c, [&](CUIMailButton& b) { s.address = b.address; });
    // Any code not handled above is tried as an image or media slot.
    default: return ReadImages(c, code, s);
  }
}

}  // namespace

// Reads the fields that every component has. Other codes go to ReadKindFields and then ReadImages.
// False means the component has no field for the code, and s is left unchanged.
bool ReadComponentState(CUIComponent& c, int changeCode, ComponentState& s) {
  switch (changeCode) {
    case HISTORY_ID: s.ID = c.ID; return true;
    case HISTORY_TEXT: s.Text = c.Text; return true;
    case HISTORY_POSITION:
      s.x = c.x;
      s.y = c.y;
      return true;
    case HISTORY_SIZE:
    // Both codes record the component's current width and height.
    case HISTORY_ORIGINAL_IMAGE_SIZE:
      s.Width = c.width;
      s.Height = c.height;
      return true;
    // Only exactly 1 counts as true, so a stored 2 records 0.
    case HISTORY_VISIBLE: s.Visible = c.Visible == 1 ? 1 : 0; return true;
    case HISTORY_DISABLE: s.Enable = c.Enable == 1 ? 1 : 0; return true;
    // The mode is narrowed to a BYTE.
    case HISTORY_BACKGROUND_MODE: s.BackgroundMode = static_cast<BYTE>(c.BackgroundMode); return true;
    case HISTORY_BACKGROUND_COLOR: s.BackgroundColor = ColorToHex(c.BackgroundColor); return true;
    // Truncated toward zero, as the Font Size row shows it.
    case HISTORY_FONT_SIZE: s.FontSize = static_cast<int>(c.FontSize); return true;
    case HISTORY_FONT_COLOR: s.FontColor = ColorToHex(c.FontColor); return true;
    case HISTORY_HORIZONTAL_ALIGN: s.HorizontalTextAlign = c.HorizontalTextAlign; return true;
    case HISTORY_VERTICAL_ALIGN: s.VerticalTextAlign = c.VerticalTextAlign; return true;
    // ReadKindFields tries the kind-specific fields and ends in ReadImages.
    default: return ReadKindFields(c, changeCode, s);
  }
}
