// The property rows of the images, the web page, the List, the media, the
// choices and the Popup.
#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/PropertyRowPatterns.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentClasses.h"
#include "platform/text/TextFunctions.h"
#include "document/VerraneDoc.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "xml/ScreenXmlValues.h"

using pellora::ui::PropertyGrid;
using namespace property_rows;
using namespace property_row_patterns;

namespace {

// The name of the first cached audio or video resource of that seq; "None"
// when none has it (-1 never matches).
std::wstring MediaNameBySeq(int seq) {
  // Audio and video both look in m_videos, and the first entry with that resourceNumber wins. With
  // no database manager the result is "None".
  if (seq != -1 && g_pDBManager)
    for (const DBResourceVideoInfo& media : g_pDBManager->m_videos)
      if (media.resourceNumber == seq) return AnsiToWide(media.name);
  return Text(kValueNone);
}

void AddMediaRow(PropertyGrid* grid, UINT nameId, int seq, UINT descriptionId) {
  // When resource rows are not offered now, nothing is added, not even the name row, so the rows
  // after it move up.
  if (!ResourceRowsOffered::Now()) return;
  AddText(grid, nameId, MediaNameBySeq(seq), descriptionId);
  // "None" comes first, then every cached media name in m_videos order, unfiltered, so repeated
  // names appear repeatedly.
  grid->AddOption(Text(kValueNone));
  if (g_pDBManager)
    for (const DBResourceVideoInfo& media : g_pDBManager->m_videos) grid->AddOption(AnsiToWide(media.name));
}

void AddAutoPlayRow(PropertyGrid* grid, BYTE autoStart) {
  // Only exactly 1 shows Use; any other byte shows None.
  AddText(grid, kAutoPlay, Text(autoStart == 1 ? kValueUse : kValueNone), kAutoPlay);
  AddOptions(grid, {Text(kValueUse), Text(kValueNone)});
}

}  // namespace

void CVerraneView::InitPropertyUIImage(PropertyGrid* grid, CUIComponent* component) {
  AddGroup(grid, kGroupImage);
  AddImageRow(grid, kSetImage, component->ImageSeq, 7180);
  const auto* image = dynamic_cast<const CUIImage*>(component);
  // When the cast fails, the URL row is still added, empty.
  AddText(grid, kUrl, image ? image->url : std::wstring(), 7489);
}

void CVerraneView::InitPropertyUIRoundedImage(PropertyGrid* grid, CUIComponent* component) {
  const auto* rounded = dynamic_cast<const CUIRoundedImage*>(component);
  AddGroup(grid, kGroupImage);
  AddImageRow(grid, kSetImage, component->ImageSeq, 7180);
  AddText(grid, kUrl, rounded ? rounded->url : std::wstring(), 7489);
  // The radius is kept as text and shown as it is stored.
  AddText(grid, kRoundRadius, rounded ? rounded->roundRadius : std::wstring(), 7500);
}

void CVerraneView::InitPropertyUIScaleImage(PropertyGrid* grid, CUIComponent* component) {
  AddGroup(grid, kGroupShape);
  AddBackgroundPair(grid, *component, true);
  AddGroup(grid, kGroupImage);
  // Both rows share one description id; the background image is ImageSeq and the foreground image
  // is secondImageSeq.
  AddImageRow(grid, kSetBackgroundImage, component->ImageSeq, 7180);
  AddImageRow(grid, kSetForegroundImage, component->secondImageSeq, 7180);
}

void CVerraneView::InitPropertyUIWebPage(PropertyGrid* grid, CUIComponent* component) {
  const auto* page = dynamic_cast<const CUIWebPage*>(component);
  AddGroup(grid, kGroupUrl);
  AddText(grid, kUrlAddress, page ? page->url : std::wstring(), 7398);
}

void CVerraneView::InitPropertyUIList(PropertyGrid* grid, CUIComponent* component) {
  auto* list = dynamic_cast<CUIList*>(component);
  // A non-list gets no rows at all.
  if (!list) return;
  AddGroup(grid, kGroupShape);
  AddBackgroundPair(grid, *component, false);
  AddGroup(grid, kGroupImage);
  AddImageRow(grid, kSetImage, component->ImageSeq, 7180);
  AddGroup(grid, kGroupListSetting);
  AddNumber(grid, kViewCount, list->viewCount, 7554);
  CVerraneDoc* doc = GetDocument();
  if (doc) {
    // The tables of the app and their columns, fresh for every build.
    CDBManagerProgress job;
    // The request runs modally with the project's seq as its only parameter. When the result is 0,
    // a message box is shown and the build goes on with whatever m_tables already holds.
    job.m_nRequestCode = DBREQ_TABLE_LIST;
    job.InitParams();
    job.AddParamInt(doc->m_nProjectSeq);
    job.DoModal();
    if (job.m_nResult == 0) pellora::ui::AfxMessageBox(LoadLangString(8143), pellora::ui::MB_OK);
  }
  // Only the live rows of this screen's app: a stale row or another app's
  // may carry the same board seq or name.
  const int projectSeq = doc ? doc->m_nProjectSeq : 0;
  // A boardSeq of -1 shows "No settings". Otherwise the row shows the found table's name, or an
  // empty text when the manager, the document or the table is missing.
  std::wstring table = Text(kValueNoSettings);
  if (list->boardSeq != -1) {
    const DBTableInfo* row = g_pDBManager && doc ? g_pDBManager->FindAppTable(projectSeq, list->boardSeq) : nullptr;
    table = row ? AnsiToWide(row->name) : std::wstring();
  }
  AddText(grid, kDataTable, table, 7551);
  grid->AddOption(Text(kValueNoSettings));
  // The options are "No settings", then this project's tables in m_tables order.
  if (g_pDBManager && doc)
    for (const DBTableInfo& row : g_pDBManager->m_tables)
      if (row.projectSeq == projectSeq) grid->AddOption(AnsiToWide(row.name));
  // The search count row comes last, after the table options.
  AddNumber(grid, kSearchCount, list->count, 7553);
}

void CVerraneView::InitPropertyUIAudio(PropertyGrid* grid, CUIComponent* component) {
  const auto* audio = dynamic_cast<const CUIAudio*>(component);
  if (!audio) return;
  AddGroup(grid, kGroupAction);
  // The audio row uses its own name id as its description as well.
  AddMediaRow(grid, kAudioSetting, audio->AudioSeq, kAudioSetting);
  AddAutoPlayRow(grid, audio->autoStart);
  AddText(grid, kUrl, audio->url, 7489);
}

void CVerraneView::InitPropertyUIVideo(PropertyGrid* grid, CUIComponent* component) {
  const auto* video = dynamic_cast<const CUIVideo*>(component);
  if (!video) return;
  AddGroup(grid, kGroupAction);
  AddMediaRow(grid, kVideoSetting, video->VideoSeq, 7194);
  AddAutoPlayRow(grid, video->autoStart);
}

void CVerraneView::InitPropertyUISelectBox(PropertyGrid* grid, CUIComponent* component) {
  const auto* selectBox = dynamic_cast<const CUISelectBox*>(component);
  if (!selectBox) return;
  AddGroup(grid, kGroupItemSetting);
  // The row shows the edit text as its value; the trailing numbers are passed through as given.
  grid->AddPropertyDataForDynamicValue(Text(kSelectBoxDataSetting), Text(kValueEdit), Text(7196), 6, 0);
  AddGroup(grid, kGroupImage);
  // The select box's own ImageSeq, not the base's.
  AddImageRow(grid, kSetImage, selectBox->ImageSeq, 7180);
}

void CVerraneView::InitPropertyUIRadio(PropertyGrid* grid, CUIComponent* component) {
  // Unlike most builders, the radio adds its font rows under a "Font" group before its item rows.
  AddGroup(grid, kGroupFont);
  AddFontSizeRow(grid, component->FontSize);
  AddFontColorRow(grid, component->FontColor);
  AddGroup(grid, kGroupItemSetting);
  grid->AddPropertyDataForDynamicValue(Text(kRadioDataSetting), Text(kValueEdit), Text(7401), 7, 0);
}

void CVerraneView::InitPropertyUIPopup(PropertyGrid* grid, CUIComponent*) {
  // The component parameter is ignored; when the selected component is not a popup, no rows are
  // added.
  CUIComponent* component = FirstSelectedComponent(GetDocument(), "CVerraneView::InitPropertyUIPopup", __LINE__);
  const auto* popup = dynamic_cast<const CUIPopup*>(component);
  if (!popup) return;
  // The popup's own type text, not the base's kind number.
  const int popupType = ReadXmlInt(popup->type);
  AddGroup(grid, kGroupAction);
  // The three options are the texts of kinds 0, 1 and 2.
  AddText(grid, kPopupType, GetPopupKindText(popupType), 7563);
  AddOptions(grid, {GetPopupKindText(0), GetPopupKindText(1), GetPopupKindText(2)});
  AddText(grid, kTitle, popup->title, 7564);
  AddText(grid, kContent, popup->message, 7565);
  // Pointers let the loop map button number 1..3 to index 0..2 without copying the texts.
  const std::wstring* texts[] = {&popup->buttonText1, &popup->buttonText2, &popup->buttonText3};
  for (int number = 1; number <= 3; ++number)
    grid->AddPropertyDataForString(PopupButtonRowName(number), *texts[number - 1], Text(7566), TRUE);
  // Type 0 disables buttons 2 and 3, and type 1 disables button 3. Type 2, or any other number,
  // leaves all three enabled, though all three rows are always added.
  if (popupType == 0) EnableRow(grid, PopupButtonRowName(2), false);
  if (popupType == 0 || popupType == 1) EnableRow(grid, PopupButtonRowName(3), false);
}
