// The screen document on the stand-in service: a screen never saved, an
// edited screen saved with its sections and opened again equal, a screen
// too large for the old job limit, a refused load and a refused save.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "tests/document/document_support.h"
#include "tests/support/NodeCheck.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/ScriptPeers.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToolOutput.h"
#include "tests/support/XmlLint.h"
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

  // The test's screen opened and saved without an edit.
  std::unique_ptr<CVerraneDoc> OpenAndSave() {
    auto doc = Open();
    EXPECT_TRUE(doc->LoadXml());
    EXPECT_TRUE(doc->SaveNotMessageBoxModified());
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
  // The screen is gone from the service, which refuses the save. (A text
  // holding the reply's framing bytes no longer reaches it: those are
  // characters no upload carries.)
  AddComponent(*doc, UI_BUTTON)->Text = L"a\x02z";
  ASSERT_EQ(db->SetUIDelete(app, version, screen, db->m_uis.back().uiNumber), 1) << db->m_nLastError;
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
  // Read as the script's own text: the split "]]>" joined again.
  EXPECT_EQ(RecordWorks::ExtractUserScript(stored), L"if (a[b[0]]>1) say(&apos;&lt;&amp;&gt;&apos;);\r\n");

  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  EXPECT_TRUE(ui.boxes.empty());
  const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
  EXPECT_EQ(WithoutStamp(saved), WithoutStamp(stored));
  EXPECT_EQ(saved.size(), stored.size()) << "the stamp keeps its form";
}

}  // namespace

namespace {

// Uploads the text as another writer would, past the designer's own save.
bool StoreAsIs(int app, int version, int screen, const std::wstring& xml) {
  const std::string ansi = WideToAnsi(xml);
  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_UI_SAVE;
  job.InitParams();
  for (int n : {app, version, screen, kResolution}) job.AddParamInt(n);
  job.AddParamString(ansi.c_str());
  job.AddParamInt(static_cast<int>(ansi.size()));
  return job.DoModal() != -1 && job.m_nResult == 1;
}

// A stored screen as another writer may have left it: a Label, a button
// work that opens an address, and the given SCRIPT section.
std::wstring StoredByAnotherWriter(const std::wstring& script, const std::wstring& labelText = L"hello",
                                   const std::wstring& address = L"http://a") {
  return L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<HEAD>\r\n<VERSION>20250101120000</VERSION>\r\n"
         L"</HEAD>\r\n" +
         script +
         L"<WORKMANAGER>\r\n<WORK seq=\"1\" name=\"open\" description=\"\" uiType=\"0\" componentId=\"Button1\" "
         L"eventNumber=\"0\" eventParam1Type=\"0\" eventParam1=\"\" eventParam2Type=\"0\" eventParam2=\"\" useIf=\"0\">\r\n"
         L"\t<TRUEACTION bUseAction=\"1\" uiActionType=\"9\" useParameter=\"1\">\r\n"
         L"\t\t<PARAM type=\"3\" value=\"" +
         address +
         L"\"/>\r\n\t\t<PARAM type=\"0\" value=\"\"/>\r\n\t</TRUEACTION>\r\n</WORK>\r\n</WORKMANAGER>\r\n"
         L"<UITEMPLATE Width=\"320\" Height=\"480\" BackgroundColor=\"FFFFFF\" FullScreen=\"0\">\r\n"
         L"<BUTTON ID=\"Button1\" x=\"10\" y=\"20\" Width=\"150\" Height=\"35\" Visible=\"1\" Enable=\"1\" Text=\"b\"/>\r\n"
         L"<LABEL ID=\"Label1\" x=\"10\" y=\"80\" Width=\"75\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"" +
         labelText + L"\"/>\r\n</UITEMPLATE>\r\n</VERRANE>\r\n";
}

// Another writer's screen whose work's address holds a character no XML
// reader takes, and the given Label text.
std::wstring StoredWithLosses(const std::wstring& labelText) {
  return StoredByAnotherWriter(L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\n]]>\r\n</SCRIPT>\r\n", labelText,
                               L"http://a&#11;");
}

const std::wstring kLeftOut = L"Characters a screen cannot hold were left out of the saved screen:\n";

// Stored screens in other writers' forms, opened and saved with no edit:
// each keeps its user script's text, and every upload is well-formed.
TEST_F(DocumentServiceTest, AScreenAnotherWriterStoredKeepsItsUserScriptThroughAPlainSave) {
  struct Case {
    const char* what;
    std::wstring stored;
    std::wstring user;
  } cases[] = {
      {"LF line ends only",
       ReplaceIfPresent(StoredByAnotherWriter(L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nfirst();\r\nsecond();\r\n]]>\r\n"
                                              L"</SCRIPT>\r\n"),
                        L"\r\n", L"\n"),
       L"first();\nsecond();\n"},
      {"no break after the CDATA start",
       StoredByAnotherWriter(L"<SCRIPT><![CDATA[//USER_SCRIPT\r\nmine();]]></SCRIPT>\r\n"), L"mine();"},
      {"text and comments between sections",
       StoredByAnotherWriter(L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT \r\na(]]> <![CDATA[1);]]>\r\n<![CDATA[b();]]>"
                             L"<!--note--><![CDATA[c(2 ]]>&lt;<![CDATA[ 3);]]>\r\n</SCRIPT>\r\n"),
       L"a( 1);\r\nb();c(2 < 3);"},
      {"an unclosed split", StoredByAnotherWriter(L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nabc]]><![CDATA[\r\n</SCRIPT>\r\n"),
       L"abc"},
      {"an end tag inside the script",
       StoredByAnotherWriter(L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nshow(\"</SCRIPT>\r\n\");\r\n]]>\r\n</SCRIPT>\r\n"),
       L"show(\"</SCRIPT>\r\n\");\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(*db).clear();
    ui.boxes.clear();
    ASSERT_EQ(RecordWorks(*db).SaveXML(app, version, screen, kResolution, c.stored), 1);
    auto doc = Open();
    ASSERT_TRUE(doc->LoadXml());
    ASSERT_EQ(doc->m_pComponentList->GetCount(), 2);
    ASSERT_TRUE(doc->SaveNotMessageBoxModified());
    EXPECT_TRUE(ui.boxes.empty());
    const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
    EXPECT_EQ(RecordWorks::ExtractUserScript(saved), c.user);
    EXPECT_EQ(XmlLintErrors(saved), "");
    ASSERT_EQ(WorksOf(*db).size(), 1u);
    EXPECT_EQ(WorksOf(*db)[0].trueActions[0].params[0].value, L"http://a");
  }
}

// Characters XML cannot carry that a stored screen holds, in a Label's
// text and in a works value, are left out of the upload; the user is told
// once which component and which work lost what, not again at the next
// save of the same screen.
TEST_F(DocumentServiceTest, CharactersNoXmlCarriesAreLeftOutOfTheSaveAndToldOnce) {
  const std::wstring script = L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nkeep();\r\n]]>\r\n</SCRIPT>\r\n";
  ASSERT_TRUE(StoreAsIs(app, version, screen, StoredByAnotherWriter(script, L"a&#1;b&#xFFFE;", L"http://a&#11;")));
  ASSERT_NE(XmlLintErrors(LoadScreenXml(app, version, screen, kResolution)), "");
  ui.boxes.clear();

  auto doc = Open();
  ASSERT_TRUE(doc->LoadXml());
  EXPECT_TRUE(ui.boxes.empty());
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
  EXPECT_EQ(XmlLintErrors(saved), "");
  EXPECT_NE(saved.find(L"Text=\"ab\""), std::wstring::npos);
  EXPECT_NE(saved.find(L"value=\"http://a\""), std::wstring::npos);
  EXPECT_EQ(RecordWorks::ExtractUserScript(saved), L"keep();\r\n");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text,
            L"Characters a screen cannot hold were left out of the saved screen:\nWORK \"open\": U+000B\n"
            L"Label1: U+0001 U+FFFE");
  doc->SetModifiedFlag(TRUE);
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  EXPECT_EQ(ui.boxes.size(), 1u) << "told once";
}

// Each loss is told once per read of the screen: not again when another
// loss of the same screen ends, and again when another writer stores the
// character anew and the screen is read again.
TEST_F(DocumentServiceTest, EachLossIsToldOncePerReadOfTheScreen) {
  const std::wstring stored = StoredWithLosses(L"a&#1;b");
  const std::wstring both = kLeftOut + L"WORK \"open\": U+000B\nLabel1: U+0001";
  ASSERT_TRUE(StoreAsIs(app, version, screen, stored));
  ui.boxes.clear();
  auto first = OpenAndSave();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, both);
  first->SetModifiedFlag(TRUE);
  ASSERT_TRUE(first->SaveNotMessageBoxModified());
  EXPECT_EQ(ui.boxes.size(), 1u) << "the second save tells nothing new";
  first.reset();

  // Another writer stores the same characters again; the screen is read anew.
  ASSERT_TRUE(StoreAsIs(app, version, screen, stored));
  ui.boxes.clear();
  auto second = OpenAndSave();
  ASSERT_EQ(ui.boxes.size(), 1u) << "a new read tells again";
  EXPECT_EQ(ui.boxes[0].text, both);
}

// When one loss of a screen ends, the others, told already, are not told
// again; a loss the read had not shown yet is told alone.
TEST_F(DocumentServiceTest, TheLossesLeftWhenOneEndsAreNotToldAgain) {
  ASSERT_TRUE(StoreAsIs(app, version, screen, StoredWithLosses(L"a&#1;b")));
  ui.boxes.clear();
  auto doc = OpenAndSave();
  ASSERT_EQ(ui.boxes.size(), 1u);

  // The Label's loss ends; the work's remains.
  CUIComponent* label = doc->m_pComponentList->GetAt(1);
  ASSERT_EQ(label->GetID(), L"Label1");
  label->Text = L"ab";
  doc->SetModifiedFlag(TRUE);
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  EXPECT_EQ(ui.boxes.size(), 1u) << ui.boxes.back().text;

  label->Text = std::wstring(L"a") + L'\x02';
  doc->SetModifiedFlag(TRUE);
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[1].text, kLeftOut + L"Label1: U+0002");
  const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
  EXPECT_EQ(XmlLintErrors(saved), "");
  EXPECT_NE(saved.find(L"Text=\"a\""), std::wstring::npos);
}

// A works editor's save of the open screen shares the read's memory: what
// the screen's save told is not told again. Once the screen is closed, each
// such save reads the screen alone and tells what it leaves out.
// A works editor's save patches the stored screen in place: another
// writer's screen whose lines end in LF takes the new works section whole,
// and its components, works and user script stay.
TEST_F(DocumentServiceTest, AWorksSaveKeepsAScreenWhoseLinesEndInLf) {
  const std::wstring stored = ReplaceIfPresent(
      StoredByAnotherWriter(L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nmine();\r\n]]>\r\n</SCRIPT>\r\n"), L"\r\n", L"\n");
  ASSERT_TRUE(StoreAsIs(app, version, screen, stored));
  ScreenWorksSave save;
  save.projectSeq = app;
  save.versionSeq = version;
  save.uiSeq = screen;
  save.resolution = kResolution;
  ASSERT_TRUE(BeginScreenWorksSave(*db, save));
  ASSERT_TRUE(FinishScreenWorksSave(*db, save));
  const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
  EXPECT_EQ(XmlLintErrors(saved), "");
  EXPECT_EQ(XmlLintString(saved, "count(/VERRANE/WORKMANAGER/WORK)"), L"1");
  EXPECT_EQ(XmlLintString(saved, "count(/VERRANE/UITEMPLATE/*)"), L"2");
  EXPECT_EQ(RecordWorks::ExtractUserScript(saved), L"mine();\n");
}

TEST_F(DocumentServiceTest, AWorksSaveOfTheOpenScreenTellsNothingItsReadTold) {
  ASSERT_TRUE(StoreAsIs(app, version, screen, StoredWithLosses(L"ab")));
  const std::wstring told = kLeftOut + L"WORK \"open\": U+000B";
  const auto worksSave = [&] {
    ScreenWorksSave save;
    save.projectSeq = app;
    save.versionSeq = version;
    save.uiSeq = screen;
    save.resolution = kResolution;
    return BeginScreenWorksSave(*db, save) && FinishScreenWorksSave(*db, save);
  };
  ui.boxes.clear();
  auto doc = OpenAndSave();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, told);
  ASSERT_TRUE(worksSave());
  EXPECT_EQ(ui.boxes.size(), 1u) << ui.boxes.back().text;

  doc.reset();
  ASSERT_TRUE(worksSave());
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[1].text, told);
}

// A stored script with markup between its sections reads, and is saved, as
// an XML reader reads it; one whose section was left open is told when the
// screen opens and is mended at the section's own end. Both through a plain
// save and through an edit and a save, and the saved script parses.
TEST_F(DocumentServiceTest, AStoredUserScriptIsSavedAsAReaderReadIt) {
  struct Case {
    const char* what;
    std::wstring script;
    std::wstring user;
    bool told;
  } cases[] = {
      {"an element between sections",
       L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nvar a = 1;]]><b/><![CDATA[var c = 2;\r\n]]>\r\n</SCRIPT>\r\n",
       L"var a = 1;var c = 2;", false},
      {"text and a comment between sections",
       L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nvar a = ]]>1 &lt; 2<!-- x --><![CDATA[;\r\n]]>\r\n</SCRIPT>\r\n",
       L"var a = 1 < 2;", false},
      {"an open section with an end tag inside",
       L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nvar s = \"a</SCRIPT>b\";\r\n</SCRIPT>\r\n", L"var s = \"a</SCRIPT>b\";",
       true},
      {"an open section after a split", L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nvar x = \"]]]]><![CDATA[>\";\r\n</SCRIPT>\r\n",
       L"var x = \"]]>\";", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(*db).clear();
    ui.boxes.clear();
    const std::wstring stored = StoredByAnotherWriter(c.script);
    ASSERT_TRUE(StoreAsIs(app, version, screen, stored));
    if (!c.told) {
      ASSERT_EQ(XmlLintErrors(stored), "");
      ASSERT_EQ(XmlLintUserScript(stored), c.user);
    }
    auto doc = Open();
    ASSERT_TRUE(doc->LoadXml());
    ASSERT_EQ(doc->m_pComponentList->GetCount(), 2);
    ASSERT_EQ(ui.boxes.size(), c.told ? 1u : 0u);
    if (c.told) EXPECT_EQ(ui.boxes[0].text, LoadLangString(9107));

    ASSERT_TRUE(doc->SaveNotMessageBoxModified());
    std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
    EXPECT_EQ(XmlLintErrors(saved), "");
    EXPECT_EQ(XmlLintUserScript(saved), c.user);
    EXPECT_EQ(NodeSyntaxErrors(XmlLintString(saved, "//SCRIPT")), "");

    AddComponent(*doc, UI_LABEL);
    doc->SetModifiedFlag(TRUE);
    ASSERT_TRUE(doc->SaveNotMessageBoxModified());
    saved = LoadScreenXml(app, version, screen, kResolution);
    EXPECT_EQ(XmlLintErrors(saved), "");
    EXPECT_EQ(XmlLintUserScript(saved), c.user);
    EXPECT_EQ(NodeSyntaxErrors(XmlLintString(saved, "//SCRIPT")), "");
    EXPECT_EQ(ui.boxes.size(), c.told ? 1u : 0u) << "told once, at the open";
    ASSERT_EQ(WorksOf(*db).size(), 1u);
  }
}

// Stored SCRIPT sections no XML reader reads whole: a section never closed,
// with or without the works after it, a "<" that opens no markup, an end tag
// inside an open section, a second SCRIPT. Each screen opens with its
// components and works, told once; a save with no edit is well-formed and
// keeps all of the script, and the screen opens again the same, untold.
TEST_F(DocumentServiceTest, AStoredScriptNoReaderReadsWholeOpensWithEverythingBehindIt) {
  const std::wstring open = L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\n";
  const auto withoutWorks = [](const std::wstring& stored) {
    const size_t from = stored.find(L"<WORKMANAGER>");
    const size_t to = stored.find(L"<UITEMPLATE");
    return stored.substr(0, from) + stored.substr(to);
  };
  struct Case {
    const char* what;
    std::wstring stored;
    std::wstring user;  // as libxml2 reads the saved one
    size_t works;
    std::vector<std::string> calls;  // what the user script calls when it runs
  } cases[] = {
      {"never closed, the works after it", StoredByAnotherWriter(open + L"var a = 1;\r\n"), L"var a = 1;", 1, {}},
      {"never closed, the components after it", withoutWorks(StoredByAnotherWriter(open + L"var a = 1;\r\n")),
       L"var a = 1;", 0, {}},
      {"an end tag in an open section and a \"<\" after it",
       StoredByAnotherWriter(open + L"s = \"</SCRIPT>\"; if (a < b) f();\r\n</SCRIPT>\r\n"),
       L"s = \"</SCRIPT>\"; if (a < b) f();", 1, {"f"}},
      {"\"<\" and \">\" after the sections",
       StoredByAnotherWriter(open + L"var a = 1;]]>if (a < b) x = 1; if (c > d) y = 2;</SCRIPT>\r\n"),
       L"var a = 1;if (a < b) x = 1; if (c > d) y = 2;", 1, {}},
      {"a \"<\" in front of a section",
       StoredByAnotherWriter(open + L"var a = 1;]]> a < b; <![CDATA[var c = 2;\r\n]]>\r\n</SCRIPT>\r\n"),
       L"var a = 1; a < b; var c = 2;", 1, {}},
      {"two SCRIPTs", StoredByAnotherWriter(open + L"first();\r\n]]>\r\n</SCRIPT>\r\n<SCRIPT><![CDATA[second();]]></SCRIPT>\r\n"),
       L"first();\nsecond();", 1, {"first", "second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(*db).clear();
    ui.boxes.clear();
    ASSERT_TRUE(StoreAsIs(app, version, screen, c.stored));
    auto doc = Open();
    ASSERT_TRUE(doc->LoadXml());
    EXPECT_EQ(doc->m_pComponentList->GetCount(), 2);
    EXPECT_EQ(WorksOf(*db).size(), c.works);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, LoadLangString(9107));

    ASSERT_TRUE(doc->SaveNotMessageBoxModified());
    const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
    EXPECT_EQ(XmlLintErrors(saved), "");
    EXPECT_EQ(XmlLintUserScript(saved), c.user);
    EXPECT_EQ(NodeSyntaxErrors(XmlLintString(saved, "//SCRIPT")), "");
    EXPECT_EQ(XmlLintString(saved, "count(//SCRIPT)"), L"1");
    // On the phone's stand-ins the user script runs first, then the work.
    const ToolOutput run = scriptpeers::RunOnStandIns(XmlLintString(saved, "//SCRIPT"));
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> calls = scriptpeers::CallsMade(run.output);
    calls.resize(std::min(calls.size(), c.calls.size()));
    EXPECT_EQ(calls, c.calls) << run.output;
    EXPECT_EQ(scriptpeers::HandlersAssigned(run.output).size(), c.works) << run.output;
    EXPECT_EQ(XmlLintString(saved, "count(/VERRANE/WORKMANAGER/WORK)"), std::to_wstring(c.works));
    EXPECT_EQ(XmlLintString(saved, "count(/VERRANE/UITEMPLATE/*)"), L"2");
    EXPECT_EQ(ui.boxes.size(), 1u) << "told once, at the open";

    WorksOf(*db).clear();
    ui.boxes.clear();
    auto again = Open();
    ASSERT_TRUE(again->LoadXml());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(again->m_pComponentList->GetCount(), 2);
    EXPECT_EQ(WorksOf(*db).size(), c.works);
  }
}

// The works of a stored screen are its WORKMANAGER's own WORK children:
// "<WORK " or a section's tag in the user script, or a work in a comment,
// is none, and a plain save keeps every component and work and adds none.
TEST_F(DocumentServiceTest, TextThatLooksLikeAWorkIsNoWork) {
  const std::wstring commented = L"<!-- <WORK seq=\"5\" name=\"old\"></WORK> -->";
  const std::wstring unended = L"<!-- <WORK seq=\"6\" name=\"older\"> -->";
  auto withScript = [](const std::wstring& user) {
    return StoredByAnotherWriter(L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\n" + user + L"\r\n]]>\r\n</SCRIPT>\r\n");
  };
  auto inSection = [](const std::wstring& comment) {
    return ReplaceIfPresent(StoredByAnotherWriter(L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nkeep();\r\n]]>\r\n</SCRIPT>\r\n"),
                            L"<WORKMANAGER>\r\n", L"<WORKMANAGER>\r\n" + comment + L"\r\n");
  };
  struct Case {
    const char* what;
    std::wstring stored;
  } cases[] = {
      {"a work's start in the script", withScript(L"x = \"<WORK \";")},
      {"a whole start tag in the script", withScript(L"s = \"<WORK seq=\\\"9\\\" name=\\\"x\\\">\";")},
      {"a work in the script", withScript(L"s = '<WORK seq=\"9\" name=\"x\"></WORK>';")},
      {"the sections' tags in the script",
       withScript(L"a = \"<WORKMANAGER>\"; b = \"<UITEMPLATE>\"; c = \"<BUTTON ID='x'/>\"; d = \"</WORKMANAGER>\";")},
      {"a work in a comment before the section", ReplaceIfPresent(withScript(L"keep();"), L"<WORKMANAGER>",
                                                                  commented + L"\r\n<WORKMANAGER>")},
      {"a work in a comment in the section", inSection(commented)},
      {"a work's start in a comment in the section", inSection(unended)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorksOf(*db).clear();
    ui.boxes.clear();
    ASSERT_EQ(XmlLintErrors(c.stored), "");
    ASSERT_TRUE(StoreAsIs(app, version, screen, c.stored));
    auto doc = Open();
    ASSERT_TRUE(doc->LoadXml());
    EXPECT_TRUE(ui.boxes.empty());
    ASSERT_EQ(doc->m_pComponentList->GetCount(), 2);
    ASSERT_EQ(WorksOf(*db).size(), 1u);
    EXPECT_EQ(WorksOf(*db)[0].name, L"open");

    ASSERT_TRUE(doc->SaveNotMessageBoxModified());
    EXPECT_TRUE(ui.boxes.empty());
    const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
    EXPECT_EQ(XmlLintErrors(saved), "");
    EXPECT_EQ(XmlLintUserScript(saved), XmlLintUserScript(c.stored));
    EXPECT_EQ(NodeSyntaxErrors(XmlLintString(saved, "//SCRIPT")), "");
    EXPECT_EQ(XmlLintString(saved, "count(/VERRANE/WORKMANAGER/WORK)"), L"1");
    EXPECT_EQ(XmlLintString(saved, "count(//WORK)"), L"1");
    EXPECT_EQ(XmlLintString(saved, "count(/VERRANE/UITEMPLATE/*)"), L"2");
    ASSERT_EQ(WorksOf(*db).size(), 1u);

    // Opened again, it is the same screen.
    WorksOf(*db).clear();
    auto again = Open();
    ASSERT_TRUE(again->LoadXml());
    EXPECT_EQ(again->m_pComponentList->GetCount(), 2);
    ASSERT_EQ(WorksOf(*db).size(), 1u);
    EXPECT_EQ(WorksOf(*db)[0].trueActions[0].params[0].value, L"http://a");
  }
}

// A stored work in another writer's form (attributes in another order and
// quoting, line breaks in tags, commented-out rows, a PARAM with an end tag)
// opens as the same work as the designer's own form, and a plain save
// stores the same screen as the one saved from that form.
TEST_F(DocumentServiceTest, AWorkInAnotherWritersFormOpensAndSavesAsTheSameWork) {
  const std::wstring script = L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nkeep();\r\n]]>\r\n</SCRIPT>\r\n";
  const std::wstring own = StoredByAnotherWriter(script);
  const size_t workAt = own.find(L"<WORK ");
  const std::wstring workEnd = L"</WORK>\r\n";
  const size_t workTo = own.find(workEnd, workAt);
  ASSERT_NE(workTo, std::wstring::npos);
  std::wstring other = own;
  other.replace(workAt, workTo + workEnd.size() - workAt,
                L"<WORK description='' useIf='0' eventParam2='' eventParam2Type='0' eventParam1=''\r\n"
                L"      eventParam1Type='0' eventNumber='0' componentId='Button1' uiType='0' xname='x' name='open'\r\n"
                L"      seq='1'>\r\n"
                L"  <!-- <TRUEACTION bUseAction=\"1\" uiActionType=\"3\" useParameter=\"0\"/> -->\r\n"
                L"  <TRUEACTION\r\n      useParameter=\"1\" uiActionType=\"9\" bUseAction=\"1\">\r\n"
                L"    <!-- <PARAM type=\"0\" value=\"x\"/> -->\r\n"
                L"    <PARAM value=\"http://a\" type=\"3\"></PARAM>\r\n"
                L"    <PARAM value='' type='0'/>\r\n"
                L"  </TRUEACTION>\r\n"
                L"</WORK>\r\n");
  std::wstring saved[2];
  WorkRecord read[2];
  for (int k = 0; k < 2; ++k) {
    const std::wstring& stored = k == 0 ? own : other;
    SCOPED_TRACE(k == 0 ? "the designer's form" : "another writer's form");
    WorksOf(*db).clear();
    ASSERT_EQ(XmlLintErrors(stored), "");
    ASSERT_TRUE(StoreAsIs(app, version, screen, stored));
    auto doc = Open();
    ASSERT_TRUE(doc->LoadXml());
    ASSERT_EQ(WorksOf(*db).size(), 1u);
    read[k] = WorksOf(*db)[0];
    ASSERT_TRUE(doc->SaveNotMessageBoxModified());
    EXPECT_TRUE(ui.boxes.empty());
    saved[k] = LoadScreenXml(app, version, screen, kResolution);
    EXPECT_EQ(XmlLintErrors(saved[k]), "");
  }
  EXPECT_TRUE(read[1] == read[0]);
  EXPECT_EQ(read[1].name, L"open");
  EXPECT_EQ(read[1].trueCount, 1);
  EXPECT_EQ(read[1].trueActions[0].params[0].value, L"http://a");
  EXPECT_EQ(WithoutStamp(saved[1]), WithoutStamp(saved[0]));
}

// A click work of a button, with one or two actions, as the works section
// stores it.
std::wstring StoredClickWork(int seq, const std::wstring& componentId, const std::wstring& actions) {
  return L"<WORK seq=\"" + std::to_wstring(seq) + L"\" name=\"w" + std::to_wstring(seq) +
         L"\" description=\"\" uiType=\"0\" componentId=\"" + componentId +
         L"\" eventNumber=\"0\" eventParam1Type=\"0\" eventParam1=\"\" eventParam2Type=\"0\" eventParam2=\"\" "
         L"useIf=\"0\">\r\n" +
         actions + L"</WORK>\r\n";
}

std::wstring StoredAction(int type, const std::wstring& first, int secondType = 0, const std::wstring& second = L"") {
  return L"\t<TRUEACTION bUseAction=\"1\" uiActionType=\"" + std::to_wstring(type) +
         L"\" useParameter=\"1\">\r\n\t\t<PARAM type=\"0\" value=\"" + first + L"\"/>\r\n\t\t<PARAM type=\"" +
         std::to_wstring(secondType) + L"\" value=\"" + second + L"\"/>\r\n\t</TRUEACTION>\r\n";
}

// Stored IDs the script cannot name, kept from before the ID row's rule,
// beside Button1, each with a click work; Button1's also sets a text of
// one of them. The open names them once; the plain save's script parses
// and runs Button1's handler with what it does to the others left out;
// every work is saved.
TEST_F(DocumentServiceTest, StoredIdsTheScriptCannotNameAreToldAndLeftOutOfTheScript) {
  const std::wstring ids[] = {L"btn\u2605", L"\uFF11st", L"undefined", L"page"};
  std::wstring works;
  std::wstring buttons;
  int seq = 0;
  for (const std::wstring& id : ids) {
    works += StoredClickWork(seq++, id, StoredAction(WORK_ACTION_EXITAPP, L""));
    buttons += L"<BUTTON ID=\"" + id + L"\" x=\"10\" y=\"" + std::to_wstring(20 + 40 * seq) +
               L"\" Width=\"150\" Height=\"35\" Visible=\"1\" Enable=\"1\" Text=\"b\"/>\r\n";
  }
  works += StoredClickWork(seq++, L"Button1",
                           StoredAction(WORK_ACTION_REFRESH, L"") +
                               StoredAction(WORK_ACTION_SETPROPERTY, ids[0] + L".text", WORK_OPERAND_VALUE, L"x"));
  std::wstring stored = StoredByAnotherWriter(
      L"<SCRIPT>\r\n<![CDATA[\r\nbtn\u2605.onClick = function(data)\r\n{\r\n}\r\n//USER_SCRIPT\r\nuser();\r\n]]>\r\n"
      L"</SCRIPT>\r\n");
  const size_t worksAt = stored.find(L"<WORK ");
  stored.erase(worksAt, stored.find(L"</WORKMANAGER>") - worksAt);
  stored.insert(worksAt, works);
  stored.insert(stored.find(L"<LABEL "), buttons);
  ASSERT_TRUE(StoreAsIs(app, version, screen, stored));

  auto doc = Open();
  ASSERT_TRUE(doc->LoadXml());
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 6);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, FormatLangString(9135, {ids[0] + L"\n" + ids[1] + L"\n" + ids[2] + L"\n" + ids[3]}));
  EXPECT_EQ(RecordWorks(*db).GetWorkCount(app, version, screen), 5);

  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  EXPECT_EQ(ui.boxes.size(), 1u) << "told once";
  const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
  EXPECT_EQ(XmlLintErrors(saved), "");
  RequireTool("node");
  const std::wstring script = RecordWorks::ExtractSystemScript(saved) + RecordWorks::ExtractUserScript(saved);
  EXPECT_EQ(NodeSyntaxErrors(script), "");
  const ToolOutput run = scriptpeers::RunOnStandIns(script);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(scriptpeers::CallsMade(run.output), (std::vector<std::string>{"user", "app.refresh"})) << run.output;

  // Every work is kept, as it was stored.
  CDBManager reread;
  std::wstring copy = saved;
  RecordWorks::ParseWorks(copy, &reread, app, version, screen);
  EXPECT_EQ(RecordWorks(reread).GetWorkCount(app, version, screen), 5);
  for (const std::wstring& id : ids)
    EXPECT_NE(RecordWorks(reread).FindWorkByComponentId(app, version, screen, id), nullptr) << WideToAnsi(id);
  const WorkRecord* button = RecordWorks(reread).FindWorkByComponentId(app, version, screen, L"Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->trueActions[1].params[0].value, ids[0] + L".text");
}

// A works section no XML reader reads whole (the older writer's raw quote
// in a name, a "<" that opens nothing, a second WORKMANAGER) opens with
// every work the older reader gave, is told once, and saves well-formed
// with all of them in one section; the saved screen opens without a word.
TEST_F(DocumentServiceTest, StoredWorksNoReaderReadsWholeAreKeptToldAndSavedWellFormed) {
  const std::wstring second =
      L"<WORKMANAGER>\r\n< \r\n<WORK seq=\"2\" name=\"second\" description=\"5\" screen\" uiType=\"-1\" "
      L"componentId=\"\" eventNumber=\"0\" eventParam1Type=\"0\" eventParam1=\"\" eventParam2Type=\"0\" "
      L"eventParam2=\"\" useIf=\"0\">\r\n</WORK>\r\n</WORKMANAGER>\r\n<UITEMPLATE";
  const std::wstring stored = ReplaceIfPresent(
      ReplaceIfPresent(StoredByAnotherWriter(L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nmine();\r\n]]>\r\n</SCRIPT>\r\n"),
                       L"name=\"open\"", L"name=\"op\"en\""),
      L"<UITEMPLATE", second);
  ASSERT_NE(XmlLintErrors(stored), "");
  ASSERT_TRUE(StoreAsIs(app, version, screen, stored));
  const auto names = [&] {
    std::vector<std::wstring> out;
    for (const WorkRecord& w : WorksOf(*db)) out.push_back(w.name + L"|" + w.description);
    return out;
  };
  const std::vector<std::wstring> expected = {L"op|", L"second|5"};

  auto doc = Open();
  ASSERT_TRUE(doc->LoadXml());
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 2);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(9108));
  EXPECT_EQ(names(), expected);
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
  EXPECT_EQ(XmlLintErrors(saved), "");
  EXPECT_EQ(saved.find(L"<WORKMANAGER>"), saved.rfind(L"<WORKMANAGER>"));
  EXPECT_EQ(XmlLintUserScript(saved), L"mine();");

  WorksOf(*db).clear();
  ui.boxes.clear();
  auto reopened = Open();
  ASSERT_TRUE(reopened->LoadXml());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(names(), expected);
}

// A work of the screen itself as the works section stores it.
std::wstring StoredScreenWork(int seq, int event, const std::wstring& actions) {
  const std::wstring name = event == WORK_SCREEN_CALL_BY_WORK ? L"CallByWork" : L"onLoad";
  return L"<WORK seq=\"" + std::to_wstring(seq) + L"\" name=\"s" + std::to_wstring(seq) +
         L"\" description=\"\" uiType=\"-1\" componentId=\"" + name + L"\" eventNumber=\"" + std::to_wstring(event) +
         L"\" eventParam1Type=\"0\" eventParam1=\"\" eventParam2Type=\"0\" eventParam2=\"\" useIf=\"0\">\r\n" +
         actions + L"</WORK>\r\n";
}

// Buttons named like the screen's events, like the script's own names and
// like a called work's function, each with a click work that says which
// ran; CallByWork's also calls the screen's called work. Beside them the
// screen's own load and called works. On the phone's terms the plain
// save's script throws nothing, runs each click on its own Button and the
// screen's load once; once Gone is deleted its handler is left out, so
// nothing names it, and its work is still saved.
TEST_F(DocumentServiceTest, EveryButtonKeepsItsClickBesideTheScreensOwnWorks) {
  const std::wstring ids[] = {L"onLoad", L"CallByWork", L"data", L"Number", L"Work7", L"type", L"itemText", L"Gone"};
  const auto ran = [](const std::wstring& id) { return StoredAction(WORK_ACTION_SETLV, L"ran", WORK_OPERAND_VALUE, id); };
  std::wstring works;
  std::wstring buttons;
  int seq = 2;  // the stored screen's own Button1 work is 1
  for (const std::wstring& id : ids) {
    std::wstring actions = ran(id);
    if (id == L"CallByWork") actions += StoredAction(WORK_ACTION_CALLBYWORK, L"20");
    works += StoredClickWork(seq++, id, actions);
    buttons += L"<BUTTON ID=\"" + id + L"\" x=\"10\" y=\"" + std::to_wstring(40 * seq) +
               L"\" Width=\"150\" Height=\"35\" Visible=\"1\" Enable=\"1\" Text=\"b\"/>\r\n";
  }
  works += StoredScreenWork(10, WORK_SCREEN_ON_LOAD, StoredAction(WORK_ACTION_CAMERA, L""));
  works += StoredScreenWork(20, WORK_SCREEN_CALL_BY_WORK, StoredAction(WORK_ACTION_ALBUM, L""));
  std::wstring stored = StoredByAnotherWriter(L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\n]]>\r\n</SCRIPT>\r\n");
  stored.insert(stored.find(L"</WORKMANAGER>"), works);
  stored.insert(stored.find(L"<LABEL "), buttons);
  ASSERT_TRUE(StoreAsIs(app, version, screen, stored));
  RequireTool("node");

  auto doc = Open();
  ASSERT_TRUE(doc->LoadXml());
  EXPECT_TRUE(ui.boxes.empty()) << "every ID keeps its handlers: nothing to tell";
  const auto onScreen = [&] {
    std::vector<std::wstring> held;
    for (const CUIComponent* c : doc->m_pComponentList->components) held.push_back(c->ID);
    return held;
  };
  const auto runSaved = [&] {
    const std::wstring saved = LoadScreenXml(app, version, screen, kResolution);
    EXPECT_EQ(XmlLintErrors(saved), "");
    const std::wstring script = RecordWorks::ExtractSystemScript(saved) + RecordWorks::ExtractUserScript(saved);
    EXPECT_EQ(NodeSyntaxErrors(script), "");
    return std::make_pair(saved, scriptpeers::RunOnScreenStandIns(script, onScreen()));
  };
  const auto runs = [](const std::string& said, const std::wstring& id) {
    const std::string needle = "run " + WideToAnsi(id) + ".onClick\nset page.ran \"" + WideToAnsi(id) + "\"\n";
    return said.find(needle) != std::string::npos;
  };
  const auto count = [](const std::vector<std::string>& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
  };

  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  {
    const auto [saved, run] = runSaved();
    ASSERT_EQ(run.status, 0) << run.output;
    for (const std::wstring& id : ids) EXPECT_TRUE(runs(run.output, id)) << WideToAnsi(id) << "\n" << run.output;
    const std::vector<std::string> handlers = scriptpeers::HandlersRun(run.output);
    EXPECT_EQ(count(handlers, "page.onLoad"), 1) << run.output;
    EXPECT_EQ(count(handlers, "Work20"), 1) << run.output;
    EXPECT_EQ(count(scriptpeers::CallsMade(run.output), "app.camera"), 1) << run.output;
    EXPECT_NE(run.output.find("set page.ran \"CallByWork\"\nget app.album\ncall app.album"), std::string::npos)
        << run.output;
  }

  for (CUIComponent* c : doc->m_pComponentList->components) c->selected = c->ID == L"Gone";
  ASSERT_TRUE(doc->m_pComponentList->DeleteSelected());
  doc->SetModifiedFlag(TRUE);
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  const auto [saved, run] = runSaved();
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(RecordWorks::ExtractSystemScript(saved).find(L"Gone"), std::wstring::npos);
  for (const std::wstring& id : ids)
    if (id != L"Gone") EXPECT_TRUE(runs(run.output, id)) << WideToAnsi(id) << "\n" << run.output;
  EXPECT_EQ(count(scriptpeers::HandlersRun(run.output), "page.onLoad"), 1) << run.output;

  // Every work is kept, Gone's too, for a component given its ID again.
  CDBManager reread;
  std::wstring copy = saved;
  RecordWorks::ParseWorks(copy, &reread, app, version, screen);
  EXPECT_EQ(RecordWorks(reread).GetWorkCount(app, version, screen), 11);
  const WorkRecord* gone = RecordWorks(reread).FindWorkByComponentId(app, version, screen, L"Gone");
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->trueActions[0].params[1].value, L"Gone");
}

}  // namespace
