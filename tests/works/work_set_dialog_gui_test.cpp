// The work editor's real window: the run-time rows carry their computed
// ids, a type shows its parameter controls in their slots, "+" grows the
// dialog, GTK's taller rows never overlap, Settings opens the DB action
// editor over it, and a work's stored source that the screen lacks shows.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/uiaction.h>

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/WxTestApp.h"
#include "tests/works/works_gui_helpers.h"
#include "tests/works/works_support.h"
#include "works/DBActionDlg.h"
#include "works/RecordWorks.h"
#include "works/WorkSetDlg.h"
#include "works/gui/DBActionDialog.h"
#include "works/gui/WorkSetDialog.h"

namespace {

using namespace workstest;

// Nested dialogs get their real windows; jobs are not run.
class WindowsUi : public RecordingUi {
 public:
  int RunModalDialog(pellora::ui::ModalDialog& dialog) override {
    dialogTemplates.push_back(dialog.GetTemplateId());
    if (dialog.GetTemplateId() == DBActionDlg::IDD)
      return RunDBActionDialog(static_cast<DBActionDlg&>(dialog), wxTheApp->GetTopWindow());
    return -1;
  }
  int RunModalJob(pellora::ui::ModalJob&) override { return pellora::ui::IDCANCEL; }
};

// A real pointer click in the middle of the control.
void ClickWithPointer(wxWindow* control) {
  wxUIActionSimulator sim;
  sim.MouseMove(control->GetScreenRect().GetPosition() + wxPoint(control->GetSize().x / 2, control->GetSize().y / 2));
  Pump(50);
  sim.MouseClick();
  Pump(300);
}

const wchar_t kScreen[] =
    L"<SCREEN><UITEMPLATE><BUTTON ID=\"btn1\"/><AUDIO ID=\"snd\"/></UITEMPLATE></SCREEN>";

class WorkSetDialogGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_works_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }
  void SetUp() override {
    DBUIInfo screen;
    screen.projectSeq = 1, screen.versionSeq = 2, screen.uiSeq = 3, screen.uiNumber = 7, screen.name = "Main";
    screen.kind = "V";
    g_pDBManager->m_tempUis = {screen};
    DBTableInfo table;
    table.projectSeq = 1, table.boardSeq = 71, table.name = "members", table.columnNames[0] = "name";
    g_pDBManager->m_tables = {table};
    WorksOf(*g_pDBManager).clear();
  }
  void TearDown() override {
    g_pDBManager->m_tempUis.clear();
    g_pDBManager->m_tables.clear();
  }
  WindowsUi ui;
};

TEST_F(WorkSetDialogGuiTest, RowsCarryTheirIdsTypesUseTheirSlotsAndPlusGrowsTheDialog) {
  WorkSetDlg dlg;
  dlg.SetContext(kScreen, 1, 2, 3, 1008);
  const int row = WorkSetDlg::TrueId(0, 0);
  std::string headAfterSettings;
  const int result = DriveModal([&] { return RunWorkSetDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
    EXPECT_EQ(dialog->GetId(), WorkSetDlg::IDD);
    EXPECT_NE(dynamic_cast<wxCheckBox*>(Control(dialog, WorkSetDlg::ConditionId(2, 0))), nullptr);
    EXPECT_NE(dynamic_cast<wxComboBox*>(Control(dialog, WorkSetDlg::ConditionId(2, 5))), nullptr);
    EXPECT_NE(dynamic_cast<wxChoice*>(Control(dialog, WorkSetDlg::FalseId(4, 1))), nullptr);
    EXPECT_FALSE(Control(dialog, WorkSetDlg::FalseId(4, 1))->IsShown());

    // Call: column 3 hidden, 4 in slot 1 and 5 in slot 2.
    PickChoice(dialog, row + 1, WORK_ACTION_CALL - 1);
    wxWindow* type = Control(dialog, row + 1);
    const int slot0 = type->GetPosition().x + type->GetSize().x + 7;
    EXPECT_FALSE(Control(dialog, row + 3)->IsShown());
    EXPECT_TRUE(Control(dialog, row + 4)->IsShown());
    EXPECT_EQ(Control(dialog, row + 2)->GetPosition().x, slot0);
    EXPECT_EQ(Control(dialog, row + 4)->GetPosition().x, slot0 + 152);
    EXPECT_EQ(Control(dialog, row + 5)->GetPosition().x, slot0 + 2 * 152);

    const int before = dialog->GetClientSize().y;
    ClickButton(dialog, WorkSetDlg::IDC_ADD_TRUE);
    Pump(50);
    EXPECT_GT(dialog->GetClientSize().y, before);
    wxWindow* second = Control(dialog, WorkSetDlg::TrueId(1, 1));
    EXPECT_TRUE(second->IsShown());
    EXPECT_FALSE(second->IsEnabled()) << "until its Use box is checked";
    EXPECT_GE(second->GetPosition().y, type->GetPosition().y + type->GetSize().y);
    wxWindow* falseRow = Control(dialog, WorkSetDlg::FalseId(0, 1));
    EXPECT_GE(falseRow->GetPosition().y, second->GetPosition().y + second->GetSize().y);
    wxWindow* ok = Control(dialog, pellora::ui::IDOK);
    EXPECT_GE(ok->GetPosition().y, falseRow->GetPosition().y + falseRow->GetSize().y);
    EXPECT_LE(ok->GetPosition().y + ok->GetSize().y, dialog->GetClientSize().y);

    // A DB action row: Settings opens the DB action editor over the editor.
    PickChoice(dialog, row + 1, WORK_ACTION_DB_INSERT - 1);
    EXPECT_TRUE(Control(dialog, row + 6)->IsShown());
    EXPECT_TRUE(WritePicture(dialog, "work_set_dialog.png"));
    DriveModal([&] {
      ClickButton(dialog, row + 6);
      return 0;
    }, [&](wxWindow* action) {
      EXPECT_EQ(action->GetId(), DBActionDlg::IDD);
      TypeText(action, DBActionDlg::IDC_ACTION_NAME, L"Add");
      SetCheck(action, DBActionDlg::RowConditionId(0), true);
      ClickButton(action, pellora::ui::IDOK);
    });
    EXPECT_EQ(Control(dialog, row + 6)->GetLabel(), "Add");
    ClickButton(dialog, pellora::ui::IDCANCEL);
  });
  EXPECT_EQ(result, pellora::ui::IDCANCEL);
  EXPECT_EQ(ui.dialogTemplates, (std::vector<UINT>{DBActionDlg::IDD}));
  EXPECT_TRUE(WorksOf(*g_pDBManager).empty()) << "Close stores nothing";
}

// Opened on a work whose button is no longer on the screen, the editor
// shows the work's source as stored, marked; Close leaves it as it was.
TEST_F(WorkSetDialogGuiTest, AWorkOfAGoneButtonShowsItsSourceMarked) {
  WorkRecord w = Work(0, L"tap", 0, L"OkButton", 0);
  w.projectSeq = 1, w.versionSeq = 2, w.uiSeq = 3;
  RecordWorks(*g_pDBManager).AddWork(w);
  WorkSetDlg dlg;
  dlg.SetContext(kScreen, 1, 2, 3, 1008);
  dlg.SetWorkSeq(0);
  wxString source, event;
  const int result = DriveModal([&] { return RunWorkSetDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
    auto* sources = dynamic_cast<wxChoice*>(Control(dialog, WorkSetDlg::IDC_SOURCE));
    auto* events = dynamic_cast<wxChoice*>(Control(dialog, WorkSetDlg::IDC_EVENT));
    ASSERT_NE(sources, nullptr);
    ASSERT_NE(events, nullptr);
    source = sources->GetStringSelection();
    event = events->GetStringSelection();
    EXPECT_TRUE(WritePicture(dialog, "work_set_dialog_gone_source.png"));
    wxWindow* close = Control(dialog, pellora::ui::IDCANCEL);
    ClickWithPointer(close);
  });
  EXPECT_EQ(result, pellora::ui::IDCANCEL);
  EXPECT_EQ(source, "OkButton (not on the screen)");
  EXPECT_EQ(event, wxString(LoadLangString(7296)));
  EXPECT_EQ(WorksOf(*g_pDBManager)[0].componentId, L"OkButton");
  WorksOf(*g_pDBManager).clear();
}

// Opened on a stored DB read of the table a#b, whose "#" its stored form
// would split: the open tells of it, the row shows the table and column,
// a click on OK is refused naming the table and the stored work stays as
// it was; Close leaves it.
TEST_F(WorkSetDialogGuiTest, AStoredDbReadOnASplitTableIsToldAndOkIsRefused) {
  DBTableInfo split;
  split.projectSeq = 1, split.boardSeq = 72, split.name = "a#b", split.columnNames[0] = "col";
  g_pDBManager->m_tables.push_back(split);
  WorkRecord w = Work(0, L"read", 0, L"btn1", 0);
  w.projectSeq = 1, w.versionSeq = 2, w.uiSeq = 3;
  AddTrue(w, Action(WORK_ACTION_DB_GET_DATA, L"btn1.text", L"a#b#col", WORK_OPERAND_COMPONENT));
  RecordWorks(*g_pDBManager).AddWork(w);
  WorkSetDlg dlg;
  dlg.SetContext(kScreen, 1, 2, 3, 1008);
  dlg.SetWorkSeq(0);
  const int row = WorkSetDlg::TrueId(0, 0);
  wxString table, column;
  size_t toldAtOpen = 0;
  const int result = DriveModal([&] { return RunWorkSetDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
    toldAtOpen = ui.boxes.size();
    auto* tables = dynamic_cast<wxChoice*>(Control(dialog, row + 4));
    auto* columns = dynamic_cast<wxComboBox*>(Control(dialog, row + 5));
    ASSERT_NE(tables, nullptr);
    ASSERT_NE(columns, nullptr);
    table = tables->GetStringSelection();
    column = columns->GetValue();
    wxWindow* ok = Control(dialog, pellora::ui::IDOK);
    ClickWithPointer(ok);
    EXPECT_TRUE(dialog->IsShown()) << "OK refused, the editor stays open";
    EXPECT_TRUE(WritePicture(dialog, "work_set_dialog_split_read.png"));
    ClickButton(dialog, pellora::ui::IDCANCEL);
  });
  EXPECT_EQ(result, pellora::ui::IDCANCEL);
  EXPECT_EQ(table, "a#b");
  EXPECT_EQ(column, "col");
  ASSERT_EQ(toldAtOpen, 1u);
  EXPECT_EQ(ui.boxes[0].text, FormatLangString(9142, {L"a#b", L"#"}));
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[1].text, FormatLangString(9140, {L"a#b", L"#"}));
  ASSERT_EQ(WorksOf(*g_pDBManager).size(), 1u);
  EXPECT_EQ(WorksOf(*g_pDBManager)[0].trueActions[0].params[1].value, L"a#b#col");
  WorksOf(*g_pDBManager).clear();
}

}  // namespace
