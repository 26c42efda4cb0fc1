// The resource pane against the stand-in service, on an account of its
// own: the tree's fill, uploads of real PNG files (names, duplicates, name
// and size limits, blanks), deletions with their refusals and the resets
// with their count lines. A refusal the stand-in never gives (114) comes
// from a scripted peer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <unistd.h>

#include "appbase/CommandIds.h"
#include "appbase/LangString.h"
#include "platform/text/TextFunctions.h"
#include "panes/core/ProjectWnd.h"
#include "panes/core/ResourceWnd.h"
#include "platform/MemoryTreeCtrl.h"
#include "platform/codepage.h"
#include "platform/gfx/Surface.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "tests/server/record_peer_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/ResourceLists.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"

namespace {

// Keeps the count line of every job it runs.
class JobUi : public RecordingUi {
 public:
  int RunModalJob(pellora::ui::ModalJob& job) override {
    const int result = pellora::ui::RunModalJobWithoutWindow(job);
    counts.push_back(job.GetView().count);
    return result;
  }
  std::vector<std::wstring> counts;
};

class ResourcePaneServiceTest : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    const int port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    db = CDBManager::GetInstance();
    standin::UseStandIn(*db, port, data.path());
    ASSERT_TRUE(standin::SignUpAndIn(*db, "res")) << db->m_nLastError;
    ASSERT_EQ(db->GetResolutionList(), 1);
    ASSERT_EQ(db->SetProjectCreate("Demo App", "", 1001), 1);
    ASSERT_EQ(db->GetProjectList(), 1);
    ASSERT_FALSE(db->m_projects.empty());
    projectSeq = db->m_projects.back().projectSeq;
    pane.GetTree().SetProjectNode({2, static_cast<int>(db->m_projects.size()) - 1, projectSeq, 1});
    ASSERT_EQ(pane.FillResourceTree(pane.GetTree().GetProjectNode()), 1);
    ui.counts.clear();
  }
  void TearDown() override { db->Close(); }

  // A real PNG file of that name in the test's folder.
  std::string Png(const std::string& name, int width = 12, int height = 8) {
    const std::string path = files.path() + "/" + name;
    EXPECT_TRUE(pellora::gfx::Surface(width, height).WritePng(path));
    return path;
  }
  // A sparse file of that size.
  std::string Sparse(const std::string& name, off_t size) {
    const std::string path = files.path() + "/" + name;
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(ftruncate(fd, size), 0);
    close(fd);
    return path;
  }
  void Choose(const std::vector<std::string>& paths) {
    RecordingUi::FileChoice choice;
    choice.paths = paths;
    for (const std::string& path : paths)
      choice.names.push_back(pellora::codepage::Utf8ToWide(path.substr(path.rfind('/') + 1)));
    ui.fileChoices.push_back(choice);
  }
  std::vector<std::wstring> Children(HTREEITEM group) {
    std::vector<std::wstring> texts;
    for (HTREEITEM item = tree.GetChildItem(group); item; item = tree.GetNextSiblingItem(item))
      texts.push_back(tree.GetItemText(item));
    return texts;
  }
  std::vector<std::string> ImageNames() {
    std::vector<std::string> names;
    for (const DBResourceImageInfo& image : db->m_images) names.push_back(image.name);
    return names;
  }
  std::vector<std::wstring> BoxTexts() {
    std::vector<std::wstring> texts;
    for (const RecordingUi::Box& box : ui.boxes) texts.push_back(box.text);
    return texts;
  }
  // Jobs this test has run since `ui.counts` was last cleared. The stand-in's
  // request log cannot tell: the tests running beside this one upload too,
  // and an upload's line names no account.
  size_t JobsRun() const { return ui.counts.size(); }
  // The app's images as the service lists them now.
  std::vector<std::string> StoredImages() {
    EXPECT_EQ(db->GetResourceImageList(projectSeq), 1);
    return ImageNames();
  }
  HTREEITEM ImageGroup() { return pane.GetTree().m_hImageGroup; }

  TempFolder data;
  TempFolder files;
  CDBManager* db = nullptr;
  JobUi ui;
  MemoryTreeCtrl tree;
  CResourceWnd pane{tree};
  int projectSeq = 0;
};

TEST_F(ResourcePaneServiceTest, UploadsNameTheFileByItsFirstDotAndRefillTheTree) {
  EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), L"Demo App(320x480)");
  EXPECT_EQ(tree.GetItemText(ImageGroup()), LoadLangString(7209) + L" [0]");
  EXPECT_EQ(tree.GetItemText(pane.GetTree().m_hMediaGroup), LoadLangString(7211) + L" [0]");

  Choose({Png("photo.big.png"), Png("사진.png", 30, 20)});
  ui.counts.clear();
  pane.AddImage();
  EXPECT_TRUE(ui.boxes.empty()) << (ui.boxes.empty() ? L"" : ui.boxes[0].text);
  EXPECT_EQ(ImageNames(), (std::vector<std::string>{"photo", pellora::codepage::WideToCp949(L"사진")}));
  EXPECT_EQ(Children(ImageGroup()), (std::vector<std::wstring>{L"photo", L"사진"}));
  EXPECT_EQ(tree.GetItemText(ImageGroup()), LoadLangString(7209) + L" [2]");
  EXPECT_EQ(ui.counts.at(0), LoadLangString(7248) + L" : photo.big.png , 1 / 2");
  EXPECT_EQ(ui.counts.at(1), LoadLangString(7248) + L" : 사진.png , 2 / 2");

  // A refresh reads both lists again and opens the groups.
  const int flushes = ui.flushes;
  pane.RefreshResourceTree();
  EXPECT_EQ(Children(ImageGroup()), (std::vector<std::wstring>{L"photo", L"사진"}));
  EXPECT_TRUE(tree.GetItemState(ImageGroup(), TVIS_EXPANDED));
  EXPECT_GT(ui.flushes, flushes) << "pending mouse presses are dropped";

  // The preview shows the stored bytes of the Korean-named file.
  tree.SelectItem(tree.GetNextSiblingItem(tree.GetChildItem(ImageGroup())));
  pane.GetTree().InitProperty();
  pane.OnShowResourcePreview(GetNodeData(tree, tree.GetSelectedItem()));
  ASSERT_NE(pane.GetPreview().GetPicture(), nullptr);
  EXPECT_EQ(pane.GetPreview().GetPicture()->GetWidth(), 30);

  pane.Clear();
  EXPECT_EQ(tree.GetRootItem(), nullptr) << "signing out empties the tree";
  bool enabled = true;
  pane.OnUpdateCommand(ID_ADD_IMAGE, &enabled);
  EXPECT_FALSE(enabled);
}

TEST_F(ResourcePaneServiceTest, ADuplicateSecondOfThreeStopsTheUploadAfterTheFirst) {
  Choose({Png("old.png")});
  pane.AddImage();
  ASSERT_EQ(ImageNames(), std::vector<std::string>{"old"});
  ui.counts.clear();
  Choose({Png("first.png"), Png("old.jpg.png"), Png("third.png")});
  pane.AddImage();
  EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{LoadLangString(8057)});
  EXPECT_EQ(Children(ImageGroup()), std::vector<std::wstring>{L"old"}) << "the tree is left as it was";
  EXPECT_EQ(StoredImages(), (std::vector<std::string>{"old", "first"})) << "only the first went up";
}

TEST_F(ResourcePaneServiceTest, NameAndSizeLimits) {
  struct Case {
    const char* what;
    std::string path;
    std::wstring box;  // "" for an upload
  };
  const std::string longName(60, 'n');
  const Case cases[] = {
      {"a 59-byte name", Png(std::string(59, 'n') + ".png"), L""},
      {"a 60-byte name", Png(longName + ".png"), LoadLangString(8114)},
      {"10485759 bytes", Sparse("under.png", 10485759), L""},
      {"10485760 bytes", Sparse("over.png", 10485760), LoadLangString(8119)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.boxes.clear();
    const size_t before = StoredImages().size();
    ui.counts.clear();
    Choose({c.path});
    pane.AddImage();
    EXPECT_EQ(BoxTexts(), c.box.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.box});
    if (!c.box.empty()) {
      EXPECT_EQ(JobsRun(), 0u) << "nothing was sent";
    }
    EXPECT_EQ(StoredImages().size(), before + (c.box.empty() ? 1 : 0));
  }
  // The too-large file was refused before anything was read or sent, even
  // with a good file chosen in front of it.
  ui.counts.clear();
  Choose({Png("good.png"), Sparse("big.png", 10485760)});
  pane.AddImage();
  EXPECT_EQ(JobsRun(), 0u);
}

TEST_F(ResourcePaneServiceTest, ABlankInAFileNameAsksAgainAndSendsNothing) {
  Choose({Png("my photo.png")});
  pane.AddImage();
  ASSERT_EQ(BoxTexts(), std::vector<std::wstring>{LoadLangString(8056)});
  EXPECT_EQ(ui.fileFilters.size(), 2u) << "the chooser opened again";
  EXPECT_EQ(JobsRun(), 0u);
}

TEST_F(ResourcePaneServiceTest, DeletingAnImageAndABadOneAndResettingWithCountLines) {
  Choose({Png("a.png"), Png("b.png"), Png("c.png")});
  pane.AddImage();
  ASSERT_EQ(ImageNames().size(), 3u);

  tree.SelectItem(tree.GetChildItem(ImageGroup()));
  pane.DeleteImage();
  EXPECT_EQ(Children(ImageGroup()), (std::vector<std::wstring>{L"b", L"c"}));

  // The service refuses a number that is not the image's.
  db->m_images[0].resourceNumber += 1000;
  tree.SelectItem(tree.GetChildItem(ImageGroup()));
  pane.DeleteImage();
  EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{LoadLangString(8081)});
  EXPECT_EQ(Children(ImageGroup()), (std::vector<std::wstring>{L"b", L"c"})) << "not refilled";

  MemoryTreeCtrl appsTree;
  CProjectWnd apps(appsTree);  // only its tree's memory of the loaded app is read
  apps.GetTree().m_nPreviousSelectedProjectSeq = projectSeq;
  pane.SetProjectTree(&apps.GetTree());
  ASSERT_EQ(pane.FillResourceTree(pane.GetTree().GetProjectNode()), 1);
  ui.counts.clear();
  ui.answers = {pellora::ui::IDOK};
  pane.ResetImage();
  const std::wstring question = LoadLangString(7209) + L" - " + LoadLangString(8140);
  EXPECT_EQ(ui.boxes.back().text, question);
  EXPECT_EQ(ui.boxes.back().style, pellora::ui::MB_DELETING_QUESTION) << "Return cancels";
  const std::wstring del = LoadLangString(7596);
  EXPECT_EQ(ui.counts, (std::vector<std::wstring>{del + L" : b , 1 / 2", del + L" : c , 2 / 2"}));
  ASSERT_EQ(db->GetResourceImageList(projectSeq), 1);
  EXPECT_TRUE(db->m_images.empty());
  EXPECT_EQ(tree.GetRootItem(), nullptr) << "without an app chosen in the apps pane the tree stays empty";
}

// Another app's lists were read after the tree was filled (a screen of that
// app chose a picture in the grid): a delete takes the tree's own medium,
// never the other app's at the same row.
TEST_F(ResourcePaneServiceTest, ADeleteAfterAnotherAppsListsWereReadTakesTheTreesOwn) {
  const std::string song = files.path() + "/song.mp3";
  std::ofstream(song, std::ios::binary) << "ID3 song";
  Choose({song});
  pane.AddMedia();
  ASSERT_EQ(Children(pane.GetTree().m_hMediaGroup), std::vector<std::wstring>{L"song"});
  ASSERT_EQ(db->SetProjectCreate("Other App", "", 1001), 1);
  const int other = db->m_projects.back().projectSeq;
  ASSERT_EQ(db->SetResourceVideoSave("song.mp3", "tune", other, 1001, files.path() + "/", ""), 1);
  ASSERT_EQ(db->GetResourceImageList(other), 1);
  ASSERT_EQ(db->GetResourceVideoList(other), 1);

  tree.SelectItem(tree.GetChildItem(pane.GetTree().m_hMediaGroup));
  pane.DeleteMedia();
  EXPECT_TRUE(ui.boxes.empty()) << (ui.boxes.empty() ? L"" : ui.boxes[0].text);
  ASSERT_EQ(db->GetResourceVideoList(projectSeq), 1);
  EXPECT_TRUE(db->m_videos.empty()) << "the tree's song is gone";
  ASSERT_EQ(db->GetResourceVideoList(other), 1);
  ASSERT_EQ(db->m_videos.size(), 1u);
  EXPECT_EQ(db->m_videos[0].name, "tune");
}

TEST(ResourcePaneScriptedTest, AnImageInUseShowsItsMessage) {
  ScriptedService peer({HttpReply(DBReplyBytes(114))});
  CDBManager* db = CDBManager::GetInstance();
  SignInForTest(*db, peer.port());
  db->m_images = {DBResourceImageInfo{41, 5, "logo", "", "u", {}}};
  // The lists are the tree's app's: the delete is the only request.
  MarkResourceListsOf(*db, 7);
  RecordingUi ui;
  MemoryTreeCtrl tree;
  CResourceWnd pane(tree);
  pane.GetTree().SetProjectNode({2, 0, 7, 1});
  HTREEITEM group = tree.InsertItem(L"Image [1]", 5, 5, tree.InsertItem(L"App", 1, 1, nullptr));
  pane.GetTree().m_hImageGroup = group;
  HTREEITEM logo = tree.InsertItem(L"logo", 5, 5, group);
  ProjectTreeItemData node{3, 0, 41, 0};
  tree.SetItemData(logo, reinterpret_cast<DWORD_PTR>(&node));
  tree.SelectItem(logo);
  pane.DeleteImage();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8082));
  EXPECT_EQ(tree.GetSelectedItem(), logo) << "the tree is left as it was";
  db->m_images.clear();
  db->Close();
}

}  // namespace
