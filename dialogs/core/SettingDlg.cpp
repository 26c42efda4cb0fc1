/*
 * Drives the settings dialog's model. The theme and skin radios apply their choice at once,
 * through the look command and the global device skin, while the language combo only records its
 * index. OnCancel undoes the look and the skin from the values captured at construction. kThemes
 * ties each theme radio to its caption and to the look number passed to the command.
 */
#include "dialogs/core/SettingDlg.h"

#include <cwchar>
#include <utility>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/Settings.h"
#include "document/ActiveCanvas.h"
#include "platform/ui.h"

namespace {

struct ThemeRadio {
  int id;
  const wchar_t* text;
  int look;
};
constexpr ThemeRadio kThemes[] = {
    {SettingDlg::IDC_THEME_BLUE, L"Office 2007 BLUE", 215},
    {SettingDlg::IDC_THEME_BLACK, L"Office 2007 BLACK", 216},
    {SettingDlg::IDC_THEME_SILVER, L"Office 2007 SILVER", 217},
    {SettingDlg::IDC_THEME_AQUA, L"Office 2007 AQUA", 218},
};

}  // namespace

// The skin at start is the global value at the moment the dialog is built, and OnCancel restores
// it.
SettingDlg::SettingDlg(LookCommand applicationLook, int currentLook)
    : m_nLookAtStart(currentLook), m_nSkinAtStart(g_nDeviceSkin), m_applicationLook(std::move(applicationLook)) {}

int SettingDlg::LookOfThemeRadio(int radioId) {
  for (const ThemeRadio& theme : kThemes)
    if (theme.id == radioId) return theme.look;
  return -1;
}

BOOL SettingDlg::OnInitDialog() {
  SetWindowText(LoadLangString(7031));
  SetDlgItemText(IDC_LANGUAGE_LABEL, LoadLangString(7060));
  ComboControl& languages = Combo(IDC_LANGUAGE);
  languages.ResetContent();
  for (int index = 0; index < kLanguageCount; ++index) languages.AddString(GetLanguageName(index));
  languages.SetCurSel(g_nLanguageIndex);
  SetDlgItemText(pellora::ui::IDOK, LoadLangString(7257));
  SetDlgItemText(pellora::ui::IDCANCEL, LoadLangString(7004));

  SetDlgItemText(IDC_THEME_LABEL, L"Studio Theme");
  for (const ThemeRadio& theme : kThemes) {
    SetDlgItemText(theme.id, theme.text);
    // Only the radio whose look equals the current look starts checked; a look outside the table
    // checks none.
    CheckDlgButton(theme.id, theme.look == m_nLookAtStart);
  }

  SetDlgItemText(IDC_SKIN_LABEL, L"Device Skin");
  SetDlgItemText(IDC_SKIN_WHITE, L"White");
  SetDlgItemText(IDC_SKIN_BLACK, L"Black");
  const std::wstring stored = ReadSettingText(kSettingDeviceSkin);
  // A missing setting means white; any nonzero stored number selects the black radio.
  m_nSkin = stored.empty() ? 0 : static_cast<int>(std::wcstol(stored.c_str(), nullptr, 10));
  CheckRadioButton(IDC_SKIN_WHITE, IDC_SKIN_BLACK, m_nSkin == 0 ? IDC_SKIN_WHITE : IDC_SKIN_BLACK);
  return TRUE;
}

void SettingDlg::OnSelchangeLanguage() { m_nLanguageIndex = Combo(IDC_LANGUAGE).GetCurSel(); }

void SettingDlg::OnTheme(int radioId) {
  const int look = LookOfThemeRadio(radioId);
  if (look < 0) return;
  CheckRadioButton(IDC_THEME_BLUE, IDC_THEME_AQUA, radioId);
  // The look is applied while the dialog is still open, and m_nLook then marks that Cancel has a
  // look to undo.
  if (m_applicationLook) m_applicationLook(static_cast<UINT>(look));
  m_nLook = look;
}

void SettingDlg::OnSkin(int radioId) {
  if (radioId != IDC_SKIN_WHITE && radioId != IDC_SKIN_BLACK) return;
  CheckRadioButton(IDC_SKIN_WHITE, IDC_SKIN_BLACK, radioId);
  m_nSkin = radioId == IDC_SKIN_WHITE ? 0 : 1;
  g_nDeviceSkin = m_nSkin;
  // The canvas is redrawn so the new skin shows at once.
  InvalidateActiveView();
}

void SettingDlg::OnOK() { EndDialog(pellora::ui::IDOK); }

void SettingDlg::OnCancel() {
  // Cancel restores the look only after a theme was clicked, and the skin only when it changed;
  // the language choice needs no undo because nothing here applied it.
  if (m_nLook != -1 && m_applicationLook) m_applicationLook(static_cast<UINT>(m_nLookAtStart));
  if (m_nSkin != m_nSkinAtStart) g_nDeviceSkin = m_nSkinAtStart;
  // The canvas shows the skin it has again.
  InvalidateActiveView();
  EndDialog(pellora::ui::IDCANCEL);
}
