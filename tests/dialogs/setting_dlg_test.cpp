// The settings dialog's logic over a recording look command and a fake
// canvas: what it shows at opening, theme and skin live, Cancel undoing
// both, and the frame storing what OK chose.
#include <gtest/gtest.h>

#include <vector>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "dialogs/core/SettingDlg.h"
#include "platform/registry.h"
#include "platform/ui.h"
#include "shell/core/MainFrame.h"
#include "tests/canvas/FakeCanvas.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempSettings.h"

namespace reg = pellora::registry;

namespace {

// Each test gets fresh stored settings from TempSettingsTest; the two globals the dialog changes
// are saved in SetUp and put back in TearDown so no test leaks its skin or language into the next.
class SettingDlgTest : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    savedSkin = g_nDeviceSkin;
    savedLanguage = g_nLanguageIndex;
    // A white start, so a black click is a visible change and Cancel has something to restore.
    g_nDeviceSkin = 0;
    // The dialog repaints through the active canvas, so activating this fake lets the tests count
    // its invalidates.
    canvas.Activate();
  }
  void TearDown() override {
    g_nDeviceSkin = savedSkin;
    g_nLanguageIndex = savedLanguage;
  }
  // Every check depends on the controls that OnInitDialog fills, so the dialog is built and
  // initialised here, with a callback that records each look it applies.
  SettingDlg MakeDialog(int currentLook = 215) {
    SettingDlg dlg([this](UINT look) { looks.push_back(static_cast<int>(look)); }, currentLook);
    dlg.OnInitDialog();
    return dlg;
  }

  FakeCanvas canvas{1, 1};
  std::vector<int> looks;
  int savedSkin = 0;
  int savedLanguage = 1;
};

TEST_F(SettingDlgTest, OpeningShowsTheTextsTheLanguagesAndTheCurrentLook) {
  g_nLanguageIndex = kLanguageEnglish;
  // 217 is the look that the silver radio shows, as the loop below checks.
  SettingDlg dlg = MakeDialog(217);
  EXPECT_EQ(dlg.GetWindowText(), L"Settings");
  EXPECT_EQ(dlg.GetDlgItemText(SettingDlg::IDC_LANGUAGE_LABEL), L"Language");
  EXPECT_EQ(dlg.GetDlgItemText(pellora::ui::IDOK), L"OK");
  EXPECT_EQ(dlg.GetDlgItemText(pellora::ui::IDCANCEL), LoadLangString(7004));
  EXPECT_EQ(dlg.Combo(SettingDlg::IDC_LANGUAGE).GetEntries(), (std::vector<std::wstring>{L"한국어", L"english"}));
  EXPECT_EQ(dlg.Combo(SettingDlg::IDC_LANGUAGE).GetCurSel(), kLanguageEnglish);
  EXPECT_EQ(dlg.GetDlgItemText(SettingDlg::IDC_THEME_AQUA), L"Office 2007 AQUA");
  EXPECT_EQ(dlg.GetDlgItemText(SettingDlg::IDC_THEME_LABEL), L"Studio Theme");
  EXPECT_EQ(dlg.GetDlgItemText(SettingDlg::IDC_SKIN_BLACK), L"Black");
  // This loop relies on the theme radio IDs being consecutive from blue to aqua; exactly one of
  // them, silver, may be checked.
  for (int id = SettingDlg::IDC_THEME_BLUE; id <= SettingDlg::IDC_THEME_AQUA; ++id)
    EXPECT_EQ(dlg.IsDlgButtonChecked(id), id == SettingDlg::IDC_THEME_SILVER) << id;
  // Opening chooses nothing: both choices stay -1 and no look is applied until the user clicks.
  EXPECT_EQ(dlg.m_nLanguageIndex, -1);
  EXPECT_EQ(dlg.m_nLook, -1);
  EXPECT_TRUE(looks.empty());

  // A look that no radio offers checks none.
  SettingDlg other = MakeDialog(219);
  // 219 matches none of the theme radios, so each of them must be unchecked.
  for (int id = SettingDlg::IDC_THEME_BLUE; id <= SettingDlg::IDC_THEME_AQUA; ++id)
    EXPECT_FALSE(other.IsDlgButtonChecked(id)) << id;
}

TEST_F(SettingDlgTest, TheStoredSkinChoosesItsRadio) {
  struct Case {
    const wchar_t* stored;  // null: no value
    int skin;
    bool black;
  };
  // No stored value, an empty one and "0" all give skin 0 and the white radio. Both "1" and "2"
  // check black, and "2" is kept as skin 2, so any non-zero skin counts as black.
  for (const Case& c : {Case{nullptr, 0, false}, Case{L"", 0, false}, Case{L"0", 0, false}, Case{L"1", 1, true},
                        Case{L"2", 2, true}}) {
    // A fresh store per case, so the previous case's written value cannot be read back.
    FreshStore();
    if (c.stored) reg::WriteProfileString(L"Settings", L"Device Skin", c.stored);
    SettingDlg dlg = MakeDialog();
    EXPECT_EQ(dlg.m_nSkin, c.skin) << (c.stored ? "stored" : "none");
    EXPECT_EQ(dlg.IsDlgButtonChecked(SettingDlg::IDC_SKIN_BLACK), c.black);
    EXPECT_EQ(dlg.IsDlgButtonChecked(SettingDlg::IDC_SKIN_WHITE), !c.black);
  }
}

TEST_F(SettingDlgTest, BlackThenCancelGivesTheCanvasItsWhiteSkinBackAndStoresNothing) {
  SettingDlg dlg = MakeDialog();
  // A skin click is live: the global changes and the canvas is invalidated once, before any OK.
  dlg.OnSkin(SettingDlg::IDC_SKIN_BLACK);
  EXPECT_EQ(g_nDeviceSkin, 1) << "live";
  EXPECT_EQ(canvas.invalidates, 1);
  EXPECT_TRUE(dlg.IsDlgButtonChecked(SettingDlg::IDC_SKIN_BLACK));
  EXPECT_FALSE(dlg.IsDlgButtonChecked(SettingDlg::IDC_SKIN_WHITE));
  // Cancel puts skin 0 back and repaints a second time. It stores nothing, so the stored skin
  // reads as empty.
  dlg.OnCancel();
  EXPECT_EQ(g_nDeviceSkin, 0);
  EXPECT_EQ(canvas.invalidates, 2) << "the restored skin is painted";
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetResult(), pellora::ui::IDCANCEL);
  EXPECT_EQ(reg::GetProfileString(L"Settings", L"Device Skin"), L"");
  EXPECT_TRUE(looks.empty()) << "no theme was clicked";
}

TEST_F(SettingDlgTest, TwoThemesThenCancelReturnToTheLookAtStart) {
  SettingDlg dlg = MakeDialog(215);
  // Each theme click applies its look at once (216, then 218). Cancel then adds the start look
  // 215, not an undo of each click.
  dlg.OnTheme(SettingDlg::IDC_THEME_BLACK);
  dlg.OnTheme(SettingDlg::IDC_THEME_AQUA);
  EXPECT_EQ(looks, (std::vector<int>{216, 218})) << "each at once";
  EXPECT_EQ(dlg.m_nLook, 218);
  EXPECT_TRUE(dlg.IsDlgButtonChecked(SettingDlg::IDC_THEME_AQUA));
  EXPECT_FALSE(dlg.IsDlgButtonChecked(SettingDlg::IDC_THEME_BLACK));
  dlg.OnCancel();
  EXPECT_EQ(looks, (std::vector<int>{216, 218, 215}));
}

// The dialog itself stores nothing; the frame's ApplySettingsChoice writes the language and the
// skin, applies the skin, and shows the restart message even though English was already the
// language.
TEST_F(SettingDlgTest, OkWithTheCurrentLanguageHasTheFrameWriteItAndTellOfTheRestart) {
  RecordingUi ui;
  g_nLanguageIndex = kLanguageEnglish;
  SettingDlg dlg = MakeDialog(215);
  // Selecting in the combo alone does not set m_nLanguageIndex; OnSelchangeLanguage copies the
  // selection into it.
  dlg.Combo(SettingDlg::IDC_LANGUAGE).SetCurSel(kLanguageEnglish);
  dlg.OnSelchangeLanguage();
  dlg.OnSkin(SettingDlg::IDC_SKIN_BLACK);
  dlg.OnTheme(SettingDlg::IDC_THEME_SILVER);
  dlg.OnOK();
  ASSERT_EQ(dlg.GetResult(), pellora::ui::IDOK);
  // Only the silver click's 217 appears: OK applies no look of its own.
  EXPECT_EQ(looks, std::vector<int>{217}) << "OK runs no look of its own";

  pellora::shell::CMainFrame frame;
  // The choice is passed in the order skin, look, language. The skin is stored as the text "1" and
  // the language under its name "english".
  frame.ApplySettingsChoice({dlg.m_nSkin, dlg.m_nLook, dlg.m_nLanguageIndex});
  EXPECT_EQ(reg::GetProfileString(L"Settings", L"language"), L"english");
  EXPECT_EQ(reg::GetProfileString(L"Settings", L"Device Skin"), L"1");
  EXPECT_EQ(g_nDeviceSkin, 1);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, L"Language has been changed. Please restart the program.");
}

}  // namespace
