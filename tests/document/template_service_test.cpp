// Templates on the stand-in: a screen published from one app and applied to
// another that already has the page's name and a variable's name; a package
// whose table the service refuses, and one whose file name leaves the temp
// folder, leave the app as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "appbase/AppGlobals.h"
#include "components/UIComponentList.h"
#include "components/UIList.h"
#include "platform/text/TextFunctions.h"
#include "document/TemplateDescriptor.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "tests/document/document_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "works/RecordWorks.h"
#include "works/WorkRecord.h"

namespace {

using namespace doctest;

// These are compared against the last box shown, so their text must match exactly.
const std::wstring kUploaded = L"The template is uploaded.";
const std::wstring kDownloaded = L"The template is downloaded.";
const std::wstring kRolledBack = L"Rollback of the template has been completed.";

// The service numbers of one app: its project, its version and its main screen.
struct App {
  int seq = 0, version = 0, main = 0;
};

// A work "go" on the app's main screen.
WorkRecord MainScreenWork(const App& app) {
  WorkRecord work;
  work.projectSeq = app.seq;
  work.versionSeq = app.version;
  work.uiSeq = app.main;
  work.seq = 1;
  work.name = L"go";
  return work;
}

class TemplateServiceTest : public ::testing::Test {
 protected:
  // The shared g_pDBManager is pointed at the running test service with a fresh data folder, and a
  // new user is signed in. The resolution list is loaded because Open asks for kResolution.
  void SetUp() override {
    const int port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    db = g_pDBManager;
    ASSERT_NE(db, nullptr);
    standin::UseStandIn(*db, port, data.path());
    WorksOf(*db).clear();
    ASSERT_TRUE(standin::SignUpAndIn(*db, "t")) << db->m_nLastError;
    ASSERT_EQ(db->GetResolutionList(), 1) << db->m_nLastError;
    savedTemp = g_strTempPath;
    std::filesystem::create_directories(data.path() + "/temp");
    // Templates pass their files through g_strTempPath; pointing it into the data folder lets the
    // tests check the folder is left empty.
    g_strTempPath = AnsiToWide(data.path() + "/temp");
  }
  // Works live in the shared manager, so they are cleared here and the next test starts with none
  // of this test's works.
  void TearDown() override {
    g_strTempPath = savedTemp;
    db->Close();
    WorksOf(*db).clear();
  }

  App CreateApp(const char* name) {
    App app;
    EXPECT_EQ(db->SetProjectCreate(name, "d", kResolution), 1) << db->m_nLastError;
    app.seq = db->m_projects.back().projectSeq;
    // The version is created for the project just made, which is the last in m_projects, so its
    // index is the size less one.
    EXPECT_EQ(db->SetProjectVersionCreate("Y", "N", app.seq, "0.1", "v", static_cast<int>(db->m_projects.size()) - 1),
              1);
    app.version = db->m_versions.back().versionSeq;
    app.main = CreateScreen(app, "Main");
    return app;
  }
  int CreateScreen(const App& app, const char* name) {
    EXPECT_EQ(db->SetUICreate("V", name, "", 0, 0, app.seq, app.version), 1) << db->m_nLastError;
    return db->m_uis.back().uiSeq;
  }
  // Like NewScreenDocument, but the size comes from the service's entry for kResolution, and the
  // stored text is loaded with LoadXml.
  std::unique_ptr<CVerraneDoc> Open(const App& app) {
    auto doc = std::make_unique<CVerraneDoc>();
    doc->OnNewDocument();
    doc->SetScreenInfo(0, app.version, app.seq, app.main, 0, L"0.1", L"Main");
    CVerraneDoc::ScreenSize size = doc->SetResolution(kResolution);
    doc->m_pComponentList->screenWidth = size.width;
    doc->m_pComponentList->screenHeight = size.height;
    EXPECT_TRUE(doc->LoadXml());
    return doc;
  }
  int NewTemplate() {
    // The category list must be fetched first, since the save files the template under the first
    // category's seq, falling back to 0 when the list is empty.
    CDBManagerProgress categories;
    categories.m_nRequestCode = DBREQ_TEMPLATE_CATEGORY_LIST;
    categories.InitParams();
    categories.DoModal();
    EXPECT_EQ(categories.m_nResult, 1);
    EXPECT_FALSE(db->m_templateCategories.empty());
    CDBManagerProgress save;
    save.m_nRequestCode = DBREQ_TEMPLATE_SAVE;
    save.InitParams();
    save.AddParamInt(db->m_templateCategories.empty() ? 0 : db->m_templateCategories[0].categorySeq);
    save.AddParamString("Shop");
    save.AddParamString("a shop");
    save.DoModal();
    EXPECT_EQ(save.m_nResult, 1);
    return save.m_nResultSeq;
  }
  std::wstring LoadPackage(int templateSeq) {
    CDBManagerProgress load;
    load.m_nRequestCode = DBREQ_TEMPLATE_DATA_LOAD;
    load.InitParams();
    load.AddParamInt(templateSeq);
    load.DoModal();
    EXPECT_EQ(load.m_nResult, 1);
    // The template's package, the screen text and its descriptor, comes back as the second result
    // string.
    return load.GetResultString2();
  }
  std::string WriteFile(const std::string& name, const std::string& bytes) { return files.WriteFile(name, bytes); }

  // What the app has on the service.
  std::vector<std::string> ScreenNames(const App& app) {
    std::vector<std::string> names;
    // m_uis is emptied before the read, so the names come only from this read; entries whose uiSeq
    // is -1 are left out.
    db->m_uis.clear();
    db->GetUIRead(app.seq, app.version);
    for (const DBUIInfo& ui : db->m_uis)
      if (ui.projectSeq == app.seq && ui.versionSeq == app.version && ui.uiSeq != -1) names.push_back(ui.name);
    return names;
  }
  std::vector<std::string> VariableNames(const App& app) {
    std::vector<std::string> names;
    EXPECT_EQ(db->GetGlobalVariables(app.seq), 1);
    for (const DBGlobalVariableInfo& v : db->m_globalVariables) names.push_back(v.name);
    return names;
  }
  std::vector<std::string> TableNames(const App& app) {
    std::vector<std::string> names;
    db->m_tables.clear();
    db->GetTableList(app.seq);
    for (const DBTableInfo& t : db->m_tables)
      if (t.projectSeq == app.seq) names.push_back(t.name);
    return names;
  }
  size_t ImageCount(const App& app) {
    EXPECT_EQ(db->GetResourceImageList(app.seq), 1);
    return db->m_images.size();
  }

  CDBManager* db = nullptr;
  TempFolder data, files;
  std::wstring savedTemp;
  RecordingUi ui;
};

// An action that is in use and has parameters, with type 3 for both unless given.
WorkAction Action(int type, std::wstring first, std::wstring second = L"", int firstType = 3, int secondType = 3) {
  WorkAction action;
  action.bUseAction = 1;
  action.uiActionType = type;
  action.useParameter = 1;
  action.params[0] = {firstType, std::move(first)};
  action.params[1] = {secondType, std::move(second)};
  return action;
}

TEST_F(TemplateServiceTest, AScreenPublishedFromOneAppIsAppliedToAnother) {
  App shop = CreateApp("shop");
  const int detail = CreateScreen(shop, "Detail");
  const int detailNumber = db->FindUIBySeq(detail)->uiNumber;
  // A PNG signature followed by 200 filler bytes: a small file for the service to store as an
  // image.
  WriteFile("logo.png", "\x89PNG\r\n\x1a\n" + std::string(200, '\x05'));
  const std::string logoName = WideToAnsi(L"\uB85C\uACE0");  // a Korean name
  ASSERT_EQ(db->SetResourceImageSave("logo.png", logoName, shop.seq, 1001, files.path() + "/", ""), 1);
  ASSERT_EQ(db->GetResourceImageList(shop.seq), 1);
  const int logo = db->m_images.at(0).resourceNumber;
  ASSERT_EQ(db->SetGlobalVariables("String,count,0,", shop.seq), 1);
  ASSERT_EQ(db->GetGlobalVariables(shop.seq), 1);
  ASSERT_TRUE(db->SetTemplateCreateDB("Orders", "title|Text,qty|Text", shop.seq));
  ASSERT_EQ(db->GetTableList(shop.seq), 1);
  const int orders = db->m_tables.back().boardSeq;
  // The stored copy carries the user's own script.
  ASSERT_EQ(db->SaveUIData("<VERRANE><HEAD></HEAD>\r\n<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nvar mine = 1;\r\n]]>\r\n"
                           "</SCRIPT>\r\n</VERRANE>",
                           shop.seq, shop.version, shop.main, kResolution),
            1);

  auto doc = Open(shop);
  CUIComponent* image = AddComponent(*doc, UI_IMAGE);
  image->ImageSeq = logo;
  CUIComponent* list = AddComponent(*doc, UI_LIST, 10, 200);
  list->ImageSeq = -1;
  static_cast<CUIList*>(list)->boardSeq = orders;
  WorkRecord work = MainScreenWork(shop);
  work.uiType = WORK_SOURCE_SCREEN;
  work.eventParam1Type = work.eventParam2Type = 3;
  work.trueCount = 3;
  // Each action names something the target app must renumber: Detail's screen number, the variable
  // count, and the Orders table as "name#boardSeq#0#0" with a mapping that names count.
  work.trueActions[0] = Action(1, std::to_wstring(detailNumber));
  work.trueActions[1] = Action(7, L"count", L"1", 0, 3);
  work.trueActions[2] = Action(18, L"Orders#" + std::to_wstring(orders) + L"#0#0", L"title:0:count:1");
  RecordWorks(*db).AddWork(work);

  const int templateSeq = NewTemplate();
  ASSERT_GT(templateSeq, 0);
  // SaveTemplate uploads the open screen and what it uses into the new template, and the upload
  // box confirms it.
  doc->SaveTemplate(templateSeq);
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, kUploaded);

  // The other app already has a screen named Detail and a variable count.
  App other = CreateApp("other");
  CreateScreen(other, "Detail");
  ASSERT_EQ(db->SetGlobalVariables("String,count,9,", other.seq), 1);
  // Clearing the works makes the later check read them only from what the apply stored.
  WorksOf(*db).clear();
  const std::wstring package = LoadPackage(templateSeq);
  // A package is the screen text and the descriptor joined by kTemplateSeparator; without it there
  // is nothing to apply.
  ASSERT_NE(package.find(kTemplateSeparator), std::wstring::npos);
  auto target = Open(other);
  ui.boxes.clear();
  ASSERT_TRUE(target->ApplyTemplate(templateSeq, package));
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, kDownloaded);

  // Names that already exist get a 1 added: the template's Detail becomes Detail1 and count
  // becomes count1. The table and the image are created new, and the image keeps its name.
  EXPECT_EQ(ScreenNames(other), (std::vector<std::string>{"Main", "Detail", "Detail1"}));
  const int detail1Number = db->FindUIByName(other.seq, other.version, L"Detail1")->uiNumber;
  EXPECT_EQ(VariableNames(other), (std::vector<std::string>{"count", "count1"}));
  EXPECT_EQ(TableNames(other), (std::vector<std::string>{"Orders"}));
  const int newBoard = db->m_tables.back().boardSeq;
  ASSERT_EQ(ImageCount(other), 1u);
  EXPECT_EQ(db->m_images[0].name, logoName);
  const int newLogo = db->m_images[0].resourceNumber;

  // The open screen and the stored one hold this app's numbers and remapped works.
  ASSERT_EQ(target->m_pComponentList->GetCount(), 2);
  EXPECT_EQ(target->m_pComponentList->GetAt(0)->ImageSeq, newLogo);
  EXPECT_EQ(static_cast<CUIList*>(target->m_pComponentList->GetAt(1))->boardSeq, newBoard);
  std::wstring stored = db->GetUILoad(other.seq, other.version, other.main, kResolution);
  EXPECT_NE(stored.find(L"ImageSeq=\"" + std::to_wstring(newLogo) + L"\""), std::wstring::npos);
  EXPECT_NE(stored.find(L"//USER_SCRIPT\r\nvar mine = 1;"), std::wstring::npos);
  // The works are parsed from the stored text into a fresh manager, so these checks see what was
  // written, not the shared works.
  CDBManager reread;
  RecordWorks::ParseWorks(stored, &reread, other.seq, other.version, other.main);
  ASSERT_EQ(WorksOf(reread).size(), 1u);
  // Each reference is renumbered: Detail's number becomes Detail1's, count becomes count1 in both
  // places, and the Orders table gets its new board seq.
  EXPECT_EQ(WorksOf(reread)[0].trueActions[0].params[0].value, std::to_wstring(detail1Number));
  EXPECT_EQ(WorksOf(reread)[0].trueActions[1].params[0].value, L"count1");
  EXPECT_EQ(WorksOf(reread)[0].trueActions[2].params[0].value, L"Orders#" + std::to_wstring(newBoard) + L"#0#0");
  EXPECT_EQ(WorksOf(reread)[0].trueActions[2].params[1].value, L"title:0:count1:1");
  // Files downloaded for the apply are removed from the temp folder once it is done.
  EXPECT_TRUE(std::filesystem::is_empty(data.path() + "/temp"));
}

TEST_F(TemplateServiceTest, TheMarketsDemoTemplateApplies) {
  // The demo account's template, the first the stand-in stores.
  App app = CreateApp("demo use");
  // Template 1 is the demo template the test service stores first; applying it to a new app adds
  // no screen beyond Main.
  const std::wstring package = LoadPackage(1);
  auto target = Open(app);
  ASSERT_TRUE(target->ApplyTemplate(1, package));
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, kDownloaded);
  EXPECT_EQ(ScreenNames(app), (std::vector<std::string>{"Main"}));
  EXPECT_NE(db->GetUILoad(app.seq, app.version, app.main, kResolution).find(L"<UITEMPLATE"), std::wstring::npos);
}

// A screen that holds components or works is replaced only after the
// user's Yes; No leaves the open screen and the stored one as they were. An
// empty screen takes the template without a question.
TEST_F(TemplateServiceTest, AScreenThatHoldsSomethingIsReplacedOnlyAfterYes) {
  const std::wstring question =
      L"Replace everything on the screen \"Main\" (its components and works) with template 1?";
  struct Case {
    const char* what;
    bool component, work;
  };
  const Case cases[] = {{"a component", true, false}, {"a work only", false, true}, {"nothing", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    App app = CreateApp(c.what);
    auto doc = Open(app);
    if (c.component) AddComponent(*doc, UI_BUTTON);
    if (c.work) {
      RecordWorks(*db).AddWork(MainScreenWork(app));
    }
    // The screen is saved first, so the stored copy holds the component or the work and can be
    // compared after No.
    ASSERT_TRUE(doc->SaveNotMessageBoxModified());
    const std::wstring stored = db->GetUILoad(app.seq, app.version, app.main, kResolution);
    const bool holds = c.component || c.work;

    ui.boxes.clear();
    ui.answers = {pellora::ui::IDNO};
    // On No, a screen that holds something is refused (false); an empty screen is accepted without
    // any box.
    EXPECT_EQ(doc->ConfirmTemplateReplace(1), !holds);
    if (holds) {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, question);
      // MB_DEFBUTTON2 makes No the default, so Return alone keeps the screen.
      EXPECT_EQ(ui.boxes[0].style, pellora::ui::MB_YESNO | pellora::ui::MB_ICONQUESTION | pellora::ui::MB_DEFBUTTON2)
          << "Return answers No";
      EXPECT_EQ(doc->m_pComponentList->GetCount(), c.component ? 1 : 0);
      // After No the open screen keeps its component count and the stored text is unchanged.
      EXPECT_EQ(db->GetUILoad(app.seq, app.version, app.main, kResolution), stored);
    } else {
      EXPECT_TRUE(ui.boxes.empty());
    }

    ui.boxes.clear();
    ui.answers = {pellora::ui::IDYES};
    ASSERT_TRUE(doc->ConfirmTemplateReplace(1));
    ASSERT_TRUE(doc->ApplyTemplate(1, LoadPackage(1)));
    EXPECT_EQ(ui.boxes.back().text, kDownloaded);
    EXPECT_NE(db->GetUILoad(app.seq, app.version, app.main, kResolution), stored);
    // The work went into the shared works, so it is cleared before the next case's app.
    WorksOf(*db).clear();
  }
}

TEST_F(TemplateServiceTest, CraftedPackagesLeaveTheAppAsItWas) {
  App other = CreateApp("target");
  ASSERT_EQ(db->SetGlobalVariables("String,keep,1,", other.seq), 1);
  const int templateSeq = NewTemplate();
  ASSERT_GT(templateSeq, 0);
  ASSERT_EQ(db->SetTemplateResourceSave("logo.png", templateSeq, WriteFile("logo.png", "\x89PNG\r\n\x1a\nlogo")), 1);
  // Just beside the temp folder: what a "../x" would reach.
  const std::string beside = data.path() + "/x.png";
  std::ofstream(beside) << "mine";

  struct Case {
    const char* what;
    std::wstring descriptor;
  } cases[] = {
      {"a table the service refuses",
       L"\t<PAGE pageNumber=\"3\" pageName=\"Made\" pageDescription=\"\" />\r\n"
       L"\t<GLOBAL_VARIABLE name=\"added\" type=\"String\" value=\"v\" />\r\n"
       L"\t<TABLE name=\"good\" boardSeq=\"1\" >\r\n\t</TABLE>\r\n"
       L"\t<TABLE name=\"" + std::wstring(300, L'x') + L"\" boardSeq=\"2\" >\r\n\t</TABLE>\r\n"},
      {"a file name outside the temp folder",
       L"\t<RESOURCE type=\"1\" nResourceNumber=\"4\" szProperty=\" ImageSeq=&#40;4&#40;\" szName=\"logo\" "
       L"szFileName=\"../x.png\" />\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto target = Open(other);
    ui.boxes.clear();
    const std::wstring package = L"<VERRANE><HEAD></HEAD><UITEMPLATE></UITEMPLATE></VERRANE>" + kTemplateSeparator +
                                 L"<TEMPLATE>\r\n" + c.descriptor + L"</TEMPLATE>";
    EXPECT_FALSE(target->ApplyTemplate(templateSeq, package));
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, kRolledBack);
    EXPECT_EQ(ScreenNames(other), (std::vector<std::string>{"Main"}));
    EXPECT_EQ(VariableNames(other), (std::vector<std::string>{"keep"}));
    EXPECT_TRUE(TableNames(other).empty());
    EXPECT_EQ(ImageCount(other), 0u);
    // An empty load shows that nothing was stored for the main screen.
    EXPECT_EQ(db->GetUILoad(other.seq, other.version, other.main, kResolution), L"");
    std::ifstream in(beside);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "mine");
    // Even a refused package leaves no files in the temp folder.
    EXPECT_TRUE(std::filesystem::is_empty(data.path() + "/temp"));
  }
}

TEST_F(TemplateServiceTest, ARolledBackApplyLeavesAnAppWithoutVariablesAsItWas) {
  App other = CreateApp("bare");
  WriteFile("mine.png", "\x89PNG\r\n\x1a\nmine");
  ASSERT_EQ(db->SetResourceImageSave("mine.png", "mine", other.seq, 1001, files.path() + "/", ""), 1);
  const int templateSeq = NewTemplate();
  ASSERT_GT(templateSeq, 0);
  ASSERT_EQ(db->SetTemplateResourceSave("logo.png", templateSeq, WriteFile("logo.png", "\x89PNG\r\n\x1a\nlogo")), 1);
  struct Lists {
    std::vector<std::string> images, media, tables, variables, screens;
    // The defaulted == compares all five lists in one check.
    bool operator==(const Lists&) const = default;
  };
  auto lists = [&] {
    Lists now;
    EXPECT_EQ(db->GetResourceImageList(other.seq), 1);
    for (const DBResourceImageInfo& image : db->m_images) now.images.push_back(image.name);
    // m_videos is emptied before the read, so only this app's media are listed.
    db->m_videos.clear();
    db->GetResourceVideoList(other.seq);
    for (const DBResourceVideoInfo& media : db->m_videos) now.media.push_back(media.name);
    now.tables = TableNames(other);
    now.variables = VariableNames(other);
    now.screens = ScreenNames(other);
    return now;
  };
  const Lists before = lists();
  ASSERT_EQ(before.images, std::vector<std::string>{"mine"});
  // The app has no variables, so the rollback must leave the list empty rather than keep what was
  // added.
  ASSERT_TRUE(before.variables.empty());

  // Every step makes something before the refused table rolls it all back.
  auto target = Open(other);
  // Each kind of item in the descriptor is made before the refused table: the picture, the page,
  // two variables and one table.
  const std::wstring package =
      L"<VERRANE><HEAD></HEAD><UITEMPLATE></UITEMPLATE></VERRANE>" + kTemplateSeparator + L"<TEMPLATE>\r\n"
      L"\t<RESOURCE type=\"1\" nResourceNumber=\"4\" szProperty=\" ImageSeq=&#40;4&#40;\" szName=\"logo\" "
      L"szFileName=\"logo.png\" />\r\n"
      L"\t<PAGE pageNumber=\"3\" pageName=\"Made\" pageDescription=\"\" />\r\n"
      L"\t<GLOBAL_VARIABLE name=\"added\" type=\"String\" value=\"v\" />\r\n"
      L"\t<GLOBAL_VARIABLE name=\"other\" type=\"String\" value=\"w\" />\r\n"
      L"\t<TABLE name=\"good\" boardSeq=\"1\" >\r\n\t</TABLE>\r\n"
      L"\t<TABLE name=\"" + std::wstring(300, L'x') + L"\" boardSeq=\"2\" >\r\n\t</TABLE>\r\n"
      L"</TEMPLATE>";
  ui.boxes.clear();
  EXPECT_FALSE(target->ApplyTemplate(templateSeq, package));
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, kRolledBack);
  // The created lists show the apply got as far as the picture and both variables before the
  // rollback undid them.
  EXPECT_EQ(target->m_arrCreatedImages, CStringArray{L"logo"}) << "the apply got as far as the pictures";
  EXPECT_EQ(target->m_arrCreatedGlobalVariables.size(), 2u);
  const Lists after = lists();
  EXPECT_EQ(after.images, before.images);
  EXPECT_EQ(after.media, before.media);
  EXPECT_EQ(after.tables, before.tables);
  EXPECT_EQ(after.variables, before.variables) << "the added variables are gone";
  EXPECT_EQ(after.screens, before.screens);
}

}  // namespace
