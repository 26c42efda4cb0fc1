// The main frame's logic over fakes of its window, status bar, ribbon and
// canvas: creation, panes, looks, enable rules, zoom and the ribbon.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/OwnerDrawMenu.h"
#include "platform/olvlog.h"
#include "platform/registry.h"
#include "server/DBManager.h"
#include "shell/core/VerraneApp.h"
#include "tests/shell/frame_fakes_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempSettings.h"

using namespace frame_test;
namespace reg = pellora::registry;

namespace {

// Each test gets its own fixture, so the fake window and fake canvas start empty. The log file
// lives under the temporary home that TempSettingsTest provides.
class MainFrameTest : public TempSettingsTest {
 protected:
  // Closes any log a test opened and clears the global handle, so a later test never writes into
  // this test's file.
  void TearDown() override {
    if (g_hLog) CloseLog(g_hLog);
    g_hLog = nullptr;
  }
  // Points the global log at test.log in the temporary home so a test can check which lines the
  // frame wrote.
  void StartLog() { g_hLog = InitLog(home.path() + "/test.log"); }
  // Closes the log first so everything written is in the file, then returns the whole file as one
  // string. Logging stays off until StartLog is called again.
  std::string ReadLog() {
    if (g_hLog) CloseLog(g_hLog);
    g_hLog = nullptr;
    std::ifstream in(home.path() + "/test.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A created frame over the fake window.
  void Create(CMainFrame& frame) { ASSERT_EQ(frame.OnCreate(&window), 0); }

  // The window records creation steps, posted pane indexes, applied looks, show and hide calls,
  // and status-bar elements. The canvas takes part only once a test assigns it to window.canvas as
  // the active screen.
  FakeWindow window;
  FakeCanvas canvas;
};

// The step list pins the exact creation order. The four panes are created as 10011, 10021, 10041,
// 10031, before the pane icon, docking and the title.
TEST_F(MainFrameTest, CreationRunsItsStepsInOrderAndQueuesTheToggleOfAll) {
  CMainFrame frame;
  Create(frame);
  const std::vector<std::string> expected = {"raise",      "icon 128",   "screens",    "ribbon",       "history",
                                             "status",     "pane 10011", "pane 10021", "pane 10041",   "pane 10031",
                                             "pane icon 168", "dock",    "title"};
  EXPECT_EQ(window.steps, expected);
  // The single queued -1 is the all-panes value. OnTogglePane answers it by hiding and re-showing
  // every pane without changing the flags.
  EXPECT_EQ(window.posted, std::vector<int>{-1});
  // The default look first, then the stored one.
  ASSERT_EQ(window.looks.size(), 2u);
  EXPECT_EQ(window.looks.back(), LookScheme::Office2007Blue);
  // All four panes start flagged as shown.
  EXPECT_EQ(frame.m_bPaneShown, (std::array<int, 4>{1, 1, 1, 1}));
  // The four status elements are a text pane, an infinite progress bar, the zoom label and a
  // slider with range 0-200 that starts at 100.
  EXPECT_EQ(window.status.elements,
            (std::vector<std::wstring>{L"21024 pane Pellora", L"20011 progress 200x25 0-1000 infinite",
                                       L"20012 label 100% for 1000%", L"20013 slider 100 0-200 at 100"}));
}

// Construction reads ApplicationLook and Device Skin from the profile. The skin string "1" gives
// 1, and an empty string gives 0.
TEST_F(MainFrameTest, ConstructionReadsTheLookAndSkinAndEmptiesTheMenuTable) {
  reg::WriteProfileInt(L"Workspace", L"ApplicationLook", 216);
  reg::WriteProfileString(L"Settings", L"Device Skin", L"1");
  // This throwaway item only puts one record into the owner-draw table, so the reset done by
  // construction (last back to -1) can be seen.
  AppendOwnerDrawItem(*std::make_shared<pellora::ui::Menu>(), L"x", -1, -1, 100);
  CMainFrame frame;
  EXPECT_EQ(theApp.m_nAppLook, 216);
  EXPECT_EQ(g_nDeviceSkin, 1);
  EXPECT_EQ(GetOwnerDrawMenuTable().last, -1);
  EXPECT_FALSE(g_strTempPath.empty());
  reg::WriteProfileString(L"Settings", L"Device Skin", L"");
  CMainFrame again;
  EXPECT_EQ(g_nDeviceSkin, 0);
}

// With high-colour icons off at creation, the properties pane gets icon 167 instead of the 168 in
// the default run. The flag is set back to TRUE so later tests see the default.
TEST_F(MainFrameTest, HiColorIconsChooseThePropertiesIcon) {
  CMainFrame frame;
  theApp.m_bHiColorIcons = FALSE;
  Create(frame);
  theApp.m_bHiColorIcons = TRUE;
  EXPECT_NE(std::find(window.steps.begin(), window.steps.end(), "pane icon 167"), window.steps.end());
}

// A missing ribbon ends OnCreate with -1 right after the "ribbon" step, so no pane, status bar or
// title step follows. The failure line goes to the log.
TEST_F(MainFrameTest, WithoutARibbonCreationFailsAndLogs) {
  StartLog();
  window.noRibbon = true;
  CMainFrame frame;
  EXPECT_EQ(frame.OnCreate(&window), -1);
  EXPECT_NE(ReadLog().find("리본바 초기화 실패"), std::string::npos);
  EXPECT_EQ(window.steps.back(), "ribbon");
}

// Each pane with its own log line is failed on a fresh window and frame, so one case's failure
// cannot carry into the next. The properties pane also fails creation; its log is not checked.
TEST_F(MainFrameTest, APaneThatCannotBeMadeFailsCreationWithItsLine) {
  const std::pair<int, const char*> cases[] = {{PANE_APPS, "프로젝트 창을 만들지 못했습니다."},
                                               {PANE_MEDIA, "리소스 창을 만들지 못했습니다."},
                                               {PANE_PALETTE, "컴포넌트 창을 만들지 못했습니다."}};
  for (auto [pane, line] : cases) {
    StartLog();
    FakeWindow w;
    w.failPaneIndex = pane;
    CMainFrame frame;
    EXPECT_EQ(frame.OnCreate(&w), -1);
    EXPECT_NE(ReadLog().find(line), std::string::npos) << line;
  }
  FakeWindow w;
  w.failPaneIndex = PANE_PROPERTIES;
  CMainFrame frame;
  EXPECT_EQ(frame.OnCreate(&w), -1);
}

// Build returns false when the category cannot be added, when adding panel 3 fails, or when no
// ribbon is given at all.
TEST_F(MainFrameTest, RibbonFailsWhenTheCategoryOrAPanelCannotBeAdded) {
  RibbonRecorder noCategory;
  noCategory.failCategory = true;
  EXPECT_FALSE(RibbonBuilder(&noCategory).Build());
  RibbonRecorder noPanel;
  noPanel.failPanel = 3;
  EXPECT_FALSE(RibbonBuilder(&noPanel).Build());
  EXPECT_FALSE(RibbonBuilder(nullptr).Build());
}

// Each button prints as id=text#image, with a trailing t for toggles, under its " | panel:"
// heading. Only the four Window buttons are toggles. The small and large image lists are 311 and
// 310.
TEST_F(MainFrameTest, RibbonHoldsEightPanelsAndSixteenButtonsInOrder) {
  RibbonRecorder r;
  ASSERT_TRUE(RibbonBuilder(&r).Build());
  EXPECT_EQ(r.smallImages, 311);
  EXPECT_EQ(r.largeImages, 310);
  std::wstring outline;
  for (const auto& e : r.entries) {
    if (e.kind == "category") outline += L"[" + e.text + L"]";
    if (e.kind == "panel") outline += L" | " + e.text + L":";
    if (e.kind == "button")
      outline += L" " + std::to_wstring(e.id) + L"=" + e.text + L"#" + std::to_wstring(e.image) + (e.toggle ? L"t" : L"");
  }
  EXPECT_EQ(outline,
            L"[Home(H)] | Login: 57682=Login#1 20002=Logout#2 20004=Add Account#3"
            L" | My App Projects: 20008=New App#16 20005=Save App#4"
            L" | Template: 20007=Template Market#15 20006=Template Upload#13"
            L" | Manager: 20014=Work Manager#10 20016=Data Manager#11"
            L" | Window: 10051=My Apps#6t 10052=Media#7t 10053=Editor#8t 10054=Compo nents#9t"
            L" | Setting: 20009=Settings#18 | Viewer: 20017=Viewer Info#14 | Help: 20018=Help#17");
}

// From these calls, 10052, 10053 and 10054 drive panes 1, 2 and 3. A command flips the pane's flag
// and hides or shows it. The check mark is set while the pane is hidden: flag 0 gives checked true
// for 10052, while 10051's shown pane stays unchecked.
TEST_F(MainFrameTest, WindowCommandsFlipAndShowAndAreCheckedWhileHidden) {
  CMainFrame frame;
  Create(frame);
  window.shows.clear();
  EXPECT_TRUE(frame.OnCommand(10052));
  EXPECT_EQ(frame.m_bPaneShown[PANE_MEDIA], 0);
  EXPECT_TRUE(frame.OnUpdateCommand(10052).checked);
  EXPECT_FALSE(frame.OnUpdateCommand(10051).checked);
  frame.OnCommand(10052);
  EXPECT_EQ(frame.m_bPaneShown[PANE_MEDIA], 1);
  frame.OnCommand(10053);
  frame.OnCommand(10054);
  EXPECT_EQ(window.shows, (std::vector<std::string>{"1-!", "1+!", "2-!", "3-!"}));
}

// One toggle per index 0-3 hides all four panes. -1 then hides and re-shows each pane in the order
// 0, 1, 3, 2 and leaves every flag at 0. Indexes 4 and -2 are ignored: nothing is shown or
// changed.
TEST_F(MainFrameTest, TogglePaneMessages) {
  CMainFrame frame;
  Create(frame);
  window.shows.clear();
  for (int pane = 0; pane < 4; ++pane) frame.OnTogglePane(pane);
  EXPECT_EQ(frame.m_bPaneShown, (std::array<int, 4>{0, 0, 0, 0}));
  window.shows.clear();
  // -1 hides and shows each again, flags untouched.
  frame.OnTogglePane(-1);
  EXPECT_EQ(frame.m_bPaneShown, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(window.shows, (std::vector<std::string>{"0-", "0+", "1-", "1+", "3-", "3+", "2-", "2+"}));
  window.shows.clear();
  frame.OnTogglePane(4);
  frame.OnTogglePane(-2);
  EXPECT_TRUE(window.shows.empty());
  EXPECT_EQ(frame.m_bPaneShown, (std::array<int, 4>{0, 0, 0, 0}));
}

// OnCloseMiniFrame returns true for every index, but only 0-3 are queued as toggles. Index 7 is
// accepted and dropped.
TEST_F(MainFrameTest, ClosingAPaneQueuesItsIndex) {
  CMainFrame frame;
  Create(frame);
  window.posted.clear();
  for (int pane : {0, 1, 2, 3, 7}) EXPECT_TRUE(frame.OnCloseMiniFrame(pane));
  EXPECT_EQ(window.posted, (std::vector<int>{0, 1, 2, 3}));
}

// A look command stores its id as given, even one with no scheme of its own such as 212. Ids
// without a mapping (211, 212, 999) fall back to Office2007Blue, as does 215 itself. Only the
// stored look is radio-checked, so 215 reads unchecked.
TEST_F(MainFrameTest, LooksAreStoredAsGivenAndUnknownOnesLookBlue) {
  CMainFrame frame;
  Create(frame);
  frame.OnCommand(212);
  EXPECT_EQ(window.looks.back(), LookScheme::Office2007Blue);
  EXPECT_EQ(reg::GetProfileInt(L"Workspace", L"ApplicationLook", 0), 212);
  EXPECT_TRUE(frame.OnUpdateCommand(212).radio);
  EXPECT_FALSE(frame.OnUpdateCommand(215).checked);
  const std::pair<int, LookScheme> cases[] = {
      {205, LookScheme::Base},           {207, LookScheme::Windows},          {215, LookScheme::Office2007Blue},
      {216, LookScheme::Office2007Black}, {217, LookScheme::Office2007Silver}, {218, LookScheme::Office2007Aqua},
      {219, LookScheme::Windows7},        {211, LookScheme::Office2007Blue},  {999, LookScheme::Office2007Blue}};
  for (auto [look, scheme] : cases) EXPECT_EQ(LookSchemeOf(look), scheme) << look;
}

// Calls GetCommandUi directly on a hand-built state, so no frame or window is involved. Columns
// are id, signed in, flag 15, flag 21, active canvas, modified, and expected enabled.
TEST(FrameCommands, EnableRules) {
  struct Case {
    UINT id;
    bool signedIn, flag15, flag21, canvas, modified;
    bool enabled;
  };
  // Read from the rows: 57682 is enabled only when signed out and 20002 only when signed in. 20005
  // needs both a canvas and a modified document, even signed out. 20007 needs flag 21 and a
  // canvas, and flag 15 alone is not enough. 20016 needs signed in plus flag 15.
  const Case cases[] = {
      {57682, false, 0, 0, 0, 0, true},  {57682, true, 0, 0, 0, 0, false}, {20002, false, 0, 0, 0, 0, false},
      {20002, true, 0, 0, 0, 0, true},   {20004, false, 0, 0, 0, 0, true}, {20008, true, 0, 0, 0, 0, true},
      {20008, false, 0, 0, 0, 0, false}, {20005, true, 0, 0, 1, 0, false}, {20005, false, 0, 0, 1, 1, true},
      {20005, true, 0, 0, 0, 1, false},  {57603, false, 0, 0, 0, 0, true}, {20007, true, 0, 1, 1, 0, true},
      {20007, true, 0, 1, 0, 0, false},  {20007, true, 1, 0, 1, 0, false}, {20006, false, 0, 1, 1, 0, true},
      {20014, true, 0, 0, 0, 0, true},   {20014, false, 0, 0, 0, 0, false}, {20016, true, 1, 0, 0, 0, true},
      {20016, true, 0, 0, 0, 0, false},  {20016, false, 1, 0, 0, 0, false}, {20009, false, 0, 0, 0, 0, true},
      {20017, false, 0, 0, 0, 0, false}, {20017, true, 0, 0, 0, 0, true},  {20018, false, 0, 0, 0, 0, true},
      {57643, false, 0, 0, 0, 0, true},  {32992, false, 0, 0, 0, 0, true}, {20013, false, 0, 0, 0, 0, true},
      {20015, false, 0, 0, 0, 0, false}, {20015, true, 0, 0, 0, 0, true},  {10051, false, 0, 0, 0, 0, true},
      {25020, false, 0, 0, 0, 0, true},  {25120, false, 0, 0, 0, 0, true}, {25200, false, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    FrameCommandState s;
    s.signedIn = c.signedIn;
    s.featureFlag15 = c.flag15;
    s.featureFlag21 = c.flag21;
    s.activeCanvas = c.canvas;
    s.activeDocumentModified = c.modified;
    CommandUi ui = GetCommandUi(c.id, s);
    EXPECT_TRUE(ui.known) << c.id;
    EXPECT_EQ(ui.enabled, c.enabled) << c.id << " signed in " << c.signedIn;
  }
  // 25029 and 12345 are unknown ids, unlike the menu ids 25020, 25120 and 25200 in the table.
  EXPECT_FALSE(GetCommandUi(25029, FrameCommandState{}).known);
  EXPECT_FALSE(GetCommandUi(12345, FrameCommandState{}).known);
}

// The created frame builds its enable state from g_pDBManager's login flag and feature flag 21,
// and from the window's canvas. Both globals are reset at the end so later tests start signed out.
TEST_F(MainFrameTest, EnableRulesReadTheServerRecordAndTheActiveCanvas) {
  ASSERT_NE(g_pDBManager, nullptr);
  CMainFrame frame;
  Create(frame);
  g_pDBManager->m_bLoggedIn = 1;
  g_pDBManager->m_adminInfo.featureFlags[21] = 1;
  EXPECT_FALSE(frame.OnUpdateCommand(20007).enabled);
  window.canvas = &canvas;
  EXPECT_TRUE(frame.OnUpdateCommand(20007).enabled);
  EXPECT_FALSE(frame.OnUpdateCommand(20005).enabled);
  canvas.modified = true;
  EXPECT_TRUE(frame.OnUpdateCommand(20005).enabled);
  // Login is disabled once the server record says signed in.
  EXPECT_FALSE(frame.OnUpdateCommand(57682).enabled);
  g_pDBManager->m_bLoggedIn = 0;
  g_pDBManager->m_adminInfo.featureFlags[21] = 0;
}

// The title puts "v" before the version. A true marker appends " (Development version)".
TEST_F(MainFrameTest, TitlesWithAndWithoutTheMarker) {
  EXPECT_EQ(CMainFrame::MakeTitle(L"1.0.1.7", false), L"Pellora™ Studio v1.0.1.7");
  EXPECT_EQ(CMainFrame::MakeTitle(L"1.0.1.7", true), L"Pellora™ Studio v1.0.1.7 (Development version)");
}

// Help works on a frame that was never created. RecordingUi captures the box instead of showing
// it.
TEST_F(MainFrameTest, HelpShowsTheNoticeAsAWarning) {
  RecordingUi ui;
  CMainFrame frame;
  frame.OnCommand(20018);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, L"This Service is being prepared now.");
  EXPECT_EQ(ui.boxes[0].caption, L"Pellora");
  EXPECT_EQ(ui.boxes[0].style, pellora::ui::MB_ICONWARNING);
}

// With no canvas, 20005 and 32992 reach nothing. With a canvas, 57603 records "save", and 32992
// records grid, savegrid, property and repaint in that order.
TEST_F(MainFrameTest, SaveAndGridNeedAnActiveCanvas) {
  CMainFrame frame;
  Create(frame);
  frame.OnCommand(20005);
  frame.OnCommand(32992);
  window.canvas = &canvas;
  frame.OnCommand(57603);
  frame.OnCommand(32992);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"save", "grid", "savegrid", "property", "repaint"}));
}

// The group is a plain int so the test can set it. Undo and discard are only recorded with their
// group number.
struct FakeHistory : FrameHistory {
  int GetGroup() const override { return group; }
  void SetGroup(int g) override { group = g; }
  void UndoGroup(int g) override { calls.push_back("undo " + std::to_string(g)); }
  void DiscardGroup(int g) override { calls.push_back("discard " + std::to_string(g)); }
  int group = 0;
  std::vector<std::string> calls;
};

// With no history dialog, undo does nothing. At group 0 it makes no calls. From group 2, each
// command undoes then discards the current group and lowers it by one, so the third command meets
// group 0 and stops.
TEST_F(MainFrameTest, UndoTakesBackTheLastGroup) {
  CMainFrame frame;
  frame.OnCommand(57643);  // no history dialog yet
  FakeHistory history;
  frame.m_pHistoryDlg = &history;
  frame.OnCommand(57643);
  EXPECT_TRUE(history.calls.empty());
  history.group = 2;
  frame.OnCommand(57643);
  frame.OnCommand(57643);
  frame.OnCommand(57643);
  EXPECT_EQ(history.calls, (std::vector<std::string>{"undo 2", "discard 2", "undo 1", "discard 1"}));
  EXPECT_EQ(history.group, 0);
}

// When the settings stub returns true, its skin goes to the global and the profile, and its look
// is applied (217 gives Silver). When it returns false, its skin of 0 is ignored and the global
// stays 1.
TEST_F(MainFrameTest, SettingsChoiceSetsTheSkinAndTheLook) {
  CMainFrame frame;
  Create(frame);
  frame.m_dialogs.settings = [](SettingsChoice* c) {
    c->deviceSkin = 1;
    c->look = 217;
    return true;
  };
  frame.OnCommand(20009);
  EXPECT_EQ(g_nDeviceSkin, 1);
  EXPECT_EQ(reg::GetProfileString(L"Settings", L"Device Skin"), L"1");
  EXPECT_EQ(theApp.m_nAppLook, 217);
  EXPECT_EQ(window.looks.back(), LookScheme::Office2007Silver);
  frame.m_dialogs.settings = [](SettingsChoice* c) {
    c->deviceSkin = 0;
    return false;
  };
  frame.OnCommand(20009);
  EXPECT_EQ(g_nDeviceSkin, 1);
}

// This choice selects language index 0. Its name is written to the profile, the app index is
// updated, and one restart notice box is shown. The saved index is restored so other tests keep
// their language.
TEST_F(MainFrameTest, AChosenLanguageIsWrittenAndTheRestartNoticeShown) {
  RecordingUi ui;
  const int savedIndex = theApp.m_nLanguageIndex;
  CMainFrame frame;
  frame.ApplySettingsChoice(SettingsChoice{0, -1, 0});
  EXPECT_EQ(reg::GetProfileString(L"Settings", L"language"), L"한국어");
  EXPECT_EQ(theApp.m_nLanguageIndex, 0);
  theApp.m_nLanguageIndex = savedIndex;
  EXPECT_EQ(ui.boxes.size(), 1u);
}

// viewerInfo receives the account id, the app seq and the version name as text. Without an
// active-screen callback the last two are empty. With one, 12 and v2 appear.
TEST_F(MainFrameTest, ViewerInfoGetsTheAccountAndTheActiveScreen) {
  ASSERT_NE(g_pDBManager, nullptr);
  g_pDBManager->m_loginInfo.id = "demo";
  CMainFrame frame;
  std::vector<std::wstring> texts;
  frame.m_dialogs.viewerInfo = [&](const std::wstring& a, const std::wstring& s, const std::wstring& v) {
    texts = {a, s, v};
  };
  frame.OnCommand(20017);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"demo", L"", L""}));
  frame.m_activeScreenInfo = [](ActiveScreenInfo* info) {
    info->appSeq = 12;
    info->versionName = L"v2";
    return true;
  };
  frame.OnCommand(20017);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"demo", L"12", L"v2"}));
  g_pDBManager->m_loginInfo.id.clear();
}

// Calls OnLoadTemplate three times: with no dialog, with a cancelled dialog, and with one that
// accepts but writes no seq. The last check expects the failure line at most once, because find
// and rfind agree both when the line is absent and when it appears once.
TEST_F(MainFrameTest, TemplateMarketWithoutAChoiceLogsAndLoadsNothing) {
  StartLog();
  CMainFrame frame;
  frame.OnLoadTemplate();  // no dialog yet
  frame.m_dialogs.templateView = [](int*) { return false; };
  frame.OnLoadTemplate();
  frame.m_dialogs.templateView = [](int*) { return true; };
  frame.OnLoadTemplate();
  const std::string log = ReadLog();
  EXPECT_NE(log.find("[CMainFrame::OnLoadTemplate:"), std::string::npos);
  EXPECT_EQ(log.find("템플릿 정보 조회 실패"), log.rfind("템플릿 정보 조회 실패"));
}

// A template chosen without a seq, or whose package cannot be had (here no
// service answers), is refused with a message; the log line stays.
TEST_F(MainFrameTest, ATemplateWithoutItsPackageIsRefusedWithAMessage) {
  // Both cases end in one box with language string 8149, which must not be empty. The canvas
  // applies nothing (appliedSeq stays 0), and the failure line is logged.
  RecordingUi ui;
  struct Case {
    const char* what;
    int seq;
  } cases[] = {{"no seq", -1}, {"no package", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.boxes.clear();
    StartLog();
    CMainFrame frame;
    Create(frame);
    window.canvas = &canvas;
    canvas.appliedSeq = 0;
    const int seq = c.seq;
    // The stub writes the case's seq into the chosen value and accepts.
    frame.m_dialogs.templateView = [seq](int* chosen) {
      *chosen = seq;
      return true;
    };
    frame.OnLoadTemplate();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, LoadLangString(8149));
    EXPECT_FALSE(ui.boxes[0].text.empty());
    EXPECT_EQ(canvas.appliedSeq, 0);
    EXPECT_NE(ReadLog().find("템플릿 정보 조회 실패"), std::string::npos);
  }
}

// A No to replacing the screen in front ends the command before anything is
// fetched or applied.
TEST_F(MainFrameTest, NoToReplacingTheScreenFetchesAndAppliesNothing) {
  // The canvas answers No to the replace question, so its only call is "confirm 5" and no box
  // appears. replaceAnswer is restored afterwards.
  RecordingUi ui;
  StartLog();
  CMainFrame frame;
  Create(frame);
  window.canvas = &canvas;
  canvas.appliedSeq = 0;
  canvas.replaceAnswer = false;
  frame.m_dialogs.templateView = [](int* chosen) {
    *chosen = 5;
    return true;
  };
  frame.OnLoadTemplate();
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"confirm 5"}));
  EXPECT_TRUE(ui.boxes.empty()) << "the package was not even asked for";
  EXPECT_EQ(canvas.appliedSeq, 0);
  canvas.replaceAnswer = true;
}

// Zoom over the fake canvas.
class ZoomTest : public MainFrameTest {
 protected:
  // The frame is created after the base SetUp, so every zoom test starts from the created status
  // bar with the slider at 100.
  void SetUp() override {
    MainFrameTest::SetUp();
    Create(frame);
  }
  FakeStatusBar& bar() { return window.status; }
  CMainFrame frame;
};

// Without a canvas, command 20013 puts the slider back to 100. The wheel returns false and leaves
// the slider alone, and no scroll bar can be set.
TEST_F(ZoomTest, WithoutACanvasTheSliderReturnsTo100AndTheWheelDoesNothing) {
  bar().slider = 40;
  frame.OnCommand(20013);
  EXPECT_EQ(bar().slider, 100);
  EXPECT_FALSE(frame.ZoomByWheel(1));
  EXPECT_EQ(bar().slider, 100);
  EXPECT_FALSE(frame.SetScrollPostion(ScrollBar::Vertical));
}

// OnZoom takes the slider value, writes "150%" to the label, sets the canvas zoom to 150, and runs
// zoom, title, layout and repaint in that order.
TEST_F(ZoomTest, TheSliderZoomsTheActiveScreen) {
  window.canvas = &canvas;
  bar().slider = 150;
  frame.OnZoom();
  EXPECT_EQ(bar().label, L"150%");
  EXPECT_EQ(canvas.zoom, 150);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"zoom", "title", "layout", "repaint"}));
}

// A slider at 0 is clamped to 1, written back to the slider, and used for both the zoom and the
// label.
TEST_F(ZoomTest, APositionBelowOneIsAppliedAsOne) {
  window.canvas = &canvas;
  bar().slider = 0;
  frame.OnZoom();
  EXPECT_EQ(bar().slider, 1);
  EXPECT_EQ(canvas.zoom, 1);
  EXPECT_EQ(bar().label, L"1%");
}

// Direction 1 steps in by 10 up to a cap of 200 (195 gives 200). At or above 200 it returns FALSE
// and leaves 205 as it is. Directions 0, -1 and 2 step out by 10 down to 10; 10 stays 10 and still
// returns TRUE. Zoom is reset to -1 before each case to show whether it was applied.
TEST_F(ZoomTest, WheelStepsAndLimits) {
  window.canvas = &canvas;
  struct Case {
    int from, direction;
    BOOL result;
    int to;
  };
  const Case cases[] = {{195, 1, TRUE, 200}, {200, 1, FALSE, 200}, {205, 1, FALSE, 205}, {100, 1, TRUE, 110},
                        {15, 0, TRUE, 10},   {10, -1, TRUE, 10},   {100, 2, TRUE, 90}};
  for (const Case& c : cases) {
    bar().slider = c.from;
    canvas.zoom = -1;
    EXPECT_EQ(frame.ZoomByWheel(c.direction), c.result) << c.from;
    EXPECT_EQ(bar().slider, c.to) << c.from;
    EXPECT_EQ(canvas.zoom, c.result ? c.to : -1) << c.from;
  }
}

// The horizontal bar, with range 900 and page 300, is centred at (900 - 300) / 2 = 300 and records
// "hscroll". The vertical page of 400 holds its whole range, so its position stays 33 and no
// vertical call appears.
TEST_F(ZoomTest, ScrollBarsAreCentredUnlessThePageHoldsEverything) {
  window.canvas = &canvas;
  canvas.hasH = canvas.hasV = true;
  canvas.h = {0, 900, 300, 17};
  canvas.v = {0, 400, 400, 33};
  bar().slider = 120;
  frame.OnZoom();
  EXPECT_EQ(canvas.h.position, 300);
  EXPECT_EQ(canvas.v.position, 33);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"zoom", "title", "layout", "hscroll", "repaint"}));
}

// When the scroll info cannot be read, SetScrollPostion returns false and logs its line.
TEST_F(ZoomTest, AMissingScrollBarIsLogged) {
  StartLog();
  window.canvas = &canvas;
  canvas.scrollInfoFails = true;
  EXPECT_FALSE(frame.SetScrollPostion(ScrollBar::Horizontal));
  EXPECT_NE(ReadLog().find("[CMainFrame::SetScrollPostion] --- "), std::string::npos);
}

// A canvas with no document ends OnZoom before any canvas call. The slider keeps its value.
TEST_F(ZoomTest, ACanvasWithoutDocumentKeepsItsZoom) {
  window.canvas = &canvas;
  canvas.hasDocument = false;
  bar().slider = 130;
  frame.OnZoom();
  EXPECT_EQ(bar().slider, 130);
  EXPECT_TRUE(canvas.calls.empty());
}

}  // namespace
