// The property rows of the buttons, the toggle button and the check box.
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/PropertyRowPatterns.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentClasses.h"

using pellora::ui::PropertyGrid;
using namespace property_rows;
using namespace property_row_patterns;

namespace {

// Returns -1 when the component has no button members; that -1 goes to the disabled image row in
// place of a seq.
int DisableImageSeq(CUIComponent* component) {
  const UIButtonMembers* button = GetButtonMembers(component);
  return button ? button->disableImageSeq : -1;
}

// The three image rows of a button: the main and second images under the
// given names, then the disabled image.
void AddButtonImages(PropertyGrid* grid, CUIComponent* component, bool onOff) {
  // Both name pairs read ImageSeq first and secondImageSeq second, so for on/off buttons ImageSeq
  // is the off image. The disabled row is added in both cases.
  AddGroup(grid, kGroupImage);
  if (onOff) {
    AddImageRow(grid, kOffImage, component->ImageSeq, 7463);
    AddImageRow(grid, kOnImage, component->secondImageSeq, 7461);
  } else {
    AddImageRow(grid, kDefaultButtonImage, component->ImageSeq, 7132);
    AddImageRow(grid, kSelectButtonImage, component->secondImageSeq, 7134);
  }
  AddImageRow(grid, kDisableImage, DisableImageSeq(component), 7465);
}

// Opens no group of its own: the rows land in whichever group the caller opened last.
void AddFontRows(PropertyGrid* grid, CUIComponent* component) {
  AddFontSizeRow(grid, component->FontSize);
  AddFontColorRow(grid, component->FontColor);
}

// The Button's rows; the variants add theirs to "Shape" after them.
void AddButtonRows(PropertyGrid* grid, CUIComponent* component, bool onOff) {
  // The font rows fall under "Shape" here, while the toggle button and check box open a "Font"
  // group for them first.
  AddButtonImages(grid, component, onOff);
  AddGroup(grid, kGroupShape);
  AddFontRows(grid, component);
}

}  // namespace

void CVerraneView::InitPropertyUIButton(PropertyGrid* grid, CUIComponent* component) {
  AddButtonRows(grid, component, false);
}

void CVerraneView::InitPropertyUIBadgeButton(PropertyGrid* grid, CUIComponent* component) {
  AddButtonRows(grid, component, false);
  // When the cast fails, the button rows still appear and only the badge row is left out.
  if (auto* badge = dynamic_cast<CUIBadgeButton*>(component)) AddText(grid, kBadge, badge->badge, 7526);
}

void CVerraneView::InitPropertyUIMailButton(PropertyGrid* grid, CUIComponent* component) {
  AddButtonRows(grid, component, false);
  if (auto* mail = dynamic_cast<CUIMailButton*>(component)) AddText(grid, kMailAddress, mail->address, 7542);
}

// Whichever cast succeeds adds the phone row under the same name; a component of neither class
// gets no phone row.
void CVerraneView::InitPropertyUICallButton(PropertyGrid* grid, CUIComponent* component) {
  AddButtonRows(grid, component, false);
  // The SMS and call buttons are separate classes with the same member.
  if (auto* sms = dynamic_cast<CUISMSButton*>(component)) AddText(grid, kPhoneNumber, sms->phoneNum, 7534);
  if (auto* call = dynamic_cast<CUICallButton*>(component)) AddText(grid, kPhoneNumber, call->phoneNum, 7534);
}

void CVerraneView::InitPropertyUIWifiButton(PropertyGrid* grid, CUIComponent* component) {
  // The Wifi button takes the off/on image names in place of default/select.
  AddButtonRows(grid, component, true);
}

void CVerraneView::InitPropertyUIToggleButton(PropertyGrid* grid, CUIComponent* component) {
  // Unlike AddButtonRows, this adds a "Font" group before the font rows and puts "Shape" after
  // them, holding only the initial state.
  AddButtonImages(grid, component, true);
  AddGroup(grid, kGroupFont);
  AddFontRows(grid, component);
  AddGroup(grid, kGroupShape);
  const auto* toggle = dynamic_cast<const CUIToggleButton*>(component);
  // Only a check of exactly "1" shows On; any other text, an empty one, or a failed cast shows
  // Off. kInitialState serves as both the row name and its description id.
  AddText(grid, kInitialState, Text(toggle && toggle->check == L"1" ? kValueOn : kValueOff), kInitialState);
  AddOptions(grid, {Text(kValueOff), Text(kValueOn)});
}

void CVerraneView::InitPropertyUIImageButton(PropertyGrid* grid, CUIComponent* component) {
  // No font or shape rows; the foreground image row is added last with -1 when the cast fails.
  AddButtonImages(grid, component, false);
  const auto* imageButton = dynamic_cast<const CUIImageButton*>(component);
  AddImageRow(grid, kForegroundImage, imageButton ? imageButton->foregroundImageSeq : -1, 7476);
}

void CVerraneView::InitPropertyUICheckBox(PropertyGrid* grid, CUIComponent* component) {
  // The first two image rows match the plain button's names and members.
  const auto* checkBox = dynamic_cast<const CUICheckBox*>(component);
  AddGroup(grid, kGroupImage);
  AddImageRow(grid, kDefaultButtonImage, component->ImageSeq, 7132);
  AddImageRow(grid, kSelectButtonImage, component->secondImageSeq, 7134);
  // The check box keeps its own disabled image (disabledImageSeq).
  AddImageRow(grid, kDisableImage, checkBox ? checkBox->disabledImageSeq : -1, 7465);
  AddGroup(grid, kGroupFont);
  AddFontRows(grid, component);
  AddGroup(grid, kGroupShape);
  // Checked only when check is exactly "1"; a failed cast shows Unchecked. The options list
  // Unchecked first, as the toggle lists Off first.
  AddText(grid, kInitialState, Text(checkBox && checkBox->check == L"1" ? kValueChecked : kValueUnchecked),
          kInitialState);
  AddOptions(grid, {Text(kValueUnchecked), Text(kValueChecked)});
}
