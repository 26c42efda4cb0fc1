/*
 * Builds the row shapes the canvas's property builders share, turning every name and description
 * id into current-language text, so a row can later be found again by the same text. Each
 * AddOption call attaches to the row added just before it, so a row must be added before its
 * options. Image rows take their names from the DB manager's cached image list. A file-wide flag,
 * set and restored by ResourceRowsOffered scopes, decides whether image rows are added at all.
 */
#include "canvas/view/PropertyRowPatterns.h"

#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "canvas/view/PropertyRowNames.h"
#include "components/UIComponent.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "xml/ScreenXmlValues.h"

namespace property_row_patterns {

using namespace property_rows;

std::wstring Text(UINT id) { return LoadLangString(id); }

void AddGroup(PropertyGrid* grid, UINT nameId) { grid->AddGroup(Text(nameId)); }

void AddText(PropertyGrid* grid, UINT nameId, const std::wstring& value, UINT descriptionId, BOOL enabled) {
  grid->AddPropertyDataForString(Text(nameId), value, Text(descriptionId), enabled);
}

void AddNumber(PropertyGrid* grid, UINT nameId, int value, UINT descriptionId, BOOL enabled) {
  grid->AddPropertyDataForNumber(Text(nameId), value, Text(descriptionId), enabled);
}

void AddOptions(PropertyGrid* grid, std::initializer_list<std::wstring> options) {
  for (const std::wstring& option : options) grid->AddOption(option);
}

void EnableRow(PropertyGrid* grid, const std::wstring& name, bool enable) {
  // A name with no row leaves the grid unchanged; the match is on translated text, so pass
  // Text(id), not a literal.
  if (pellora::ui::PropertyRow* row = grid->FindPropertyByName(name)) row->Enable(enable ? TRUE : FALSE);
}

std::wstring ImageNameBySeq(int seq) {
  // -1 is the unset seq and shows the same None text AddImageRow offers first; without a DB
  // manager the row shows empty.
  if (seq == -1) return Text(kValueNone);
  if (!g_pDBManager) return std::wstring();
  for (const DBResourceImageInfo& image : g_pDBManager->m_images)
    if (image.resourceNumber == seq) return AnsiToWide(image.name);
  return std::wstring();
}

namespace {
// Starts true, so outside any ResourceRowsOffered scope image rows are added.
bool g_resourceRowsOffered = true;
}  // namespace

// Keeps the value it replaces and restores it on destruction, so nested scopes unwind in order: an
// inner true inside an outer false leaves false afterwards.
ResourceRowsOffered::ResourceRowsOffered(bool offered) : m_previous(g_resourceRowsOffered) {
  g_resourceRowsOffered = offered;
}
ResourceRowsOffered::~ResourceRowsOffered() { g_resourceRowsOffered = m_previous; }
bool ResourceRowsOffered::Now() { return g_resourceRowsOffered; }

void AddImageRow(PropertyGrid* grid, UINT nameId, int seq, UINT descriptionId) {
  if (!ResourceRowsOffered::Now()) return;
  AddText(grid, nameId, ImageNameBySeq(seq), descriptionId);
  grid->AddOption(Text(kValueNone));
  // The grid keeps one option of a name, however many images have it.
  if (g_pDBManager)
    for (const DBResourceImageInfo& image : g_pDBManager->m_images) grid->AddOption(AnsiToWide(image.name));
  grid->AddOption(Text(kValueAddImage));
}

void AddSettingsRow(PropertyGrid* grid, UINT nameId, const std::wstring& value, UINT descriptionId) {
  AddText(grid, nameId, value, descriptionId);
  AddOptions(grid, {Text(kValueSettings), Text(kValueNoSettings)});
}

void AddFontSizeRow(PropertyGrid* grid, float fontSize) {
  AddNumber(grid, kFontSize, TruncateToInt(fontSize), 7137);
  // 43 options, 7 through 49; a font size of 12.8 shows as 12.
  for (int size = 7; size <= 49; ++size) grid->AddOption(std::to_wstring(size));
}

void AddFontColorRow(PropertyGrid* grid, COLORREF color) {
  grid->AddPropertyDataForColor(Text(kFontColor), color, Text(7143), TRUE);
}

void AddBackgroundPair(PropertyGrid* grid, const CUIComponent& component, bool interlocked) {
  AddText(grid, kBackGroundMode, GetTransparencyText(component.BackgroundMode), 7164);
  AddOptions(grid, {GetTransparencyText(0), GetTransparencyText(1)});
  grid->AddPropertyDataForColor(Text(kBackGroundColor), component.BackgroundColor, Text(7072), FALSE);
  // Mode 1 is the transparent mode; the colour row is found again by its translated name.
  if (interlocked && component.BackgroundMode == 1) EnableRow(grid, Text(kBackGroundColor), false);
}

CUIComponent* FirstSelectedComponent(const CVerraneDoc* doc, const char* logName, int line) {
  CUIComponentList* list = doc ? doc->m_pComponentList : nullptr;
  if (!list) {
    // The caller's name and line go into the error line, so the log points at the builder that
    // asked.
    PLOG_PLAIN(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n", logName, line);
    return nullptr;
  }
  return list->GetFirstSelected();
}

}  // namespace property_row_patterns
