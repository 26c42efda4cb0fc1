// The properties of the project tree's nodes on the grid fake: the rows of
// each node type, what an edit sends to a scripted service, the refusals
// before sending, and the GPS pair among the app's global variables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "server/ProjectTreeLookups.h"
#include "tests/panes/project_fakes_support.h"
#include "tests/server/record_peer_support.h"
#include "tests/support/RecordingPropertyWindow.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The value of one query parameter of a request line, still encoded.
std::string ParamOf(const std::string& request, const std::string& name) {
  const std::size_t at = request.find("&" + name + "=");
  if (at == std::string::npos) return "<none>";
  // Skips the '&', the name and the '='; for "...?pProjectSeq=10&pName=Renamed&..." and name
  // "pName" the start lands on 'R'.
  const std::size_t from = at + name.size() + 2;
  // A value ends at the next parameter, the space before the protocol, or the line break; with
  // none of these, substr takes the rest of the request.
  const std::size_t end = request.find_first_of("& \r\n", from);
  return request.substr(from, end - from);
}

// The page name is what lies between "/API/" and ".asp", so ".../API/API_UI_UPDATE.asp?..." gives
// "API_UI_UPDATE".
std::string PageOf(const std::string& request) {
  const std::size_t from = request.find("/API/");
  return request.substr(from + 5, request.find(".asp") - from - 5);
}

// Expected message texts are loaded by the same id the code under test uses, so the tests compare
// with the current language's text.
std::wstring L(int id) { return LoadLangString(static_cast<UINT>(id)); }

// Builds one cached version record. The description is "about " plus the version text, so version
// "0.1" reads "about 0.1" in rows and requests.
DBProjectVersionInfo Version(int app, int seq, const char* text, const char* deployed, int startPage,
                             const char* gps) {
  DBProjectVersionInfo info;
  info.projectSeq = app;
  info.versionSeq = seq;
  info.version = text;
  info.description = "about " + std::string(text);
  info.isDeploy = deployed;
  info.startPage = startPage;
  // Update method 3 shows as "3 Day" in the version's rows and is sent back as pUpdateMethod=3.
  info.updateMethod = 3;
  info.isGPS = gps;
  return info;
}

// Every screen made here belongs to app 10, version 100. Kind "V" shows as Screen and "F" as
// Folder, and the description is the name plus " page".
DBUIInfo Screen(int seq, int number, const char* name, const char* kind, int depth, int parent) {
  DBUIInfo info;
  info.projectSeq = 10;
  info.versionSeq = 100;
  info.uiSeq = seq;
  info.uiNumber = number;
  info.name = name;
  info.description = std::string(name) + " page";
  info.kind = kind;
  info.depth = depth;
  info.parentUiNumber = parent;
  return info;
}

// The sample tree over records of its first version's screens; app A has
// its versions read and "0.1" deployed.
class ProjectPropertiesTest : public ::testing::Test, protected SampleProjectTree {
 protected:
  // The manager is one shared instance, so each test closes it before filling in its own records
  // and closes it again in TearDown.
  void SetUp() override {
    db = CDBManager::GetInstance();
    db->Close();
    // Nothing listens until a test starts its service: requests fail at once.
    db->m_loginInfo.serverIp = "127.0.0.1";
    db->m_loginInfo.serverPort = 1;
    db->SetPausesEnabled(false);
    // Only the folder case turns the development server on, and its rows gain the serial-number
    // fields; every other test expects the shorter rows.
    g_bDevServer = 0;
    DBAdminInfo& admin = db->m_adminInfo;
    admin.cell1Text = "Demo Admin";
    admin.cell2Text = "Runs the demo";
    admin.accountKind = 2;
    admin.cell28Text = "Corvell";
    // Flag 14 decides whether the app's release row is enabled, as the release-row cases check.
    admin.featureFlags[14] = 1;
    // App A (seq 10) has its versions read and "0.1" deployed. Its resolution 1008 matches the one
    // resolution below, so its rows show "720x1280".
    db->m_projects = {{10, "A", "app a", 1008, 1, "0.1"}, {20, "B", "", 2003}};
    db->m_resolutions = {{1008, 720, 1280, 50, "HD"}};
    // Versions 100 and 200 belong to app A and 300 to app B. Only 0.1 of A is deployed, and its
    // start page 1 is Main.
    db->m_versions = {Version(10, 100, "0.1", "Y", 1, "N"), Version(10, 200, "0.2", "N", 0, "N"),
                      Version(20, 300, "1.0", "Y", 0, "N")};
    // Detail has parent number 2 at depth 2, so it sits under the folder Pages. The start-page
    // options list only the screens: Main and Detail.
    db->m_uis = {Screen(1, 1, "Main", "V", 1, 0), Screen(2, 2, "Pages", "F", 1, 0), Screen(3, 3, "Detail", "V", 2, 2)};
    ui.propertyGrid = &grid;
    pane.SetWindow(&window);
    InsertSampleTree(pane);
    ExpandTreeItemRecursive(&tree, account);
  }
  // The service is stopped before the grid is detached and the manager closed, so no listener
  // outlives the test.
  void TearDown() override {
    if (service) service->Stop();
    ui.propertyGrid = nullptr;
    g_bDevServer = 0;
    db->Close();
  }

  // The service answers each request, in order, with these replies.
  void Serve(std::vector<std::string> replies) {
    // Any earlier service is replaced, and the manager is signed in to the new one's port, so the
    // next requests reach these replies in order.
    service = std::make_unique<ScriptedService>(std::move(replies));
    SignInForTest(*db, service->port());
  }
  // With no service started, no request could have been recorded, so an empty list stands for
  // "nothing sent".
  std::vector<std::string> Requests() { return service ? service->requests() : std::vector<std::string>(); }
  // Selecting and then calling InitProperty rebuilds the grid for the selected node, as a user's
  // click would.
  void Show(HTREEITEM item) {
    tree.SelectItem(item);
    Tree().InitProperty();
  }
  CProjectTreeCtrl& Tree() { return pane.GetTree(); }

  // Members are built in the order declared: the grid before the window that wraps it, and the
  // tree before the pane that holds it.
  PaneUi ui;
  CPropertyCtrl grid;
  RecordingPropertyWindow gridWindow{grid};
  CDBManager* db = nullptr;
  MemoryTreeCtrl tree;
  FakePaneWindow window;
  CProjectWnd pane{tree};
  std::unique_ptr<ScriptedService> service;
};

TEST_F(ProjectPropertiesTest, EachNodeTypeShowsItsRows) {
  struct Case {
    const char* what;
    HTREEITEM item;
    BYTE devServer;
    std::wstring rows;
  };
  const Case cases[] = {
      {"account", account, 0,
       L"[Administrator Infomation]\n"
       L"  My App Name = Demo Admin (text) disabled : It is administrator name\n"
       L"  My App\nDescription = Runs the demo (text) disabled : It is the adminstrator for the description \n"
       L"  Privilege = CP Manager (text) disabled : Administrator privileges.\n"
       L"  Company = Corvell (text) disabled : It is the compnay name\n"},
      {"app", appA, 0,
       L"[My Apps]\n"
       L"  My App Service Code = 10 (number) disabled : It is the app for the serial number\n"
       L"  My App Name = A (text) : It is the app for the name\n"
       L"  My App\nDescription = app a (text) : It is the app for the desctiption\n"
       L"  Native Resolution = 720x1280 (text) disabled : It is the project for the native resolution\n"
       L"[Settings]\n"
       L"  My App Release Version = 0.1 (text) {No Settings|0.1|0.2} : Set the release Version in the app\n"
       L"  Global Variables = (Edit...) (button editor 0/10) : Edit variables that can be used throughout the "
       L"project.\n"},
      {"version", v1, 0,
       L"[App version information]\n"
       L"  Version = 0.1 (text) disabled : It is the app version for the desctiption\n"
       L"  My App\nDescription = about 0.1 (text) : It is the app version for the desctiption\n"
       L"  Whether Commerical = Y (text) disabled : Indicates whether it is commercialized or not\n"
       L"[Action]\n"
       L"  Start screen page = Main (text) {Main|Detail} : Set the start page.\n"
       L"  App update = 3 Day (text) {Always|Daily|3 Day|5 Day|7 Day|14 Day} : Set the update method.\n"
       L"  Use GPS = None (text) {Use|None} : Set whether or not use in App.\n"},
      {"screen", mainScreen, 0,
       L"[UI Information]\n"
       L"  My App Name = Main (text)\n"
       L"  My App\nDescription = Main page (text)\n"
       L"  Type = Screen (text) disabled\n"},
      {"folder on a development server", pages, 1,
       L"[UI Information]\n"
       L"  Client Serial Number = 1 (number) disabled\n"
       L"  App serial number = 10 (number) disabled : It is  the UI project serial number\n"
       L"  Project Version Serial Number = 100 (number) disabled : It is the UI project version serial number\n"
       L"  Serial Number = 2 (number) disabled : It is the UI serial number \n"
       L"  nUiNumber = 2 (number) disabled : It is the UI serial number \n"
       L"  nParentUiNumber = 0 (number) disabled : It is the UI serial number \n"
       L"  nDepth = 1 (number) disabled : It is the UI serial number \n"
       L"  My App Name = Pages (text)\n"
       L"  My App\nDescription = Pages page (text)\n"
       L"  Type = Folder (text) disabled\n"},
  };
  // The development-server flag is set before each showing, because it decides which rows a screen
  // or folder gets.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_bDevServer = c.devServer;
    Show(c.item);
    EXPECT_EQ(DumpPropertyRows(grid), c.rows);
    // The grid reports edits to its owner, so every node type must leave the tree as owner.
    EXPECT_EQ(grid.GetOwner(), &Tree()) << "the tree hears of the grid's edits";
  }
}

TEST_F(ProjectPropertiesTest, ReleaseRowFollowsTheVersionsReadAndTheAccountFlag) {
  struct Case {
    int versionsLoaded;
    int flag;
    bool enabled;
    size_t options;
  };
  // The flag alone decides whether the row can be edited. Whether versions were read decides the
  // three options (No Settings, 0.1, 0.2) and the shown "0.1"; unread, there are no options and
  // the text is empty.
  const Case cases[] = {{1, 1, true, 3}, {1, 0, false, 3}, {0, 1, true, 0}, {0, 0, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "read " << c.versionsLoaded << " flag " << c.flag);
    db->m_projects[0].versionsLoaded = c.versionsLoaded;
    db->m_adminInfo.featureFlags[14] = c.flag;
    Show(appA);
    CPropertyData* release = grid.FindPropertyByName(L"My App Release Version");
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->IsEnabled() != FALSE, c.enabled);
    EXPECT_EQ(release->GetOptions().size(), c.options);
    EXPECT_EQ(release->GetDisplayText(), c.versionsLoaded ? L"0.1" : L"");
  }
}

TEST_F(ProjectPropertiesTest, AnAppEditSendsNameAndDescriptionThenDeploysTheRelease) {
  struct Case {
    const wchar_t* row;
    const wchar_t* typed;
    const char* name;
    const char* deployed;  // the app's deployed version text afterwards
    // "versionSeq:isDeploy" of each version update, in order.
    std::vector<std::string> deploys;
    int imageOf01, imageOf02;
  };
  const Case cases[] = {
      // Only the name changed: the deployed release is sent again.
      {L"My App Name", L"Renamed", "Renamed", "0.1", {"100:Y"}, 7, 2},
      {L"My App Release Version", L"0.2", "A", "0.2", {"100:N", "200:Y"}, 2, 7},
      {L"My App Release Version", L"No Settings", "A", "No Settings", {"100:N"}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed);
    // Each case resets the cache and the tree, because the previous case's edit changed the name,
    // the deployment and the version images.
    db->m_versions[0].isDeploy = "Y";
    db->m_versions[1].isDeploy = "N";
    db->m_projects[0].name = "A";
    db->m_projects[0].deployedVersion = "0.1";
    tree.SetItemText(appA, L"A");
    tree.SetItemImage(v1, 7, 7);
    tree.SetItemImage(v2, 2, 2);
    Show(appA);
    // One success reply for the app update, plus one for each version update the case expects.
    Serve(std::vector<std::string>(1 + c.deploys.size(), DBReplyBytes(0)));
    ASSERT_TRUE(gridWindow.Edit(c.row, c.typed));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1 + c.deploys.size());
    EXPECT_EQ(PageOf(requests[0]), "API_PROJECT_UPDATE");
    EXPECT_EQ(ParamOf(requests[0], "pName"), c.name);
    // The unchanged description goes along with the name, encoded with '+' for its space.
    EXPECT_EQ(ParamOf(requests[0], "pDescription"), "app+a");
    for (size_t i = 0; i < c.deploys.size(); ++i) {
      EXPECT_EQ(PageOf(requests[1 + i]), "API_PROJECT_VERSION_UPDATE");
      EXPECT_EQ(ParamOf(requests[1 + i], "pProjectVersionSeq") + ":" + ParamOf(requests[1 + i], "pIsDeploy"),
                c.deploys[i]);
    }
    EXPECT_EQ(WideToAnsi(tree.GetItemText(appA)), c.name);
    EXPECT_EQ(db->m_projects[0].name, c.name);
    EXPECT_EQ(db->m_projects[0].deployedVersion, c.deployed);
    EXPECT_EQ(db->m_versions[2].isDeploy, "Y") << "another app's version is left alone";
    int image = 0, selected = 0;
    tree.GetItemImage(v1, image, selected);
    // The deployed version's node takes image 7 and every other version image 2; after "No
    // Settings" both show 2.
    EXPECT_EQ(image, c.imageOf01);
    tree.GetItemImage(v2, image, selected);
    EXPECT_EQ(image, c.imageOf02);
    EXPECT_TRUE(ui.boxes.empty());
    service->Stop();
    service.reset();
  }
}

TEST_F(ProjectPropertiesTest, AFailedDeploymentSays8075AndGoesOn) {
  Show(appA);
  db->m_versions[1].isDeploy = "Y";
  // Version 200 is also marked deployed, so the release change withdraws both before deploying
  // 0.2. The second reply, code 111, fails the first withdrawal, which is reported with message
  // 8075 while the other requests still go.
  Serve({DBReplyBytes(0), DBReplyBytes(111), DBReplyBytes(0), DBReplyBytes(0)});
  ASSERT_TRUE(gridWindow.Edit(L"My App Release Version", L"0.2"));
  EXPECT_EQ(Requests().size(), 4u) << "update, two withdrawals, one deployment";
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, L(8075));
  // The withdrawal that failed leaves version 100's cached "Y" in place.
  EXPECT_EQ(db->m_versions[0].isDeploy, "Y");
  EXPECT_EQ(db->m_versions[1].isDeploy, "Y");
}

TEST_F(ProjectPropertiesTest, AVersionEditSendsItsStartPageByNumber) {
  struct Case {
    const wchar_t* startPage;
    const char* sent;
    int cached;
  };
  // A name that matches a screen sends that screen's number: Detail is number 3. An unknown or
  // empty name sends -1, and the cache keeps its old start page 1.
  const Case cases[] = {{L"Detail", "3", 3}, {L"Nowhere", "-1", 1}, {L"", "-1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startPage);
    db->m_versions[0].startPage = 1;
    Show(v1);
    Serve({DBReplyBytes(0)});
    ASSERT_TRUE(gridWindow.Edit(L"Start screen page", c.startPage));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u) << "GPS \"N\": the variables are left alone";
    const std::string& sent = requests[0];
    EXPECT_EQ(PageOf(sent), "API_PROJECT_VERSION_UPDATE");
    EXPECT_EQ(ParamOf(sent, "pStartPage"), c.sent);
    EXPECT_EQ(ParamOf(sent, "pUpdateMethod"), "3");
    EXPECT_EQ(ParamOf(sent, "pIsGPS"), "N");
    EXPECT_EQ(ParamOf(sent, "pIsDeploy"), "Y") << "the deployment is kept";
    EXPECT_EQ(ParamOf(sent, "pDescription"), "about+0.1");
    EXPECT_EQ(db->m_versions[0].startPage, c.cached);
    service->Stop();
    service.reset();
  }
}

TEST_F(ProjectPropertiesTest, TheStartScreenRowMatchesScreensOnly) {
  // A folder listed before the screen of its name.
  db->m_uis.insert(db->m_uis.begin(), Screen(4, 4, "Detail", "F", 1, 0));
  // Start page 4 is the folder's number, which the row must not show as the screen named Detail.
  db->m_versions[0].startPage = 4;
  Show(v1);
  EXPECT_EQ(grid.GetPropertyValueText(L"Start screen page"), L"") << "a folder's number names no start screen";
  Serve({DBReplyBytes(0)});
  ASSERT_TRUE(gridWindow.Edit(L"Start screen page", L"Detail"));
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The same name resolves to the screen's number 3, not to the folder's 4 listed first.
  EXPECT_EQ(ParamOf(requests[0], "pStartPage"), "3");
  EXPECT_EQ(db->m_versions[0].startPage, 3);
  service->Stop();
  service.reset();
}

TEST_F(ProjectPropertiesTest, TheGpsPairIsAddedOrRemovedOnlyWhenNeeded) {
  // Each row is kind, name, value. Packed for saving, they are joined by commas, each value
  // followed by one, and encoded: "String,a,1,File,b,," then the two GPS variables with empty
  // values.
  const std::string stored = DBReplyBytes(0, Rows{{"String", "a", "1"}, {"File", "b", ""}});
  const std::string withPair =
      DBReplyBytes(0, Rows{{"String", "a", "1"}, {"String", "GPS_LATITUDE", "37"}, {"String", "GPS_LONGITUDE", "127"}});
  const std::string doubled = DBReplyBytes(
      0, Rows{{"String", "GPS_LATITUDE", ""}, {"String", "GPS_LATITUDE", ""}, {"String", "GPS_LONGITUDE", ""}});
  struct Case {
    const char* what;
    const wchar_t* useGps;
    std::vector<std::string> replies;
    size_t requests;
    std::string sent;  // the packed list, encoded; "" when none goes
    BOOL result;
  };
  const std::vector<Case> cases = {
      {"Y adds the pair", L"Y", {stored, DBReplyBytes(0, Rows{{"5"}})}, 2,
       "String%2Ca%2C1%2CFile%2Cb%2C%2CString%2CGPS%5FLATITUDE%2C%2CString%2CGPS%5FLONGITUDE%2C%2C", TRUE},
      {"Y with the pair there", L"Y", {withPair}, 1, "", FALSE},
      {"Y with the pair twice", L"Y", {doubled, DBReplyBytes(0, Rows{{"5"}})}, 2,
       "String%2CGPS%5FLATITUDE%2C%2CString%2CGPS%5FLONGITUDE%2C%2C", TRUE},
      {"N", L"N", {}, 0, "", FALSE},
      {"another value removes the pair", L"", {withPair, DBReplyBytes(0, Rows{{"5"}})}, 2, "String%2Ca%2C1%2C",
       TRUE},
      {"another value without the pair", L"", {stored}, 1, "", FALSE},
      {"a comma in a kept value", L"Y", {DBReplyBytes(0, Rows{{"String", "a", "1,2"}})}, 1, "", FALSE},
      {"the list could not be read", L"Y", {DBReplyBytes(111)}, 1, "", FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Serve(c.replies);
    // TRUE only when a list was saved. A load that fails, a list already in the wanted state, or a
    // kept value holding a comma saves nothing and gives FALSE.
    EXPECT_EQ(Tree()._SetGlobalVariableOfGps(10, c.useGps), c.result);
    service->Stop();
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), c.requests);
    if (c.requests > 0) EXPECT_EQ(PageOf(requests[0]), "API_RESOURCE_GLOBAL_VARIABLES_LOAD");
    // Cases that expect a save check the packed list: duplicates of the pair are sent as one pair,
    // and removal keeps every other variable.
    if (!c.sent.empty()) {
      EXPECT_EQ(PageOf(requests[1]), "API_RESOURCE_GLOBAL_VARIABLES_SAVE");
      EXPECT_EQ(ParamOf(requests[1], "pGlobalVariable"), c.sent);
      EXPECT_EQ(ParamOf(requests[1], "pProjectSeq"), "10");
    }
    service.reset();
  }
}

TEST_F(ProjectPropertiesTest, ShowingAVersionWithGpsAddsThePairOnce) {
  db->m_versions[0].isGPS = "Y";
  // Replies in order: the first load without the pair, the save, then the second showing's load,
  // which already holds the pair.
  Serve({DBReplyBytes(0, Rows{{"String", "a", "1"}}), DBReplyBytes(0, Rows{{"5"}}),
         DBReplyBytes(0, Rows{{"String", "a", "1"}, {"String", "GPS_LATITUDE", ""}, {"String", "GPS_LONGITUDE", ""}})});
  Show(v1);
  // Showing the same version again must not add the pair twice, because the list read back already
  // has it.
  Show(v1);
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(PageOf(requests[1]), "API_RESOURCE_GLOBAL_VARIABLES_SAVE");
  EXPECT_EQ(PageOf(requests[2]), "API_RESOURCE_GLOBAL_VARIABLES_LOAD") << "the second showing only reads";
  EXPECT_EQ(grid.GetPropertyValueText(L"Use GPS"), L"Use");
}

TEST_F(ProjectPropertiesTest, AScreenRenameReachesTheServiceAndTheTree) {
  Show(detail);
  Serve({DBReplyBytes(0)});
  ASSERT_TRUE(gridWindow.Edit(L"My App Name", L"Details"));
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(PageOf(requests[0]), "API_UI_UPDATE");
  EXPECT_EQ(ParamOf(requests[0], "pUISeq"), "3");
  // The version is sent by its seq, 100, from the cached screen record; the unchanged description
  // goes along with the new name.
  EXPECT_EQ(ParamOf(requests[0], "pProjectVersionSeq"), "100");
  EXPECT_EQ(ParamOf(requests[0], "pName"), "Details");
  EXPECT_EQ(ParamOf(requests[0], "pDescription"), "Detail+page");
  EXPECT_EQ(tree.GetItemText(detail), L"Details");
  EXPECT_EQ(db->m_uis[2].name, "Details");
  EXPECT_EQ(window.refreshesPosted, 0);
}

TEST_F(ProjectPropertiesTest, AnEditGoesToTheNodeWhoseRowsAreShownWhereverTheSelectionMoved) {
  // Main's rows are shown; End moved the selection to Detail before the
  // key was let go.
  tree.SelectItem(mainScreen);
  // Main's rows are built here; the next selection change builds nothing, as when a key is still
  // down.
  Tree().UpdateSelectionViews();
  tree.SelectItem(detail);
  Serve({DBReplyBytes(0)});
  ASSERT_TRUE(gridWindow.Edit(L"My App Name", L"Main Home"));
  auto requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The edit applies to Main (uiSeq 1), whose rows were shown, not to Detail, which is selected.
  EXPECT_EQ(ParamOf(requests[0], "pUISeq"), "1");
  EXPECT_EQ(ParamOf(requests[0], "pName"), "Main+Home");
  EXPECT_EQ(ParamOf(requests[0], "pDescription"), "Main+page");
  EXPECT_EQ(tree.GetItemText(mainScreen), L"Main Home");
  EXPECT_EQ(tree.GetItemText(detail), L"Detail");
  EXPECT_EQ(db->m_uis[2].name, "Detail");
  EXPECT_EQ(db->m_uis[2].description, "Detail page") << "Detail's description is its own";
  service->Stop();

  // An app's rows, the selection on one of its versions: the app is renamed.
  tree.SelectItem(appA);
  Tree().UpdateSelectionViews();
  tree.SelectItem(v1);
  // An app name edit sends the app update and then redeploys its release, so two replies are
  // queued.
  Serve({DBReplyBytes(0), DBReplyBytes(0)});
  ASSERT_TRUE(gridWindow.Edit(L"My App Name", L"A2"));
  requests = Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(PageOf(requests[0]), "API_PROJECT_UPDATE");
  EXPECT_EQ(ParamOf(requests[0], "pProjectSeq"), "10");
  EXPECT_EQ(tree.GetItemText(appA), L"A2");
  EXPECT_EQ(tree.GetItemText(v1), L"0.1");
  EXPECT_EQ(db->m_versions[0].description, "about 0.1");
}

TEST_F(ProjectPropertiesTest, AnyKeyThatMovesTheSelectionRebuildsTheRows) {
  // Port 1 has no listener, so each rebuild's server reads fail at once and the rows come from the
  // cache.
  SignInForTest(*db, 1);  // the rebuild's reads find nobody listening
  struct Case {
    const char* key;
    int virtualKey;
  } cases[] = {{"End", 35}, {"Home", 36}, {"Page Down", 34}, {"a letter", 'D'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    tree.SelectItem(mainScreen);
    Tree().UpdateSelectionViews();
    ASSERT_EQ(grid.GetPropertyValueText(L"My App Name"), L"Main");
    tree.SelectItem(detail);
    // The numbers are the Windows virtual-key codes for End, Home and Page Down. Any key after
    // which the selection differs from the node whose rows are shown rebuilds them.
    Tree().OnKeyUp(c.virtualKey);
    EXPECT_EQ(grid.GetPropertyValueText(L"My App Name"), L"Detail");
    EXPECT_EQ(Tree().m_pLastPropertyNode, GetNodeData(tree, detail));
  }
  // A key that leaves the selection where it is rebuilds nothing.
  const size_t fills = gridWindow.calls.size();
  // The selection is still Detail, whose rows are shown, so this key makes no grid calls.
  Tree().OnKeyUp('X');
  EXPECT_EQ(gridWindow.calls.size(), fills);
  // Any other way the selection moved.
  tree.SelectItem(v1);
  // A selection change from any other source also rebuilds the rows, here for version 0.1.
  Tree().OnSelectionChanged();
  EXPECT_EQ(grid.GetPropertyValueText(L"My App\nDescription"), L"about 0.1");
}

TEST_F(ProjectPropertiesTest, RefusedOrTooLongEditsRebuildTheRowsFromTheCache) {
  const std::wstring longName(64, L'n');
  // 32 Hangul syllables are 64 CP949 bytes.
  const std::wstring hangulName(32, L'\xAC00');
  const std::wstring longDescription(256, L'd');
  struct Case {
    const char* what;
    HTREEITEM item;
    const wchar_t* row;
    std::wstring typed;
    std::vector<std::string> replies;  // empty: nothing may be sent
    std::wstring box;
    std::wstring shownAgain;
  };
  // An empty reply list means the edit must be refused before sending. A reply of 111 means the
  // server refused it; that case's message text is not checked.
  const std::vector<Case> cases = {
      {"screen name", mainScreen, L"My App Name", longName, {}, L(8145), L"Main"},
      {"screen name in Hangul", mainScreen, L"My App Name", hangulName, {}, L(8145), L"Main"},
      {"screen refused", mainScreen, L"My App Name", L"Other", {DBReplyBytes(111)}, L"", L"Main"},
      {"folder description", pages, L"My App\nDescription", longDescription, {}, L(8145), L"Pages page"},
      {"app name", appA, L"My App Name", longName, {}, L(8145), L"A"},
      {"app release", appA, L"My App Release Version", std::wstring(16, L'1'), {}, L(8145), L"0.1"},
      {"version description", v1, L"My App\nDescription", longDescription, {}, L(8145), L"about 0.1"},
      {"version refused", v1, L"My App\nDescription", L"new", {DBReplyBytes(111)}, L"", L"about 0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.boxes.clear();
    window.refreshesPosted = 0;
    Show(c.item);
    Serve(c.replies);
    ASSERT_TRUE(gridWindow.Edit(c.row, c.typed));
    // A refusal before sending makes no request; a server refusal makes exactly one.
    EXPECT_EQ(Requests().size(), c.replies.size());
    ASSERT_FALSE(ui.boxes.empty());
    if (!c.box.empty()) EXPECT_EQ(ui.boxes[0].text, c.box);
    // The rebuild is only posted while the grid is still reporting the edit, so the typed text
    // stays shown until it runs.
    EXPECT_EQ(window.refreshesPosted, 1) << "posted, not rebuilt inside the grid's report";
    EXPECT_EQ(grid.GetPropertyValueText(c.row), c.typed);
    // The rebuild's own reads find nobody listening.
    SignInForTest(*db, 1);
    // The posted rebuild runs here and restores the cached value, showing that the refused edit
    // changed no cache.
    Tree().OnRefreshProperty();
    EXPECT_EQ(grid.GetPropertyValueText(c.row), c.shownAgain);
    service->Stop();
    service.reset();
  }
  // After every case, Main's tree text and its cached name are still the originals: no refusal
  // reached them.
  EXPECT_EQ(tree.GetItemText(mainScreen), L"Main");
  EXPECT_EQ(db->m_uis[0].name, "Main");
}

TEST_F(ProjectPropertiesTest, TheAccountSendsNothingAndAPostedRebuildWaitsForTheOwner) {
  Show(account);
  Serve({});
  // The account's rows are all disabled, so the recording window cannot apply an edit.
  EXPECT_FALSE(gridWindow.Edit(L"My App Name", L"x")) << "account rows are read-only";
  // Even a change report arriving directly for the account sends no request.
  Tree().PropertyDataChanged(0, 0);
  EXPECT_TRUE(Requests().empty());
  // Someone else took the grid: a late rebuild leaves it alone.
  grid.InitProperty();
  grid.AddGroup(L"Canvas");
  // A rebuild that arrives after the grid changed hands leaves the other user's rows untouched.
  Tree().OnRefreshProperty();
  EXPECT_EQ(DumpPropertyRows(grid), L"[Canvas]\n");
}

}  // namespace
