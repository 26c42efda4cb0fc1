// The DB action editor's real window: its controls carry the core's ids, a
// table's rows appear one combo height apart, a user's picks come back as
// the definition, and an OK without a table is refused.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "appbase/LangString.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/WxTestApp.h"
#include "tests/works/works_gui_helpers.h"
#include "works/DBActionDlg.h"
#include "works/RecordWorks.h"
#include "works/gui/DBActionDialog.h"

namespace {

using namespace workstest;

// Each test starts with two tables of project 1: "members" (board 71, three columns) and "empty"
// (board 72, no columns), and with an empty works cache.
class DBActionDialogGuiTest : public ::testing::Test {
 protected:
  // The wx application is started once for the whole suite, and wxEntryCleanup tears it down after
  // the last test.
  static void SetUpTestSuite() { StartWxTestApp("test_works_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }
  void SetUp() override {
    DBTableInfo members;
    members.projectSeq = 1;
    members.boardSeq = 71;
    members.name = "members";
    members.columnNames[0] = "name";
    members.columnNames[1] = "age";
    members.columnNames[2] = "city";
    DBTableInfo empty;
    empty.projectSeq = 1;
    empty.boardSeq = 72;
    empty.name = "empty";
    // The table list is replaced rather than appended to, so only these two tables are offered;
    // TearDown clears it again so no later suite sees them.
    g_pDBManager->m_tables = {members, empty};
    WorksOf(*g_pDBManager).clear();
  }
  void TearDown() override { g_pDBManager->m_tables.clear(); }
};

TEST_F(DBActionDialogGuiTest, ATableShowsItsRowsAndTheUsersPicksAreWritten) {
  DBActionDlg dlg;
  dlg.SetContext(1, WORK_ACTION_DB_INSERT, 2, 3);
  dlg.SetSourceLists({L"g1"}, {L"l1"}, {L"btn1.text"});
  int heightWithRows = 0, heightEmpty = 0;
  // The second lambda acts on the window while it is modal; the value checked against IDOK or
  // IDCANCEL is what the first lambda's run returned.
  const int result = DriveModal([&] { return RunDBActionDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
    EXPECT_EQ(dialog->GetId(), DBActionDlg::IDD);
    EXPECT_NE(dynamic_cast<wxChoice*>(Control(dialog, DBActionDlg::IDC_TABLE)), nullptr);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NE(dynamic_cast<wxChoice*>(Control(dialog, DBActionDlg::RowSourceId(k))), nullptr) << k;
      EXPECT_NE(dynamic_cast<wxComboBox*>(Control(dialog, DBActionDlg::RowValueId(k))), nullptr) << k;
      EXPECT_NE(dynamic_cast<wxCheckBox*>(Control(dialog, DBActionDlg::RowConditionId(k))), nullptr) << k;
    }
    // Rows never overlap, whatever height GTK gives a combo.
    wxWindow* first = Control(dialog, DBActionDlg::RowSourceId(0));
    wxWindow* second = Control(dialog, DBActionDlg::RowSourceId(1));
    // The second row must start at or below the first row's bottom edge, and the gap must equal
    // GetRowPitch, which is the pitch the dialog actually used for this host.
    EXPECT_GE(second->GetPosition().y, first->GetPosition().y + first->GetSize().y);
    EXPECT_EQ(second->GetPosition().y - first->GetPosition().y, dlg.GetRowPitch());
    heightWithRows = dialog->GetClientSize().y;
    EXPECT_TRUE(WritePicture(dialog, "db_action_dialog.png"));

    // Index 1 is "empty", which has no columns, so its rows are removed; picking index 0 again
    // rebuilds the three "members" rows that the rest of the test fills in.
    PickChoice(dialog, DBActionDlg::IDC_TABLE, 1);
    EXPECT_EQ(Control(dialog, DBActionDlg::RowNameId(0)), nullptr) << "the rows went";
    heightEmpty = dialog->GetClientSize().y;
    PickChoice(dialog, DBActionDlg::IDC_TABLE, 0);

    TypeText(dialog, DBActionDlg::IDC_ACTION_NAME, L"add");
    // Choosing the global source fills row 1's combo with the globals and selects the first one,
    // "g1", as the next check confirms.
    PickChoice(dialog, DBActionDlg::RowSourceId(1), WORK_OPERAND_GLOBAL);
    EXPECT_EQ(static_cast<wxComboBox*>(Control(dialog, DBActionDlg::RowValueId(1)))->GetValue(), "g1");
    SetCheck(dialog, DBActionDlg::RowConditionId(1), true);
    PickChoice(dialog, DBActionDlg::RowSourceId(2), WORK_OPERAND_VALUE);
    TypeText(dialog, DBActionDlg::RowValueId(2), L"Seoul");
    SetCheck(dialog, DBActionDlg::RowConditionId(2), true);
    // Row 0 ("name") stays unchecked, so in an insert it is left out of the written columns.
    ClickButton(dialog, pellora::ui::IDOK);
  });
  EXPECT_EQ(result, pellora::ui::IDOK);
  // "members" has three columns, so choosing "empty" shrinks the client area by three pitches;
  // with a pitch of 30 that is 90 pixels.
  EXPECT_EQ(heightWithRows - heightEmpty, 3 * dlg.GetRowPitch());
  // The head reads table#board#name#number, and this insert carries 0 as its number.
  EXPECT_EQ(dlg.GetHead(), L"members#71#add#0");
  // Each column part reads column:source:value:flag; "age" came from a global and "city" from a
  // typed value, and both carry their checked flag.
  EXPECT_EQ(dlg.GetColumnConditions(), L"age:0:g1:1#city:3:Seoul:1");
}

TEST_F(DBActionDialogGuiTest, CloseEndsWithoutAResult) {
  DBActionDlg dlg;
  dlg.SetContext(1, WORK_ACTION_DB_SELECT, 2, 3);
  const int result = DriveModal([&] { return RunDBActionDialog(dlg, nullptr); },
                                [&](wxWindow* dialog) { ClickButton(dialog, pellora::ui::IDCANCEL); });
  EXPECT_EQ(result, pellora::ui::IDCANCEL);
  // Cancel writes no definition, so the head stays empty.
  EXPECT_EQ(dlg.GetHead(), L"");
}

// With no table of the app, the user's own click on OK is refused with the
// message and the window stays; Close then ends it without a definition.
TEST_F(DBActionDialogGuiTest, WithoutATableTheUsersOkIsRefused) {
  // With no tables, the table choice is empty, and OK must refuse with message 8147.
  g_pDBManager->m_tables.clear();
  // Message boxes are recorded in ui.boxes instead of being shown, so the refusal's text can be
  // checked.
  RecordingUi ui;
  DBActionDlg dlg;
  dlg.SetContext(1, WORK_ACTION_DB_SELECT, 2, 3);
  wxUIActionSimulator sim;
  // A real mouse click at the control's centre, with events pumped before and after, so the click
  // travels the same path a user's click does.
  auto click = [&](wxWindow* window) {
    sim.MouseMove(window->GetScreenRect().GetPosition() + wxPoint(window->GetSize().x / 2, window->GetSize().y / 2));
    Pump(50);
    sim.MouseClick();
    Pump(200);
  };
  bool stayed = false;
  const int result = DriveModal([&] { return RunDBActionDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
    click(Control(dialog, DBActionDlg::IDC_ACTION_NAME));
    sim.Text("find");
    Pump(200);
    EXPECT_EQ(static_cast<wxTextCtrl*>(Control(dialog, DBActionDlg::IDC_ACTION_NAME))->GetValue(), "find");
    click(Control(dialog, pellora::ui::IDOK));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, LoadLangString(8147));
    // This is checked inside the callback: after the refused OK the dialog must still be modal and
    // shown.
    stayed = static_cast<wxDialog*>(dialog)->IsModal() && dialog->IsShown();
    EXPECT_TRUE(WritePicture(dialog, "db_action_dialog_without_table.png"));
    click(Control(dialog, pellora::ui::IDCANCEL));
  });
  EXPECT_TRUE(stayed) << "the refused OK keeps the window";
  EXPECT_EQ(result, pellora::ui::IDCANCEL);
  EXPECT_EQ(dlg.GetHead(), L"");
  // Neither the head nor the columns were written, because the definition was only ever refused or
  // cancelled.
  EXPECT_EQ(dlg.GetColumnConditions(), L"");
}

// A stored action as an older editor stored it, its name holding "#" and a
// typed value holding ":": the window shows the table, the name and the
// value the script sends, and the user's Close leaves both texts as stored.
TEST_F(DBActionDialogGuiTest, AStoredActionShowsWhatTheScriptSendsAndCloseKeepsIt) {
  RecordingUi ui;
  DBActionDlg dlg;
  dlg.SetContext(1, WORK_ACTION_DB_UPDATE, 2, 3);
  dlg.SetDefinition(L"members#71#3#x#106", L"name:1:l1:0#city:3:http://x.kr:1");
  dlg.SetSourceLists({L"g1"}, {L"l1"}, {L"btn1.text"});
  wxUIActionSimulator sim;
  const int result = DriveModal([&] { return RunDBActionDialog(dlg, nullptr); }, [&](wxWindow* dialog) {
    EXPECT_EQ(static_cast<wxChoice*>(Control(dialog, DBActionDlg::IDC_TABLE))->GetStringSelection(), "members");
    EXPECT_EQ(static_cast<wxTextCtrl*>(Control(dialog, DBActionDlg::IDC_ACTION_NAME))->GetValue(), "3#x");
    EXPECT_EQ(static_cast<wxComboBox*>(Control(dialog, DBActionDlg::RowValueId(0)))->GetValue(), "l1");
    EXPECT_EQ(static_cast<wxComboBox*>(Control(dialog, DBActionDlg::RowValueId(2)))->GetValue(), "http://x.kr");
    EXPECT_TRUE(static_cast<wxCheckBox*>(Control(dialog, DBActionDlg::RowConditionId(2)))->GetValue());
    EXPECT_TRUE(WritePicture(dialog, "db_action_dialog_stored.png"));
    wxWindow* close = Control(dialog, pellora::ui::IDCANCEL);
    sim.MouseMove(close->GetScreenRect().GetPosition() + wxPoint(close->GetSize().x / 2, close->GetSize().y / 2));
    Pump(50);
    sim.MouseClick();
    Pump(200);
  });
  EXPECT_EQ(result, pellora::ui::IDCANCEL);
  // Opening a stored action like this shows no message box, and Close shows none either.
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(dlg.GetDbActionNumber(), 106);
  // Close leaves both stored texts exactly as they were given to SetDefinition.
  EXPECT_EQ(dlg.GetHead(), L"members#71#3#x#106");
  EXPECT_EQ(dlg.GetColumnConditions(), L"name:1:l1:0#city:3:http://x.kr:1");
}

}  // namespace
