// Templates without a service: the package and descriptor a screen gives,
// the descriptor read back, new names and the number rewrite, the remapping
// of applied works, and whole applications and rollbacks on a scripted
// service (order and slots of the jobs, what a failure undoes).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "appbase/AppGlobals.h"
#include "appbase/CheckedFormat.h"
#include "components/UIButtons.h"
#include "components/UIComponentList.h"
#include "components/UIList.h"
#include "components/UIMedia.h"
#include "platform/text/TextFunctions.h"
#include "document/TemplateDescriptor.h"
#include "platform/olvlog.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "tests/document/document_support.h"
#include "tests/document/template_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempFolder.h"
#include "works/RecordWorks.h"
#include "works/WorkRecord.h"
#include "xml/Parser.h"
#include "xml/ScreenXmlValues.h"

namespace {

using namespace doctest;

// The app, version and screen a template is applied to, kept apart from the published screen's
// kApp, kVersion and kScreen.
constexpr int kOtherApp = 44;
constexpr int kOtherVersion = 55;
constexpr int kOtherScreen = 66;

// Builds an action from two (type, value) parameters. Both types default to 3, and the action is
// in use unless used is 0.
WorkAction Action(int type, std::wstring first, std::wstring second = L"", int firstType = 3, int secondType = 3,
                  BYTE used = 1) {
  WorkAction action;
  action.bUseAction = used;
  action.uiActionType = type;
  action.useParameter = 1;
  action.params[0] = {firstType, std::move(first)};
  action.params[1] = {secondType, std::move(second)};
  return action;
}

// Copies the given actions into the record's fixed arrays and sets each count from its vector.
// Both event parameters get type 3 unless a test changes them.
WorkRecord Work(int app, int version, int screen, int seq, std::wstring name, int uiType, std::wstring componentId,
                std::vector<WorkAction> trueActions, std::vector<WorkAction> falseActions = {}) {
  WorkRecord work;
  work.projectSeq = app;
  work.versionSeq = version;
  work.uiSeq = screen;
  work.seq = seq;
  work.name = std::move(name);
  work.uiType = uiType;
  work.componentId = std::move(componentId);
  work.eventParam1Type = 3;
  work.eventParam2Type = 3;
  work.trueCount = static_cast<int>(trueActions.size());
  for (size_t i = 0; i < trueActions.size(); ++i) work.trueActions[i] = trueActions[i];
  work.falseCount = static_cast<int>(falseActions.size());
  for (size_t i = 0; i < falseActions.size(); ++i) work.falseActions[i] = falseActions[i];
  return work;
}

// Kind "V" is the only kind these tests give a live screen; the remap test sets "F" for a folder.
DBUIInfo Screen(int app, int version, int uiSeq, int number, const char* name, const char* description = "") {
  DBUIInfo ui;
  ui.projectSeq = app;
  ui.versionSeq = version;
  ui.uiSeq = uiSeq;
  ui.uiNumber = number;
  ui.name = name;
  ui.description = description;
  ui.kind = "V";
  return ui;
}

// Reads the whole file into one string of bytes.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The screen text from its components on: the HEAD's time stamp left out.
std::wstring Components(CVerraneDoc& doc) {
  // A text with no UITEMPLATE is returned whole.
  const std::wstring text = ScreenText(doc);
  const size_t at = text.find(L"<UITEMPLATE");
  return at == std::wstring::npos ? text : text.substr(at);
}

// The text with its VERSION stamp blanked: two texts written a second
// apart compare equal.
std::string WithoutStamp(std::string text) {
  // 9 is the length of "<VERSION>". Only the text between the tags is removed, and only for the
  // first pair: "<VERSION>1.2</VERSION>" becomes "<VERSION></VERSION>".
  const size_t at = text.find("<VERSION>");
  const size_t end = text.find("</VERSION>");
  if (at != std::string::npos && end != std::string::npos && end > at) text.erase(at + 9, end - at - 9);
  return text;
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  // Each search resumes after the previous match, so matches never overlap: "aaa" holds "aa" once.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// The exact descriptor PublishedScreen must give. The two Images share picture 12 and give a
// single ImageSeq entry, while the Button's second picture 12 and the CheckBox's picture 13 each
// give their own entry. It then lists pages 7 and 8, the two variables, the work called by
// another, the Orders table with its columns, and the user script. The reader test gets &#40; back
// as a double quote and &#39; as an apostrophe.
const std::wstring kGoldenDescriptor =
    L"<TEMPLATE>\r\n"
    L"\t<RESOURCE type=\"1\" nResourceNumber=\"12\" szProperty=\" ImageSeq=&#40;12&#40;\" szName=\"logo\" "
    L"szFileName=\"logo.png\" />\r\n"
    L"\t<RESOURCE type=\"1\" nResourceNumber=\"12\" szProperty=\" HighlightedImageSeq=&#40;12&#40;\" szName=\"logo\" "
    L"szFileName=\"logo.png\" />\r\n"
    L"\t<RESOURCE type=\"1\" nResourceNumber=\"13\" szProperty=\" checkedImageSeq=&#40;13&#40;\" szName=\"tick\" "
    L"szFileName=\"tick.jpg\" />\r\n"
    L"\t<PAGE pageNumber=\"7\" pageName=\"Detail\" pageDescription=\"it&#39;s &#40;big&#40;\" />\r\n"
    L"\t<PAGE pageNumber=\"8\" pageName=\"ListDetail\" pageDescription=\"\" />\r\n"
    L"\t<GLOBAL_VARIABLE name=\"count\" type=\"String\" value=\"0\" />\r\n"
    L"\t<GLOBAL_VARIABLE name=\"result\" type=\"String\" value=\"r\" />\r\n"
    L"\t<WORK seq=\"2\" name=\"helper\" />\r\n"
    L"\t<TABLE name=\"Orders\" boardSeq=\"5\" >\r\n"
    L"\t\t<COLUMN name=\"name\" type=\"Text\" />\r\n"
    L"\t\t<COLUMN name=\"qty\" type=\"Number\" />\r\n"
    L"\t</TABLE>\r\n"
    L"\t<USER_SCRIPT>\r\nalert('hi');\r\n\r\n\t</USER_SCRIPT>\r\n"
    L"</TEMPLATE>";

// The stored copy that the first UI load returns. Its script after the //USER_SCRIPT mark becomes
// the descriptor's USER_SCRIPT.
const std::wstring kStoredWithScript =
    L"<VERRANE><HEAD></HEAD>\r\n<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nalert('hi');\r\n]]>\r\n</SCRIPT>\r\n</VERRANE>";

class TemplateTest : public ::testing::Test {
 protected:
  // The test reuses the global manager and clears its lists, so no case sees rows left by another.
  void SetUp() override {
    ASSERT_NE(g_pDBManager, nullptr);
    db = g_pDBManager;
    Reset();
    // The temp path points at this case's folder, so downloads and cleanup touch only that folder;
    // TearDown restores the saved path.
    savedTemp = g_strTempPath;
    g_strTempPath = AnsiToWide(temp.path());
    // Constructing the service registers it as the template service.
    service = std::make_unique<ScriptedTemplateService>(*db, temp.path());
  }
  void TearDown() override {
    // Destroying the service unregisters it before the temp path and lists are restored.
    service.reset();
    g_strTempPath = savedTemp;
    Reset();
  }
  // Clears every list the template code reads or fills, the works included.
  void Reset() {
    WorksOf(*db).clear();
    db->m_images.clear();
    db->m_videos.clear();
    db->m_uis.clear();
    db->m_tables.clear();
    db->m_globalVariables.clear();
    db->m_templateResources.clear();
    db->m_templateUseTables.clear();
  }

  // The published screen: pictures through three attributes, a List on a
  // table, works that move to pages, call works, set and read variables and
  // change the table, a detail view behind the List's work.
  std::unique_ptr<CVerraneDoc> PublishedScreen() {
    auto doc = NewScreenDocument();
    // Both Images use picture 12. The Button and CheckBox have ImageSeq -1, so only their second
    // pictures, 12 and 13, count.
    CUIComponent* first = AddComponent(*doc, UI_IMAGE);
    first->ImageSeq = 12;
    CUIComponent* second = AddComponent(*doc, UI_IMAGE, 50, 50);
    second->ImageSeq = 12;
    CUIComponent* button = AddComponent(*doc, UI_BUTTON, 80, 80);
    button->ImageSeq = -1;
    button->secondImageSeq = 12;
    CUIComponent* check = AddComponent(*doc, UI_CHECKBOX, 100, 100);
    check->ImageSeq = -1;
    check->secondImageSeq = 13;
    CUIComponent* list = AddComponent(*doc, UI_LIST, 10, 200);
    list->ImageSeq = -1;
    // The List reads board 5, the Orders table added below.
    static_cast<CUIList*>(list)->boardSeq = 5;

    // Pictures 12 and 13 are resources 101 and 102, which the publish sends as /cache/11/101 and
    // /cache/11/102.
    db->m_images.push_back({101, 12, "logo", "", "/files/logo.png", {}});
    db->m_images.push_back({102, 13, "tick", "", "/f/tick.jpg", {}});
    // Pages 7 and 8 are the targets of the works' page moves. Screen 80 has a stored detail view.
    db->m_uis.push_back(Screen(kApp, kVersion, kScreen, 3, "Main"));
    db->m_uis.push_back(Screen(kApp, kVersion, 70, 7, "Detail", "it's \"big\""));
    db->m_uis.push_back(Screen(kApp, kVersion, 80, 8, "ListDetail"));
    // These two variables are the descriptor's GLOBAL_VARIABLE entries.
    db->m_globalVariables = {{"String", "count", "0"}, {"String", "result", "r"}};
    DBTableInfo orders;
    orders.projectSeq = kApp;
    orders.boardSeq = 5;
    orders.name = "Orders";
    db->m_tables.push_back(orders);
    // The columns the service returns for board 5, which become the descriptor's COLUMN lines.
    service->boardColumns[5] = {{L"name", L"qty"}, {L"Text", L"Number"}};
    service->storedScreen = kStoredWithScript;
    // Screen 80's stored text is the detail view packed after its page name, ListDetail.
    service->storedScreens[80] = L"<DETAIL/>";

    // onLoad moves to page 7, sets count and changes Orders on board 5; its false branch also uses
    // count.
    WorksOf(*db).push_back(Work(kApp, kVersion, kScreen, 1, L"onLoad", WORK_SOURCE_SCREEN, L"",
                               {Action(1, L"7"), Action(7, L"count", L"1", 0, 3),
                                Action(18, L"Orders#5#x#0", L"name:0:user:1#qty:3:2:1")},
                               {Action(2, L"a", L"count", 3, 0)}));
    // Called by name through CallByWork; it becomes the descriptor's WORK seq 2.
    WorksOf(*db).push_back(Work(kApp, kVersion, kScreen, 2, L"helper", WORK_SOURCE_SCREEN, L"CallByWork",
                               {Action(1, L"7")}));
    // A DB result work whose first event parameter names the variable result.
    WorkRecord result = Work(kApp, kVersion, kScreen, 3, L"dbResult", WORK_SOURCE_DB_RESULT, L"", {});
    result.eventParam1Type = 0;
    result.eventParam1 = L"result";
    result.eventParam2Type = 1;
    result.eventParam2 = L"local";
    WorksOf(*db).push_back(result);
    // The List's work moves to page 8, and that page, ListDetail, is the detail view the package
    // carries.
    WorksOf(*db).push_back(Work(kApp, kVersion, kScreen, 4, L"listClick", UI_LIST, L"LIST_1", {Action(1, L"8")}));
    // Another screen's work is none of this template's.
    WorksOf(*db).push_back(Work(kApp, kVersion, 99, 5, L"other", WORK_SOURCE_SCREEN, L"CallByWork", {Action(1, L"9")}));
    return doc;
  }

  // The published screen, with nothing left of an earlier case.
  std::unique_ptr<CVerraneDoc> FreshPublishedScreen() {
    // Jobs and message boxes are cleared too, so counts and box indexes start from zero in each
    // loop case.
    Reset();
    service->jobs.clear();
    ui.boxes.clear();
    return PublishedScreen();
  }

  // The package the published screen gives.
  std::string Publish() {
    // Returns the second slot of the first data save; at() throws if that save sent fewer than two
    // slots.
    auto doc = PublishedScreen();
    doc->SaveTemplate(777);
    return service->Slots(DBREQ_TEMPLATE_DATA_SAVE).at(1);
  }

  // The other app where the template is applied: it has a screen named
  // Detail, a variable named count and a table named Orders.
  std::unique_ptr<CVerraneDoc> TargetScreen() {
    // The counters go back to their defaults, so every case creates the same numbers: pictures
    // from 40 (seq 940), screens from 60 (seq 360) and boards from 70.
    Reset();
    service->jobs.clear();
    auto doc = NewScreenDocument(L"Target");
    // Places the document in the other app, version and screen.
    doc->SetScreenInfo(0, kOtherVersion, kOtherApp, kOtherScreen, 0, L"0.1", L"Target");
    // One label, so the target's screen text differs from the template's.
    AddComponent(*doc, UI_LABEL);
    db->m_uis.push_back(Screen(kOtherApp, kOtherVersion, kOtherScreen, 1, "Target"));
    // Detail already exists in this version, so the template's Detail page is created as Detail1.
    db->m_uis.push_back(Screen(kOtherApp, kOtherVersion, 400, 2, "Detail"));
    // count already exists with value 5, so the template's count is added as count1 and the old
    // one keeps its value.
    db->m_globalVariables = {{"String", "count", "5"}};
    service->savedVariables.clear();
    service->createdTables.clear();
    service->nextImage = 40;
    service->nextScreen = 60;
    service->nextBoard = 70;
    // Orders is taken, so the template's table is created as Orders1.
    service->useTables = {L"Orders"};
    service->storedScreen.clear();
    service->storedScreens.clear();
    // The template's two pictures as the service lists them, with download urls under /t/.
    service->templateImages = {{501, 0, 1000, "logo", "logo.png", "/t/logo.png"},
                               {502, 0, 1000, "tick", "tick.jpg", "/t/tick.jpg"}};
    return doc;
  }

  CDBManager* db = nullptr;
  TempFolder temp;
  std::wstring savedTemp;
  RecordingUi ui;
  std::unique_ptr<ScriptedTemplateService> service;
};

TEST_F(TemplateTest, APublishedScreenGivesTheGoldenDescriptorAndPackage) {
  auto doc = PublishedScreen();
  CParser parser;
  std::wstring screen = parser.SaveXml(doc.get());
  // The expected first part of the package is the screen text with its works section, built the
  // same way the publish builds it.
  ASSERT_TRUE(RecordWorks(*db).BuildWorkManagerSection(screen, kApp, kVersion, kScreen));

  // 777 is the template's number and comes back as the first slot of the data save.
  doc->SaveTemplate(777);

  EXPECT_EQ(doc->m_strTemplateDescriptor, kGoldenDescriptor);
  // The package is the screen, the descriptor, the detail page's name and the detail view, joined
  // by the separator line.
  const std::string expected = WideToAnsi(screen) + "\n#TEMPALTE_DATA_SEPERATOR#\n" + WideToAnsi(kGoldenDescriptor) +
                               "\n#TEMPALTE_DATA_SEPERATOR#\nListDetail\n#TEMPALTE_DATA_SEPERATOR#\n<DETAIL/>";
  const std::vector<std::string> sent = service->Slots(DBREQ_TEMPLATE_DATA_SAVE);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "777");
  // The VERSION stamp is blanked on both sides because it depends on when the text was written.
  EXPECT_EQ(WithoutStamp(sent[1]), WithoutStamp(expected));
  // The stored copy, this app's pictures, each file once, the detail view, the package.
  EXPECT_EQ(service->Codes(), (std::vector<int>{DBREQ_UI_LOAD, DBREQ_RESOURCE_IMAGE_LIST, DBREQ_RESOURCE_VIDEO_LIST,
                                                DBREQ_TEMPLATE_RESOURCE_SAVE, DBREQ_TEMPLATE_RESOURCE_SAVE,
                                                DBREQ_UI_LOAD, DBREQ_TEMPLATE_DATA_SAVE}));
  // Picture 12 appears in two descriptor entries but is uploaded only once.
  EXPECT_EQ(service->Slots(DBREQ_TEMPLATE_RESOURCE_SAVE, 1),
            (std::vector<std::string>{"777", "/cache/11/101", "logo.png", "0", "1", "3"}));
  EXPECT_EQ(service->Slots(DBREQ_TEMPLATE_RESOURCE_SAVE, 2),
            (std::vector<std::string>{"777", "/cache/11/102", "tick.jpg", "0", "3", "3"}));
  // The second load fetches the detail view, screen 80, from the publishing app and version.
  EXPECT_EQ(service->Slots(DBREQ_UI_LOAD, 2), (std::vector<std::string>{"11", "22", "80", "1001"}));
  // The screen itself is saved once as part of publishing.
  EXPECT_EQ(service->screenSaves, 1);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, L"The template is uploaded.");
  // Saving leaves nothing that would make the next load apply a template.
  EXPECT_TRUE(doc->m_strTemplateScreenXml.empty());
}

TEST_F(TemplateTest, PagesComeOnlyFromTheDocumentsOwnAppAndVersion) {
  auto doc = PublishedScreen();
  // UI numbers restart in each version, and the list keeps every version
  // read: another app's and another version's pages 7 and 8 come first.
  db->m_uis.insert(db->m_uis.begin(), {Screen(kOtherApp, kOtherVersion, 90, 7, "DetailOfA"),
                                       Screen(kOtherApp, kOtherVersion, 91, 8, "ListOfA"),
                                       Screen(kApp, kVersion + 1, 92, 8, "OldListDetail")});
  doc->SaveTemplate(777);
  // The extra rows change nothing: the descriptor lists only this app's and this version's pages.
  EXPECT_EQ(doc->m_strTemplateDescriptor, kGoldenDescriptor);
  EXPECT_EQ(service->Slots(DBREQ_UI_LOAD, 2), (std::vector<std::string>{"11", "22", "80", "1001"}))
      << "the detail view is this version's own screen";
  const std::string package = service->Slots(DBREQ_TEMPLATE_DATA_SAVE).at(1);
  EXPECT_NE(package.find("\n#TEMPALTE_DATA_SEPERATOR#\nListDetail\n#TEMPALTE_DATA_SEPERATOR#\n<DETAIL/>"),
            std::string::npos);
  // No name from another app's rows reaches the package.
  EXPECT_EQ(package.find("OfA"), std::string::npos);
}

TEST_F(TemplateTest, AReferenceToAPictureTheAppHasNotStopsThePublishBeforeAnythingIsSent) {
  // Picture 13 is the CheckBox's checked picture, and 31 is the audio component's file.
  struct Case {
    const char* what;
    int missingNumber;  // removed from the app's lists
    bool media;
  } cases[] = {{"a picture", 13, false}, {"a media file", 31, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = FreshPublishedScreen();
    CUIComponent* audio = AddComponent(*doc, UI_AUDIO, 150, 150);
    static_cast<CUIAudio*>(audio)->AudioSeq = 31;
    // The audio file is listed, so the picture case fails only on picture 13.
    db->m_videos.push_back({201, 31, "song", "", "/f/song.mp3"});
    std::wstring user;
    // The expected message names the component that uses the resource about to be removed.
    for (int i = 0; i < doc->m_pComponentList->GetCount(); ++i) {
      CUIComponent* component = doc->m_pComponentList->GetAt(i);
      if (c.media ? component == audio : component->secondImageSeq == c.missingNumber) user = component->ID;
    }
    ASSERT_FALSE(user.empty());
    // pop_back removes picture 13, the last image PublishedScreen added.
    if (c.media)
      db->m_videos.clear();
    else
      db->m_images.pop_back();
    // The check alone refuses and shows one message.
    EXPECT_FALSE(doc->CheckTemplateResources());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, FormatLangString(8150, {user}));
    // Saving runs the same check. It stops before any upload or data save and shows the same
    // message again.
    doc->SaveTemplate(777);
    EXPECT_EQ(service->Count(DBREQ_TEMPLATE_RESOURCE_SAVE), 0);
    EXPECT_EQ(service->Count(DBREQ_TEMPLATE_DATA_SAVE), 0);
    ASSERT_EQ(ui.boxes.size(), 2u) << "no \"uploaded\" after the refusal";
    EXPECT_EQ(ui.boxes[1].text, ui.boxes[0].text);
    EXPECT_TRUE(doc->m_strTemplateScreenXml.empty());
  }
}

// The reader keeps 0 where a Button has no disabled picture or a CheckBox
// no checked one; the service numbers pictures from 1, so 0 (or any number
// below 1) is no picture: nothing to check, collect or upload.
TEST_F(TemplateTest, PictureNumbersBelowOneAreNoPictures) {
  struct Case {
    const char* what;
    int buttonDisabled;
    int checkBoxChecked;
    bool publishes;
  } cases[] = {
      {"a Button's disabled picture 0", 0, 13, true},
      {"a CheckBox's checked picture 0", -1, 0, true},
      {"both below 1", -7, 0, true},
      {"another app's picture is still refused", 99, 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = FreshPublishedScreen();
    // A new Button with picture 12 carries the case's disabled picture.
    CUIComponent* button = AddComponent(*doc, UI_BUTTON, 120, 120);
    button->ImageSeq = 12;
    static_cast<CUIButton*>(button)->disableImageSeq = c.buttonDisabled;
    // Every CheckBox gets the case's checked picture in place of 13.
    for (int i = 0; i < doc->m_pComponentList->GetCount(); ++i) {
      CUIComponent* component = doc->m_pComponentList->GetAt(i);
      if (component->type == UI_CHECKBOX) component->secondImageSeq = c.checkBoxChecked;
    }
    EXPECT_EQ(doc->CheckTemplateResources(), c.publishes);
    // A refusal shows one box, and a pass shows none before the save.
    EXPECT_EQ(ui.boxes.empty(), c.publishes);
    if (!c.publishes) {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, FormatLangString(8150, {button->ID}));
      continue;
    }
    doc->SaveTemplate(777);
    EXPECT_EQ(service->Count(DBREQ_TEMPLATE_DATA_SAVE), 1);
    // No number below 1 reaches the collected resources or the package.
    for (const auto& item : doc->m_arrTemplateResources) EXPECT_GE(item.resourceNumber, 1);
    const std::string package = service->Slots(DBREQ_TEMPLATE_DATA_SAVE).at(1);
    EXPECT_EQ(package.find("nResourceNumber=\"0\""), std::string::npos);
    EXPECT_EQ(package.find("nResourceNumber=\"-7\""), std::string::npos);
  }
}

TEST_F(TemplateTest, AnEmptyScreenGivesAnEmptyDescriptorAndAFailedUploadSaysSo) {
  auto doc = NewScreenDocument();
  service->storedScreen = L"<VERRANE><HEAD></HEAD></VERRANE>";
  // Fail with nth 0 fails every data save.
  service->Fail(DBREQ_TEMPLATE_DATA_SAVE);
  doc->SaveTemplate(5);
  // No components give the bare descriptor, and the package ends with an empty page name and an
  // empty detail view.
  EXPECT_EQ(doc->m_strTemplateDescriptor, L"<TEMPLATE>\r\n</TEMPLATE>");
  EXPECT_EQ(service->Count(DBREQ_TEMPLATE_RESOURCE_SAVE), 0);
  const std::string package = service->Slots(DBREQ_TEMPLATE_DATA_SAVE).at(1);
  const std::string tail = "\n#TEMPALTE_DATA_SEPERATOR#\n<TEMPLATE>\r\n</TEMPLATE>\n#TEMPALTE_DATA_SEPERATOR#\n\n#TEMPALTE_DATA_SEPERATOR#\n";
  ASSERT_GT(package.size(), tail.size());
  EXPECT_EQ(package.substr(package.size() - tail.size()), tail);
  // There are no resource uploads and no second UI load, because there are no pictures and no
  // detail view.
  EXPECT_EQ(service->Codes(), (std::vector<int>{DBREQ_UI_LOAD, DBREQ_RESOURCE_IMAGE_LIST, DBREQ_RESOURCE_VIDEO_LIST,
                                                DBREQ_TEMPLATE_DATA_SAVE}));
  // The screen is still saved; the user learns the template was not.
  EXPECT_EQ(service->screenSaves, 1);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, L"Failed to save the template.");
}

TEST_F(TemplateTest, TheDescriptorReadsBackAsTheSameItems) {
  const std::vector<TemplateResourceItem> resources = ReadTemplateResources(kGoldenDescriptor);
  ASSERT_EQ(resources.size(), 3u);
  EXPECT_EQ(resources[1].kind, 1);
  EXPECT_EQ(resources[1].resourceNumber, 12);
  // The descriptor's &#40; reads back as a double quote.
  EXPECT_EQ(resources[1].property, L" HighlightedImageSeq=\"12\"");
  EXPECT_EQ(resources[2].name, L"tick");
  EXPECT_EQ(resources[2].fileName, L"tick.jpg");
  const std::vector<TemplatePageItem> pages = ReadTemplatePages(kGoldenDescriptor);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].pageNumber, 7);
  EXPECT_EQ(pages[0].pageDescription, L"it's \"big\"");
  EXPECT_EQ(pages[1].pageName, L"ListDetail");
  const std::vector<TemplateGlobalVariableItem> variables = ReadTemplateGlobalVariables(kGoldenDescriptor);
  ASSERT_EQ(variables.size(), 2u);
  EXPECT_EQ(variables[0].name, L"count");
  EXPECT_EQ(variables[0].type, L"String");
  EXPECT_EQ(variables[1].value, L"r");
  const std::vector<TemplateTableItem> tables = ReadTemplateTables(kGoldenDescriptor);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].oldBoardSeq, 5);
  EXPECT_EQ(tables[0].columnName[1], L"qty");
  EXPECT_EQ(tables[0].columnType[1], L"Number");
  // Column slots with no column stay empty.
  EXPECT_TRUE(tables[0].columnName[2].empty());
  // The line break after the opening tag and the indented line before the closing tag are dropped,
  // leaving "alert('hi');\r\n".
  EXPECT_EQ(ReadTemplateUserScript(kGoldenDescriptor), L"alert('hi');\r\n");
}

TEST_F(TemplateTest, TablesKeepThirtyColumnsAndEndAtATableWithoutItsEnd) {
  std::wstring descriptor = L"<TEMPLATE>\r\n\t<TABLE name=\"wide\" boardSeq=\"3\" >\r\n";
  // Writes 31 columns; only the first 30 are kept.
  for (int c = 0; c < 31; ++c)
    descriptor += L"\t\t<COLUMN name=\"c" + std::to_wstring(c) + L"\" type=\"Text\" />\r\n";
  descriptor += L"\t</TABLE>\r\n\t<TABLE name=\"open\" boardSeq=\"4\" >\r\n\t\t<COLUMN name=\"x\" type=\"Text\" />\r\n";
  // The "open" table has no end of its own, so it runs on to "after"'s end, and "after" is not
  // read as a table.
  descriptor += L"\t<TABLE name=\"after\" boardSeq=\"5\" >\r\n\t</TABLE>\r\n</TEMPLATE>";
  const std::vector<TemplateTableItem> tables = ReadTemplateTables(descriptor);
  // The open table reaches to the last "</TABLE>"; nothing is read after it.
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].columnName[29], L"c29");
  EXPECT_EQ(tables[1].name, L"open");

  // A table with no end tag anywhere is not read at all.
  const std::vector<TemplateTableItem> unended =
      ReadTemplateTables(L"<TABLE name=\"a\" boardSeq=\"1\" >\r\n\t\t<COLUMN name=\"x\" type=\"Text\" />\r\n");
  EXPECT_TRUE(unended.empty());
}

TEST(TemplateText, ValuesNumbersAndMarkedProperties) {
  // Reading stops at the first character that is not a digit, after an optional sign. No digits
  // give 0, and a value too large is held at the int maximum.
  struct Case {
    std::wstring text;
    int number;
  } numbers[] = {{L"12", 12}, {L"-3x", -3}, {L"+7", 7}, {L"", 0}, {L"x1", 0}, {L"99999999999", 2147483647}};
  for (const Case& c : numbers) EXPECT_EQ(ReadXmlInt(c.text), c.number) << std::string(c.text.begin(), c.text.end());

  // Returns the text between the first start mark at or after the given position and the next end
  // mark. A start past the end, or a missing end mark, gives an empty string.
  EXPECT_EQ(ExtractTextBetween(L"a=\"1\" b=\"2\" ", 0, L"b=\"", L"\" "), L"2");
  EXPECT_EQ(ExtractTextBetween(L"a=\"1\" ", 9, L"a=\"", L"\" "), L"");
  EXPECT_EQ(ExtractTextBetween(L"a=\"1", 0, L"a=\"", L"\" "), L"");

  // A quoted number gets the #SEQ# mark; -1 and an unquoted value are left as they are.
  EXPECT_EQ(BuildMarkedProperty(L" ImageSeq=\"12\"", 45), L" ImageSeq=\"45#SEQ#\"");
  EXPECT_EQ(BuildMarkedProperty(L" ImageSeq=\"-1\"", 45), L" ImageSeq=\"-1\"");
  EXPECT_EQ(BuildMarkedProperty(L" ImageSeq=12", 45), L" ImageSeq=12");
}

TEST_F(TemplateTest, TheRewriteNeverRenumbersAValueItWrote) {
  auto doc = NewScreenDocument();
  db->m_images = {{1, 45, "a", "", "/a.png", {}}, {2, 50, "b", "", "/b.png", {}}};
  // Each item maps its old number to the number of the app's picture with the same name: 12 to 45
  // through a, and 45 to 50 through b. No picture is named gone, so 13 stays.
  doc->m_arrTemplateResources = {{0, 1, 12, L" ImageSeq=\"12\"", L"a", L"a.png", L""},
                                 {0, 1, 45, L" ImageSeq=\"45\"", L"b", L"b.png", L""},
                                 {0, 1, 13, L" ImageSeq=\"13\"", L"gone", L"gone.png", L""}};
  TemplateTableItem five, seven;
  five.oldBoardSeq = 5;
  five.newBoardSeq = 7;
  seven.oldBoardSeq = 7;
  seven.newBoardSeq = 9;
  doc->m_arrTemplateTables = {five, seven};
  // A, once rewritten to 45, is not rewritten again through b's mapping; boards 5, 7 and 9 chain
  // the same way.
  std::wstring text =
      L"<A ImageSeq=\"12\"/><B ImageSeq=\"45\"/><C ImageSeq=\"-1\"/><D ImageSeq=\"13\"/>"
      L"<E boardSeq=\"5\"/><F boardSeq=\"7\"/><G boardSeq=\"-1\"/>";
  doc->RewriteTemplateNumbers(text);
  EXPECT_EQ(text,
            L"<A ImageSeq=\"45\"/><B ImageSeq=\"50\"/><C ImageSeq=\"-1\"/><D ImageSeq=\"13\"/>"
            L"<E boardSeq=\"7\"/><F boardSeq=\"9\"/><G boardSeq=\"-1\"/>");
}

TEST_F(TemplateTest, NewNamesCountWhatTheAppAndEarlierItemsTook) {
  auto doc = NewScreenDocument();
  db->m_uis = {Screen(kApp, kVersion, 1, 1, "List"), Screen(kApp, kVersion, 2, 2, "List1"),
               Screen(kApp, 999, 3, 3, "Other")};
  // List and List1 are taken in this version, so List becomes List2.
  EXPECT_EQ(doc->MakeUniquePageName(L"List"), L"List2");
  EXPECT_EQ(doc->MakeUniquePageName(L"Other"), L"Other");  // another version's screen
  EXPECT_EQ(doc->MakeUniquePageName(L"list"), L"list");    // names are exact

  db->m_globalVariables = {{"String", "a", ""}};
  // a exists, so it becomes a1. a1 is then taken by the earlier item, so the next a1 becomes a11.
  doc->m_arrTemplateGlobalVariables.push_back({0, L"a", L"", L"", doc->MakeUniqueGlobalVariableName(L"a")});
  doc->m_arrTemplateGlobalVariables.push_back({0, L"a1", L"", L"", doc->MakeUniqueGlobalVariableName(L"a1")});
  EXPECT_EQ(doc->m_arrTemplateGlobalVariables[0].newName, L"a1");
  EXPECT_EQ(doc->m_arrTemplateGlobalVariables[1].newName, L"a11");

  // T is one of the app's tables, so the template's T becomes T1.
  db->m_templateUseTables = {L"T"};
  TemplateTableItem table;
  table.newName = doc->MakeUniqueTableName(L"T");
  EXPECT_EQ(table.newName, L"T1");

  // The same file is one picture; a different one never takes its name.
  db->m_images = {{1, 1, "a", "", "/a.png", {}}};
  doc->m_arrTemplateResources = {{0, 1, 1, L" ImageSeq=\"1\"", L"a", L"a.png", L""},
                                 {0, 1, 1, L" HighlightedImageSeq=\"1\"", L"a", L"a.png", L""},
                                 {0, 1, 2, L" ImageSeq=\"2\"", L"a1", L"a1.png", L""},
                                 {0, 2, 3, L" AudioSeq=\"3\"", L"a", L"a.mp3", L""}};
  for (size_t i = 0; i < doc->m_arrTemplateResources.size(); ++i)
    doc->MakeUniqueResourceName(doc->m_arrTemplateResources[i].name, static_cast<int>(i),
                                doc->m_arrTemplateResources[i].kind);
  EXPECT_EQ(doc->m_arrTemplateResources[0].name, L"a1");
  EXPECT_EQ(doc->m_arrTemplateResources[1].name, L"a1");
  EXPECT_EQ(doc->m_arrTemplateResources[2].name, L"a11");
  EXPECT_EQ(doc->m_arrTemplateResources[3].name, L"a");  // media are counted apart
  // Items 0 and 1 are one file, so three files remain: a.png, a1.png and a.mp3.
  EXPECT_EQ(doc->CountTemplateResourceFiles(), 3);
}

TEST_F(TemplateTest, RemappingPointsThisScreensWorksAtTheCreatedItems) {
  auto doc = NewScreenDocument();
  // Page 12 was created here as Detail1, so moves to page 12 must point at the live Detail1 screen
  // of this app and version, number 40.
  doc->m_arrTemplatePages = {{0, 12, L"Detail", L"", L"Detail1"}};
  doc->m_arrTemplateGlobalVariables = {{0, L"count", L"", L"", L"count1"}};
  TemplateTableItem orders;
  orders.oldBoardSeq = 5;
  orders.newBoardSeq = 9;
  doc->m_arrTemplateTables = {orders};
  // Rows of the same name that are not this version's live screen come
  // first: a folder, a deleted screen, another version's and another app's.
  DBUIInfo folder = Screen(kApp, kVersion, 401, 30, "Detail1");
  folder.kind = "F";
  db->m_uis = {folder, Screen(kApp, kVersion, -1, 31, "Detail1"), Screen(kApp, kVersion + 1, 402, 32, "Detail1"),
               Screen(kApp + 1, kVersion, 403, 33, "Detail1"), Screen(kApp, kVersion, 400, 40, "Detail1")};
  DBTableInfo table;
  table.projectSeq = kApp;
  table.boardSeq = 9;
  table.name = "Orders1";
  db->m_tables = {table};

  // In the table action's second parameter, only entries whose second field is 0 and fourth is 1
  // are renamed: name and d change, while b, c and e keep count.
  WorksOf(*db).push_back(Work(kApp, kVersion, kScreen, 1, L"w", WORK_SOURCE_SCREEN, L"",
                             {Action(1, L"12"), Action(1, L"13"), Action(7, L"count", L"count", 3, 3)},
                             {Action(18, L"Orders#5#x#0", L"name:0:count:1#b:0:count:0#c:1:count:1#d:0:count:1:z#e:0:count", 3, 3),
                              Action(18, L"Orders#5#x#0", L"name:0:count:1", 3, 3, 0),
                              Action(1, L"12", L"", 3, 3, 0), Action(1, L"12")}));
  WorksOf(*db).back().falseCount = 3;  // the fourth false action is not meaningful
  WorksOf(*db).push_back(Work(kApp, kVersion, kScreen, 2, L"e", WORK_SOURCE_DB_RESULT, L"", {}));
  WorksOf(*db).back().eventParam1Type = 0;
  WorksOf(*db).back().eventParam1 = L"count";
  WorksOf(*db).back().eventParam2Type = 1;
  WorksOf(*db).back().eventParam2 = L"count";
  WorksOf(*db).push_back(Work(kApp, kVersion, 99, 3, L"other", WORK_SOURCE_SCREEN, L"", {Action(1, L"12")}));
  WorksOf(*db).push_back(Work(kApp, kVersion, kScreen, 4, L"big", WORK_SOURCE_SCREEN, L"", {Action(1, L"12")}));
  WorksOf(*db).back().trueCount = 99;  // a stored count beyond the five actions

  // The remaps touch only this app's, version's and screen's works, so screen 99's work keeps 12.
  doc->RemapWorkPageMoves();
  doc->RemapWorkGlobalVariables();
  doc->RemapWorkTables();

  const WorkRecord& w = WorksOf(*db)[0];
  EXPECT_EQ(w.trueActions[0].params[0].value, L"40");
  EXPECT_EQ(w.trueActions[1].params[0].value, L"13");  // no page of the template
  EXPECT_EQ(w.trueActions[2].params[0].value, L"count1");
  EXPECT_EQ(w.trueActions[2].params[1].value, L"count");  // a literal
  EXPECT_EQ(w.falseActions[0].params[0].value, L"Orders1#9#x#0");
  // Only the variables' names change: the rest stays as stored.
  EXPECT_EQ(w.falseActions[0].params[1].value,
            L"name:0:count1:1#b:0:count:0#c:1:count:1#d:0:count1:1:z#e:0:count");
  // Not in use: its page move is still rewritten, its variables and table not.
  EXPECT_EQ(w.falseActions[1].params[0].value, L"Orders#5#x#0");
  EXPECT_EQ(w.falseActions[1].params[1].value, L"name:0:count:1");
  EXPECT_EQ(w.falseActions[2].params[0].value, L"40");
  // The fourth false action is past falseCount, so it is left alone.
  EXPECT_EQ(w.falseActions[3].params[0].value, L"12");
  EXPECT_EQ(WorksOf(*db)[1].eventParam1, L"count1");
  EXPECT_EQ(WorksOf(*db)[1].eventParam2, L"count");
  EXPECT_EQ(WorksOf(*db)[2].trueActions[0].params[0].value, L"12");
  // A stored count beyond the array still leads to the actions that exist being rewritten.
  EXPECT_EQ(WorksOf(*db)[3].trueActions[0].params[0].value, L"40");
}

// Stored by an older editor: an action on a table whose name holds "#", an
// action named "3#x", typed values holding ":" and "#". The template lists
// the tables and boards the actions call and no other; applied, each action
// calls the table made for its own, its name, number and columns as stored.
TEST_F(TemplateTest, StoredDbActionsCallTheirOwnTablesThroughATemplate) {
  auto doc = FreshPublishedScreen();
  // A table whose name holds # sits on board 71 and has one column.
  DBTableInfo split;
  split.projectSeq = kApp;
  split.boardSeq = 71;
  split.name = "Q#A";
  db->m_tables.push_back(split);
  service->boardColumns[71] = {{L"memo"}, {L"Text"}};
  // The insert names Q#A before board 71, and the update's typed value holds ":" and "#".
  WorksOf(*db).push_back(Work(kApp, kVersion, kScreen, 6, L"stored", WORK_SOURCE_SCREEN, L"onClick",
                             {Action(18, L"Q#A#71#Add#5", L"memo:3:a#b:1"),
                              Action(20, L"Orders#5#3#x#106", L"name:3:http://x.kr:1#qty:0:count:1")}));
  doc->SaveTemplate(777);
  const std::string package = service->Slots(DBREQ_TEMPLATE_DATA_SAVE).at(1);
  EXPECT_NE(package.find("<TABLE name=\"Orders\" boardSeq=\"5\" >"), std::string::npos);
  EXPECT_NE(package.find("<TABLE name=\"Q#A\" boardSeq=\"71\" >\r\n\t\t<COLUMN name=\"memo\" type=\"Text\" />"),
            std::string::npos);
  size_t tables = 0;
  // Counts the TABLE lines; only Orders and Q#A should appear.
  for (size_t at = package.find("<TABLE "); at != std::string::npos; at = package.find("<TABLE ", at + 1)) ++tables;
  EXPECT_EQ(tables, 2u) << package;

  auto target = TargetScreen();
  // Boards start at 90 here, so the two created tables get 90 and 91 in creation order.
  service->nextBoard = 90;
  ASSERT_TRUE(target->ApplyTemplate(777, AnsiToWide(package)));
  // Orders is taken in the target and becomes Orders1; Q#A is free and keeps its name.
  EXPECT_EQ(service->createdTables, (std::vector<std::string>{"Orders1", "Q#A"}));
  const WorkRecord* stored = RecordWorks(*db).FindWorkByName(kOtherApp, kOtherVersion, kOtherScreen, L"stored");
  ASSERT_NE(stored, nullptr);
  const WorkAction& insert = stored->trueActions[0];
  const WorkAction& update = stored->trueActions[1];
  // Only the board number changes: 71 becomes 91.
  EXPECT_EQ(insert.params[0].value, L"Q#A#91#Add#5");
  EXPECT_EQ(insert.params[1].value, L"memo:3:a#b:1");
  EXPECT_EQ(update.params[0].value, L"Orders1#90#3#x#106");
  EXPECT_EQ(update.params[1].value, L"name:3:http://x.kr:1#qty:0:count1:1");
  // The script calls those boards and sends the typed values whole.
  const std::wstring insertCall = RecordWorks::FormatDbCall(18, insert.params[0].value, insert.params[1].value);
  // The insert call starts with the stored 5 and the new board 91.
  EXPECT_EQ(insertCall.substr(0, 12), L"insert(5, 91") << insertCall;
  EXPECT_NE(insertCall.find(L"&apos;memo&apos;:&apos;\"+\"a#b\"+\""), std::wstring::npos) << insertCall;
  const std::wstring updateCall = RecordWorks::FormatDbCall(20, update.params[0].value, update.params[1].value);
  // The update call starts with the stored 106 and the new board 90.
  EXPECT_EQ(updateCall.substr(0, 14), L"update(106, 90") << updateCall;
  EXPECT_NE(updateCall.find(L"\"http://x.kr\""), std::wstring::npos) << updateCall;
}

TEST_F(TemplateTest, AWholeApplicationRunsItsJobsInOrderWithTheirSlots) {
  const std::string package = Publish();
  auto doc = TargetScreen();
  ASSERT_TRUE(doc->ApplyTemplate(777, AnsiToWide(package)));

  // The order is: the template list, the app's lists, two uploads, the lists again, two pages,
  // variables loaded, saved and reloaded, the table, the detail view's save, a UI load and the
  // screen's save.
  EXPECT_EQ(service->Codes(),
            (std::vector<int>{DBREQ_TEMPLATE_RESOURCE_LIST, DBREQ_RESOURCE_IMAGE_LIST, DBREQ_RESOURCE_VIDEO_LIST,
                              DBREQ_RESOURCE_IMAGE_SAVE, DBREQ_RESOURCE_IMAGE_SAVE, DBREQ_RESOURCE_IMAGE_LIST,
                              DBREQ_RESOURCE_VIDEO_LIST, DBREQ_UI_CREATE, DBREQ_UI_CREATE,
                              DBREQ_GLOBAL_VARIABLES_LOAD, DBREQ_GLOBAL_VARIABLES_SAVE, DBREQ_GLOBAL_VARIABLES_LOAD,
                              DBREQ_TEMPLATE_CREATE_DB, DBREQ_UI_SAVE, DBREQ_UI_LOAD, DBREQ_UI_SAVE}));
  EXPECT_EQ(service->Slots(DBREQ_TEMPLATE_RESOURCE_LIST), (std::vector<std::string>{"777"}));
  // Each upload goes to app 44 from the temp folder with the file name and picture name.
  EXPECT_EQ(service->Slots(DBREQ_RESOURCE_IMAGE_SAVE, 1),
            (std::vector<std::string>{"44", "1001", temp.path() + "/", "logo.png", "logo", "", "2", "1"}));
  EXPECT_EQ(service->Slots(DBREQ_RESOURCE_IMAGE_SAVE, 2),
            (std::vector<std::string>{"44", "1001", temp.path() + "/", "tick.jpg", "tick", "", "2", "2"}));
  // The page keeps its description and is made in app 44, version 55.
  EXPECT_EQ(service->Slots(DBREQ_UI_CREATE, 1),
            (std::vector<std::string>{"Detail1", "it's \"big\"", "V", "0", "0", "44", "55"}));
  EXPECT_EQ(service->Slots(DBREQ_UI_CREATE, 2)[0], "ListDetail");
  // The packed list keeps the app's count at 5 and adds count1 and result with the template's
  // values.
  EXPECT_EQ(service->Slots(DBREQ_GLOBAL_VARIABLES_SAVE),
            (std::vector<std::string>{"44", "String,count,5,String,count1,0,String,result,r,"}));
  // Columns are packed as name|type and joined by commas.
  EXPECT_EQ(service->Slots(DBREQ_TEMPLATE_CREATE_DB), (std::vector<std::string>{"44", "Orders1", "name|Text,qty|Number"}));
  // The detail view goes into the screen made for it.
  const std::vector<std::string> detail = service->Slots(DBREQ_UI_SAVE, 1);
  // The detail view is saved into seq 361, the second screen made.
  EXPECT_EQ(std::vector<std::string>(detail.begin(), detail.begin() + 4),
            (std::vector<std::string>{"44", "55", "361", "1001"}));
  EXPECT_EQ(detail[4], "<DETAIL/>");
  // One tree item for each created page, both in version 55.
  EXPECT_EQ(service->treeAdds, (std::vector<int>{55, 55}));
  EXPECT_EQ(service->refreshedApps, (std::vector<int>{kOtherApp})) << "the resources of the document's app";
  EXPECT_EQ(service->resourceRefreshes, 1);

  // The screen is the template's, its numbers those of this app.
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 5);
  // Picture 12 became 40 and picture 13 became 41, the numbers the uploads got.
  EXPECT_EQ(doc->m_pComponentList->GetAt(0)->ImageSeq, 40);
  EXPECT_EQ(doc->m_pComponentList->GetAt(2)->secondImageSeq, 40);
  EXPECT_EQ(doc->m_pComponentList->GetAt(3)->secondImageSeq, 41);
  EXPECT_EQ(static_cast<CUIList*>(doc->m_pComponentList->GetAt(4))->boardSeq, 70);
  const std::string stored = service->Slots(DBREQ_UI_SAVE, 2).at(4);
  EXPECT_NE(stored.find("//USER_SCRIPT\r\nalert('hi');\r\n"), std::string::npos);
  // Its works lead to what was created.
  const WorkRecord* onLoad = RecordWorks(*db).FindWorkByName(kOtherApp, kOtherVersion, kOtherScreen, L"onLoad");
  ASSERT_NE(onLoad, nullptr);
  // The move to page 7, Detail, now leads to the new screen number 60.
  EXPECT_EQ(onLoad->trueActions[0].params[0].value, L"60");
  EXPECT_EQ(onLoad->trueActions[1].params[0].value, L"count1");
  EXPECT_EQ(onLoad->trueActions[2].params[0].value, L"Orders1#70#x#0");
  EXPECT_EQ(service->screenSaves, 2);  // the publish, then the application
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[1].text, L"The template is downloaded.");
  EXPECT_TRUE(doc->m_strTemplateScreenXml.empty());
  EXPECT_TRUE(doc->m_arrTemplateResources.empty());
}

TEST_F(TemplateTest, AFailureInEachStepRollsBackJustWhatWasRecorded) {
  // Failing the nth job of a step rolls back what the earlier steps made: failing the second page
  // deletes both pictures and the first page.
  struct Case {
    const char* what;
    int code, nth;
    int imageDeletes, pageDeletes, variableSaves, tableDeletes;  // variableSaves: the step's own included
  } cases[] = {
      {"template image list", DBREQ_TEMPLATE_RESOURCE_LIST, 1, 0, 0, 0, 0},
      {"second image upload", DBREQ_RESOURCE_IMAGE_SAVE, 2, 1, 0, 0, 0},
      {"second page", DBREQ_UI_CREATE, 2, 2, 1, 0, 0},
      {"variables saved", DBREQ_GLOBAL_VARIABLES_SAVE, 1, 2, 2, 1, 0},
      {"variables reloaded", DBREQ_GLOBAL_VARIABLES_LOAD, 2, 2, 2, 2, 0},
      {"table", DBREQ_TEMPLATE_CREATE_DB, 1, 2, 2, 2, 0},
  };
  // One package is published once and applied in each case.
  const std::string package = Publish();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = TargetScreen();
    const std::wstring before = Components(*doc);
    ui.boxes.clear();
    service->failures.clear();
    // Only this case's failure is scripted.
    service->Fail(c.code, c.nth);
    // Every step before the failing one has left its mark.
    EXPECT_FALSE(doc->ApplyTemplate(777, AnsiToWide(package)));
    EXPECT_EQ(service->Count(DBREQ_RESOURCE_IMAGE_DELETE), c.imageDeletes);
    EXPECT_EQ(service->Count(DBREQ_UI_DELETE), c.pageDeletes);
    EXPECT_EQ(service->Count(DBREQ_GLOBAL_VARIABLES_SAVE), c.variableSaves);
    EXPECT_EQ(service->Count(DBREQ_TEMPLATE_DELETE_DB), c.tableDeletes);
    // No deletion fails, so the rollback never pauses.
    EXPECT_EQ(service->sleeps.size(), 0u);
    if (c.imageDeletes) {
      // The first picture made: app 44, seq 940, number 40.
      EXPECT_EQ(service->Slots(DBREQ_RESOURCE_IMAGE_DELETE, 1), (std::vector<std::string>{"44", "940", "40"}));
    }
    if (c.pageDeletes) {
      // The first page made: app 44, version 55, seq 360, number 60.
      EXPECT_EQ(service->Slots(DBREQ_UI_DELETE, 1), (std::vector<std::string>{"44", "55", "360", "60"}));
    }
    // The open screen is untouched and no template waits for the next load.
    EXPECT_EQ(Components(*doc), before);
    EXPECT_EQ(service->Count(DBREQ_UI_SAVE), 0);
    EXPECT_TRUE(doc->m_strTemplateScreenXml.empty());
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, L"Failed to create a template, the template used to create the temporary files are cleaned up.");
    EXPECT_EQ(ui.boxes[1].text, L"Rollback of the template has been completed.");
  }
}

TEST_F(TemplateTest, ARollbackEmptiesTheVariablesOfAnAppThatHadNone) {
  const std::string package = Publish();
  auto doc = TargetScreen();
  // The target has no variables to restore.
  db->m_globalVariables.clear();
  service->Fail(DBREQ_TEMPLATE_CREATE_DB, 1);
  EXPECT_FALSE(doc->ApplyTemplate(777, AnsiToWide(package)));
  ASSERT_EQ(service->Count(DBREQ_GLOBAL_VARIABLES_SAVE), 2);
  EXPECT_EQ(service->Slots(DBREQ_GLOBAL_VARIABLES_SAVE, 1),
            (std::vector<std::string>{"44", "String,count,0,String,result,r,"}));
  EXPECT_EQ(service->Slots(DBREQ_GLOBAL_VARIABLES_SAVE, 2), (std::vector<std::string>{"44", ""}))
      << "the list the app had: none";
  // The pages made go from the tree of their own version.
  EXPECT_EQ(service->removedScreens, (std::vector<std::pair<int, int>>{{kOtherVersion, 360}, {kOtherVersion, 361}}));
}

TEST_F(TemplateTest, AFailingDeletionIsTriedFourTimesWithPauses) {
  TempFolder logs;
  OLVLOG saved = g_hLog;
  // The log goes to a file read below, and the old handle is restored after.
  g_hLog = InitLog(logs.path() + "/t.log");
  auto doc = NewScreenDocument();
  db->m_images = {{940, 40, "logo1", "", "/x.png", {}}, {941, 41, "tick", "", "/y.png", {}}};
  // missing has no image in the app, so no delete is sent for it.
  doc->m_arrCreatedImages = {L"logo1", L"missing", L"tick"};
  // Every delete fails.
  service->Fail(DBREQ_RESOURCE_IMAGE_DELETE);
  doc->RollbackTemplate();
  CloseLog(g_hLog);
  g_hLog = saved;

  // logo1 four times, missing never sent, tick four times.
  EXPECT_EQ(service->Count(DBREQ_RESOURCE_IMAGE_DELETE), 8);
  // Each pause asks the service for 300 milliseconds.
  EXPECT_EQ(service->sleeps, std::vector<int>(12, 300));
  const std::string log = ReadAll(logs.path() + "/t.log");
  // logo1's failure line appears once per try.
  EXPECT_EQ(Occurrences(log, "      템플릿 롤백시 이미지(logo1) 삭제 실패\n"), 4);
  EXPECT_EQ(Occurrences(log, "템플릿 리소스 정보(이미지)를 롤백합니다."), 3);
  // The resource tree is refreshed once after the pictures' rollback.
  EXPECT_EQ(service->resourceTreeRefreshes, 1);
}

TEST_F(TemplateTest, ARollbackWithNothingRecordedOnlyCleansUp) {
  auto doc = NewScreenDocument();
  // A file left in the temp folder is removed by the cleanup.
  temp.WriteFile("left.png", "x");
  // A leftover template resource list is emptied.
  db->m_templateResources.push_back({});
  doc->RollbackTemplate();
  // Nothing was recorded, so no job is sent.
  EXPECT_TRUE(service->jobs.empty());
  EXPECT_EQ(service->resourceTreeRefreshes, 0);
  EXPECT_TRUE(db->m_templateResources.empty());
  EXPECT_FALSE(std::ifstream(temp.path() + "/left.png").good());
  // Both messages still show.
  ASSERT_EQ(ui.boxes.size(), 2u);
}

TEST_F(TemplateTest, PackagesThatCannotBeAppliedAreRefused) {
  auto doc = TargetScreen();
  const std::wstring before = Components(*doc);
  // Fewer than two parts.
  EXPECT_FALSE(doc->ApplyTemplate(1, L"<VERRANE/>"));
  EXPECT_TRUE(service->jobs.empty());
  EXPECT_EQ(Components(*doc), before);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, L"Failed to create a template, the template used to create the temporary files are cleaned up.");

  struct Case {
    const char* what;
    std::wstring descriptor;
    int refusedCode;
  } cases[] = {
      {"a comma in a variable", L"<GLOBAL_VARIABLE name=\"a,b\" type=\"String\" value=\"\" />", DBREQ_GLOBAL_VARIABLES_SAVE},
      {"a bar in a column", L"<TABLE name=\"t\" boardSeq=\"1\" >\r\n<COLUMN name=\"a|b\" type=\"Text\" />\r\n</TABLE>",
       DBREQ_TEMPLATE_CREATE_DB},
      {"a comma in a table", L"<TABLE name=\"t,u\" boardSeq=\"1\" >\r\n</TABLE>", DBREQ_TEMPLATE_CREATE_DB},
      {"a resource kind of no list", L"<RESOURCE type=\"3\" nResourceNumber=\"1\" szProperty=\"x\" szName=\"n\" szFileName=\"n.png\" />",
       DBREQ_TEMPLATE_RESOURCE_LIST},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service->jobs.clear();
    ui.boxes.clear();
    // Each package has a valid screen and one bad item, and it is refused before the job that
    // would carry that item.
    EXPECT_FALSE(doc->ApplyTemplate(1, L"<VERRANE/>" + kTemplateSeparator + L"<TEMPLATE>\r\n" + c.descriptor +
                                           L"\r\n</TEMPLATE>"));
    EXPECT_EQ(service->Count(c.refusedCode), 0);
    EXPECT_EQ(Components(*doc), before);
    // Two boxes appear: the failure, then the rollback.
    EXPECT_EQ(ui.boxes.size(), 2u);
  }
}

TEST_F(TemplateTest, AScreenTextWithItsOwnScriptSectionGetsTheTemplatesUserScript) {
  auto doc = TargetScreen();
  const std::wstring screen =
      L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VERRANE>\r\n<HEAD>\r\n</HEAD>\r\n<SCRIPT>\r\n<![CDATA[\r\n"
      L"function old() {}\r\n//USER_SCRIPT\r\nold();\r\n]]>\r\n</SCRIPT>\r\n"
      L"<UITEMPLATE Width=\"320\" Height=\"480\" BackgroundColor=\"FFFFFF\" FullScreen=\"0\">\r\n</UITEMPLATE>\r\n"
      L"</VERRANE>";
  const std::wstring descriptor = L"<TEMPLATE>\r\n\t<USER_SCRIPT>\r\nfresh();\r\n\t</USER_SCRIPT>\r\n</TEMPLATE>";
  // The package has no detail part; two parts are enough.
  ASSERT_TRUE(doc->ApplyTemplate(1, screen + kTemplateSeparator + descriptor));
  const std::string stored = service->Slots(DBREQ_UI_SAVE, 1).at(4);
  // The screen's own script section is replaced rather than added to: one SCRIPT, holding nothing
  // of old.
  EXPECT_EQ(Occurrences(stored, "<SCRIPT>"), 1);
  EXPECT_NE(stored.find("<![CDATA[\r\n//USER_SCRIPT\r\nfresh();]]>"), std::string::npos) << stored;
  EXPECT_EQ(stored.find("old"), std::string::npos);
}

TEST_F(TemplateTest, OnlyFilesThisRunDownloadedAreUploaded) {
  auto doc = TargetScreen();
  // A file outside the temp folder that the descriptor's file name points at.
  const std::string outside = temp.WriteFile("../outside-" + std::to_string(getpid()), "keep");
  service->templateImages = {{501, 0, 1000, "logo", "logo.png", "/t/logo.png"}};
  const std::wstring descriptor =
      L"<TEMPLATE>\r\n\t<RESOURCE type=\"1\" nResourceNumber=\"1\" szProperty=\" ImageSeq=&#40;1&#40;\" "
      L"szName=\"logo\" szFileName=\"../outside-" + std::to_wstring(getpid()) + L"\" />\r\n</TEMPLATE>";
  // The descriptor names a file this run did not download, so the application fails before any
  // upload and the outside file keeps its content.
  EXPECT_FALSE(doc->ApplyTemplate(1, L"<VERRANE/>" + kTemplateSeparator + descriptor));
  EXPECT_EQ(service->Count(DBREQ_RESOURCE_IMAGE_SAVE), 0);
  EXPECT_EQ(ReadAll(outside), "keep");
  std::remove(outside.c_str());
}

}  // namespace

namespace {

using namespace doctest;

// Another writer's template holds references no XML reader takes, in the
// applied screen and in its detail view: both uploads leave them out, and
// each tells what it left out, naming the component.
TEST_F(TemplateTest, TheTemplatesUploadsLeaveOutWhatXmlCannotCarryAndSaySo) {
  std::string package = Publish();
  // &#1; is inserted into the Button's text, a reference that XML cannot carry.
  const size_t button = package.find("<BUTTON ");
  ASSERT_NE(button, std::string::npos);
  const size_t text = package.find(" Text=\"", button);
  ASSERT_NE(text, std::string::npos);
  package.insert(text + 7, "&#1;");
  // The detail view gets a label whose text holds &#2;.
  const size_t detail = package.rfind("<DETAIL/>");
  ASSERT_NE(detail, std::string::npos);
  package.replace(detail, 9, "<DETAIL><LABEL ID=\"Note\" Text=\"n&#2;\"/></DETAIL>");
  auto doc = TargetScreen();
  ui.boxes.clear();
  ASSERT_TRUE(doc->ApplyTemplate(777, AnsiToWide(package)));

  // The detail view is saved with that character left out.
  EXPECT_EQ(service->Slots(DBREQ_UI_SAVE, 1).at(4), "<DETAIL><LABEL ID=\"Note\" Text=\"n\"/></DETAIL>");
  const std::string stored = service->Slots(DBREQ_UI_SAVE, 2).at(4);
  EXPECT_EQ(stored.find("&#1;"), std::string::npos) << stored;
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 5);
  const std::wstring buttonId = doc->m_pComponentList->GetAt(2)->GetID();
  // One box per upload, the detail view's first, each naming the component and the code point,
  // then the success box.
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0].text, L"Characters a screen cannot hold were left out of the saved screen:\nNote: U+0002");
  EXPECT_EQ(ui.boxes[1].text,
            L"Characters a screen cannot hold were left out of the saved screen:\n" + buttonId + L": U+0001");
  EXPECT_EQ(ui.boxes[2].text, L"The template is downloaded.");
}

}  // namespace
