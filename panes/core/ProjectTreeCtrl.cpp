/*
 * Handles the project tree's selection, opening and drag-and-drop. Each tree item carries node
 * data with a type, a server seq and an index into the manager's cached record lists, and RecordAt
 * checks that index before use. Selection changes go through UpdateSelectionViews, which rebuilds
 * the property rows and the app panel only when the node or screen really changed, as remembered
 * in m_pLastPropertyNode and m_nLastSubPanelScreenSeq. ResetState and ForgetData clear that
 * memory. Opening a node loads the app's table list and resources, reads versions or screens, and
 * opens a screen document at the app's basic resolution.
 */
#include "panes/core/ProjectTreeCtrl.h"

#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "document/ScreenDocuments.h"
#include "document/VerraneDoc.h"
#include "panes/core/ProjectRecords.h"
#include "panes/core/ProjectWnd.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/ProjectJobs.h"
#include "server/ProjectTreeLookups.h"

CProjectTreeCtrl::CProjectTreeCtrl(CTreeCtrl& tree, CProjectWnd& pane) : m_tree(tree), m_pane(pane) {}

// The property grid is released from this owner so it keeps no pointer to a destroyed tree.
CProjectTreeCtrl::~CProjectTreeCtrl() {
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface())
    if (pellora::ui::PropertyGrid* grid = ui->GetPropertyGrid()) grid->ReleaseOwner(this);
}

// The search starts at the selection itself and walks up through parents to the first node of the
// wanted type. A selected account node answers null at once. When found, *outItem is the matching
// item; otherwise it is the last item looked at.
ProjectTreeItemData* CProjectTreeCtrl::GetSelectedNodeOfType(HTREEITEM* outItem, int nodeType) {
  HTREEITEM item = m_tree.GetSelectedItem();
  if (outItem) *outItem = item;
  if (!item) return nullptr;
  ProjectTreeItemData* data = GetNodeData(m_tree, item);
  if (!data || data->nodeType == NODE_ACCOUNT) return nullptr;
  while (item) {
    if (outItem) *outItem = item;
    data = GetNodeData(m_tree, item);
    if (!data) return nullptr;
    if (data->nodeType == nodeType) return data;
    item = m_tree.GetParentItem(item);
  }
  return nullptr;
}

// Unlike the selection search, this starts at the given item, and only that item stops the walk
// for being an account. Asking for NODE_VERSION from a version item returns the item itself.
HTREEITEM CProjectTreeCtrl::GetAncestorOfType(HTREEITEM item, int nodeType) {
  ProjectTreeItemData* data = GetNodeData(m_tree, item);
  if (!data) return nullptr;
  if (data->nodeType == nodeType) return item;
  if (data->nodeType == NODE_ACCOUNT) return nullptr;
  for (item = m_tree.GetParentItem(item); item; item = m_tree.GetParentItem(item)) {
    data = GetNodeData(m_tree, item);
    if (!data) return nullptr;
    if (data->nodeType == nodeType) return item;
  }
  return nullptr;
}

ProjectTreeItemData* CProjectTreeCtrl::GetSelectedNodeData() { return GetNodeData(m_tree, m_tree.GetSelectedItem()); }

void CProjectTreeCtrl::OnLButtonDown(int x, int y) {
  m_tree.SelectItem(m_tree.HitTest(x, y));
  UpdateSelectionViews();
}

void CProjectTreeCtrl::OnKeyUp(int virtualKey) {
  // Home, End, Page keys and a typed letter move the selection too.
  if ((virtualKey >= VK_LEFT && virtualKey <= VK_DOWN) || SelectionLeftTheRows()) UpdateSelectionViews();
}

void CProjectTreeCtrl::OnSelectionChanged() {
  if (SelectionLeftTheRows()) UpdateSelectionViews();
}

// True when a node is selected and it is not the one whose property rows are shown; no selection
// answers false.
bool CProjectTreeCtrl::SelectionLeftTheRows() {
  ProjectTreeItemData* data = GetSelectedNodeData();
  return data && data != m_pLastPropertyNode;
}

// Only Delete is handled, and the deletion is posted to the pane rather than done inside the key
// handler.
bool CProjectTreeCtrl::OnKeyDown(int virtualKey) {
  if (virtualKey != VK_DELETE) return false;
  m_pane.PostDeleteSelectedNode();
  return true;
}

// Property rows are rebuilt only for a different node. A non-screen node empties the app panel and
// resets the remembered screen, so reselecting a screen refills it; except on an account, the
// panel then shows the enclosing app's service code, or 0 when there is none.
void CProjectTreeCtrl::UpdateSelectionViews() {
  ProjectTreeItemData* data = GetSelectedNodeData();
  if (!data) return;
  if (data != m_pLastPropertyNode) {
    InitProperty();
    m_pLastPropertyNode = data;
  }
  if (!data->IsScreen()) {
    m_pane.GetSubPanel().DeleteAllItems();
    m_nLastSubPanelScreenSeq = -1;
    if (data->nodeType != NODE_ACCOUNT) {
      ProjectTreeItemData* app = GetSelectedNodeOfType(nullptr, NODE_APP);
      m_pane.ShowServiceCodeItem(app ? app->nServerSeq : 0);
    }
    m_tree.SetFocus();
    return;
  }
  // The resolution list is refilled only for a different screen seq, so reselecting the same
  // screen keeps the panel's chosen row.
  if (data->nServerSeq != m_nLastSubPanelScreenSeq) {
    InitProjectSubWndTree(data);
    m_nLastSubPanelScreenSeq = data->nServerSeq;
  }
  m_tree.SetFocus();
}

void CProjectTreeCtrl::OnLButtonDblClk(int x, int y) {
  PLOG(2, "[%s:%d] 왼버튼 더블클릭\n");
  m_tree.SelectItem(m_tree.HitTest(x, y));
  OpenSelectedNode();
}

// The steps run in order: bold the app, load its table list, reinitialize resources if the app
// changed, read versions or screens, then expand or open.
void CProjectTreeCtrl::OpenSelectedNode() {
  HTREEITEM item = m_tree.GetSelectedItem();
  ProjectTreeItemData* data = GetNodeData(m_tree, item);
  if (!data) return;
  MarkCurrentApp(item);
  if (data->nodeType == NODE_ACCOUNT) return;
  ProjectTreeItemData* app = GetSelectedNodeOfType(nullptr, NODE_APP);
  if (!app) return;
  // An app with seq -1 gets no table list load.
  if (app->nServerSeq != -1) LoadTableList(app->nServerSeq);
  // Resources are rebuilt only when the app differs from the last one opened; mouse messages
  // queued during that work are then discarded.
  if (app->nServerSeq != m_nPreviousSelectedProjectSeq) {
    InitResource(app);
    m_nPreviousSelectedProjectSeq = app->nServerSeq;
    FlushMouseMessages();
  }
  // The selection is fetched again after the loading steps instead of reusing the earlier pointer.
  data = GetSelectedNodeData();
  if (!data || !m_bHasMainWindow) return;
  CDBManager* db = CDBManager::GetInstance();
  if (data->nodeType == NODE_APP || data->nodeType == NODE_VERSION) {
    const bool appNode = data->nodeType == NODE_APP;
    if (appNode)
      m_pane.OnProjectVersionListRead();
    else
      m_pane.OnReadScreenList();
    // After error 122 the message joins the string for the node's kind with string 8084; the
    // handling still goes on.
    if (db && db->m_nLastError == 122)
      pellora::ui::AfxMessageBox(LoadLangString(appNode ? 7022 : 7042) + LoadLangString(8084));
  }
  // A node with flag 1 is expanded rather than opened.
  if (data->flag == 1) {
    m_tree.Expand(m_tree.GetSelectedItem());
    return;
  }
  if (data->nodeType == NODE_SCREEN) OpenScreen();
}

// Needs a main window, a selected node, and both a version and an app above it. A document already
// open for this screen at the app's basic resolution is activated and returned instead of opening
// a second one.
CDocument* CProjectTreeCtrl::OpenScreen() {
  ProjectTreeItemData* screen = GetSelectedNodeData();
  if (!m_bHasMainWindow || !screen) return nullptr;
  ProjectTreeItemData* version = GetSelectedNodeOfType(nullptr, NODE_VERSION);
  ProjectTreeItemData* app = version ? GetSelectedNodeOfType(nullptr, NODE_APP) : nullptr;
  if (!app) return nullptr;
  CDBManager* db = CDBManager::GetInstance();
  DBProjectInfo* appRecord = db ? RecordAt(db->m_projects, app->index) : nullptr;
  // The screen opens at the app's basic resolution, so that is where an
  // open copy is looked for, whatever row the app panel shows.
  if (CVerraneDoc* open = appRecord ? FindScreenDocument(screen->nServerSeq, appRecord->basicResolution) : nullptr) {
    if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface()) ui->ActivateDocumentWindow(*open);
    return open;
  }
  CDocTemplate* docTemplate = GetFirstDocTemplate();
  // A document that is not a CVerraneDoc is returned as is, and missing records leave the new
  // document open without screen info.
  CDocument* opened = docTemplate ? docTemplate->OpenDocumentFile(nullptr) : nullptr;
  auto* document = dynamic_cast<CVerraneDoc*>(opened);
  if (!document) return opened;
  DBUIInfo* ui = db ? RecordAt(db->m_uis, screen->index) : nullptr;
  DBProjectVersionInfo* versionRecord = db ? RecordAt(db->m_versions, version->index) : nullptr;
  if (!ui || !appRecord || !versionRecord) return document;
  document->SetScreenInfo(app->index, version->nServerSeq, app->nServerSeq, screen->nServerSeq, screen->index,
                          AnsiToWide(versionRecord->version), AnsiToWide(ui->name));
  // The component list takes the size that SetResolution returned, so the document and the list
  // agree on the screen's dimensions.
  const CVerraneDoc::ScreenSize size = document->SetResolution(appRecord->basicResolution);
  if (document->m_pComponentList) {
    document->m_pComponentList->screenWidth = size.width;
    document->m_pComponentList->screenHeight = size.height;
  }
  document->UpdateTitle();
  if (!document->LoadXml()) {
    // A screen the service would not give is not left open half-built.
    docTemplate->CloseDocument(document);
    return nullptr;
  }
  // Full screen, layout, property rows and repaint follow the load, because they depend on what
  // LoadXml read.
  if (auto* canvas = dynamic_cast<ActiveCanvas*>(document->GetView())) {
    canvas->SetFullScreen(document->m_bFullScreen);
    canvas->RecalcLayout();
    // The page was shown before the screen was known: its rows come now.
    canvas->InitProperty();
    canvas->Invalidate();
  }
  // The callback runs only for a fully loaded screen.
  if (onScreenOpened) onScreenOpened(*document);
  return document;
}

// Only app nodes are marked. Among the app children of the enclosing account, this one turns bold
// and any other bold one is cleared; with no account ancestor, the loop never runs.
void CProjectTreeCtrl::MarkCurrentApp(HTREEITEM item) {
  ProjectTreeItemData* data = GetNodeData(m_tree, item);
  if (!data || data->nodeType != NODE_APP) return;
  HTREEITEM account = GetAncestorOfType(item, NODE_ACCOUNT);
  for (HTREEITEM child = m_tree.GetChildItem(account); account && child; child = m_tree.GetNextSiblingItem(child)) {
    ProjectTreeItemData* childData = GetNodeData(m_tree, child);
    if (!childData || childData->nodeType != NODE_APP) continue;
    if (child == item)
      m_tree.SetItemState(child, TVIS_BOLD, TVIS_BOLD);
    else if (m_tree.GetItemState(child, TVIS_BOLD))
      m_tree.SetItemState(child, 0, TVIS_BOLD);
  }
}

// A failed load only shows a message, and opening carries on.
void CProjectTreeCtrl::LoadTableList(int projectSeq) {
  if (!RunProjectJob(DBREQ_TABLE_LIST, {projectSeq})) pellora::ui::AfxMessageBox(LoadLangString(8143));
}

void CProjectTreeCtrl::InitResource(ProjectTreeItemData* appNode) {
  PLOG(2, "[%s:%d] 리소스창을 초기화\n");
  if (onInitResource) onInitResource(appNode);
}

// The panel keeps a copy of the node data, not a pointer to it.
void CProjectTreeCtrl::InitProjectSubWndTree(ProjectTreeItemData* screenNode) {
  PLOG(2, "[%s:%d] 프로젝트 서브창 설정\n");
  m_pane.GetSubPanel().m_node = *screenNode;
  m_pane.FillScreenResolutionList(screenNode);
}

// A drop is allowed onto any node except an account or an app, and only within the dragged item's
// own version. It is also refused for the item itself and for any target that IsDescendantItem
// relates to it.
bool CProjectTreeCtrl::CanDrop(HTREEITEM dragged, HTREEITEM target) {
  if (!dragged || !target || dragged == target) return false;
  ProjectTreeItemData* data = GetNodeData(m_tree, target);
  if (!data || data->nodeType == NODE_ACCOUNT || data->nodeType == NODE_APP) return false;
  HTREEITEM draggedVersion = GetAncestorOfType(dragged, NODE_VERSION);
  HTREEITEM targetVersion = GetAncestorOfType(target, NODE_VERSION);
  if (!draggedVersion || draggedVersion != targetVersion) return false;
  return !IsDescendantItem(&m_tree, dragged, target);
}

// The subtree is copied under the target before the service is told, so a refusal only removes the
// copy and leaves the tree as it was. The cached record and the original item change only after
// success. A screen target at depth 2 with uiNumber 7 gives depth 3 and parent 7, while a version
// target gives depth 1 and parent 0.
bool CProjectTreeCtrl::DropItem(HTREEITEM dragged, HTREEITEM target) {
  if (!CanDrop(dragged, target)) return false;
  CDBManager* db = CDBManager::GetInstance();
  ProjectTreeItemData* draggedData = GetNodeData(m_tree, dragged);
  ProjectTreeItemData* targetData = GetNodeData(m_tree, target);
  ProjectTreeItemData* version = GetNodeData(m_tree, GetAncestorOfType(dragged, NODE_VERSION));
  ProjectTreeItemData* app = GetNodeData(m_tree, GetAncestorOfType(dragged, NODE_APP));
  DBUIInfo* draggedRecord = db && draggedData ? RecordAt(db->m_uis, draggedData->index) : nullptr;
  if (!draggedRecord || !version || !app) return false;
  // Under a screen or folder one level below it; directly under the
  // version at depth 1, as creation places it.
  int depth = 1;
  int parentUiNumber = 0;
  if (targetData->nodeType == NODE_SCREEN) {
    DBUIInfo* targetRecord = RecordAt(db->m_uis, targetData->index);
    if (!targetRecord) return false;
    depth = targetRecord->depth + 1;
    parentUiNumber = targetRecord->uiNumber;
  }
  HTREEITEM copy = CopyTreeItem(&m_tree, dragged, target);
  if (!copy) return false;
  if (!db->SetUIUpdateMove(app->nServerSeq, version->nServerSeq, draggedData->nServerSeq, depth, parentUiNumber)) {
    m_tree.DeleteItem(copy);
    return false;
  }
  draggedRecord->depth = depth;
  draggedRecord->parentUiNumber = parentUiNumber;
  m_tree.SelectItem(copy);
  // The item data lives on in the copy.
  m_tree.DeleteItem(dragged);
  m_tree.Expand(target);
  return true;
}

// After a rebuild this makes the next selection refresh everything and the next open reinitialize
// the resources.
void CProjectTreeCtrl::ResetState() {
  m_nPreviousSelectedProjectSeq = -1;
  m_nLastSubPanelScreenSeq = -1;
  m_pLastPropertyNode = nullptr;
}

// This must run before node data is freed, so that a later node allocated at the same address is
// not taken for the one whose rows are shown.
void CProjectTreeCtrl::ForgetData(ProjectTreeItemData* data) {
  if (m_pLastPropertyNode == data) m_pLastPropertyNode = nullptr;
}
