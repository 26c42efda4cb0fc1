// The sign-in dialog: the account id and password, checked by the service.
// Its window (wx, or a test's answer) shows the texts set at opening, puts
// the typed values into m_strId and m_strPassword, and calls OnOK; the
// dialog itself decides whether it ends.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui.h"
#include "platform/wintypes.h"

class CLoginDlg : public pellora::ui::ModalDialog {
 public:
  enum : UINT {
    IDD = 312,
    IDC_ID_LABEL = 1000,
    IDC_PASSWORD_LABEL = 1001,
    IDC_ID = 1002,
    IDC_PASSWORD = 1003,
    IDC_JOIN = 3,
  };

  CLoginDlg() = default;
  ~CLoginDlg() override;
  CLoginDlg(const CLoginDlg&) = delete;
  CLoginDlg& operator=(const CLoginDlg&) = delete;

  UINT GetTemplateId() const override { return IDD; }
  // IDOK once signed in, IDCANCEL, or -1 without a window.
  int DoModal();

  // The texts of the window, the remembered id, and the service's address
  // into the server record. The password field opens empty.
  BOOL OnInitDialog();
  // After the window put the controls' values into the members: true when
  // the dialog ends with OK (signed in); otherwise it stays open.
  bool OnOK();
  // The service's sign-up page in the desktop's browser.
  static void OnJoin();

  const std::wstring& GetCaption() const { return m_strCaption; }
  // The text OnInitDialog gave a control (IDOK, IDCANCEL, IDC_JOIN, the
  // labels); "" for any other.
  std::wstring GetControlText(UINT id) const;

  std::wstring m_strId;
  std::wstring m_strPassword;

 private:
  std::wstring m_strCaption;
  std::vector<std::pair<UINT, std::wstring>> m_controlTexts;
};

// The sign-up page: "/login/signup.do" on the service's main web host. A
// build without that host (the local ones) uses the web host and port in
// use, where the stand-in serves the page; "" when there is no host at all.
std::string MakeSignUpAddress(const std::wstring& mainWebHost, const std::wstring& webHost, int webPort);
