/*
 * Builds and keeps the project pane's tree. Each tree item carries node data allocated from
 * m_store, and releasing that data first calls the tree control's ForgetData, so the control holds
 * no pointer past the release. ReadProjectList rebuilds the account and app levels from the
 * service's list. The add, rename and remove helpers keep single screen items in step with the
 * server record and close the documents of removed screens. Clearing always deletes the tree items
 * before the store is released, while the context menu and OnCommand route node commands to the
 * pane's handlers and the sub tree lists the selected screen's resolutions.
 */
#include "panes/core/ProjectWnd.h"

#include <vector>

#include "appbase/CommandIds.h"
#include "appbase/DisplayTexts.h"
#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "appbase/OwnerDrawMenu.h"
#include "platform/text/TextFunctions.h"
#include "document/ScreensBeforeWorks.h"
#include "document/VerraneDoc.h"
#include "server/ProjectJobs.h"
#include "server/ProjectTreeLookups.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "works/WorkManagerDlg.h"

CProjectWnd::CProjectWnd(CTreeCtrl& tree) : m_tree(tree), m_wndProjectTree(tree, *this), m_wndSubTree(*this) {
  // The hook runs for each data block the store releases, so the tree control can drop any pointer
  // it keeps to that block.
  m_store.onRelease = [this](ProjectTreeItemData* data) { m_wndProjectTree.ForgetData(data); };
  // The pane's selection interface answers document queries for the selected seq and resolution.
  SetDocumentUi(&m_selectionUi);
}

CProjectWnd::~CProjectWnd() {
  // Unregistered only while it is still the registered one, so another pane's registration is left
  // in place.
  if (&GetDocumentUi() == &m_selectionUi) SetDocumentUi(nullptr);
  // The hook is dropped before the final release, so teardown does not call back into the tree
  // control.
  m_store.onRelease = nullptr;
  m_tree.DeleteAllItems();
  m_store.ReleaseAll();
}

HTREEITEM CProjectWnd::InsertItem(HTREEITEM parent, const std::wstring& text, int image, int nodeType, int index,
                                  int seq, int flag) {
  HTREEITEM item = m_tree.InsertItem(text, image, image, parent);
  if (!item) return nullptr;
  // index is the node's row in the record's list and seq its server seq; if allocation fails, the
  // item stays in the tree without data.
  ProjectTreeItemData* data = m_store.Allocate(ProjectTreeItemData{nodeType, index, seq, flag});
  if (!data) {
    PLOG(1, "[%s:%d] %s\n", "out of memory");
    return item;
  }
  m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(data));
  return item;
}

// Depth-first: each item's data goes back to the store and its item data is zeroed before its
// children are visited.
void CProjectWnd::FreeItemDataTree(HTREEITEM item) {
  if (!item) return;
  m_store.Release(GetNodeData(m_tree, item));
  m_tree.SetItemData(item, 0);
  for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child))
    FreeItemDataTree(child);
}

void CProjectWnd::DeleteTreeNode(HTREEITEM item) {
  if (!item) return;
  // Data is freed while the item and its children still exist, because deleting the item first
  // would lose the handles needed to reach them.
  FreeItemDataTree(item);
  m_tree.DeleteItem(item);
}

void CProjectWnd::Clear() {
  m_tree.DeleteAllItems();
  m_store.ReleaseAll();
  m_wndSubTree.DeleteAllItems();
  // ResetState follows the release, clearing the tree control's own state for the emptied tree.
  m_wndProjectTree.ResetState();
  if (m_window) m_window->InvalidateSubPanel();
}

void CProjectWnd::ReadProjectList() {
  // The tree stays hidden during the rebuild and is shown again once the apps are inserted.
  m_tree.Show(false);
  m_tree.DeleteAllItems();
  m_store.ReleaseAll();
  m_wndSubTree.DeleteAllItems();
  m_wndProjectTree.ResetState();
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return;
  std::wstring account = AnsiToWide(db->m_loginInfo.id);
  const std::wstring kind = GetAccountKindText(db->m_adminInfo.accountKind);
  // The account node reads as the login id with the kind text in parentheses, or the plain id when
  // the kind is unknown.
  if (!kind.empty()) account += L"(" + kind + L")";
  HTREEITEM accountItem = InsertItem(nullptr, account, IMG_ACCOUNT, NODE_ACCOUNT, 0, 0, 0);
  // A failed list read is only logged; the apps come from whatever m_projects then holds, each
  // with row i as index, its projectSeq as seq and flag 1.
  if (!RunProjectJob(DBREQ_PROJECT_LIST, {})) PLOG_PLAIN(1, "프로젝트 목록를 조회 실패\n");
  for (size_t i = 0; i < db->m_projects.size(); ++i)
    InsertItem(accountItem, AnsiToWide(db->m_projects[i].name), IMG_APP, NODE_APP, static_cast<int>(i),
               db->m_projects[i].projectSeq, 1);
  m_tree.Expand(accountItem);
  m_tree.Show(true);
  m_bLoaded = TRUE;
  ShowLoadedState();
}

void CProjectWnd::ShowLoadedState() {
  if (m_window) m_window->ShowLoadedState(m_bLoaded != FALSE);
}

void CProjectWnd::AddCreatedScreenItem(int versionSeq) {
  HTREEITEM parent = FindTreeItemBySeq(&m_tree, NODE_VERSION, versionSeq, m_tree.GetRootItem());
  CDBManager* db = CDBManager::GetInstance();
  if (!parent || !db || db->m_uis.empty()) return;
  // The new screen is taken to be the last row of m_uis, so its index is the size minus one; the
  // item is then selected and its properties built.
  const DBUIInfo& ui = db->m_uis.back();
  HTREEITEM item = InsertItem(parent, AnsiToWide(ui.name), IMG_SCREEN, NODE_SCREEN,
                              static_cast<int>(db->m_uis.size()) - 1, ui.uiSeq, 0);
  m_tree.SelectItem(item);
  m_wndProjectTree.InitProperty();
}

void CProjectWnd::RenameScreenItem(int versionSeq, int uiSeq, const std::wstring& name) {
  HTREEITEM item = FindScreenItem(&m_tree, versionSeq, uiSeq);
  const ProjectTreeItemData* data = item ? GetNodeData(m_tree, item) : nullptr;
  // The text changes only for a node that reports IsScreen.
  if (data && data->IsScreen()) m_tree.SetItemText(item, name);
}

void CProjectWnd::RemoveScreenItem(int versionSeq, int uiSeq) {
  // The document is closed even when no tree item is found.
  if (HTREEITEM item = FindScreenItem(&m_tree, versionSeq, uiSeq)) DeleteTreeNode(item);
  CloseScreenDocument(uiSeq);
}

void CProjectWnd::CloseScreenDocument(int uiSeq) {
  CloseScreenDocumentsWhere([uiSeq](const CVerraneDoc& screen) { return screen.m_nUISeq == uiSeq; });
}

void CProjectWnd::CloseScreenDocumentsWhere(const std::function<bool(const CVerraneDoc&)>& gone) {
  CDocTemplate* docTemplate = GetFirstDocTemplate();
  if (!docTemplate) return;
  // Every tab of it, at any resolution, closes without the save question:
  // the screen is gone. The list is copied as closing changes it.
  const std::vector<CDocument*> documents = docTemplate->GetDocuments();
  for (CDocument* document : documents) {
    // Only screen documents are tested; other documents of the template stay open.
    auto* screen = dynamic_cast<CVerraneDoc*>(document);
    if (screen && gone(*screen)) docTemplate->CloseDocument(screen);
  }
}

int CProjectWnd::SelectionUi::GetSelectedTreeSeq() {
  ProjectTreeItemData* data = m_pane.m_wndProjectTree.GetSelectedNodeData();
  // -1 when nothing is selected.
  return data ? data->nServerSeq : -1;
}

int CProjectWnd::SelectionUi::GetSelectedResolution() { return m_pane.m_wndSubTree.GetSelectedResolution(); }

void CProjectWnd::SelectionUi::RunWorkManager(int projectIndex, int versionSeq, int uiSeq, BYTE oneComponent,
                                              const std::wstring& componentId) {
  WorkManagerDlg dialog;
  // A nonzero oneComponent presets the dialog on one component; otherwise only the app row is set.
  if (oneComponent)
    dialog.PresetComponent(projectIndex, versionSeq, uiSeq, componentId);
  else
    dialog.m_nProjectIndex = projectIndex;
  dialog.DoModal();
}

void CProjectWnd::OnWorkManager() {
  WorkManagerDlg dialog;
  HTREEITEM app = m_wndProjectTree.GetAncestorOfType(m_tree.GetSelectedItem(), NODE_APP);
  const ProjectTreeItemData* data = GetNodeData(m_tree, app);
  // data->index is the app's row in m_projects, which the dialog takes as its project index; with
  // no app, -1 goes to the save step.
  if (data) dialog.m_nProjectIndex = data->index;
  // Its saves store the works table whole: the open screens go first, so
  // the stored components bear the IDs the works name.
  if (!SaveOpenScreensOfApp(GetFirstDocTemplate(), data ? data->nServerSeq : -1)) return;
  dialog.DoModal();
}

int CProjectWnd::GetSelectedProjectResolution() {
  ProjectTreeItemData* app = m_wndProjectTree.GetSelectedNodeOfType(nullptr, NODE_APP);
  CDBManager* db = CDBManager::GetInstance();
  // Returns 0 when no app is found or its row lies outside m_projects.
  if (!app || !db || app->index < 0 || app->index >= static_cast<int>(db->m_projects.size())) return 0;
  return db->m_projects[static_cast<size_t>(app->index)].basicResolution;
}

void CProjectWnd::ShowServiceCodeItem(int projectSeq) {
  // Seqs below 1 show as 0; for example, -1 gives the label text followed by " 0".
  m_wndSubTree.InsertItem(LoadLangString(7599) + L" " + std::to_wstring(projectSeq < 1 ? 0 : projectSeq), 0);
  if (m_window) m_window->InvalidateSubPanel();
}

void CProjectWnd::FillScreenResolutionList(ProjectTreeItemData* screenNode) {
  // m_bShown is false while the list is refilled and becomes true only after a full fill; the
  // early return leaves it false and the list empty.
  m_wndSubTree.m_bShown = false;
  m_wndSubTree.DeleteAllItems();
  ProjectTreeItemData* app = m_wndProjectTree.GetSelectedNodeOfType(nullptr, NODE_APP);
  CDBManager* db = CDBManager::GetInstance();
  if (!app || !db || !screenNode || screenNode->index < 0 || screenNode->index >= static_cast<int>(db->m_uis.size()))
    return;
  // The row is copied by value before the resolution list is read.
  const DBUIInfo ui = db->m_uis[static_cast<size_t>(screenNode->index)];
  ShowServiceCodeItem(app->nServerSeq);
  // On a successful read, each resolution's position is its item value; on failure, the app's
  // basic resolution is the only entry.
  if (db->GetUIResolutionList(ui.projectSeq, ui.versionSeq, ui.uiSeq)) {
    for (size_t i = 0; i < db->m_uiResolutions.size(); ++i)
      m_wndSubTree.InsertItem(GetResolutionText(db->m_uiResolutions[i]), static_cast<int>(i));
  } else if (app->index >= 0 && app->index < static_cast<int>(db->m_projects.size())) {
    m_wndSubTree.InsertItem(GetResolutionText(db->m_projects[static_cast<size_t>(app->index)].basicResolution), 0);
  }
  m_wndSubTree.OnSetFocus();
  m_wndSubTree.m_bShown = true;
  m_bLoaded = TRUE;
  ShowLoadedState();
  if (m_window) m_window->InvalidateSubPanel();
}

void CProjectWnd::OnContextMenu(int screenX, int screenY, int clientX, int clientY) {
  // A right click first selects the item under the cursor, so the menu and the rebuilt properties
  // refer to that item.
  HTREEITEM item = m_tree.HitTest(clientX, clientY);
  if (!item) return;
  m_tree.SelectItem(item);
  ProjectTreeItemData* data = GetNodeData(m_tree, item);
  if (!data) return;
  static const UINT kAccount[] = {ID_PROJECT_CREATE};
  // In these id lists a 0 marks a separator.
  static const UINT kApp[] = {ID_PROJECT_VERSION_READ, ID_PROJECT_VERSION_CREATE, 0, ID_PROJECT_DELETE};
  static const UINT kVersion[] = {ID_SCREEN_LIST_READ, ID_VERSION_SCREEN_CREATE, ID_VERSION_FOLDER_CREATE, 0,
                                  ID_VERSION_DELETE};
  static const UINT kScreen[] = {ID_SCREEN_SCREEN_CREATE, ID_SCREEN_FOLDER_CREATE, 0, ID_SCREEN_DELETE};
  struct Entry {
    UINT id;
    UINT text;
  };
  static const Entry kTexts[] = {{ID_PROJECT_CREATE, 7239},      {ID_PROJECT_VERSION_READ, 7245},
                                 {ID_PROJECT_VERSION_CREATE, 7246}, {ID_PROJECT_DELETE, 7247},
                                 {ID_SCREEN_LIST_READ, 7240},     {ID_VERSION_SCREEN_CREATE, 7241},
                                 {ID_VERSION_FOLDER_CREATE, 7242}, {ID_VERSION_DELETE, 7243},
                                 {ID_SCREEN_SCREEN_CREATE, 7241}, {ID_SCREEN_FOLDER_CREATE, 7242},
                                 {ID_SCREEN_DELETE, 7577}};
  const UINT* ids = nullptr;
  size_t count = 0;
  switch (data->nodeType) {
    case NODE_ACCOUNT: ids = kAccount, count = std::size(kAccount); break;
    case NODE_APP: ids = kApp, count = std::size(kApp); break;
    case NODE_VERSION: ids = kVersion, count = std::size(kVersion); break;
    case NODE_SCREEN: ids = kScreen, count = std::size(kScreen); break;
    default: return;
  }
  pellora::ui::Menu menu;
  for (size_t i = 0; i < count; ++i) {
    if (ids[i] == 0) {
      AppendOwnerDrawItem(menu, L"", -1, -1, pellora::ui::MF_SEPARATOR);
      continue;
    }
    // Each id's text comes from kTexts; screen and folder creation share texts 7241 and 7242
    // between the version and screen menus.
    for (const Entry& entry : kTexts)
      if (entry.id == ids[i]) AppendOwnerDrawItem(menu, L"", -1, static_cast<int>(entry.text), ids[i]);
  }
  if (!TrackOwnerDrawMenu(menu, screenX, screenY)) PLOG_PLAIN(1, "팝업 메뉴를 표시하지 못했습니다.");
  // Once the menu closes, the properties are rebuilt for the item the click selected.
  m_wndProjectTree.InitProperty();
}

void CProjectWnd::PostDeleteSelectedNode() {
  // Without a window nothing is posted.
  if (m_window) m_window->PostDeleteSelectedNode();
}

void CProjectWnd::PostRefreshProperty() {
  if (m_window) m_window->PostRefreshProperty();
}

// Account nodes and any other kinds are ignored; each handler acts on the current selection.
void CProjectWnd::OnDeleteSelectedNode() {
  ProjectTreeItemData* data = m_wndProjectTree.GetSelectedNodeData();
  if (!data) return;
  switch (data->nodeType) {
    case NODE_APP: OnDeleteProject(); break;
    case NODE_VERSION: OnDeleteVersion(); break;
    case NODE_SCREEN: OnDeleteScreen(); break;
    default: break;
  }
}

// Returns true for each handled id and false otherwise. Paired ids share a handler, and screen
// creation passes FALSE while folder creation passes TRUE.
bool CProjectWnd::OnCommand(UINT id) {
  switch (id) {
    case ID_PROJECT_CREATE:
    case ID_NEW_APP: OnAddProjectCreate(); return true;
    case ID_PROJECT_VERSION_READ: OnProjectVersionListRead(); return true;
    case ID_PROJECT_VERSION_CREATE: OnAddVersionCreate(); return true;
    case ID_PROJECT_DELETE: OnDeleteProject(); return true;
    case ID_SCREEN_LIST_READ: OnReadScreenList(); return true;
    case ID_VERSION_SCREEN_CREATE:
    case ID_SCREEN_SCREEN_CREATE: OnCreateScreenOrFolder(FALSE); return true;
    case ID_VERSION_FOLDER_CREATE:
    case ID_SCREEN_FOLDER_CREATE: OnCreateScreenOrFolder(TRUE); return true;
    case ID_VERSION_DELETE: OnDeleteVersion(); return true;
    case ID_SCREEN_DELETE: OnDeleteScreen(); return true;
    default: return false;
  }
}
