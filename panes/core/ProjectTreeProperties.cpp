// The properties of the selected account, app, version, screen or folder,
// shown in the property grid from the server record's cache, and the
// grid's edits sent back to the service.
#include <algorithm>

#include "appbase/AppGlobals.h"
#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "platform/text/TextFunctions.h"
#include "server/ProjectJobs.h"
#include "panes/core/ProjectRecords.h"
#include "panes/core/ProjectTreeCtrl.h"
#include "panes/core/ProjectWnd.h"
#include "server/ProjectTreeLookups.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"

namespace {

// The shared property grid, or null when there is no user interface; every builder and change
// handler returns early on null.
pellora::ui::PropertyGrid* Grid() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui ? ui->GetPropertyGrid() : nullptr;
}

std::wstring Text(int id) { return LoadLangString(static_cast<UINT>(id)); }

// A row's value narrowed for the service.
std::string RowText(pellora::ui::PropertyGrid& grid, int nameId) {
  // The value is narrowed with WideToAnsi, so the kMax*Bytes checks count bytes of the narrowed
  // text, not wide characters.
  return WideToAnsi(grid.GetPropertyValueText(Text(nameId)));
}

constexpr const char* kGpsLatitude = "GPS_LATITUDE";
constexpr const char* kGpsLongitude = "GPS_LONGITUDE";
// The update periods offered on a version's update row, in this order, each turned into text by
// GetUpdatePeriodText.
constexpr int kUpdatePeriods[] = {0, 1, 3, 5, 7, 14};
// The sign-in flag of cell 17 allows choosing the release version.
constexpr size_t kReleaseFlag = 14;

// The start-screen row offers, shows and sends the version's screens
// only: a folder may carry a screen's name.
bool IsStartScreenChoice(const DBUIInfo& ui, int versionSeq) {
  // A row qualifies only when it belongs to that version, has kind "V" and a uiSeq other than -1.
  // The same test picks the shown start screen, the offered options and the uiNumber sent back, so
  // the three stay consistent.
  return ui.versionSeq == versionSeq && ui.kind == "V" && ui.uiSeq != -1;
}

}  // namespace

// Kinds 1 to 3 map onto texts 7015 to 7017; for example kind 2 loads 7016, while 0 or 4 give an
// empty string, which ReadProjectList takes as no suffix.
std::wstring GetAccountKindText(int accountKind) {
  return accountKind >= 1 && accountKind <= 3 ? Text(7014 + accountKind) : std::wstring();
}

// Only property-change reports are handled; every other message returns 0.
std::intptr_t CProjectTreeCtrl::SendMessage(UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == pellora::ui::WM_PROPERTY_DATA_CHANGED) return PropertyDataChanged(wParam, lParam);
  return 0;
}

// m_pLastPropertyNode is set even when nothing is selected, so a later change report with no node
// does nothing. The owner is set only after the rows are built, so later change reports and
// OnRefreshProperty come to this tree. A node of any other kind leaves the grid empty apart from
// the log line.
void CProjectTreeCtrl::InitProperty() {
  PLOG(2, "[%s:%d] 속성 설정\n");
  pellora::ui::PropertyGrid* grid = Grid();
  if (!grid) return;
  grid->InitProperty();
  ProjectTreeItemData* data = GetSelectedNodeData();
  m_pLastPropertyNode = data;
  if (!data) return;
  switch (data->nodeType) {
    case NODE_ACCOUNT: InitAdminProperty(); break;
    case NODE_APP: InitProjectProperty(); break;
    case NODE_VERSION: InitProjectVersionProperty(); break;
    case NODE_SCREEN: InitScreenProperty(); break;
    default: PLOG(2, "[%s:%d] 설정 필요 - 선택한 노드 타입=%d\n", data->nodeType); break;
  }
  grid->ExpandAll();
  grid->SetOwner(this);
}

// Another pane may have taken the grid since the rebuild was posted; the owner check keeps this
// tree from overwriting that pane's rows.
void CProjectTreeCtrl::OnRefreshProperty() {
  pellora::ui::PropertyGrid* grid = Grid();
  if (grid && grid->GetOwner() == this) InitProperty();
}

// The rebuild is posted instead of run at once, because a refusal happens while the grid is still
// inside its change report.
void CProjectTreeCtrl::RebuildPropertyLater() { m_pane.PostRefreshProperty(); }

// Returns false for text within maxBytes. For example, a 64-byte name against kMaxNameBytes 63
// shows message 8145, posts a rebuild that restores the cached value and returns true. Callers
// chain these checks with ||, so the first refused field stops the rest and only one message
// appears.
bool CProjectTreeCtrl::RefuseTooLong(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return false;
  pellora::ui::AfxMessageBox(Text(8145));
  RebuildPropertyLater();
  return true;
}

// Reads only the signed-in account from the DB manager, and every row is read-only (FALSE).
void CProjectTreeCtrl::InitAdminProperty() {
  PLOG(2, "[%s:%d] 관리자 정보\n");
  pellora::ui::PropertyGrid* grid = Grid();
  CDBManager* db = CDBManager::GetInstance();
  if (!grid || !db) return;
  const DBAdminInfo& admin = db->m_adminInfo;
  grid->AddGroup(Text(7012));
  grid->AddPropertyDataForString(Text(7010), AnsiToWide(admin.cell1Text), Text(7013), FALSE);
  grid->AddPropertyDataForString(Text(7011), AnsiToWide(admin.cell2Text), Text(7014), FALSE);
  grid->AddPropertyDataForString(Text(7018), GetAccountKindText(admin.accountKind), Text(7019), FALSE);
  grid->AddPropertyDataForString(Text(7020), AnsiToWide(admin.cell28Text), Text(7021), FALSE);
}

// The node's index is its row in m_projects; with a missing grid, DB manager, node or row,
// RecordAt is skipped or gives null and nothing is added.
void CProjectTreeCtrl::InitProjectProperty() {
  PLOG(2, "[%s:%d] 프로젝트 정보\n");
  pellora::ui::PropertyGrid* grid = Grid();
  CDBManager* db = CDBManager::GetInstance();
  ProjectTreeItemData* node = GetSelectedNodeData();
  DBProjectInfo* app = grid && db && node ? RecordAt(db->m_projects, node->index) : nullptr;
  if (!app) return;
  grid->AddGroup(Text(7022));
  grid->AddPropertyDataForNumber(Text(7025), app->projectSeq, Text(7026), FALSE);
  grid->AddPropertyDataForString(Text(7010), AnsiToWide(app->name), Text(7027), TRUE);
  grid->AddPropertyDataForString(Text(7011), AnsiToWide(app->description), Text(7028), TRUE);
  std::wstring resolution;
  // The resolution row shows width x height of the first m_resolutions entry whose code matches
  // basicResolution, for example 720x1280, and stays empty when none matches.
  for (const DBResolutionInfo& info : db->m_resolutions)
    if (info.resolutionCode == app->basicResolution) {
      resolution = std::to_wstring(info.width) + L"x" + std::to_wstring(info.height);
      break;
    }
  grid->AddPropertyDataForString(Text(7029), resolution, Text(7030), FALSE);

  grid->AddGroup(Text(7031));
  // The release row is editable with choices only once the app's versions were read
  // (versionsLoaded 1). Text 7033 comes first, then each version of this app in m_versions order;
  // otherwise the row is empty and read-only.
  if (app->versionsLoaded == 1) {
    grid->AddPropertyDataForString(Text(7032), AnsiToWide(app->deployedVersion), Text(7034), TRUE);
    grid->AddOption(Text(7033));
    for (const DBProjectVersionInfo& version : db->m_versions)
      if (version.projectSeq == app->projectSeq) grid->AddOption(AnsiToWide(version.version));
  } else {
    grid->AddPropertyDataForString(Text(7032), L"", Text(7034), FALSE);
  }
  // Whatever the load state, the release row is enabled only while the account's featureFlags
  // entry at kReleaseFlag is set.
  if (pellora::ui::PropertyRow* release = grid->FindPropertyByName(Text(7032)))
    release->Enable(db->m_adminInfo.featureFlags[kReleaseFlag] ? TRUE : FALSE);

  const int projectSeq = app->projectSeq;
  // The app's global variables are loaded into the cache before the dynamic-value row is added
  // with projectSeq; a failed read is only logged, and the row is still added.
  if (!db->GetGlobalVariables(projectSeq)) PLOG(1, "[%s:%d] Global Variable를 조회 실패\n");
  grid->AddPropertyDataForDynamicValue(Text(7035), Text(7036), Text(7037), 0, projectSeq);
}

void CProjectTreeCtrl::InitProjectVersionProperty() {
  PLOG(2, "[%s:%d] 프로젝트 버전 정보\n");
  pellora::ui::PropertyGrid* grid = Grid();
  CDBManager* db = CDBManager::GetInstance();
  ProjectTreeItemData* node = GetSelectedNodeData();
  // Same lookup pattern as the app builder, with node->index as the row in m_versions.
  DBProjectVersionInfo* version = grid && db && node ? RecordAt(db->m_versions, node->index) : nullptr;
  if (!version) return;
  grid->AddGroup(Text(7038));
  grid->AddPropertyDataForString(Text(7042), AnsiToWide(version->version), Text(7043), FALSE);
  grid->AddPropertyDataForString(Text(7011), AnsiToWide(version->description), Text(7043), TRUE);
  grid->AddPropertyDataForString(Text(7044), AnsiToWide(version->isDeploy), Text(7046), FALSE);

  grid->AddGroup(Text(7045));
  std::wstring startPage;
  // The start-screen row shows the name of the first qualifying screen whose uiNumber equals
  // startPage, or stays empty when none does; its options are every qualifying screen's name.
  for (const DBUIInfo& ui : db->m_uis)
    if (IsStartScreenChoice(ui, version->versionSeq) && ui.uiNumber == version->startPage) {
      startPage = AnsiToWide(ui.name);
      break;
    }
  grid->AddPropertyDataForString(Text(7047), startPage, Text(7048), TRUE);
  for (const DBUIInfo& ui : db->m_uis)
    if (IsStartScreenChoice(ui, version->versionSeq)) grid->AddOption(AnsiToWide(ui.name));
  grid->AddPropertyDataForString(Text(8024), GetUpdatePeriodText(version->updateMethod), Text(8025), TRUE);
  for (int days : kUpdatePeriods) grid->AddOption(GetUpdatePeriodText(days));
  // The GPS row shows the use text of the cached isGPS and offers only the Y and N texts.
  grid->AddPropertyDataForString(Text(7051), GetUseText(AnsiToWide(version->isGPS)), Text(7052), TRUE);
  grid->AddOption(GetUseText(L"Y"));
  grid->AddOption(GetUseText(L"N"));

  // Building this view also syncs the app's GPS variables to the cached isGPS, so selecting a
  // version may write the variable list to the service. The call is skipped when no app is found
  // for the selection.
  const std::wstring useGps = AnsiToWide(version->isGPS);
  if (ProjectTreeItemData* app = GetSelectedNodeOfType(nullptr, NODE_APP)) _SetGlobalVariableOfGps(app->nServerSeq, useGps);
}

void CProjectTreeCtrl::InitScreenProperty() {
  PLOG(2, "[%s:%d] UI 정보\n");
  pellora::ui::PropertyGrid* grid = Grid();
  CDBManager* db = CDBManager::GetInstance();
  ProjectTreeItemData* node = GetSelectedNodeData();
  DBUIInfo* ui = grid && db && node ? RecordAt(db->m_uis, node->index) : nullptr;
  if (!ui) return;
  grid->AddGroup(Text(7059));
  // On the dev server the raw index and seq values come first, as read-only rows.
  if (g_bDevServer) {
    grid->AddPropertyDataForNumber(Text(7023), node->index, L"", FALSE);
    grid->AddPropertyDataForNumber(Text(7024), ui->projectSeq, Text(7053), FALSE);
    grid->AddPropertyDataForNumber(Text(7054), ui->versionSeq, Text(7055), FALSE);
    grid->AddPropertyDataForNumber(Text(7056), ui->uiSeq, Text(7057), FALSE);
    grid->AddPropertyDataForNumber(L"nUiNumber", ui->uiNumber, Text(7057), FALSE);
    grid->AddPropertyDataForNumber(L"nParentUiNumber", ui->parentUiNumber, Text(7057), FALSE);
    grid->AddPropertyDataForNumber(L"nDepth", ui->depth, Text(7057), FALSE);
  }
  grid->AddPropertyDataForString(Text(7010), AnsiToWide(ui->name), L"", TRUE);
  grid->AddPropertyDataForString(Text(7011), AnsiToWide(ui->description), L"", TRUE);
  // Only name and description are editable; the kind is shown as the text from GetScreenKindText.
  grid->AddPropertyDataForString(Text(7058), GetScreenKindText(AnsiToWide(ui->kind)), L"", FALSE);
}

// Both message arguments are ignored; the handler reads every value it needs from the grid and
// always returns 0.
std::intptr_t CProjectTreeCtrl::PropertyDataChanged(std::uintptr_t, std::intptr_t) {
  PLOG(2, "[%s:%d] 속성 정보 변경됨.\n");
  pellora::ui::PropertyGrid* grid = Grid();
  // The rows are those of the node they were built for, not of the
  // selection, which a key may have moved since.
  ProjectTreeItemData* node = m_pLastPropertyNode;
  // The tree item is looked up from the data pointer because the handlers need it for the tree
  // text and the child walk.
  HTREEITEM item = FindTreeItemByData(&m_tree, node, nullptr);
  if (!grid || !node || !item) return 0;
  switch (node->nodeType) {
    // Account rows are all read-only, so a report for the account changes nothing.
    case NODE_ACCOUNT: break;
    case NODE_APP: PropertyDataChangedProject(item, node); break;
    case NODE_VERSION: PropertyDataChangedVersion(node); break;
    case NODE_SCREEN: {
      PLOG(2, "[%s:%d] 화면 정보 정보\n");
      CDBManager* db = CDBManager::GetInstance();
      DBUIInfo* ui = db ? RecordAt(db->m_uis, node->index) : nullptr;
      if (!ui) break;
      const std::string name = RowText(*grid, 7010);
      const std::string description = RowText(*grid, 7011);
      if (RefuseTooLong(name, kMaxNameBytes) || RefuseTooLong(description, kMaxDescriptionBytes)) break;
      // The service is asked first. The tree text and the cached name and description change only
      // after it accepts, and a refusal rebuilds the rows from the unchanged cache.
      if (!db->SetUIUpdate(description, ui->projectSeq, ui->versionSeq, node->nServerSeq, name)) {
        db->ShowErrorMessage();
        RebuildPropertyLater();
        break;
      }
      m_tree.SetItemText(item, AnsiToWide(name));
      ui->name = name;
      ui->description = description;
      break;
    }
    default: PLOG(2, "[%s:%d] 변경 필요 - 선택한 노드 타입=%d\n", node->nodeType); break;
  }
  return 0;
}

// Sends name and description, then moves the deployed mark to the version named in the release
// row. The deployment steps run whether or not the name update was taken.
void CProjectTreeCtrl::PropertyDataChangedProject(HTREEITEM appItem, ProjectTreeItemData* appNode) {
  PLOG(2, "[%s:%d] 프로젝트 정보\n");
  pellora::ui::PropertyGrid* grid = Grid();
  CDBManager* db = CDBManager::GetInstance();
  DBProjectInfo* app = grid && db && appNode ? RecordAt(db->m_projects, appNode->index) : nullptr;
  if (!app) return;
  const std::string name = RowText(*grid, 7010);
  const std::string description = RowText(*grid, 7011);
  // The release row holds a version string, so it is checked against kMaxVersionBytes.
  const std::string release = RowText(*grid, 7032);
  if (RefuseTooLong(name, kMaxNameBytes) || RefuseTooLong(description, kMaxDescriptionBytes) ||
      RefuseTooLong(release, kMaxVersionBytes))
    return;
  const int projectSeq = app->projectSeq;
  if (RunProjectJob(DBREQ_PROJECT_UPDATE, {projectSeq, name, description})) {
    m_tree.SetItemText(appItem, AnsiToWide(name));
    app->name = name;
    app->description = description;
  } else {
    PLOG(1, "[%s:%d] 프로젝트 버전 정보 수정 실패\n");
    db->ShowErrorMessage();
    RebuildPropertyLater();
  }

  // versionNode finds a version's tree item under this app only; sendDeploy resends the version's
  // stored fields with only isDeploy replaced.
  auto versionNode = [&](int versionSeq) { return FindTreeItemBySeq(&m_tree, NODE_VERSION, versionSeq, appItem); };
  auto sendDeploy = [&](DBProjectVersionInfo& version, const char* isDeploy) {
    return RunProjectJob(DBREQ_PROJECT_VERSION_UPDATE,
                         {projectSeq, version.versionSeq, version.description, version.startPage,
                          version.updateMethod, version.isGPS, isDeploy});
  };

  // otherDeployed is set when any version child of the app is deployed but differs from the
  // release text. For example, versions 1.0 (Y) and 1.1 (N) with release 1.1 set it, while release
  // 1.0 leaves it false and nothing is cleared.
  bool otherDeployed = false;
  for (HTREEITEM child = m_tree.GetChildItem(appItem); child; child = m_tree.GetNextSiblingItem(child)) {
    const ProjectTreeItemData* data = GetNodeData(m_tree, child);
    const DBProjectVersionInfo* version =
        data && data->nodeType == NODE_VERSION ? RecordAt(db->m_versions, data->index) : nullptr;
    if (version && version->isDeploy == "Y" && version->version != release) otherDeployed = true;
  }
  if (otherDeployed) {
    // Every deployed version of the app in m_versions, matched by projectSeq, is sent with "N". A
    // failure shows 8075, and that version keeps its Y mark and image while the loop goes on.
    for (size_t i = 0; i < db->m_versions.size(); ++i) {
      DBProjectVersionInfo& version = db->m_versions[i];
      if (version.projectSeq != projectSeq || version.isDeploy != "Y") continue;
      if (!sendDeploy(version, "N")) {
        pellora::ui::AfxMessageBox(Text(8075));
        continue;
      }
      version.isDeploy = "N";
      app->deployedVersion = release;
      if (HTREEITEM node = versionNode(version.versionSeq))
        m_tree.SetItemImage(node, CProjectWnd::IMG_VERSION, CProjectWnd::IMG_VERSION);
    }
  }
  // Only the first version whose text equals the release is sent with "Y"; the loop stops after
  // that one, whether the send succeeded or failed.
  for (size_t i = 0; i < db->m_versions.size(); ++i) {
    DBProjectVersionInfo& version = db->m_versions[i];
    if (version.projectSeq != projectSeq || version.version != release) continue;
    if (!sendDeploy(version, "Y")) {
      pellora::ui::AfxMessageBox(Text(8075));
      break;
    }
    version.isDeploy = "Y";
    app->deployedVersion = release;
    if (HTREEITEM node = versionNode(version.versionSeq))
      m_tree.SetItemImage(node, CProjectWnd::IMG_DEPLOYED, CProjectWnd::IMG_DEPLOYED);
    break;
  }
}

// The version text is read-only, so only the description, start screen, update period and GPS use
// are read back.
void CProjectTreeCtrl::PropertyDataChangedVersion(ProjectTreeItemData* versionNode) {
  PLOG(2, "[%s:%d] 프로젝트 버전 정보\n");
  pellora::ui::PropertyGrid* grid = Grid();
  CDBManager* db = CDBManager::GetInstance();
  DBProjectVersionInfo* version = grid && db && versionNode ? RecordAt(db->m_versions, versionNode->index) : nullptr;
  if (!version) return;
  const std::string description = RowText(*grid, 7011);
  if (RefuseTooLong(description, kMaxDescriptionBytes)) return;
  const std::string startName = RowText(*grid, 7047);
  // startPage stays -1 when the chosen name matches no qualifying screen; -1 is still sent, and
  // the cache then keeps its previous start page.
  int startPage = -1;
  for (const DBUIInfo& ui : db->m_uis)
    if (IsStartScreenChoice(ui, version->versionSeq) && ui.name == startName) {
      startPage = ui.uiNumber;
      break;
    }
  // The row texts are turned back into values by the parsers that match the texts the builder
  // used.
  const int updateMethod = ParseUpdatePeriodText(grid->GetPropertyValueText(Text(8024)));
  const std::wstring useGps = ParseUseText(grid->GetPropertyValueText(Text(7051)));
  const int projectSeq = version->projectSeq;
  if (RunProjectJob(DBREQ_PROJECT_VERSION_UPDATE, {projectSeq, versionNode->nServerSeq, description, startPage,
                                                   updateMethod, WideToAnsi(useGps), version->isDeploy})) {
    // The cache follows only what the service took: a rebuild after a
    // refusal shows what is stored.
    if (startPage != -1) version->startPage = startPage;
    version->description = description;
    version->isGPS = WideToAnsi(useGps);
    version->updateMethod = updateMethod;
  } else {
    db->ShowErrorMessage();
    RebuildPropertyLater();
  }
  // The GPS variables follow the grid's choice even when the version update was refused.
  _SetGlobalVariableOfGps(projectSeq, useGps);
}

// Returns FALSE at once for "N", and also for a failed read, for a field holding a comma, and when
// nothing needs changing.
BOOL CProjectTreeCtrl::_SetGlobalVariableOfGps(int projectSeq, const std::wstring& useGps) {
  if (useGps == L"N") return FALSE;
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return FALSE;
  // The cache may hold another app's variables: what is sent replaces this
  // app's whole list, so it is read first.
  if (!db->GetGlobalVariables(projectSeq)) {
    PLOG(1, "[%s:%d] Global Variable를 조회 실패\n");
    return FALSE;
  }
  // GPS entries are only counted and left out of packed; every other variable is appended as type,
  // name and value, each followed by a comma.
  int latitudes = 0, longitudes = 0;
  std::string packed;
  for (const DBGlobalVariableInfo& variable : db->m_globalVariables) {
    if (variable.name == kGpsLatitude) {
      ++latitudes;
      continue;
    }
    if (variable.name == kGpsLongitude) {
      ++longitudes;
      continue;
    }
    // The list is comma-separated: a comma in a field would split it.
    for (const std::string* field : {&variable.type, &variable.name, &variable.value})
      if (field->find(',') != std::string::npos) return FALSE;
    packed += variable.type + "," + variable.name + "," + variable.value + ",";
  }
  // With "Y", exactly one latitude and one longitude means nothing to do; any other count, for
  // example two latitudes and no longitude, rewrites the list with a single fresh pair. With any
  // text other than Y, a list without GPS entries needs no change, and a list with them is
  // rewritten without them.
  const bool wanted = useGps == L"Y";
  const bool present = latitudes == 1 && longitudes == 1;
  if (wanted ? present : latitudes + longitudes == 0) return FALSE;
  if (wanted) {
    // For example, a single variable String,A,1 becomes
    // "String,A,1,String,GPS_LATITUDE,,String,GPS_LONGITUDE,,", where the new pair has empty
    // values.
    packed += std::string("String,") + kGpsLatitude + ",,";
    packed += std::string("String,") + kGpsLongitude + ",,";
  }
  // TRUE only after the service took the whole list.
  if (!db->SetGlobalVariables(packed, projectSeq)) {
    PLOG(1, "[%s:%d] Global Variable를 등록 실패\n");
    return FALSE;
  }
  return TRUE;
}
