/*
 * Implements the OK handlers of the dialogs that create an app, a version or a screen, the device
 * list's choice, and the device buttons of the new-app dialog. Each creating OnOK first runs the
 * shared name and description check, which shows its own message and sets m_focus. It then runs
 * one project job with the texts narrowed to ANSI and returns true only when the job succeeded, so
 * the window closes only then. DeviceListDlg indexes into the device table, which is built once on
 * first use.
 */
#include "panes/core/ProjectDialogs.h"

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "appbase/TextPlaces.h"
#include "appbase/Settings.h"
#include "platform/text/TextFunctions.h"
#include "server/ProjectJobs.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"

namespace {

// A name of blanks only names nothing.
bool IsBlank(const std::wstring& text) { return text.find_first_not_of(L" \t\r\n\u3000") == std::wstring::npos; }

// A name (a blank one is told with blankMessage) and a description that the
// service can keep; else *focus names the edit to mend, and false.
bool AcceptNameAndDescription(const std::wstring& name, UINT blankMessage, DialogFocus nameFocus,
                              const std::wstring& description, DialogFocus* focus) {
  // The checks run in order (blank name, name text, description) and the first failure returns, so
  // only one message is shown and the focus goes to that field.
  if (IsBlank(name)) {
    pellora::ui::AfxMessageBox(LoadLangString(blankMessage));
    *focus = nameFocus;
    return false;
  }
  if (!AcceptText(name, TextPlace::ServiceText, LoadLangString(7214))) {
    *focus = nameFocus;
    return false;
  }
  if (!AcceptText(description, TextPlace::ServiceText, LoadLangString(7216))) {
    *focus = DialogFocus::Description;
    return false;
  }
  return true;
}

}  // namespace

const std::vector<DeviceMaker>& DeviceTable() {
  static const std::vector<DeviceMaker> table = {
      {L"Samsung",
       {{L"Galaxy Note 3", 1008}, {L"Galaxy S4", 1008}, {L"Galaxy S5", 1008}, {L"Galaxy Active 4", 1008},
        {L"Galaxy Grand2", 1005}, {L"Galaxy Nexus", 1005}, {L"Galaxy Note2", 1005}, {L"Galaxy S3", 1005}}},
      {L"LG", {{L"G2", 1008}, {L"Nexus5", 1008}, {L"Optimus G PRO", 1008}, {L"G Flex", 1005}, {L"Optimus LTE", 1005}}},
      {L"HTC", {{L"ONE(M7)", 1008}, {L"ONE(M8)", 1008}, {L"ONE(MAX)", 1008}, {L"ONE X", 1005}}},
      {L"SONY",
       {{L"XPERIA Z", 1008}, {L"XPERIA Z1", 1008}, {L"XPERIA Z2", 1008}, {L"XPERIA ZR", 1005}, {L"XPERIA S", 1005}}},
      {L"Motorola", {{L"Moto G", 1005}, {L"Droid RAZR", 1005}, {L"Moto X", 1005}}},
      {L"Apple",
       {{L"IPHONE5", 2003}, {L"IPHONE5C", 2003}, {L"IPHONE5S", 2003}, {L"IPHONE4", 2001}, {L"IPHONE4S", 2001}}},
  };
  return table;
}

// A maker index outside the table gives null rather than an empty list, so callers must test the
// pointer.
const std::vector<DeviceModel>* DeviceListDlg::Models() const {
  const auto& table = DeviceTable();
  if (m_nMakerIndex < 0 || m_nMakerIndex >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<size_t>(m_nMakerIndex)].models;
}

bool DeviceListDlg::OnOK() {
  const std::vector<DeviceModel>* models = Models();
  // Both indices are checked before use; when either is out of range, m_nResolution keeps its
  // value and false keeps the dialog open.
  if (!models || m_nModelIndex < 0 || m_nModelIndex >= static_cast<int>(models->size())) return false;
  m_nResolution = (*models)[static_cast<size_t>(m_nModelIndex)].resolution;
  return true;
}

// Three 100 x 100 squares in one row, 30 px apart, in client coordinates, in the order Android,
// Apple, Custom that ButtonAt's indices follow.
CServiceNewDlg::CServiceNewDlg() {
  m_rcButtons[0] = TreeRect{83, 115, 183, 215};
  m_rcButtons[1] = TreeRect{213, 115, 313, 215};
  m_rcButtons[2] = TreeRect{343, 115, 443, 215};
}

// The first square containing the point wins; -1 means the point lies outside all three.
int CServiceNewDlg::ButtonAt(int x, int y) const {
  for (int i = 0; i < 3; ++i)
    if (m_rcButtons[i].Contains(x, y)) return i;
  return -1;
}

// The old button is cleared and reported only when it differs. Going from Android to Custom
// reports {0, 2}; choosing Custom again reports only {2}.
void CServiceNewDlg::Select(int button, std::vector<int>* changed) {
  if (m_nDeviceType != button) {
    m_bSelected[m_nDeviceType] = false;
    if (changed) changed->push_back(m_nDeviceType);
  }
  m_nDeviceType = button;
  m_bSelected[button] = true;
  if (changed) changed->push_back(button);
}

bool CServiceNewDlg::OnOK() {
  m_focus = DialogFocus::None;
  if (!AcceptNameAndDescription(m_strName, 8004, DialogFocus::Name, m_strDescription, &m_focus)) return false;
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return false;
  if (!RunProjectJob(DBREQ_PROJECT_CREATE,
                     {db->m_adminInfo.adminSeq, WideToAnsi(m_strName), WideToAnsi(m_strDescription), m_nResolution})) {
    pellora::ui::AfxMessageBox(LoadLangString(8007));
    return false;
  }
  // The account has an app now: sign-in skips the first-run chooser.
  if (db->m_projects.size() == 1) WriteSettingText(kSettingCreate, L"1");
  return true;
}

bool CVersionNewDlg::OnOK() {
  m_focus = DialogFocus::None;
  if (!AcceptNameAndDescription(m_strVersion, 8015, DialogFocus::Version, m_strDescription, &m_focus)) return false;
  if (!RunProjectJob(DBREQ_PROJECT_VERSION_CREATE,
                     {m_nProjectSeq, WideToAnsi(m_strVersion), WideToAnsi(m_strDescription), m_nAppRow, "N", "N"})) {
    // This dialog shows the manager's own error message, unlike the other two, which load fixed
    // strings.
    if (CDBManager* db = CDBManager::GetInstance()) db->ShowErrorMessage();
    return false;
  }
  return true;
}

bool CScreenNewDlg::OnOK() {
  m_focus = DialogFocus::None;
  if (!AcceptNameAndDescription(m_strName, 8018, DialogFocus::Name, m_strDescription, &m_focus)) return false;
  if (RunProjectJob(DBREQ_UI_CREATE, {WideToAnsi(m_strName), WideToAnsi(m_strDescription), WideToAnsi(m_strKind),
                                      m_nDepth, m_nParentUiNumber, m_nProjectSeq, m_nVersionSeq}))
    return true;
  CDBManager* db = CDBManager::GetInstance();
  // Without a manager the code is 0, and it is formatted into message 8020 like any code other
  // than 134.
  const int code = db ? db->m_nLastError : 0;
  if (code == 134)
    pellora::ui::AfxMessageBox(LoadLangString(8088));
  else
    pellora::ui::AfxMessageBox(FormatLangString(8020, {code}));
  return false;
}
