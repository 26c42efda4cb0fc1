// The DB action editor: its table list and rows, the geometry of the
// window, the definition it writes, the numbers of new actions and the
// reading back of a stored definition.
#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "platform/codepage.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"
#include "tests/works/works_support.h"
#include "works/DBActionDlg.h"
#include "works/RecordWorks.h"
#include "xml/ScreenXmlValues.h"

namespace {

using namespace workstest;
using pellora::ui::IDOK;

DBTableInfo Table(int projectSeq, int boardSeq, const std::string& name, std::vector<std::string> columns) {
  DBTableInfo t;
  t.projectSeq = projectSeq;
  t.boardSeq = boardSeq;
  t.name = name;
  for (size_t i = 0; i < columns.size(); ++i) t.columnNames[i] = columns[i];
  return t;
}

class DBActionDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = CDBManager::GetInstance();
    db->m_tables.clear();
    WorksOf(*db).clear();
    // A row left from another app, then this app's two tables; the second
    // has a gap among its column slots.
    db->m_tables.push_back(Table(9, 70, "other", {"x"}));
    db->m_tables.push_back(Table(kProject, 71, "members", {"name", "age", "city", "mail"}));
    db->m_tables.push_back(Table(kProject, 72, "empty", {}));
    DBTableInfo gap = Table(kProject, 73, "gaps", {"a", "", "c"});
    db->m_tables.push_back(gap);
  }
  void TearDown() override {
    db->m_tables.clear();
    WorksOf(*db).clear();
  }
  void Open(DBActionDlg& dlg, int type) {
    dlg.SetContext(kProject, type, kVersion, kUi);
    dlg.SetSourceLists({L"g1", L"g2"}, {L"l1"}, {L"btn1.text", L"edit1.text"});
    dlg.SetScreenSize(1600, 1200);
    dlg.OnInitDialog();
  }
  void Select(DBActionDlg& dlg, int id, int index) {
    dlg.m_controls.SetCurSel(id, index);
    dlg.OnCommand(id, CBN_SELCHANGE);
  }
  // An update editor with the name and a typed value in the first column.
  void OpenUpdateTyped(DBActionDlg& dlg, const std::wstring& name, const std::wstring& value) {
    Open(dlg, WORK_ACTION_DB_UPDATE);
    dlg.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, name);
    dlg.m_controls.SetCurSel(DBActionDlg::RowSourceId(0), WORK_OPERAND_VALUE);
    dlg.m_controls.SetWindowText(DBActionDlg::RowValueId(0), value);
  }
  // A DB action of the type with the number, in the cached works.
  void CacheAction(int type, int number) {
    WorkRecord w = Work(static_cast<int>(WorksOf(*db).size()), L"w");
    AddTrue(w, Action(type, L"members#71#a#" + std::to_wstring(number), L""));
    RecordWorks(*db).AddWork(w);
  }

  CDBManager* db = nullptr;
  RecordingUi ui;
};

TEST_F(DBActionDlgTest, OpeningOffersThisAppsTablesAndBuildsRowsOfTheFirst) {
  DBActionDlg dlg;
  Open(dlg, WORK_ACTION_DB_INSERT);
  const DialogControls& c = dlg.m_controls;
  EXPECT_EQ(dlg.GetTitle(), GetActionTypeText(WORK_ACTION_DB_INSERT));
  ASSERT_EQ(c.GetCount(DBActionDlg::IDC_TABLE), 3);
  EXPECT_EQ(c.GetLBText(DBActionDlg::IDC_TABLE, 0), L"members");
  EXPECT_EQ(c.GetCurSel(DBActionDlg::IDC_TABLE), 0);
  EXPECT_TRUE(c.IsVisible(DBActionDlg::IDC_CONDITION_LABEL));
  EXPECT_EQ(c.GetWindowText(IDOK), LoadLangString(7063));
  EXPECT_EQ(dlg.GetColumnCount(), 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(c.Has(DBActionDlg::RowConditionId(k)));
    // Component is chosen, its texts listed with none selected.
    EXPECT_EQ(c.GetCurSel(DBActionDlg::RowSourceId(k)), WORK_OPERAND_COMPONENT);
    EXPECT_EQ(c.GetCount(DBActionDlg::RowValueId(k)), 2);
    EXPECT_EQ(c.GetCurSel(DBActionDlg::RowValueId(k)), -1);
  }
  EXPECT_EQ(c.GetWindowText(DBActionDlg::RowNameId(2)), L"city");
  // Rows stand one pitch apart, the combos taller for their lists.
  const auto first = c.GetRect(DBActionDlg::RowValueId(0));
  const auto third = c.GetRect(DBActionDlg::RowValueId(2));
  EXPECT_EQ(third.y - first.y, 2 * DBActionDlg::kRowPitch);
  EXPECT_EQ(first.height, c.GetRect(DBActionDlg::IDC_ROW_VALUE).height + DBActionDlg::kListExtra);
}

TEST_F(DBActionDlgTest, WindowGrowsByOneRowPerColumnAndStaysCentred) {
  DBActionDlg dlg;
  Open(dlg, WORK_ACTION_DB_SELECT);
  const auto designed = dlg.GetDesignedClient();
  const auto withRows = dlg.GetWindowRect();
  EXPECT_EQ(withRows.height, designed.height + 4 * 30);
  EXPECT_EQ(withRows.width, designed.width);
  EXPECT_EQ(withRows.x, (1600 - designed.width) / 2);
  EXPECT_EQ(withRows.y, (1200 - designed.height - 4 * 30) / 2);
  // The buttons keep their distance from the bottom.
  const int okToBottom = withRows.height - dlg.m_controls.GetRect(IDOK).y;

  // A table without columns: the designed size and no rows.
  Select(dlg, DBActionDlg::IDC_TABLE, 1);
  EXPECT_EQ(dlg.GetColumnCount(), 0);
  EXPECT_FALSE(dlg.m_controls.Has(DBActionDlg::RowNameId(0)));
  EXPECT_EQ(dlg.GetWindowRect().height, designed.height);
  EXPECT_EQ(dlg.GetWindowRect().height - dlg.m_controls.GetRect(IDOK).y, okToBottom);
  dlg.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"q");
  ASSERT_TRUE(dlg.OnOK());
  EXPECT_EQ(dlg.GetColumnConditions(), L"");
  EXPECT_EQ(dlg.GetHead(), L"empty#72#q#50");

  // A taller host row moves rows and buttons alike.
  DBActionDlg tall;
  tall.SetRowPitch(36);
  Open(tall, WORK_ACTION_DB_SELECT);
  EXPECT_EQ(tall.GetWindowRect().height, designed.height + 4 * 36);
  EXPECT_EQ(tall.m_controls.GetRect(DBActionDlg::RowNameId(1)).y - tall.m_controls.GetRect(DBActionDlg::RowNameId(0)).y, 36);
  DBActionDlg shortRows;
  shortRows.SetRowPitch(20);
  EXPECT_EQ(shortRows.GetRowPitch(), 30);
}

TEST_F(DBActionDlgTest, SkippedColumnSlotsAndSourceTypes) {
  DBActionDlg dlg;
  Open(dlg, WORK_ACTION_DB_UPDATE);
  Select(dlg, DBActionDlg::IDC_TABLE, 2);
  ASSERT_EQ(dlg.GetColumnCount(), 2);
  EXPECT_EQ(dlg.m_controls.GetWindowText(DBActionDlg::RowNameId(1)), L"c");
  const int source = DBActionDlg::RowSourceId(0), value = DBActionDlg::RowValueId(0);
  Select(dlg, source, WORK_OPERAND_GLOBAL);
  EXPECT_EQ(dlg.m_controls.GetCount(value), 2);
  EXPECT_EQ(dlg.m_controls.GetComboText(value), L"g1");
  Select(dlg, source, WORK_OPERAND_LOCAL);
  EXPECT_EQ(dlg.m_controls.GetComboText(value), L"l1");
  Select(dlg, source, WORK_OPERAND_VALUE);
  EXPECT_EQ(dlg.m_controls.GetCount(value), 0);
  dlg.m_controls.SetWindowText(value, L"7");
  // Update writes every column; the Component one without a pick is empty.
  dlg.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"up");
  ASSERT_TRUE(dlg.OnOK());
  EXPECT_EQ(dlg.GetResult(), IDOK);
  EXPECT_EQ(dlg.GetColumnConditions(), L"a:3:7:0#c:2::0");
}

TEST_F(DBActionDlgTest, InsertWritesOnlyCheckedColumns) {
  DBActionDlg dlg;
  Open(dlg, WORK_ACTION_DB_INSERT);
  dlg.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"add");
  DBActionDlg none;
  Open(none, WORK_ACTION_DB_INSERT);
  none.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"add");
  ASSERT_TRUE(none.OnOK());
  EXPECT_EQ(none.GetColumnConditions(), L"");

  dlg.m_controls.SetCheck(DBActionDlg::RowConditionId(1), true);
  dlg.m_controls.SetCheck(DBActionDlg::RowConditionId(3), true);
  dlg.m_controls.SetCurSel(DBActionDlg::RowValueId(1), 1);
  ASSERT_TRUE(dlg.OnOK());
  EXPECT_EQ(dlg.GetHead(), L"members#71#add#0");
  EXPECT_EQ(dlg.GetColumnConditions(), L"age:2:edit1.text:1#mail:2::1");
}

TEST_F(DBActionDlgTest, RefusedNamesAndValuesKeepTheDialogOpen) {
  struct Case {
    std::wstring name;
    std::wstring value;
    UINT message;  // 0: the character message
  };
  const Case cases[] = {
      {L"", L"", 7374}, {L"a#b", L"", 0}, {L"a:b", L"", 0}, {L"a\"b", L"", 0}, {L"ok", L"1#2", 0}, {L"ok", L"x:y", 0},
  };
  for (const Case& c : cases) {
    ui.boxes.clear();
    DBActionDlg dlg;
    Open(dlg, WORK_ACTION_DB_UPDATE);
    dlg.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, c.name);
    dlg.m_controls.SetCurSel(DBActionDlg::RowSourceId(0), WORK_OPERAND_VALUE);
    dlg.m_controls.SetWindowText(DBActionDlg::RowValueId(0), c.value);
    EXPECT_FALSE(dlg.OnOK()) << std::string(c.name.begin(), c.name.end());
    EXPECT_FALSE(dlg.IsEnded());
    ASSERT_EQ(ui.boxes.size(), 1u);
    if (c.message) EXPECT_EQ(ui.boxes[0].text, LoadLangString(c.message));
    else EXPECT_NE(ui.boxes[0].text.find(L"cannot be used"), std::wstring::npos);
  }
}

// An action without its table would call nothing on the phone: OK asks
// for one and writes nothing, for an app without tables and for a stored
// definition whose table is gone with every other.
TEST_F(DBActionDlgTest, WithoutATableOkIsRefusedAndNothingIsWritten) {
  db->m_tables = {Table(9, 70, "other", {"x"})};
  struct Case {
    const char* what;
    bool edit;
  };
  for (const Case& c : {Case{"a new action", false}, Case{"a stored one", true}}) {
    SCOPED_TRACE(c.what);
    ui.boxes.clear();
    DBActionDlg dlg;
    if (c.edit) dlg.SetDefinition(L"members#71#find#50", L"name:3:x:1");
    Open(dlg, WORK_ACTION_DB_SELECT);
    EXPECT_EQ(dlg.m_controls.GetCount(DBActionDlg::IDC_TABLE), 0);
    dlg.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"find");
    EXPECT_FALSE(dlg.OnOK());
    EXPECT_FALSE(dlg.IsEnded());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, LoadLangString(8147));
    EXPECT_EQ(dlg.GetHead(), c.edit ? L"members#71#find#50" : L"");
    EXPECT_EQ(dlg.GetColumnConditions(), c.edit ? L"name:3:x:1" : L"");
  }
  // A table of the app again: the same OK goes through.
  db->m_tables.push_back(Table(kProject, 71, "members", {"name"}));
  DBActionDlg dlg;
  Open(dlg, WORK_ACTION_DB_SELECT);
  dlg.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"find");
  ASSERT_TRUE(dlg.OnOK());
  EXPECT_EQ(dlg.GetHead(), L"members#71#find#50");
}

TEST_F(DBActionDlgTest, NewNumbersFollowTheCacheAndTheOpenEditor) {
  // Two new selects on an empty cache: 50, then (stored) 51.
  DBActionDlg first;
  Open(first, WORK_ACTION_DB_SELECT);
  first.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"s");
  ASSERT_TRUE(first.OnOK());
  EXPECT_EQ(first.GetDbActionNumber(), 50);
  CacheAction(WORK_ACTION_DB_SELECT, 50);
  DBActionDlg second;
  Open(second, WORK_ACTION_DB_SELECT);
  second.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"s");
  ASSERT_TRUE(second.OnOK());
  EXPECT_EQ(second.GetDbActionNumber(), 51);

  // The editor's own unsaved row holds 57: the next goes above it.
  DBActionDlg third;
  Open(third, WORK_ACTION_DB_SELECT);
  third.SetHighestOpenNumber(57);
  third.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"s");
  ASSERT_TRUE(third.OnOK());
  EXPECT_EQ(third.GetDbActionNumber(), 58);

  // The 51st select (100) is refused; editing an existing one keeps 99.
  CacheAction(WORK_ACTION_DB_SELECT, 99);
  DBActionDlg full;
  Open(full, WORK_ACTION_DB_SELECT);
  full.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"s");
  EXPECT_FALSE(full.OnOK());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8106));
  DBActionDlg edit;
  edit.SetDefinition(L"members#71#s#99", L"");
  Open(edit, WORK_ACTION_DB_SELECT);
  ASSERT_TRUE(edit.OnOK());
  EXPECT_EQ(edit.GetHead(), L"members#71#s#99");
}

TEST_F(DBActionDlgTest, DefinitionReadBack) {
  DBActionDlg dlg;
  dlg.SetDefinition(L"gaps#73#find#52", L"c:0:g2:1#a:3:x y:0#nope:1:l1:1#a:2::1");
  Open(dlg, WORK_ACTION_DB_SELECT);
  const DialogControls& c = dlg.m_controls;
  EXPECT_EQ(c.GetWindowText(DBActionDlg::IDC_ACTION_NAME), L"find");
  EXPECT_EQ(c.GetComboText(DBActionDlg::IDC_TABLE), L"gaps");
  EXPECT_EQ(dlg.GetDbActionNumber(), 52);
  // c: a global, the entry selected, a condition.
  EXPECT_EQ(c.GetCurSel(DBActionDlg::RowSourceId(1)), WORK_OPERAND_GLOBAL);
  EXPECT_EQ(c.GetComboText(DBActionDlg::RowValueId(1)), L"g2");
  EXPECT_TRUE(c.GetCheck(DBActionDlg::RowConditionId(1)));
  // a: read twice, the later part (an empty Component value) wins; its
  // flag stays a flag.
  EXPECT_EQ(c.GetCurSel(DBActionDlg::RowSourceId(0)), WORK_OPERAND_COMPONENT);
  EXPECT_EQ(c.GetCurSel(DBActionDlg::RowValueId(0)), -1);
  EXPECT_TRUE(c.GetCheck(DBActionDlg::RowConditionId(0)));
  ASSERT_TRUE(dlg.OnOK());
  EXPECT_EQ(dlg.GetHead(), L"gaps#73#find#52");
  EXPECT_EQ(dlg.GetColumnConditions(), L"a:2::1#c:0:g2:1");

  // A typed value comes back as the combo's text; a table that is gone
  // leaves the first one chosen.
  DBActionDlg typed;
  typed.SetDefinition(L"gone#9#t#60", L"name:3:Kim:0");
  Open(typed, WORK_ACTION_DB_SELECT);
  EXPECT_EQ(typed.m_controls.GetComboText(DBActionDlg::IDC_TABLE), L"members");
  EXPECT_EQ(typed.m_controls.GetWindowText(DBActionDlg::RowValueId(0)), L"Kim");
  EXPECT_EQ(typed.GetDbActionNumber(), 60);
}

// A name or a typed column value is written as it stands into the works'
// attributes: what they cannot carry is refused, naming the character and
// the field (a value's field is its column); the rest is kept and reads as
// XML.
TEST_F(DBActionDlgTest, TypedCharactersTheScreenCannotCarryAreRefusedNamingTheField) {
  // A value's field has no text of its own: it is told by its column.
  constexpr UINT kValueField = ~0u;
  struct Case {
    std::wstring name, value;
    std::wstring refused;  // as the message shows it; empty: kept
    UINT field;
  };
  std::vector<Case> cases;
  for (wchar_t c : {0x01, 0x08, 0x0B, 0x0C, 0x0E, 0x1F, 0xFFFE, 0xFFFF, 0x0A, 0x0D}) {
    wchar_t code[12];
    std::swprintf(code, 12, L"U+%04X", static_cast<unsigned>(c));
    cases.push_back({std::wstring(1, c), L"1", code, 9094});
    cases.push_back({L"up" + std::wstring(1, c) + L"d", L"1", code, 9094});
    cases.push_back({L"up", std::wstring(1, c), code, kValueField});
    cases.push_back({L"up", L"ab" + std::wstring(1, c) + L"cd", code, kValueField});
  }
  for (const wchar_t* c : {L"<", L"&"}) {
    cases.push_back({std::wstring(L"a") + c + L"b", L"1", c, 9094});
    cases.push_back({L"up", std::wstring(L"a") + c + L"b", c, kValueField});
  }
  cases.push_back({L"\uC218\uC815", L"\uD55C\uAE00 \uAC12", L"", 0});
  cases.push_back({L"it's >", L"it's > 3", L"", 0});
  cases.push_back({L"up", std::wstring(40 * 1024, L'v'), L"", 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(pellora::codepage::WideToUtf8(c.name + L" / " + c.value.substr(0, 12)));
    ui.boxes.clear();
    DBActionDlg dlg;
    OpenUpdateTyped(dlg, c.name, c.value);
    if (!c.refused.empty()) {
      EXPECT_FALSE(dlg.OnOK());
      EXPECT_FALSE(dlg.IsEnded());
      ASSERT_EQ(ui.boxes.size(), 1u);
      // A column value is told with the column's name.
      EXPECT_EQ(ui.boxes[0].text, c.field == kValueField ? FormatLangString(9082, {c.refused, L"name"})
                                                  : FormatLangString(9090, {c.refused, LoadLangString(c.field)}));
      EXPECT_EQ(dlg.m_controls.GetWindowText(DBActionDlg::IDC_ACTION_NAME), c.name) << "what was typed stays";
      EXPECT_EQ(dlg.m_controls.GetWindowText(DBActionDlg::RowValueId(0)), c.value);
      continue;
    }
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_TRUE(ui.boxes.empty());
    WorkRecord w = Work(0, L"w");
    AddTrue(w, Action(WORK_ACTION_DB_UPDATE, dlg.GetHead(), dlg.GetColumnConditions()));
    EXPECT_EQ(WorkSectionXmlErrors(w), "");
  }
}

// The stored definition is split at "#" (parts, the head's fields) and at
// ":" (a column's fields): a table or column whose name holds one would
// make the action act on another. OK refuses such a name, naming it; a
// table's ":" splits nothing and is kept.
TEST_F(DBActionDlgTest, NamesTheDefinitionWouldSplitAreRefusedNamingThem) {
  db->m_tables = {Table(kProject, 80, "a#b", {"name"}), Table(kProject, 81, "a:b", {"name"}),
                  Table(kProject, 82, "cols", {"a#b", "a:b", "a"})};
  struct Case {
    const char* what;
    int table;  // in the combo
    int type;
    int checked;  // the row checked, -1 none
    UINT message;  // 0: stored
    std::wstring named, character, head, columns;
  };
  const Case cases[] = {
      {"table with #", 0, WORK_ACTION_DB_UPDATE, -1, 9140, L"a#b", L"#", L"", L""},
      {"table with :", 1, WORK_ACTION_DB_UPDATE, -1, 0, L"", L"", L"a:b#81#act#100", L"name:2::0"},
      {"column with # in an update", 2, WORK_ACTION_DB_UPDATE, -1, 9141, L"a#b", L"#", L"", L""},
      {"column with : in a select", 2, WORK_ACTION_DB_SELECT, 2, 9141, L"a#b", L"#", L"", L""},
      {"column with : checked in an insert", 2, WORK_ACTION_DB_INSERT, 1, 9141, L"a:b", L":", L"", L""},
      {"no such column checked in an insert", 2, WORK_ACTION_DB_INSERT, 2, 0, L"", L"", L"cols#82#act#0",
       L"a:2::1"},
      {"no such column checked in a delete", 2, WORK_ACTION_DB_DELETE, -1, 0, L"", L"", L"cols#82#act#150", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.boxes.clear();
    DBActionDlg dlg;
    Open(dlg, c.type);
    Select(dlg, DBActionDlg::IDC_TABLE, c.table);
    dlg.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"act");
    if (c.checked >= 0) dlg.m_controls.SetCheck(DBActionDlg::RowConditionId(c.checked), true);
    if (c.message) {
      EXPECT_FALSE(dlg.OnOK());
      EXPECT_FALSE(dlg.IsEnded());
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, FormatLangString(c.message, {c.named, c.character}));
      EXPECT_EQ(dlg.GetHead(), L"");
      continue;
    }
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(dlg.GetHead(), c.head);
    EXPECT_EQ(dlg.GetColumnConditions(), c.columns);
  }
}

// An action stored before on such a name is read as it was meant, told
// once when it is opened, and OK refuses it rather than writing it onto
// another table or column: the stored texts stay as they were.
TEST_F(DBActionDlgTest, AStoredActionOnASplitNameIsToldAndNeverRewritten) {
  db->m_tables = {Table(kProject, 70, "a", {"name"}), Table(kProject, 71, "a#b", {"name"}),
                  Table(kProject, 75, "cols", {"a", "b", "a#b", "a:b"}), Table(kProject, 77, "sel", {"a", "a:b"})};
  struct Case {
    const char* what;
    int type;
    std::wstring head, columns;
    std::wstring table;  // chosen at open
    UINT told;           // at open
    std::wstring named, character;
    int row;  // the row read back with the typed value "v"
    UINT refused;
  };
  const Case cases[] = {
      {"table a#b", WORK_ACTION_DB_UPDATE, L"a#b#71#act#100", L"name:3:v:0", L"a#b", 9142, L"a#b", L"#", 0, 9140},
      {"column a#b", WORK_ACTION_DB_UPDATE, L"cols#75#act#101", L"b:3:w:0#a#b:3:v:0", L"cols", 9143, L"a#b", L"#",
       2, 9141},
      {"column a:b", WORK_ACTION_DB_INSERT, L"cols#75#act#3", L"a:b:3:v:1", L"cols", 9143, L"a:b", L":", 3, 9141},
      {"column a:b in a select", WORK_ACTION_DB_SELECT, L"sel#77#act#60", L"a:b:3:v:1#a:3:x:0", L"sel", 9143,
       L"a:b", L":", 1, 9141},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.boxes.clear();
    DBActionDlg dlg;
    dlg.SetDefinition(c.head, c.columns);
    Open(dlg, c.type);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, FormatLangString(c.told, {c.named, c.character}));
    const DialogControls& k = dlg.m_controls;
    EXPECT_EQ(k.GetComboText(DBActionDlg::IDC_TABLE), c.table);
    EXPECT_EQ(k.GetWindowText(DBActionDlg::IDC_ACTION_NAME), L"act");
    EXPECT_EQ(dlg.GetDbActionNumber(), ReadXmlInt(c.head.substr(c.head.rfind(L'#') + 1)));
    EXPECT_EQ(k.GetCurSel(DBActionDlg::RowSourceId(c.row)), WORK_OPERAND_VALUE);
    EXPECT_EQ(k.GetWindowText(DBActionDlg::RowValueId(c.row)), L"v");
    // No other column took the part's fields.
    if (c.table == L"cols") {
      EXPECT_EQ(k.GetWindowText(DBActionDlg::RowValueId(1)), c.row == 2 ? L"w" : L"");
      EXPECT_EQ(k.GetCurSel(DBActionDlg::RowSourceId(0)), WORK_OPERAND_COMPONENT);
    }
    if (c.table == L"sel") EXPECT_EQ(k.GetWindowText(DBActionDlg::RowValueId(0)), L"x");
    ui.boxes.clear();
    EXPECT_FALSE(dlg.OnOK());
    EXPECT_FALSE(dlg.IsEnded());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, FormatLangString(c.refused, {c.named, c.character}));
    EXPECT_EQ(dlg.GetHead(), c.head);
    EXPECT_EQ(dlg.GetColumnConditions(), c.columns);
  }

  // An insert's column left out is no longer written: OK then stores the rest.
  ui.boxes.clear();
  DBActionDlg mended;
  mended.SetDefinition(L"cols#75#act#3", L"a:b:3:v:1#b:3:w:1");
  Open(mended, WORK_ACTION_DB_INSERT);
  mended.m_controls.SetCheck(DBActionDlg::RowConditionId(3), false);
  ASSERT_TRUE(mended.OnOK());
  EXPECT_EQ(mended.GetHead(), L"cols#75#act#3");
  EXPECT_EQ(mended.GetColumnConditions(), L"b:3:w:1");

  // A table's ":" splits nothing: opened and OK, the definition stays byte
  // for byte, and nothing is told.
  db->m_tables.push_back(Table(kProject, 76, "x:y", {"name"}));
  ui.boxes.clear();
  DBActionDlg kept;
  kept.SetDefinition(L"x:y#76#act#100", L"name:3:v:0");
  Open(kept, WORK_ACTION_DB_UPDATE);
  ASSERT_TRUE(kept.OnOK());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(kept.GetHead(), L"x:y#76#act#100");
  EXPECT_EQ(kept.GetColumnConditions(), L"name:3:v:0");

  // An action's name stored with "#" keeps its table and number; OK asks
  // for another name, as for a typed one.
  ui.boxes.clear();
  DBActionDlg named;
  named.SetDefinition(L"a#70#my#act#101", L"name:3:v:0");
  Open(named, WORK_ACTION_DB_UPDATE);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(named.m_controls.GetComboText(DBActionDlg::IDC_TABLE), L"a");
  EXPECT_EQ(named.m_controls.GetWindowText(DBActionDlg::IDC_ACTION_NAME), L"my#act");
  EXPECT_EQ(named.GetDbActionNumber(), 101);
  EXPECT_FALSE(named.OnOK());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, FormatLangString(9090, {L"#", LoadLangString(9094)}));
  EXPECT_EQ(named.GetHead(), L"a#70#my#act#101");
}

TEST_F(DBActionDlgTest, DestroyLetsGoOfTheRows) {
  DBActionDlg dlg;
  Open(dlg, WORK_ACTION_DB_DELETE);
  dlg.OnDestroy();
  EXPECT_FALSE(dlg.m_controls.Has(DBActionDlg::RowNameId(0)));
  EXPECT_TRUE(dlg.m_controls.Has(DBActionDlg::IDC_TABLE));
  EXPECT_EQ(dlg.GetColumnCount(), 0);
}

}  // namespace
