// The settings dialog (template 376): the interface language, the studio
// theme (the application look) and the device skin around the canvas.
// Theme and skin take effect at once and are undone by Cancel; the caller
// stores what was chosen after OK.
#pragma once

#include <functional>

#include "appbase/DialogControls.h"
#include "platform/wintypes.h"

class SettingDlg : public DialogControls {
 public:
  enum : int {
    IDD = 376,
    IDC_LANGUAGE_LABEL = -1,  // the template's first static
    IDC_LANGUAGE = 1007,
    IDC_THEME_LABEL = 1128,
    IDC_THEME_BLUE = 1129,
    IDC_THEME_BLACK = 1130,
    IDC_THEME_SILVER = 1131,
    IDC_THEME_AQUA = 1132,
    IDC_SKIN_LABEL = 1133,
    IDC_SKIN_WHITE = 1134,
    IDC_SKIN_BLACK = 1135,
  };

  // Runs the main frame's application-look command.
  using LookCommand = std::function<void(UINT look)>;

  // currentLook: the application's look now, restored by Cancel.
  SettingDlg(LookCommand applicationLook, int currentLook);

  // Texts, the language entries with the current one selected, the radio
  // of the current look and the stored skin's radio.
  BOOL OnInitDialog();
  // The language combo's selection changed.
  void OnSelchangeLanguage();
  // A theme radio (1129-1132) was clicked: its look now.
  void OnTheme(int radioId);
  // White (1134) or Black (1135) was clicked: the canvas's skin now.
  void OnSkin(int radioId);
  void OnOK();
  // Cancel, Esc and the close box: the look and skin at start again.
  void OnCancel();

  // The look command of a theme radio, -1 for another id.
  static int LookOfThemeRadio(int radioId);

  int m_nLanguageIndex = -1;  // chosen in the combo; -1 untouched
  int m_nLook = -1;           // look of the theme last clicked; -1 none
  int m_nLookAtStart;
  int m_nSkinAtStart;
  int m_nSkin = 0;  // 0 white, 1 black

 private:
  LookCommand m_applicationLook;
};
