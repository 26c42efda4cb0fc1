// The one switch from a kind number to its class. Every function that works
// by kind on a class goes through it, so a new class is added here once.
#pragma once

#include "components/UIButtons.h"
#include "components/UIChoices.h"
#include "components/UIImages.h"
#include "components/UILabels.h"
#include "components/UIList.h"
#include "components/UIMedia.h"

// Calls visit.template operator()<Class>() for the class of a class kind;
// false (nothing called) for any other number.
template <class Visitor>
bool VisitComponentClass(int type, Visitor&& visit) {
  // Each case pairs one kind constant with one class. The visitor receives only the class as a
  // template argument, so callers capture the kind themselves, as both record functions do with
  // type.
  switch (type) {
    // visit's body is instantiated for every class below, so it must compile for each; VisitClass
    // copes with this by using if constexpr for members that only some classes have.
    case UI_BUTTON: visit.template operator()<CUIButton>(); return true;
    case UI_TOGGLEBUTTON: visit.template operator()<CUIToggleButton>(); return true;
    case UI_IMAGEBUTTON: visit.template operator()<CUIImageButton>(); return true;
    case UI_GALLERYBUTTON: visit.template operator()<CUIGalleryButton>(); return true;
    case UI_CAMERABUTTON: visit.template operator()<CUICameraButton>(); return true;
    case UI_QRCODEBUTTON: visit.template operator()<CUIQRCodeButton>(); return true;
    case UI_CONTACTBUTTON: visit.template operator()<CUIContactButton>(); return true;
    case UI_LOCKBUTTON: visit.template operator()<CUILockButton>(); return true;
    case UI_HOMEBUTTON: visit.template operator()<CUIHomeButton>(); return true;
    case UI_BADGEBUTTON: visit.template operator()<CUIBadgeButton>(); return true;
    case UI_LABEL: visit.template operator()<CUILabel>(); return true;
    case UI_TWINKLELABEL: visit.template operator()<CUITwinkleLabel>(); return true;
    case UI_AUTOSCALELABEL: visit.template operator()<CUIAutoScaleLabel>(); return true;
    case UI_BADGELABEL: visit.template operator()<CUIBadgeLabel>(); return true;
    case UI_IMAGE: visit.template operator()<CUIImage>(); return true;
    case UI_ROUNDEDIMAGE: visit.template operator()<CUIRoundedImage>(); return true;
    case UI_TEXTBOX: visit.template operator()<CUITextBox>(); return true;
    case UI_WEBPAGE: visit.template operator()<CUIWebPage>(); return true;
    case UI_LIST: visit.template operator()<CUIList>(); return true;
    case UI_AUDIO: visit.template operator()<CUIAudio>(); return true;
    case UI_VIDEO: visit.template operator()<CUIVideo>(); return true;
    case UI_SELECTBOX: visit.template operator()<CUISelectBox>(); return true;
    case UI_RADIO: visit.template operator()<CUIRadio>(); return true;
    case UI_CHECKBOX: visit.template operator()<CUICheckBox>(); return true;
    case UI_POPUP: visit.template operator()<CUIPopup>(); return true;
    case UI_ANALOGCLOCK: visit.template operator()<CUIAnalogClock>(); return true;
    case UI_DIGITALCLOCK: visit.template operator()<CUIDigitalClock>(); return true;
    case UI_SCALEIMAGE: visit.template operator()<CUIScaleImage>(); return true;
    case UI_SMSBUTTON: visit.template operator()<CUISMSButton>(); return true;
    case UI_CALLBUTTON: visit.template operator()<CUICallButton>(); return true;
    case UI_MAILBUTTON: visit.template operator()<CUIMailButton>(); return true;
    case UI_WIFIBUTTON: visit.template operator()<CUIWifiButton>(); return true;
    case UI_BLUETOOTHBUTTON: visit.template operator()<CUIBlueToothButton>(); return true;
    // Any unlisted number, negative ones included, falls through here without calling visit.
    default: break;
  }
  // false means visit never ran. ReadComponentClipRecord turns this into "unknown type N".
  // AppendComponentClipRecord keeps its own known flag, because the visitor can also decline when
  // IsExactly fails.
  return false;
}
