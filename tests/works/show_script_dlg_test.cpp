// The script viewer without a window: the user script's escaping and its
// exact inverse, Tab into the user script, the read-only system script,
// Ctrl+A, and the question that only Esc asks; the variable manager.
#include <gtest/gtest.h>

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "tests/support/RecordingUi.h"
#include "works/ShowScriptDlg.h"
#include "works/VariableManagerDlg.h"

namespace {

class LeftControlUi : public RecordingUi {
 public:
  bool IsLeftControlDown() override { return leftControl; }
  bool leftControl = false;
};

TEST(ShowScriptDlgTest, UserScriptEscapingRoundTrips) {
  struct Case {
    std::wstring typed, stored;
  };
  const Case cases[] = {
      {L"if (a < b && c > d) x = 'y';", L"if (a &lt; b &amp;&amp; c &gt; d) x = &apos;y&apos;;"},
      // Literal entities typed by the user survive an edit.
      {L"s = \"&lt;\"; t = '@quot;';", L"s = \"&amp;lt;\"; t = &apos;@quot;&apos;;"},
      {L"", L""},
  };
  LeftControlUi ui;
  for (const Case& c : cases) {
    EXPECT_EQ(ShowScriptDlg::EscapeUserScript(c.typed), c.stored);
    EXPECT_EQ(ShowScriptDlg::UnescapeUserScript(c.stored), c.typed);
    ShowScriptDlg dlg;
    dlg.m_strSystemScript = L"var a = 1 &lt; 2;";
    dlg.m_strUserScript = c.stored;
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_controls.GetWindowText(ShowScriptDlg::IDC_USER), c.typed);
    EXPECT_EQ(dlg.m_controls.GetWindowText(ShowScriptDlg::IDC_SYSTEM), L"var a = 1 < 2;");
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.GetResult(), pellora::ui::IDOK);
    EXPECT_EQ(dlg.GetUserScript(), c.stored);
  }
  // An unknown entity is kept as typed.
  EXPECT_EQ(ShowScriptDlg::UnescapeUserScript(L"&quot;&am"), L"&quot;&am");
}

// A pasted character the screen's XML cannot carry is refused, named by its
// code with the field; the editor keeps the text to mend it.
TEST(ShowScriptDlgTest, OkRefusesWhatTheScreenCannotCarryNamingIt) {
  LeftControlUi ui;
  const struct {
    std::wstring typed;
    std::wstring refused;  // "" saved
  } cases[] = {
      {L"a = 1;\x01", L"U+0001"},
      {L"x\x0By", L"U+000B"},
      {L"\uFFFE", L"U+FFFE"},
      {std::wstring(L"s = '") + wchar_t(0xD800) + L"';", L"U+D800"},
      {L"s = 'caf\u00E9';", L"\u00E9"},
      {L"s = 'C:\\temp\\';\r\nif (a < b) t = \"]]>\";\tu = '\uD55C\uAE00';", L""},
  };
  for (const auto& c : cases) {
    ui.boxes.clear();
    ShowScriptDlg dlg;
    dlg.OnInitDialog();
    dlg.m_controls.SetWindowText(ShowScriptDlg::IDC_USER, c.typed);
    if (c.refused.empty()) {
      EXPECT_TRUE(dlg.OnOK());
      EXPECT_TRUE(ui.boxes.empty());
      EXPECT_EQ(dlg.GetUserScript().find(L"]]>"), std::wstring::npos) << "the CDATA stays whole";
      continue;
    }
    EXPECT_FALSE(dlg.OnOK());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, FormatLangString(9090, {c.refused, LoadLangString(9098)}));
    EXPECT_EQ(dlg.m_controls.GetWindowText(ShowScriptDlg::IDC_USER), c.typed);
    EXPECT_NE(dlg.GetResult(), pellora::ui::IDOK);
  }
}

TEST(ShowScriptDlgTest, OpeningTextsFontAndColours) {
  ShowScriptDlg dlg;
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.GetTitle(), LoadLangString(7581));
  EXPECT_EQ(dlg.m_controls.GetWindowText(pellora::ui::IDOK), LoadLangString(7386));
  EXPECT_EQ(dlg.m_controls.GetWindowText(ShowScriptDlg::IDC_USER_LABEL), LoadLangString(7583));
  const ControlState* system = dlg.m_controls.Find(ShowScriptDlg::IDC_SYSTEM);
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(system->coloured);
  EXPECT_EQ(system->backColour, RGB(240, 240, 240));
  EXPECT_EQ(system->textColour, RGB(0, 0, 0));
}

TEST(ShowScriptDlgTest, KeysTabCtrlAAndTypingIntoTheSystemScript) {
  LeftControlUi ui;
  ShowScriptDlg dlg;
  dlg.m_strSystemScript = L"sys";
  dlg.m_strUserScript = L"abcdef";
  dlg.OnInitDialog();
  ControlState* user = dlg.m_controls.Find(ShowScriptDlg::IDC_USER);
  // Tab replaces the selection by one tab, wherever the focus is.
  user->selStart = 2, user->selEnd = 4;
  EXPECT_TRUE(dlg.PreTranslateKey(ShowScriptDlg::KEY_TAB, true, ShowScriptDlg::IDC_SYSTEM));
  EXPECT_EQ(user->text, L"ab\tef");
  auto focus = dlg.TakeFocusRequests();
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_EQ(focus[0].id, ShowScriptDlg::IDC_USER);
  EXPECT_EQ(focus[0].selStart, 3);
  EXPECT_EQ(focus[0].selEnd, 3);
  // A caret past the end (a stale selection) inserts at the end.
  user->selStart = user->selEnd = 99;
  dlg.PreTranslateKey(ShowScriptDlg::KEY_TAB, true, ShowScriptDlg::IDC_USER);
  EXPECT_EQ(user->text, L"ab\tef\t");
  dlg.TakeFocusRequests();

  // Typing into the system script is dropped; into the user script it goes on.
  EXPECT_TRUE(dlg.PreTranslateKey('x', true, ShowScriptDlg::IDC_SYSTEM));
  EXPECT_FALSE(dlg.PreTranslateKey('x', true, ShowScriptDlg::IDC_USER));
  EXPECT_FALSE(dlg.PreTranslateKey(0x13D, false, ShowScriptDlg::IDC_SYSTEM)) << "arrows move the caret";
  // The left Ctrl with A selects the whole edit; without it A is a letter.
  ui.leftControl = true;
  EXPECT_TRUE(dlg.PreTranslateKey(ShowScriptDlg::KEY_A, true, ShowScriptDlg::IDC_SYSTEM));
  focus = dlg.TakeFocusRequests();
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_EQ(focus[0].id, ShowScriptDlg::IDC_SYSTEM);
  EXPECT_EQ(focus[0].selEnd, 3);
  EXPECT_FALSE(dlg.PreTranslateKey('C', true, ShowScriptDlg::IDC_SYSTEM)) << "Ctrl+C copies";
}

TEST(ShowScriptDlgTest, OnlyEscAsksBeforeClosing) {
  LeftControlUi ui;
  ShowScriptDlg closeButton;
  closeButton.OnInitDialog();
  closeButton.OnCommand(pellora::ui::IDCANCEL, BN_CLICKED);
  EXPECT_TRUE(closeButton.IsEnded());
  EXPECT_TRUE(ui.boxes.empty());

  ShowScriptDlg esc;
  esc.OnInitDialog();
  esc.m_controls.SetWindowText(ShowScriptDlg::IDC_USER, L"edited");
  EXPECT_FALSE(esc.PreTranslateKey(ShowScriptDlg::KEY_ESCAPE, false, ShowScriptDlg::IDC_USER));
  ui.answers.push_back(pellora::ui::IDCANCEL);
  EXPECT_FALSE(esc.OnCancel());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8115));
  EXPECT_EQ(ui.boxes[0].caption, LoadLangString(7063));
  // OK throws the typed script away: Cancel answers Return.
  EXPECT_EQ(ui.boxes[0].style, pellora::ui::MB_DELETING_QUESTION);
  EXPECT_EQ(ui.boxes[0].style & pellora::ui::MB_DEFBUTTON2, pellora::ui::MB_DEFBUTTON2);
  EXPECT_FALSE(esc.IsEnded());
  EXPECT_EQ(esc.m_controls.GetWindowText(ShowScriptDlg::IDC_USER), L"edited");
  // The flag went with the answer: a later Close does not ask.
  EXPECT_TRUE(esc.OnCancel());
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(esc.GetResult(), pellora::ui::IDCANCEL);
}

TEST(VariableManagerDlgTest, OpensOnGlobalAndSwitches) {
  VariableManagerDlg dlg;
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.GetTitle(), LoadLangString(7281));
  EXPECT_EQ(dlg.m_controls.GetWindowText(VariableManagerDlg::IDC_LOCAL), LoadLangString(7084));
  EXPECT_TRUE(dlg.m_controls.GetCheck(VariableManagerDlg::IDC_GLOBAL));
  dlg.OnCommand(VariableManagerDlg::IDC_LOCAL, BN_CLICKED);
  EXPECT_FALSE(dlg.m_controls.GetCheck(VariableManagerDlg::IDC_GLOBAL));
  dlg.OnCommand(pellora::ui::IDOK, BN_CLICKED);
  EXPECT_EQ(dlg.GetResult(), pellora::ui::IDOK);
}

}  // namespace
