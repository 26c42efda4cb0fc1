// The main frame's sign-in and sign-out commands.
#include "appbase/DocTemplate.h"
#include "appbase/Settings.h"
#include "platform/log.h"
#include "platform/propertypane.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "shell/core/FirstRunGuide.h"
#include "shell/core/LoginDlg.h"
#include "shell/core/MainFrame.h"

namespace pellora::shell {

void CMainFrame::OnRibbonLogin() {
  CLoginDlg dialog;
  if (dialog.DoModal() != pellora::ui::IDOK) return;
  if (!g_pDBManager || !g_pDBManager->m_bLoggedIn) return;

  if (m_window) ReadProjectList();
  if (g_pDBManager->m_resolutions.empty()) {
    CDBManagerProgress job;
    job.m_nRequestCode = DBREQ_RESOLUTION_LIST;
    job.InitParams();
    job.DoModal();
    // The list stays empty and is asked for again at the next sign-in.
    if (job.m_nResult == 0) PLOG_PLAIN(1, "[%s:%d] 해상도 목록 조회 실패\n", "CMainFrame::OnRibbonLogin", __LINE__);
  }
  if (!g_pDBManager->m_projects.empty()) return;
  if (ReadSettingText(kSettingCreate) == L"1") return;

  TransparentDlg guide;
  if (guide.DoModal() != pellora::ui::IDOK) return;
  switch (guide.m_nChoice) {
    case GUIDE_CHOICE_TEMPLATE_MARKET: OnLoadTemplate(); break;
    case GUIDE_CHOICE_NEW_APP:
      if (m_dialogs.newApp) m_dialogs.newApp();
      break;
    default: break;
  }
}

void CMainFrame::ReadProjectList() {
  if (m_panes.readProjectList) {
    m_panes.readProjectList();
    return;
  }
  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_PROJECT_LIST;
  job.InitParams();
  job.DoModal();
}

void CMainFrame::OnRibbonLogout() {
  // Each modified screen is offered for saving first, as closing the
  // designer does, while the account can still store it; Cancel keeps the
  // user signed in with every screen open.
  CDocTemplate* documents = GetFirstDocTemplate();
  if (documents && !documents->SaveAllModified()) return;
  if (g_pDBManager) g_pDBManager->Close();
  if (m_panes.clearApps) m_panes.clearApps();
  if (m_panes.clearMedia) m_panes.clearMedia();
  if (m_window) {
    // The grid's window redraws itself as its rows go.
    pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
    if (pellora::ui::PropertyGrid* grid = ui ? ui->GetPropertyGrid() : nullptr) grid->InitProperty();
  }
  if (documents) documents->CloseAllDocuments();
  // No screen is left open: the status bar names no zoom of one.
  GetStatusBar().SetZoomText(L"");
  if (GetStatusBar().HasSlider()) GetStatusBar().SetSliderPos(100);
}

}  // namespace pellora::shell
