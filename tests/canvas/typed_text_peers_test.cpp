// Typed texts through the ID row, the work editor's literals and the DB
// action editor's column values, and the service's table and column names
// through the DB action editor: each is refused with a message naming what
// is wrong and where, or stored; a stored one is saved into a screen
// document that libxml2 reads as well-formed and whose generated script
// node parses and, run with stand-ins for the phone's objects, calls only
// what the works ask for, with the text arriving as the phone reads it.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <tuple>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "appbase/TextPlaces.h"
#include "platform/codepage.h"
#include "tests/canvas/PropertyChangesFixture.h"
#include "tests/support/NodeCheck.h"
#include "tests/support/ScriptPeers.h"
#include "tests/support/ToolOutput.h"
#include "tests/support/XmlLint.h"
#include "tests/works/works_support.h"
#include "works/DBActionDlg.h"
#include "works/RecordWorks.h"
#include "works/WorkRecord.h"
#include "works/WorkSetDlg.h"
#include "works/WorkText.h"
#include "works/WorkTextCheck.h"
#include "platform/text/TextFunctions.h"
#include "xml/DynamicValue.h"
#include "xml/Parser.h"
#include "xml/ScreenXmlValues.h"

namespace {

using namespace propertytest;
using namespace scriptpeers;

// A click work of the component that runs the action.
WorkRecord ClickWork(const CVerraneDoc& doc, const std::wstring& componentId, const WorkAction& action) {
  WorkRecord w;
  // The screen's keys, seq 0, a button's click (uiType and event 0).
  std::tie(w.projectSeq, w.versionSeq, w.uiSeq) = std::tie(doc.m_nProjectSeq, doc.m_nVersionSeq, doc.m_nUISeq);
  w.seq = 0;
  w.name = L"w1";
  w.componentId = componentId;
  w.trueActions[0] = action;
  w.trueCount = 1;
  return w;
}

// Answers the work editor's jobs without running them: the checks come first.
struct JoblessUi : RecordingUi {
  int RunModalJob(pellora::ui::ModalJob&) override {
    ++jobs;
    return pellora::ui::IDCANCEL;
  }
  int jobs = 0;
};

// The screen as the app's only one, for the work editor's lists.
void ListOnlyScreen(const CVerraneDoc& doc) {
  DBUIInfo screen;
  std::tie(screen.projectSeq, screen.versionSeq, screen.uiSeq) =
      std::tie(doc.m_nProjectSeq, doc.m_nVersionSeq, doc.m_nUISeq);
  screen.name = "Main", screen.kind = "V";
  CDBManager::GetInstance()->m_tempUis = {screen};
}

// The work editor opened on the screen's XML for a work of Button1.
void OpenButtonWorkEditor(WorkSetDlg& dlg, const CVerraneDoc& doc, const std::wstring& screenXml) {
  dlg.SetContext(screenXml, doc.m_nProjectSeq, doc.m_nVersionSeq, doc.m_nUISeq, 1008);
  dlg.SetPresetSource(L"Button1");
  dlg.OnInitDialog();
}

void Pick(WorkSetDlg& dlg, int id, int index) {
  dlg.m_controls.SetCurSel(id, index);
  dlg.OnCommand(id, CBN_SELCHANGE);
}

// The work named w1 with its first TRUE action setting the screen's
// variable (by its place in the list) to the typed value.
void SetLocalVariable(WorkSetDlg& dlg, int variable, const std::wstring& typed) {
  dlg.m_controls.SetWindowText(WorkSetDlg::IDC_NAME, L"w1");
  const int set = WorkSetDlg::TrueId(0, 0);
  dlg.m_controls.SetCheck(set, true);
  Pick(dlg, set + 1, WORK_ACTION_SETLV - 1);
  Pick(dlg, set + 2, variable);
  Pick(dlg, set + 4, WORK_OPERAND_VALUE);
  dlg.m_controls.SetWindowText(set + 5, typed);
}

WorkAction MakeAction(int type, const std::wstring& first, const std::wstring& second) {
  return workstest::Action(type, first, second, WORK_OPERAND_VALUE, WORK_OPERAND_VALUE);
}

const std::wstring kLong(40 * 1024, L'x');

// The texts a user may type, each place judging them its own way.
const std::wstring kBackslash = L"\\";
const std::wstring kTemp = L"C:\\temp\\";
const std::wstring kUsers = L"C:\\users\\kim";
const std::wstring kStar = L"btn\u2605";
const std::wstring kWideDigit = L"\uFF11st";
const std::wstring kSpaced = L"my var";
const std::wstring kInjected = L"x;app.exit();//";
const std::wstring kCdataEnd = L"a]]>b";
const std::wstring kKorean = L"\uD55C\uAE00 \uAC12";

// A text as the harness prints a string: JSON, where only a quote, a
// backslash and the controls are escaped.
std::string Json(const std::wstring& text) {
  std::wstring out = L"\"";
  for (const wchar_t c : text) {
    switch (c) {
      case L'\b': out += L"\\b"; continue;
      case L'\f': out += L"\\f"; continue;
      case L'\n': out += L"\\n"; continue;
      case L'\r': out += L"\\r"; continue;
      case L'\t': out += L"\\t"; continue;
      default: break;
    }
    if (c < 0x20) {
      wchar_t code[8];
      std::swprintf(code, 8, L"\\u%04x", static_cast<unsigned>(c));
      out += code;
      continue;
    }
    if (c == L'"' || c == L'\\') out += L'\\';
    out += c;
  }
  return pellora::codepage::WideToUtf8(out + L"\"");
}

// The text a DB call carries for a column typed with value: the phone's
// request, each "'" written as the script writes it, as the harness
// prints it (JSON, so only a quote or a backslash would be escaped).
// The inside of a JSON string, as the harness prints it.
std::wstring JsonBody(const std::wstring& text) {
  const std::string json = Json(text);
  return pellora::codepage::Utf8ToWide(json.substr(1, json.size() - 2));
}

std::string DbColumnArgument(const std::wstring& column, const std::wstring& value) {
  const auto carried = [](const std::wstring& text) {
    std::wstring out;
    for (const wchar_t c : text) out += c == L'\'' ? std::wstring(L"&apos;") : std::wstring(1, c);
    return out;
  };
  return pellora::codepage::WideToUtf8(L"{&apos;" + carried(column) + L"&apos;:&apos;" + carried(value) + L"&apos;}");
}

class TypedTextPeersTest : public PropertyChangesFixture {
 protected:
  void SetUp() override {
    PropertyChangesFixture::SetUp();
    RequireTool("xmllint");
    RequireTool("node");
    DBTableInfo table;
    table.projectSeq = doc->m_nProjectSeq;
    table.boardSeq = 71;
    table.name = "members";
    table.columnNames[0] = "name";
    table.columnNames[1] = "age";
    CDBManager::GetInstance()->m_tables = {table};
  }
  void TearDown() override {
    CDBManager::GetInstance()->m_tables.clear();
    WorksOf(manager).clear();
    PropertyChangesFixture::TearDown();
  }

  struct PeerVerdict {
    std::string xmllint;  // what xmllint said of the document; "" well-formed
    std::string node;     // what node said of the script; "" it parses
    ToolOutput run;       // the generated script run with stand-ins, every handler invoked
  };
  // The screen saved with the work in it, as the editors save it; then both
  // peers read what they are given: the document, and its generated script
  // without the user's, which node also runs.
  PeerVerdict AskPeers(const WorkRecord& work) {
    WorksOf(manager).clear();
    RecordWorks(manager).AddWork(work);
    std::wstring xml = CParser().SaveXml(doc);
    RecordWorks(manager).BuildWorkManagerSection(xml, doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq);
    RecordWorks(manager).BuildScriptSection(xml, doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq,
                                            L"user();\r\n");
    if (IsComponentScriptName(work.componentId))
      EXPECT_NE(xml.find(work.componentId + L".onClick = function(data)"), std::wstring::npos);
    PeerVerdict verdict;
    verdict.xmllint = XmlLintErrors(xml);
    const std::wstring script = RecordWorks::ExtractSystemScript(xml);
    verdict.node = NodeSyntaxErrors(script);
    verdict.run = RunOnStandIns(script);
    return verdict;
  }
  // Both peers accept the screen, and its handlers make exactly the calls
  // named, in order; argument, when given, is among what they were given.
  void ExpectPeersAccept(const WorkRecord& work, const std::vector<std::string>& calls,
                         const std::string& argument = "") {
    const PeerVerdict verdict = AskPeers(work);
    EXPECT_EQ(verdict.xmllint, "");
    EXPECT_EQ(verdict.node, "");
    ASSERT_EQ(verdict.run.status, 0) << verdict.run.output;
    EXPECT_EQ(CallsMade(verdict.run.output), calls) << verdict.run.output;
    if (!argument.empty()) EXPECT_NE(verdict.run.output.find(argument), std::string::npos) << verdict.run.output;
  }
};

TEST_F(TypedTextPeersTest, IdRow) {
  const std::wstring digit = LoadLangString(9080);
  const std::wstring reserved = LoadLangString(9081);
  const std::wstring scriptsOwn = LoadLangString(9170);
  const std::wstring dropped = LoadLangString(8118);
  struct Case {
    std::wstring typed;
    std::wstring message;  // "" none
    std::wstring refusedId;  // named in a refusal
    std::wstring stored;     // "" refused
  };
  const Case cases[] = {
      {L"1", digit, L"1", L""},
      {L"1st", digit, L"1st", L""},
      {L"_9lives", digit, L"9lives", L""},  // judged as it would be stored
      {L"function", reserved, L"function", L""},
      {L"new", reserved, L"new", L""},
      {L"class", reserved, L"class", L""},
      {L"this", reserved, L"this", L""},
      {L"a1", L"", L"", L"a1"},
      {L"Function", L"", L"", L"Function"},
      {L"newButton", L"", L"", L"newButton"},
      {L"\uBC84\uD2BC1", L"", L"", L"\uBC84\uD2BC1"},
      {L"it's", dropped, L"", L"its"},
      {L"a<b>c&d", dropped, L"", L"abcd"},
      {kLong, L"", L"", kLong},
      // Symbols of the code page are no part of a script name; digits of
      // any width may not start one; the runtime's names are taken.
      {kStar, dropped, L"", L"btn"},
      {L"\u203B\u00D7\u2460\u00B0\u00BDok", dropped, L"", L"ok"},
      {kWideDigit, digit, kWideDigit, L""},
      {L"undefined", reserved, L"undefined", L""},
      {L"NaN", reserved, L"NaN", L""},
      {L"Infinity", reserved, L"Infinity", L""},
      {L"page", reserved, L"page", L""},
      {L"app", reserved, L"app", L""},
      {L"config", reserved, L"config", L""},
      {L"api", reserved, L"api", L""},
      {L"eval", scriptsOwn, L"eval", L""},
      {L"arguments", scriptsOwn, L"arguments", L""},
      {L"String", scriptsOwn, L"String", L""},
      {L"data", scriptsOwn, L"data", L""},
      {L"type", scriptsOwn, L"type", L""},
      {L"Work3", scriptsOwn, L"Work3", L""},
      {L"Work", L"", L"", L"Work"},
      // A screen work is told by its kind: a Button may read like one.
      {L"onLoad", L"", L"", L"onLoad"},
      {L"CallByWork", L"", L"", L"CallByWork"},
      {kSpaced, dropped, L"", L"myvar"},
      {kInjected, dropped, L"", L"xappexit"},
      {kCdataEnd, dropped, L"", L"ab"},
      {kTemp, dropped, L"", L"Ctemp"},
      {kUsers, dropped, L"", L"Cuserskim"},
      {L"\u30DC\u30BF\u30F3\u03B1\u0436", L"", L"", L"\u30DC\u30BF\u30F3\u03B1\u0436"},
      {L"\uBC84\uD2BC\uFF12", L"", L"", L"\uBC84\uD2BC\uFF12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pellora::codepage::WideToUtf8(c.typed.substr(0, 20)));
    WorksOf(manager).clear();
    doc->m_pComponentList->DeleteAll();
    CUIComponent* button = Add(UI_BUTTON, L"Button1");
    Select(button);
    BeginRows();
    AddText(property_rows::kId, button->ID);
    EndRows();
    ui.boxes.clear();
    const size_t records = Records().size();
    const bool committed = Edit(property_rows::kId, c.typed);
    if (c.message.empty()) {
      EXPECT_TRUE(ui.boxes.empty());
    } else {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, c.refusedId.empty() ? c.message : CheckedFormat(c.message, {c.refusedId}));
    }
    if (c.stored.empty()) {
      EXPECT_FALSE(committed) << "the row's editor keeps the typed text";
      EXPECT_EQ(ui.grid.GetPropertyValueText(Row(property_rows::kId)), L"Button1");
      EXPECT_EQ(button->ID, L"Button1");
      EXPECT_EQ(Records().size(), records);
    } else {
      EXPECT_TRUE(committed);
      EXPECT_EQ(button->ID, c.stored);
      ExpectPeersAccept(ClickWork(*doc, button->ID, MakeAction(WORK_ACTION_EXITAPP, L"", L"")), {"app.exit"});
    }
  }
}

TEST_F(TypedTextPeersTest, StoredIdsThatTheRuleRefusesAreKept) {
  // A screen stored before the rule keeps its ID while other rows change.
  CUIComponent* label = Add(UI_LABEL, L"1st");
  Select(label);
  BeginRows();
  AddText(property_rows::kId, L"1st");
  AddText(property_rows::kSubjectText, L"Hello");
  EndRows();
  ui.boxes.clear();
  ASSERT_TRUE(Edit(property_rows::kId, L"1st"));
  ASSERT_TRUE(Edit(property_rows::kSubjectText, L"Bye"));
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(label->ID, L"1st");
  EXPECT_EQ(label->Text, L"Bye");
}

TEST_F(TypedTextPeersTest, DbColumnValue) {
  const std::wstring character = LoadLangString(9082);
  struct Case {
    std::wstring typed;
    std::wstring message;  // "" stored
    std::wstring named;
    std::wstring reads = {};  // what the phone reads when stored; "" the typed text
  };
  const Case cases[] = {
      {L"\"", character, L"\""},
      {L"say \"hi\"", character, L"\""},
      {L"\"+app.exit()+\"", character, L"\""},
      {L"C:\\dir", character, L":"},
      {kTemp, character, L":"},
      {L"a\nb", character, L"U+000A"},
      {L"\x01", character, L"U+0001"},
      {L"\x0B", character, L"U+000B"},
      {L"\uFFFE", character, L"U+FFFE"},
      {L"caf\u00E9", character, L"\u00E9"},
      // The script escapes what would break it; an escape is the script's.
      {kBackslash, L"", L""},
      {L"a\\nb", L"", L"", L"a\nb"},
      {L"C\\temp\\", L"", L"", L"C\temp\\"},
      {L"]]>", L"", L""},
      {kCdataEnd, L"", L""},
      {kStar, L"", L""},
      {kInjected, L"", L""},
      {L"#", character, L"#"},
      {L"1#2", character, L"#"},
      {L":", character, L":"},
      {L"<", character, L"<"},
      {L"a<b", character, L"<"},
      {L"&", character, L"&"},
      {L"Tom & Jerry", character, L"&"},
      {L"\uD55C\uAE00 \uAC12", L"", L""},
      {L"it's", L"", L""},
      {L"'", L"", L""},
      {L">", L"", L""},
      {L"a > b ]] >", L"", L""},
      {L"]]", L"", L""},
      {kLong, L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pellora::codepage::WideToUtf8(c.typed.substr(0, 20)));
    ui.boxes.clear();
    DBActionDlg dlg;
    dlg.SetContext(doc->m_nProjectSeq, WORK_ACTION_DB_UPDATE, doc->m_nVersionSeq, doc->m_nUISeq);
    dlg.SetSourceLists({L"g1"}, {L"l1"}, {L"Button1.text"});
    dlg.SetScreenSize(1600, 1200);
    dlg.OnInitDialog();
    dlg.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"up");
    dlg.m_controls.SetCurSel(DBActionDlg::RowSourceId(1), WORK_OPERAND_VALUE);
    dlg.m_controls.SetWindowText(DBActionDlg::RowValueId(1), c.typed);
    const bool stored = dlg.OnOK();
    if (!c.message.empty()) {
      EXPECT_FALSE(stored);
      EXPECT_FALSE(dlg.IsEnded());
      EXPECT_EQ(dlg.m_controls.GetWindowText(DBActionDlg::RowValueId(1)), c.typed);
      EXPECT_TRUE(dlg.GetColumnConditions().empty());
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, CheckedFormat(c.message, {c.named, std::wstring(L"age")}));
      continue;
    }
    ASSERT_TRUE(stored);
    EXPECT_TRUE(ui.boxes.empty());
    ASSERT_NE(dlg.GetColumnConditions().find(c.typed), std::wstring::npos);
    ExpectPeersAccept(ClickWork(*doc, L"Button1",
                                MakeAction(WORK_ACTION_DB_UPDATE, dlg.GetHead(), dlg.GetColumnConditions())),
                      {"api.update"}, DbColumnArgument(L"age", JsonBody(c.reads.empty() ? c.typed : c.reads)));
  }
}

// What the rules refuse, written past the editors, is what the peers find
// broken: the checks above would see it. What the script escapes, a stored
// screen may hold: its script still parses. An ID the rules refuse is left
// out of the script, which still parses and runs.
TEST_F(TypedTextPeersTest, ThePeersFindWhatTheRulesRefuse) {
  const auto update = [](const std::wstring& value) {
    return MakeAction(WORK_ACTION_DB_UPDATE, L"members#71#up#100", L"name:3:" + value + L":1");
  };
  const struct {
    std::wstring componentId;
    WorkAction action;
    bool xmlBroken;
    bool scriptBroken;
  } cases[] = {
      {L"1st", MakeAction(WORK_ACTION_EXITAPP, L"", L""), false, false},
      {L"function", MakeAction(WORK_ACTION_EXITAPP, L"", L""), false, false},
      {L"undefined", MakeAction(WORK_ACTION_EXITAPP, L"", L""), false, false},
      // The works section writes a DB action's texts with references and the
      // script escapes them: neither peer refuses any of these.
      {L"Button1", update(L"say \"hi\""), false, false},
      {L"Button1", update(L"a\\"), false, false},
      {L"Button1", update(L"a]]>b"), false, false},
      {L"Button1", update(L"a<b"), false, false},
      {L"Button1", update(L"a&b"), false, false},
      {L"Button1", MakeAction(WORK_ACTION_URL, L"C:\\users\\kim\u2028", L""), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pellora::codepage::WideToUtf8(c.componentId + L" " + c.action.params[1].value));
    const PeerVerdict verdict = AskPeers(ClickWork(*doc, c.componentId, c.action));
    if (!c.xmlBroken) EXPECT_EQ(verdict.xmllint, "");
    EXPECT_EQ(!verdict.node.empty(), c.scriptBroken) << verdict.node;
  }
  // Written as it stands, undefined would throw at the top of the script.
  for (const wchar_t* id : {L"1st", L"function", L"undefined"}) {
    const PeerVerdict verdict = AskPeers(ClickWork(*doc, id, MakeAction(WORK_ACTION_EXITAPP, L"", L"")));
    EXPECT_EQ(verdict.run.status, 0) << verdict.run.output;
    EXPECT_TRUE(CallsMade(verdict.run.output).empty()) << verdict.run.output;
  }
}

// A value that would bend the script's string, written past the editor,
// stays a value: the run calls only what the action asks for, with the
// value as it stands.
TEST_F(TypedTextPeersTest, AValueThatWouldBendTheStringStaysAValue) {
  const std::wstring value = L"\"+app.exit()+\"";
  const WorkAction update = MakeAction(WORK_ACTION_DB_UPDATE, L"members#71#up#100", L"name:3:" + value + L":1");
  const PeerVerdict verdict = AskPeers(ClickWork(*doc, L"Button1", update));
  EXPECT_EQ(verdict.node, "");
  ASSERT_EQ(verdict.run.status, 0) << verdict.run.output;
  EXPECT_EQ(CallsMade(verdict.run.output), (std::vector<std::string>{"api.update"})) << verdict.run.output;
  EXPECT_NE(verdict.run.output.find(DbColumnArgument(L"name", JsonBody(value))), std::string::npos)
      << verdict.run.output;
}

// The work editor's typed literal: a local variable set to it and a URL
// opened with it, typed into the editor's rows and confirmed with OK.
TEST_F(TypedTextPeersTest, WorksLiteral) {
  JoblessUi jobless;
  CUIComponent* button = Add(UI_BUTTON, L"Button1");
  (void)button;
  ListOnlyScreen(*doc);
  const std::wstring screenXml =
      L"<SCREEN><UITEMPLATE><BUTTON ID=\"Button1\"/></UITEMPLATE>"
      L"<LOCAL_VARIABLE><VARIABLE NAME=\"count\"/></LOCAL_VARIABLE></SCREEN>";
  const std::wstring field = LoadLangString(9093);
  const struct {
    std::wstring typed;
    std::wstring refused;     // as the message shows it; "" stored
    std::wstring reads = {};  // what the phone reads when stored; "" the text the works keep
  } cases[] = {
      // An escape is the script's; what would not parse reads as it stands.
      {kBackslash, L""}, {kTemp, L"", L"C:\temp\\"}, {kUsers, L"", L"C:\\userskim"},
      {L"C:\\new\\table", L"", L"C:\new\table"}, {kStar, L""},
      {kWideDigit, L""}, {L"undefined", L""}, {L"page", L""}, {kSpaced, L""}, {kInjected, L""},
      {kCdataEnd, L""}, {L"'", L""}, {L"\"", L""}, {L"<", L""}, {L"&", L""}, {kKorean, L""},
      {kLong, L""}, {L"a\u2028b", L"U+2028"},
      {L"\x01", L"U+0001"}, {L"\x0B", L"U+000B"}, {L"\uFFFE", L"U+FFFE"}, {L"a\nb", L"U+000A"},
      {L"caf\u00E9", L"\u00E9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pellora::codepage::WideToUtf8(c.typed.substr(0, 20)));
    jobless.boxes.clear();
    WorksOf(manager).clear();
    WorkSetDlg dlg;
    OpenButtonWorkEditor(dlg, *doc, screenXml);
    DialogControls& k = dlg.m_controls;
    const auto pick = [&](int id, int index) { Pick(dlg, id, index); };
    SetLocalVariable(dlg, 0, c.typed);
    const int set = WorkSetDlg::TrueId(0, 0);
    dlg.OnCommand(WorkSetDlg::IDC_ADD_TRUE, BN_CLICKED);
    const int url = WorkSetDlg::TrueId(1, 0);
    k.SetCheck(url, true);
    dlg.OnCommand(url, BN_CLICKED);
    pick(url + 1, WORK_ACTION_URL - 1);
    pick(url + 2, WORK_OPERAND_VALUE);
    k.SetWindowText(url + 3, c.typed);
    const int jobs = jobless.jobs;
    EXPECT_FALSE(dlg.OnOK()) << "refused, or stopped at the unanswered load";
    if (!c.refused.empty()) {
      ASSERT_EQ(jobless.boxes.size(), 1u);
      EXPECT_EQ(jobless.boxes[0].text, FormatLangString(9090, {c.refused, field}));
      EXPECT_EQ(k.GetWindowText(set + 5), c.typed) << "what was typed stays";
      EXPECT_EQ(jobless.jobs, jobs) << "nothing asked of the service";
      continue;
    }
    EXPECT_GT(jobless.jobs, jobs) << "the checks let it through to the save";
    WorkRecord work = ClickWork(*doc, L"Button1", WorkAction{});
    work.trueCount = 0;
    dlg.ReadActionRows(work);
    ASSERT_EQ(work.trueCount, 2);
    std::wstring stored = work.trueActions[0].params[1].value;
    EXPECT_EQ(XmlUnescape(stored), c.typed) << "the works keep the literal as typed";
    // The phone reads the literal in the form the works keep it.
    const std::string carried = Json(c.reads.empty() ? work.trueActions[0].params[1].value : c.reads);
    const PeerVerdict verdict = AskPeers(work);
    EXPECT_EQ(verdict.xmllint, "");
    EXPECT_EQ(verdict.node, "");
    ASSERT_EQ(verdict.run.status, 0) << verdict.run.output;
    EXPECT_EQ(CallsMade(verdict.run.output), std::vector<std::string>{"app.url"}) << verdict.run.output;
    EXPECT_NE(verdict.run.output.find("set page.count " + carried + "\n"), std::string::npos) << verdict.run.output;
    EXPECT_NE(verdict.run.output.find("call app.url [" + carried + "]"), std::string::npos) << verdict.run.output;
  }
  CDBManager::GetInstance()->m_tempUis.clear();
}

// A local variable the screen's HEAD declares, whatever its name holds, is
// offered by the work editor by that name, kept so by the works section, and
// set by the script under it.
TEST_F(TypedTextPeersTest, AStoredVariableIsSetUnderTheNameTheHeadDeclares) {
  JoblessUi jobless;
  Add(UI_BUTTON, L"Button1");
  ListOnlyScreen(*doc);
  const std::wstring names[] = {L"it's", L"R&D", L"a<b", L"a>b", L"say \"hi\"", L"plain"};
  for (const std::wstring& name : names) doc->m_arrLocalVariables.push_back(new CDynamicValue(name, L"string", L""));
  const std::wstring screenXml = CParser().SaveXml(doc);
  for (size_t v = 0; v < std::size(names); ++v) {
    const std::wstring& name = names[v];
    SCOPED_TRACE(pellora::codepage::WideToUtf8(name));
    jobless.boxes.clear();
    WorksOf(manager).clear();
    WorkSetDlg dlg;
    OpenButtonWorkEditor(dlg, *doc, screenXml);
    ASSERT_EQ(dlg.GetLocalVariables(), CStringArray(std::begin(names), std::end(names)));
    SetLocalVariable(dlg, static_cast<int>(v), L"1");
    const int jobs = jobless.jobs;
    EXPECT_FALSE(dlg.OnOK()) << "stopped at the unanswered load";
    for (const auto& box : jobless.boxes)
      EXPECT_EQ(box.text.find(L"cannot be used"), std::wstring::npos) << pellora::codepage::WideToUtf8(box.text);
    EXPECT_GT(jobless.jobs, jobs) << "the checks let it through to the save";
    WorkRecord work = ClickWork(*doc, L"Button1", WorkAction{});
    work.trueCount = 0;
    dlg.ReadActionRows(work);
    ASSERT_EQ(work.trueCount, 1);
    EXPECT_EQ(work.trueActions[0].params[0].value, name);

    // The works section keeps the name as it is.
    WorksOf(manager).clear();
    RecordWorks(manager).AddWork(work);
    std::wstring xml = CParser().SaveXml(doc);
    RecordWorks(manager).BuildWorkManagerSection(xml, doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq);
    WorksOf(manager).clear();
    RecordWorks::ParseWorks(xml, &manager, doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq);
    ASSERT_EQ(WorksOf(manager).size(), 1u);
    EXPECT_EQ(WorksOf(manager)[0].trueActions[0].params[0].value, name);

    const PeerVerdict verdict = AskPeers(work);
    EXPECT_EQ(verdict.xmllint, "");
    EXPECT_EQ(verdict.node, "");
    ASSERT_EQ(verdict.run.status, 0) << verdict.run.output;
    EXPECT_NE(verdict.run.output.find("set page." + pellora::codepage::WideToUtf8(name) + " \"1\"\n"),
              std::string::npos)
        << verdict.run.output;
  }
  CDBManager::GetInstance()->m_tempUis.clear();
}

// Tables and columns the service names, whatever they hold, can be chosen in
// the DB action editor, kept by the work editor's check, and reach the
// script as the service spelled them.
TEST_F(TypedTextPeersTest, ServiceNamesOfTablesAndColumns) {
  const std::wstring names[] = {L"Q&A", L"a<b", L"say \"hi\"", L"it's", kCdataEnd};
  std::vector<DBTableInfo> tables;
  for (const std::wstring& name : names) {
    DBTableInfo table;
    table.projectSeq = doc->m_nProjectSeq;
    table.boardSeq = 80 + static_cast<int>(tables.size());
    table.name = pellora::codepage::WideToCp949(name);
    table.columnNames[0] = pellora::codepage::WideToCp949(name);
    table.columnNames[1] = "plain";
    tables.push_back(table);
  }
  CDBManager::GetInstance()->m_tables = tables;
  for (size_t t = 0; t < tables.size(); ++t) {
    const std::wstring& name = names[t];
    SCOPED_TRACE(pellora::codepage::WideToUtf8(name));
    ui.boxes.clear();
    WorksOf(manager).clear();
    DBActionDlg dlg;
    dlg.SetContext(doc->m_nProjectSeq, WORK_ACTION_DB_SELECT, doc->m_nVersionSeq, doc->m_nUISeq);
    dlg.SetSourceLists({L"g1"}, {L"l1"}, {L"Button1.text"});
    dlg.SetScreenSize(1600, 1200);
    dlg.OnInitDialog();
    dlg.m_controls.SetCurSel(DBActionDlg::IDC_TABLE, static_cast<int>(t));
    dlg.OnTableSelChange();
    dlg.m_controls.SetWindowText(DBActionDlg::IDC_ACTION_NAME, L"find");
    dlg.m_controls.SetCurSel(DBActionDlg::RowSourceId(0), WORK_OPERAND_LOCAL);
    dlg.OnSourceTypeSelChange(DBActionDlg::RowSourceId(0));
    dlg.m_controls.SetCurSel(DBActionDlg::RowSourceId(1), WORK_OPERAND_VALUE);
    dlg.m_controls.SetWindowText(DBActionDlg::RowValueId(1), L"v");
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_TRUE(ui.boxes.empty());
    ASSERT_EQ(dlg.GetHead().rfind(name + L"#", 0), 0u) << "the head names the table as the service did";

    // The work that runs the select, and the one that takes its reply into
    // variables: both pass the work editor's check.
    WorkRecord call = ClickWork(*doc, L"Button1", MakeAction(WORK_ACTION_DB_SELECT, dlg.GetHead(), dlg.GetColumnConditions()));
    call.trueActions[1] = workstest::Action(WORK_ACTION_DB_GET_DATA, L"l1", name + L"#" + name, WORK_OPERAND_LOCAL);
    call.trueCount = 2;
    EXPECT_TRUE(AcceptWorkTexts(call));
    EXPECT_TRUE(ui.boxes.empty());
    WorkRecord reply = call;
    reply.seq = 1, reply.name = L"w2", reply.uiType = WORK_SOURCE_DB_RESULT, reply.componentId = LoadLangString(7378);
    reply.eventNumber = ReadXmlInt(std::wstring(works::FieldAt(dlg.GetHead(), L'#', 4)));
    reply.trueActions = {};
    reply.trueCount = 0;
    WorksOf(manager).clear();
    RecordWorks(manager).AddWork(reply);
    RecordWorks(manager).AddWork(call);
    std::wstring xml = CParser().SaveXml(doc);
    RecordWorks(manager).BuildWorkManagerSection(xml, doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq);
    RecordWorks(manager).BuildScriptSection(xml, doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq, L"");
    const std::wstring script = RecordWorks::ExtractSystemScript(xml);
    EXPECT_EQ(script.find(L"]]>"), std::wstring::npos);
    EXPECT_EQ(NodeSyntaxErrors(script), "");
    const ToolOutput run = RunOnStandIns(script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(CallsMade(run.output), (std::vector<std::string>{"api.select"})) << run.output;
    // The request names the column as the service spelled it ("'" as the
    // request writes every one), and the row's data is read from it.
    EXPECT_NE(run.output.find(DbColumnArgument(JsonBody(name), L"<page.l1>")), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("get Button1.onClick#0." + pellora::codepage::WideToUtf8(name) + "\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(script.find(L"page.l1 = (jsonResult.data.length > 0) ? jsonResult.data[0]"), std::wstring::npos)
        << "the reply's first row goes into the variable";
  }
  CDBManager::GetInstance()->m_tables.clear();
}

}  // namespace
