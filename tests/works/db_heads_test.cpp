// Stored DB actions as an older editor stored them, names and typed values
// holding the definition's separators: the script, the DB action editor and
// the work editor read each head alike, board in the second field unless
// the table's name holds "#", and send each typed value whole. node runs
// the script against a phone stand-in that records every DB call.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "tests/support/NodeValues.h"
#include "tests/support/RecordingUi.h"
#include "tests/works/works_support.h"
#include "works/DBActionDefinition.h"
#include "works/DBActionDlg.h"
#include "works/RecordWorks.h"
#include "works/UnreadDbDefinitions.h"

namespace {

using namespace workstest;

const wchar_t kPhone[] =
    L"var sent = [], page = {};\n"
    L"var api = {};\n"
    L"['insert', 'select', 'update', 'delete'].forEach(function(n) {\n"
    L"  api[n] = function() { sent.push([n].concat(Array.prototype.slice.call(arguments))); };\n"
    L"});\n";

DBTableInfo Table(int boardSeq, const std::string& name, std::vector<std::string> columns) {
  DBTableInfo t;
  t.projectSeq = kProject;
  t.boardSeq = boardSeq;
  t.name = name;
  for (size_t i = 0; i < columns.size(); ++i) t.columnNames[i] = columns[i];
  return t;
}

// The request text of one insert with these parts, as the phone gets it.
std::string Request(const std::string& parts) {
  std::string request = "{&apos;data&apos;:[";
  request += parts;
  return request + "]}";
}
std::string Part(const std::string& column, const std::string& value) {
  return "{&apos;" + column + "&apos;:&apos;" + value + "&apos;}";
}

struct StoredHead {
  const char* what;
  std::wstring head;
  std::wstring columns;
  // What the service lists of the app's tables, beside "notice" (5).
  std::vector<DBTableInfo> tables;
  std::wstring table;  // as the editors read it
  std::wstring actionName;
  std::string sent;  // the phone's DB calls, as JSON.stringify writes them
};

const std::vector<StoredHead>& StoredHeads() {
  static const std::vector<StoredHead> cases = {
      {"four fields", L"notice#5#add#6", L"title:3:hi:1", {}, L"notice", L"add",
       "[[\"insert\",6,5,\"" + Request(Part("title", "hi")) + "\"]]"},
      // An older editor took any name: the action's never moves the board.
      {"an action named 3#x", L"notice#5#3#x#6", L"title:3:hi:1", {}, L"notice", L"3#x",
       "[[\"insert\",6,5,\"" + Request(Part("title", "hi")) + "\"]]"},
      {"an action named 3#x on a#b", L"a#b#71#3#x#6", L"title:3:hi:1", {Table(71, "a#b", {"title"})}, L"a#b",
       L"3#x", "[[\"insert\",6,71,\"" + Request(Part("title", "hi")) + "\"]]"},
      {"a table a#b the list names", L"a#b#71#add#6", L"title:3:hi:1", {Table(71, "a#b", {"title"})}, L"a#b",
       L"add", "[[\"insert\",6,71,\"" + Request(Part("title", "hi")) + "\"]]"},
      {"a table a#b the list lacks", L"a#b#71#add#6", L"title:3:hi:1", {}, L"a#b", L"add",
       "[[\"insert\",6,71,\"" + Request(Part("title", "hi")) + "\"]]"},
      // Only the list tells a name whose second field is a number.
      {"a table a#5 the list names", L"a#5#77#add#6", L"title:3:hi:1", {Table(77, "a#5", {"title"})}, L"a#5",
       L"add", "[[\"insert\",6,77,\"" + Request(Part("title", "hi")) + "\"]]"},
      {"a table a the list names, action 77#add", L"a#5#77#add#6", L"title:3:hi:1", {Table(5, "a", {"title"})},
       L"a", L"77#add", "[[\"insert\",6,5,\"" + Request(Part("title", "hi")) + "\"]]"},
      // A typed value holding ":" or "#" is sent whole.
      {"a url", L"notice#5#add#6", L"url:3:http://x.kr:1", {}, L"notice", L"add",
       "[[\"insert\",6,5,\"" + Request(Part("url", "http://x.kr")) + "\"]]"},
      {"a memo a#b", L"notice#5#add#6", L"memo:3:a#b:1", {}, L"notice", L"add",
       "[[\"insert\",6,5,\"" + Request(Part("memo", "a#b")) + "\"]]"},
      {"both among others", L"notice#5#3#x#6", L"title:3:hi:1#url:3:http://x.kr:8080/a#b:1#memo:3:a#b::c:1#n:1:v:1",
       {}, L"notice", L"3#x",
       "[[\"insert\",6,5,\"" +
           Request(Part("title", "hi") + "," + Part("url", "http://x.kr:8080/a#b") + "," + Part("memo", "a#b::c") +
                   "," + Part("n", "L")) +
           "\"]]"},
  };
  return cases;
}

class DbHeadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = CDBManager::GetInstance();
    WorksOf(*db).clear();
    db->m_tables.clear();
  }
  void TearDown() override {
    WorksOf(*db).clear();
    db->m_tables.clear();
  }
  void List(const StoredHead& c) {
    db->m_tables = {Table(5, "notice", {"title", "url", "memo", "n"})};
    db->m_tables.insert(db->m_tables.end(), c.tables.begin(), c.tables.end());
  }
  CDBManager* db = nullptr;
  RecordingUi ui;
};

TEST_F(DbHeadsTest, TheScriptCallsTheBoardTheHeadNamesAndSendsEveryTypedValueWhole) {
  std::vector<std::wstring> sources;
  for (const StoredHead& c : StoredHeads()) {
    List(c);
    WorkRecord w = Work(0, L"w");
    AddTrue(w, Action(WORK_ACTION_DB_INSERT, c.head, c.columns));
    EXPECT_FALSE(IsDbDefinitionUnread(w.trueActions[0])) << c.what;
    sources.push_back(std::wstring(kPhone) + L"page.v = 'L';\n(function() {\n" + RecordWorks::FormatTrueActions(w) +
                      L"})();\nsent");
  }
  const std::vector<std::string> phone = NodeValues(sources);
  ASSERT_EQ(phone.size(), StoredHeads().size());
  for (size_t i = 0; i < phone.size(); ++i) EXPECT_EQ(phone[i], StoredHeads()[i].sent) << StoredHeads()[i].what;
}

TEST_F(DbHeadsTest, AnUpdateSendsAsConditionsTheColumnsWhoseFlagIsSet) {
  const std::wstring call = RecordWorks::FormatDbCall(WORK_ACTION_DB_UPDATE, L"notice#5#3#x#106",
                                                      L"url:3:http://x.kr:0#memo:3:a#b:1#k:3:a:b::0");
  const std::vector<std::string> phone = NodeValues({std::wstring(kPhone) + L"api." + call + L";\nsent"});
  ASSERT_EQ(phone.size(), 1u);
  EXPECT_EQ(phone[0], "[[\"update\",106,5,\"" + Request(Part("memo", "a#b")) + "\",\"" +
                          Request(Part("url", "http://x.kr") + "," + Part("memo", "a#b") + "," + Part("k", "a:b:")) +
                          "\"]]");
}

// The reply of a select whose typed value holds ":" binds the select's
// other columns: the action is read whole.
TEST_F(DbHeadsTest, ASelectReplyBindsTheColumnsBesideATypedUrl) {
  WorkRecord find = Work(0, L"find");
  AddTrue(find, Action(WORK_ACTION_DB_SELECT, L"notice#5#3#x#56", L"url:3:http://x.kr:1#title:1:t:0"));
  RecordWorks(*db).AddWork(find);
  RecordWorks(*db).AddWork(Work(1, L"reply", WORK_SOURCE_DB_RESULT, L"DB Result", 56));
  std::wstring body;
  RecordWorks(*db).BuildApiResultHandler(body, kProject, kVersion, kUi);
  const std::vector<std::string> phone =
      NodeValues({L"var page = {}, config = {}, api = {};\n" + body +
                  L"api.onResult(56, {rcode: 0, data: [{url: 'U', title: 'T'}]});\npage"});
  ASSERT_EQ(phone.size(), 1u);
  EXPECT_EQ(phone[0], R"({"t":"T"})");
}

TEST_F(DbHeadsTest, TheEditorsReadTheTableAndTheNameTheScriptCalls) {
  for (const StoredHead& c : StoredHeads()) {
    SCOPED_TRACE(c.what);
    List(c);
    DBActionHeadFields head;
    ASSERT_TRUE(ReadDBActionHead(c.head, &head));
    EXPECT_EQ(head.table, c.table);
    EXPECT_EQ(head.actionName, c.actionName);
    EXPECT_EQ(head.number, L"6");
    EXPECT_EQ(c.head.substr(head.actionNameAt), c.actionName + L"#6");

    DBActionDlg dlg;
    dlg.SetContext(kProject, WORK_ACTION_DB_INSERT, kVersion, kUi);
    dlg.SetDefinition(c.head, c.columns);
    dlg.SetScreenSize(1600, 1200);
    dlg.OnInitDialog();
    // A table the service no longer lists leaves the first one chosen.
    bool listed = c.table == L"notice";
    for (const DBTableInfo& t : c.tables) listed = listed || AnsiToWide(t.name) == c.table;
    EXPECT_EQ(dlg.m_controls.GetComboText(DBActionDlg::IDC_TABLE), listed ? c.table : L"notice");
    EXPECT_EQ(dlg.m_controls.GetWindowText(DBActionDlg::IDC_ACTION_NAME), c.actionName);
    EXPECT_EQ(dlg.GetDbActionNumber(), 6);
    // A typed value shows as stored, and its flag with it.
    std::vector<DBColumnField> columns;
    ASSERT_TRUE(ReadDBColumns(c.columns, {}, &columns));
    const DBColumnField& typed = columns.back();
    if (typed.sourceType != L"3") continue;
    const int row = typed.name == L"url" ? 1 : typed.name == L"memo" ? 2 : 0;
    EXPECT_EQ(dlg.m_controls.GetWindowText(DBActionDlg::RowValueId(row)), typed.value);
    EXPECT_TRUE(dlg.m_controls.GetCheck(DBActionDlg::RowConditionId(row)));
  }
}

// Column texts as an older editor stored them: a typed value keeps its
// separators, a name that holds one leaves the text unread unless the
// table's names tell it.
TEST(DbColumns, TypedValuesReadWholeAndSplitNamesDoNot) {
  const struct {
    std::wstring columns;
    std::vector<std::wstring> tableColumns;
    bool whole;
    std::vector<std::wstring> values;  // name=value/condition, read whole
  } cases[] = {
      {L"url:3:http://x.kr:1", {}, true, {L"url=http://x.kr/1"}},
      {L"memo:3:a#b:1", {}, true, {L"memo=a#b/1"}},
      {L"memo:3:a#:0##n:0:g:1#", {}, true, {L"memo=a#/0", L"n=g/1"}},
      {L"e:3::1#f:2::0", {}, true, {L"e=/1", L"f=/0"}},
      {L"", {}, true, {}},
      // Only a typed value may hold a separator.
      {L"v:1:a:b:1", {}, false, {}},
      {L"v:0:a#b:1", {}, false, {}},
      // A part that starts a column ends the typed value before it.
      {L"k:3:1:1#a#b:3:v:0", {}, false, {}},
      {L"k:3:1:1#a#b:3:v:0", {L"k", L"a#b"}, true, {L"k=1/1", L"a#b=v/0"}},
      {L"a:b:3:v:1", {}, false, {}},
      {L"a:b:3:v:1", {L"a:b"}, true, {L"a:b=v/1"}},
      {L"x:3:v", {}, false, {}},
      {L"x:3:v:", {}, false, {}},
      {L"x:3:1", {}, false, {}},
      // Numbers no editor writes read as numbers still.
      {L"x:12:v:2", {}, true, {L"x=v/2"}},
  };
  for (const auto& c : cases) {
    std::vector<DBColumnField> fields;
    EXPECT_EQ(ReadDBColumns(c.columns, c.tableColumns, &fields), c.whole) << c.columns;
    if (!c.whole) continue;
    std::vector<std::wstring> values;
    for (const DBColumnField& f : fields) {
      values.push_back(f.name + L"=" + f.value + L"/" + f.condition);
      EXPECT_EQ(c.columns.substr(f.valueAt, f.valueLength), f.value);
    }
    EXPECT_EQ(values, c.values) << c.columns;
  }
  // The script reads as before what no editor writes but names its columns.
  EXPECT_TRUE(IsDBColumnsReadWhole(L"a:x:v:0#b::w:"));
  EXPECT_FALSE(ReadDBColumns(L"a:x:v:0#b::w:", {}, nullptr));
  EXPECT_EQ(RecordWorks::FormatDbJson(WORK_ACTION_DB_INSERT, L"a:x:v:0#b::w:", false),
            RecordWorks::FormatDbJson(WORK_ACTION_DB_INSERT, L"a:0:v:0", false));
}

}  // namespace
