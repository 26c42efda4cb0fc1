// The canvas's "Set Action" commands and the List's table menu against the
// stand-in: the page move of a button's click is stored as a work in the
// screen on the service (read back with a load of its own), "None" turns
// it off, and the table menu reads the app's tables for a bound List.
#include <gtest/gtest.h>

#include "canvas/view/MenuPositionMap.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIList.h"
#include "panes/core/ComponentWnd.h"
#include "panes/core/PaletteItems.h"
#include "platform/text/TextFunctions.h"
#include "shell/core/MainFrame.h"
#include "tests/support/OpenScreenCanvas.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"

namespace {

using openscreen::CanvasUi;
using openscreen::OpenScreen;
using pellora::shell::CMainFrame;

// Main's screen as saved: a 480x800 template holding only Button1. StoreMain adds the work-manager
// and script sections to a copy of it before saving.
const std::wstring kDocument =
    L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<HEAD>\r\n<VERSION>1</VERSION>\r\n</HEAD>\r\n"
    L"<UITEMPLATE Width=\"480\" Height=\"800\" BackgroundColor=\"FFFFFF\" FullScreen=\"0\">\r\n"
    L"<BUTTON ID=\"Button1\" x=\"10\" y=\"60\" Width=\"150\" Height=\"35\" Visible=\"1\" Enable=\"1\" Text=\"b\"/>\r\n"
    L"</UITEMPLATE>\r\n</VERRANE>\r\n";

// Each test gets fresh settings and signs up to the service. It then builds one app with one
// version and three screens, Main, A and B, in that order.
class PageMoveServiceTest : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    const int port = standin::ApiPort();
    // A port of 0 or less stops SetUp, so no test runs without the service.
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    db = g_pDBManager;
    ASSERT_NE(db, nullptr);
    standin::UseStandIn(*db, port, data.path());
    // The works table lives on the global manager. It is cleared so that works from an earlier
    // test do not leak into this one.
    WorksOf(*db).clear();
    ASSERT_TRUE(standin::SignUpAndIn(*db, "pm")) << db->m_nLastError;
    ASSERT_EQ(db->SetProjectCreate("Moves", "d", 1001), 1);
    app = db->m_projects.back().projectSeq;
    ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", app, "0.1", "0.1 Version", 0), 1);
    version = db->m_versions.back().versionSeq;
    for (const char* name : {"Main", "A", "B"}) ASSERT_EQ(db->SetUICreate("V", name, "", 0, 0, app, version), 1);
    const size_t n = db->m_uis.size();
    // The three screens are the last three rows of m_uis, so their indexes come from its size:
    // with 3 rows, Main is 0, A is 1 and B is 2. The menu map takes these indexes, not uiSeqs.
    mainIndex = static_cast<int>(n - 3), aIndex = static_cast<int>(n - 2), bIndex = static_cast<int>(n - 1);
    mainUi = db->m_uis[n - 3].uiSeq;
    openscreen::AddPhoneResolution(*db);
    frame = std::make_unique<CMainFrame>();
  }
  // The menu maps are global, so they are emptied after each test, once the frame and screen are
  // gone and before the manager closes.
  void TearDown() override {
    frame.reset();
    screen.reset();
    GetPageMoveMenuMap().Clear();
    GetTableMenuMap().Clear();
    db->Close();
    WorksOf(*db).clear();
  }
  // Stores Main with the works now in the table, then forgets them: the
  // commands read them back from the service.
  void StoreMain(std::vector<WorkRecord> works = {}) {
    // Each work is stamped with this app, version and Main. The works that Work() builds therefore
    // need only a name, a component, an event and a seq.
    for (WorkRecord& w : works) {
      w.projectSeq = app, w.versionSeq = version, w.uiSeq = mainUi;
      RecordWorks(*db).AddWork(w);
    }
    std::wstring xml = kDocument;
    // The script section carries the user script "mine();". The first test expects to get it back
    // unchanged after a command has rewritten the screen.
    ASSERT_TRUE(RecordWorks(*db).BuildWorkManagerSection(xml, app, version, mainUi));
    ASSERT_TRUE(RecordWorks(*db).BuildScriptSection(xml, app, version, mainUi, L"mine();\r\n"));
    ASSERT_EQ(RecordWorks(*db).SaveXML(app, version, mainUi, 1001, xml), 1);
    // The commands must now read the works from the service, not from the table.
    WorksOf(*db).clear();
  }
  // Main open with Button1 (and Label1) on it, Button1 selected; the page
  // menu offers A and B.
  void OpenMain(int uiSeq = -1) {
    // With a uiSeq of -1, Main is opened.
    screen = std::make_unique<OpenScreen>(ui, app, version, uiSeq == -1 ? mainUi : uiSeq);
    screen->doc->m_nResolution = 1001;
    CUIComponentList& list = screen->list();
    // The label goes in first, so Button1 is at index 1. Only Button1 is selected, because the
    // commands act on a single selected component.
    list.Add(CreateComponent(UI_LABEL, 10, 10, 480, 762), FALSE);
    list.Add(CreateComponent(UI_BUTTON, 10, 60, 480, 762), FALSE);
    list.GetAt(1)->selected = 1;
    // A is added first, so it takes command 25100 and B takes 25101, as the second test shows
    // through Find.
    GetPageMoveMenuMap().Clear();
    GetPageMoveMenuMap().Add(aIndex);
    GetPageMoveMenuMap().Add(bIndex);
  }
  // This is the XML held on the service for Main at resolution 1001. It is empty for a screen that
  // was never saved.
  std::wstring StoredText() { return LoadScreenXml(app, version, mainUi, 1001); }
  std::vector<WorkRecord> Stored() {
    std::wstring xml = StoredText();
    // Parsing into a separate manager keeps the parsed works out of db's table. What the tests see
    // is only what the service holds.
    CDBManager reader;
    RecordWorks::ParseWorks(xml, &reader, app, version, mainUi);
    return WorksOf(reader);
  }
  // A screen's uiNumber, as text, is what the page-move parameter and page.move(...) carry.
  std::wstring Page(int index) { return std::to_wstring(db->m_uis[static_cast<size_t>(index)].uiNumber); }
  static WorkRecord Work(const wchar_t* name, const wchar_t* component, int event, int seq) {
    WorkRecord w;
    w.name = name;
    w.componentId = component;
    w.eventNumber = event;
    w.seq = seq;
    w.trueCount = 1;
    w.trueActions[0].bUseAction = 1;
    // An exit-app action lets a test tell an untouched old work apart from the page-move one.
    w.trueActions[0].uiActionType = WORK_ACTION_EXITAPP;
    return w;
  }

  CDBManager* db = nullptr;
  TempFolder data;
  CanvasUi ui;
  std::unique_ptr<OpenScreen> screen;
  std::unique_ptr<CMainFrame> frame;
  int app = 0, version = 0, mainUi = 0;
  int mainIndex = 0, aIndex = 0, bIndex = 0;
};

TEST_F(PageMoveServiceTest, AThenBKeepsOneClickWork) {
  StoreMain();
  OpenMain();
  ASSERT_TRUE(frame->OnCommand(25100));
  std::vector<WorkRecord> works = Stored();
  ASSERT_EQ(works.size(), 1u);
  EXPECT_EQ(works[0].name, L"Button1 Click");
  EXPECT_EQ(works[0].componentId, L"Button1");
  EXPECT_EQ(works[0].eventNumber, 0);
  EXPECT_EQ(works[0].seq, 0);
  EXPECT_EQ(works[0].uiType, 0);
  EXPECT_EQ(works[0].trueCount, 1);
  EXPECT_EQ(works[0].trueActions[0].bUseAction, 1);
  EXPECT_EQ(works[0].trueActions[0].uiActionType, WORK_ACTION_PAGEMOVE);
  // The target survives the stored section: its parameter is in use.
  EXPECT_EQ(works[0].trueActions[0].useParameter, 1);
  EXPECT_EQ(works[0].trueActions[0].params[0].value, Page(aIndex));
  // The rebuilt script section calls the chosen page by its number.
  EXPECT_NE(StoredText().find(L"page.move(" + Page(aIndex) + L");"), std::wstring::npos);
  EXPECT_EQ(RecordWorks::ExtractUserScript(StoredText()), L"mine();\r\n");

  // Choosing B retargets the same work instead of adding a second one.
  frame->OnCommand(25101);
  works = Stored();
  ASSERT_EQ(works.size(), 1u);
  EXPECT_EQ(works[0].trueActions[0].params[0].value, Page(bIndex));
  EXPECT_EQ(works[0].trueCount, 1);
  // No message box was shown.
  EXPECT_TRUE(ui.boxes.empty());
  // The open screen is not saved by it and keeps its state.
  EXPECT_FALSE(screen->doc->IsModified());
}

// With a second app read (its screens numbered 1, 2, 3 as this app's are),
// the menu offers this version's other screens only and the chosen one's
// own number is stored; an item standing for another app's screen (a menu
// built for another screen) stores nothing.
TEST_F(PageMoveServiceTest, WithTwoAppsReadTheChosenScreenOfThisVersionIsStored) {
  ASSERT_EQ(db->SetProjectCreate("Other", "d", 1001), 1);
  const int otherApp = db->m_projects.back().projectSeq;
  ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", otherApp, "0.1", "0.1 Version", 0), 1);
  const int otherVersion = db->m_versions.back().versionSeq;
  for (const char* name : {"OtherMain", "A", "OtherB"})
    ASSERT_EQ(db->SetUICreate("V", name, "", 0, 0, otherApp, otherVersion), 1);
  const int otherA = static_cast<int>(db->m_uis.size()) - 2;
  // Both apps have a screen A with the same uiNumber. Only the index tells which app's A a menu
  // item means.
  ASSERT_EQ(db->m_uis[static_cast<size_t>(otherA)].uiNumber, db->m_uis[static_cast<size_t>(aIndex)].uiNumber);

  StoreMain();
  OpenMain();
  CUIComponent* button = screen->list().GetAt(1);
  pellora::ui::Menu menu;
  auto pages = std::make_shared<pellora::ui::Menu>(), items = std::make_shared<pellora::ui::Menu>();
  // Rebuilding the menu refills the map with this version's screens other than Main: two entries,
  // A and B, at their own indexes.
  screen->view->BuildPageMoveMenu(menu, pages, items, button);
  ASSERT_EQ(GetPageMoveMenuMap().Count(), 2);
  EXPECT_EQ(GetPageMoveMenuMap().Find(25100)->name, L"A");
  EXPECT_EQ(GetPageMoveMenuMap().IndexOf(25100), aIndex);
  EXPECT_EQ(GetPageMoveMenuMap().Find(25101)->name, L"B");
  EXPECT_EQ(GetPageMoveMenuMap().IndexOf(25101), bIndex);

  ASSERT_TRUE(frame->OnCommand(25101));
  std::vector<WorkRecord> works = Stored();
  ASSERT_EQ(works.size(), 1u);
  EXPECT_EQ(works[0].trueActions[0].params[0].value, Page(bIndex));

  // The one item, 25100, is made to point at the other app's A, then at Main itself. Choosing it
  // must leave the stored target at B.
  for (int foreign : {otherA, mainIndex}) {
    SCOPED_TRACE(foreign);
    GetPageMoveMenuMap().Clear();
    GetPageMoveMenuMap().Add(foreign);
    frame->OnCommand(25100);
    works = Stored();
    ASSERT_EQ(works.size(), 1u);
    EXPECT_EQ(works[0].trueActions[0].params[0].value, Page(bIndex));
  }
}

TEST_F(PageMoveServiceTest, NewClickWorksBesideOtherEventsAndTakenNames) {
  struct Case {
    const char* what;
    std::vector<WorkRecord> stored;
    const wchar_t* name;
    int seq;
  };
  // The new seq is one past the highest seq stored: 4 gives 5, and 0 and 1 give 2. When "Button1
  // Click" is taken by Label1's work, a "1" is appended.
  const Case cases[] = {
      {"another event of the button", {Work(L"press", L"Button1", 1, 4)}, L"Button1 Click", 5},
      {"the name taken by another component's work",
       {Work(L"Button1 Click", L"Label1", 0, 0), Work(L"x", L"Label1", 1, 1)},
       L"Button1 Click1",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreMain(c.stored);
    OpenMain();
    frame->OnCommand(25101);
    const std::vector<WorkRecord> works = Stored();
    ASSERT_EQ(works.size(), c.stored.size() + 1);
    const WorkRecord& made = works.back();
    EXPECT_EQ(made.name, c.name);
    EXPECT_EQ(made.seq, c.seq);
    EXPECT_EQ(made.componentId, L"Button1");
    EXPECT_EQ(made.trueActions[0].params[0].value, Page(bIndex));
    EXPECT_EQ(works[0].trueActions[0].uiActionType, WORK_ACTION_EXITAPP);  // the old one untouched
    // StoreMain adds to the table, so it is emptied before the next case.
    WorksOf(*db).clear();
  }
}

TEST_F(PageMoveServiceTest, NoneWithoutAClickWorkSendsNothing) {
  StoreMain({Work(L"press", L"Button1", 1, 0)});
  OpenMain();
  // The stored works are loaded into the table. Button1 has a work only for event 1, not for its
  // click.
  RecordWorks(*db).LoadWorks(app, version, mainUi, 1001);
  const std::wstring before = StoredText();
  // ui.jobs counts the jobs sent to the service. It stays 0 when nothing is sent.
  ui.jobs = 0;
  ASSERT_TRUE(frame->OnCommand(25200));
  EXPECT_EQ(ui.jobs, 0);
  EXPECT_EQ(StoredText(), before);
  // Nor with two components selected, or none.
  screen->list().GetAt(0)->selected = 1;
  frame->OnCommand(25100);
  screen->list().ClearSelection();
  frame->OnCommand(25100);
  EXPECT_EQ(StoredText(), before);
}

TEST_F(PageMoveServiceTest, NoneThenAScreenRestoresTheTrueActionCount) {
  WorkRecord click = Work(L"go", L"Button1", 0, 0);
  click.trueCount = 2;
  click.trueActions[1].bUseAction = 1;
  click.trueActions[1].uiActionType = WORK_ACTION_EXITAPP;
  StoreMain({click});
  OpenMain();
  // "None" switches off the first action and lowers trueCount from 2 to 1.
  frame->OnCommand(25200);
  std::vector<WorkRecord> works = Stored();
  ASSERT_EQ(works.size(), 1u);
  EXPECT_EQ(works[0].trueActions[0].bUseAction, 0);
  EXPECT_EQ(works[0].trueCount, 1);

  // Choosing A reuses the work "go", switches its first action back on and brings trueCount back
  // to 2.
  frame->OnCommand(25100);
  works = Stored();
  ASSERT_EQ(works.size(), 1u);
  EXPECT_EQ(works[0].name, L"go");
  EXPECT_EQ(works[0].trueActions[0].bUseAction, 1);
  EXPECT_EQ(works[0].trueActions[0].uiActionType, WORK_ACTION_PAGEMOVE);
  EXPECT_EQ(works[0].trueActions[0].params[0].value, Page(aIndex));
  EXPECT_EQ(works[0].trueCount, 2);
}

TEST_F(PageMoveServiceTest, AScreenNeverSavedKeepsTheWorkForItsFirstSave) {
  OpenMain();  // Main was never stored
  frame->OnCommand(25100);
  // Nothing reaches the service. The work stays in the table for the screen's first save.
  EXPECT_EQ(StoredText(), L"");
  ASSERT_NE(RecordWorks(*db).FindWorkByName(app, version, mainUi, L"Button1 Click"), nullptr);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PageMoveServiceTest, TheListMenuReadsTheAppsTablesAndBindsAList) {
  ASSERT_TRUE(db->SetTemplateCreateDB("People", "Text|Text,image|image,Content|Content", app));
  // Clearing the cached tables makes the menu read them from the service.
  db->m_tables.clear();
  OpenMain();
  CComponentWnd palette;
  struct ListWindow : ComponentListWindow {
    PaletteImagesResult CreateImageList() override { return PaletteImagesResult::Ok; }
    // The stub reports palette item 27 as selected, and GetItemData gives that item's type.
    int GetFirstSelectedItem() const override { return 27; }
    int GetItemData(int item) const override { return PaletteItems()[static_cast<size_t>(item)].type; }
    bool IsScreenPointInClient(int, int) const override { return false; }
  } window;
  palette.GetList().SetWindow(&window);
  palette.OnContextMenu(0, 0);
  ASSERT_EQ(ui.menus.size(), 1u);
  // The menu has one item, for People, the app's only table.
  ASSERT_EQ(ui.menus[0].Items().size(), 1u);
  ASSERT_TRUE(frame->OnCommand(ui.menus[0].Items()[0].id));
  auto* list = dynamic_cast<CUIList*>(screen->list().GetAt(screen->list().GetCount() - 1));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->boardBound, 1);
  // People has three columns, which give three children.
  ASSERT_EQ(list->children.size(), 3u);
  EXPECT_EQ(list->children[0]->x, 5);
  EXPECT_EQ(list->children[1]->x, 76);
  EXPECT_EQ(list->children[2]->x, 137);
  EXPECT_EQ(list->children[2]->width, 66);
  EXPECT_EQ(list->children[2]->height, 50);
  EXPECT_EQ(list->children[1]->columnName, L"image");
}

}  // namespace
