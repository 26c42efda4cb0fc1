// The pane's create, read and delete commands.
#include <filesystem>

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "document/VerraneDoc.h"
#include "platform/text/TextFunctions.h"
#include "panes/core/ProjectDialogs.h"
#include "server/ProjectJobs.h"
#include "panes/core/ProjectRecords.h"
#include "server/ProjectTreeLookups.h"
#include "panes/core/ProjectWnd.h"
#include "panes/core/VersionScreenNodes.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/DBCachePaths.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"

namespace {

// Gives the row of the record a create has just appended. An empty list would give -1, so every
// caller checks that the list is not empty first.
int LastIndex(size_t size) { return static_cast<int>(size) - 1; }

}  // namespace

// Creates an app, then its first version "0.1" and a default screen, each through its own service
// job. Each record is taken from the back of its cache list, and it gets a node as soon as it
// exists. A failed version job stops with only the app node shown. A failed screen job leaves the
// version without a screen and is only logged. In both cases the app is not removed.
void CProjectWnd::OnAddProjectCreate() {
  CDBManager* db = CDBManager::GetInstance();
  if (!db || !m_window) return;
  const DBAdminInfo& admin = db->m_adminInfo;
  // Two account kinds are refused when one of their feature flags is off, each with its own
  // message, before any dialog opens.
  if (admin.accountKind == 1 && !admin.featureFlags[3]) {
    pellora::ui::AfxMessageBox(LoadLangString(8008));
    return;
  }
  if (admin.accountKind == 3 && !admin.featureFlags[11]) {
    pellora::ui::AfxMessageBox(LoadLangString(8009));
    return;
  }
  CServiceNewDlg dialog;
  // A cancelled dialog, or an app list still empty afterwards, ends here before any node is made.
  if (m_window->RunServiceNewDialog(dialog) != pellora::ui::IDOK || db->m_projects.empty()) return;
  const int appRow = LastIndex(db->m_projects.size());
  DBProjectInfo& app = db->m_projects.back();
  // The app record gets the same version text that the version job below is asked to create.
  app.deployedVersion = "0.1";
  HTREEITEM appItem = InsertItem(m_tree.GetRootItem(), AnsiToWide(app.name), IMG_APP, NODE_APP, appRow,
                                 app.projectSeq, 1);
  m_tree.SelectItem(appItem);
  // The seq is kept in a local, so the later jobs, which add to the cache lists, never read it
  // through app again. Rows are looked up afresh with RecordAt after each job for the same reason.
  const int projectSeq = app.projectSeq;
  if (!RunProjectJob(DBREQ_PROJECT_VERSION_CREATE,
                     {projectSeq, "0.1", WideToAnsi(LoadLangString(7279)), appRow, "Y", "N"})) {
    pellora::ui::AfxMessageBox(FormatLangString(8010, {db->m_nLastError}));
    return;
  }
  // Marks the version list as read. OnProjectVersionListRead then returns early, and never fetches
  // the list again or adds a second node for this version.
  if (DBProjectInfo* created = RecordAt(db->m_projects, appRow)) created->versionsLoaded = 1;
  if (db->m_versions.empty()) return;
  const int versionRow = LastIndex(db->m_versions.size());
  const int versionSeq = db->m_versions.back().versionSeq;
  HTREEITEM versionItem = InsertItem(appItem, AnsiToWide(db->m_versions.back().version), IMG_DEPLOYED, NODE_VERSION,
                                     versionRow, versionSeq, 0);
  // The screen node is added only when the job succeeds and left a record. Otherwise the version
  // keeps no screen node, and the selection stays on the app.
  if (RunProjectJob(DBREQ_UI_CREATE, {WideToAnsi(LoadLangString(7278)), "", "V", 1, 0, projectSeq, versionSeq}) &&
      !db->m_uis.empty()) {
    // Marks the screens as read, so OnReadScreenList only expands the node instead of listing them
    // again and duplicating this screen.
    if (DBProjectVersionInfo* version = RecordAt(db->m_versions, versionRow)) version->uisLoaded = 1;
    const DBUIInfo ui = db->m_uis.back();
    HTREEITEM screenItem = InsertItem(versionItem, AnsiToWide(ui.name), IMG_SCREEN, NODE_SCREEN,
                                      LastIndex(db->m_uis.size()), ui.uiSeq, 0);
    m_tree.SelectItem(screenItem);
    // The version is updated with the new screen's uiNumber as its start page. The cached
    // startPage follows only when the service accepts. A refusal leaves the cache as it was and is
    // not reported.
    if (DBProjectVersionInfo* version = RecordAt(db->m_versions, versionRow)) {
      if (RunProjectJob(DBREQ_PROJECT_VERSION_UPDATE, {projectSeq, versionSeq, version->description, ui.uiNumber,
                                                       version->updateMethod, version->isGPS, "Y"})) {
        if (DBProjectVersionInfo* updated = RecordAt(db->m_versions, versionRow)) updated->startPage = ui.uiNumber;
      }
    }
  } else {
    PLOG(1, "[%s:%d] 프로젝트 버전 생성 실패\n");
  }
  m_tree.Expand(appItem);
  m_tree.Expand(versionItem);
  // As a double click on the new node would: the default screen opens. The
  // node is opened as it is, not found again under a point, which could miss it.
  m_wndProjectTree.UpdateSelectionViews();
  m_wndProjectTree.OpenSelectedNode();
}

// Reads the selected app's versions at most once. versionsLoaded becomes 1 after a successful
// read, or when the service reports DB_NOT_EXIST. Any other failure shows the error and leaves it
// unset, so a later call tries again. Every branch still expands the app and rebuilds the
// properties.
void CProjectWnd::OnProjectVersionListRead() {
  HTREEITEM appItem = nullptr;
  ProjectTreeItemData* app = m_wndProjectTree.GetSelectedNodeOfType(&appItem, NODE_APP);
  CDBManager* db = CDBManager::GetInstance();
  if (!app || !db || !RecordAt(db->m_projects, app->index)) return;
  if (db->m_projects[static_cast<size_t>(app->index)].versionsLoaded == 1) {
    PLOG_PLAIN(2, "프로젝트 버전이 이미 조회되어 있습니다.\n");
    return;
  }
  if (RunProjectJob(DBREQ_PROJECT_VERSION_LIST, {app->index, -1})) {
    // The read appends to the cache, which may hold a version made or read
    // before it: each version gets one node, on its row just read.
    std::unordered_map<int, size_t> lastRow;
    // Worked example: rows 2 and 5 both hold version seq 40 of this app. lastRow[40] ends as 5, so
    // only row 5 gets a node, and it gets none if the app node already has a seq 40 node.
    for (size_t i = 0; i < db->m_versions.size(); ++i)
      if (db->m_versions[i].projectSeq == app->nServerSeq) lastRow[db->m_versions[i].versionSeq] = i;
    for (size_t i = 0; i < db->m_versions.size(); ++i) {
      const DBProjectVersionInfo& version = db->m_versions[i];
      if (version.projectSeq != app->nServerSeq || lastRow[version.versionSeq] != i ||
          FindTreeItemBySeq(&m_tree, NODE_VERSION, version.versionSeq, appItem))
        continue;
      // The node's index is the cache row i. The deployed image is chosen when isDeploy is "Y".
      InsertItem(appItem, AnsiToWide(version.version), version.isDeploy == "Y" ? IMG_DEPLOYED : IMG_VERSION,
                 NODE_VERSION, static_cast<int>(i), version.versionSeq, 1);
    }
    db->m_projects[static_cast<size_t>(app->index)].versionsLoaded = 1;
  } else if (db->m_nLastError == DB_NOT_EXIST) {
    // No rows: the app has no versions, and that is read.
    db->m_projects[static_cast<size_t>(app->index)].versionsLoaded = 1;
  } else {
    db->ShowErrorMessage();
  }
  m_tree.Expand(appItem);
  m_wndProjectTree.InitProperty();
}

// Before the dialog, an unread version list is read, so the versions already on the service have
// their nodes. The app is selected first because the read works from the selection.
void CProjectWnd::OnAddVersionCreate() {
  HTREEITEM appItem = nullptr;
  ProjectTreeItemData* app = m_wndProjectTree.GetSelectedNodeOfType(&appItem, NODE_APP);
  CDBManager* db = CDBManager::GetInstance();
  if (!app || !db || !m_window || !RecordAt(db->m_projects, app->index)) return;
  if (db->m_projects[static_cast<size_t>(app->index)].versionsLoaded != 1) {
    m_tree.SelectItem(appItem);
    OnProjectVersionListRead();
  }
  CVersionNewDlg dialog(app->nServerSeq, app->index);
  if (m_window->RunVersionNewDialog(dialog) != pellora::ui::IDOK || db->m_versions.empty()) {
    PLOG(1, "[%s:%d] 프로젝트 버전 생성 실패\n");
    return;
  }
  const DBProjectVersionInfo& version = db->m_versions.back();
  // A node that already shows the new version's seq is reused and selected, instead of a second
  // one being inserted.
  HTREEITEM item = FindTreeItemBySeq(&m_tree, NODE_VERSION, version.versionSeq, appItem);
  if (!item)
    item = InsertItem(appItem, AnsiToWide(version.version), IMG_VERSION, NODE_VERSION,
                      LastIndex(db->m_versions.size()), version.versionSeq, 1);
  m_tree.SelectItem(item);
  m_wndProjectTree.InitProperty();
}

// Walks the rows that VersionScreenNodes chooses for the version, in its order. Each folder or
// screen node goes under the parent node it reports, or under the version when it reports none.
// Placed records each new node, so later children can find it as their parent.
void CProjectWnd::InsertScreenNodes(HTREEITEM versionItem, int projectSeq, int versionSeq) {
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return;
  // A child listed before its parent waits until the parent's node is
  // there, so a moved screen stays in its folder whatever the list order;
  // a child whose parent never appears goes under the version.
  // The cache may hold a screen made or read before this read: each gets
  // one node, on its row just read, and a screen already shown keeps its.
  VersionScreenNodes nodes(m_tree, versionItem, *db, projectSeq, versionSeq);
  for (size_t k = 0; k < nodes.Count(); ++k) {
    const size_t i = nodes.Row(k);
    const DBUIInfo& ui = db->m_uis[i];
    HTREEITEM parent = nodes.ParentNode(k);
    // Kind "F" is a folder: it gets the folder image and flag 1, while a screen gets flag 0.
    const bool folder = ui.kind == "F";
    const int seq = ui.uiSeq;  // the record is not read once the node is made
    nodes.Placed(k, InsertItem(parent ? parent : versionItem, AnsiToWide(ui.name), folder ? IMG_FOLDER : IMG_SCREEN,
                               NODE_SCREEN, static_cast<int>(i), seq, folder ? 1 : 0));
  }
}

// Acts only on a selected version node whose record exists. Once its screens are read, it just
// expands the whole subtree. Otherwise it lists them, builds their nodes and sets uisLoaded, so
// the job is not repeated.
void CProjectWnd::OnReadScreenList() {
  HTREEITEM versionItem = m_tree.GetSelectedItem();
  ProjectTreeItemData* versionNode = GetNodeData(m_tree, versionItem);
  CDBManager* db = CDBManager::GetInstance();
  if (!versionNode || versionNode->nodeType != NODE_VERSION || !db) return;
  DBProjectVersionInfo* version = RecordAt(db->m_versions, versionNode->index);
  if (!version) return;
  if (version->uisLoaded == 1) {
    ExpandTreeItemRecursive(&m_tree, versionItem);
    m_wndProjectTree.InitProperty();
    return;
  }
  const int projectSeq = version->projectSeq;
  const int versionSeq = version->versionSeq;
  // A failed job whose error is 122 still goes on: nodes are built from whatever the cache holds,
  // and the list is marked read. Any other failure shows the error and leaves uisLoaded unset.
  if (!RunProjectJob(DBREQ_UI_LIST, {projectSeq, versionSeq, versionNode->index, -1}) && db->m_nLastError != 122) {
    db->ShowErrorMessage();
    return;
  }
  InsertScreenNodes(versionItem, projectSeq, versionSeq);
  if (DBProjectVersionInfo* read = RecordAt(db->m_versions, versionNode->index)) read->uisLoaded = 1;
  ExpandTreeItemRecursive(&m_tree, versionItem);
  m_wndProjectTree.InitProperty();
}

// Creates a screen, or a folder when folder is TRUE, in the selected version. Version records with
// seq -1 are refused. Under a selected screen node, the dialog gets that record's depth plus one
// and its uiNumber as parent. For example, a folder of depth 2 and uiNumber 7 gives depth 3 and
// parent 7. Under the version node it gets depth 1 and parent 0.
void CProjectWnd::OnCreateScreenOrFolder(BOOL folder) {
  HTREEITEM selected = m_tree.GetSelectedItem();
  ProjectTreeItemData* data = GetNodeData(m_tree, selected);
  HTREEITEM versionItem = nullptr;
  ProjectTreeItemData* versionNode = data ? m_wndProjectTree.GetSelectedNodeOfType(&versionItem, NODE_VERSION) : nullptr;
  CDBManager* db = CDBManager::GetInstance();
  if (!versionNode || !db || !m_window) return;
  DBProjectVersionInfo* version = RecordAt(db->m_versions, versionNode->index);
  if (!version || version->projectSeq == -1 || version->versionSeq == -1) return;
  const int projectSeq = version->projectSeq;
  const int versionSeq = version->versionSeq;
  // A version whose screens were never read is read first, so the existing screens have nodes for
  // the parent lookup below. The selection and its data are then fetched again.
  if (data->nodeType == NODE_VERSION && version->uisLoaded != 1) {
    OnReadScreenList();
    selected = m_tree.GetSelectedItem();
    data = GetNodeData(m_tree, selected);
    if (!data) return;
  }
  int depth = 1;
  int parentUiNumber = 0;
  if (data->nodeType == NODE_SCREEN) {
    if (DBUIInfo* parent = RecordAt(db->m_uis, data->index)) {
      depth = parent->depth + 1;
      parentUiNumber = parent->uiNumber;
    }
  }
  CScreenNewDlg dialog(projectSeq, versionSeq, depth, parentUiNumber, folder);
  if (m_window->RunScreenNewDialog(dialog) != pellora::ui::IDOK || db->m_uis.empty()) return;
  const DBUIInfo ui = db->m_uis.back();
  const bool isFolder = ui.kind == "F";
  // The parent node comes from the new record's parentUiNumber, not from the selection. A number
  // with no node in the version's subtree leaves the new screen without a node.
  HTREEITEM parent = versionItem;
  if (ui.parentUiNumber != 0) {
    parent = VersionScreenNodes(m_tree, versionItem, *db, projectSeq, versionSeq).NodeOfNumber(ui.parentUiNumber);
    if (!parent) return;
  }
  HTREEITEM item = InsertItem(parent, AnsiToWide(ui.name), isFolder ? IMG_FOLDER : IMG_SCREEN, NODE_SCREEN,
                              LastIndex(db->m_uis.size()), ui.uiSeq, isFolder ? 1 : 0);
  m_tree.Expand(parent);
  m_tree.SelectItem(item);
  m_wndProjectTree.InitProperty();
}

// Without a user interface there is nobody to ask, and the deletion goes ahead. Otherwise only
// IDOK confirms, and the selected node's text is the caption.
bool CProjectWnd::ConfirmDelete(UINT stringId) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  if (ui && ui->IsLeftShiftDown()) return true;
  const std::wstring caption = m_tree.GetItemText(m_tree.GetSelectedItem());
  const std::wstring text = LoadLangString(stringId);
  const int answer = ui ? ui->MessageBox(text, caption, pellora::ui::MB_DELETING_QUESTION) : pellora::ui::IDOK;
  return answer == pellora::ui::IDOK;
}

// A negative versionSeq matches every version of the project. The app deletion passes -1 for that
// reason.
void CProjectWnd::CloseDocumentsOf(int projectSeq, int versionSeq) {
  CloseScreenDocumentsWhere([projectSeq, versionSeq](const CVerraneDoc& screen) {
    return screen.m_nProjectSeq == projectSeq && (versionSeq < 0 || screen.m_nVersionSeq == versionSeq);
  });
}

// Order: the service deletes first, and only on success are the app's documents closed, its node
// freed and its local image cache folder removed. Errors from the folder removal go into ignored
// instead of throwing.
void CProjectWnd::OnDeleteProject() {
  HTREEITEM item = m_tree.GetSelectedItem();
  ProjectTreeItemData* app = GetNodeData(m_tree, item);
  CDBManager* db = CDBManager::GetInstance();
  if (!app || app->nodeType != NODE_APP || !db || !ConfirmDelete(8132)) return;
  const int projectSeq = app->nServerSeq;
  if (!RunProjectJob(DBREQ_PROJECT_DELETE, {db->m_adminInfo.adminSeq, projectSeq})) {
    db->ShowErrorMessage();
    return;
  }
  CloseDocumentsOf(projectSeq, -1);
  DeleteTreeNode(item);
  std::error_code ignored;
  std::filesystem::remove_all(ImageCacheFolder(db->GetDataFolder(), projectSeq), ignored);
  m_wndProjectTree.InitProperty();
  if (m_window) m_window->InvalidateSubPanel();
}

void CProjectWnd::OnDeleteVersion() {
  HTREEITEM item = m_tree.GetSelectedItem();
  ProjectTreeItemData* versionNode = GetNodeData(m_tree, item);
  CDBManager* db = CDBManager::GetInstance();
  if (!versionNode || versionNode->nodeType != NODE_VERSION || !db || !ConfirmDelete(8138)) return;
  DBProjectVersionInfo* version = RecordAt(db->m_versions, versionNode->index);
  if (!version) return;
  const int projectSeq = version->projectSeq;
  const int versionSeq = version->versionSeq;
  // Screens close only once the service has agreed, so a refusal keeps
  // their unsaved edits.
  if (RunProjectJob(DBREQ_PROJECT_VERSION_DELETE, {db->m_adminInfo.adminSeq, projectSeq, versionSeq})) {
    CloseDocumentsOf(projectSeq, versionSeq);
    DeleteTreeNode(item);
    m_wndProjectTree.InitProperty();
  } else {
    db->ShowErrorMessage();
  }
  // The app panel is redrawn whether or not the deletion went through.
  if (m_window) m_window->InvalidateSubPanel();
}

// Deletes the selected screen or folder and every screen below it, one service job per node. total
// counts the node and its descendants, and done counts the jobs finished so far; both go to each
// job. For example, a folder holding two screens gives total 3, with done 0, 1 and 2. The first
// failure stops the walk and shows a message. All the nodes then stay in the tree, and the jobs
// already run are not undone.
void CProjectWnd::OnDeleteScreen() {
  HTREEITEM item = m_tree.GetSelectedItem();
  ProjectTreeItemData* data = GetNodeData(m_tree, item);
  if (!data || data->nodeType != NODE_SCREEN || !ConfirmDelete(8137)) return;
  const int total = CountDescendants(&m_tree, item) + 1;
  int done = 0;
  if (!DeleteScreenTree(item, total, &done)) {
    pellora::ui::AfxMessageBox(LoadLangString(8021));
    return;
  }
  DeleteTreeNode(item);
  m_wndProjectTree.InitProperty();
}

// Pre-order: the node itself is deleted before its children. A child that has children recurses,
// and a leaf is deleted directly.
BOOL CProjectWnd::DeleteScreenTree(HTREEITEM item, int total, int* done) {
  if (!ScreenDelete(item, total, done)) return FALSE;
  for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child)) {
    const BOOL ok = m_tree.ItemHasChildren(child) ? DeleteScreenTree(child, total, done) : ScreenDelete(child, total, done);
    if (!ok) return FALSE;
  }
  return TRUE;
}

// Fails without a job when the node's cached record is missing. After a successful job, the record
// is blanked (empty name, seq -1) rather than removed, so other nodes' row indexes stay valid. The
// screen's open documents then close unsaved.
BOOL CProjectWnd::ScreenDelete(HTREEITEM item, int total, int* done) {
  ProjectTreeItemData* data = GetNodeData(m_tree, item);
  CDBManager* db = CDBManager::GetInstance();
  DBUIInfo* ui = data && db ? RecordAt(db->m_uis, data->index) : nullptr;
  if (!ui) return FALSE;
  const int uiSeq = ui->uiSeq;
  if (!RunProjectJob(DBREQ_UI_DELETE_ITEM,
                     {ui->projectSeq, ui->versionSeq, uiSeq, ui->uiNumber, ui->kind, total, *done})) {
    PLOG_PLAIN(1, "화면 삭제 실패.\n");
    return FALSE;
  }
  ++*done;
  if (DBUIInfo* deleted = db->FindUIBySeq(uiSeq)) {
    deleted->name.clear();
    deleted->uiSeq = -1;
  }
  CloseScreenDocument(uiSeq);
  return TRUE;
}
