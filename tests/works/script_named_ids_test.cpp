// Components the generated script cannot name by their IDs: their handlers
// and every statement naming them are left out of the script, and the
// rest of the script is written as ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/DBManager.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"
#include "works/ScriptedScreen.h"

namespace {

using namespace workstest;

// Stored IDs no script can name: a symbol, a wide digit first, names no
// handler can be given to.
const std::vector<std::wstring> kUnnameable = {L"btn\u2605", L"\uFF11st", L"undefined", L"page", L"NaN"};

// Stored IDs that read like what the script itself names: each is still a
// component, whose handlers and statements are written on its own ID.
const std::vector<std::wstring> kLikeTheScriptsOwn = {L"eval",   L"arguments", L"data",   L"type",
                                                      L"String", L"Number",    L"Work3",  L"jsonResult",
                                                      L"itemText", L"onLoad",  L"onClick", L"CallByWork"};

// Every action that names a component, naming id.
std::vector<WorkAction> ActionsNaming(const std::wstring& id) {
  return {
      Action(WORK_ACTION_SETPROPERTY, id + L".text", L"x", 0, WORK_OPERAND_VALUE),
      Action(WORK_ACTION_SETPROPERTY, L"lbl.text", id + L".text", 0, WORK_OPERAND_COMPONENT),
      Action(WORK_ACTION_POPUP, id),
      Action(WORK_ACTION_URL_MOVE, id, L"u", 0, WORK_OPERAND_LOCAL),
      Action(WORK_ACTION_AUDIO_CONTROL, id, L"", 0, 0),
      Action(WORK_ACTION_VIDEO_CONTROL, id, L"", 0, 1),
      Action(WORK_ACTION_RADIO_GET_DATA, id, L"v", 0, WORK_OPERAND_LOCAL),
      Action(WORK_ACTION_RADIO_GET_VALUE, L"radio1", id + L".text", 0, WORK_OPERAND_COMPONENT),
      Action(WORK_ACTION_SETLV, L"v", id + L".text", 0, WORK_OPERAND_COMPONENT),
      Action(WORK_ACTION_SETGV, L"g", id + L".checked", 0, WORK_OPERAND_COMPONENT),
      Action(WORK_ACTION_CALL, L"", id + L".text", 1, WORK_OPERAND_COMPONENT),
      Action(WORK_ACTION_URL, id + L".text", L"", WORK_OPERAND_COMPONENT),
      Action(WORK_ACTION_DB_INSERT, L"t#12#n#3", L"name:1:title:0#age:2:" + id + L".text:0"),
      Action(WORK_ACTION_DB_UPDATE, L"t#12#n#103", L"name:2:" + id + L".text:1"),
      Action(WORK_ACTION_DB_GET_DATA, id + L".text", L"t#col", WORK_OPERAND_COMPONENT),
      Action(WORK_ACTION_DB_SELECT_DATA, id + L".text", L"t#col", WORK_OPERAND_COMPONENT),
  };
}

TEST(ScriptNamedIds, AnActionNamingAComponentTheScriptCannotNameWritesNoLine) {
  for (const std::wstring& id : kUnnameable) {
    const std::vector<WorkAction> actions = ActionsNaming(id);
    for (size_t i = 0; i < actions.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "action " << i);
      WorkRecord w = Work(0, L"w");
      w.trueActions[0] = Action(WORK_ACTION_REFRESH);
      w.trueActions[1] = actions[i];
      w.trueActions[2] = Action(WORK_ACTION_EXITAPP);
      EXPECT_EQ(RecordWorks::FormatTrueActions(w), L"\tapp.refresh();\r\n\tapp.exit();\r\n")
          << testing::PrintToString(id);
    }
  }
  // Named by a script name, each writes its line.
  std::vector<std::wstring> nameable = kLikeTheScriptsOwn;
  nameable.push_back(L"btnStar");
  for (const std::wstring& id : nameable) {
    for (const WorkAction& a : ActionsNaming(id)) {
      WorkRecord w = Work(0, L"w");
      AddTrue(w, a);
      const std::wstring line = RecordWorks::FormatTrueActions(w);
      EXPECT_NE(line.find(id), std::wstring::npos) << testing::PrintToString(line);
    }
  }
}

TEST(ScriptNamedIds, AComponentTheScriptCannotNameHasNoHandler) {
  for (const std::wstring& id : kUnnameable) {
    SCOPED_TRACE(testing::PrintToString(id));
    for (const auto& [kind, event] : std::vector<std::pair<int, int>>{{0, 0}, {9, 0}, {31, 0}, {32, 0}, {33, 0},
                                                                        {27, 0}, {27, 1}}) {
      WorkRecord w = Work(0, L"w", kind, id, event);
      AddTrue(w, Action(WORK_ACTION_EXITAPP));
      std::wstring body;
      RecordWorks::BuildWorkFunction(body, w);
      EXPECT_EQ(body, L"") << kind;
      // What the works table says of it is kept: the works manager still shows it.
      EXPECT_NE(RecordWorks::GetWorkFunctionName(w), L"") << kind;
    }
    CDBManager db;
    WorkRecord popup = Work(0, L"p", 35, id, 0);
    AddTrue(popup, Action(WORK_ACTION_EXITAPP));
    RecordWorks(db).AddWork(popup);
    WorkRecord other = Work(1, L"q", 35, L"pop2", 1);
    AddTrue(other, Action(WORK_ACTION_REFRESH));
    RecordWorks(db).AddWork(other);
    std::wstring body;
    RecordWorks(db).BuildComponentResultHandlers(body, kProject, kVersion, kUi);
    EXPECT_EQ(body, L"pop2.onResult = function(type)\r\n{\r\n\tif (\r\n\t\t\"1\" == type\r\n\t)\r\n\t{\r\n"
                    L"\t\tapp.refresh();\r\n\t\r\n\t}\r\n}\r\n\r\n");
  }
}

TEST(ScriptNamedIds, AConditionOnAComponentTheScriptCannotNameRunsNeitherBranch) {
  WorkRecord w = Work(0, L"w");
  w.useIf = 1;
  w.ifCount = 2;
  w.conditions[0] = Condition(WORK_OP_EQUAL, WORK_OPERAND_GLOBAL, L"a", WORK_OPERAND_VALUE, L"1");
  w.conditions[1] = Condition(WORK_OP_INCLUDE, WORK_OPERAND_COMPONENT, L"btn\u2605.text", WORK_OPERAND_VALUE, L"x");
  AddTrue(w, Action(WORK_ACTION_EXITAPP));
  AddFalse(w, Action(WORK_ACTION_REFRESH));
  std::wstring body;
  RecordWorks::BuildWorkFunction(body, w);
  EXPECT_EQ(body, L"btn1.onClick = function(data)\r\n{\r\n}\r\n\r\n");
  // The other operand side, and a row not in use, which is not judged.
  w.conditions[1] = Condition(WORK_OP_LESS, WORK_OPERAND_LOCAL, L"n", WORK_OPERAND_COMPONENT, L"undefined.text");
  body.clear();
  RecordWorks::BuildWorkFunction(body, w);
  EXPECT_EQ(body, L"btn1.onClick = function(data)\r\n{\r\n}\r\n\r\n");
  w.conditions[1].useStatement = 0;
  body.clear();
  RecordWorks::BuildWorkFunction(body, w);
  EXPECT_NE(body.find(L"app.exit();"), std::wstring::npos) << body;
  EXPECT_NE(body.find(L"app.refresh();"), std::wstring::npos) << body;
}

TEST(ScriptNamedIds, AnEventValueForAComponentTheScriptCannotNameIsNotStored) {
  WorkRecord select = Work(0, L"s", 31, L"sel1", 0);
  select.eventParam1Type = WORK_OPERAND_COMPONENT;
  select.eventParam1 = L"\uFF11st.text";
  select.eventParam2Type = WORK_OPERAND_LOCAL;
  select.eventParam2 = L"d";
  EXPECT_EQ(RecordWorks::BuildComponentHandlerBlock(select),
            L"sel1.onItemSelected = function(itemText, itemData)\r\n{\r\n\tpage.d = itemData;\r\n\r\n}\r\n");

  CDBManager db;
  WorkRecord select50 = Work(0, L"q", 0, L"btn1", 0);
  AddTrue(select50, Action(WORK_ACTION_DB_SELECT, L"t#12#n#50", L"name:2:page.text:0#age:1:a:0"));
  RecordWorks(db).AddWork(select50);
  WorkRecord reply = Work(1, L"r", WORK_SOURCE_DB_RESULT, L"DB Result", 50);
  reply.eventParam1Type = WORK_OPERAND_COMPONENT;
  reply.eventParam1 = L"btn\u2605.text";
  reply.eventParam2Type = WORK_OPERAND_LOCAL;
  reply.eventParam2 = L"err";
  RecordWorks(db).AddWork(reply);
  std::wstring body;
  RecordWorks(db).BuildApiResultHandler(body, kProject, kVersion, kUi);
  EXPECT_EQ(body.find(L"btn\u2605"), std::wstring::npos) << testing::PrintToString(body);
  EXPECT_EQ(body.find(L"page.text"), std::wstring::npos) << testing::PrintToString(body);
  EXPECT_NE(body.find(L"page.a = (jsonResult.data.length > 0) ? jsonResult.data[0].age : \"\";"), std::wstring::npos);
  EXPECT_NE(body.find(L"page.err = jsonResult.errMsg;"), std::wstring::npos);
}

// A component is known by its work's kind, whatever its ID reads like: a
// Button "onLoad" or "CallByWork" has a click of its own, beside the
// screen's load work and its called work.
TEST(ScriptNamedIds, AComponentNamedLikeTheScriptsOwnNamesKeepsItsHandler) {
  for (const std::wstring& id : kLikeTheScriptsOwn) {
    SCOPED_TRACE(testing::PrintToString(id));
    WorkRecord click = Work(4, L"w", 0, id, 0);
    AddTrue(click, Action(WORK_ACTION_EXITAPP));
    std::wstring body;
    RecordWorks::BuildWorkFunction(body, click);
    EXPECT_EQ(body, id + L".onClick = function(data)\r\n{\r\n\tapp.exit();\r\n}\r\n\r\n");
    EXPECT_EQ(RecordWorks::GetWorkFunctionName(click), id + L".onClick = function(data)");
    CDBManager db;
    WorkRecord popup = Work(0, L"p", 35, id, 1);
    AddTrue(popup, Action(WORK_ACTION_REFRESH));
    RecordWorks(db).AddWork(popup);
    body.clear();
    RecordWorks(db).BuildComponentResultHandlers(body, kProject, kVersion, kUi);
    EXPECT_EQ(body.rfind(id + L".onResult = function(type)\r\n", 0), 0u) << testing::PrintToString(body);
  }
  WorkRecord load = Work(0, L"l", WORK_SOURCE_SCREEN, L"onLoad", WORK_SCREEN_ON_LOAD);
  EXPECT_EQ(RecordWorks::GetWorkFunctionName(load), L"page.onLoad = function()");
  WorkRecord called = Work(7, L"c", WORK_SOURCE_SCREEN, L"CallByWork", WORK_SCREEN_CALL_BY_WORK);
  EXPECT_EQ(RecordWorks::GetWorkFunctionName(called), L"Work7 = function(data)");
}

// While a screen's script is written, a component the screen does not hold
// has no handler and no statement names it, and a call of a work the
// screen does not define writes no line; the rest is written as ever.
TEST(ScriptNamedIds, TheScriptOfAScreenNamesOnlyWhatTheScreenDefines) {
  CDBManager db;
  WorkRecord called = Work(6, L"c", WORK_SOURCE_SCREEN, L"CallByWork", WORK_SCREEN_CALL_BY_WORK);
  AddTrue(called, Action(WORK_ACTION_ALBUM));
  RecordWorks(db).AddWork(called);
  WorkRecord gone = Work(1, L"g", 0, L"Gone", 0);
  AddTrue(gone, Action(WORK_ACTION_EXITAPP));
  RecordWorks(db).AddWork(gone);
  WorkRecord popup = Work(2, L"p", 35, L"GonePopup", 0);
  AddTrue(popup, Action(WORK_ACTION_EXITAPP));
  RecordWorks(db).AddWork(popup);
  WorkRecord click = Work(3, L"b", 0, L"btn1", 0);
  AddTrue(click, Action(WORK_ACTION_SETPROPERTY, L"Gone.text", L"x", 0, WORK_OPERAND_VALUE));
  AddTrue(click, Action(WORK_ACTION_CALLBYWORK, L"1"));  // a component's work, no function
  AddTrue(click, Action(WORK_ACTION_CALLBYWORK, L"6"));
  AddTrue(click, Action(WORK_ACTION_POPUP, L"GonePopup"));
  AddTrue(click, Action(WORK_ACTION_SETPROPERTY, L"lbl.text", L"x", 0, WORK_OPERAND_VALUE));
  RecordWorks(db).AddWork(click);
  const std::wstring screen =
      L"<VERRANE><HEAD></HEAD><UITEMPLATE><BUTTON ID=\"btn1\"/><LIST ID=\"list1\"><LABEL ID=\"lbl\"/></LIST>"
      L"</UITEMPLATE></VERRANE>";
  std::wstring xml = screen;
  ASSERT_TRUE(BuildScreenScriptSection(db, xml, kProject, kVersion, kUi, L""));
  const std::wstring script = RecordWorks::ExtractSystemScript(xml);
  EXPECT_EQ(script,
            L"Work6 = function(data)\r\n{\r\n\tapp.album();\r\n}\r\n\r\n"
            L"btn1.onClick = function(data)\r\n{\r\n\tWork6(data);\r\n\tlbl.text = \"x\";\r\n}\r\n\r\n");
  // Outside a screen's script every nameable component is written.
  std::wstring all = screen;
  ASSERT_TRUE(RecordWorks(db).BuildScriptSection(all, kProject, kVersion, kUi, L""));
  EXPECT_NE(RecordWorks::ExtractSystemScript(all).find(L"Gone.onClick"), std::wstring::npos);
  EXPECT_NE(RecordWorks::ExtractSystemScript(all).find(L"GonePopup.onResult"), std::wstring::npos);
}

}  // namespace
