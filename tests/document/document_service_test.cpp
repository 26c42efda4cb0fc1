// The screen document on the stand-in service: a screen never saved, an
// edited screen saved with its sections and opened again equal, a screen
// too large for the old job limit, a refused load and a refused save.
#include <gtest/gtest.h>

#include "appbase/LangString.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "tests/document/document_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "works/WorkRecord.h"
#include "xml/DynamicValue.h"

namespace {

using namespace doctest;
using namespace pellora::ui;

const std::wstring kFailed = L"Failed to store data. After a short time, please try again.";

// The screen text with its version stamp blanked: two texts written a
// second apart compare equal.
std::wstring WithoutStamp(std::wstring text) {
  const size_t at = text.find(L"<VERSION>");
  const size_t end = text.find(L"</VERSION>");
  if (at != std::wstring::npos && end != std::wstring::npos) text.erase(at + 9, end - at - 9);
  return text;
}

class DocumentServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const int port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    ASSERT_NE(g_pDBManager, nullptr);
    db = g_pDBManager;
    standin::UseStandIn(*db, port, data.path());
    WorksOf(*db).clear();
    ASSERT_TRUE(standin::SignUpAndIn(*db, "d")) << db->m_nLastError;
    ASSERT_EQ(db->GetResolutionList(), 1) << db->m_nLastError;
    ASSERT_EQ(db->SetProjectCreate(WideToAnsi(L"\uC571"), "d", kResolution), 1) << db->m_nLastError;
    app = db->m_projects.back().projectSeq;
    ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", app, "0.1", "0.1 Version", 0), 1) << db->m_nLastError;
    version = db->m_versions.back().versionSeq;
    ASSERT_EQ(db->SetUICreate("V", WideToAnsi(L"\uD654\uBA74"), "", 0, 0, app, version), 1);
    screen = db->m_uis.back().uiSeq;
  }
  void TearDown() override {
    db->Close();
    WorksOf(*db).clear();
  }

  // A document of the test's screen, opened as the project tree opens one.
  std::unique_ptr<CVerraneDoc> Open(int uiSeq = 0) {
    auto doc = std::make_unique<CVerraneDoc>();
    doc->OnNewDocument();
    doc->SetScreenInfo(0, version, app, uiSeq ? uiSeq : screen, 0, L"0.1", L"\uD654\uBA74");
    CVerraneDoc::ScreenSize size = doc->SetResolution(kResolution);
    doc->m_pComponentList->screenWidth = size.width;
    doc->m_pComponentList->screenHeight = size.height;
    doc->UpdateTitle();
    return doc;
  }

  CDBManager* db = nullptr;
  TempFolder data;
  RecordingUi ui;
  int app = 0, version = 0, screen = 0;
};

TEST_F(DocumentServiceTest, ANeverSavedScreenOpensEmptyAndClosesWithoutAsking) {
  auto doc = Open();
  ASSERT_TRUE(doc->LoadXml());
  EXPECT_EQ(doc->m_nWidth, 320);
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 0);
  EXPECT_TRUE(doc->m_arrLocalVariables.empty());
  EXPECT_EQ(WithoutStamp(doc->m_strSnapshot), WithoutStamp(ScreenText(*doc)));
  EXPECT_NE(doc->m_strSnapshot.find(L"<UITEMPLATE"), std::wstring::npos);
  EXPECT_FALSE(doc->HasUITemplateChanged());
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DocumentServiceTest, AnEditedScreenIsSavedWithItsSectionsAndOpensEqual) {
  // The stored copy holds a user script written by hand.
  auto doc = Open();
  std::wstring first = ScreenText(*doc);
  ASSERT_TRUE(RecordWorks(*db).BuildScriptSection(first, app, version, screen, L"mine();\r\n"));
  ASSERT_EQ(RecordWorks(*db).SaveXML(app, version, screen, kResolution, first), 1);
  ASSERT_TRUE(doc->LoadXml());
  CUIComponent* button = AddComponent(*doc, UI_BUTTON, 10, 20);
  button->Text = L"\uD655\uC778 \"OK\" <&>";
  CUIComponent* list = AddComponent(*doc, UI_LIST, 0, 100);
  CUIComponent* cell = CreateComponent(UI_LABEL, 5, 110, 320, 480);
  ASSERT_TRUE(list->Add(cell, FALSE, doc->m_pComponentList));
  cell->parent = list;
  list->hasChildren = 1;
  cell->Text = L"\uC140";
  doc->m_arrLocalVariables.push_back(new CDynamicValue(L"\uC218", L"String", L"\uAC12 1"));
  EXPECT_TRUE(doc->HasUITemplateChanged());
  doc->SetModifiedFlag(TRUE);

  // A work of the button, made in the works editor before the save.
  WorkRecord work;
  work.projectSeq = app;
  work.versionSeq = version;
  work.uiSeq = screen;
  work.seq = 1;
  work.name = L"\uC791\uC5C5";
  work.componentId = button->GetID();
  RecordWorks(*db).AddWork(work);

  ui.answers = {IDYES};
  ASSERT_TRUE(doc->SaveModified());
  EXPECT_EQ(doc->GetTitle(), L" \uD654\uBA74 - 100% ");
  ASSERT_EQ(ui.boxes.size(), 1u);

  const std::wstring stored = LoadScreenXml(app, version, screen, kResolution);
  const size_t script = stored.find(L"<SCRIPT");
  const size_t works = stored.find(L"<WORKMANAGER");
  ASSERT_NE(script, std::wstring::npos);
  ASSERT_NE(works, std::wstring::npos);
  EXPECT_LT(script, works);
  EXPECT_EQ(RecordWorks::ExtractUserScript(stored), L"mine();\r\n");
  EXPECT_NE(stored.find(L"\uC791\uC5C5"), std::wstring::npos);

  WorksOf(*db).clear();
  auto reopened = Open();
  ASSERT_TRUE(reopened->LoadXml());
  EXPECT_EQ(WithoutStamp(ScreenText(*reopened)), WithoutStamp(ScreenText(*doc)));
  ASSERT_EQ(reopened->m_pComponentList->GetCount(), 2);
  EXPECT_EQ(reopened->m_pComponentList->GetAt(0)->Text, button->Text);
  ASSERT_EQ(reopened->m_pComponentList->GetAt(1)->children.size(), 1u);
  EXPECT_EQ(reopened->m_pComponentList->GetAt(1)->children[0]->Text, L"\uC140");
  ASSERT_EQ(reopened->m_arrLocalVariables.size(), 1u);
  EXPECT_EQ(reopened->m_arrLocalVariables[0]->GetName(), L"\uC218");
  EXPECT_EQ(reopened->m_arrLocalVariables[0]->GetValue(), L"\uAC12 1");
  // The works came back into the table with the load.
  ASSERT_EQ(WorksOf(*db).size(), 1u);
  EXPECT_EQ(WorksOf(*db)[0].name, L"\uC791\uC5C5");
  EXPECT_FALSE(reopened->HasUITemplateChanged());
}

TEST_F(DocumentServiceTest, AScreenOverTheOldJobLimitIsSavedAndReadBackWhole) {
  auto doc = Open();
  ASSERT_TRUE(doc->LoadXml());
  for (int i = 0; i < 400; ++i) {
    CUIComponent* label = AddComponent(*doc, UI_LABEL, i % 300, i % 450);
    label->Text = L"\uD55C\uAE00 \uD14D\uC2A4\uD2B8 " + std::to_wstring(i);
  }
  ASSERT_GT(WideToAnsi(ScreenText(*doc)).size(), 40960u);
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  EXPECT_TRUE(ui.boxes.empty());

  auto reopened = Open();
  ASSERT_TRUE(reopened->LoadXml());
  EXPECT_EQ(reopened->m_pComponentList->GetCount(), 400);
  EXPECT_EQ(WithoutStamp(ScreenText(*reopened)), WithoutStamp(ScreenText(*doc)));
}

TEST_F(DocumentServiceTest, ARefusedLoadShowsTheErrorAndOpensNothing) {
  auto doc = Open(screen + 100000);
  EXPECT_FALSE(doc->LoadXml());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find(L"122"), std::wstring::npos);
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 0);
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(DocumentServiceTest, TextTheServiceCannotKeepIsNotUploadedUntilMended) {
  auto doc = Open();
  ASSERT_TRUE(doc->LoadXml());
  CUIComponent* kept = AddComponent(*doc, UI_LABEL, 10, 20);
  kept->Text = L"\uD55C\uAE00 \u20AC";
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  const std::wstring stored = LoadScreenXml(app, version, screen, kResolution);
  ASSERT_NE(stored.find(L"\uD55C\uAE00 \u20AC"), std::wstring::npos);

  // Set without the grid, as a paste from another program would.
  CUIComponent* pasted = AddComponent(*doc, UI_LABEL, 10, 80);
  pasted->Text = L"smile \U0001F600 caf\u00E9 \U0001F600";
  doc->SetModifiedFlag(TRUE);
  EXPECT_FALSE(doc->SaveNotMessageBoxModified());
  ASSERT_EQ(ui.boxes.size(), 1u);
  const std::wstring message = ui.boxes[0].text;
  EXPECT_EQ(message.rfind(LoadLangString(8148).substr(0, 20), 0), 0u) << message;
  EXPECT_NE(message.find(pasted->GetID() + L": \U0001F600 \u00E9"), std::wstring::npos) << message;
  EXPECT_EQ(message.find(kept->GetID() + L":"), std::wstring::npos) << message;
  EXPECT_EQ(LoadScreenXml(app, version, screen, kResolution), stored);
  EXPECT_TRUE(doc->IsModified());

  // Closing asks, and Yes is refused the same way: the screen stays open.
  ui.answers = {IDYES};
  EXPECT_FALSE(doc->SaveModified());
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[2].text, message);
  EXPECT_TRUE(doc->IsModified());

  pasted->Text = L"smile";
  EXPECT_TRUE(doc->SaveNotMessageBoxModified());
  EXPECT_EQ(ui.boxes.size(), 3u);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_NE(LoadScreenXml(app, version, screen, kResolution).find(L"Text=\"smile\""), std::wstring::npos);
}

TEST_F(DocumentServiceTest, TwoSavesOfAScreenWhoseWorksHaveKoreanNamesListEachWorkOnce) {
  auto doc = Open();
  ASSERT_TRUE(doc->LoadXml());
  CUIComponent* button = AddComponent(*doc, UI_BUTTON, 10, 20);
  WorkRecord onLoad;
  onLoad.projectSeq = app;
  onLoad.versionSeq = version;
  onLoad.uiSeq = screen;
  onLoad.seq = 0;
  onLoad.name = L"\uD654\uBA74 \uC5F4\uAE30 \u4E00\u4E01";
  onLoad.uiType = WORK_SOURCE_SCREEN;
  onLoad.componentId = L"onLoad";
  WorkRecord click = onLoad;
  click.seq = 1;
  click.name = L"\uB204\uB974\uAE30 \u20AC";
  click.uiType = UI_BUTTON;
  click.componentId = button->GetID();
  RecordWorks(*db).AddWork(onLoad);
  RecordWorks(*db).AddWork(click);

  auto countIn = [](const std::wstring& text, const std::wstring& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + what.size())) ++n;
    return n;
  };
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    button->Text = L"\uD655\uC778 " + std::to_wstring(save);
    ASSERT_TRUE(doc->SaveNotMessageBoxModified());
    // Choosing the screen again reads its works back into the table.
    const std::wstring stored = LoadScreenXml(app, version, screen, kResolution);
    std::wstring read = stored;
    RecordWorks::ParseWorks(read, db, app, version, screen);
    EXPECT_EQ(RecordWorks(*db).GetWorkCount(app, version, screen), 2);
    EXPECT_EQ(countIn(stored, L"<WORK "), 2);
    EXPECT_EQ(countIn(stored, L"name=\"" + onLoad.name + L"\""), 1);
    EXPECT_EQ(countIn(stored, L"name=\"" + click.name + L"\""), 1);
    const size_t script = stored.find(L"<SCRIPT>");
    ASSERT_NE(script, std::wstring::npos);
    const std::wstring scriptSection = stored.substr(script, stored.find(L"</SCRIPT>") - script);
    EXPECT_EQ(countIn(scriptSection, L"page.onLoad = function()"), 1);
  }
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DocumentServiceTest, ARefusedSaveKeepsTheMarkAndTellsTheUser) {
  auto doc = Open();
  ASSERT_TRUE(doc->LoadXml());
  // The service refuses a document holding its framing bytes.
  AddComponent(*doc, UI_BUTTON)->Text = L"a\x02z";
  doc->SetModifiedFlag(TRUE);
  ui.answers = {IDYES};
  EXPECT_FALSE(doc->SaveModified());
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[1].text, kFailed);
  EXPECT_EQ(doc->GetTitle(), L" \uD654\uBA74 - 100% *");
  EXPECT_EQ(LoadScreenXml(app, version, screen, kResolution), L"");

  // A later close asks again.
  ui.answers = {IDNO};
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_EQ(ui.boxes.size(), 3u);
  EXPECT_FALSE(doc->IsModified());
}

// A screen stored with the characters a screen can hold only escaped, as
// the designer and the works editor store them, written by hand: the
// attribute escapes with "@quot;" and the doubled ones, a backslash, a TAB,
// a line break as "&amp;#10;", Korean, work texts kept as they stand (XML
// references included), and a user script whose "]]>" is split across two
// CDATA sections. It opens showing the texts and, saved with nothing
// changed, goes back to the service byte for byte but for the version
// stamp, which every save renews with its own time.
TEST_F(DocumentServiceTest, AStoredScreenWithEscapedCharactersOpensAndSavesBackUnchanged) {
  const std::wstring userScript =
      L"if (a[b[0]]]]><![CDATA[>1) say(&apos;&lt;&amp;&gt;&apos;);\r\n";
  const std::wstring stored =
      L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
      L"<VERRANE>\r\n"
      L"<HEAD>\r\n"
      L"<VERSION>20250101120000</VERSION>\r\n"
      L"</HEAD>\r\n"
      L"<SCRIPT>\r\n"
      L"<![CDATA[\r\n"
      L"Button1.onClick = function(data)\r\n"
      L"{\r\n"
      L"\tapp.exit();\r\n"
      L"}\r\n"
      L"\r\n"
      L"//USER_SCRIPT\r\n" +
      userScript +
      L"]]>\r\n"
      L"</SCRIPT>\r\n"
      L"<WORKMANAGER>\r\n"
      L"<WORK seq=\"1\" name=\"\uC791\uC5C5 &quot;1&quot; &lt;&amp;&gt;\" description=\"\uC124\uBA85&#10;\uB458\" "
      L"uiType=\"0\" componentId=\"Button1\" eventNumber=\"0\" eventParam1Type=\"0\" eventParam1=\"\" "
      L"eventParam2Type=\"0\" eventParam2=\"\" useIf=\"0\" errTrace=\"Button1.onClick = function(data)\">\r\n"
      L"\t<TRUEACTION bUseAction=\"0\" uiActionType=\"3\" useParameter=\"0\">\r\n"
      L"\t\t<PARAM type=\"0\" value=\"\"/>\r\n"
      L"\t\t<PARAM type=\"0\" value=\"\"/>\r\n"
      L"\t</TRUEACTION>\r\n"
      L"\r\n"
      L"</WORK>\r\n"
      L"\r\n"
      L"</WORKMANAGER>\r\n"
      L"<UITEMPLATE Width=\"320\" Height=\"480\" BackgroundColor=\"FFFFFF\" FullScreen=\"0\">\r\n"
      L"<BUTTON ID=\"Button1\" x=\"10\" y=\"20\" Width=\"150\" Height=\"35\" Visible=\"1\" Enable=\"1\" "
      L"Text=\"say @quot;hi@quot; C:\\dir &amp;lt;b&amp;gt; Tom &amp; Jerry it&amp;apos;s&amp;#10;\uB458\uC9F8 \uC904\" "
      L"ImageSeq=\"-1\" HighlightedImageSeq=\"-1\" disableImageSeq=\"-1\" FontColor=\"808080\" FontSize=\"16\"/>\r\n"
      L"<LABEL ID=\"Label1\" x=\"10\" y=\"80\" Width=\"75\" Height=\"30\" Visible=\"1\" Enable=\"1\" "
      L"Text=\"\uD55C\uAE00\t\uAC12\" HorizontalTextAlign=\"1\" VerticalTextAlign=\"1\" FontColor=\"808080\" "
      L"FontSize=\"16\" BackgroundMode=\"1\" BackgroundColor=\"FFFFFF\" ScrollBar=\"0\" ImageSeq=\"-1\" "
      L"MultiLine=\"0\" ellipsize=\"0\" marquee=\"0\"/>\r\n"
      L"</UITEMPLATE>\r\n"
      L"</VERRANE>\r\n";
  ASSERT_EQ(RecordWorks(*db).SaveXML(app, version, screen, kResolution, stored), 1);
  ASSERT_EQ(LoadScreenXml(app, version, screen, kResolution), stored);

  auto doc = Open();
  ASSERT_TRUE(doc->LoadXml());
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 2);
  EXPECT_EQ(doc->m_pComponentList->GetAt(0)->GetID(), L"Button1");
  EXPECT_EQ(doc->m_pComponentList->GetAt(0)->Text,
            L"say \"hi\" C:\\dir <b> Tom & Jerry it's\\n\uB458\uC9F8 \uC904");
  EXPECT_EQ(doc->m_pComponentList->GetAt(1)->Text, L"\uD55C\uAE00\t\uAC12");
  // Work texts are kept as they stand, references and all.
  ASSERT_EQ(WorksOf(*db).size(), 1u);
  EXPECT_EQ(WorksOf(*db)[0].name, L"\uC791\uC5C5 &quot;1&quot; &lt;&amp;&gt;");
  EXPECT_EQ(WorksOf(*db)[0].description, L"\uC124\uBA85&#10;\uB458");
  EXPECT_EQ(WorksOf(*db)[0].trueActions[0].uiActionType, WORK_ACTION_EXITAPP);
  EXPECT_EQ(RecordWorks::ExtractUserScript(stored), userScript);

  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  EXPECT_TRUE(ui.boxes.empty());
  const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
  EXPECT_EQ(WithoutStamp(saved), WithoutStamp(stored));
  EXPECT_EQ(saved.size(), stored.size()) << "the stamp keeps its form";
}

}  // namespace
