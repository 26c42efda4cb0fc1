// The work editor without a window: the source list read from the screen,
// the events and their values, the condition and action rows filled, read
// and loaded per type, the masks and slots, and the geometry of the rows.
#include <gtest/gtest.h>

#include <cwchar>
#include <utility>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "platform/codepage.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"
#include "tests/works/works_support.h"
#include "works/DBActionDlg.h"
#include "works/RecordWorks.h"
#include "works/WorkSetDlg.h"

namespace {

using namespace workstest;

// The screen the editor reads. It holds components of several tags, a LIST with a LIST_DATA that
// has no ID, a lowercase "button" tag, a LOCAL_VARIABLE section with one named and one empty VAR,
// and an OTHER element with a NAME outside that section.
const wchar_t kScreen[] =
    L"<SCREEN><UITEMPLATE>"
    L"<BUTTON ID=\"btn1\"/>"
    L"<LIST ID=\"list1\"><BUTTON ID=\"cellBtn\"/><LABEL ID=\"cellLabel\"/><LIST_DATA/></LIST>"
    L"<LABEL ID=\"lbl1\"/><button ID=\"low\"/><BADGELABEL ID=\"badge\"/>"
    L"<AUDIO ID=\"snd\"/><POPUP ID=\"pop\"/><RADIOGROUP ID=\"rg\"/><SELECTBOX ID=\"sel\"/>"
    L"</UITEMPLATE><LOCAL_VARIABLE><VAR NAME=\"count\"/><VAR NAME=\"\"/></LOCAL_VARIABLE>"
    L"<OTHER NAME=\"later\"/></SCREEN>";

// Answers the progress dialog's jobs without running them: the lists of the
// server record stay as the test set them.
class NoJobsUi : public RecordingUi {
 public:
  // Each job is counted and cancelled unrun. Tests use the count to see that the editor asked the
  // service, or that a refusal came before any request.
  int RunModalJob(pellora::ui::ModalJob&) override {
    ++jobs;
    return pellora::ui::IDCANCEL;
  }
  int jobs = 0;
};

class WorkSetDlgTest : public ::testing::Test {
 protected:
  // Fills the shared CDBManager with three temporary screens (Main, Second and a folder), one
  // global variable "user" and two tables. "gone" copies A with projectSeq -1 and sits first, yet
  // A is entry 0 of a row's table combo, so "gone" is not listed.
  void SetUp() override {
    db = CDBManager::GetInstance();
    Clear();
    DBUIInfo screen;
    screen.projectSeq = kProject, screen.versionSeq = kVersion, screen.uiSeq = kUi, screen.uiNumber = 7;
    screen.name = "Main", screen.kind = "V";
    DBUIInfo second = screen;
    second.uiSeq = 4, second.uiNumber = 9, second.name = "Second";
    DBUIInfo folder = screen;
    folder.uiSeq = 5, folder.name = "Folder", folder.kind = "F";
    db->m_tempUis = {screen, second, folder};
    DBGlobalVariableInfo g;
    g.name = "user";
    db->m_globalVariables = {g};
    DBTableInfo a;
    a.projectSeq = kProject, a.boardSeq = 70, a.name = "A";
    // A has columns only at indexes 0 and 2, so a row's column combo lists B then C. Entry 1 is C.
    a.columnNames[0] = "B", a.columnNames[2] = "C";
    DBTableInfo old = a;
    old.projectSeq = -1, old.name = "gone";
    db->m_tables = {old, a};
  }
  void TearDown() override { Clear(); }
  // Empties every list SetUp fills, plus the works. TearDown calls it so the shared instance
  // carries nothing into the next test.
  void Clear() {
    WorksOf(*db).clear();
    db->m_tempUis.clear();
    db->m_globalVariables.clear();
    db->m_tables.clear();
  }
  // Calls in the order OnInitDialog needs: context, then work seq (-1 for a new work), then preset
  // source, then init, which reads them all.
  void Open(WorkSetDlg& dlg, int workSeq = -1, const std::wstring& preset = L"") {
    dlg.SetContext(kScreen, kProject, kVersion, kUi, 1008);
    dlg.SetWorkSeq(workSeq);
    dlg.SetPresetSource(preset);
    dlg.OnInitDialog();
  }
  // Setting a selection alone runs no handler, so CBN_SELCHANGE is sent the way a user's choice
  // would send it.
  void Pick(WorkSetDlg& dlg, int id, int index) {
    dlg.m_controls.SetCurSel(id, index);
    dlg.OnCommand(id, CBN_SELCHANGE);
  }
  // Does for check boxes what Pick does for combos: sets the box, then sends BN_CLICKED.
  void Check(WorkSetDlg& dlg, int id, bool on = true) {
    dlg.m_controls.SetCheck(id, on);
    dlg.OnCommand(id, BN_CLICKED);
  }
  // After A: the table a#b (column col) and cols (columns x#y, x:y).
  void AddSplitNameTables() {
    // Appended after A, so a row's table combo lists A, a#b, cols as entries 0, 1, 2; the cases
    // below use these entries.
    DBTableInfo split;
    split.projectSeq = kProject, split.boardSeq = 71, split.name = "a#b";
    split.columnNames[0] = "col";
    DBTableInfo cols;
    cols.projectSeq = kProject, cols.boardSeq = 72, cols.name = "cols";
    cols.columnNames[0] = "x#y", cols.columnNames[1] = "x:y";
    db->m_tables.push_back(split);
    db->m_tables.push_back(cols);
  }
  std::vector<std::wstring> Items(const WorkSetDlg& dlg, int id) {
    std::vector<std::wstring> out;
    for (int i = 0; i < dlg.m_controls.GetCount(id); ++i) out.push_back(dlg.m_controls.GetLBText(id, i));
    return out;
  }

  CDBManager* db = nullptr;
  NoJobsUi ui;
};

TEST_F(WorkSetDlgTest, SourcesPropertiesAndVariablesComeFromTheScreen) {
  WorkSetDlg dlg;
  Open(dlg);
  EXPECT_EQ(dlg.GetTitle(), LoadLangString(7300));
  // The screen's name comes first. Only some tags are sources: labels, audio, the badge and the
  // lowercase tag are left out.
  EXPECT_EQ(Items(dlg, WorkSetDlg::IDC_SOURCE),
            (std::vector<std::wstring>{L"Main", L"btn1", L"list1", L"cellBtn", L"pop", L"rg", L"sel"}));
  EXPECT_EQ(dlg.m_controls.GetCurSel(WorkSetDlg::IDC_SOURCE), 0);
  // Every element is in the component list, unknown ones with -1.
  const int components = WorkSetDlg::IDC_COMPONENTS;
  // The twelve elements in document order; LIST_DATA is entry 4 and the lowercase "button" is
  // entry 6.
  ASSERT_EQ(dlg.m_controls.GetCount(components), 12);
  EXPECT_EQ(dlg.m_controls.GetLBText(components, 4), L"");  // LIST_DATA has no ID
  EXPECT_EQ(dlg.m_controls.GetItemData(components, 4), -1);
  EXPECT_EQ(dlg.m_controls.GetItemData(components, 6), -1);  // "button"
  // Each component adds its own properties in document order. Some add one, some two, and the
  // audio and badge add none.
  EXPECT_EQ(dlg.GetComponentProperties(),
            (CStringArray{L"btn1.text", L"btn1.enable", L"list1.enable", L"cellBtn.text", L"cellBtn.enable",
                          L"cellLabel.text", L"lbl1.text", L"pop.title", L"pop.message", L"rg.enable", L"rg.checkId",
                          L"sel.text", L"sel.enable"}));
  // The variables are the section's own elements: a NAME elsewhere is none.
  EXPECT_EQ(dlg.GetLocalVariables(), (CStringArray{L"count"}));
  EXPECT_EQ(dlg.GetGlobalVariables(), (CStringArray{L"user"}));
  EXPECT_EQ(ui.jobs, 1) << "the global variables are asked for";
  // Tags are matched case-sensitively: "Button" gives -1 like the lowercase tag in the screen.
  EXPECT_EQ(WorkSetDlg::XmlTagToComponentType(L"BLUETOOTHBUTTON"), 45);
  EXPECT_EQ(WorkSetDlg::XmlTagToComponentType(L"Button"), -1);

  // The screen's events; CallByWork is number 5.
  EXPECT_EQ(dlg.m_controls.GetCount(WorkSetDlg::IDC_EVENT), 6);
  // Entry 5 of the screen's events is CallByWork; GetScreenEventName(5) below gives the same name.
  EXPECT_EQ(dlg.m_controls.GetLBText(WorkSetDlg::IDC_EVENT, 5), LoadLangString(7301));
  // The first screen event shows no parameter controls.
  EXPECT_FALSE(dlg.m_controls.IsVisible(WorkSetDlg::IDC_PARAM1_KIND));
  // A select box shows both event values; a popup has three events.
  Pick(dlg, WorkSetDlg::IDC_SOURCE, 6);
  EXPECT_TRUE(dlg.m_controls.IsVisible(WorkSetDlg::IDC_PARAM2));
  EXPECT_EQ(dlg.m_controls.GetWindowText(WorkSetDlg::IDC_PARAM1_CAPTION), LoadLangString(7381));
  // Source entry 4 is "pop", whose events show no second parameter.
  Pick(dlg, WorkSetDlg::IDC_SOURCE, 4);
  EXPECT_EQ(dlg.m_controls.GetCount(WorkSetDlg::IDC_EVENT), 3);
  EXPECT_FALSE(dlg.m_controls.IsVisible(WorkSetDlg::IDC_PARAM2));
}

TEST_F(WorkSetDlgTest, DbResultSourceOnlyWithADbActionAndPresetSources) {
  WorkRecord w = Work(0, L"w");
  // A DB action's first parameter reads "table#boardSeq#name#number". These two, one on each side,
  // feed the DB result source's events.
  AddTrue(w, Action(WORK_ACTION_DB_SELECT, L"A#70#find#52", L""));
  AddFalse(w, Action(WORK_ACTION_DB_INSERT, L"A#70#add#3", L""));
  RecordWorks(*db).AddWork(w);
  WorkSetDlg dlg;
  Open(dlg, -1, L"sel");
  // With a DB action among the stored works, the DB result source is inserted as entry 1.
  EXPECT_EQ(dlg.m_controls.GetLBText(WorkSetDlg::IDC_SOURCE, 1), LoadLangString(7378));
  EXPECT_EQ(dlg.m_controls.GetComboText(WorkSetDlg::IDC_SOURCE), L"sel");
  Pick(dlg, WorkSetDlg::IDC_SOURCE, 1);
  // The events of the DB result source are the action names from the true and the false rows, with
  // each action's number as item data (52 for find).
  EXPECT_EQ(Items(dlg, WorkSetDlg::IDC_EVENT), (std::vector<std::wstring>{L"find", L"add"}));
  EXPECT_EQ(dlg.m_controls.GetItemData(WorkSetDlg::IDC_EVENT, 0), 52);

  // A preset that is not there: no source, no events, and OK is refused.
  WorkSetDlg missing;
  Open(missing, -1, L"nothere");
  EXPECT_EQ(missing.m_controls.GetCurSel(WorkSetDlg::IDC_SOURCE), -1);
  EXPECT_EQ(missing.m_controls.GetCount(WorkSetDlg::IDC_EVENT), 0);
  missing.m_controls.SetWindowText(WorkSetDlg::IDC_NAME, L"n");
  // OnOK returns false without ending the dialog when no source is chosen, even with a name typed.
  EXPECT_FALSE(missing.OnOK());
  EXPECT_FALSE(missing.IsEnded());
}

TEST_F(WorkSetDlgTest, MasksPlaceTheParameterControlsInTheirSlots) {
  WorkSetDlg dlg;
  Open(dlg);
  const int row = WorkSetDlg::TrueId(0, 0);
  // Slot k starts 7 pixels right of the type combo and each slot is 152 wide; slot 2 is at type.x
  // + type.width + 7 + 304.
  const auto slotX = [&](int k) {
    const auto type = dlg.m_controls.GetRect(row + 1);
    return type.x + type.width + 7 + 152 * k;
  };
  struct Case {
    int type;
    const char* shown;
    const char* slots;
  };
  // Each string gives one entry per column, 2 to 5: shown ('1') or hidden, and the slot the column
  // takes. CALL hides column 3 and moves 4 and 5 into slots 1 and 2.
  const Case cases[] = {{WORK_ACTION_PAGEMOVE, "1000", "0123"}, {WORK_ACTION_CALL, "1011", "0112"},
                        {WORK_ACTION_URL, "1100", "0123"},      {WORK_ACTION_AUDIO_CONTROL, "1010", "0110"},
                        {WORK_ACTION_DB_SELECT_DATA, "1111", "0123"}, {WORK_ACTION_EXITAPP, "0000", "0123"},
                        {WORK_ACTION_DB_UPDATE, "0000", "0123"}};
  for (const Case& c : cases) {
    // Action types are numbered from 1 and the type combo from 0, so type t is entry t - 1.
    Pick(dlg, row + 1, c.type - 1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(dlg.m_controls.IsVisible(row + 2 + i), c.shown[i] == '1') << c.type << " column " << 2 + i;
      EXPECT_EQ(dlg.m_controls.GetRect(row + 2 + i).x, slotX(c.slots[i] - '0')) << c.type << " column " << 2 + i;
    }
    // The Settings button in column 6 is shown only for action types 18 through 21.
    EXPECT_EQ(dlg.m_controls.IsVisible(row + 6), c.type >= 18 && c.type <= 21) << c.type;
  }
}

// Only the works other works call are offered to call: a Button named
// "CallByWork" answers its own click, and has no function to call.
TEST_F(WorkSetDlgTest, OnlyCalledWorksAreOfferedToCall) {
  // Work 3 is a screen-sourced CallByWork work. Work 4 is a button whose component ID happens to
  // be "CallByWork".
  RecordWorks(*db).AddWork(Work(3, L"shared", WORK_SOURCE_SCREEN, L"CallByWork", WORK_SCREEN_CALL_BY_WORK));
  RecordWorks(*db).AddWork(Work(4, L"its click", 0, L"CallByWork", 0));
  WorkSetDlg dlg;
  Open(dlg);
  const int row = WorkSetDlg::TrueId(0, 0);
  Pick(dlg, row + 1, WORK_ACTION_CALLBYWORK - 1);
  // Only the screen-sourced work is offered as a target of CallByWork.
  EXPECT_EQ(Items(dlg, row + 2), std::vector<std::wstring>{L"shared"});
}

TEST_F(WorkSetDlgTest, ActionRowsFillReadAndLoadPerType) {
  struct Case {
    int type;
    std::function<void(WorkSetDlg&, int row)> set;
    WorkActionParam p1, p2;
    std::function<void(const WorkSetDlg&, int row)> shown;
  };
  const Case cases[] = {
      {WORK_ACTION_PAGEMOVE, [](WorkSetDlg& d, int r) { d.m_controls.SetCurSel(r + 2, 1); }, {0, L"9"}, {0, L""},
       [](const WorkSetDlg& d, int r) { EXPECT_EQ(d.m_controls.GetComboText(r + 2), L"Second"); }},
      {WORK_ACTION_CALL, [](WorkSetDlg& d, int r) { d.m_controls.SetCurSel(r + 2, 1); }, {1, L""},
       {2, L"btn1.text"}, [](const WorkSetDlg& d, int r) { EXPECT_EQ(d.m_controls.GetCurSel(r + 2), 1); }},
      {WORK_ACTION_AUDIO_CONTROL, [](WorkSetDlg& d, int r) { d.m_controls.SetCurSel(r + 4, 3); }, {0, L"snd"},
       {3, L""}, [](const WorkSetDlg& d, int r) { EXPECT_EQ(d.m_controls.GetCurSel(r + 4), 3); }},
      {WORK_ACTION_SETLV,
       [](WorkSetDlg& d, int r) {
         // A value operand shows the typed value edit in column 5, and the change event is needed
         // to switch it in.
         d.m_controls.SetCurSel(r + 4, WORK_OPERAND_VALUE);
         d.OnCommand(r + 4, CBN_SELCHANGE);
         d.m_controls.SetWindowText(r + 5, L"a<b");
       },
       {0, L"count"}, {3, L"a&amp;lt;b"},
       [](const WorkSetDlg& d, int r) { EXPECT_EQ(d.m_controls.GetWindowText(r + 5), L"a<b"); }},
      {WORK_ACTION_URL,
       [](WorkSetDlg& d, int r) {
         // A global operand fills column 3 with the global variables, and "user", the only one, is
         // chosen.
         d.m_controls.SetCurSel(r + 2, WORK_OPERAND_GLOBAL);
         d.OnCommand(r + 2, CBN_SELCHANGE);
       },
       {0, L"user"}, {0, L""}, [](const WorkSetDlg& d, int r) { EXPECT_EQ(d.m_controls.GetComboText(r + 3), L"user"); }},
      {WORK_ACTION_DB_SELECT_DATA,
       [](WorkSetDlg& d, int r) {
         // Property entry 1 is btn1.enable; column entry 1 is C, since A lists only its named
         // columns B and C.
         d.m_controls.SetCurSel(r + 3, 1);  // btn1.enable
         d.m_controls.SetCurSel(r + 5, 1);  // column C
       },
       {2, L"btn1.enable"}, {0, L"A#C"},
       [](const WorkSetDlg& d, int r) {
         EXPECT_EQ(d.m_controls.GetComboText(r + 4), L"A");
         EXPECT_EQ(d.m_controls.GetComboText(r + 5), L"C");
         EXPECT_EQ(d.m_controls.GetComboText(r + 3), L"btn1.enable");
       }},
      {WORK_ACTION_EXITAPP, [](WorkSetDlg&, int) {}, {0, L""}, {0, L""}, [](const WorkSetDlg&, int) {}},
  };
  // Each case reads the row into a work, stores it, and opens it again to check the same type,
  // check box and controls come back.
  for (const Case& c : cases) {
    WorksOf(*db).clear();
    WorkSetDlg dlg;
    Open(dlg);
    const int row = WorkSetDlg::TrueId(0, 0);
    // Only a checked row is read as an action.
    Check(dlg, row);
    Pick(dlg, row + 1, c.type - 1);
    c.set(dlg, row);
    WorkRecord w = Work(0, L"w");
    dlg.ReadActionRows(w);
    ASSERT_EQ(w.trueCount, 1) << c.type;
    const WorkAction& a = w.trueActions[0];
    EXPECT_EQ(a.uiActionType, c.type);
    // Only EXITAPP stores no parameters.
    EXPECT_EQ(a.useParameter, c.type == WORK_ACTION_EXITAPP ? 0 : 1);
    EXPECT_EQ(a.params[0].type, c.p1.type) << c.type;
    EXPECT_EQ(a.params[0].value, c.p1.value) << c.type;
    EXPECT_EQ(a.params[1].type, c.p2.type) << c.type;
    EXPECT_EQ(a.params[1].value, c.p2.value) << c.type;

    // The stored work shown again.
    RecordWorks(*db).AddWork(w);
    WorkSetDlg edit;
    Open(edit, 0);
    EXPECT_EQ(edit.GetRowActionType(row), c.type);
    EXPECT_TRUE(edit.m_controls.GetCheck(row));
    c.shown(edit, row);
  }
}

TEST_F(WorkSetDlgTest, MoveWithoutScreensStoresMinusOneAndCheckedRowsArePacked) {
  // With no temporary screens a page move has no screen to choose.
  db->m_tempUis.clear();
  WorkSetDlg dlg;
  Open(dlg);
  Check(dlg, WorkSetDlg::TrueId(0, 0));
  // Two clicks show true rows 1 and 2.
  dlg.OnCommand(WorkSetDlg::IDC_ADD_TRUE, BN_CLICKED);
  dlg.OnCommand(WorkSetDlg::IDC_ADD_TRUE, BN_CLICKED);
  const int row2 = WorkSetDlg::TrueId(2, 0);
  EXPECT_FALSE(dlg.m_controls.Find(row2 + 1)->enabled) << "disabled until Use is checked";
  Check(dlg, row2);
  EXPECT_TRUE(dlg.m_controls.Find(row2 + 1)->enabled);
  Pick(dlg, row2 + 1, WORK_ACTION_EXITAPP - 1);
  // Row 0's box never disables it.
  Check(dlg, WorkSetDlg::TrueId(0, 0), false);
  EXPECT_TRUE(dlg.m_controls.Find(WorkSetDlg::TrueId(0, 1))->enabled);
  Check(dlg, WorkSetDlg::TrueId(0, 0));
  WorkRecord w = Work(0, L"w");
  dlg.ReadActionRows(w);
  // Row 1 is left unchecked, so rows 0 and 2 are stored packed as actions 0 and 1.
  ASSERT_EQ(w.trueCount, 2);
  // A page move with no screen to choose stores "-1".
  EXPECT_EQ(w.trueActions[0].params[0].value, L"-1");
  EXPECT_EQ(w.trueActions[1].uiActionType, WORK_ACTION_EXITAPP);
  EXPECT_EQ(w.falseCount, 0);

  RecordWorks(*db).AddWork(w);
  WorkSetDlg edit;
  Open(edit, 0);
  // Opened again, only the two stored rows are shown, in rows 0 and 1.
  EXPECT_EQ(edit.GetVisibleTrueRows(), 2);
  EXPECT_TRUE(edit.m_controls.IsVisible(WorkSetDlg::TrueId(1, 1)));
  EXPECT_FALSE(edit.m_controls.IsVisible(WorkSetDlg::TrueId(2, 1)));
}

TEST_F(WorkSetDlgTest, ConditionRowsReadPackedAndLoadBack) {
  WorkSetDlg dlg;
  Open(dlg);
  const int row1 = WorkSetDlg::ConditionId(1, 0);
  // Condition row 1 starts disabled until checked, while row 0 is enabled.
  EXPECT_FALSE(dlg.m_controls.Find(row1 + 1)->enabled);
  EXPECT_TRUE(dlg.m_controls.Find(WorkSetDlg::ConditionId(0, 1))->enabled);
  // A new condition row's operator starts at "==".
  EXPECT_EQ(dlg.m_controls.GetComboText(row1 + 3), L"==");
  dlg.OnCommand(WorkSetDlg::IDC_ADD_CONDITION, BN_CLICKED);
  dlg.OnCommand(WorkSetDlg::IDC_ADD_CONDITION, BN_CLICKED);
  // Rows 1 and 2 used, row 0 left out: stored as conditions 0 and 1.
  const int row2 = WorkSetDlg::ConditionId(2, 0);
  Check(dlg, row1);
  // A local first operand takes the first local variable, "count". The typed "<3" is stored
  // escaped twice, as actions are.
  Pick(dlg, row1 + 1, WORK_OPERAND_LOCAL);
  Pick(dlg, row1 + 4, WORK_OPERAND_VALUE);
  dlg.m_controls.SetWindowText(row1 + 5, L"<3");
  Check(dlg, row2);
  // Row 2 keeps its default first operand, btn1.text, and only its operator changes.
  Pick(dlg, row2 + 3, WORK_OP_INCLUDE);
  WorkRecord w = Work(0, L"w");
  dlg.ReadConditionRows(w);
  // useIf is set because at least one condition was read.
  EXPECT_EQ(w.useIf, 1);
  ASSERT_EQ(w.ifCount, 2);
  EXPECT_EQ(w.conditions[0].firstOperandType, WORK_OPERAND_LOCAL);
  EXPECT_EQ(w.conditions[0].firstOperand, L"count");
  EXPECT_EQ(w.conditions[0].secondOperand, L"&amp;lt;3");
  EXPECT_EQ(w.conditions[1].type, WORK_OP_INCLUDE);
  EXPECT_EQ(w.conditions[1].firstOperand, L"btn1.text");

  RecordWorks(*db).AddWork(w);
  WorkSetDlg edit;
  Open(edit, 0);
  // Opened again, the two stored conditions fill rows 0 and 1 and row 2 stays hidden.
  EXPECT_EQ(edit.GetVisibleConditionRows(), 2);
  EXPECT_TRUE(edit.m_controls.GetCheck(WorkSetDlg::ConditionId(1, 0)));
  EXPECT_FALSE(edit.m_controls.IsVisible(WorkSetDlg::ConditionId(2, 1)));
  EXPECT_EQ(edit.m_controls.GetWindowText(WorkSetDlg::ConditionId(0, 5)), L"<3");
  // A stored work opens with the edit title, and OK carries its own label.
  EXPECT_EQ(edit.GetTitle(), LoadLangString(7299));
  EXPECT_EQ(edit.m_controls.GetWindowText(pellora::ui::IDOK), LoadLangString(7329));
}

TEST_F(WorkSetDlgTest, EditLoadsSourceEventAndEventValues) {
  // Source type 31 with component "sel" is a select box, whose events take two values: here a
  // local and a global.
  WorkRecord w = Work(0, L"pick", 31, L"sel", 0);
  w.description = L"d";
  w.eventParam1Type = WORK_OPERAND_LOCAL, w.eventParam1 = L"count";
  w.eventParam2Type = WORK_OPERAND_GLOBAL, w.eventParam2 = L"user";
  RecordWorks(*db).AddWork(w);
  WorkRecord bad = Work(1, L"bad", 0, L"btn1", 12);  // a stored event out of range
  bad.trueActions[0].bUseAction = 1, bad.trueActions[0].uiActionType = 99;
  bad.trueCount = 1;
  RecordWorks(*db).AddWork(bad);
  WorkSetDlg dlg;
  Open(dlg, 0);
  const DialogControls& c = dlg.m_controls;
  EXPECT_EQ(c.GetWindowText(WorkSetDlg::IDC_DESCRIPTION), L"d");
  EXPECT_EQ(c.GetComboText(WorkSetDlg::IDC_SOURCE), L"sel");
  EXPECT_EQ(c.GetComboText(WorkSetDlg::IDC_PARAM1), L"count");
  EXPECT_EQ(c.GetComboText(WorkSetDlg::IDC_PARAM2), L"user");
  WorkRecord read;
  // ReadEventParams reads the two value controls for source type 31 into a record's eventParam
  // fields.
  dlg.ReadEventParams(31, read);
  EXPECT_EQ(read.eventParam1Type, WORK_OPERAND_LOCAL);
  EXPECT_EQ(read.eventParam2, L"user");

  WorkSetDlg other;
  Open(other, 1);
  EXPECT_EQ(other.m_controls.GetCurSel(WorkSetDlg::IDC_EVENT), 0) << "out of range: skipped";
  // The stored action type 99 is out of range, so the row shows the first type, PAGEMOVE.
  EXPECT_EQ(other.GetRowActionType(WorkSetDlg::TrueId(0, 0)), WORK_ACTION_PAGEMOVE);
}

TEST_F(WorkSetDlgTest, LayoutNumbersFollowTheVisibleRows) {
  WorkSetDlg dlg;
  // The screen size centres the window: at 1600x1200, y = (1200 - height) / 2.
  dlg.SetScreenSize(1600, 1200);
  Open(dlg);
  // The fit timer sizes the window to the rows shown: with one row per block it is 200 less than
  // the designed height.
  dlg.OnTimer(WorkSetDlg::kTimerFit);
  const int designed = dlg.GetSavedDialogHeight();
  EXPECT_EQ(dlg.GetWindowRect().height, designed - 200);
  EXPECT_EQ(dlg.GetWindowRect().y, (1200 - (designed - 200)) / 2);
  const int trueTop = dlg.m_controls.GetRect(WorkSetDlg::TrueId(0, 1)).y;
  const int falseTop = dlg.m_controls.GetRect(WorkSetDlg::FalseId(0, 1)).y;
  const int okTop = dlg.m_controls.GetRect(pellora::ui::IDOK).y;
  // OK sits 35 pixels above the window's bottom.
  EXPECT_EQ(okTop, designed - 200 - 35);

  // Condition rows stop at three however often Add is pressed. The two rows added grow the window
  // by 40 and push the true block down by 40.
  for (int i = 0; i < 4; ++i) dlg.OnCommand(WorkSetDlg::IDC_ADD_CONDITION, BN_CLICKED);
  EXPECT_EQ(dlg.GetVisibleConditionRows(), 3);
  EXPECT_EQ(dlg.GetWindowRect().height, designed - 160);
  EXPECT_EQ(dlg.m_controls.GetRect(WorkSetDlg::TrueId(0, 1)).y, trueTop + 40);
  // True rows stop at five: four rows added grow the window by 80. They are 26 apart, so row 4 is
  // 4 * 26 below row 0, and the false block moves down a further 80.
  for (int i = 0; i < 6; ++i) dlg.OnCommand(WorkSetDlg::IDC_ADD_TRUE, BN_CLICKED);
  EXPECT_EQ(dlg.GetVisibleTrueRows(), 5);
  EXPECT_EQ(dlg.GetWindowRect().height, designed - 80);
  EXPECT_EQ(dlg.m_controls.GetRect(WorkSetDlg::FalseId(0, 1)).y, falseTop + 40 + 80);
  EXPECT_EQ(dlg.m_controls.GetRect(WorkSetDlg::TrueId(4, 1)).y, trueTop + 40 + 4 * 26);
  // With every false row added the window reaches its designed height and OK is 35 above its
  // bottom.
  for (int i = 0; i < 5; ++i) dlg.OnCommand(WorkSetDlg::IDC_ADD_FALSE, BN_CLICKED);
  EXPECT_EQ(dlg.GetWindowRect().height, designed);
  EXPECT_EQ(dlg.m_controls.GetRect(pellora::ui::IDOK).y, designed - 35);

  // A taller host row: the rows keep apart and so do the blocks.
  WorkSetDlg tall;
  // Rows 36 apart: each true row sits 36 below the one before, and the last row's bottom stays
  // above the false block.
  tall.SetRowGeometry(36, 28);
  Open(tall);
  for (int i = 0; i < 4; ++i) tall.OnCommand(WorkSetDlg::IDC_ADD_TRUE, BN_CLICKED);
  const auto last = tall.m_controls.GetRect(WorkSetDlg::TrueId(4, 0));
  EXPECT_EQ(last.y - tall.m_controls.GetRect(WorkSetDlg::TrueId(3, 0)).y, 36);
  EXPECT_LE(last.y + 36, tall.m_controls.GetRect(WorkSetDlg::FalseId(0, 0)).y);
}

TEST_F(WorkSetDlgTest, SettingsRunsTheDbActionEditorAndKeepsItsDefinition) {
  WorkSetDlg dlg;
  Open(dlg);
  const int row = WorkSetDlg::FalseId(0, 0);
  Pick(dlg, row + 1, WORK_ACTION_DB_SELECT - 1);
  // The editor's other row already holds select 57.
  const int other = WorkSetDlg::TrueId(0, 0);
  Pick(dlg, other + 1, WORK_ACTION_DB_SELECT - 1);
  // The other row already holds a DB action numbered 57, so the new one is numbered 58, one past
  // it.
  dlg.m_controls.SetWindowText(other + 3, L"A#70#old#57");
  int number = 0;
  ui.dialogAnswers.push_back([&](pellora::ui::ModalDialog& d) {
    auto& action = static_cast<DBActionDlg&>(d);
    action.OnInitDialog();
    action.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"Add");
    action.OnOK();
    number = action.GetDbActionNumber();
    return action.GetResult();
  });
  dlg.OnCommand(row + 6, BN_CLICKED);
  ASSERT_EQ(ui.dialogTemplates, (std::vector<UINT>{DBActionDlg::IDD}));
  EXPECT_EQ(number, 58);
  EXPECT_EQ(dlg.m_controls.GetWindowText(row + 6), L"Add");
  // The row's column 3 takes the action as "table#boardSeq#name#number" and its Settings button
  // takes the name.
  EXPECT_EQ(dlg.m_controls.GetWindowText(row + 3), L"A#70#Add#58");
  Check(dlg, row);
  WorkRecord w = Work(0, L"w");
  dlg.ReadActionRows(w);
  EXPECT_EQ(w.falseActions[0].params[0].value, L"A#70#Add#58");
  // The second parameter holds table A's columns B and C in the form "B:2::0#C:2::0".
  EXPECT_EQ(w.falseActions[0].params[1].value, L"B:2::0#C:2::0");
  // A Cancel changes nothing; a non-DB row's Settings does nothing.
  ui.dialogAnswers.push_back([](pellora::ui::ModalDialog&) { return int(pellora::ui::IDCANCEL); });
  dlg.OnCommand(row + 6, BN_CLICKED);
  EXPECT_EQ(dlg.m_controls.GetWindowText(row + 3), L"A#70#Add#58");
  // A non-DB row's Settings opens nothing, so only the two runs above are recorded.
  Pick(dlg, other + 1, WORK_ACTION_EXITAPP - 1);
  dlg.OnCommand(other + 6, BN_CLICKED);
  EXPECT_EQ(ui.dialogTemplates.size(), 2u);

  RecordWorks(*db).AddWork(w);
  WorkSetDlg edit;
  Open(edit, 0);
  // Opened again, the stored action's name is back on the Settings button.
  EXPECT_EQ(edit.m_controls.GetWindowText(row + 6), L"Add");
}

// A DB read stores "table#column": a "#" in either name makes the phone
// read another column. OK refuses such a name, naming it; a ":" splits
// nothing in a read and is stored.
TEST_F(WorkSetDlgTest, OkRefusesADbReadOnANameItsStoredFormWouldSplit) {
  AddSplitNameTables();
  // Each case gives the row's type, its table and column entries, the message that refuses the
  // name (0 when stored) and the text a read stores.
  const struct {
    const char* what;
    int type, table, column;  // entries of the row's combos
    UINT refused;             // 0: stored
    std::wstring named, character, stored;
  } cases[] = {
      {"table a#b", WORK_ACTION_DB_GET_DATA, 1, 0, 9140, L"a#b", L"#", L""},
      {"column x#y", WORK_ACTION_DB_SELECT_DATA, 2, 0, 9141, L"x#y", L"#", L""},
      {"column x:y", WORK_ACTION_DB_GET_DATA, 2, 1, 0, L"", L"", L"cols#x:y"},
      {"table A", WORK_ACTION_DB_SELECT_DATA, 0, 1, 0, L"", L"", L"A#C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.boxes.clear();
    WorkSetDlg dlg;
    Open(dlg);
    dlg.m_controls.SetWindowText(WorkSetDlg::IDC_NAME, L"read");
    const int row = WorkSetDlg::TrueId(0, 0);
    Check(dlg, row);
    Pick(dlg, row + 1, c.type - 1);
    Pick(dlg, row + 4, c.table);
    Pick(dlg, row + 5, c.column);
    if (c.refused) {
      const int jobs = ui.jobs;
      EXPECT_FALSE(dlg.OnOK());
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, FormatLangString(c.refused, {c.named, c.character}));
      EXPECT_TRUE(WorksOf(*db).empty());
      EXPECT_EQ(ui.jobs, jobs) << "refused before any request";
      continue;
    }
    // A ":" passes: AcceptDbReadRows allows it and the read stores "cols#x:y".
    EXPECT_TRUE(dlg.AcceptDbReadRows());
    EXPECT_TRUE(ui.boxes.empty());
    WorkRecord w = Work(0, L"w");
    dlg.ReadActionRows(w);
    EXPECT_EQ(w.trueActions[0].params[1].value, c.stored);
  }
}

// A read stored before on such a name is told when the work is opened.
// Placed by the tables, it is shown and OK refuses it while it stays
// chosen; one the tables do not place is kept as stored until its table
// or column is chosen again. Either way the stored read is never
// rewritten onto another column.
TEST_F(WorkSetDlgTest, AStoredDbReadOnASplitNameIsToldAndNeverRewritten) {
  AddSplitNameTables();
  // Each case gives the stored read, the message shown at open with its arguments, the table and
  // column shown, and the message OK then gives.
  const struct {
    const char* what;
    std::wstring stored;
    UINT told;  // at open; 0 none
    std::vector<std::wstring> toldArgs;
    std::wstring table, column;  // shown; "" where the row keeps the stored text
    UINT refused;                // at OK; 0 none
  } cases[] = {
      {"table a#b", L"a#b#col", 9142, {L"a#b", L"#"}, L"a#b", L"col", 9140},
      {"column x#y", L"cols#x#y", 9143, {L"x#y", L"#"}, L"cols", L"x#y", 9141},
      {"no table places it", L"gone#p#q", 9144, {L"gone#p#q"}, L"", L"", 0},
      {"column x:y", L"cols#x:y", 0, {}, L"cols", L"x:y", 0},
      {"table A", L"A#C", 0, {}, L"A", L"C", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(*db).clear();
    ui.boxes.clear();
    WorkRecord stored = Work(0, L"w");
    // Each stored read puts its result in the local variable "count".
    AddTrue(stored, Action(WORK_ACTION_DB_GET_DATA, L"count", c.stored, WORK_OPERAND_LOCAL));
    RecordWorks(*db).AddWork(stored);
    WorkSetDlg edit;
    Open(edit, 0);
    const int row = WorkSetDlg::TrueId(0, 0);
    if (c.told) {
      ASSERT_EQ(ui.boxes.size(), 1u);
      std::wstring expected = c.toldArgs.size() == 2 ? FormatLangString(c.told, {c.toldArgs[0], c.toldArgs[1]})
                                                     : FormatLangString(c.told, {c.toldArgs[0]});
      EXPECT_EQ(ui.boxes[0].text, expected);
    } else {
      EXPECT_TRUE(ui.boxes.empty());
    }
    if (!c.table.empty()) {
      EXPECT_EQ(edit.m_controls.GetComboText(row + 4), c.table);
      EXPECT_EQ(edit.m_controls.GetComboText(row + 5), c.column);
    }
    WorkRecord read = Work(0, L"w");
    edit.ReadActionRows(read);
    if (c.refused) {
      ui.boxes.clear();
      const int jobs = ui.jobs;
      EXPECT_FALSE(edit.OnOK());
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, FormatLangString(c.refused, {c.toldArgs[0], c.toldArgs[1]}));
      EXPECT_EQ(ui.jobs, jobs) << "refused before any request";
    } else {
      EXPECT_TRUE(edit.AcceptDbReadRows());
      // An accepted read that was only opened is read back exactly as stored, even "gone#p#q",
      // which no table places.
      EXPECT_EQ(read.trueActions[0].params[1].value, c.stored) << "opened and read back unchanged";
    }
    ASSERT_EQ(WorksOf(*db).size(), 1u);
    // The record's stored work never changes, whether OK refused or not.
    EXPECT_EQ(WorksOf(*db)[0].trueActions[0].params[1].value, c.stored);
  }

  // Kept until chosen again: then the row stores what it shows.
  WorksOf(*db).clear();
  WorkRecord stored = Work(0, L"w");
  AddTrue(stored, Action(WORK_ACTION_DB_SELECT_DATA, L"count", L"gone#p#q", WORK_OPERAND_LOCAL));
  RecordWorks(*db).AddWork(stored);
  WorkSetDlg edit;
  Open(edit, 0);
  const int row = WorkSetDlg::TrueId(0, 0);
  // Choosing table A and column C again replaces the kept text with what the row shows.
  Pick(edit, row + 4, 0);
  Pick(edit, row + 5, 1);
  WorkRecord read = Work(0, L"w");
  edit.ReadActionRows(read);
  EXPECT_EQ(read.trueActions[0].params[1].value, L"A#C");
}

TEST_F(WorkSetDlgTest, OkRefusesATypedValueTheServiceCannotKeep) {
  WorkSetDlg dlg;
  Open(dlg);
  dlg.m_controls.SetWindowText(WorkSetDlg::IDC_NAME, L"\uC791\uC5C5");
  const int row1 = WorkSetDlg::ConditionId(1, 0);
  dlg.OnCommand(WorkSetDlg::IDC_ADD_CONDITION, BN_CLICKED);
  Check(dlg, row1);
  Pick(dlg, row1 + 1, WORK_OPERAND_LOCAL);
  Pick(dlg, row1 + 4, WORK_OPERAND_VALUE);
  // A check mark, which the service's code page lacks, typed into a condition value.
  dlg.m_controls.SetWindowText(row1 + 5, L"5 \u2713");
  EXPECT_FALSE(dlg.OnOK());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find(L"The character \u2713 cannot be used"), std::wstring::npos);
  EXPECT_EQ(dlg.m_controls.GetWindowText(row1 + 5), L"5 \u2713") << "what was typed stays";
  EXPECT_TRUE(WorksOf(*db).empty());
}

TEST_F(WorkSetDlgTest, OkRefusesBeforeAnyRequest) {
  struct Case {
    std::wstring name, description;
    std::wstring message;
  };
  // An empty name gives message 8103. A double quote in the name or description is refused. So is
  // any character the service's code page lacks, and the first such character is named.
  const Case cases[] = {{L"", L"", LoadLangString(8103)},
                        {L"a\"b", L"", L"cannot be used"},
                        {L"ok", L"say \"hi\"", L"cannot be used"},
                        // The service's code page lacks them: they would come back as "?".
                        {L"caf\u00E9 \u011F \U0001F642", L"", L"The character \u00E9 cannot be used"},
                        {L"\uC791\uC5C5", L"\u2713 done", L"The character \u2713 cannot be used"}};
  for (const Case& c : cases) {
    ui.boxes.clear();
    WorkSetDlg dlg;
    Open(dlg);
    dlg.m_controls.SetWindowText(WorkSetDlg::IDC_NAME, c.name);
    dlg.m_controls.SetWindowText(WorkSetDlg::IDC_DESCRIPTION, c.description);
    EXPECT_FALSE(dlg.OnOK());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find(c.message), std::wstring::npos);
    EXPECT_TRUE(WorksOf(*db).empty());
  }
  // Screen events end at CallByWork, entry 5; entry 6 has no name.
  EXPECT_EQ(WorkSetDlg::GetScreenEventName(5), L"CallByWork");
  EXPECT_EQ(WorkSetDlg::GetScreenEventName(6), L"");
}

// A typed text goes into one field of the editor; its refusal names the field.
enum class Field { Name, Description, Condition, Action };

TEST_F(WorkSetDlgTest, OkRefusesTypedCharactersTheScreenCannotCarryNamingCharacterAndField) {
  const Field all[] = {Field::Name, Field::Description, Field::Condition, Field::Action};
  struct Case {
    Field field;
    std::wstring text;
    std::wstring refused;  // as the message shows it; empty: the text goes
  };
  std::vector<Case> cases;
  for (Field f : all) {
    // Control characters and the two noncharacters are refused in every field, alone and inside
    // text, named as "U+" with four hex digits: 0x0B gives "U+000B".
    for (wchar_t c : {0x01, 0x08, 0x0B, 0x0C, 0x0E, 0x1F, 0xFFFE, 0xFFFF}) {
      wchar_t code[12];
      std::swprintf(code, 12, L"U+%04X", static_cast<unsigned>(c));
      cases.push_back({f, std::wstring(1, c), code});
      cases.push_back({f, L"ab" + std::wstring(1, c) + L"cd", code});
    }
    // Korean text and "it's > 3" pass in every field.
    cases.push_back({f, L"\uC791\uC5C5 \uC774\uB984", L""});
    cases.push_back({f, L"it's > 3", L""});
  }
  // A pasted line break ends the script's string in a one-line field.
  for (Field f : {Field::Name, Field::Condition, Field::Action}) {
    // A line break or carriage return is refused in name, condition and action values.
    cases.push_back({f, L"one\ntwo", L"U+000A"});
    cases.push_back({f, L"\r", L"U+000D"});
  }
  // A description may hold a CRLF line break.
  cases.push_back({Field::Description, L"one\r\ntwo", L""});
  // Names and descriptions are written as they stand; typed values escaped.
  const std::wstring big(40 * 1024, L'v');
  // Name and description refuse a quote, "<" or "&", naming it. Condition and action values escape
  // them, so there they pass.
  for (const auto& [text, shown] : {std::pair<std::wstring, std::wstring>{L"a\"b", L"\""}, {L"<b>", L"<"},
                                    {L"R&D", L"&"}, {L"\"", L"\""}}) {
    cases.push_back({Field::Name, text, shown});
    cases.push_back({Field::Description, text, shown});
    cases.push_back({Field::Condition, text, L""});
    cases.push_back({Field::Action, text, L""});
  }
  cases.push_back({Field::Condition, big, L""});
  cases.push_back({Field::Action, big, L""});

  for (const Case& c : cases) {
    // Only the first 12 characters are traced, so the 40K value stays readable.
    SCOPED_TRACE(::testing::Message() << int(c.field) << " " << pellora::codepage::WideToUtf8(c.text.substr(0, 12)));
    ui.boxes.clear();
    WorksOf(*db).clear();
    WorkSetDlg dlg;
    Open(dlg);
    DialogControls& k = dlg.m_controls;
    k.SetWindowText(WorkSetDlg::IDC_NAME, c.field == Field::Name ? c.text : L"w");
    int typedId = WorkSetDlg::IDC_NAME;
    // The field named in message 9090 is 7336 for the name, 7337 description, 9092 condition value
    // and 9093 action value.
    UINT fieldId = 7336;
    if (c.field == Field::Description) {
      typedId = WorkSetDlg::IDC_DESCRIPTION, fieldId = 7337;
      k.SetWindowText(typedId, c.text);
    } else if (c.field == Field::Condition) {
      const int row1 = WorkSetDlg::ConditionId(1, 0);
      dlg.OnCommand(WorkSetDlg::IDC_ADD_CONDITION, BN_CLICKED);
      Check(dlg, row1);
      Pick(dlg, row1 + 1, WORK_OPERAND_LOCAL);
      Pick(dlg, row1 + 4, WORK_OPERAND_VALUE);
      typedId = row1 + 5, fieldId = 9092;
      k.SetWindowText(typedId, c.text);
    } else if (c.field == Field::Action) {
      const int row = WorkSetDlg::TrueId(0, 0);
      Check(dlg, row);
      Pick(dlg, row + 1, WORK_ACTION_SETLV - 1);
      Pick(dlg, row + 4, WORK_OPERAND_VALUE);
      typedId = row + 5, fieldId = 9093;
      k.SetWindowText(typedId, c.text);
    }
    const std::wstring typed = k.GetWindowText(typedId);
    const int jobs = ui.jobs;
    // OnOK returns false either way: refused by a check, or the text passes and the save's load
    // job is cancelled unrun.
    EXPECT_FALSE(dlg.OnOK()) << "refused, or stopped at the unanswered load";
    if (!c.refused.empty()) {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, FormatLangString(9090, {c.refused, LoadLangString(fieldId)}));
      EXPECT_EQ(k.GetWindowText(typedId), typed) << "what was typed stays";
      EXPECT_EQ(ui.jobs, jobs) << "nothing asked of the service";
      EXPECT_TRUE(WorksOf(*db).empty());
      continue;
    }
    // Text that passes reaches the save, so at least one job was asked.
    EXPECT_GT(ui.jobs, jobs) << "the checks let it through to the save";
    WorkRecord w = Work(0, k.GetWindowText(WorkSetDlg::IDC_NAME));
    w.description = k.GetWindowText(WorkSetDlg::IDC_DESCRIPTION);
    dlg.ReadConditionRows(w);
    dlg.ReadActionRows(w);
    // The rows read into the work make a section with no XML errors.
    EXPECT_EQ(WorkSectionXmlErrors(w), "");
  }
}

}  // namespace
