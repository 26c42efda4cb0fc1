#include "panes/core/ProjectSubTreeCtrl.h"

#include "components/text/TextFunctions.h"
#include "panes/core/ProjectWnd.h"
#include "server/DBManager.h"

void CProjectSubTreeCtrl::DeleteAllItems() {
  m_items.clear();
  m_nSelected = -1;
}

void CProjectSubTreeCtrl::InsertItem(const std::wstring& text, int data) { m_items.push_back(Item{text, data}); }

void CProjectSubTreeCtrl::SelectIndex(int index) {
  m_nSelected = index >= 0 && index < static_cast<int>(m_items.size()) ? index : -1;
}

void CProjectSubTreeCtrl::OnLButtonDown(int x, int y) {
  if (y < 0) return;
  const int row = y / kRowHeight;
  if (row < static_cast<int>(m_items.size())) m_nSelected = row;
}

void CProjectSubTreeCtrl::OnSetFocus() {
  if (m_nSelected < 0 && !m_items.empty()) m_nSelected = 0;
}

int CProjectSubTreeCtrl::GetSelectedResolution() {
  if (m_nSelected < 0) return 0;
  const int index = m_items[static_cast<size_t>(m_nSelected)].data;
  CDBManager* db = CDBManager::GetInstance();
  if (db && !db->m_uiResolutions.empty() && index >= 0 && index < static_cast<int>(db->m_uiResolutions.size()))
    return db->m_uiResolutions[static_cast<size_t>(index)];
  return m_pane.GetSelectedProjectResolution();
}

void CProjectSubTreeCtrl::GetSelectedServiceCodeAndVersion(std::wstring* code, std::wstring* version) {
  CProjectTreeCtrl& tree = m_pane.GetTree();
  ProjectTreeItemData* app = tree.GetSelectedNodeOfType(nullptr, NODE_APP);
  if (!app) return;
  if (code) *code = std::to_wstring(app->nServerSeq);
  ProjectTreeItemData* versionNode = tree.GetSelectedNodeOfType(nullptr, NODE_VERSION);
  CDBManager* db = CDBManager::GetInstance();
  if (version && versionNode && db && versionNode->index >= 0 &&
      versionNode->index < static_cast<int>(db->m_versions.size()))
    *version = AnsiToWide(db->m_versions[static_cast<size_t>(versionNode->index)].version);
}
