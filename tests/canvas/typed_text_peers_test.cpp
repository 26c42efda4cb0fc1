// Typed texts through the ID row and the DB action editor's column values:
// each is refused with a message naming what is wrong and where, or stored;
// a stored one is saved into a screen document that libxml2 reads as
// well-formed and whose generated script node parses and, run with
// stand-ins for the phone's objects, calls only what the works ask for.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sstream>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "platform/codepage.h"
#include "tests/canvas/PropertyChangesFixture.h"
#include "tests/works/works_support.h"
#include "works/DBActionDlg.h"
#include "works/RecordWorks.h"
#include "works/WorkRecord.h"
#include "xml/Parser.h"

namespace {

using namespace propertytest;
namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;
  std::string output;
};

// The command with its output, both streams, kept for the failure message.
ToolRun Run(const std::string& command, const fs::path& log) {
  ToolRun run;
  run.status = std::system((command + " >" + log.string() + " 2>&1").c_str());
  std::ifstream in(log);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

class PeerFiles {
 public:
  PeerFiles() : m_dir(fs::temp_directory_path() / ("pellora_peers_" + std::to_string(::getpid()))) {
    fs::create_directories(m_dir);
  }
  ~PeerFiles() {
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
  }
  fs::path Write(const std::string& name, const std::wstring& text) const {
    const fs::path path = m_dir / name;
    std::ofstream(path, std::ios::binary) << pellora::codepage::WideToUtf8(text);
    return path;
  }
  ToolRun Check(const std::string& tool, const fs::path& file) const {
    return Run(tool + " " + file.string(), m_dir / "log.txt");
  }

 private:
  fs::path m_dir;
};

// The peers are part of the check: without them it cannot pass.
void RequireTool(const std::string& tool) {
  const int status = std::system(("command -v " + tool + " >/dev/null 2>&1").c_str());
  ASSERT_EQ(status, 0) << tool << " is not installed; tools/setup.sh installs it (libxml2-utils, nodejs)";
}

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

WorkAction MakeAction(int type, const std::wstring& first, const std::wstring& second) {
  return workstest::Action(type, first, second, WORK_OPERAND_VALUE, WORK_OPERAND_VALUE);
}

const std::wstring kLong(40 * 1024, L'x');

// The names of the calls the script made on the stand-ins, in order, from
// the harness's "call <path> <args>" lines.
std::vector<std::string> CallsMade(const std::string& said) {
  std::vector<std::string> calls;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("call ", 0) == 0) calls.push_back(line.substr(5, line.find(' ', 5) - 5));
  return calls;
}

// The text a DB call carries for a column typed with value: the phone's
// request, each "'" written as the script writes it, as the harness
// prints it (JSON, so only a quote or a backslash would be escaped).
std::string DbColumnArgument(const std::wstring& column, const std::wstring& value) {
  std::wstring carried;
  for (const wchar_t c : value) carried += c == L'\'' ? std::wstring(L"&apos;") : std::wstring(1, c);
  return pellora::codepage::WideToUtf8(L"{&apos;" + column + L"&apos;:&apos;" + carried + L"&apos;}");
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
    ToolRun xmllint;
    ToolRun node;
    ToolRun run;  // the generated script run with stand-ins, every handler invoked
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
    EXPECT_NE(xml.find(work.componentId + L".onClick = function(data)"), std::wstring::npos);
    PeerVerdict verdict;
    verdict.xmllint = files.Check("xmllint --noout", files.Write("screen.xml", xml));
    const fs::path script = files.Write("script.js", RecordWorks::ExtractSystemScript(xml));
    verdict.node = files.Check("node --check", script);
    verdict.run = files.Check("node " PELLORA_SOURCE_DIR "/tests/canvas/script_calls_harness.js", script);
    return verdict;
  }
  // Both peers accept the screen, and its handlers make exactly the calls
  // named, in order; argument, when given, is among what they were given.
  void ExpectPeersAccept(const WorkRecord& work, const std::vector<std::string>& calls,
                         const std::string& argument = "") {
    const PeerVerdict verdict = AskPeers(work);
    EXPECT_EQ(verdict.xmllint.status, 0) << verdict.xmllint.output;
    EXPECT_EQ(verdict.node.status, 0) << verdict.node.output;
    ASSERT_EQ(verdict.run.status, 0) << verdict.run.output;
    EXPECT_EQ(CallsMade(verdict.run.output), calls) << verdict.run.output;
    if (!argument.empty()) EXPECT_NE(verdict.run.output.find(argument), std::string::npos) << verdict.run.output;
  }

  PeerFiles files;
};

TEST_F(TypedTextPeersTest, IdRow) {
  const std::wstring digit = LoadLangString(9080);
  const std::wstring reserved = LoadLangString(9081);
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
  const std::wstring text = LoadLangString(9083);
  struct Case {
    std::wstring typed;
    std::wstring message;  // "" stored
    std::wstring named;
  };
  const Case cases[] = {
      {L"\"", character, L"\""},
      {L"say \"hi\"", character, L"\""},
      {L"\"+app.exit()+\"", character, L"\""},
      {L"\\", character, L"\\"},
      {L"C:\\dir", character, L":"},
      {L"a\\nb", character, L"\\"},
      {L"]]>", text, L"]]>"},
      {L"a]]>b", text, L"]]>"},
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
                      {"api.update"}, DbColumnArgument(L"age", c.typed));
  }
}

// What the rules refuse, written past the editors, is what the peers find
// broken: the checks above would see it.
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
      {L"1st", MakeAction(WORK_ACTION_EXITAPP, L"", L""), false, true},
      {L"function", MakeAction(WORK_ACTION_EXITAPP, L"", L""), false, true},
      // The works section writes a DB action's texts with references: only
      // the script still breaks.
      {L"Button1", update(L"say \"hi\""), false, true},
      {L"Button1", update(L"a\\"), false, true},
      {L"Button1", update(L"a]]>b"), true, false},  // the section ends early; the script itself parses
      {L"Button1", update(L"a<b"), false, false},
      {L"Button1", update(L"a&b"), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pellora::codepage::WideToUtf8(c.componentId + L" " + c.action.params[1].value));
    const PeerVerdict verdict = AskPeers(ClickWork(*doc, c.componentId, c.action));
    EXPECT_EQ(verdict.xmllint.status != 0, c.xmlBroken) << verdict.xmllint.output;
    EXPECT_EQ(verdict.node.status != 0, c.scriptBroken) << verdict.node.output;
  }
}

// A value that bends the script's string, written past the editor, is
// seen by the run: the script parses, yet calls what no action asked for.
TEST_F(TypedTextPeersTest, TheRunSeesACallNoActionAskedFor) {
  const WorkAction update =
      MakeAction(WORK_ACTION_DB_UPDATE, L"members#71#up#100", L"name:3:\"+app.exit()+\":1");
  const PeerVerdict verdict = AskPeers(ClickWork(*doc, L"Button1", update));
  EXPECT_EQ(verdict.node.status, 0) << verdict.node.output;
  ASSERT_EQ(verdict.run.status, 0) << verdict.run.output;
  EXPECT_EQ(CallsMade(verdict.run.output), (std::vector<std::string>{"app.exit", "app.exit", "api.update"}))
      << verdict.run.output;
}

}  // namespace
