// The resource tree without a service: resource drops onto a real
// component list through a fake canvas, the canvas's own image and media
// changes with their records, the property rows of a resource, the context
// menu and the enable rules of the pane's commands.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIMedia.h"
#include "dialogs/core/ExternalApiDlg.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "panes/core/PropertyCtrl.h"
#include "panes/core/ResourceDropCanvas.h"
#include "panes/core/ResourceWnd.h"
#include "platform/MemoryTreeCtrl.h"
#include "platform/gfx/Surface.h"
#include "server/DBManager.h"
#include "tests/support/RecordingPropertyWindow.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ResourceLists.h"

namespace {

// The canvas shows the screen 1:1 at buffer (100, 50), 320 x 480.
class FakeDropCanvas : public ResourceDropCanvas {
 public:
  // The fake screen and buffer coordinates are the same, so a drop's screen point goes straight
  // into BufferToDesign.
  void ScreenToBuffer(int sx, int sy, int* bx, int* by) const override { *bx = sx, *by = sy; }
  // Subtracts the buffer origin (100, 50) and accepts only points on the 320 x 480 screen. For
  // example, (110, 60) gives design (10, 10), which is inside. (99, 70) gives dx = -1, which is
  // outside. (120, 530) gives dy = 480, which fails the < 480 test.
  BOOL BufferToDesign(int bx, int by, int* dx, int* dy) const override {
    *dx = bx - 100, *dy = by - 50;
    return *dx >= 0 && *dx < 320 && *dy >= 0 && *dy < 480;
  }
  // Drops add to and read this fixture-owned list, so tests inspect `list` directly after a drop.
  CUIComponentList* GetComponentList() override { return &list; }
  // The tests set this to 8 to stand for a screen of an app other than the pane's app 7.
  int GetProjectSeq() const override { return projectSeq; }
  // Records "ID image name" instead of changing the component, so a case can compare against "C
  // image logo"; the real canvas's changes are checked in CanvasChangeTest.
  void ChangeImage(CUIComponent& c, const std::wstring& name) override { changes.push_back(c.ID + L" image " + name); }
  void ChangeMedia(CUIComponent& c, const std::wstring& name) override { changes.push_back(c.ID + L" media " + name); }
  // Keeps only the latest flag, so a test sees whether any step marked the screen modified.
  void SetModifiedFlag(BOOL modified) override { this->modified = modified; }
  void Invalidate() override { ++paints; }

  CUIComponentList list;
  // Matches the app number in the pane's project node set in SetUp, so drops here are for the same
  // app.
  int projectSeq = 7;  // the screen's app
  std::vector<std::wstring> changes;
  BOOL modified = FALSE;
  int paints = 0;
};

// Gives the pane a real property control to fill and records each context menu's command ids
// instead of showing it.
class GridUi : public RecordingUi {
 public:
  pellora::ui::PropertyGrid* GetPropertyGrid() override { return &grid; }
  // The menu position is ignored; only the order of the item ids is kept.
  void TrackPopupMenu(const pellora::ui::Menu& menu, int, int) override {
    std::vector<UINT> ids;
    for (const pellora::ui::MenuItem& item : menu.Items()) ids.push_back(item.id);
    menus.push_back(ids);
  }
  CPropertyCtrl grid;
  std::vector<std::vector<UINT>> menus;  // the command ids of every menu shown
};

// Writes a blank surface to p.png and reads the whole file back. Each call overwrites the same
// file in the folder.
std::vector<BYTE> PngBytes(const std::string& folder, int width, int height) {
  pellora::gfx::Surface surface(width, height);
  const std::string path = folder + "/p.png";
  EXPECT_TRUE(surface.WritePng(path));
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

// Fills the manager singleton's cached lists by hand and builds the resource tree itself, so no
// service is contacted.
class ResourceTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = CDBManager::GetInstance();
    // The single app 7 with resolution 1001 (320 x 480), which the image and media caches below
    // belong to.
    db->m_projects = {DBProjectInfo{7, "Demo App", "", 1001, 0, ""}};
    db->m_resolutions = {DBResolutionInfo{1001, 320, 480, 20, "Phone"}};
    // The first field matches the tree item's sequence number (41). The second field is the
    // resource number a drop binds (5). The "broken" entry's three bytes do not decode as a
    // picture.
    db->m_images = {DBResourceImageInfo{41, 5, "logo", "the logo", "u1", PngBytes(folder.path(), 30, 20)},
                    DBResourceImageInfo{42, 6, "broken", "", "u2", {1, 2, 3}}};
    db->m_videos = {DBResourceVideoInfo{51, 9, "song", "a song", "v1"}};
    // The lists are app 7's, as read with the tree.
    MarkResourceListsOf(*db, 7);
    // The pane's fill needs the service; these tests build the tree itself.
    app = tree.InsertItem(L"Demo App", 1, 1, nullptr);
    // The pane tells image, media and external API items apart by these group handles, which
    // decide the drag type.
    pane.GetTree().m_hImageGroup = images = tree.InsertItem(L"Image [2]", 5, 5, app);
    pane.GetTree().m_hMediaGroup = media = tree.InsertItem(L"Media [1]", 4, 4, app);
    apiGroup = tree.InsertItem(L"External API", 5, 5, app);
    pane.GetTree().m_hExternalApiGroup = apiGroup;
    // Each node's third field is the sequence number looked up on select or double-click. For
    // example, api's 61 reaches the dialog.
    SetData(app, {1, 0, 0, 0});
    SetData(images, {2, 0, -1, 0});
    SetData(media, {2, 1, -1, 0});
    logo = tree.InsertItem(L"logo", 5, 5, images);
    SetData(logo, {3, 0, 41, 0});
    broken = tree.InsertItem(L"broken", 5, 5, images);
    SetData(broken, {3, 1, 42, 0});
    song = tree.InsertItem(L"song", 4, 4, media);
    SetData(song, {3, 0, 51, 0});
    api = tree.InsertItem(L"weather", 5, 5, apiGroup);
    SetData(api, {3, 0, 61, 0});
    // The pane shows app 7's resources, as the canvas's screen is of app 7.
    pane.GetTree().SetProjectNode({2, 0, 7, 1});
    // The lambda reads noCanvas on each call, so a test can remove the canvas after SetUp.
    pane.GetTree().canvasSource = [this]() -> ResourceDropCanvas* { return noCanvas ? nullptr : &canvas; };
  }
  // The manager is a shared instance that outlives each test, so every cache and list mark is
  // cleared here for the next test.
  void TearDown() override {
    db->m_projects.clear();
    db->m_resolutions.clear();
    db->m_images.clear();
    db->m_videos.clear();
    MarkResourceListsOf(*db, 0);
    db->m_bImageListLoaded = db->m_bVideoListLoaded = false;
  }
  // The node data is owned by `nodes` through unique_ptr, so the raw pointers stored in the tree
  // stay valid as the vector grows, until the fixture is destroyed.
  void SetData(HTREEITEM item, ProjectTreeItemData fields) {
    nodes.push_back(std::make_unique<ProjectTreeItemData>(fields));
    tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(nodes.back().get()));
  }
  // Drags the item and lets it go at the screen point.
  void Drop(HTREEITEM item, int x, int y) {
    // Selects the item, starts the drag from it, then releases the button at the screen point,
    // which performs the drop.
    tree.SelectItem(item);
    pane.GetTree().OnBeginDrag(item);
    pane.GetTree().OnLButtonUp(x, y);
  }
  CUIComponent* Place(int kind, int x, int y, int w, int h) {
    CUIComponent* c = NewComponentOfKind(kind, x, y, w, h);
    canvas.list.Add(c, FALSE);
    return c;
  }

  TempFolder folder;
  GridUi ui;
  RecordingPropertyWindow gridWindow{ui.grid};
  CDBManager* db = nullptr;
  MemoryTreeCtrl tree;
  CResourceWnd pane{tree};
  FakeDropCanvas canvas;
  bool noCanvas = false;
  std::vector<std::unique_ptr<ProjectTreeItemData>> nodes;
  HTREEITEM app = nullptr, images = nullptr, media = nullptr, apiGroup = nullptr;
  HTREEITEM logo = nullptr, broken = nullptr, song = nullptr, api = nullptr;
};

// The label sits away from the drop point, so design (10, 10) is empty canvas.
TEST_F(ResourceTreeTest, AnImageOnEmptyCanvasMakesASelectedImageOfThatPicture) {
  Place(UI_LABEL, 200, 300, 50, 20)->selected = 1;
  Drop(logo, 110, 60);
  ASSERT_EQ(canvas.list.GetCount(), 2);
  CUIComponent* made = canvas.list.GetAt(1);
  EXPECT_EQ(made->type, UI_IMAGE);
  // The new Image is placed at the drop's design point (10, 10) with a 150 x 150 size.
  EXPECT_EQ((std::vector<int>{made->x, made->y, made->width, made->height}), (std::vector<int>{10, 10, 150, 150}));
  EXPECT_EQ(made->ImageSeq, 5) << "the image's resource number";
  EXPECT_EQ(made->selected, 1);
  EXPECT_EQ(canvas.list.GetAt(0)->selected, 0) << "the selection is the new component alone";
  EXPECT_FALSE(made->GetID().empty());
  EXPECT_TRUE(canvas.modified);
  EXPECT_TRUE(canvas.changes.empty()) << "a create records no change";
  EXPECT_FALSE(pane.GetTree().IsDragging());
  EXPECT_EQ(pane.GetTree().GetDragType(), CResourceTreeCtrl::DRAG_NONE);
}

// Every component under a drop covers design (10, 10) to (70, 70). Screen (120, 70) maps to design
// (20, 20), inside it.
TEST_F(ResourceTreeTest, DropsOnComponentsAndTheirEdges) {
  struct Case {
    const char* what;
    int kind;           // of the component under the drop; -1 none
    HTREEITEM* item;
    int x, y;           // screen point
    std::wstring change;  // the canvas change asked, "" none
    int count;          // components afterwards
  };
  const Case cases[] = {
      {"image onto an Image", UI_IMAGE, &logo, 120, 70, L"C image logo", 1},
      {"image onto a Label", UI_LABEL, &logo, 120, 70, L"C image logo", 1},
      {"image onto a Button: the canvas decides", UI_BUTTON, &logo, 120, 70, L"C image logo", 1},
      {"media onto a Label", UI_LABEL, &song, 120, 70, L"", 1},
      {"media onto an Audio", UI_AUDIO, &song, 120, 70, L"C media song", 1},
      {"media onto a Video", UI_VIDEO, &song, 120, 70, L"C media song", 1},
      {"an external API item", -1, &api, 120, 70, L"", 0},
      {"outside the screen", -1, &logo, 99, 70, L"", 0},
      {"below the screen", -1, &logo, 120, 530, L"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty canvas with no recorded changes.
    canvas.list.DeleteAll();
    canvas.changes.clear();
    if (c.kind >= 0) {
      CUIComponent* under = NewComponentOfKind(c.kind, 10, 10, 60, 60);
      under->ID = L"C";
      canvas.list.Add(under, TRUE);
      // The geometry is set again after Add, so the drop at design (20, 20) falls inside the
      // component.
      under->x = 10, under->y = 10, under->width = 60, under->height = 60;
    }
    Drop(*c.item, c.x, c.y);
    EXPECT_EQ(canvas.changes.empty() ? L"" : canvas.changes[0], c.change);
    // A drop asks the canvas for at most one change.
    EXPECT_LE(canvas.changes.size(), 1u);
    EXPECT_EQ(canvas.list.GetCount(), c.count);
    EXPECT_EQ(pane.GetTree().GetDragType(), CResourceTreeCtrl::DRAG_NONE);
  }
}

// The List covers design (0, 0) to (300, 400). Screen (150, 100) maps to design (50, 50), inside
// it.
TEST_F(ResourceTreeTest, AnImageDroppedOnAListChangesTheListAndMediaMakesAnInvisibleAudio) {
  CUIComponent* listBox = Place(UI_LIST, 0, 0, 300, 400);
  // The List is the topmost component under the point: it takes the image
  // (the canvas applies images to Lists), no cell is made.
  Drop(logo, 150, 100);
  EXPECT_EQ(canvas.changes, std::vector<std::wstring>{listBox->ID + L" image logo"});
  EXPECT_TRUE(listBox->children.empty());
  EXPECT_EQ(canvas.list.GetCount(), 1);

  canvas.list.DeleteAll();
  // On empty canvas, media makes a new Audio bound to the song's resource number 9, hidden and 50
  // x 50.
  Drop(song, 150, 100);
  ASSERT_EQ(canvas.list.GetCount(), 1);
  auto* audio = dynamic_cast<CUIAudio*>(canvas.list.GetAt(0));
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->AudioSeq, 9);
  EXPECT_EQ(audio->Visible, 0);
  EXPECT_EQ((std::pair{audio->width, audio->height}), (std::pair{50, 50}));
}

TEST_F(ResourceTreeTest, ANameNotInTheListsLeavesTheNewComponentWithoutANumber) {
  // Renaming the item makes the name lookup in the image cache miss, so the new Image keeps -1.
  tree.SetItemText(logo, L"gone");
  Drop(logo, 110, 60);
  ASSERT_EQ(canvas.list.GetCount(), 1);
  EXPECT_EQ(canvas.list.GetAt(0)->ImageSeq, -1);
}

TEST_F(ResourceTreeTest, ADropOnAScreenOfAnotherAppIsRefusedAndBindsNothing) {
  // The screen is of app 8; the pane lists app 7's pictures and media, whose
  // numbers name other resources (or none) in app 8.
  canvas.projectSeq = 8;
  // Existing bindings are checked afterwards to show that a refused drop leaves them untouched.
  CUIComponent* image = Place(UI_IMAGE, 0, 0, 100, 100);
  image->ImageSeq = 3;
  CUIComponent* audio = Place(UI_AUDIO, 150, 0, 100, 40);
  Drop(logo, 150, 100);  // on the Image
  Drop(song, 260, 60);   // on the Audio
  Drop(logo, 300, 400);  // on empty canvas
  EXPECT_TRUE(canvas.changes.empty());
  EXPECT_EQ(canvas.list.GetCount(), 2) << "no new component";
  EXPECT_EQ(image->ImageSeq, 3);
  EXPECT_EQ(static_cast<CUIAudio*>(audio)->AudioSeq, -1);
  EXPECT_FALSE(canvas.modified);
  // Each of the three drops is refused with its own message box.
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8151));
  EXPECT_FALSE(pane.GetTree().IsDragging());
  EXPECT_EQ(pane.GetTree().GetDragType(), CResourceTreeCtrl::DRAG_NONE);
}

TEST_F(ResourceTreeTest, ListsOfAnotherAppAreReadAgainBeforeADropBindsANumber) {
  // A publish from app 8's screen left app 8's lists in the cache, where
  // "logo" is number 77. The screen's own lists cannot be read here (no
  // service): the new Image binds nothing rather than app 8's number.
  db->m_images = {DBResourceImageInfo{141, 77, "logo", "", "u", {}}};
  db->m_nImageListProjectSeq = 8;
  // Nothing listens: the reads fail at once.
  db->m_loginInfo.serverIp = "127.0.0.1";
  db->m_loginInfo.serverPort = 1;
  db->SetPausesEnabled(false);
  Drop(logo, 110, 60);
  ASSERT_EQ(canvas.list.GetCount(), 1);
  EXPECT_EQ(canvas.list.GetAt(0)->ImageSeq, -1);
  EXPECT_TRUE(db->m_images.empty()) << "the cache went to app 7's (failed) read";
  EXPECT_EQ(db->m_nImageListProjectSeq, 7);
}

// With no canvas, the drop still ends the drag state.
TEST_F(ResourceTreeTest, WithoutACanvasNothingHappensAndTheDragEnds) {
  noCanvas = true;
  Drop(logo, 110, 60);
  EXPECT_FALSE(pane.GetTree().IsDragging());
  EXPECT_EQ(pane.GetTree().GetDragType(), CResourceTreeCtrl::DRAG_NONE);
}

// Each OnBeginDrag replaces the previous drag type. An external API item starts a drag with type
// DRAG_NONE.
TEST_F(ResourceTreeTest, DragTypesByGroup) {
  EXPECT_TRUE(pane.GetTree().OnBeginDrag(logo));
  EXPECT_EQ(pane.GetTree().GetDragType(), CResourceTreeCtrl::DRAG_IMAGE);
  EXPECT_EQ(pane.GetTree().GetDraggedName(), L"logo");
  EXPECT_TRUE(pane.GetTree().OnBeginDrag(song));
  EXPECT_EQ(pane.GetTree().GetDragType(), CResourceTreeCtrl::DRAG_MEDIA);
  EXPECT_TRUE(pane.GetTree().OnBeginDrag(api));
  EXPECT_EQ(pane.GetTree().GetDragType(), CResourceTreeCtrl::DRAG_NONE);
  // On a group, the press is still captured for a drag, but OnBeginDrag returns false.
  EXPECT_FALSE(pane.GetTree().OnBeginDrag(images)) << "a group has no drag image";
  EXPECT_TRUE(pane.GetTree().IsDragging()) << "but the press is captured";
}

TEST_F(ResourceTreeTest, DoubleClicksPreviewAnImageAndShowAnExternalApi) {
  tree.SelectItem(logo);
  pane.GetTree().OnLButtonDblClk();
  ASSERT_NE(pane.GetPreview().GetPicture(), nullptr);
  EXPECT_TRUE(ui.dialogTemplates.empty());

  int shownSeq = 0, shownMode = 0;
  // The answer reads the shown dialog's fields, and then the dialog is closed with OK.
  ui.dialogAnswers.push_back([&](pellora::ui::ModalDialog& dialog) {
    auto& api = static_cast<CExternalApiDlg&>(dialog);
    shownSeq = api.m_nResourceSeq;
    shownMode = api.m_nMode;
    return pellora::ui::IDOK;
  });
  tree.SelectItem(api);
  pane.GetTree().OnLButtonDblClk();
  EXPECT_EQ(ui.dialogTemplates, std::vector<UINT>{CExternalApiDlg::IDD});
  EXPECT_EQ(shownSeq, 61);
  EXPECT_EQ(shownMode, CExternalApiDlg::kInformationMode);

  // Double-clicks on media items and on groups open no dialog.
  for (HTREEITEM* quiet : {&song, &images, &app}) {
    tree.SelectItem(*quiet);
    pane.GetTree().OnLButtonDblClk();
  }
  EXPECT_EQ(ui.dialogTemplates.size(), 1u) << "media items and groups open nothing";
}

TEST_F(ResourceTreeTest, SelectingAnImageShowsItsRowsAndItsPreview) {
  // The preview starts out holding the broken picture's bytes, so the logo's preview must replace
  // it.
  pane.GetPreview().SetImageData(3, db->m_images[1].bytes.data());
  tree.Expand(app);
  tree.Expand(images);
  TreeRect row;
  ASSERT_TRUE(tree.GetItemRect(logo, &row, false));
  // A press two pixels inside the logo's row selects it and fills the grid. Both groups are
  // expanded first so the row has a rectangle.
  pane.GetTree().OnLButtonDown(row.left + 2, row.top + 2);
  EXPECT_EQ(tree.GetSelectedItem(), logo);
  const std::wstring rows = DumpPropertyRows(ui.grid);
  // The grid rows carry the logo's name, its description and the decoded 30 x 20 size.
  for (const std::wstring& part : std::vector<std::wstring>{LoadLangString(7224), L"logo", L"the logo", LoadLangString(7219), L"= 30", L"= 20"})
    EXPECT_NE(rows.find(part), std::wstring::npos) << part << "\n" << rows;
  EXPECT_EQ(ui.grid.GetOwner(), &pane.GetTree());
  ASSERT_NE(pane.GetPreview().GetPicture(), nullptr);
  EXPECT_EQ(pane.GetPreview().GetPicture()->GetWidth(), 30);

  // A picture that does not decode: sizes 0, and the preview stays blank.
  tree.SelectItem(broken);
  // A key release refreshes the rows and the preview for the item that is now selected.
  pane.GetTree().OnKeyUp(CResourceTreeCtrl::VK_DOWN);
  EXPECT_EQ(ui.grid.GetPropertyValueText(LoadLangString(7220)), L"0");
  EXPECT_EQ(pane.GetPreview().GetPicture(), nullptr);

  tree.SelectItem(song);
  pane.GetTree().OnKeyUp(CResourceTreeCtrl::VK_UP);
  EXPECT_TRUE(pane.GetPreview().GetImageData().empty()) << "the selection clears the preview";
  // A media item's rows show its sequence number (51) and its name.
  EXPECT_EQ(ui.grid.GetPropertyValueText(LoadLangString(7226)), L"51");
  EXPECT_EQ(ui.grid.GetPropertyValueText(LoadLangString(7228)), L"song");
}

// For each selection, Case lists which of the commands 25032 to 25037 the enable rules turn on.
TEST_F(ResourceTreeTest, TheContextMenuAndTheEnableRulesFollowTheSelection) {
  struct Case {
    HTREEITEM* item;
    std::vector<UINT> enabled;
  };
  const Case cases[] = {
      {&images, {25032, 25033}},
      {&logo, {25034}},
      {&media, {25035, 25036}},
      {&song, {25037}},
      {&api, {}},
  };
  for (const Case& c : cases) {
    tree.SelectItem(*c.item);
    std::vector<UINT> enabled;
    // Every id in this range is handled, whether or not it is enabled.
    for (UINT id = 25032; id <= 25037; ++id) {
      bool on = false;
      ASSERT_TRUE(pane.OnUpdateCommand(id, &on));
      if (on) enabled.push_back(id);
    }
    EXPECT_EQ(enabled, c.enabled) << tree.GetItemText(*c.item);
  }
  bool on = true;
  // An id outside the range is not handled by the pane.
  EXPECT_FALSE(pane.OnUpdateCommand(25038, &on));
  // With an empty image cache, the image group's reset command is turned off.
  db->m_images.clear();
  tree.SelectItem(images);
  pane.OnUpdateCommand(25033, &on);
  EXPECT_FALSE(on) << "Reset Image is disabled without images";

  // A right press on empty tree space selects nothing: no default handling,
  // and no menu even when one is asked for there.
  tree.SelectItem(logo);
  // y = 5000 lies below every row, so the press hits no item.
  EXPECT_FALSE(pane.GetTree().OnRButtonDown(5, 5000));
  pane.OnContextMenu(0, 0, 5, 5000);
  EXPECT_TRUE(ui.menus.empty());
}

// Every group is expanded so each item has a row rectangle to press on.
TEST_F(ResourceTreeTest, TheContextMenuOffersTheCommandsOfTheItemUnderTheCursor) {
  tree.Expand(app);
  tree.Expand(images);
  tree.Expand(media);
  tree.Expand(apiGroup);
  struct Case {
    HTREEITEM* item;
    std::vector<UINT> ids;
  };
  const Case cases[] = {{&images, {25032, 25033}}, {&logo, {25034}}, {&media, {25035, 25036}},
                        {&song, {25037}},          {&app, {}},       {&api, {}}};
  for (const Case& c : cases) {
    ui.menus.clear();
    TreeRect row;
    ASSERT_TRUE(tree.GetItemRect(*c.item, &row, false));
    // A right press on a row selects that row's item. The app and API items then show no menu.
    ASSERT_TRUE(pane.GetTree().OnRButtonDown(row.left + 2, row.top + 2));
    pane.OnContextMenu(0, 0, row.left + 2, row.top + 2);
    EXPECT_EQ(tree.GetSelectedItem(), *c.item);
    EXPECT_EQ(ui.menus, c.ids.empty() ? std::vector<std::vector<UINT>>{} : std::vector<std::vector<UINT>>{c.ids})
        << tree.GetItemText(*c.item);
  }
}

// The real canvas's own changes: one record each, for the kinds they apply to.
class CanvasChangeTest : public ResourceTreeTest {
 protected:
  // Installs the history dialog so changes are counted as records, and opens a real document and
  // view for app 7, the pane's app.
  void SetUp() override {
    ResourceTreeTest::SetUp();
    SetHistoryDlg(&history);
    docs = std::make_unique<CDocTemplate>(
        130, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); });
    doc = static_cast<CVerraneDoc*>(docs->OpenDocumentFile());
    doc->m_nProjectSeq = 7;
    view = static_cast<CVerraneView*>(doc->GetView());
  }
  // The document template is released while the history dialog is still installed; then the dialog
  // is removed and the base caches are cleared.
  void TearDown() override {
    docs.reset();
    SetHistoryDlg(nullptr);
    ResourceTreeTest::TearDown();
  }
  // Sums the record counts of every screen listed in the history dialog.
  int Records() {
    int count = 0;
    for (int i = 0; i < history.m_listScreens.GetCount(); ++i)
      count += history.m_listScreens.GetItemData(i)->GetRecordCount();
    return count;
  }
  HistoryDlg history;
  std::unique_ptr<CDocTemplate> docs;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;
};

// For each component kind, one change and then an identical repeat are applied through the real
// canvas. The repeat adds no second record.
TEST_F(CanvasChangeTest, ImageAndMediaChangesRecordOnceForTheirKinds) {
  VerraneViewDropCanvas target(*view);
  struct Case {
    int kind;
    bool image;
    int records;  // after one change and a repeat of it
  };
  // A Button gets no record from an image change, and a Label gets none from a media change.
  const Case cases[] = {{UI_IMAGE, true, 1},  {UI_LABEL, true, 1},  {UI_SELECTBOX, true, 1},
                        {UI_BUTTON, true, 0}, {UI_AUDIO, false, 1}, {UI_VIDEO, false, 1},
                        {UI_LABEL, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const int before = Records();
    doc->SetModifiedFlag(FALSE);
    CUIComponent* component = c.kind == UI_VIDEO ? CreateComponent(UI_VIDEO, 0, 0, 320, 480)
                                                 : NewComponentOfKind(c.kind, 0, 0, 50, 50);
    doc->m_pComponentList->Add(component, FALSE);
    for (int twice = 0; twice < 2; ++twice) {
      if (c.image)
        target.ChangeImage(*component, L"logo");
      else
        target.ChangeMedia(*component, L"song");
    }
    EXPECT_EQ(Records() - before, c.records);
    // The document is marked modified only when a record was made.
    EXPECT_EQ(doc->IsModified() != FALSE, c.records > 0);
  }
}

}  // namespace
