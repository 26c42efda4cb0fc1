// The canvas's property rows: the rows of the first selected component, or
// of the screen when nothing is selected. The rows hold copies; every build
// empties the grid and makes them anew.
#include <array>

#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/PropertyRowPatterns.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentClasses.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "platform/text/TextFunctions.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/AppResourceLists.h"
#include "server/DBManager.h"

using pellora::ui::PropertyGrid;
using namespace property_rows;
using namespace property_row_patterns;

namespace {

// Kinds whose rows begin with "Subject text".
bool HasSubjectText(int kind) {
  return kind == 0 || kind == 1 || (kind >= 3 && kind <= 10) || kind == 14 || kind == 15 || kind == 16 ||
         kind == 20 || kind == 33 || (kind >= 41 && kind <= 45);
}

// Kinds whose builders add image or media rows.
bool HasResourceRows(int kind) {
  return (kind >= 0 && kind <= 10) || (kind >= 14 && kind <= 17) || kind == 19 || kind == 27 || kind == 28 ||
         kind == 30 || kind == 31 || kind == 33 || (kind >= 40 && kind <= 45);
}

// The type name's string id of a kind; 0 for kinds without a "Type" row.
UINT TypeNameId(int kind) {
  static constexpr std::array<UINT, 46> kTypeNames = {
      7110, 7459, 7477, 7511, 7512, 7513, 7514, 7515, 7516, 7528,  // 0-9
      7111, 0,    0,    0,    7495, 7504, 7524, 7113, 0,    7501,  // 10-19
      7114, 0,    0,    0,    0,    0,    7115, 7117, 7389, 0,     // 20-29
      7119, 7120, 7399, 7405, 0,    7433, 0,    0,    7479, 7481,  // 30-39
      7485, 7532, 7536, 7540, 7545, 7546};                         // 40-45
  return kind >= 0 && kind < static_cast<int>(kTypeNames.size()) ? kTypeNames[static_cast<size_t>(kind)] : 0;
}

// While a build runs (the List's table job keeps a modal loop going), a
// rebuild asked from inside would empty the rows under it.
struct BuildGuard {
  explicit BuildGuard(bool& flag) : flag(flag) { flag = true; }
  ~BuildGuard() { flag = false; }
  bool& flag;
};

}  // namespace

PropertyGrid* CVerraneView::GetPropertyGrid() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui ? ui->GetPropertyGrid() : nullptr;
}

void CVerraneView::InitProperty() {
  PLOG(2, "[%s:%d] 속성 설정\n");
  PropertyGrid* grid = GetPropertyGrid();
  if (!grid || m_bBuildingProperties) return;
  BuildGuard guard(m_bBuildingProperties);
  grid->InitProperty();
  CVerraneDoc* doc = GetDocument();
  CUIComponentList* list = doc ? doc->m_pComponentList : nullptr;
  if (!list) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 리스트가 없음.\n");
    return;
  }
  if (CUIComponent* component = list->GetFirstSelected()) {
    PLOG(2, "[%s:%d] 컴포넌트 속성 설정\n");
    const int screenWidth = list->screenWidth;
    const int screenHeight = list->screenHeight;
    AddGroup(grid, kGroupComponent);
    AddText(grid, kId, component->ID, 7109);
    const int kind = component->type;
    // A component of no kind (the base default of this program is UI_NO_KIND)
    // shows its ID only, and the grid gets no owner.
    if (kind == -1 || kind == UI_NO_KIND) return;
    // The image and media rows offer names of this screen's app only; the
    // other kinds need no list. Without the app's lists those rows are left
    // out, and a failed read is told once: it is not tried again on the
    // next click.
    bool offered = true;
    if (HasResourceRows(kind)) {
      const ResourceLists lists = ReadResourceListsOf(doc->m_nProjectSeq);
      if (lists == ResourceLists::kReadFailed)
        pellora::ui::AfxMessageBox(LoadLangString(kResourceListsUnreadMessage), pellora::ui::MB_OK);
      offered = lists == ResourceLists::kHeld;
    }
    const ResourceRowsOffered resourceRows(offered);
    AddKindPropertyByType(grid, kind);
    if (HasSubjectText(kind)) AddText(grid, kSubjectText, component->Text, 7124);
    AddGroup(grid, kGroupPositionSize);
    grid->AddPropertyDataForSpinNumber(Text(kX), component->x, Text(7126), screenWidth, 0);
    // Upper limit 0: the up arrow moves the component up the screen.
    grid->AddPropertyDataForSpinNumber(Text(kY), component->y, Text(7127), 0, screenHeight);
    grid->AddPropertyDataForSpinNumber(Text(kWidth), component->width, Text(7128), screenWidth, 0);
    grid->AddPropertyDataForSpinNumber(Text(kHeight), component->height, Text(7129), screenHeight, 0);
    if (kind != UI_AUDIO && kind != UI_POPUP) {
      AddText(grid, kVisibleMode, GetVisibilityText(component->Visible), 7166);
      AddOptions(grid, {GetVisibilityText(TRUE), GetVisibilityText(FALSE)});
    }
    AddSettingsRow(grid, kDisabled, Text(component->Enable == 1 ? kValueNoSettings : kValueSettings), 7452);
    InitPropertyByType(grid, component, kind);
    InitPropertyListColumn(component, grid);
  } else {
    InitPropertyDefault(grid);
  }
  grid->ExpandAll();
  grid->SetOwner(this);
}

void CVerraneView::AddKindPropertyByType(PropertyGrid* grid, int kind) {
  if (const UINT id = TypeNameId(kind)) AddKindProperty(grid, id);
}

void CVerraneView::AddKindProperty(PropertyGrid* grid, UINT typeNameId) {
  grid->AddPropertyDataForString(Text(kType), Text(typeNameId), Text(typeNameId) + Text(7123), FALSE);
}

void CVerraneView::InitPropertyByType(PropertyGrid* grid, CUIComponent* component, int kind) {
  using Builder = void (CVerraneView::*)(PropertyGrid*, CUIComponent*);
  static constexpr std::array<Builder, 46> kBuilders = {
      &CVerraneView::InitPropertyUIButton,          // 0
      &CVerraneView::InitPropertyUIToggleButton,    // 1
      &CVerraneView::InitPropertyUIImageButton,     // 2
      &CVerraneView::InitPropertyUIButton,          // 3
      &CVerraneView::InitPropertyUIButton,          // 4
      &CVerraneView::InitPropertyUIButton,          // 5
      &CVerraneView::InitPropertyUIButton,          // 6
      &CVerraneView::InitPropertyUIButton,          // 7
      &CVerraneView::InitPropertyUIButton,          // 8
      &CVerraneView::InitPropertyUIBadgeButton,     // 9
      &CVerraneView::InitPropertyUILabel,           // 10
      nullptr,                                      // 11
      nullptr,                                      // 12
      nullptr,                                      // 13
      &CVerraneView::InitPropertyUITwinkleLabel,    // 14
      &CVerraneView::InitPropertyUIAutoScaleLabel,  // 15
      &CVerraneView::InitPropertyUIBadgeLabel,      // 16
      &CVerraneView::InitPropertyUIImage,           // 17
      nullptr,                                      // 18
      &CVerraneView::InitPropertyUIRoundedImage,    // 19
      &CVerraneView::InitPropertyUITextBox,         // 20
      nullptr,                                      // 21
      nullptr,                                      // 22
      nullptr,                                      // 23
      nullptr,                                      // 24
      nullptr,                                      // 25
      &CVerraneView::InitPropertyUIWebPage,         // 26
      &CVerraneView::InitPropertyUIList,            // 27
      &CVerraneView::InitPropertyUIAudio,           // 28
      nullptr,                                      // 29
      &CVerraneView::InitPropertyUIVideo,           // 30
      &CVerraneView::InitPropertyUISelectBox,       // 31
      &CVerraneView::InitPropertyUIRadio,           // 32
      &CVerraneView::InitPropertyUICheckBox,        // 33
      nullptr,                                      // 34
      &CVerraneView::InitPropertyUIPopup,           // 35
      nullptr,                                      // 36
      nullptr,                                      // 37
      nullptr,                                      // 38
      nullptr,                                      // 39
      &CVerraneView::InitPropertyUIScaleImage,      // 40
      &CVerraneView::InitPropertyUICallButton,      // 41
      &CVerraneView::InitPropertyUICallButton,      // 42
      &CVerraneView::InitPropertyUIMailButton,      // 43
      &CVerraneView::InitPropertyUIWifiButton,      // 44
      &CVerraneView::InitPropertyUIWifiButton,      // 45
  };
  if (kind < 0 || kind >= static_cast<int>(kBuilders.size()) || !component) return;
  if (const Builder builder = kBuilders[static_cast<size_t>(kind)]) (this->*builder)(grid, component);
}

void CVerraneView::InitPropertyListColumn(CUIComponent* component, PropertyGrid* grid) {
  if (!component || !component->parent || component->parent->type != UI_LIST) return;
  if (component->type != UI_BUTTON && component->type != UI_LABEL && component->type != UI_IMAGE) return;
  const auto* list = dynamic_cast<const CUIList*>(component->parent);
  if (!list) return;
  AddGroup(grid, kGroupColumn);
  // Only the rows of this screen's app count: a row left from an earlier
  // read, or another app's, may carry the same board seq.
  const DBTableInfo* table = nullptr;
  if (list->boardSeq != -1 && g_pDBManager && GetDocument())
    table = g_pDBManager->FindAppTable(GetDocument()->m_nProjectSeq, list->boardSeq);
  bool bound = false;
  if (table && !component->columnName.empty())
    for (const std::string& column : table->columnNames)
      if (!column.empty() && AnsiToWide(column) == component->columnName) bound = true;
  AddText(grid, kColumnSetting, bound ? component->columnName : Text(kValueNoSettings), 7557);
  grid->AddOption(Text(kValueNoSettings));
  if (table)
    for (const std::string& column : table->columnNames)
      if (!column.empty()) grid->AddOption(AnsiToWide(column));
}
