// The screen's own rows against the stand-in service: full screen and the
// background recorded, the name and description sent with the document's
// seqs at every edit, a refused or over-long name; and a component's new
// ID with its works in the saved screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "appbase/LangString.h"
#include "platform/net.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "tests/canvas/ScreenServiceFixture.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "works/WorkRecord.h"

namespace {

using namespace propertytest;
namespace rows = property_rows;

TEST_F(ScreenPropertyServiceTest, FullScreenIsRecordedAndFitsTheComponents) {
  CUIComponent* button = Add(UI_BUTTON, L"Button1", 10, 20);
  ASSERT_TRUE(Edit(rows::kFullScreen, LoadLangString(rows::kValueSettings)));
  EXPECT_EQ(view->m_bFullScreen, 1);
  EXPECT_EQ(doc->m_bFullScreen, 1);
  EXPECT_EQ(button->y, 0) << "FitToScreen below the status bar";
  EXPECT_TRUE(doc->IsModified());
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].changeCode, HISTORY_FULL_SCREEN);
  EXPECT_EQ(Records()[0].componentType, -1);
  EXPECT_EQ(Records()[0].before.fullScreen, 0);
  EXPECT_EQ(Records()[0].after.fullScreen, 1);
  EXPECT_EQ(Posts(WM_REFRESH_PROPERTY), 1);

  ASSERT_TRUE(rows.PickColor(Row(rows::kBackGroundColor), RGB(0x12, 0x34, 0x56)));
  EXPECT_EQ(doc->m_crBackground, RGB(0x12, 0x34, 0x56));
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[1].changeCode, HISTORY_SCREEN_BACKGROUND_COLOR);
  EXPECT_EQ(Records()[1].before.BackgroundColor, L"FFFFFF");
  EXPECT_EQ(Records()[1].after.BackgroundColor, L"123456");
}

TEST_F(ScreenPropertyServiceTest, EveryEditSendsTheNameWithTheDocumentsSeqs) {
  ASSERT_TRUE(Edit(rows::kUseGrid, LoadLangString(rows::kValueUse)));
  Drain();
  ui.renamed.clear();
  // The name row holds a new name that nobody has reported yet.
  ui.grid.FindPropertyByName(Row(rows::kAppName))->StoreEditedText(L"Start");
  ASSERT_TRUE(Edit(rows::kGridSpacing, L"12"));
  EXPECT_EQ(g_GridSettings.nGridGap, 12);
  EXPECT_FALSE(doc->IsModified()) << "the spacing is no change of the screen";
  EXPECT_TRUE(Records().empty());
  EXPECT_EQ(ServiceName(), "Start");
  EXPECT_EQ(Entry().name, "Start");
  EXPECT_EQ(doc->m_strScreenName, L"Start");
  ASSERT_EQ(ui.renamed.size(), 1u);
  EXPECT_EQ(ui.renamed[0], std::to_wstring(doc->m_nVersionSeq) + L"/" + std::to_wstring(doc->m_nUISeq) + L":Start");
}

TEST_F(ScreenPropertyServiceTest, ARefusedNameStaysOnlyInTheDocument) {
  ASSERT_TRUE(Edit(rows::kAppName, L"Second"));  // the other screen's name
  EXPECT_EQ(doc->m_strScreenName, L"Second");
  EXPECT_EQ(Entry().name, "Main");
  EXPECT_TRUE(ui.renamed.empty());
  EXPECT_EQ(ServiceName(), "Main");
}

TEST_F(ScreenPropertyServiceTest, AnOverLongNameOrDescriptionSendsNothing) {
  ASSERT_TRUE(Edit(rows::kAppDescription, std::wstring(256, L'd')));
  ASSERT_TRUE(Edit(rows::kAppDescription, L"fine"));
  ui.grid.FindPropertyByName(Row(rows::kAppName))->StoreEditedText(std::wstring(64, L'n'));
  ASSERT_TRUE(Edit(rows::kFullScreen, LoadLangString(rows::kValueSettings)));
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8145));
  EXPECT_EQ(view->m_bFullScreen, 0) << "nothing of the notification is applied";
  EXPECT_EQ(doc->m_strScreenName, L"Main");
  EXPECT_EQ(ServiceName(), "Main");
  EXPECT_EQ(ui.renamed.size(), 1u) << "only the fitting description went out";
  EXPECT_EQ(Entry().description, "fine");
}

// Works name their component by its ID: a new ID in the grid takes the
// button's works along into both saved sections, and its undo brings them
// back. The screen's own work stays whatever the button is called.
TEST_F(ScreenPropertyServiceTest, ARenamedButtonKeepsItsWorksInTheSavedScreenAndUndoBringsThemBack) {
  WorksOf(*db).clear();
  CUIComponent* button = Add(UI_BUTTON, L"Button1");
  auto work = [&](int seq, const std::wstring& name, int uiType, const std::wstring& id) {
    WorkRecord w;
    w.projectSeq = app, w.versionSeq = version, w.uiSeq = doc->m_nUISeq;
    w.seq = seq, w.name = name, w.uiType = uiType, w.componentId = id;
    w.trueCount = 1;
    w.trueActions[0].bUseAction = 1;
    w.trueActions[0].uiActionType = WORK_ACTION_EXITAPP;
    RecordWorks(*db).AddWork(w);
  };
  work(0, L"tap", UI_BUTTON, L"Button1");
  work(1, L"start", WORK_SOURCE_SCREEN, L"onLoad");
  Select(button);
  BeginRows();
  AddText(rows::kId, L"Button1");
  EndRows();
  ASSERT_TRUE(Edit(rows::kId, L"OkButton"));
  Deliver(WM_RENAME_COMPONENT);
  ASSERT_EQ(button->ID, L"OkButton");
  EXPECT_EQ(WorksOf(*db)[0].componentId, L"OkButton");
  EXPECT_EQ(WorksOf(*db)[1].componentId, L"onLoad");
  Saved renamed = Save();
  EXPECT_NE(renamed.works.find(L"componentId=\"OkButton\""), std::wstring::npos);
  EXPECT_NE(renamed.script.find(L"OkButton"), std::wstring::npos);
  EXPECT_EQ(renamed.works.find(L"Button1"), std::wstring::npos);
  EXPECT_EQ(renamed.script.find(L"Button1"), std::wstring::npos);
  ASSERT_EQ(renamed.read.size(), 2u);
  EXPECT_EQ(renamed.read[0].componentId, L"OkButton");
  EXPECT_EQ(renamed.read[1].componentId, L"onLoad");
  ASSERT_EQ(Records().size(), 1u) << "one change, undone as one";

  UndoAll();
  EXPECT_EQ(button->ID, L"Button1");
  EXPECT_EQ(WorksOf(*db)[0].componentId, L"Button1");
  EXPECT_TRUE(doc->IsModified());
  Saved undone = Save();
  EXPECT_NE(undone.works.find(L"componentId=\"Button1\""), std::wstring::npos);
  EXPECT_EQ(undone.works.find(L"OkButton"), std::wstring::npos);
  EXPECT_EQ(undone.script.find(L"OkButton"), std::wstring::npos);
  ASSERT_EQ(undone.read.size(), 2u);
  EXPECT_EQ(undone.read[0].componentId, L"Button1");
  WorksOf(*db).clear();
}

// Every operand that names the button follows its new ID into both stored
// sections, in the rename's own record; a typed text that merely holds the
// characters stays; the undo brings every one back.
TEST_F(ScreenPropertyServiceTest, ARenameRewritesTheOperandsThatNameTheComponentAndItsUndoRestoresThem) {
  WorksOf(*db).clear();
  CUIComponent* button = Add(UI_BUTTON, L"Button1");
  Add(UI_LABEL, L"Label1");
  WorkRecord tap = ScreenWork(0, L"tap", UI_BUTTON, L"Button1");
  AddAction(tap, WORK_ACTION_EXITAPP, L"", 0, L"");
  tap.trueActions[0].useParameter = 0;
  WorkRecord load = ScreenWork(1, L"start", WORK_SOURCE_SCREEN, L"onLoad");
  load.useIf = 1;
  load.ifCount = 1;
  load.conditions[0] = {1, WORK_OP_EQUAL, WORK_OPERAND_COMPONENT, L"Button1.text", WORK_OPERAND_VALUE, L"go"};
  AddAction(load, WORK_ACTION_SETLV, L"title", WORK_OPERAND_COMPONENT, L"Button1.text");
  AddAction(load, WORK_ACTION_SETPROPERTY, L"Label1.text", WORK_OPERAND_VALUE, L"Button1.text is nice");
  RecordWorks(*db).AddWork(tap);
  RecordWorks(*db).AddWork(load);

  // Each work's text in the stored sections after the rename and after its
  // undo.
  struct Expect {
    const char* what;
    std::wstring renamedWorks, renamedScript, undoneWorks, undoneScript;
  };
  const Expect table[] = {
      {"the click work", L"componentId=\"OkButton\"", L"OkButton.onClick = function(data)",
       L"componentId=\"Button1\"", L"Button1.onClick = function(data)"},
      {"the onLoad condition", L"firstOperand=\"OkButton.text\"", L"String(OkButton.text) == ",
       L"firstOperand=\"Button1.text\"", L"String(Button1.text) == "},
      {"the action value", L"<PARAM type=\"2\" value=\"OkButton.text\"/>", L"page.title = OkButton.text;",
       L"<PARAM type=\"2\" value=\"Button1.text\"/>", L"page.title = Button1.text;"},
      {"the message", L"<PARAM type=\"3\" value=\"Button1.text is nice\"/>", L"\"Button1.text is nice\"",
       L"<PARAM type=\"3\" value=\"Button1.text is nice\"/>", L"\"Button1.text is nice\""},
  };
  const std::wstring message = L"Button1.text is nice";

  Rename(button, L"OkButton");
  ASSERT_EQ(Records().size(), 1u) << "one record for the ID and its works";
  const Saved renamed = Save();
  for (const Expect& e : table) {
    EXPECT_TRUE(Holds(renamed.works, e.renamedWorks)) << e.what;
    EXPECT_TRUE(Holds(renamed.script, e.renamedScript)) << e.what;
  }
  EXPECT_FALSE(Holds(Without(renamed.works, message), L"Button1")) << "only the message still holds it";
  EXPECT_FALSE(Holds(Without(renamed.script, message), L"Button1"));

  UndoAll();
  EXPECT_EQ(button->ID, L"Button1");
  const Saved undone = Save();
  for (const Expect& e : table) {
    EXPECT_TRUE(Holds(undone.works, e.undoneWorks)) << e.what;
    EXPECT_TRUE(Holds(undone.script, e.undoneScript)) << e.what;
  }
  EXPECT_FALSE(Holds(undone.works, L"OkButton"));
  EXPECT_FALSE(Holds(undone.script, L"OkButton"));
  WorksOf(*db).clear();
}

// Button2 was deleted and its work stayed on "Button2"; Button1 takes the
// free ID and the undo gives it back: the deleted button's work stays on
// "Button2" and Button1 keeps only its own.
TEST_F(ScreenPropertyServiceTest, UndoingARenameOntoADeletedComponentsIdLeavesThatComponentsWorks) {
  WorksOf(*db).clear();
  CUIComponent* first = Add(UI_BUTTON, L"Button1");
  CUIComponent* second = Add(UI_BUTTON, L"Button2");
  RecordWorks(*db).AddWork(ScreenWork(0, L"tap1", UI_BUTTON, L"Button1"));
  RecordWorks(*db).AddWork(ScreenWork(1, L"tap2", UI_BUTTON, L"Button2"));
  Select(second);
  doc->OnUicomponentDelete();
  ui.answers.push_back(pellora::ui::IDYES);  // the deleted button's work may go
  Rename(first, L"Button2");
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_TRUE(Holds(ui.boxes.back().text, L"tap2"));
  UndoAll();
  EXPECT_EQ(first->ID, L"Button1");
  const Saved saved = Save();
  ASSERT_NE(saved.Named(L"tap1"), nullptr);
  ASSERT_NE(saved.Named(L"tap2"), nullptr);
  EXPECT_EQ(saved.Named(L"tap1")->componentId, L"Button1");
  EXPECT_EQ(saved.Named(L"tap2")->componentId, L"Button2") << "the deleted button's work does not move";
  WorksOf(*db).clear();
}

// The screen at 1002 still has Button1, open in another tab or only stored:
// the rename at 1001 copies Button1's works to OkButton, so both
// resolutions save works for the buttons they have; the screen's shared
// works keep naming Button1. The undo takes the copy away again.
TEST_F(ScreenPropertyServiceTest, ARenameWhileAnotherResolutionHasTheOldIdCopiesTheWorks) {
  for (const bool keepOpen : {true, false}) {
    SCOPED_TRACE(keepOpen ? "open at 1002" : "stored at 1002");
    WorksOf(*db).clear();
    doc->m_pComponentList->DeleteAll();
    CUIComponent* button = Add(UI_BUTTON, L"Button1");
    WorkRecord tap = ScreenWork(0, L"tap", UI_BUTTON, L"Button1");
    AddAction(tap, WORK_ACTION_SETPROPERTY, L"Button1.text", WORK_OPERAND_VALUE, L"done");
    WorkRecord load = ScreenWork(1, L"start", WORK_SOURCE_SCREEN, L"onLoad");
    load.useIf = 1;
    load.ifCount = 1;
    load.conditions[0] = {1, WORK_OP_EQUAL, WORK_OPERAND_COMPONENT, L"Button1.text", WORK_OPERAND_VALUE, L"go"};
    AddAction(load, WORK_ACTION_EXITAPP, L"", 0, L"");
    RecordWorks(*db).AddWork(tap);
    RecordWorks(*db).AddWork(load);

    CVerraneDoc* other = OpenCopyAt1002();
    ASSERT_NE(other, nullptr);
    if (!keepOpen) docs->CloseDocument(other);

    Rename(button, L"OkButton");
    const Saved here = Save();
    ASSERT_NE(here.Named(L"tap"), nullptr);
    ASSERT_NE(here.Named(L"tap (OkButton)"), nullptr);
    EXPECT_EQ(here.Named(L"tap")->componentId, L"Button1");
    EXPECT_EQ(here.Named(L"tap")->trueActions[0].params[0].value, L"Button1.text");
    const WorkRecord& copy = *here.Named(L"tap (OkButton)");
    EXPECT_EQ(copy.componentId, L"OkButton");
    EXPECT_EQ(copy.seq, 2);
    EXPECT_EQ(copy.trueActions[0].params[0].value, L"OkButton.text");
    EXPECT_TRUE(Holds(here.works, L"firstOperand=\"Button1.text\"")) << "the shared onLoad work";
    // Each resolution's script names only the buttons it holds: on the
    // phone a name its screen does not define throws.
    EXPECT_FALSE(Holds(here.script, L"Button1.onClick = function(data)"));
    EXPECT_TRUE(Holds(here.script, L"OkButton.onClick = function(data)"));
    if (keepOpen) {
      const Saved there = Save(other);
      EXPECT_EQ(there.works, here.works) << "one set of works for both resolutions";
      EXPECT_TRUE(Holds(there.script, L"Button1.onClick = function(data)"));
      EXPECT_FALSE(Holds(there.script, L"OkButton.onClick = function(data)"));
    }

    UndoAll();
    const Saved undone = Save();
    EXPECT_EQ(undone.Named(L"tap (OkButton)"), nullptr);
    ASSERT_NE(undone.Named(L"tap"), nullptr);
    EXPECT_EQ(undone.Named(L"tap")->componentId, L"Button1");
    EXPECT_FALSE(Holds(undone.script, L"OkButton"));
    if (keepOpen) docs->CloseDocument(other);
  }
  WorksOf(*db).clear();
}

// Main open at 1001 and 1002: the rename at 1001 copies the click work and
// marks both documents; the same rename at 1002 then leaves OkButton one
// click work, and each copy's saved script assigns its click once.
TEST_F(ScreenPropertyServiceTest, TheSameRenameInBothCopiesLeavesOneClickWork) {
  WorksOf(*db).clear();
  CUIComponent* button = Add(UI_BUTTON, L"Button1");
  WorkRecord tap = ScreenWork(0, L"tap", UI_BUTTON, L"Button1");
  AddAction(tap, WORK_ACTION_SETPROPERTY, L"Button1.text", WORK_OPERAND_VALUE, L"done");
  RecordWorks(*db).AddWork(tap);
  CVerraneDoc* first = doc;
  CVerraneDoc* other = OpenCopyAt1002();
  ASSERT_NE(other, nullptr);
  Save(first);
  ASSERT_FALSE(first->IsModified());
  ASSERT_FALSE(other->IsModified());

  Rename(button, L"OkButton");
  EXPECT_TRUE(first->IsModified());
  EXPECT_TRUE(other->IsModified()) << "its saved works changed too";

  EditIn(other);
  Rename(other->m_pComponentList->components[0], L"OkButton");
  int clicks = 0;
  for (const WorkRecord& w : WorksOf(*db))
    if (w.seq != -1 && w.componentId == L"OkButton" && w.eventNumber == 0) ++clicks;
  EXPECT_EQ(clicks, 1);
  for (CVerraneDoc* which : {first, other}) {
    SCOPED_TRACE(which->m_nResolution);
    const Saved saved = Save(which);
    EXPECT_EQ(Count(saved.script, L"OkButton.onClick = function(data)"), 1u);
    EXPECT_FALSE(Holds(saved.script, L"Button1"));
    ASSERT_EQ(saved.read.size(), 1u);
    EXPECT_EQ(saved.read[0].componentId, L"OkButton");
    EXPECT_EQ(saved.read[0].trueActions[0].params[0].value, L"OkButton.text");
  }
  EditIn(first);
  docs->CloseDocument(other);
  WorksOf(*db).clear();
}

// The undo at 1001 takes the copy away from the works 1002 saves, and so
// marks 1002 again.
TEST_F(ScreenPropertyServiceTest, UndoingTheCopyingRenameMarksTheOtherCopy) {
  WorksOf(*db).clear();
  CUIComponent* button = Add(UI_BUTTON, L"Button1");
  RecordWorks(*db).AddWork(ScreenWork(0, L"tap", UI_BUTTON, L"Button1"));
  CVerraneDoc* other = OpenCopyAt1002();
  ASSERT_NE(other, nullptr);
  Rename(button, L"OkButton");
  ASSERT_NE(Save(other).Named(L"tap (OkButton)"), nullptr);
  ASSERT_FALSE(other->IsModified());

  UndoAll();
  EXPECT_TRUE(other->IsModified());
  const Saved there = Save(other);
  EXPECT_EQ(there.Named(L"tap (OkButton)"), nullptr);
  ASSERT_NE(there.Named(L"tap"), nullptr);
  EXPECT_FALSE(Holds(there.script, L"OkButton"));
  docs->CloseDocument(other);
  WorksOf(*db).clear();
}

// The live works of the screen naming that ID, by name.
std::vector<std::wstring> WorksNaming(CDBManager& db, const std::wstring& id) {
  std::vector<std::wstring> names;
  for (const WorkRecord& w : WorksOf(db))
    if (w.seq != -1 && w.componentId == id) names.push_back(w.name);
  return names;
}

// While alive, the record asks a peer that takes every request and never
// answers, and new connections give up on it within a second.
class UnansweredService {
 public:
  explicit UnansweredService(CDBManager& db) : m_db(db), m_port(db.m_loginInfo.serverPort) {
    m_saved = pellora::net::GetDefaultTimeouts();
    pellora::net::Timeouts quick = m_saved;
    quick.receiveMs = quick.requestMs = 1000;
    pellora::net::SetDefaultTimeouts(quick);
    // Connections wait in the backlog; none is ever accepted.
    EXPECT_TRUE(m_peer.Listen(0));
    m_db.m_loginInfo.serverPort = m_peer.Port();
  }
  ~UnansweredService() {
    m_db.m_loginInfo.serverPort = m_port;
    pellora::net::SetDefaultTimeouts(m_saved);
  }
  UnansweredService(const UnansweredService&) = delete;
  UnansweredService& operator=(const UnansweredService&) = delete;

 private:
  CDBManager& m_db;
  int m_port;
  pellora::net::Timeouts m_saved;
  pellora::net::TcpListener m_peer;
};

// The service never answers whether a stored resolution still has the old
// ID: the grid's handler returns before it is asked, the rename then ends
// at the transport's deadline with the old ID's works kept (as when a
// resolution has it), and the user is told once until a question is
// answered again.
TEST_F(ScreenPropertyServiceTest, ARenameTheServiceDoesNotAnswerKeepsTheOldIdsWorksAndTellsOnce) {
  WorksOf(*db).clear();
  doc->m_pComponentList->DeleteAll();
  CUIComponent* button = Add(UI_BUTTON, L"Button1");
  WorkRecord tap = ScreenWork(0, L"tap", UI_BUTTON, L"Button1");
  AddAction(tap, WORK_ACTION_SETPROPERTY, L"Button1.text", WORK_OPERAND_VALUE, L"done");
  RecordWorks(*db).AddWork(tap);
  Save();
  const std::wstring told = LoadLangString(9060);
  const auto tellings = [&] {
    int n = 0;
    for (const RecordingUi::Box& box : ui.boxes) n += box.text == told ? 1 : 0;
    return n;
  };
  {
    UnansweredService hanging(*db);
    Select(button);
    BeginRows();
    AddText(rows::kId, button->ID);
    EndRows();
    const int jobs = ui.jobs;
    ASSERT_TRUE(Edit(rows::kId, L"OkButton"));
    EXPECT_EQ(button->ID, L"Button1") << "the grid's handler asks nothing";
    EXPECT_EQ(ui.jobs, jobs);
    EXPECT_EQ(Posts(WM_RENAME_COMPONENT), 1);
    Deliver(WM_RENAME_COMPONENT);
    EXPECT_EQ(button->ID, L"OkButton");
    EXPECT_EQ(ui.jobs, jobs + 1) << "one question, in a job, failed";
    EXPECT_EQ(WorksNaming(*db, L"Button1"), std::vector<std::wstring>{L"tap"});
    EXPECT_EQ(WorksNaming(*db, L"OkButton"), std::vector<std::wstring>{L"tap (OkButton)"});
    EXPECT_EQ(tellings(), 1);
    EXPECT_GE(Posts(WM_REFRESH_PROPERTY), 1) << "the rows show the new ID";

    Rename(button, L"Second");
    EXPECT_TRUE(WorksNaming(*db, L"OkButton").empty()) << "the copy moves on, never copied again";
    EXPECT_EQ(WorksNaming(*db, L"Second"), std::vector<std::wstring>{L"tap (Second)"});
    EXPECT_EQ(WorksNaming(*db, L"Button1"), std::vector<std::wstring>{L"tap"});
    EXPECT_EQ(tellings(), 1) << "told once";
  }
  const Saved saved = Save();
  ASSERT_NE(saved.Named(L"tap"), nullptr);
  EXPECT_EQ(saved.Named(L"tap")->componentId, L"Button1") << "the stored resolutions keep the button's work";
  // This resolution holds no Button1 any more: its script does not name it.
  EXPECT_FALSE(Holds(saved.script, L"Button1.onClick = function(data)"));
  EXPECT_TRUE(Holds(saved.script, L"Second.onClick = function(data)"));

  // Answered, the works move; a later failure is told again.
  const std::vector<std::wstring> onSecond = WorksNaming(*db, L"Second");
  Rename(button, L"Third");
  EXPECT_TRUE(WorksNaming(*db, L"Second").empty());
  EXPECT_EQ(WorksNaming(*db, L"Third").size(), onSecond.size());
  EXPECT_EQ(tellings(), 1);
  {
    UnansweredService hanging(*db);
    Rename(button, L"Fourth");
    EXPECT_EQ(WorksNaming(*db, L"Fourth"), std::vector<std::wstring>{L"tap (Fourth)"});
    EXPECT_EQ(tellings(), 2);
  }
  // Every rename undone, kept copies and moves alike: the button's one work
  // is back as it was, and no copy is left on an ID nothing has.
  UndoAll();
  EXPECT_EQ(button->ID, L"Button1");
  EXPECT_EQ(WorksNaming(*db, L"Button1"), std::vector<std::wstring>{L"tap"});
  for (const wchar_t* gone : {L"OkButton", L"Second", L"Third", L"Fourth"})
    EXPECT_TRUE(WorksNaming(*db, gone).empty()) << gone;
  WorksOf(*db).clear();
}

// The service answers and no other resolution has the old ID, whether the
// screen is stored at its own resolution only or not stored at all: the
// works move, nothing is copied and nothing is told.
TEST_F(ScreenPropertyServiceTest, ARenameTheServiceAnswersMovesTheWorks) {
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "stored at 1001" : "never stored");
    if (!stored) {
      ASSERT_EQ(db->SetUICreate("V", "Fresh", "", 0, 0, app, version), 1) << db->m_nLastError;
      doc->m_nUISeq = db->m_uis.back().uiSeq;
    }
    WorksOf(*db).clear();
    doc->m_pComponentList->DeleteAll();
    CUIComponent* button = Add(UI_BUTTON, L"Button1");
    WorkRecord tap = ScreenWork(0, L"tap", UI_BUTTON, L"Button1");
    RecordWorks(*db).AddWork(tap);
    if (stored) Save();
    const size_t boxes = ui.boxes.size();
    const int jobs = ui.jobs;
    Rename(button, L"OkButton");
    EXPECT_TRUE(WorksNaming(*db, L"Button1").empty());
    EXPECT_EQ(WorksNaming(*db, L"OkButton"), std::vector<std::wstring>{L"tap"});
    EXPECT_EQ(ui.boxes.size(), boxes);
    EXPECT_GE(ui.jobs, jobs + 1) << "the stored resolutions were asked";
    UndoAll();
  }
  WorksOf(*db).clear();
}

// The copy at 1002 was stored by another writer with its script section
// left open, which hides the components behind it from a reader: the
// rename at 1001 still finds Button1 there and copies its work.
TEST_F(ScreenPropertyServiceTest, ARenameSeesTheComponentsBehindAnOpenScriptInAnotherResolution) {
  WorksOf(*db).clear();
  doc->m_pComponentList->DeleteAll();
  CUIComponent* button = Add(UI_BUTTON, L"Button1");
  RecordWorks(*db).AddWork(ScreenWork(0, L"tap", UI_BUTTON, L"Button1"));
  CVerraneDoc* other = OpenCopyAt1002();
  ASSERT_NE(other, nullptr);
  docs->CloseDocument(other);
  std::wstring stored = LoadScreenXml(app, version, doc->m_nUISeq, 1002);
  const size_t close = stored.find(L"]]>\r\n</SCRIPT>\r\n");
  ASSERT_NE(close, std::wstring::npos);
  stored.replace(close, 16, L"var open = 1;\r\n");
  const std::string text = WideToAnsi(stored);
  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_UI_SAVE;
  job.InitParams();
  for (int n : {app, version, doc->m_nUISeq, 1002}) job.AddParamInt(n);
  job.AddParamString(text.c_str());
  job.AddParamInt(static_cast<int>(text.size()));
  ASSERT_TRUE(job.DoModal() != -1 && job.m_nResult == 1);

  Rename(button, L"OkButton");
  EXPECT_EQ(WorksNaming(*db, L"Button1"), std::vector<std::wstring>{L"tap"});
  EXPECT_EQ(WorksNaming(*db, L"OkButton"), std::vector<std::wstring>{L"tap (OkButton)"});
  UndoAll();
  WorksOf(*db).clear();
}

// While alive, the record asks a port where nothing listens: every
// question fails at once.
class RefusingService {
 public:
  explicit RefusingService(CDBManager& db) : m_db(db), m_port(db.m_loginInfo.serverPort) {
    pellora::net::TcpListener closed;
    EXPECT_TRUE(closed.Listen(0));
    m_db.m_loginInfo.serverPort = closed.Port();
  }
  ~RefusingService() { m_db.m_loginInfo.serverPort = m_port; }
  RefusingService(const RefusingService&) = delete;
  RefusingService& operator=(const RefusingService&) = delete;

 private:
  CDBManager& m_db;
  int m_port;
};

// A rename and its undo in the screen open at 1001 and, in some rows, at
// 1002, through the grid's Enter and the deferred rename. Button1's click
// work "tap" sets its own text; OkButton may have its own click work "buy".
// Each row states the live works afterwards (name and component), what the
// user was asked, and both saved sections of every open copy follow: one
// click handler per component with a work, the works read back as listed.
TEST_F(ScreenPropertyServiceTest, ARenameKeepsEveryWorkTheUserWroteAndItsUndoGivesEachCopyItsWorks) {
  enum Op { kRename, kUndo, kEditCopy, kRenameOnFailingService };
  struct Step {
    Op op;
    int at;  // 1001 or 1002
    const wchar_t* id = L"OkButton";
    int answer = 0;  // queued for a question, 0 for none
  };
  enum Buy { kNoBuy, kBuyOnScreen, kBuyDeleted, kBuyAt1002 };
  struct Row {
    const char* what;
    Buy buy;
    bool open1002;
    std::vector<Step> steps;
    std::vector<std::pair<std::wstring, std::wstring>> works;  // live: name, component
    std::vector<std::wstring> asked;                          // the works named by the questions
    int refused8034 = 0;
  };
  const int yes = pellora::ui::IDYES, no = pellora::ui::IDNO;
  const std::wstring copy = L"tap (OkButton)";
  const Row table[] = {
      {"nothing on the new ID: the work moves", kNoBuy, false, {{kRename, 1001}}, {{L"tap", L"OkButton"}}, {}},
      {"the new ID on the screen: refused as taken", kBuyOnScreen, false, {{kRename, 1001}},
       {{L"tap", L"Button1"}, {L"buy", L"OkButton"}}, {}, 1},
      {"the new ID deleted from the canvas, yes: its work gives way", kBuyDeleted, false,
       {{kRename, 1001, L"OkButton", yes}}, {{L"tap", L"OkButton"}}, {L"buy"}},
      {"the new ID deleted from the canvas, no: nothing changes", kBuyDeleted, false,
       {{kRename, 1001, L"OkButton", no}}, {{L"tap", L"Button1"}, {L"buy", L"OkButton"}}, {L"buy"}},
      {"the new ID in the other resolution, yes", kBuyAt1002, true, {{kRename, 1001, L"OkButton", yes}},
       {{L"tap", L"OkButton"}}, {L"buy"}},
      {"the new ID in the other resolution, no", kBuyAt1002, true, {{kRename, 1001, L"OkButton", no}},
       {{L"tap", L"Button1"}, {L"buy", L"OkButton"}}, {L"buy"}},
      {"one copy renamed: the other keeps Button1's work, OkButton gets a copy", kNoBuy, true,
       {{kRename, 1001}}, {{L"tap", L"Button1"}, {copy, L"OkButton"}}, {}},
      {"both renamed, 1001 first: the unedited copy gives way", kNoBuy, true, {{kRename, 1001}, {kRename, 1002}},
       {{L"tap", L"OkButton"}}, {}},
      {"both renamed, 1002 first", kNoBuy, true, {{kRename, 1002}, {kRename, 1001}}, {{L"tap", L"OkButton"}}, {}},
      {"the copy edited, yes: the original replaces it by the user's word", kNoBuy, true,
       {{kRename, 1001}, {kEditCopy, 1001}, {kRename, 1002, L"OkButton", yes}}, {{L"tap", L"OkButton"}}, {copy}},
      {"the copy edited, no: both stay", kNoBuy, true,
       {{kRename, 1001}, {kEditCopy, 1001}, {kRename, 1002, L"OkButton", no}},
       {{L"tap", L"Button1"}, {copy, L"OkButton"}}, {copy}},
      {"both renamed, the first undone: each copy has its button's work", kNoBuy, true,
       {{kRename, 1001}, {kRename, 1002}, {kUndo, 1001}}, {{L"tap", L"Button1"}, {copy, L"OkButton"}}, {}},
      {"both renamed, both undone, the first first", kNoBuy, true,
       {{kRename, 1001}, {kRename, 1002}, {kUndo, 1001}, {kUndo, 1002}}, {{L"tap", L"Button1"}}, {}},
      {"both renamed, the second undone", kNoBuy, true, {{kRename, 1001}, {kRename, 1002}, {kUndo, 1002}},
       {{L"tap", L"Button1"}, {copy, L"OkButton"}}, {}},
      {"both renamed, both undone, the second first", kNoBuy, true,
       {{kRename, 1001}, {kRename, 1002}, {kUndo, 1002}, {kUndo, 1001}}, {{L"tap", L"Button1"}}, {}},
      {"the new ID deleted, yes, undone: its work is back", kBuyDeleted, false,
       {{kRename, 1001, L"OkButton", yes}, {kUndo, 1001}}, {{L"tap", L"Button1"}, {L"buy", L"OkButton"}}, {L"buy"}},
      {"renamed again and again on a failing service: one copy", kNoBuy, false,
       {{kRenameOnFailingService, 1001, L"N1"}, {kRenameOnFailingService, 1001, L"N2"},
        {kRenameOnFailingService, 1001, L"N3"}, {kRenameOnFailingService, 1001, L"N4"},
        {kRenameOnFailingService, 1001, L"N5"}, {kRenameOnFailingService, 1001, L"N6"},
        {kRenameOnFailingService, 1001, L"N7"}, {kRenameOnFailingService, 1001, L"N8"},
        {kRenameOnFailingService, 1001, L"N9"}, {kRenameOnFailingService, 1001, L"N10"},
        {kRenameOnFailingService, 1001, L"N11"}, {kRenameOnFailingService, 1001, L"N12"},
        {kRenameOnFailingService, 1001, L"N13"}, {kRenameOnFailingService, 1001, L"N14"},
        {kRenameOnFailingService, 1001, L"N15"}, {kRenameOnFailingService, 1001, L"N16"},
        {kRenameOnFailingService, 1001, L"N17"}},
       {{L"tap", L"Button1"}, {L"tap (N17)", L"N17"}}, {}},
      {"renamed again and again on a failing service, all undone", kNoBuy, false,
       {{kRenameOnFailingService, 1001, L"N1"}, {kRenameOnFailingService, 1001, L"N2"},
        {kRenameOnFailingService, 1001, L"N3"}, {kUndo, 1001}, {kUndo, 1001}, {kUndo, 1001}},
       {{L"tap", L"Button1"}}, {}},
  };
  CVerraneDoc* const first = doc;
  first->m_nResolution = 1001;
  for (const Row& row : table) {
    SCOPED_TRACE(row.what);
    EditIn(first);
    WorksOf(*db).clear();
    history.ClearAll();
    doc->m_pComponentList->DeleteAll();
    Add(UI_BUTTON, L"Button1");
    WorkRecord tap = ScreenWork(0, L"tap", UI_BUTTON, L"Button1");
    AddAction(tap, WORK_ACTION_SETPROPERTY, L"Button1.text", WORK_OPERAND_VALUE, L"done");
    RecordWorks(*db).AddWork(tap);
    if (row.buy != kNoBuy) {
      WorkRecord buy = ScreenWork(1, L"buy", UI_BUTTON, L"OkButton");
      AddAction(buy, WORK_ACTION_EXITAPP, L"", 0, L"");
      RecordWorks(*db).AddWork(buy);
    }
    if (row.buy == kBuyOnScreen || row.buy == kBuyDeleted) {
      Select(Add(UI_BUTTON, L"OkButton", 10, 100));
      if (row.buy == kBuyDeleted) doc->OnUicomponentDelete();
    }
    CVerraneDoc* second = row.open1002 ? OpenCopyAt1002() : nullptr;
    if (row.open1002) ASSERT_NE(second, nullptr);
    if (row.buy == kBuyAt1002) second->m_pComponentList->components[0]->ID = L"OkButton";
    Save(first);
    if (second) Save(second);
    ui.boxes.clear();
    ui.answers.clear();

    for (const Step& step : row.steps) {
      CVerraneDoc* in = step.at == 1002 ? second : first;
      ASSERT_NE(in, nullptr);
      EditIn(in);
      CUIComponent* button = in->m_pComponentList->components[0];
      switch (step.op) {
        case kRename:
        case kRenameOnFailingService: {
          if (step.answer) ui.answers.push_back(step.answer);
          std::optional<RefusingService> failing;
          if (step.op == kRenameOnFailingService) failing.emplace(*db);
          Select(button);
          BeginRows();
          AddText(rows::kId, button->ID);
          EndRows();
          ASSERT_TRUE(Edit(rows::kId, step.id));
          Deliver(WM_RENAME_COMPONENT);
          break;
        }
        case kUndo: {
          const int group = history.GetNewestUndoableGroup();
          ASSERT_GT(group, 0);
          history.UndoGroup(group);
          history.DiscardGroup(group);
          history.LowerGroupCounter(group - 1);
          break;
        }
        case kEditCopy:
          for (WorkRecord& w : WorksOf(*db))
            if (w.seq != -1 && w.name == copy) w.trueActions[0].params[1].value = L"edited";
          break;
      }
    }

    std::vector<std::pair<std::wstring, std::wstring>> live;
    for (const WorkRecord& w : WorksOf(*db))
      if (w.seq != -1) live.emplace_back(w.name, w.componentId);
    std::vector<std::pair<std::wstring, std::wstring>> expected = row.works;
    std::sort(live.begin(), live.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(live, expected);
    std::vector<std::wstring> asked;
    int taken = 0;
    for (const RecordingUi::Box& box : ui.boxes) {
      taken += box.text == LoadLangString(8034) ? 1 : 0;
      if (!(box.style & pellora::ui::MB_YESNO)) continue;
      EXPECT_TRUE(Holds(box.text, L"OkButton") && Holds(box.text, LoadLangString(7346))) << "the ID and the event";
      for (const wchar_t* named : {L"buy", L"tap (OkButton)"})
        if (Holds(box.text, L"\"" + std::wstring(named) + L"\"")) asked.push_back(named);
    }
    EXPECT_EQ(asked, row.asked);
    EXPECT_EQ(taken, row.refused8034);

    for (CVerraneDoc* which : {first, second}) {
      if (!which) continue;
      SCOPED_TRACE(which->m_nResolution);
      const Saved saved = Save(which);
      std::vector<std::pair<std::wstring, std::wstring>> read;
      for (const WorkRecord& w : saved.read) read.emplace_back(w.name, w.componentId);
      std::sort(read.begin(), read.end());
      EXPECT_EQ(read, expected) << "the WORKMANAGER section";
      // Each resolution's script names only the buttons it holds.
      const auto holds = [&](const std::wstring& id) {
        const std::vector<CUIComponent*>& on = which->m_pComponentList->components;
        return std::any_of(on.begin(), on.end(), [&](const CUIComponent* c) { return c->ID == id; });
      };
      for (const auto& [name, id] : expected) {
        EXPECT_EQ(Count(saved.script, id + L".onClick = function(data)"), holds(id) ? 1u : 0u) << name;
        if (holds(id) && (name == L"tap" || name.rfind(L"tap (", 0) == 0))
          EXPECT_TRUE(Holds(saved.script, id + L".text")) << "its action follows its button";
      }
      for (const wchar_t* id : {L"Button1", L"OkButton"})
        if (std::none_of(expected.begin(), expected.end(), [&](const auto& w) { return w.second == id; }))
          EXPECT_EQ(Count(saved.script, std::wstring(id) + L".onClick = function(data)"), 0u) << id;
    }
    EditIn(first);
    if (second) docs->CloseDocument(second);
  }
  history.ClearAll();
  WorksOf(*db).clear();
}

}  // namespace
