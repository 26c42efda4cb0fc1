// The property rows of the labels and the text box.
#include "appbase/DisplayTexts.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/PropertyRowPatterns.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentClasses.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"

using pellora::ui::PropertyGrid;
using namespace property_rows;
using namespace property_row_patterns;

namespace {

// The current value goes through the same text function as the three options for 0, 1 and 2, so an
// aligned value in that range matches one option exactly.
void AddAlignRows(PropertyGrid* grid, const CUIComponent& component) {
  AddText(grid, kHorizontalAlign, GetHorizontalAlignText(component.HorizontalTextAlign), 7144);
  AddOptions(grid, {GetHorizontalAlignText(0), GetHorizontalAlignText(1), GetHorizontalAlignText(2)});
  AddText(grid, kVerticalityAlign, GetVerticalAlignText(component.VerticalTextAlign), 7171);
  AddOptions(grid, {GetVerticalAlignText(0), GetVerticalAlignText(1), GetVerticalAlignText(2)});
}

// The Label's rows, "Font Size" left out for the auto-scaling label; the
// variants add theirs to "Action" before the interlocks are applied.
void AddLabelRows(PropertyGrid* grid, CUIComponent& component, const UILabelMembers& label, bool fontSize) {
  // Groups come in the order Shape, Font, Shadow, Image, Action. Action is opened last, so rows a
  // variant adds after this call fall under it.
  AddGroup(grid, kGroupShape);
  AddBackgroundPair(grid, component, true);
  AddGroup(grid, kGroupFont);
  if (fontSize) AddFontSizeRow(grid, component.FontSize);
  AddFontColorRow(grid, component.FontColor);
  AddAlignRows(grid, component);
  AddGroup(grid, kGroupShadow);
  // shadow is a number shown through the bool text; the width is shown as its decimal text.
  AddSettingsRow(grid, kShadowEffect, GetSettingsTextFromBool(label.shadow), 7448);
  AddText(grid, kShadowWidth, std::to_wstring(label.shadowWidth), 7449);
  grid->AddPropertyDataForColor(Text(kShadowColor), label.shadowColor, Text(7450), FALSE);
  AddGroup(grid, kGroupImage);
  AddImageRow(grid, kSetImage, component.ImageSeq, 7180);
  AddGroup(grid, kGroupAction);
  AddSettingsRow(grid, kMultiLine, GetSettingsTextFromFlagString(label.MultiLine), 7184);
  AddSettingsRow(grid, kEllipsize, GetSettingsTextFromFlagString(label.ellipsize), 7469);
  AddSettingsRow(grid, kMarquee, GetSettingsTextFromFlagString(label.marquee), 7471);
}

// Shadow rows only with a shadow; one line mode at a time.
void ApplyLabelInterlocks(PropertyGrid* grid, const UILabelMembers& label) {
  // Must run after AddLabelRows, as EnableRow finds its rows by name. With shadow 0 the width and
  // color rows stay visible but disabled.
  if (label.shadow == 0) {
    EnableRow(grid, Text(kShadowWidth), false);
    EnableRow(grid, Text(kShadowColor), false);
  }
  // MultiLine "1" disables both other modes. Otherwise ellipsize "1" disables marquee and marquee
  // "1" disables ellipsize, so with both set to "1" both are disabled.
  if (label.MultiLine == L"1") {
    EnableRow(grid, Text(kEllipsize), false);
    EnableRow(grid, Text(kMarquee), false);
  } else {
    if (label.ellipsize == L"1") EnableRow(grid, Text(kMarquee), false);
    if (label.marquee == L"1") EnableRow(grid, Text(kEllipsize), false);
  }
}

}  // namespace

// The label builders build for the first selected component of the
// document's list, as the grid shows that one; without a list they log
// under their own name and add nothing.
void CVerraneView::InitPropertyUILabel(PropertyGrid* grid, CUIComponent*) {
  // The component parameter is ignored. When there is no selected component, or it has no label
  // members, GetLabelMembers gives null and no rows are added.
  CUIComponent* component = FirstSelectedComponent(GetDocument(), "CVerraneView::InitPropertyUILabel", __LINE__);
  UILabelMembers* label = GetLabelMembers(component);
  if (!label) return;
  AddLabelRows(grid, *component, *label, true);
  ApplyLabelInterlocks(grid, *label);
}

void CVerraneView::InitPropertyUITwinkleLabel(PropertyGrid* grid, CUIComponent*) {
  CUIComponent* component = FirstSelectedComponent(GetDocument(), "CVerraneView::InitPropertyUITwinkleLabel", __LINE__);
  UILabelMembers* label = GetLabelMembers(component);
  if (!label) return;
  AddLabelRows(grid, *component, *label, true);
  // The interval row lands in "Action" and is added before the interlocks run. When the cast
  // fails, only that row is missing.
  if (auto* twinkle = dynamic_cast<CUITwinkleLabel*>(component))
    AddText(grid, kTwinkleInterval, std::to_wstring(twinkle->interval), 7497);
  ApplyLabelInterlocks(grid, *label);
}

void CVerraneView::InitPropertyUIAutoScaleLabel(PropertyGrid* grid, CUIComponent*) {
  CUIComponent* component = FirstSelectedComponent(GetDocument(), "CVerraneView::InitPropertyUIAutoScaleLabel", __LINE__);
  UILabelMembers* label = GetLabelMembers(component);
  if (!label) return;
  // false leaves out the font size row; every other label row and interlock still applies.
  AddLabelRows(grid, *component, *label, false);
  ApplyLabelInterlocks(grid, *label);
}

void CVerraneView::InitPropertyUIBadgeLabel(PropertyGrid* grid, CUIComponent*) {
  CUIComponent* component = FirstSelectedComponent(GetDocument(), "CVerraneView::InitPropertyUIBadgeLabel", __LINE__);
  UILabelMembers* label = GetLabelMembers(component);
  if (!label) return;
  AddLabelRows(grid, *component, *label, true);
  // The badge text is shown as stored, in the "Action" group.
  if (auto* badge = dynamic_cast<CUIBadgeLabel*>(component)) AddText(grid, kBadge, badge->badge, 7526);
  ApplyLabelInterlocks(grid, *label);
}

void CVerraneView::InitPropertyUITextBox(PropertyGrid* grid, CUIComponent* component) {
  // When the cast fails, no rows are added at all.
  auto* textBox = dynamic_cast<CUITextBox*>(component);
  if (!textBox) return;
  AddGroup(grid, kGroupShape);
  AddBackgroundPair(grid, *component, true);
  // A stored mode other than 0 or 1 becomes opaque, as the row shows it.
  component->BackgroundMode = ParseTransparencyText(grid->GetPropertyValueText(Text(kBackGroundMode)));
  AddGroup(grid, kGroupFont);
  AddFontSizeRow(grid, component->FontSize);
  AddFontColorRow(grid, component->FontColor);
  AddAlignRows(grid, *component);
  AddGroup(grid, kGroupAction);
  // The text box members go through GetSettingsText, where the labels use the flag-string form.
  AddSettingsRow(grid, kMultiLine, GetSettingsText(textBox->MultiLine), 7184);
  AddSettingsRow(grid, kPassword, GetSettingsText(textBox->password), 7435);
  AddText(grid, kInputMode, GetInputModeText(textBox->InputMode), 7439);
  // The three options are the texts of input modes 0, 1 and 2, in that order.
  AddOptions(grid, {GetInputModeText(0), GetInputModeText(1), GetInputModeText(2)});
  AddSettingsRow(grid, kAutoText, GetSettingsText(textBox->autoText), 7442);
  // The hint is shown as stored, with no options.
  AddText(grid, kHint, textBox->hint, 7454);
}
