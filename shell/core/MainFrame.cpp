/*
 * Builds and runs the designer's main window over a MainFrameWindow. The constructor restores the
 * stored look and device skin and prepares the temp folder, and OnCreate then drives the window's
 * creation steps in a fixed order, creating the ribbon, status bar and the four panes from the
 * MainFramePanes table. Commands arrive through OnCommand, and their enabled or checked state
 * comes from GetCommandState, which is a snapshot of the database manager's sign-in and feature
 * flags, the active canvas and m_bPaneShown. Zoom lives in the status bar's slider: ZoomByWheel
 * moves the slider, and OnZoom carries its position to the active canvas.
 */
#include "shell/core/MainFrame.h"

#include <algorithm>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/OwnerDrawMenu.h"
#include "canvas/view/VerraneView.h"
#include "platform/text/TextFunctions.h"
#include "appbase/Settings.h"
#include "platform/codepage.h"
#include "platform/fileversion.h"
#include "platform/log.h"
#include "platform/process.h"
#include "platform/programfolder.h"
#include "platform/ui.h"
#include "shell/core/LoginDlg.h"
#include "shell/core/ProgramLog.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "shell/core/VerraneApp.h"

namespace pellora::shell {

// Each pane's tabbedUnder names a pane earlier in this list (media under apps, properties under
// palette), so the list order is also the order in which the frame can stack them. The properties
// pane is the only one without a failure line, so a failure to create it ends OnCreate with
// nothing logged.
const std::array<PaneSpec, PANE_COUNT>& MainFramePanes() {
  // A function-local static is built once, so every caller gets a reference to the same table for
  // the program's lifetime.
  static const std::array<PaneSpec, PANE_COUNT> panes = {{
      {PANE_APPS, 10011, 2000, 300, 200, true, -1, "프로젝트 창을 만들지 못했습니다.\n"},
      {PANE_MEDIA, 10021, 2001, 300, 200, true, PANE_APPS, "리소스 창을 만들지 못했습니다.\n"},
      {PANE_PALETTE, 10041, 2003, 350, 200, false, -1, "컴포넌트 창을 만들지 못했습니다.\n"},
      {PANE_PROPERTIES, 10031, 2002, 350, 200, false, PANE_PALETTE, nullptr},
  }};
  return panes;
}

CMainFrame::CMainFrame() {
  m_bPaneShown = {1, 1, 1, 1};
  // The stored look and device skin are read before the window exists; OnCreate applies the look
  // later through OnApplicationLook.
  theApp.m_nAppLook = ReadSettingNumber(kSettingApplicationLook);
  g_nDeviceSkin = ReadSettingNumber(kSettingDeviceSkin);
  // The log belongs to the application, which may have started it already:
  // it is left as it is.
  const std::string temp = GetProgramFolders().temp;
  // The temp folder is handed over with mode 0700 (owner read, write and search) before its path
  // is stored in wide form in g_strTempPath.
  EnsureFolder(temp, 0700);
  g_strTempPath = pellora::codepage::Utf8ToWide(temp);
  ResetOwnerDrawMenuTable();
}

CMainFrame::~CMainFrame() {
  m_pRibbonBuilder.reset();
  m_pHistoryDlg = nullptr;
  EndProgramLog();
}

std::wstring CMainFrame::MakeTitle() {
  const std::wstring version =
      GetFileProductVersion(pellora::codepage::Utf8ToWide(pellora::process::ExecutablePath()));
  // Only a g_bDevServer of exactly 1 adds the development suffix.
  return MakeTitle(version, g_bDevServer == 1);
}

std::wstring CMainFrame::MakeTitle(const std::wstring& version, bool devServer) {
  std::wstring title = LoadLangString(7068) + L" v" + version;
  if (devServer) title += LoadLangString(9129);
  return title;
}

BOOL CMainFrame::InitRibbonBar(RibbonTarget* bar) {
  m_pRibbonBuilder = std::make_unique<RibbonBuilder>(bar);
  return m_pRibbonBuilder->Build();
}

int CMainFrame::OnCreate(MainFrameWindow* window) {
  // The window is stored before the null check, so after a failed creation GetActiveCanvas still
  // returns null instead of a stale pointer.
  m_window = window;
  if (!window) return -1;
  window->RaiseToForeground();
  window->SetFrameIcon(128);
  window->ApplyLook(LookScheme::Office2007Blue);
  // Each step runs only if the previous ones succeeded; the first failure returns -1 and skips all
  // later steps. Of the failures before the pane loop, only the ribbon's is logged.
  if (!window->CreateScreenArea()) return -1;
  if (!InitRibbonBar(window->CreateRibbon())) {
    PLOG_PLAIN(0, "리본바 초기화 실패\n");
    return -1;
  }
  if (!window->CreateHistoryDialog()) return -1;
  if (!m_wndStatusBar.Create(window->CreateRibbonStatusBar())) return -1;
  // The panes are created in table order, so the pane a later one is tabbed under already exists
  // when that later pane is made.
  for (const PaneSpec& pane : MainFramePanes()) {
    if (!window->CreatePane(pane)) {
      if (pane.failureLine) PLOG_PLAIN(1, "%s", pane.failureLine);
      return -1;
    }
  }
  window->SetPaneIcon(PANE_PROPERTIES, theApp.m_bHiColorIcons ? 168 : 167);
  window->DockPanes();
  window->SetTitle(MakeTitle());
  // The queued -1 reaches OnTogglePane later, which then hides and reshows every pane once the
  // window is running.
  window->PostTogglePane(-1);
  if (g_bDevServer == 1) pellora::ui::AfxMessageBox(LoadLangString(9128), pellora::ui::MB_OK);
  // This replaces the Office2007Blue look applied above with the stored one, and writes that look
  // back to the settings.
  OnApplicationLook(static_cast<UINT>(theApp.m_nAppLook));
  return 0;
}

FrameCommandState CMainFrame::GetCommandState() const {
  FrameCommandState state;
  // Without a database manager, signedIn and both feature flags keep their FrameCommandState
  // defaults.
  if (g_pDBManager) {
    state.signedIn = g_pDBManager->m_bLoggedIn != 0;
    state.featureFlag15 = g_pDBManager->m_adminInfo.featureFlags[15] != 0;
    state.featureFlag21 = g_pDBManager->m_adminInfo.featureFlags[21] != 0;
  }
  FrameCanvas* canvas = GetActiveCanvas();
  state.activeCanvas = canvas != nullptr;
  // This is false when there is no canvas or the canvas holds no document, so the modified state
  // is never asked of an empty canvas.
  state.activeDocumentModified = canvas && canvas->HasDocument() && canvas->IsDocumentModified();
  for (int i = 0; i < PANE_COUNT; ++i) state.paneShown[i] = m_bPaneShown[i];
  state.appLook = theApp.m_nAppLook;
  return state;
}

CommandUi CMainFrame::OnUpdateCommand(UINT id) const { return GetCommandUi(id, GetCommandState()); }

namespace {
// An empty std::function would throw bad_function_call when called; skipping it makes an unfilled
// dialog slot a silent no-op.
void Run(const std::function<void()>& fn) {
  if (fn) fn();
}
}  // namespace

// Pane and range ids are tested before the switch, so an id inside a range never reaches it. The
// result is false only for ids the frame does not handle, which lets the caller route them
// elsewhere.
bool CMainFrame::OnCommand(UINT id) {
  if (int pane = PaneIndexOfWindowCommand(id); pane >= 0) {
    OnWindowCommand(pane);
    return true;
  }
  if (id >= ID_VIEW_APPLOOK_FIRST && id <= ID_VIEW_APPLOOK_LAST) {
    OnApplicationLook(id);
    return true;
  }
  if (id >= ID_LIST_TABLE_FIRST && id <= ID_LIST_TABLE_LAST) {
    OnClickListPopup(id);
    return true;
  }
  if (id >= ID_PAGE_MOVE_FIRST && id <= ID_PAGE_MOVE_LAST) {
    OnClickPagePopup(id);
    return true;
  }
  if (id == ID_PAGE_MOVE_NONE) {
    OnNoneUseAction();
    return true;
  }
  switch (id) {
    case ID_LOGIN: OnRibbonLogin(); return true;
    case ID_LOGOUT: OnRibbonLogout(); return true;
    case ID_ADD_ACCOUNT: CLoginDlg::OnJoin(); return true;
    case ID_NEW_APP: Run(m_dialogs.newApp); return true;
    case ID_RIBBON_SAVE:
    case ID_FILE_SAVE: OnRibbonSave(); return true;
    case ID_TEMPLATE_MARKET: OnLoadTemplate(); return true;
    case ID_TEMPLATE_UPLOAD: Run(m_dialogs.templateUpload); return true;
    case ID_WORK_MANAGER: Run(m_dialogs.workManager); return true;
    case ID_DATA_MANAGER: Run(m_dialogs.dataManager); return true;
    case ID_VARIABLE_MANAGER: Run(m_dialogs.variableManager); return true;
    case ID_SETTINGS: OnSettings(); return true;
    case ID_VIEWER_INFO: OnViewerInfo(); return true;
    case ID_HELP: OnHelp(); return true;
    case ID_EDIT_UNDO: OnEditUndo(); return true;
    case ID_GRID_TOGGLE: OnGridToggle(); return true;
    case ID_ZOOM_SLIDER: OnZoom(); return true;
    // A screen without identity would be saved as seq 0, and the canvas
    // draws only to its window: these do nothing.
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_PRINT: return true;
    default: return false;
  }
}

void CMainFrame::OnWindowCommand(int pane) {
  if (pane < 0 || pane >= PANE_COUNT) return;
  // Any value other than 1 becomes 1, so a flag is always 0 or 1 after the first toggle.
  m_bPaneShown[pane] = m_bPaneShown[pane] == 1 ? 0 : 1;
  if (m_window) m_window->ShowPane(pane, m_bPaneShown[pane] == 1, true);
}

// The value -1 hides and then reshows all four panes without activating them, and without changing
// m_bPaneShown. Other out-of-range values do nothing, and the result is 0 in every case.
int CMainFrame::OnTogglePane(int pane) {
  if (pane >= 0 && pane < PANE_COUNT) {
    OnWindowCommand(pane);
  } else if (pane == -1 && m_window) {
    for (int index : {PANE_APPS, PANE_MEDIA, PANE_PALETTE, PANE_PROPERTIES}) {
      m_window->ShowPane(index, false, false);
      m_window->ShowPane(index, true, false);
    }
  }
  return 0;
}

BOOL CMainFrame::OnCloseMiniFrame(int pane) {
  // The pane is not hidden here; its flag flips only when the queued toggle reaches OnTogglePane.
  if (pane >= 0 && pane < PANE_COUNT && m_window) m_window->PostTogglePane(pane);
  return TRUE;
}

void CMainFrame::OnApplicationLook(UINT id) {
  theApp.m_nAppLook = static_cast<int>(id);
  if (m_window) m_window->ApplyLook(LookSchemeOf(theApp.m_nAppLook));
  WriteSettingNumber(kSettingApplicationLook, theApp.m_nAppLook);
}

void CMainFrame::OnRibbonSave() {
  FrameCanvas* canvas = GetActiveCanvas();
  if (canvas && canvas->HasDocument()) canvas->SaveNotMessageBoxModified();
}

void CMainFrame::OnHelp() {
  if (auto* ui = pellora::ui::GetUserInterface())
    ui->MessageBox(LoadLangString(8141), L"Pellora", pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
}

void CMainFrame::OnEditUndo() {
  // Undo works on the history's current group: that group is undone and discarded, and the counter
  // steps back by one. For example, group 3 is undone and dropped, and the next undo takes group
  // 2. A group of 0 or below does nothing.
  if (!m_pHistoryDlg) return;
  const int group = m_pHistoryDlg->GetGroup();
  if (group <= 0) return;
  m_pHistoryDlg->UndoGroup(group);
  m_pHistoryDlg->DiscardGroup(group);
  m_pHistoryDlg->SetGroup(group - 1);
}

void CMainFrame::OnGridToggle() {
  FrameCanvas* canvas = GetActiveCanvas();
  if (!canvas) return;
  // The grid's new visibility is saved and the property grid rebuilt before the repaint, so the
  // properties shown match the grid.
  canvas->FlipGridVisible();
  canvas->SaveGridSettings();
  canvas->InitProperty();
  canvas->RepaintNow();
}

void CMainFrame::OnSettings() {
  SettingsChoice choice;
  // A choice is applied only when the settings slot is filled and the dialog returns true.
  if (m_dialogs.settings && m_dialogs.settings(&choice)) ApplySettingsChoice(choice);
}

void CMainFrame::ApplySettingsChoice(const SettingsChoice& choice) {
  // The device skin is written even when the look and the language are left at -1.
  g_nDeviceSkin = choice.deviceSkin;
  WriteSettingNumber(kSettingDeviceSkin, choice.deviceSkin);
  // The open screen shows the chosen phone at once.
  InvalidateActiveView();
  if (choice.look >= 0) OnApplicationLook(static_cast<UINT>(choice.look));
  if (choice.language >= 0) {
    WriteLanguageSetting(&theApp.m_nLanguageIndex, GetLanguageName(choice.language));
    pellora::ui::AfxMessageBox(LoadLangString(8000));
  }
}

void CMainFrame::OnViewerInfo() {
  std::wstring account;
  if (g_pDBManager) account = AnsiToWide(g_pDBManager->m_loginInfo.id);
  ActiveScreenInfo screen;
  std::wstring appSeq, version;
  // Without a screen callback, or when it returns false, the viewer info shows empty seq and
  // version texts.
  if (m_activeScreenInfo && m_activeScreenInfo(&screen)) {
    appSeq = std::to_wstring(screen.appSeq);
    version = screen.versionName;
  }
  if (m_dialogs.viewerInfo) m_dialogs.viewerInfo(account, appSeq, version);
}

void CMainFrame::OnLoadTemplate() {
  // The market lists a template as soon as its record is made; one whose
  // package never arrived (a failed upload, a designer that died) has
  // nothing to apply, and the user is told so rather than left waiting.
  constexpr UINT kTemplateWithoutContents = 8149;
  int seq = -1;
  if (!m_dialogs.templateView || !m_dialogs.templateView(&seq)) return;
  // A market that returns true with seq still at -1 has chosen a template without contents.
  if (seq == -1) {
    PLOG_PLAIN(1, "[%s:%d] 템플릿 정보 조회 실패\n", "CMainFrame::OnLoadTemplate", __LINE__);
    pellora::ui::AfxMessageBox(LoadLangString(kTemplateWithoutContents));
    return;
  }
  // Asked before anything is fetched: No leaves the screen and the service
  // as they were.
  FrameCanvas* front = GetActiveCanvas();
  if (!front || !front->HasDocument() || !front->ConfirmTemplateReplace(seq)) return;
  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_TEMPLATE_DATA_LOAD;
  job.InitParams();
  // The template's seq is the request's only integer parameter.
  job.AddParamInt(seq);
  job.DoModal();
  const std::wstring package = job.GetResultString2();
  // An empty package is answered the same way as a seq of -1.
  if (package.empty()) {
    PLOG_PLAIN(1, "[%s:%d] 템플릿 정보 조회 실패\n", "CMainFrame::OnLoadTemplate", __LINE__);
    pellora::ui::AfxMessageBox(LoadLangString(kTemplateWithoutContents));
    return;
  }
  // The canvas is looked up and checked again after the modal job instead of reusing front.
  FrameCanvas* canvas = GetActiveCanvas();
  if (canvas && canvas->HasDocument()) canvas->ApplyTemplate(seq, package);
}

void CMainFrame::OnZoom() {
  FrameCanvas* canvas = GetActiveCanvas();
  int position = m_wndStatusBar.GetSliderPos();
  if (!canvas) {
    // With no canvas, the slider is put back to 100.
    m_wndStatusBar.SetSliderPos(100);
    return;
  }
  // The canvas divides by the zoom.
  if (position < 1) {
    position = 1;
    m_wndStatusBar.SetSliderPos(1);
  }
  if (!canvas->HasDocument()) return;
  // For example, a slider at 150 shows "150%" and sets the document's zoom to 150, and then the
  // layout is recalculated so the scroll ranges fit the new size.
  m_wndStatusBar.SetZoomText(std::to_wstring(position) + L"%");
  canvas->SetDocumentZoom(position);
  canvas->UpdateDocumentTitle();
  canvas->RecalcLayout();
  // Each scroll bar the canvas has is recentred after the zoom change.
  if (canvas->HasScrollBar(ScrollBar::Horizontal)) SetScrollPostion(ScrollBar::Horizontal);
  if (canvas->HasScrollBar(ScrollBar::Vertical)) SetScrollPostion(ScrollBar::Vertical);
  canvas->RepaintNow();
}

BOOL CMainFrame::ZoomByWheel(int direction) {
  if (!GetActiveCanvas() || !m_wndStatusBar.HasSlider()) return FALSE;
  int position = m_wndStatusBar.GetSliderPos();
  // Direction 1 zooms in by 10 up to 200, and any other value zooms out by 10 down to 10. For
  // example, 195 becomes 200, 200 returns FALSE with nothing changed, and 15 becomes 10. At 10,
  // zooming out stays at 10 but still returns TRUE and reruns OnZoom.
  if (direction == 1) {
    if (position >= 200) return FALSE;
    position = std::min(position + 10, 200);
  } else {
    position = std::max(position - 10, 10);
  }
  m_wndStatusBar.SetSliderPos(position);
  OnZoom();
  return TRUE;
}

BOOL CMainFrame::SetScrollPostion(ScrollBar bar) {
  FrameCanvas* canvas = GetActiveCanvas();
  if (!canvas) return FALSE;
  ScrollInfo info;
  if (!canvas->GetScrollInfo(bar, &info)) {
    PLOG_PLAIN(2, "[%s] --- %d :스크롤 바 정보 없음\n", "CMainFrame::SetScrollPostion", __LINE__);
    return FALSE;
  }
  // When the page covers the whole range there is nothing to scroll, which counts as success.
  if (info.page >= info.maximum) return TRUE;
  // The position is the middle of the scrollable range; for example, maximum 1000 and page 400
  // give 300.
  if (!canvas->SetScrollPos(bar, (info.maximum - info.page) / 2)) {
    PLOG_PLAIN(2, "[%s] --- %d :스크롤 중앙 위치 설정 실패\n", "CMainFrame::SetScrollPostion", __LINE__);
    return FALSE;
  }
  return TRUE;
}

}  // namespace pellora::shell
