// DB actions on tables and columns whose names hold what XML and script
// texts must escape, as the stand-in lists them: made in the DB action
// editor, saved with the screen, read back and edited. Every upload is
// well-formed and the reopened action shows the names as the service
// spelled them.
#include <gtest/gtest.h>

#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "tests/support/XmlLint.h"
#include "tests/works/works_service_support.h"
#include "tests/works/works_support.h"
#include "works/DBActionDlg.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"

namespace {

using namespace workstest;

// Checks that DB update actions on tables and columns whose names hold characters XML must escape
// survive the DB action editor, a screen save, a reload and a second edit. SetUp makes one table
// per name, each with one Text column per name, so every table has the same five columns in kNames
// order. For each table the test makes an action in one dialog, saves it with SaveWithAction,
// reloads the works, and reopens the stored head and columns in a second dialog. Each upload must
// pass the lint, and the reloaded params must match what the dialog wrote.
const std::wstring kNames[] = {L"Q&A", L"a<b", L"say \"hi\"", L"it's", L"a]]>b"};

class DBActionServiceTest : public WorksServiceTest {
 protected:
  void SetUp() override {
    WorksServiceTest::SetUp();
    // A fatal failure in the base setup stops here, so no tables are made on a half-built service.
    if (HasFatalFailure()) return;
    std::string columns;
    // Builds "Q&A|Text,a<b|Text,...", with a comma only between entries.
    for (const std::wstring& name : kNames) columns += (columns.empty() ? "" : ",") + WideToAnsi(name) + "|Text";
    for (const std::wstring& name : kNames) ASSERT_TRUE(db->SetTemplateCreateDB(WideToAnsi(name), columns, app));
    // GetTableList returns 1 on success; m_nLastError is printed otherwise.
    ASSERT_EQ(db->GetTableList(app), 1) << db->m_nLastError;
    // Each table's column list must load before a dialog lists the columns.
    for (const DBTableInfo& table : db->m_tables) ASSERT_EQ(db->GetBoardColumnList(table.boardSeq), 1);
  }
  void Open(DBActionDlg& dlg) {
    // The edit path calls SetDefinition before Open, so OnInitDialog shows the stored action.
    dlg.SetContext(app, WORK_ACTION_DB_UPDATE, version, ui);
    dlg.SetSourceLists({L"g1"}, {L"l1"}, {L"Button1.text"});
    dlg.SetScreenSize(1600, 1200);
    dlg.OnInitDialog();
  }
  // Saves the screen with one work holding the action, as a work editor
  // does; the upload as the service keeps it.
  std::wstring SaveWithAction(const std::wstring& head, const std::wstring& columns) {
    ScreenWorksSave save{app, version, ui, 1001};
    EXPECT_TRUE(BeginScreenWorksSave(*db, save));
    // Clearing the works first leaves the saved screen with this one work only.
    WorksOf(*db).clear();
    WorkRecord w = KoreanWork(0);
    w.trueCount = 0;
    w.falseCount = 0;
    w.useIf = 0;
    AddTrue(w, Action(WORK_ACTION_DB_UPDATE, head, columns));
    RecordWorks(*db).AddWork(w);
    EXPECT_TRUE(FinishScreenWorksSave(*db, save));
    return LoadScreenXml(app, version, ui, 1001);
  }
};

TEST_F(DBActionServiceTest, AnyNamesTheServiceListsAreMadeSavedReopenedAndEdited) {
  std::wstring xml = kDocument;
  // The base document is stored for screen 1001 once, before any action is saved on it.
  ASSERT_TRUE(RecordWorks(*db).BuildScriptSection(xml, app, version, ui, L""));
  ASSERT_EQ(RecordWorks(*db).SaveXML(app, version, ui, 1001, xml), 1);
  for (const std::wstring& table : kNames) {
    SCOPED_TRACE(WideToAnsi(table));
    DBActionDlg made;
    Open(made);
    const int index = made.m_controls.FindStringExact(DBActionDlg::IDC_TABLE, table);
    ASSERT_GE(index, 0);
    made.m_controls.SetCurSel(DBActionDlg::IDC_TABLE, index);
    made.OnCommand(DBActionDlg::IDC_TABLE, CBN_SELCHANGE);
    // Five rows, because every table was created with all five names as columns.
    ASSERT_EQ(made.GetColumnCount(), 5);
    made.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"act");
    // Row 0 gets the typed value "v" and row 4 is flagged as a condition column.
    made.m_controls.SetCurSel(DBActionDlg::RowSourceId(0), WORK_OPERAND_VALUE);
    made.m_controls.SetWindowText(DBActionDlg::RowValueId(0), L"v");
    made.m_controls.SetCheck(DBActionDlg::RowConditionId(4), true);
    ASSERT_TRUE(made.OnOK());
    // The head begins with the table name and "#", for example "Q&A#".
    EXPECT_EQ(made.GetHead().substr(0, table.size() + 1), table + L"#");

    const std::wstring stored = SaveWithAction(made.GetHead(), made.GetColumnConditions());
    EXPECT_EQ(XmlLintErrors(stored), "");
    WorksOf(*db).clear();
    ASSERT_TRUE(RecordWorks(*db).LoadWorks(app, version, ui, 1001));
    ASSERT_EQ(WorksOf(*db).size(), 1u);
    const WorkAction& read = WorksOf(*db)[0].trueActions[0];
    EXPECT_EQ(read.params[0].value, made.GetHead());
    EXPECT_EQ(read.params[1].value, made.GetColumnConditions());

    DBActionDlg edited;
    edited.SetDefinition(read.params[0].value, read.params[1].value);
    Open(edited);
    EXPECT_EQ(edited.m_controls.GetComboText(DBActionDlg::IDC_TABLE), table);
    EXPECT_EQ(edited.m_controls.GetWindowText(DBActionDlg::IDC_ACTION_NAME), L"act");
    ASSERT_EQ(edited.GetColumnCount(), 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(edited.m_controls.GetWindowText(DBActionDlg::RowNameId(k)), kNames[k]);
    EXPECT_EQ(edited.m_controls.GetCurSel(DBActionDlg::RowSourceId(0)), WORK_OPERAND_VALUE);
    EXPECT_EQ(edited.m_controls.GetWindowText(DBActionDlg::RowValueId(0)), L"v");
    EXPECT_TRUE(edited.m_controls.GetCheck(DBActionDlg::RowConditionId(4)));
    edited.m_controls.SetWindowText(DBActionDlg::RowValueId(0), L"w");
    ASSERT_TRUE(edited.OnOK());
    // Changing only a value leaves the head as first made.
    EXPECT_EQ(edited.GetHead(), made.GetHead());
    const std::wstring again = SaveWithAction(edited.GetHead(), edited.GetColumnConditions());
    EXPECT_EQ(XmlLintErrors(again), "");
    // The edited value must reach the upload as the typed field ":3:w:".
    EXPECT_NE(again.find(L":3:w:"), std::wstring::npos);
    WorksOf(*db).clear();
  }
  // No message box was raised across all five tables.
  EXPECT_TRUE(counting.boxes.empty());
}

}  // namespace
