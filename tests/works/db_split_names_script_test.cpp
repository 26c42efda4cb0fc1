// DB reads and DB actions stored on a table or a column whose name splits
// their stored form ("#" between the parts, ":" between a column's fields):
// the script leaves such an action out rather than act on another table or
// column, and writes every action that reads whole as before. node runs
// the statements against a phone stand-in that records which columns are
// read and what each DB call sends.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "server/DBManager.h"
#include "tests/support/NodeValues.h"
#include "tests/support/RecordingUi.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"
#include "works/UnreadDbDefinitions.h"

namespace {

using namespace workstest;

// Every property read of data and config.queryData is recorded; every DB
// call records its name and arguments.
const wchar_t kPhone[] =
    L"var reads = [], sent = [];\n"
    L"var probe = new Proxy({}, {get: function(t, k) { reads.push(String(k)); return 'x'; }});\n"
    L"var data = probe, config = {queryData: probe}, page = {};\n"
    L"var api = {};\n"
    L"['insert', 'select', 'update', 'delete'].forEach(function(n) {\n"
    L"  api[n] = function() { sent.push([n].concat(Array.prototype.slice.call(arguments))); };\n"
    L"});\n";

struct StoredAction {
  const char* what;
  WorkAction action;
  std::string phone;  // [reads, sent] as JSON.stringify writes them
  bool leftOut;       // the script leaves it out and the open tells of it
};

const std::vector<StoredAction>& StoredActions() {
  static const std::vector<StoredAction> cases = {
      {"read t#col", Action(WORK_ACTION_DB_GET_DATA, L"v", L"t#col", WORK_OPERAND_LOCAL), R"([["col"],[]])", false},
      {"select read t#col", Action(WORK_ACTION_DB_SELECT_DATA, L"v", L"t#col", WORK_OPERAND_LOCAL),
       R"([["col"],[]])", false},
      {"read of table a#b", Action(WORK_ACTION_DB_GET_DATA, L"v", L"a#b#col", WORK_OPERAND_LOCAL), "[[],[]]", true},
      {"read of column a#b", Action(WORK_ACTION_DB_GET_DATA, L"v", L"t#a#b", WORK_OPERAND_LOCAL), "[[],[]]", true},
      {"select read of table and column a#b", Action(WORK_ACTION_DB_SELECT_DATA, L"v", L"a#b#a#b", WORK_OPERAND_LOCAL),
       "[[],[]]", true},
      // A read splits its form at "#" only.
      {"read of column a:b", Action(WORK_ACTION_DB_GET_DATA, L"v", L"t#a:b", WORK_OPERAND_LOCAL),
       R"([["a:b"],[]])", false},
      {"read of table a:b", Action(WORK_ACTION_DB_GET_DATA, L"v", L"a:b#col", WORK_OPERAND_LOCAL),
       R"([["col"],[]])", false},
      {"read never chosen", Action(WORK_ACTION_DB_GET_DATA, L"v", L"#t#", WORK_OPERAND_LOCAL), "[[],[]]", false},
      {"insert", Action(WORK_ACTION_DB_INSERT, L"t#12#n#3", L"name:3:v:0"),
       R"([[],[["insert",3,12,"{&apos;data&apos;:[{&apos;name&apos;:&apos;v&apos;}]}"]]])", false},
      {"insert on column a#b", Action(WORK_ACTION_DB_INSERT, L"t#12#n#3", L"a#b:3:v:1"), "[[],[]]", true},
      {"insert on column a:b", Action(WORK_ACTION_DB_INSERT, L"t#12#n#3", L"a:b:3:v:1"), "[[],[]]", true},
      {"update on column a:b with no value", Action(WORK_ACTION_DB_UPDATE, L"t#12#n#103", L"a:b:2::0"), "[[],[]]",
       true},
      {"update with one part split", Action(WORK_ACTION_DB_UPDATE, L"t#12#n#103", L"k:3:1:1#a#b:3:v:0"), "[[],[]]",
       true},
      {"select with an empty value", Action(WORK_ACTION_DB_SELECT, L"t#12#n#50", L"name:3:v:0#e:3::1"),
       R"([[],[["select",50,12,"{&apos;top&apos;:&apos;1&apos;,&apos;count&apos;:&apos;20&apos;,&apos;data&apos;:[{&apos;name&apos;:&apos;v&apos;}]}"]]])",
       false},
      // The head's table is read from its end, "#" and all.
      {"delete on table a#b", Action(WORK_ACTION_DB_DELETE, L"a#b#71#del#151", L"id:3:7:1"),
       R"([[],[["delete",151,71,"{&apos;data&apos;:[{&apos;id&apos;:&apos;7&apos;}]}"]]])", false},
  };
  return cases;
}

TEST(DbSplitNames, TheScriptNeverReadsOrSendsAnotherColumnThanTheStoredOne) {
  std::vector<std::wstring> sources;
  for (const StoredAction& c : StoredActions()) {
    WorkRecord w = Work(0, L"w");
    AddTrue(w, Action(WORK_ACTION_REFRESH));
    AddTrue(w, c.action);
    sources.push_back(std::wstring(kPhone) + L"var app = {refresh: function() {}};\n(function() {\n" +
                      RecordWorks::FormatTrueActions(w) + L"})();\n[reads, sent]");
  }
  const std::vector<std::string> phone = NodeValues(sources);
  ASSERT_EQ(phone.size(), StoredActions().size());
  for (size_t i = 0; i < phone.size(); ++i) {
    const StoredAction& c = StoredActions()[i];
    SCOPED_TRACE(c.what);
    EXPECT_EQ(phone[i], c.phone);
    // Left out, the slot keeps its line, empty, and the rest still runs.
    WorkRecord w = Work(0, L"w");
    AddTrue(w, c.action);
    if (c.leftOut) EXPECT_EQ(RecordWorks::FormatTrueActions(w), L"\t\r\n");
    EXPECT_EQ(IsDbDefinitionUnread(c.action), c.leftOut);
  }
}

class DbSplitNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = CDBManager::GetInstance();
    WorksOf(*db).clear();
  }
  void TearDown() override { WorksOf(*db).clear(); }
  CDBManager* db = nullptr;
  RecordingUi ui;
};

// The reply of a select whose columns cannot be read whole binds no
// variable: the first row's columns would land in others.
TEST_F(DbSplitNamesTest, ASelectReplyBindsOnlyColumnsReadWhole) {
  const struct {
    const char* what;
    std::wstring columns;
    std::string bound;  // page and config after the reply, as JSON
  } cases[] = {
      {"whole", L"a:1:v:0", R"([{"v":"A"},{}])"},
      {"column a:b", L"a:b:1:v:0", R"([{},{}])"},
      {"column a#b", L"a#b:1:v:0", R"([{},{}])"},
      {"one part split", L"a:1:v:0#a:b:1:w:0", R"([{},{}])"},
  };
  std::vector<std::wstring> sources;
  for (const auto& c : cases) {
    WorksOf(*db).clear();
    WorkRecord find = Work(0, L"find");
    AddTrue(find, Action(WORK_ACTION_DB_SELECT, L"tbl#12#find#50", c.columns));
    RecordWorks(*db).AddWork(find);
    RecordWorks(*db).AddWork(Work(1, L"reply", WORK_SOURCE_DB_RESULT, L"DB Result", 50));
    std::wstring body;
    RecordWorks(*db).BuildApiResultHandler(body, kProject, kVersion, kUi);
    ASSERT_NE(body.find(L"requestCode == 50"), std::wstring::npos) << c.what;
    sources.push_back(L"var page = {}, config = {}, api = {};\n" + body +
                      L"api.onResult(50, {rcode: 0, data: [{a: 'A', 'a:b': 'AB', b: 'B', 'a#b': 'AH'}]});\n"
                      L"delete config.queryData;\n[page, config]");
  }
  const std::vector<std::string> phone = NodeValues(sources);
  ASSERT_EQ(phone.size(), std::size(cases));
  for (size_t i = 0; i < phone.size(); ++i) EXPECT_EQ(phone[i], cases[i].bound) << cases[i].what;
}

// Told once at open: the live works of the screen holding such an action,
// each once, in table order.
TEST_F(DbSplitNamesTest, TheOpenTellsTheWorksWhoseDbActionsAreLeftOut) {
  std::vector<std::wstring> expected;
  int seq = 0;
  for (const StoredAction& c : StoredActions()) {
    WorkRecord w = Work(seq, L"work " + std::to_wstring(seq));
    // In a FALSE slot past the count: the script writes every slot.
    w.falseActions[3] = c.action;
    RecordWorks(*db).AddWork(w);
    if (c.leftOut) expected.push_back(w.name);
    ++seq;
  }
  WorkRecord twice = Work(seq, L"work 2");
  AddTrue(twice, Action(WORK_ACTION_DB_GET_DATA, L"v", L"t#a#b", WORK_OPERAND_LOCAL));
  RecordWorks(*db).AddWork(twice);
  WorkRecord deleted = Work(-1, L"deleted");
  AddTrue(deleted, Action(WORK_ACTION_DB_GET_DATA, L"v", L"t#a#b", WORK_OPERAND_LOCAL));
  RecordWorks(*db).AddWork(deleted);
  WorkRecord other = Work(++seq, L"other screen");
  other.uiSeq = kUi + 1;
  AddTrue(other, Action(WORK_ACTION_DB_GET_DATA, L"v", L"t#a#b", WORK_OPERAND_LOCAL));
  RecordWorks(*db).AddWork(other);

  EXPECT_EQ(FindWorksWithUnreadDbDefinitions(WorksOf(*db), kProject, kVersion, kUi), expected);
  TellWorksWithUnreadDbDefinitions(WorksOf(*db), kProject, kVersion, kUi);
  ASSERT_EQ(ui.boxes.size(), 1u);
  std::wstring lines;
  for (const std::wstring& name : expected) lines += (lines.empty() ? L"" : L"\n") + name;
  EXPECT_EQ(ui.boxes[0].text, FormatLangString(9145, {lines}));

  ui.boxes.clear();
  TellWorksWithUnreadDbDefinitions(WorksOf(*db), kProject, kVersion, kUi + 2);
  EXPECT_TRUE(ui.boxes.empty());
}

// The works are named as the user named them, decoded from the stored
// attribute text; what would show nothing is shown by its code.
TEST_F(DbSplitNamesTest, TheOpenNamesTheWorksAsTheUserNamedThem) {
  const std::wstring stored[] = {L"\uC791\uC5C5 &quot;1&quot; &amp; &#x41;", L" a\u200Bb  c "};
  int seq = 0;
  for (const std::wstring& name : stored) {
    WorkRecord w = Work(seq++, name);
    AddTrue(w, Action(WORK_ACTION_DB_GET_DATA, L"v", L"t#a#b", WORK_OPERAND_LOCAL));
    RecordWorks(*db).AddWork(w);
  }
  TellWorksWithUnreadDbDefinitions(WorksOf(*db), kProject, kVersion, kUi);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, FormatLangString(9145, {L"\uC791\uC5C5 \"1\" & A\nU+0020aU+200Bb  cU+0020"}));
}

}  // namespace
