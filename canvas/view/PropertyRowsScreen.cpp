// The screen's property rows, shown while nothing is selected: its name and
// description as the service keeps them, its background, resolution and
// full-screen setting, its local variables and the canvas grid's settings.
#include "appbase/DisplayTexts.h"
#include "canvas/view/GridSettings.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/PropertyRowPatterns.h"
#include "canvas/view/VerraneView.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"

using pellora::ui::PropertyGrid;
using namespace property_rows;
using namespace property_row_patterns;

namespace {
// When the conversion gives no value, an empty text is shown.
std::wstring WideOfAnsi(const std::string& text) { return AllocWideFromAnsi(text.c_str()).value_or(std::wstring()); }
}  // namespace

void CVerraneView::InitPropertyDefault(PropertyGrid* grid) {
  CVerraneDoc* doc = GetDocument();
  // Without a document, or before its screen info is set, no rows are added at all.
  if (!doc || !doc->m_bScreenInfoSet) return;
  PLOG(2, "[%s:%d] 화면 속성 설정\n");
  AddGroup(grid, kGroupScreen);
  CDBManager* db = g_pDBManager;
  // The index is checked against m_uis; when it is out of range or there is no manager, only the
  // name and description rows are skipped.
  if (db && doc->m_nUIIndex >= 0 && doc->m_nUIIndex < static_cast<int>(db->m_uis.size())) {
    const DBUIInfo& screen = db->m_uis[static_cast<size_t>(doc->m_nUIIndex)];
    AddText(grid, kAppName, WideOfAnsi(screen.name), 7077);
    AddText(grid, kAppDescription, WideOfAnsi(screen.description), 7078);
  }
  AddGroup(grid, kGroupShape);
  grid->AddPropertyDataForColor(Text(kBackGroundColor), doc->m_crBackground, Text(7072), FALSE);
  // The size comes from the view's device width and height, not from the document.
  AddText(grid, kResolution, FormatSizeText(m_nDeviceWidth, m_nDeviceHeight), 7074, FALSE);
  AddText(grid, kFullScreen, GetSettingsText(doc->m_bFullScreen), 7076);
  AddOptions(grid, {Text(kValueNoSettings), Text(kValueSettings)});
  AddGroup(grid, kGroupAction);
  grid->AddPropertyDataForDynamicValue(Text(kLocalVariables), Text(kValueEdit), Text(7085), 1, 0);

  // The registry's values, whatever was applied and not saved.
  LoadGridSettings();
  // Any nonzero bGridUse enables the grid rows, while the "Use" text appears only for exactly 1.
  const BOOL gridOn = g_GridSettings.bGridUse != 0 ? TRUE : FALSE;
  AddGroup(grid, kGroupGrid);
  AddText(grid, kUseGrid, Text(g_GridSettings.bGridUse == 1 ? kValueUse : kValueNone), 7668);
  AddOptions(grid, {Text(kValueNone), Text(kValueUse)});
  AddNumber(grid, kGridSpacing, g_GridSettings.nGridGap, 7669, gridOn);
  // The color row is added and then disabled by name when the grid is off, as the other grid rows
  // are disabled through gridOn.
  grid->AddPropertyDataForColor(Text(kGridLineColor), HexToColor(g_GridSettings.szGridColor), Text(7668), TRUE);
  if (!gridOn) EnableRow(grid, Text(kGridLineColor), false);
  // nGridPos 1 shows "To top"; any other value shows "To bottom".
  AddText(grid, kGridArrange, Text(g_GridSettings.nGridPos == 1 ? kValueToTop : kValueToBottom), 7670, gridOn);
  AddOptions(grid, {Text(kValueToBottom), Text(kValueToTop)});
}
