// One work as script: the action line of every type, conditions, operands,
// the function blocks of each source, and the errTrace header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/DBManager.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"

namespace {

using namespace workstest;

struct LineCase {
  WorkAction action;
  std::wstring line;  // with its one TAB and CR LF; empty: no line at all
};

// Each case is checked twice: as the only true action of a work, and as the only false action of a
// work with useIf set, where the expected text gains one more leading TAB. A case whose line is
// empty must give nothing in both slots, not even indentation.
TEST(WorkStatements, ActionLineOfEveryType) {
  // This is the expected statement for the type 18 case, kept apart for its length. The quoting of
  // its data argument is compared character for character.
  const std::wstring insertCall =
      L"api.insert(3, 12, \"{&apos;data&apos;:[\"+\"{&apos;name&apos;:&apos;\"+page.title+\"&apos;}\"+\"]}\");";
  // Negative or empty parameters expect no line at all. "12abc" gives page.move(12), so only the
  // leading digits count. Some parameters of types 18, 22, 23, 24 and -3 expect a bare TAB and CR
  // LF rather than nothing.
  const std::vector<LineCase> cases = {
      {Action(0, L"x"), L""},
      {Action(1, L"2"), L"\tpage.move(2);\r\n"},
      {Action(1, L"-1"), L""},
      {Action(1, L"12abc"), L"\tpage.move(12);\r\n"},
      {Action(2, L"", L"010", 1, 3), L"\tapp.call(1, \"010\");\r\n"},
      {Action(3), L"\tapp.exit();\r\n"},
      {Action(4), L"\tapp.refresh();\r\n"},
      {Action(5), L"\tapp.album();\r\n"},
      {Action(6), L"\tapp.camera();\r\n"},
      {Action(7, L"g", L"v", 0, 1), L"\tconfig.g = page.v;\r\n"},
      {Action(7, L""), L""},
      {Action(8, L"l", L"", 0, 3), L"\tpage.l = \"\";\r\n"},
      {Action(8, L""), L""},
      {Action(9, L"http://x", L"", 3), L"\tapp.url(\"http://x\");\r\n"},
      {Action(10, L"4"), L"\tWork4(data);\r\n"},
      {Action(10, L"-1"), L""},
      {Action(11, L"lbl.text", L"a\"b", 0, 3), L"\tlbl.text = \"a\\\"b\";\r\n"},
      {Action(11, L""), L""},
      {Action(12, L"pop1"), L"\tpop1.show();\r\n"},
      {Action(13, L"web1", L"u", 0, 0), L"\tweb1.loadUrl(config.u);\r\n"},
      {Action(13, L""), L""},
      {Action(14, L"aud", L"", 0, 2), L"\taud.pause();\r\n"},
      {Action(14, L""), L""},
      {Action(15, L"vid", L"", 0, 7), L"\tvid.;\r\n"},
      {Action(16, L"radio1", L"sel", 0, 1), L"\tpage.sel = radio1.checkName;\r\n"},
      {Action(16, L""), L""},
      {Action(17, L"radio1", L"c.text", 0, 2), L"\tc.text = radio1.checkValue;\r\n"},
      {Action(17, L""), L""},
      {Action(18, L"t#12#n#3", L"name:1:title:0"), L"\t" + insertCall + L"\r\n"},
      {Action(18, L"nohash"), L"\t\r\n"},
      {Action(21, L"a#b"), L"\tapi.;\r\n"},
      {Action(22, L"v", L"t#col", 1), L"\tpage.v = data.col;\r\n"},
      {Action(22, L"v", L"#t#", 1), L"\t\r\n"},
      {Action(23, L"v", L"t#col", 0),
       L"\tif (config.queryData != undefined) config.v = config.queryData.col;\r\n"},
      {Action(23, L"v", L""), L"\t\r\n"},
      {Action(24, L"v"), L"\t\r\n"},
      {Action(-3, L"v"), L"\t\r\n"},
  };
  for (const LineCase& c : cases) {
    WorkRecord w = Work(0, L"w");
    AddTrue(w, c.action);
    // Several cases share a type, so the trace tags a failure with the type number of the failing
    // case.
    SCOPED_TRACE(c.action.uiActionType);
    EXPECT_EQ(RecordWorks::FormatTrueActions(w), c.line);
    // The same statement in the false slots, indented twice under a condition.
    WorkRecord f = Work(0, L"w");
    f.useIf = 1;
    // Slot 0 of falseActions is filled directly, and useIf 1 is what makes FormatFalseActions
    // write the false slots.
    f.falseActions[0] = c.action;
    EXPECT_EQ(RecordWorks::FormatFalseActions(f), c.line.empty() ? L"" : L"\t" + c.line);
  }
}

// Slots 0 and 3 keep what Work gave them, and slot 1 is a SETGV with an empty name, which writes
// nothing. So only slots 2 and 4 produce statements, in slot order, and reading goes on past the
// empty slots.
TEST(WorkStatements, EverySlotCountsWhateverTheCount) {
  WorkRecord w = Work(0, L"w");
  w.trueActions[1] = Action(WORK_ACTION_SETGV, L"");
  w.trueActions[2] = Action(WORK_ACTION_EXITAPP);
  // The parameter "a#b" yields data.b, taking the part after '#'.
  w.trueActions[4] = Action(WORK_ACTION_DB_GET_DATA, L"v", L"a#b");
  EXPECT_EQ(RecordWorks::FormatTrueActions(w), L"\tapp.exit();\r\n\tconfig.v = data.b;\r\n");
}

TEST(WorkStatements, ConditionsOperandsAndMedia) {
  const std::vector<std::pair<int, std::wstring>> ops = {
      {0, L"Number(config.a) < Number(\"1\")"},  {1, L"Number(config.a) <= Number(\"1\")"},
      {2, L"Number(config.a) > Number(\"1\")"},  {3, L"Number(config.a) >= Number(\"1\")"},
      {4, L"String(config.a) == String(\"1\")"}, {5, L"String(config.a) != String(\"1\")"},
      {6, L"config.a.indexOf(\"1\", 0) != -1"},   {7, L""},
      {-1, L""}};
  // Every operator code gets the same condition: the config operand a against the literal "1".
  // Codes 0 to 3 compare as Number, 4 and 5 as String, and 6 is an indexOf test. Codes 7 and -1
  // give an empty string.
  for (const auto& [op, text] : ops)
    EXPECT_EQ(RecordWorks::FormatCondition(Condition(op, 0, L"a", 3, L"1")), text) << op;

  // Operand type 0 is config, 1 is page, 2 is a component path used as written, and 3 is a quoted
  // literal.
  EXPECT_EQ(RecordWorks::FormatOperand(0, L"g"), L"config.g");
  EXPECT_EQ(RecordWorks::FormatOperand(1, L"l"), L"page.l");
  EXPECT_EQ(RecordWorks::FormatOperand(2, L"b.text"), L"b.text");
  // A literal keeps its escapes; nothing in it ends or bends the string.
  EXPECT_EQ(RecordWorks::FormatOperand(3, L"a\"b\r\n"), L"\"a\\\"b\\r\\n\"");
  // The trailing backslash is doubled so it cannot escape the closing quote.
  EXPECT_EQ(RecordWorks::FormatOperand(3, L"C:\\temp\\"), L"\"C:\\temp\\\\\"");
  // A variable named past the editor's rule still leaves the script whole.
  EXPECT_EQ(RecordWorks::FormatOperand(1, L"my var"), L"page[\"my var\"]");
  // Names that are not plain identifiers take the bracket form with a quoted key, so the text
  // stays inside a string.
  EXPECT_EQ(RecordWorks::FormatOperand(0, L"x;app.exit();//"), L"config[\"x;app.exit();//\"]");
  // Type 4 gives an empty string for a name but two quotes for an empty value, the same as an
  // empty literal.
  EXPECT_EQ(RecordWorks::FormatOperand(4, L"x"), L"");
  EXPECT_EQ(RecordWorks::FormatOperand(4, L""), L"\"\"");
  EXPECT_EQ(RecordWorks::FormatOperand(3, L""), L"\"\"");
  // FormatComparison takes operands that are already formatted. Its code 2 is the indexOf test, so
  // its codes do not match FormatCondition's, and code 3 gives nothing.
  EXPECT_EQ(RecordWorks::FormatComparison(2, L"a", L"b"), L"a.indexOf(b, 0) != -1");
  EXPECT_EQ(RecordWorks::FormatComparison(3, L"a", L"b"), L"");
  const std::vector<std::wstring> media = {L"play()", L"resume()", L"pause()", L"stop()", L""};
  // Codes 0 to 3 map to play, resume, pause and stop. Code 4 and code -1 give an empty string.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RecordWorks::GetMediaCommand(i), media[i]);
  EXPECT_EQ(RecordWorks::GetMediaCommand(-1), L"");
}

TEST(WorkStatements, ConditionRowsAndTheirJoins) {
  WorkRecord w = Work(0, L"w");
  w.useIf = 1;
  // ifCount is 3 while only rows 0 and 1 are filled.
  w.ifCount = 3;
  w.conditions[0] = Condition(4, 0, L"a", 3, L"1");
  w.conditions[1] = Condition(2, 1, L"b", 3, L"2");
  std::wstring text;
  // The last argument sets the depth: 0 indents the if by one TAB, and 1 indents it by two, as the
  // third check shows.
  RecordWorks::BuildWorkStatements(text, w, 0);
  // Rows 0 and 1 in use with ifCount 3: the "&& " after the second dangles.
  EXPECT_EQ(text,
            L"\tif (\r\n\t\tString(config.a) == String(\"1\")\r\n\t\t&& Number(page.b) > Number(\"2\")\r\n\t\t&& "
            L"\r\n\t)\r\n\t{\r\n\t}\r\n\telse\r\n\t{\r\n\t}\r\n");

  w.ifCount = 2;
  // With row 1 switched off and row 2 in use, row 2 follows row 0 directly. Rows are picked by
  // useStatement, not by position.
  w.conditions[1].useStatement = 0;
  w.conditions[2] = Condition(5, 2, L"c.text", 3, L"x");
  text.clear();
  RecordWorks::BuildWorkStatements(text, w, 0);
  EXPECT_EQ(text,
            L"\tif (\r\n\t\tString(config.a) == String(\"1\")\r\n\t\t&& String(c.text) != String(\"x\")\r\n\t)"
            L"\r\n\t{\r\n\t}\r\n\telse\r\n\t{\r\n\t}\r\n");

  // All rows are cleared but useIf stays 1. The if is still written with an empty condition line,
  // and the one false action lands in the else block.
  w.conditions = {};
  AddFalse(w, Action(WORK_ACTION_REFRESH));
  // The text is appended to, not replaced, so the leading "<" must survive.
  text = L"<";
  RecordWorks::BuildWorkStatements(text, w, 1);
  EXPECT_EQ(text, L"<\t\tif (\r\n\t\t\t\r\n\t\t)\r\n\t\t{\r\n\t\t}\r\n\t\telse\r\n\t\t{\r\n\t\t\tapp.refresh();\r\n\t\t}\r\n\t");
}

// Returns what BuildWorkFunction appends to an empty string.
std::wstring Function(const WorkRecord& w) {
  std::wstring body;
  RecordWorks::BuildWorkFunction(body, w);
  return body;
}

TEST(WorkFunctions, BlocksOfEverySource) {
  // For a screen work, the function name is page followed by the componentId. A CallByWork work
  // instead becomes WorkN = function(data).
  WorkRecord load = Work(0, L"l", WORK_SOURCE_SCREEN, L"onLoad", 0);
  AddTrue(load, Action(WORK_ACTION_EXITAPP));
  EXPECT_EQ(Function(load), L"page.onLoad = function()\r\n{\r\n\tapp.exit();\r\n}\r\n\r\n");
  EXPECT_EQ(RecordWorks::GetWorkFunctionName(load), L"page.onLoad = function()");

  WorkRecord called = Work(5, L"c", WORK_SOURCE_SCREEN, L"CallByWork", 5);
  EXPECT_EQ(Function(called), L"Work5 = function(data)\r\n{\r\n}\r\n\r\n");
  EXPECT_EQ(RecordWorks::GetWorkFunctionName(called), L"Work5 = function(data)");

  WorkRecord select = Work(1, L"s", 31, L"sel1", 0);
  // Both event params of type 3 write no assignments, so the ignored text never appears. Only a
  // blank line comes before the action.
  select.eventParam1Type = 3;
  select.eventParam1 = L"ignored";
  select.eventParam2Type = 3;
  AddTrue(select, Action(WORK_ACTION_REFRESH));
  EXPECT_EQ(Function(select),
            L"sel1.onItemSelected = function(itemText, itemData)\r\n{\r\n\r\n\tapp.refresh();\r\n}\r\n\r\n");
  WorkRecord radio = Work(2, L"r", 32, L"radio1", 0);
  radio.eventParam1Type = 0;
  radio.eventParam1 = L"text";
  radio.eventParam2Type = 1;
  radio.eventParam2 = L"data";
  // The block alone ends without the blank line that BuildWorkFunction adds. Param type 0 assigns
  // itemText to config, and type 1 assigns itemData to page.
  EXPECT_EQ(RecordWorks::BuildComponentHandlerBlock(radio),
            L"radio1.onItemSelected = function(itemText, itemData)\r\n{\r\n\tconfig.text = itemText;\r\n"
            L"\tpage.data = itemData;\r\n\r\n}\r\n");
  EXPECT_EQ(RecordWorks::GetWorkFunctionName(radio), L"radio1.onItemSelected = function(itemText, itemData)");

  EXPECT_EQ(Function(Work(3, L"k", 33, L"chk", 0)), L"chk.onCheckedChange = function()\r\n{\r\n}\r\n\r\n");
  EXPECT_EQ(Function(Work(3, L"b", 9, L"badge", 0)), L"badge.onClick = function(data)\r\n{\r\n}\r\n\r\n");
  EXPECT_EQ(Function(Work(4, L"li", 27, L"list1", 0)), L"list1.onItemClick = function(data)\r\n{\r\n}\r\n\r\n");
  // For kind 27, event 0 is item click, 1 is long click, and 2 has no block.
  const WorkRecord longClick = Work(4, L"li", 27, L"list1", 1);
  EXPECT_EQ(Function(longClick), L"list1.onItemLongClick = function(data)\r\n{\r\n}\r\n\r\n");
  EXPECT_EQ(RecordWorks::GetWorkFunctionName(longClick), L"list1.onItemLongClick = function(data)");

  // No block: an event the kind does not have, popups, DB replies, others.
  const WorkRecord listTwo = Work(4, L"li", 27, L"list1", 2);
  EXPECT_EQ(Function(listTwo), L"");
  EXPECT_EQ(RecordWorks::GetWorkFunctionName(listTwo), L"");
  EXPECT_EQ(Function(Work(0, L"b", 0, L"btn1", 1)), L"");
  EXPECT_EQ(RecordWorks::BuildComponentHandlerBlock(Work(0, L"b", 0, L"btn1", 1)), L"");
  // Popups give no block for any of the three buttons but still report an onResult name. A DB
  // result likewise reports a requestCode test built from its event number.
  for (int button = 0; button < 3; ++button) {
    const WorkRecord popup = Work(6, L"p", 35, L"pop1", button);
    EXPECT_EQ(Function(popup), L"");
    EXPECT_EQ(RecordWorks::GetWorkFunctionName(popup), L"pop1.onResult = function(type)");
  }
  const WorkRecord reply = Work(7, L"d", WORK_SOURCE_DB_RESULT, L"DB Result", 57);
  EXPECT_EQ(Function(reply), L"");
  EXPECT_EQ(RecordWorks::GetWorkFunctionName(reply), L"requestCode == 57");
  EXPECT_EQ(Function(Work(8, L"i", 17, L"img", 0)), L"");
  EXPECT_EQ(RecordWorks::GetWorkFunctionName(Work(8, L"i", 17, L"img", 0)), L"");
}

// Two works with the same header each get a whole block of their own, in call order, rather than
// sharing one function.
TEST(WorkFunctions, TwoWorksOfOneHeaderKeepTheirOwnStatements) {
  WorkRecord first = Work(0, L"a");
  AddTrue(first, Action(WORK_ACTION_EXITAPP));
  WorkRecord second = Work(1, L"b");
  AddTrue(second, Action(WORK_ACTION_ALBUM));
  std::wstring body;
  RecordWorks::BuildWorkFunction(body, first);
  RecordWorks::BuildWorkFunction(body, second);
  EXPECT_EQ(body,
            L"btn1.onClick = function(data)\r\n{\r\n\tapp.exit();\r\n}\r\n\r\n"
            L"btn1.onClick = function(data)\r\n{\r\n\tapp.album();\r\n}\r\n\r\n");
}

}  // namespace
