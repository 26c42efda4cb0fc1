// A stored screen whose component IDs the script cannot name (a symbol, a
// wide digit first, a name the script gives a meaning): the screen tells
// which at open and asks for a rename; its saved script parses and runs
// every other handler on stand-ins for the phone's objects; the works
// table keeps and saves every work; a renamed component's handler is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "components/UIComponentType.h"
#include "tests/canvas/PropertyChangesFixture.h"
#include "tests/support/NodeCheck.h"
#include "tests/support/ScriptPeers.h"
#include "tests/support/ToolOutput.h"
#include "tests/support/XmlLint.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"
#include "works/WorkRecord.h"
#include "xml/Parser.h"

namespace {

using namespace propertytest;
using namespace scriptpeers;

const std::wstring kStar = L"btn\u2605";
const std::wstring kWideDigit = L"\uFF11st";
const std::wstring kUnnameable[] = {kStar, kWideDigit, L"undefined", L"page"};

class StoredIdsScriptTest : public PropertyChangesFixture {
 protected:
  void SetUp() override {
    PropertyChangesFixture::SetUp();
    RequireTool("xmllint");
    RequireTool("node");
  }
  void TearDown() override {
    WorksOf(manager).clear();
    PropertyChangesFixture::TearDown();
  }

  WorkRecord Work(int seq, int uiType, const std::wstring& componentId, const WorkAction& action) {
    WorkRecord w;
    w.projectSeq = doc->m_nProjectSeq;
    w.versionSeq = doc->m_nVersionSeq;
    w.uiSeq = doc->m_nUISeq;
    w.seq = seq;
    w.name = L"w" + std::to_wstring(seq);
    w.uiType = uiType;
    w.componentId = componentId;
    workstest::AddTrue(w, action);
    return w;
  }

  // The screen as saved: components, works and the generated script
  // around the user's.
  std::wstring Saved() {
    std::wstring xml = CParser().SaveXml(doc);
    RecordWorks(manager).BuildWorkManagerSection(xml, doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq);
    RecordWorks(manager).BuildScriptSection(xml, doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq,
                                            L"user();\r\n");
    return xml;
  }

  // A stored screen: a button of each unnameable ID and btn1, each with a
  // click work; btn1's also names the unnameable ones, and the screen has
  // a load work.
  std::wstring StoredScreen() {
    int seq = 0;
    for (const std::wstring& id : kUnnameable) {
      Add(UI_BUTTON, id);
      RecordWorks(manager).AddWork(Work(seq++, UI_BUTTON, id, workstest::Action(WORK_ACTION_EXITAPP)));
    }
    Add(UI_BUTTON, L"btn1");
    WorkRecord click = Work(seq++, UI_BUTTON, L"btn1", workstest::Action(WORK_ACTION_REFRESH));
    workstest::AddTrue(click, workstest::Action(WORK_ACTION_SETPROPERTY, kStar + L".text", L"x", 0, WORK_OPERAND_VALUE));
    workstest::AddTrue(click, workstest::Action(WORK_ACTION_POPUP, L"undefined"));
    workstest::AddTrue(click, workstest::Action(WORK_ACTION_SETLV, L"v", kWideDigit + L".text", 0, WORK_OPERAND_COMPONENT));
    workstest::AddTrue(click, workstest::Action(WORK_ACTION_ALBUM));
    RecordWorks(manager).AddWork(click);
    RecordWorks(manager).AddWork(Work(seq++, WORK_SOURCE_SCREEN, L"onLoad", workstest::Action(WORK_ACTION_CAMERA)));
    const std::wstring stored = Saved();
    WorksOf(manager).clear();
    doc->m_pComponentList->DeleteAll();
    return stored;
  }

  // The script of the saved screen, system and user parts, as the phone runs it.
  ToolOutput RunScript(const std::wstring& xml) {
    EXPECT_EQ(XmlLintErrors(xml), "");
    const std::wstring script = RecordWorks::ExtractSystemScript(xml) + RecordWorks::ExtractUserScript(xml);
    EXPECT_EQ(NodeSyntaxErrors(script), "");
    return RunOnStandIns(script);
  }

  int ScreenWorks(CDBManager& record) {
    return RecordWorks(record).GetWorkCount(doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq);
  }

  CUIComponent* Component(const std::wstring& id) {
    for (CUIComponent* c : doc->m_pComponentList->components)
      if (c->ID == id) return c;
    return nullptr;
  }
};

TEST_F(StoredIdsScriptTest, TheOpenNamesThemAndTheScriptRunsEveryOtherHandler) {
  const std::wstring stored = StoredScreen();
  ui.boxes.clear();
  doc->ReadScreenText(stored);
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 5);
  EXPECT_EQ(ScreenWorks(manager), 6);

  ASSERT_EQ(ui.boxes.size(), 1u) << "told once, at open";
  EXPECT_EQ(ui.boxes[0].text, FormatLangString(9135, {std::wstring(kStar + L"\n" + kWideDigit + L"\nundefined\npage")}));

  const std::wstring saved = Saved();
  EXPECT_EQ(ui.boxes.size(), 1u) << "the save tells nothing more";
  const ToolOutput run = RunScript(saved);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(HandlersAssigned(run.output), (std::vector<std::string>{"btn1.onClick", "page.onLoad"})) << run.output;
  EXPECT_EQ(CallsMade(run.output), (std::vector<std::string>{"user", "app.refresh", "app.album", "app.camera"}))
      << run.output;

  // Every work is kept in the table and in the saved screen.
  EXPECT_EQ(ScreenWorks(manager), 6);
  CDBManager reread;
  std::wstring copy = saved;
  RecordWorks::ParseWorks(copy, &reread, doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq);
  EXPECT_EQ(ScreenWorks(reread), 6);
  for (const std::wstring& id : kUnnameable) {
    const WorkRecord* w = RecordWorks(reread).FindWorkByComponentId(doc->m_nProjectSeq, doc->m_nVersionSeq,
                                                                   doc->m_nUISeq, id);
    ASSERT_NE(w, nullptr) << testing::PrintToString(id);
    EXPECT_EQ(w->trueActions[0].uiActionType, WORK_ACTION_EXITAPP);
  }
}

TEST_F(StoredIdsScriptTest, ARenamedComponentsHandlerComesBack) {
  doc->ReadScreenText(StoredScreen());
  CUIComponent* star = Component(kStar);
  ASSERT_NE(star, nullptr);
  Rename(star, L"btnStar");
  ui.boxes.clear();

  const ToolOutput run = RunScript(Saved());
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> handlers = HandlersAssigned(run.output);
  EXPECT_NE(std::find(handlers.begin(), handlers.end(), "btnStar.onClick"), handlers.end()) << run.output;
  EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "btn1.onClick"), 1) << run.output;
  // btn1's statement on the renamed component is back too; the others stay out.
  EXPECT_NE(run.output.find("set btnStar.text \"x\""), std::string::npos) << run.output;
  const std::vector<std::string> calls = CallsMade(run.output);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "app.exit"), 1) << run.output;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "app.refresh"), 1) << run.output;
}

}  // namespace
