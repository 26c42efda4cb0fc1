// An app's external API: shown from the service's record (information
// mode), or taken apart from a typed address (registration mode). The
// window shows the members after OnInitDialog, puts the typed values into
// them before OnInputComplete and OnOK, and shows them again afterwards.
#pragma once

#include <string>

#include "platform/ui.h"
#include "platform/wintypes.h"

class CExternalApiDlg : public pellora::ui::ModalDialog {
 public:
  enum : UINT {
    IDD = 328,
    IDC_ADDRESS = 1026,
    IDC_NAME = 1027,
    IDC_DESCRIPTION = 1028,
    IDC_PORT = 1032,
    IDC_PATH = 1033,
    IDC_PARAMETERS = 1034,
    IDC_INPUT_COMPLETE = 1035,
    IDC_SERVER_IP = 1036,
    IDC_GET = 1067,
    IDC_POST = 1068,
    IDC_STRING = 1069,
    IDC_FILE = 1070,
  };
  static constexpr int kInformationMode = 1;

  UINT GetTemplateId() const override { return IDD; }
  // IDOK, IDCANCEL, or -1 without a window.
  int DoModal();

  // Texts of the window; in information mode the record with m_nResourceSeq
  // from the server record, read-only.
  BOOL OnInitDialog();
  // Splits the address into the confirmation fields; a wrong input shows
  // its message and names the field to focus (GetFocusControl).
  void OnInputComplete();
  // True when the dialog ends with OK; else it stays open.
  bool OnOK();

  bool IsInformationMode() const { return m_nMode == kInformationMode; }
  const std::wstring& GetCaption() const { return m_strCaption; }
  // The text of IDOK, IDCANCEL or IDC_INPUT_COMPLETE; "" for any other.
  std::wstring GetButtonText(UINT id) const;
  // The field the last refused input sent the focus to; 0 for none.
  UINT GetFocusControl() const { return m_nFocusControl; }

  int m_nMode = kInformationMode;
  int m_nResourceSeq = -1;
  bool m_bInputCompleted = false;
  std::wstring m_strAddress;
  std::wstring m_strName;
  std::wstring m_strDescription;
  std::wstring m_strServerIp;
  std::wstring m_strPort;
  std::wstring m_strPath;
  std::wstring m_strParameters;
  int m_nRequestMethod = 0;  // 0 GET, 1 POST
  int m_nParameterType = 0;  // 0 String, 1 File

 private:
  void Warn(UINT messageId, UINT focus);

  std::wstring m_strCaption;
  std::wstring m_strOk;
  std::wstring m_strCancel;
  std::wstring m_strInputComplete;
  UINT m_nFocusControl = 0;
};
