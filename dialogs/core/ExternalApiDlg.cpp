/*
 * Sets the external API dialog's texts and, in information mode, fills its fields from the server
 * record; in registration mode it checks and splits the typed address. OnInitDialog sets the
 * registration texts first and overwrites only the caption and OK text in information mode. In
 * registration, OnOK lets the dialog end only after OnInputComplete has set m_bInputCompleted.
 * Warn shows each refusal and records which field should take the focus.
 */
#include "dialogs/core/ExternalApiDlg.h"

#include "appbase/LangString.h"
#include "dialogs/core/ExternalApiAddress.h"
#include "platform/codepage.h"
#include "server/DBManager.h"

using namespace pellora;

int CExternalApiDlg::DoModal() {
  // Without a user interface no window can run the dialog, hence -1.
  if (ui::UserInterface* userInterface = ui::GetUserInterface()) return userInterface->RunModalDialog(*this);
  return -1;
}

BOOL CExternalApiDlg::OnInitDialog() {
  m_strCaption = LoadLangString(7233);
  m_strOk = LoadLangString(7236);
  m_strCancel = LoadLangString(7237);
  m_strInputComplete = LoadLangString(7238);
  if (!IsInformationMode()) return TRUE;

  m_strCaption = LoadLangString(7232);
  m_strOk = LoadLangString(7234);
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return TRUE;
  // The first record with a matching resourceSeq wins. With none, the fields keep what they held.
  // Stored texts are CP949 and are widened.
  for (const DBExternalApiInfo& api : db->m_externalApis) {
    if (api.resourceSeq != m_nResourceSeq) continue;
    const std::wstring ip = codepage::Cp949ToWide(api.serverIp);
    const std::wstring path = codepage::Cp949ToWide(api.url);
    const std::wstring names = codepage::Cp949ToWide(api.param);
    m_strAddress = dialogs::RebuildExternalApiAddress(ip, api.serverPort, path, names);
    m_strName = codepage::Cp949ToWide(api.name);
    m_strDescription = codepage::Cp949ToWide(api.description);
    m_strServerIp = ip;
    m_strPort = std::to_wstring(api.serverPort);
    m_strPath = path;
    m_strParameters = names;
    break;
  }
  return TRUE;
}

std::wstring CExternalApiDlg::GetButtonText(UINT id) const {
  switch (id) {
    case ui::IDOK: return m_strOk;
    case ui::IDCANCEL: return m_strCancel;
    case IDC_INPUT_COMPLETE: return m_strInputComplete;
    default: return {};
  }
}

void CExternalApiDlg::Warn(UINT messageId, UINT focus) {
  m_nFocusControl = focus;
  if (ui::UserInterface* userInterface = ui::GetUserInterface()) {
    // The caption comes from string 7235. With no user interface the application-wide message box
    // is used instead.
    userInterface->MessageBox(LoadLangString(messageId), LoadLangString(7235), ui::MB_ICONINFORMATION);
  } else {
    ui::AfxMessageBox(LoadLangString(messageId), ui::MB_ICONINFORMATION);
  }
}

void CExternalApiDlg::OnInputComplete() {
  // Cleared first, so a later success leaves no focus target from an earlier refusal.
  m_nFocusControl = 0;
  if (m_strAddress.empty()) return Warn(8050, IDC_ADDRESS);
  if (m_strName.empty()) return Warn(8051, IDC_NAME);
  dialogs::ExternalApiAddress parts;
  if (UINT refused = dialogs::SplitExternalApiAddress(m_strAddress, &parts)) {
    // Only a missing scheme sends the focus to the address field; host and port errors name no
    // field.
    return Warn(refused, refused == 8052 ? static_cast<UINT>(IDC_ADDRESS) : 0u);
  }
  m_strServerIp = parts.serverIp;
  m_strPort = parts.port;
  m_strPath = parts.path;
  m_strParameters = parts.parameterNames;
  // OnOK accepts a registration only after this line has been reached.
  m_bInputCompleted = true;
}

bool CExternalApiDlg::OnOK() {
  // Information mode ends with OK without any split.
  if (!IsInformationMode() && !m_bInputCompleted) {
    Warn(8049, 0);
    return false;
  }
  return true;
}
