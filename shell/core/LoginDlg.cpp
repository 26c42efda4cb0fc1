#include "shell/core/LoginDlg.h"

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/Settings.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "server/DBErrorCode.h"
#include "server/DBErrorMessages.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/MD5Hash.h"
#include "shell/core/ServerSelection.h"

namespace {

// Overwrites a secret before its memory is given back.
void Wipe(std::wstring& text) {
  for (wchar_t& c : text) c = L'\0';
  text.clear();
}

}  // namespace

CLoginDlg::~CLoginDlg() { Wipe(m_strPassword); }

int CLoginDlg::DoModal() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui ? ui->RunModalDialog(*this) : -1;
}

BOOL CLoginDlg::OnInitDialog() {
  m_strCaption = LoadLangString(7000);
  m_controlTexts = {
      {IDC_ID_LABEL, LoadLangString(7001)},
      {IDC_PASSWORD_LABEL, LoadLangString(7002)},
      {pellora::ui::IDOK, LoadLangString(7003)},
      {pellora::ui::IDCANCEL, LoadLangString(7004)},
      {IDC_JOIN, LoadLangString(7612)},
  };
  m_strId = ReadSettingText(kSettingId);
  // No password is kept in the settings: the field always opens empty.
  Wipe(m_strPassword);
  m_strCaption = LoadLangString(2004);
  if (g_pDBManager) g_pDBManager->SetServer();
  return TRUE;
}

std::wstring CLoginDlg::GetControlText(UINT id) const {
  for (const auto& entry : m_controlTexts)
    if (entry.first == id) return entry.second;
  return std::wstring();
}

bool CLoginDlg::OnOK() {
  // Remembered before the service answers, so a failed sign-in keeps it.
  WriteSettingText(kSettingId, m_strId);
  CMD5Hash md5;
  md5.SetText(m_strPassword);
  std::wstring digest = md5.GetHexDigest();
  Wipe(md5.m_strText);
  if (g_pDBManager) g_pDBManager->SetLoginInfo(m_strId, digest);
  Wipe(digest);
  Wipe(md5.m_strDigest);

  if (m_strId.empty() || m_strPassword.empty()) {
    pellora::ui::AfxMessageBox(LoadLangString(7007));
    return false;
  }
  // A code left by an earlier call must not be told as this sign-in's.
  if (g_pDBManager) g_pDBManager->m_nLastError = 0;
  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_LOGIN;
  job.InitParams();
  job.DoModal();
  if (job.m_nResult != 0) return true;

  const int code = g_pDBManager ? g_pDBManager->m_nLastError : 0;
  switch (code) {
    case DB_WRONG_PARAMETER: pellora::ui::AfxMessageBox(LoadLangString(7007)); break;
    case DB_UNREGISTERED_USER: pellora::ui::AfxMessageBox(LoadLangString(8077)); break;
    case DB_WRONG_PASSWORD: pellora::ui::AfxMessageBox(LoadLangString(8078)); break;
    default:
      // Every other failure, a dead or garbled service and a refusal of its
      // own alike, is told as every other job tells it, so OK never fails
      // without a word.
      if (code != DB_SUCCESS) {
        g_pDBManager->ShowErrorMessage();
      } else {
        pellora::ui::AfxMessageBox(FormatDBErrorMessage(DB_UNKNOWN_ERROR));
      }
      break;
  }
  return false;
}

void CLoginDlg::OnJoin() {
  const std::string address = MakeSignUpAddress(MainWebHost(), g_strWebHost, g_nWebPort);
  if (address.empty()) {
    PLOG(1, "[%s:%d] no sign-up page: the service's web host is not set\n");
    return;
  }
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  if (!ui || !ui->OpenInBrowser(address)) PLOG(1, "[%s:%d] the browser could not be started\n");
}

std::string MakeSignUpAddress(const std::wstring& mainWebHost, const std::wstring& webHost, int webPort) {
  using pellora::codepage::WideToUtf8;
  constexpr char kPath[] = "/login/signup.do";
  if (!mainWebHost.empty()) return "http://" + WideToUtf8(mainWebHost) + kPath;
  if (webHost.empty()) return std::string();
  std::string address = "http://" + WideToUtf8(webHost);
  if (webPort != 80) address += ":" + std::to_string(webPort);
  return address + kPath;
}
