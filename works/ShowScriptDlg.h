// The script viewer: a screen's generated script, for reading, above the
// user's own part, for editing. The caller sets both texts (as stored,
// escaped), runs the dialog, and on IDOK reads the edited user script back
// in its escaped form.
#pragma once

#include <string>

#include "works/CoreDialog.h"

class ShowScriptDlg : public CoreDialog {
 public:
  enum : int { IDD = 350, IDC_SYSTEM = 1003, IDC_USER = 1004, IDC_SYSTEM_LABEL = 1105, IDC_USER_LABEL = 1106 };
  // Key codes the window hands on.
  enum : int { KEY_TAB = 9, KEY_ESCAPE = 27, KEY_A = 'A' };

  ShowScriptDlg();

  BOOL OnInitDialog();
  void OnCommand(int id, int code) override;
  // A key before the controls see it: true when it is used up here.
  // character: the key types a character (or removes one) in an edit.
  bool PreTranslateKey(int key, bool character, int focusId);
  bool OnOK();
  // True when the dialog ended.
  bool OnCancel();

  // The user script in its stored form: "&", "'", "<", ">" escaped.
  std::wstring GetUserScript() const { return m_strUserScript; }
  static std::wstring EscapeUserScript(const std::wstring& text);
  // The exact inverse of EscapeUserScript, in one pass.
  static std::wstring UnescapeUserScript(const std::wstring& text);
  bool IsEscPressed() const { return m_bEscPressed; }

  std::wstring m_strSystemScript;
  std::wstring m_strUserScript;

 private:
  bool m_bEscPressed = false;
};
