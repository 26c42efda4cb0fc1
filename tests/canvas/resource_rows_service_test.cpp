// The picture and media rows of a screen of one app while another app's
// lists are held (that app's resources were read last, as a double click
// on it in the apps tree does): the rows offer this app's names and a
// choice binds this app's number; when this app's lists cannot be read, a
// choice binds nothing and says why.
#include <gtest/gtest.h>

#include <fstream>

#include "components/ComponentClasses.h"
#include "server/AppResourceLists.h"
#include "server/DBManager.h"
#include "tests/canvas/PropertyChangesFixture.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace propertytest;
namespace rows = property_rows;

class ResourceRowsServiceTest : public PropertyChangesFixture {
 protected:
  void SetUp() override {
    PropertyChangesFixture::SetUp();
    const int port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    standin::UseStandIn(manager, port, data.path());
    ASSERT_TRUE(standin::SignUpAndIn(manager, "res")) << manager.m_nLastError;
    // The service numbers each app's resources from 1: A's "logo" is 2 and
    // its "song" 4, B's are 1 and 2.
    appA = CreateApp("A", {"sky", "logo"}, {"intro", "song"});
    appB = CreateApp("B", {"logo"}, {"song"});
    ASSERT_EQ(manager.GetResourceImageList(appB), 1);
    ASSERT_EQ(manager.GetResourceVideoList(appB), 1);
    doc->SetScreenInfo(0, 70, appA, 700, 0, L"1.0", L"Home");
    doc->m_nProjectSeq = appA;
  }
  void TearDown() override {
    manager.Close();
    PropertyChangesFixture::TearDown();
  }
  int CreateApp(const char* name, std::vector<std::string> images, std::vector<std::string> media) {
    EXPECT_EQ(manager.SetProjectCreate(name, "", 1001), 1) << manager.m_nLastError;
    const int app = manager.m_projects.back().projectSeq;
    for (const std::string& image : images) {
      std::ofstream(files.path() + "/" + image + ".png", std::ios::binary) << "\x89PNG\r\n\x1a\n" << image;
      EXPECT_EQ(manager.SetResourceImageSave(image + ".png", image, app, 1001, files.path() + "/", ""), 1);
    }
    for (const std::string& medium : media) {
      std::ofstream(files.path() + "/" + medium + ".mp3", std::ios::binary) << "ID3" << medium;
      EXPECT_EQ(manager.SetResourceVideoSave(medium + ".mp3", medium, app, 1001, files.path() + "/", ""), 1);
    }
    return app;
  }
  std::vector<std::wstring> Options(UINT row) {
    const CPropertyData* found = ui.grid.FindPropertyByName(Row(row));
    EXPECT_NE(found, nullptr);
    return found ? found->GetOptions() : std::vector<std::wstring>{};
  }

  TempFolder data, files;
  int appA = 0, appB = 0;
};

struct Case {
  int kind;
  UINT row;
  std::vector<std::wstring> offered;
  int (*seq)(CUIComponent*);
  int number;  // app A's number of the chosen name
};

std::vector<Case> Cases() {
  const std::wstring none = LoadLangString(rows::kValueNone);
  return {
      {UI_IMAGE, rows::kSetImage, {none, L"sky", L"logo", LoadLangString(rows::kValueAddImage)},
       [](CUIComponent* c) { return c->ImageSeq; }, 2},
      {UI_AUDIO, rows::kAudioSetting, {none, L"intro", L"song"},
       [](CUIComponent* c) { return static_cast<CUIAudio*>(c)->AudioSeq; }, 4},
  };
}
const wchar_t* NameOf(const Case& c) { return c.kind == UI_IMAGE ? L"logo" : L"song"; }

TEST_F(ResourceRowsServiceTest, TheRowsOfferAndBindThisAppsResourcesWhileAnotherAppsAreHeld) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.kind);
    ASSERT_EQ(manager.GetResourceImageList(appB), 1);
    ASSERT_EQ(manager.GetResourceVideoList(appB), 1);
    CUIComponent* component = Add(c.kind, c.kind == UI_IMAGE ? L"Image1" : L"Audio1");
    Select(component);
    view->InitProperty();
    EXPECT_EQ(Options(c.row), c.offered);
    EXPECT_TRUE(manager.HasResourceListsOf(appA));
    ASSERT_TRUE(Edit(c.row, NameOf(c)));
    EXPECT_EQ(c.seq(component), c.number);
    EXPECT_TRUE(doc->IsModified());

    // B's lists read again after the rows were built: the choice still
    // binds A's number.
    ASSERT_EQ(manager.GetResourceImageList(appB), 1);
    ASSERT_EQ(manager.GetResourceVideoList(appB), 1);
    ASSERT_TRUE(Edit(c.row, LoadLangString(rows::kValueNone)));
    ASSERT_TRUE(Edit(c.row, NameOf(c)));
    EXPECT_EQ(c.seq(component), c.number);
    EXPECT_TRUE(ui.boxes.empty());
  }
}

TEST_F(ResourceRowsServiceTest, WithoutThisAppsListsAChoiceBindsNothingAndSaysWhy) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.kind);
    // A refresh: the last case's failed read is not held against this one.
    ASSERT_EQ(manager.GetResourceImageList(appB), 1);
    CUIComponent* component = Add(c.kind, c.kind == UI_IMAGE ? L"Image1" : L"Audio1");
    Select(component);
    view->InitProperty();
    ASSERT_EQ(manager.GetResourceImageList(appB), 1);
    ASSERT_EQ(manager.GetResourceVideoList(appB), 1);
    // The service is gone: A's lists cannot be read again.
    const int port = manager.m_loginInfo.serverPort;
    manager.m_loginInfo.serverPort = 1;
    ui.boxes.clear();
    const int before = c.seq(component);
    Edit(c.row, NameOf(c));
    EXPECT_EQ(c.seq(component), before);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, LoadLangString(kOtherAppResourceMessage));
    manager.m_loginInfo.serverPort = port;
  }
}

// The service is gone while B's lists are held: A's lists cannot be read.
class UnreadListsTest : public ResourceRowsServiceTest {
 protected:
  void SetUp() override {
    ResourceRowsServiceTest::SetUp();
    port = manager.m_loginInfo.serverPort;
    manager.m_loginInfo.serverPort = 1;
  }
  // A click on the component: its rows built anew.
  void Click(CUIComponent* component) {
    Select(component);
    view->InitProperty();
  }
  int port = 0;
};

TEST_F(UnreadListsTest, AKindWithoutImageOrMediaRowsReadsNothing) {
  for (int kind : {UI_TEXTBOX, UI_WEBPAGE, UI_RADIO, UI_POPUP}) {
    SCOPED_TRACE(kind);
    Click(Add(kind, L"Other" + std::to_wstring(kind)));
    EXPECT_EQ(ui.jobs, 0);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(manager.HasResourceListsOf(appB));
    EXPECT_NE(Find(Row(rows::kId)), nullptr);
  }
}

TEST_F(UnreadListsTest, AFailedReadIsToldOnceAndItsRowsAreLeftOut) {
  const std::vector<std::pair<int, UINT>> kinds = {
      {UI_IMAGE, rows::kSetImage}, {UI_BUTTON, rows::kDefaultButtonImage}, {UI_AUDIO, rows::kAudioSetting}};
  for (const auto& [kind, row] : kinds) {
    SCOPED_TRACE(kind);
    // A listing asked for anew (the resource pane's refresh) may try again.
    manager.m_loginInfo.serverPort = port;
    ASSERT_EQ(manager.GetResourceImageList(appB), 1);
    ASSERT_EQ(manager.GetResourceVideoList(appB), 1);
    manager.m_loginInfo.serverPort = 1;
    ui.jobs = 0;
    ui.boxes.clear();
    CUIComponent* component = Add(kind, L"Pictured" + std::to_wstring(kind));
    Click(component);
    // The image list's read failed: the media list is not tried.
    EXPECT_EQ(ui.jobs, 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, LoadLangString(kResourceListsUnreadMessage));
    EXPECT_EQ(Find(Row(row)), nullptr);
    EXPECT_NE(Find(Row(rows::kId)), nullptr);

    // The next clicks neither read nor tell.
    Click(nullptr);
    Click(component);
    EXPECT_EQ(ui.jobs, 1);
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(Find(Row(row)), nullptr);
  }
}

TEST_F(UnreadListsTest, ARefreshThatReadsTheAppsListsOffersTheRowsAgain) {
  CUIComponent* image = Add(UI_IMAGE, L"Image1");
  Click(image);
  ASSERT_EQ(Find(Row(rows::kSetImage)), nullptr);
  manager.m_loginInfo.serverPort = port;
  ASSERT_EQ(manager.GetResourceImageList(appA), 1);
  ASSERT_EQ(manager.GetResourceVideoList(appA), 1);
  ui.jobs = 0;
  Click(image);
  EXPECT_EQ(ui.jobs, 0);
  EXPECT_EQ(Options(rows::kSetImage),
            (std::vector<std::wstring>{LoadLangString(rows::kValueNone), L"sky", L"logo",
                                       LoadLangString(rows::kValueAddImage)}));
  EXPECT_EQ(ui.boxes.size(), 1u);
}

}  // namespace
