/*
 * Drives the tree of projects, versions and screens in the works manager. InsertItem gives each
 * tree item a ProjectTreeItemData from m_store, which DeleteAllItems releases together with the
 * items. A single click posts a refresh to the owning dialog when the selected node changes, and a
 * double click opens the node. Opening a version loads its screens once from the database manager,
 * nesting each one under its folder, before the tree is expanded.
 */
#include "works/ProjectWorkTreeCtrl.h"

#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/DBErrorCode.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/ProjectJobs.h"
#include "server/ProjectTreeLookups.h"
#include "works/WorkManagerDlg.h"

HTREEITEM CProjectWorkTreeCtrl::InsertItem(HTREEITEM parent, const std::wstring& text, int image, int nodeType,
                                           int index, int seq, int flag) {
  HTREEITEM item = m_tree->InsertItem(text, image, image, parent);
  if (!item) return nullptr;
  // If no data can be allocated, the item is still returned, but without item data.
  ProjectTreeItemData* data = m_store.Allocate({nodeType, index, seq, flag});
  if (!data) {
    PLOG(2, "[%s:%d] %s\n", "out of memory");
    return item;
  }
  m_tree->SetItemData(item, reinterpret_cast<DWORD_PTR>(data));
  return item;
}

void CProjectWorkTreeCtrl::DeleteAllItems() {
  m_tree->DeleteAllItems();
  m_store.ReleaseAll();
  // The last selection points into the released store, so it is cleared along with the items.
  m_pLastSelected = nullptr;
}

void CProjectWorkTreeCtrl::OnLButtonDown(int x, int y) {
  HTREEITEM item = m_tree->HitTest(x, y);
  if (item) m_tree->SelectItem(item);
  const ProjectTreeItemData* data = GetNodeData(*m_tree, m_tree->GetSelectedItem());
  // A refresh is posted only when the clicked node differs from the last one, so clicking the same
  // node again posts nothing.
  if (data && data != m_pLastSelected) {
    m_dialog.PostMessage(WorkManagerDlg::WM_WORKS_REFRESH, 0, 0);
    m_pLastSelected = data;
  }
}

void CProjectWorkTreeCtrl::OnLButtonDblClk(int x, int y) {
  HTREEITEM item = m_tree->HitTest(x, y);
  if (!item) return;
  m_tree->SelectItem(item);
  OpenItem();
}

void CProjectWorkTreeCtrl::OpenItem() {
  HTREEITEM item = m_tree->GetSelectedItem();
  const ProjectTreeItemData* data = GetNodeData(*m_tree, item);
  // Account nodes do not open.
  if (!data || data->nodeType == NODE_ACCOUNT) return;
  HTREEITEM app = item;
  while (app && m_tree->GetParentItem(app)) app = m_tree->GetParentItem(app);
  if (const ProjectTreeItemData* appData = GetNodeData(*m_tree, app); appData && appData->nServerSeq != m_nLastProjectSeq) {
    m_nLastProjectSeq = appData->nServerSeq;
    FlushMouseMessages();
  }
  if (data->nodeType == NODE_VERSION) LoadVersionScreens(item);
  // Nodes inserted with flag 1 (screen folders) are expanded on opening.
  if (data->flag == 1) m_tree->Expand(item);
  m_dialog.PostMessage(WorkManagerDlg::WM_WORKS_OPEN_COMPONENT, 0, 0);
}

void CProjectWorkTreeCtrl::LoadVersionScreens(HTREEITEM versionItem) {
  const ProjectTreeItemData* node = GetNodeData(*m_tree, versionItem);
  CDBManager* db = CDBManager::GetInstance();
  if (!node || !db || node->index < 0 || node->index >= static_cast<int>(db->m_tempVersions.size())) return;
  // The version row is copied because the job below can replace m_tempVersions.
  const DBProjectVersionInfo version = db->m_tempVersions[static_cast<size_t>(node->index)];
  if (version.uisLoaded) {
    ExpandTreeItemRecursive(m_tree, versionItem);
    return;
  }
  // A job that fails with DB_NOT_EXIST counts as a version with no screens: the version is still
  // marked loaded and expanded.
  if (!RunProjectJob(DBREQ_UI_TEMP_LIST, {version.projectSeq, version.versionSeq, node->index, -1}) &&
      db->m_nLastError != DB_NOT_EXIST) {
    db->ShowErrorMessage();
    return;
  }
  for (size_t i = 0; i < db->m_tempUis.size(); ++i)
    if (db->m_tempUis[i].versionSeq == version.versionSeq) InsertTreeItem(versionItem, static_cast<int>(i));
  // The list read above may have been replaced: the mark goes by row.
  if (node->index < static_cast<int>(db->m_tempVersions.size()))
    db->m_tempVersions[static_cast<size_t>(node->index)].uisLoaded = 1;
  ExpandTreeItemRecursive(m_tree, versionItem);
}

HTREEITEM CProjectWorkTreeCtrl::InsertTreeItem(HTREEITEM versionItem, int uiIndex) {
  CDBManager* db = CDBManager::GetInstance();
  if (!db || uiIndex < 0 || uiIndex >= static_cast<int>(db->m_tempUis.size())) return nullptr;
  const DBUIInfo& ui = db->m_tempUis[static_cast<size_t>(uiIndex)];
  HTREEITEM parent = versionItem;
  // A parent UI number of 0 puts the screen directly under the version.
  if (ui.parentUiNumber != 0) {
    // uiNumbers are unique within a version only: the folder is looked up
    // among this version's rows.
    for (const DBUIInfo& folder : db->m_tempUis)
      if (folder.versionSeq == ui.versionSeq && folder.uiNumber == ui.parentUiNumber) {
        parent = FindTreeItemBySeq(m_tree, NODE_SCREEN, folder.uiSeq, versionItem);
        break;
      }
  }
  // Only kind "F" is a folder; it gets the folder image and flag 1, which OpenItem uses to expand
  // it.
  const bool isFolder = ui.kind == "F";
  return InsertItem(parent, AnsiToWide(ui.name), isFolder ? IMG_FOLDER : IMG_SCREEN, NODE_SCREEN, uiIndex, ui.uiSeq,
                    isFolder ? 1 : 0);
}
