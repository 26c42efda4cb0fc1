#include "works/VariableManagerDlg.h"

#include "appbase/LangString.h"

VariableManagerDlg::VariableManagerDlg() : CoreDialog(IDD) {}

BOOL VariableManagerDlg::OnInitDialog() {
  m_controls.RemoveAll();
  m_controls.Add(IDC_GLOBAL, ControlKind::Radio, DialogToPixels(14, 14, 120, 12)).text = LoadLangString(7297);
  m_controls.Add(IDC_LOCAL, ControlKind::Radio, DialogToPixels(14, 32, 120, 12)).text = LoadLangString(7084);
  m_controls.SetCheck(IDC_GLOBAL, true);
  m_controls.Add(pellora::ui::IDOK, ControlKind::Button, DialogToPixels(36, 56, 50, 14)).text = L"OK";
  m_controls.Add(pellora::ui::IDCANCEL, ControlKind::Button, DialogToPixels(90, 56, 50, 14)).text = L"Cancel";
  const pellora::gfx::Rect client = DialogToPixels(0, 0, 150, 78);
  m_windowRect = {(m_screenWidth - client.width) / 2, (m_screenHeight - client.height) / 2, client.width,
                  client.height};
  m_controls.SetWindowText(LoadLangString(7281));
  return TRUE;
}

void VariableManagerDlg::OnCommand(int id, int code) {
  if (id == IDC_GLOBAL || id == IDC_LOCAL) {
    m_controls.SetCheck(IDC_GLOBAL, id == IDC_GLOBAL);
    m_controls.SetCheck(IDC_LOCAL, id == IDC_LOCAL);
  } else if (id == pellora::ui::IDOK || id == pellora::ui::IDCANCEL) {
    EndDialog(id);
  }
}
