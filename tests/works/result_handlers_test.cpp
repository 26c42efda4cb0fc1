// Handlers of Popup buttons and DB replies, the DB call texts and the
// numbering of DB actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "server/DBManager.h"
#include "tests/works/works_support.h"
#include "works/DBActionDefinition.h"
#include "works/RecordWorks.h"

namespace {

using namespace workstest;

// Builds the expected script-side string concatenation: parts joined with a plus between them and
// none at either end, so {"a","b","c"} gives "a+b+c" and an empty vector gives "".
std::wstring Join(const std::vector<std::wstring>& parts) {
  std::wstring out;
  for (const std::wstring& p : parts) out += (out.empty() ? L"" : L"+") + p;
  return out;
}

// Each test gets its own empty CDBManager, and every RecordWorks built on it reads and writes the
// same stored works. The helpers build one kind of handler text for the fixed project, version and
// screen from works_support.
class ResultHandlersTest : public ::testing::Test {
 protected:
  CDBManager db;
  // Returns only the popup onResult handlers, written into a fresh empty body.
  std::wstring Popups() {
    std::wstring body;
    RecordWorks(db).BuildComponentResultHandlers(body, kProject, kVersion, kUi);
    return body;
  }
  // Returns only the api.onResult handler, which answers DB replies by request code.
  std::wstring Api() {
    std::wstring body;
    RecordWorks(db).BuildApiResultHandler(body, kProject, kVersion, kUi);
    return body;
  }
};

// Two works on one popup (kind 35), for buttons 0 and 2, merge into a single handler whose
// branches compare the type string and follow the order the works were added.
TEST_F(ResultHandlersTest, PopupExample) {
  WorkRecord first = Work(0, L"a", 35, L"pop1", 0);
  AddTrue(first, Action(WORK_ACTION_PAGEMOVE, L"2"));
  WorkRecord third = Work(1, L"b", 35, L"pop1", 2);
  AddTrue(third, Action(WORK_ACTION_EXITAPP));
  RecordWorks(db).AddWork(first);
  RecordWorks(db).AddWork(third);
  // Each branch ends with a tab and line break before its closing brace, even after a statement.
  EXPECT_EQ(Popups(),
            L"pop1.onResult = function(type)\r\n"
            L"{\r\n"
            L"\tif (\r\n"
            L"\t\t\"0\" == type\r\n"
            L"\t)\r\n"
            L"\t{\r\n"
            L"\t\tpage.move(2);\r\n"
            L"\t\r\n"
            L"\t}\r\n"
            L"\telse if (\r\n"
            L"\t\t\"2\" == type\r\n"
            L"\t)\r\n"
            L"\t{\r\n"
            L"\t\tapp.exit();\r\n"
            L"\t\r\n"
            L"\t}\r\n"
            L"}\r\n"
            L"\r\n");
}

// Popups are ordered by their first stored work, so popB comes first although popA is added
// between its two works.
TEST_F(ResultHandlersTest, PopupsInOrderOfTheirFirstWorksThenTheApiHandler) {
  RecordWorks(db).AddWork(Work(0, L"a", 35, L"popB", 3));  // a button the popup does not have
  RecordWorks(db).AddWork(Work(1, L"b", 35, L"popA", 1));
  RecordWorks(db).AddWork(Work(2, L"c", 35, L"popB", 4));
  WorkRecord deleted = Work(3, L"d", 35, L"popC", 0);
  RecordWorks(db).AddWork(deleted);
  // A deleted work drops out of the handlers, so popC gets none.
  RecordWorks(db).DeleteWork(deleted);
  // Neither popB work writes a branch, which leaves an empty function. popA's work has no actions,
  // so its branch body is empty.
  EXPECT_EQ(Popups(),
            L"popB.onResult = function(type)\r\n{\r\n}\r\n\r\n"
            L"popA.onResult = function(type)\r\n{\r\n\tif (\r\n\t\t\"1\" == type\r\n\t)\r\n\t{\r\n\t\r\n\t}\r\n}\r\n\r\n");

  // In the full script section the popup handlers come before api.onResult. Equal find and rfind
  // positions show that request code 3 is tested no more than once.
  RecordWorks(db).AddWork(Work(4, L"r", WORK_SOURCE_DB_RESULT, L"DB Result", 3));
  std::wstring xml = L"<HEAD></HEAD>\r\n";
  ASSERT_TRUE(RecordWorks(db).BuildScriptSection(xml, kProject, kVersion, kUi, L""));
  EXPECT_LT(xml.find(L"popA.onResult"), xml.find(L"api.onResult"));
  EXPECT_EQ(xml.find(L"requestCode == 3"), xml.rfind(L"requestCode == 3"));
}

// The select's head ends in its number 50, so the reply work whose event number is 50 binds its
// columns. Of the three columns, only name:1:title:0 writes an assignment, setting page.title from
// data[0].name.
TEST_F(ResultHandlersTest, SelectReplyWithOneBoundColumn) {
  WorkRecord find = Work(0, L"find", 0, L"btnFind", 0);
  AddTrue(find, Action(WORK_ACTION_DB_SELECT, L"tbl#12#find#50", L"name:1:title:0#age:3:20:1#nick:0::0"));
  RecordWorks(db).AddWork(find);
  WorkRecord reply = Work(1, L"reply", WORK_SOURCE_DB_RESULT, L"DB Result", 50);
  // Event parameter type 0 writes to config and type 1 writes to page, giving config.code from
  // rcode and page.msg from errMsg.
  reply.eventParam1Type = 0;
  reply.eventParam1 = L"code";
  reply.eventParam2Type = 1;
  reply.eventParam2 = L"msg";
  // The reply's own actions follow the select block and the errMsg line.
  AddTrue(reply, Action(WORK_ACTION_SETLV, L"done", L"1", 0, 3));
  RecordWorks(db).AddWork(reply);
  // No select carries number 3, so this reply gets no data block, and parameter type 3 writes no
  // line, which leaves an empty else-if branch.
  WorkRecord insertReply = Work(2, L"ins", WORK_SOURCE_DB_RESULT, L"DB Result", 3);
  insertReply.eventParam1Type = 3;  // no variable
  insertReply.eventParam1 = L"x";
  RecordWorks(db).AddWork(insertReply);
  EXPECT_EQ(Api(),
            L"api.onResult = function(requestCode, jsonResult)\r\n"
            L"{\r\n"
            L"\tif (\r\n"
            L"\t\trequestCode == 50\r\n"
            L"\t)\r\n"
            L"\t{\r\n"
            L"\t\tconfig.code = jsonResult.rcode;\r\n"
            L"\tif (jsonResult.data != undefined)\r\n"
            L"\t{\r\n"
            L"\t\tconfig.queryData = jsonResult.data[0];\r\n"
            L"\t\tpage.title = (jsonResult.data.length > 0) ? jsonResult.data[0].name : \"\";\r\n"
            L"\t}\r\n"
            L"\r\n"
            L"\t\tpage.msg = jsonResult.errMsg;\r\n"
            L"\r\n"
            L"\t\tpage.done = \"1\";\r\n"
            L"\t\r\n"
            L"\t}\r\n"
            L"\telse if (\r\n"
            L"\t\trequestCode == 3\r\n"
            L"\t)\r\n"
            L"\t{\r\n"
            L"\t\r\n"
            L"\t}\r\n"
            L"}\r\n");
  // The column text comes back exactly as the matching select stored it.
  EXPECT_EQ(RecordWorks(db).FindDbSelectColumns(reply), L"name:1:title:0#age:3:20:1#nick:0::0");
}

// No select work is stored, so only the queryData line is written. With useIf set, the block
// starts two tabs deep.
TEST_F(ResultHandlersTest, SelectBlockUnderConditionsAndWithoutItsAction) {
  WorkRecord reply = Work(1, L"reply", WORK_SOURCE_DB_RESULT, L"DB Result", 51);
  reply.useIf = 1;
  std::wstring code;
  RecordWorks(db).BuildSelectResultStatements(code, reply);
  EXPECT_EQ(code,
            L"\t\tif (jsonResult.data != undefined)\r\n\t\t{\r\n\t\t\tconfig.queryData = jsonResult.data[0];\r\n"
            L"\t\t}\r\n\r\n");
  // With event number 100 no block is written at all. The reply was never added to db, so the api
  // handler is empty, header included.
  reply.eventNumber = 100;
  code.clear();
  RecordWorks(db).BuildSelectResultStatements(code, reply);
  EXPECT_EQ(code, L"");
  EXPECT_EQ(Api(), L"");
}

// For insert, the head's last field is the request number and its second field is the board. A
// column of type 1 reads page.title and one of type 3 is the literal "20". Values travel as
// &apos;-quoted JSON pieces joined by plus signs.
TEST(DbCalls, InsertExampleAndUpdateColumns) {
  const std::wstring expression = Join({L"\"{&apos;data&apos;:[\"", L"\"{&apos;name&apos;:&apos;\"", L"page.title",
                                        L"\"&apos;}\"", L"\",\"", L"\"{&apos;age&apos;:&apos;\"", L"\"20\"",
                                        L"\"&apos;}\"", L"\"]}\""});
  EXPECT_EQ(RecordWorks::FormatDbCall(WORK_ACTION_DB_INSERT, L"tbl#12#add#3", L"name:1:title:0#age:3:20:0"),
            L"insert(3, 12, " + expression + L")");

  const std::wstring conditions =
      Join({L"\"{&apos;data&apos;:[\"", L"\"{&apos;a&apos;:&apos;\"", L"config.x", L"\"&apos;}\"", L"\"]}\""});
  const std::wstring all = Join({L"\"{&apos;data&apos;:[\"", L"\"{&apos;a&apos;:&apos;\"", L"config.x",
                                 L"\"&apos;}\"", L"\",\"", L"\"{&apos;b&apos;:&apos;\"", L"config.y", L"\"&apos;}\"",
                                 L"\"]}\""});
  // For update, columns whose last flag is 1 form the condition object, and every column forms the
  // second object.
  EXPECT_EQ(RecordWorks::FormatDbCall(WORK_ACTION_DB_UPDATE, L"t#5#u#101", L"a:0:x:1#b:0:y:0"),
            L"update(101, 5, " + conditions + L", " + all + L")");

  EXPECT_EQ(RecordWorks::FormatDbCall(WORK_ACTION_DB_DELETE, L"t#5#d#150", L""),
            L"delete(150, 5, \"{&apos;data&apos;:[\"+\"]}\")");
  // A select's JSON starts with top 1 and count 20 and omits the flagged column. In literals, '
  // becomes &apos; and a double quote is backslash-escaped.
  EXPECT_EQ(RecordWorks::FormatDbJson(WORK_ACTION_DB_SELECT, L"n:3:it's \"x\":0#e:3::1", false),
            Join({L"\"{&apos;top&apos;:&apos;1&apos;,&apos;count&apos;:&apos;20&apos;,&apos;data&apos;:[\"",
                  L"\"{&apos;n&apos;:&apos;\"", L"\"it&apos;s \\\"x\\\"\"", L"\"&apos;}\"", L"\"]}\""}));
  // A column named by the service goes into the literal part as it spelled it.
  EXPECT_EQ(RecordWorks::FormatDbJson(WORK_ACTION_DB_INSERT, L"say \"hi\":1:v:1#a]]>b\\:1:w:1", false),
            Join({L"\"{&apos;data&apos;:[\"", L"\"{&apos;say \\\"hi\\\"&apos;:&apos;\"", L"page.v",
                  L"\"&apos;}\"", L"\",\"", L"\"{&apos;a]]\\x3Eb\\\\&apos;:&apos;\"", L"page.w", L"\"&apos;}\"",
                  L"\"]}\""}));
  // A head with no number field, or an action kind FormatDbCall does not format, gives an empty
  // call.
  EXPECT_EQ(RecordWorks::FormatDbCall(WORK_ACTION_DB_SELECT, L"t#5#s", L""), L"");
  EXPECT_EQ(RecordWorks::FormatDbCall(WORK_ACTION_DB_GET_DATA, L"t#5#s#50", L""), L"");
}

// A table or an action name that holds "#", stored so by an older editor:
// the head's last field is the number, and the board the second field, or,
// for a table's name holding "#", the first number after its first field
// (the tables the service lists tell the rest, see db_heads_test).
TEST(DbCalls, AStoredHeadFindsItsBoardAndNumberWhateverTheNamesHold) {
  // Each head is paired with the expected start of its delete call, or with "" when no call may be
  // written.
  const struct {
    std::wstring head;
    std::wstring call;  // "" none
  } cases[] = {
      {L"tbl#12#del#150", L"delete(150, 12, "},
      {L"a#b#71#del#151", L"delete(151, 71, "},
      {L"a#b#c#72#del#152", L"delete(152, 72, "},
      {L"x:y#73#del#153", L"delete(153, 73, "},
      {L"tbl#75#my#del#155", L"delete(155, 75, "},
      {L"a#b#76#my#del#156", L"delete(156, 76, "},
      {L"a#5#77#del#157", L"delete(157, 5, "},  // the action "77#del" on a
      {L"tbl#-1#del#158", L"delete(158, -1, "},
      {L"#a#74#del#154#", L"delete(154, 74, "},
      {L"74#del#154", L""},
  };
  // Only the prefix is compared, since the JSON part is the same for every case. A case expecting
  // none must give an entirely empty string. Failures print the head as UTF-8.
  for (const auto& c : cases) {
    const std::wstring call = RecordWorks::FormatDbCall(WORK_ACTION_DB_DELETE, c.head, L"");
    EXPECT_EQ(call.substr(0, c.call.size()), c.call) << pellora::codepage::WideToUtf8(c.head);
    if (c.call.empty()) EXPECT_EQ(call, L"");
  }

  CDBManager db;
  WorkRecord find = Work(0, L"find", 0, L"btnFind", 0);
  // A table name holding "#" still yields number 58, both for numbering and for the reply's column
  // lookup.
  AddTrue(find, Action(WORK_ACTION_DB_SELECT, L"a#b#71#find#58", L"name:1:title:0"));
  RecordWorks(db).AddWork(find);
  EXPECT_EQ(RecordWorks(db).GetNextDbActionNumber(L"DB_SELECT"), 58);
  const WorkRecord reply = Work(1, L"reply", WORK_SOURCE_DB_RESULT, L"DB Result", 58);
  EXPECT_EQ(RecordWorks(db).FindDbSelectColumns(reply), L"name:1:title:0");
}

// MakeHead joins table, board, action and number with '#'. AddColumn appends name:type:value:flag,
// with '#' between columns.
TEST(DbCalls, DefinitionTexts) {
  DBActionDefinition d;
  d.head = DBActionDefinition::MakeHead(L"members", 12, L"add", 3);
  d.AddColumn(L"name", 1, L"title", 0);
  d.AddColumn(L"age", 3, L"20", 1);
  EXPECT_EQ(d.head, L"members#12#add#3");
  EXPECT_EQ(d.columns, L"name:1:title:0#age:3:20:1");
  EXPECT_EQ(GetDbActionBase(WORK_ACTION_DB_SELECT), 49);
  EXPECT_EQ(GetDbActionLast(WORK_ACTION_DB_DELETE), 199);
}

// The next number is the highest one already in use for the kind, or else the kind's base: 49 for
// select and 149 for delete. "DB Insert Item" is not recognised and gives -1.
TEST(DbActionNumbers, HighestInUseOrTheBase) {
  CDBManager db;
  EXPECT_EQ(RecordWorks(db).GetNextDbActionNumber(L"DB_SELECT"), 49);
  EXPECT_EQ(RecordWorks(db).GetNextDbActionNumber(L"DB Insert Item"), -1);
  WorkRecord a = Work(0, L"a");
  AddTrue(a, Action(WORK_ACTION_DB_SELECT, L"t#1#s#50"));
  AddFalse(a, Action(WORK_ACTION_DB_UPDATE, L"t#1#u#120"));
  WorkRecord b = Work(1, L"b");
  // Works on another screen count toward the highest number.
  b.uiSeq = kUi + 4;  // another screen counts too
  AddTrue(b, Action(WORK_ACTION_DB_SELECT, L"t#1#s#57"));
  // Setting the slot directly, without AddTrue, leaves the action count unchanged, so 90 is not
  // counted.
  b.trueActions[1] = Action(WORK_ACTION_DB_SELECT, L"t#1#s#90");  // beyond the count
  RecordWorks(db).AddWork(a);
  RecordWorks(db).AddWork(b);
  // Even after b is deleted its 57 stays the highest select number.
  RecordWorks(db).DeleteWork(b);  // deleted works keep their numbers
  EXPECT_EQ(RecordWorks(db).GetNextDbActionNumber(L"DB_SELECT"), 57);
  EXPECT_EQ(RecordWorks(db).GetNextDbActionNumber(L"db select item"), 57);
  // The update number 120 comes from a false-branch action.
  EXPECT_EQ(RecordWorks(db).GetNextDbActionNumber(L"DB_UPDATE"), 120);
  EXPECT_EQ(RecordWorks(db).GetNextDbActionNumber(L"DB_DELETE"), 149);
}

}  // namespace
