// The designer's context menus in the real main window, used as a user
// does: each owner's menu (canvas, apps tree nodes, media groups and
// items, the palette's List) opened with a real right click, the text of
// every row read from the menu's pixels, an item chosen with the real
// pointer and its command seen done; the canvas's submenus walked with
// pointer moves and with real key events under a window manager; greyed
// items. A picture of each open menu and submenu goes to the build folder.
#include <wx/treectrl.h>
#include <wx/listctrl.h>

#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "components/UIList.h"
#include "panes/gui/ComponentWndWx.h"
#include "panes/gui/ProjectWndWx.h"
#include "panes/gui/ResourceWndWx.h"
#include "shell/gui/OwnerDrawMenuPopup.h"
#include "tests/shell/screen_canvas_fixture.h"
#include "tests/support/WindowManagerSession.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"

namespace {

using pellora::ui::MenuItem;

template <typename Done>
bool PumpUntil(Done done, int milliseconds = 8000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    Pump(20);
  }
  return done();
}

bool IsTextBlue(unsigned rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r < 100 && b - r >= 40 && b - g >= 30;
}
bool IsTextGrey(unsigned rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r <= 170 && std::abs(r - g) < 8 && std::abs(g - b) < 8;
}

// The file chooser of "Add Media..." answered by the test.
struct ChooserUi : WxUserInterface {
  bool ChooseFilesToOpen(const std::wstring&, std::vector<std::string>*, std::vector<std::wstring>*) override {
    ++asked;
    return false;
  }
  int asked = 0;
};

class ContextMenuGuiTest : public ScreenCanvasGuiTest {
 protected:
  void SetUp() override {
    ScreenCanvasGuiTest::SetUp();
    frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
      commands.push_back(event.GetId());
      event.Skip();
    });
  }
  void TearDown() override {
    if (OwnerDrawMenuPopup* open = OwnerDrawMenuPopup::Current()) open->CloseAll();
    Pump(50);
    ScreenCanvasGuiTest::TearDown();
  }

  // Moves the pointer as a hand does: along the row it is on, then up or
  // down, in steps of 8 pixels (longer ones over long ways).
  void MoveTo(const wxPoint& target) {
    const wxPoint from = wxGetMousePosition();
    const wxPoint corner(target.x, from.y);
    for (const auto& [a, b] : {std::make_pair(from, corner), std::make_pair(corner, target)}) {
      const int steps = std::clamp(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / 8, 1, 30);
      for (int i = 1; i <= steps; ++i) {
        sim.MouseMove(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
        Pump(10);
      }
    }
    Pump(50);
  }
  void LeftClick(const wxPoint& screen) {
    MoveTo(screen);
    sim.MouseClick();
    Pump(200);
  }
  // The menu a right click opens there, once it holds pointer and keys.
  OwnerDrawMenuPopup* RightClick(const wxPoint& screen) {
    MoveTo(screen);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    const bool open = PumpUntil([] {
      OwnerDrawMenuPopup* popup = OwnerDrawMenuPopup::Current();
      return popup && popup->IsShownOnScreen() && popup->HoldsPointerAndKeyboard();
    });
    return open ? OwnerDrawMenuPopup::Current() : nullptr;
  }
  static int FindItem(OwnerDrawMenuPopup* popup, int level, const std::wstring& text) {
    for (int i = 0; const MenuItem* item = popup->GetItem(level, i); ++i)
      if (item->text == text) return i;
    return -1;
  }
  static wxPoint Middle(const wxRect& r) { return wxPoint(r.x + std::min(60, r.width / 2), r.y + r.height / 2); }
  void PointAt(OwnerDrawMenuPopup* popup, int level, int item) { MoveTo(Middle(popup->GetItemScreenRect(level, item))); }
  void ClickItem(OwnerDrawMenuPopup* popup, int level, int item) {
    PointAt(popup, level, item);
    sim.MouseClick();
    Pump(100);
  }
  // Rests the pointer on the item of that text until its submenu opens;
  // the item's index, -1 when it is not there or opened nothing.
  int OpenByPointer(OwnerDrawMenuPopup* popup, int level, const std::wstring& text) {
    const int item = FindItem(popup, level, text);
    if (item < 0) return -1;
    PointAt(popup, level, item);
    return PumpUntil([&] { return popup->GetOpenLevels() == level + 2; }) ? item : -1;
  }
  bool Closed() {
    return PumpUntil([] { return OwnerDrawMenuPopup::Current() == nullptr; });
  }

  // Every row of an open level shows its text: text-blue pixels in its
  // text part, grey ones and no blue for a greyed item. Writes the picture.
  void ExpectRowsDrawn(OwnerDrawMenuPopup* popup, int level, const std::string& picture) {
    Pump(250);
    wxWindow* window = popup->GetLevelWindow(level);
    ASSERT_NE(window, nullptr);
    const wxRect outer = window->GetScreenRect();
    const ScreenPixels pixels(outer);
    EXPECT_TRUE(pixels.image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/" + picture, wxBITMAP_TYPE_PNG));
    int rows = 0;
    for (int i = 0; const MenuItem* item = popup->GetItem(level, i); ++i) {
      if (item->IsSeparator()) continue;
      ++rows;
      const wxRect r = popup->GetItemScreenRect(level, i);
      int blue = 0, grey = 0;
      for (int y = r.y + 3; y < r.GetBottom() - 2; ++y)
        for (int x = r.x + 37; x < r.GetRight() - 16; ++x) {
          const unsigned rgb = pixels.At(x - outer.x, y - outer.y);
          blue += IsTextBlue(rgb);
          grey += IsTextGrey(rgb);
        }
      if (popup->IsItemGreyed(level, i)) {
        EXPECT_EQ(blue, 0) << picture << " row " << i;
        EXPECT_GE(grey, 5) << picture << " row " << i;
      } else {
        EXPECT_GE(blue, 5) << picture << " row " << i;
      }
      // The whole text fits its level.
      EXPECT_LE(r.GetRight(), outer.GetRight()) << picture << " row " << i;
    }
    EXPECT_GT(rows, 0) << picture;
  }

  wxPoint OnCanvas(CVerraneDoc* doc, int x, int y) {
    const EdgeRect& r = static_cast<CVerraneView*>(doc->GetView())->m_rcCanvas;
    wxWindow* canvas = WindowOf(doc);
    return canvas->ClientToScreen(wxPoint(r.left + x, r.top + y));
  }
  OwnerDrawMenuPopup* RightClickTheButton(CVerraneDoc* doc) { return RightClick(OnCanvas(doc, 40 + 100, 120 + 30)); }
  // Main open with its Button selected by a click; "Second" is the other
  // screen of the version.
  CVerraneDoc* OpenMainWithTheButtonClicked() {
    secondUi = StoreScreen("Second");
    mainUi = StoreScreen("Main");
    CVerraneDoc* doc = OpenScreen(mainUi, L"Main");
    if (!doc) return nullptr;
    LeftClick(OnCanvas(doc, 40 + 100, 120 + 30));
    return doc->m_pComponentList->GetAt(0)->selected == 1 ? doc : nullptr;
  }
  // The saved Main holds a click work of the Button that moves to Second.
  bool StoredMoveToSecond(const std::wstring& button) {
    const std::wstring page = std::to_wstring(db->FindUIBySeq(secondUi)->uiNumber);
    std::wstring xml = LoadScreenXml(app, version, mainUi, kResolution);
    CDBManager reader;
    RecordWorks::ParseWorks(xml, &reader, app, version, mainUi);
    for (const WorkRecord& w : WorksOf(reader)) {
      const WorkAction& first = w.trueActions[0];
      if (w.componentId == button && w.eventNumber == 0 && first.bUseAction == 1 && first.uiActionType == 1 &&
          first.params[0].value == page)
        return true;
    }
    return false;
  }

  // The apps tree, read as after a sign-in, and its item of that text
  // below parent (the root's first item for none).
  wxTreeCtrl* AppsTree() {
    frame->GetProjectPane()->Core().ReadProjectList();
    Pump(200);
    return frame->GetProjectPane()->GetTreeWindow();
  }
  static wxTreeItemId Child(wxTreeCtrl* tree, const wxTreeItemId& parent, const wxString& prefix) {
    wxTreeItemIdValue at;
    for (wxTreeItemId item = tree->GetFirstChild(parent, at); item.IsOk(); item = tree->GetNextChild(parent, at))
      if (tree->GetItemText(item).StartsWith(prefix)) return item;
    return wxTreeItemId();
  }
  OwnerDrawMenuPopup* RightClickItem(wxTreeCtrl* tree, const wxTreeItemId& item) {
    tree->EnsureVisible(item);
    Pump(100);
    wxRect rect;
    tree->GetBoundingRect(item, rect, true);
    return RightClick(tree->ClientToScreen(wxPoint(rect.x + 10, rect.y + rect.height / 2)));
  }

  // The middle of the palette's List item, scrolled into view.
  wxPoint PalettesList() {
    wxListCtrl* palette =
        static_cast<CComponentWndWx*>(frame->GetPane(pellora::shell::PANE_PALETTE))->GetListWindow();
    int listItem = -1;
    for (int i = 0; i < palette->GetItemCount(); ++i)
      if (static_cast<int>(palette->GetItemData(i)) == UI_LIST) listItem = i;
    if (listItem < 0) return wxDefaultPosition;
    palette->EnsureVisible(listItem);
    Pump(100);
    wxRect rect;
    palette->GetItemRect(listItem, rect, wxLIST_RECT_ICON);
    return palette->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
  }

  wxUIActionSimulator sim;
  TempFolder files;
  std::vector<int> commands;
  int secondUi = 0, mainUi = 0;
};

TEST_F(ContextMenuGuiTest, TheCanvasMenuSetsAPageMoveThroughItsSubmenusWithThePointer) {
  CVerraneDoc* doc = OpenMainWithTheButtonClicked();
  ASSERT_NE(doc, nullptr);
  const std::wstring button = doc->m_pComponentList->GetAt(0)->ID;
  OwnerDrawMenuPopup* popup = RightClickTheButton(doc);
  ASSERT_NE(popup, nullptr);
  ExpectRowsDrawn(popup, 0, "menu_canvas.png");

  // Resting on "Set Action" opens its submenu; on "Move", the screens.
  const int setAction = OpenByPointer(popup, 0, LoadLangString(7678));
  ASSERT_GE(setAction, 0);
  ExpectRowsDrawn(popup, 1, "menu_canvas_set_action.png");
  // Back on another item of the first level, the submenu closes.
  PointAt(popup, 0, FindItem(popup, 0, LoadLangString(7642)));
  ASSERT_TRUE(PumpUntil([&] { return popup->GetOpenLevels() == 1; }));
  PointAt(popup, 0, setAction);
  ASSERT_TRUE(PumpUntil([&] { return popup->GetOpenLevels() == 2; }));
  ASSERT_GE(OpenByPointer(popup, 1, GetActionTypeText(1)), 0);
  EXPECT_EQ(popup->GetHighlight(), -1);
  ExpectRowsDrawn(popup, 2, "menu_canvas_pages.png");
  const int second = FindItem(popup, 2, L"Second");
  ASSERT_GE(second, 0);
  PointAt(popup, 2, second);
  EXPECT_EQ(popup->GetHighlight(), second);
  sim.MouseClick();
  ASSERT_TRUE(Closed());
  ASSERT_TRUE(PumpUntil([&] { return !commands.empty(); }));
  EXPECT_EQ(commands.size(), 1u);
  EXPECT_TRUE(commands[0] >= 25100 && commands[0] <= 25199) << commands[0];
  EXPECT_TRUE(StoredMoveToSecond(button));
}

// With another app read first (its screen "Elsewhere" has the number that
// "Second" has here), the screens submenu shows this version's other screen
// alone, and the click stores that screen's number.
TEST_F(ContextMenuGuiTest, WithTwoAppsReadThePagesSubmenuShowsThisVersionsScreensOnly) {
  ASSERT_EQ(db->SetProjectCreate("Other App", "", kResolution), 1);
  const int otherApp = db->m_projects.back().projectSeq;
  ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", otherApp, "0.1", "0.1 Version", 0), 1);
  ASSERT_EQ(db->SetUICreate("V", "Elsewhere", "", 0, 0, otherApp, db->m_versions.back().versionSeq), 1);
  const int elsewhere = db->m_uis.back().uiNumber;
  CVerraneDoc* doc = OpenMainWithTheButtonClicked();
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(db->FindUIBySeq(secondUi)->uiNumber, elsewhere);
  const std::wstring button = doc->m_pComponentList->GetAt(0)->ID;
  OwnerDrawMenuPopup* popup = RightClickTheButton(doc);
  ASSERT_NE(popup, nullptr);
  ASSERT_GE(OpenByPointer(popup, 0, LoadLangString(7678)), 0);
  ASSERT_GE(OpenByPointer(popup, 1, GetActionTypeText(1)), 0);
  ExpectRowsDrawn(popup, 2, "menu_canvas_pages_two_apps.png");
  EXPECT_LT(FindItem(popup, 2, L"Elsewhere"), 0);
  EXPECT_LT(FindItem(popup, 2, L"Main"), 0) << "never the screen itself";
  const int second = FindItem(popup, 2, L"Second");
  ASSERT_GE(second, 0);
  PointAt(popup, 2, second);
  sim.MouseClick();
  ASSERT_TRUE(Closed());
  ASSERT_TRUE(PumpUntil([&] { return !commands.empty(); }));
  EXPECT_TRUE(StoredMoveToSecond(button));
}

TEST_F(ContextMenuGuiTest, ArrangeAlignsTheSelectionWithThePointerAndAClickOutsideClosesAll) {
  CVerraneDoc* doc = OpenMainWithTheButtonClicked();
  ASSERT_NE(doc, nullptr);
  CUIComponentList& list = *doc->m_pComponentList;
  CUIComponent* label = list.GetAt(1);
  label->x = 100;
  label->selected = 1;
  WindowOf(doc)->Refresh();
  Pump(200);
  OwnerDrawMenuPopup* popup = RightClickTheButton(doc);
  ASSERT_NE(popup, nullptr);
  ExpectRowsDrawn(popup, 0, "menu_canvas_two_selected.png");

  // A click outside every level closes them all, without a command.
  ASSERT_GE(OpenByPointer(popup, 0, LoadLangString(7354)), 0);
  LeftClick(frame->GetScreenRect().GetBottomLeft() + wxPoint(200, -60));
  ASSERT_TRUE(Closed());
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(label->x, 100);

  popup = RightClickTheButton(doc);
  ASSERT_NE(popup, nullptr);
  ASSERT_GE(OpenByPointer(popup, 0, LoadLangString(7354)), 0);
  ExpectRowsDrawn(popup, 1, "menu_canvas_arrange.png");
  const int alignLeft = FindItem(popup, 1, LoadLangString(7644));
  ASSERT_GE(alignLeft, 0);
  ClickItem(popup, 1, alignLeft);
  ASSERT_TRUE(Closed());
  ASSERT_TRUE(PumpUntil([&] { return label->x == 40; }));
  EXPECT_EQ(commands, std::vector<int>{25013});
}

// The same path by real key events: the window manager gives the frame the
// keyboard as a desktop does; the open menu holds it.
TEST_F(ContextMenuGuiTest, TheCanvasMenuSetsAPageMoveWithTheKeys) {
  WindowManagerSession manager([] { Pump(20); });
  ASSERT_TRUE(manager.IsRunning()) << "openbox is needed (tools/setup.sh installs it)";
  frame->Raise();
  Pump(300);
  CVerraneDoc* doc = OpenMainWithTheButtonClicked();
  ASSERT_NE(doc, nullptr);
  const std::wstring button = doc->m_pComponentList->GetAt(0)->ID;
  OwnerDrawMenuPopup* popup = RightClickTheButton(doc);
  ASSERT_NE(popup, nullptr);
  auto key = [&](int code) {
    sim.Char(code);
    Pump(80);
  };
  auto highlighted = [&] {
    const MenuItem* item = popup->GetItem(popup->GetOpenLevels() - 1, popup->GetHighlight());
    return item ? item->text : std::wstring();
  };
  auto downTo = [&](const std::wstring& text) {
    for (int i = 0; i < 20 && highlighted() != text; ++i) key(WXK_DOWN);
    return highlighted() == text;
  };
  ASSERT_TRUE(downTo(LoadLangString(7678)));
  key(WXK_RIGHT);
  ASSERT_EQ(popup->GetOpenLevels(), 2);
  EXPECT_EQ(highlighted(), LoadLangString(7088));  // "None" first
  // Left goes back out, Right in again.
  key(WXK_LEFT);
  EXPECT_EQ(popup->GetOpenLevels(), 1);
  key(WXK_RIGHT);
  ASSERT_TRUE(downTo(GetActionTypeText(1)));
  key(WXK_RIGHT);
  ASSERT_EQ(popup->GetOpenLevels(), 3);
  ASSERT_TRUE(downTo(L"Second"));
  ExpectRowsDrawn(popup, 2, "menu_canvas_pages_keys.png");
  key(WXK_RETURN);
  ASSERT_TRUE(Closed());
  ASSERT_TRUE(PumpUntil([&] { return !commands.empty(); }));
  EXPECT_TRUE(StoredMoveToSecond(button));

  // Esc closes a submenu, then the menu, without a command.
  commands.clear();
  popup = RightClickTheButton(doc);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(downTo(LoadLangString(7678)));
  key(WXK_RETURN);
  ASSERT_EQ(popup->GetOpenLevels(), 2);
  key(WXK_ESCAPE);
  EXPECT_EQ(popup->GetOpenLevels(), 1);
  key(WXK_ESCAPE);
  ASSERT_TRUE(Closed());
  Pump(200);
  EXPECT_TRUE(commands.empty());
}

TEST_F(ContextMenuGuiTest, TheAppsTreeMenusOfEveryNodeKindAreDrawnAndRun) {
  StoreScreen("Main");
  wxTreeCtrl* tree = AppsTree();
  const wxTreeItemId account = tree->GetRootItem().IsOk() && tree->HasFlag(wxTR_HIDE_ROOT)
                                   ? Child(tree, tree->GetRootItem(), "")
                                   : tree->GetRootItem();
  ASSERT_TRUE(account.IsOk());
  OwnerDrawMenuPopup* popup = RightClickItem(tree, account);
  ASSERT_NE(popup, nullptr);
  ExpectRowsDrawn(popup, 0, "menu_apps_account.png");
  EXPECT_EQ(popup->GetItem(0, 0)->text, LoadLangString(7239));
  sim.Char(WXK_ESCAPE);
  ASSERT_TRUE(Closed());

  const wxTreeItemId shop = Child(tree, account, "Shop");
  ASSERT_TRUE(shop.IsOk());
  popup = RightClickItem(tree, shop);
  ASSERT_NE(popup, nullptr);
  ExpectRowsDrawn(popup, 0, "menu_apps_app.png");
  ClickItem(popup, 0, FindItem(popup, 0, LoadLangString(7245)));  // Read My App Version
  ASSERT_TRUE(Closed());
  ASSERT_TRUE(PumpUntil([&] { return Child(tree, shop, "0.1").IsOk(); }));
  EXPECT_EQ(commands, std::vector<int>{25021});

  const wxTreeItemId versionItem = Child(tree, shop, "0.1");
  // The version was made by the fixture, which marks its screens read: as
  // after a new sign-in, they are read from the service.
  for (DBProjectVersionInfo& v : db->m_versions) v.uisLoaded = 0;
  popup = RightClickItem(tree, versionItem);
  ASSERT_NE(popup, nullptr);
  ExpectRowsDrawn(popup, 0, "menu_apps_version.png");
  ClickItem(popup, 0, FindItem(popup, 0, LoadLangString(7240)));  // Read UI App
  ASSERT_TRUE(Closed());
  ASSERT_TRUE(PumpUntil([&] { return Child(tree, versionItem, "Main").IsOk(); })) << [&] {
    std::string seen;
    wxTreeItemIdValue at;
    for (wxTreeItemId i = tree->GetFirstChild(versionItem, at); i.IsOk(); i = tree->GetNextChild(versionItem, at))
      seen += tree->GetItemText(i).ToStdString() + "|";
    return seen + " commands " + std::to_string(commands.size());
  }();

  popup = RightClickItem(tree, Child(tree, versionItem, "Main"));
  ASSERT_NE(popup, nullptr);
  ExpectRowsDrawn(popup, 0, "menu_apps_screen.png");
  EXPECT_EQ(popup->GetItem(0, 3)->text, LoadLangString(7577));
  LeftClick(frame->GetScreenRect().GetBottomLeft() + wxPoint(200, -60));
  ASSERT_TRUE(Closed());
  EXPECT_EQ(commands, (std::vector<int>{25021, 25024}));
}

TEST_F(ContextMenuGuiTest, TheMediaMenusOfGroupsAndItemsAndTheGreyedResetMedia) {
  files.WriteFile("logo.png", "\x89PNG\r\n\x1a\n" + std::string(200, '\x05'));
  ASSERT_EQ(db->SetResourceImageSave("logo.png", "logo", app, kResolution, files.path() + "/", ""), 1);
  ChooserUi chooser;
  pellora::ui::SetUserInterface(&chooser);
  wxTreeCtrl* apps = AppsTree();
  wxRect rect;
  const wxTreeItemId shop = Child(apps, apps->GetRootItem(), "Shop").IsOk()
                                ? Child(apps, apps->GetRootItem(), "Shop")
                                : Child(apps, Child(apps, apps->GetRootItem(), ""), "Shop");
  ASSERT_TRUE(shop.IsOk());
  apps->GetBoundingRect(shop, rect, true);
  MoveTo(apps->ClientToScreen(wxPoint(rect.x + 10, rect.y + rect.height / 2)));
  sim.MouseDblClick();
  wxTreeCtrl* media = frame->GetResourcePane()->GetTreeWindow();
  wxTreeItemIdValue cookie;
  ASSERT_TRUE(PumpUntil([&] { return media->GetFirstChild(media->GetRootItem(), cookie).IsOk(); }));
  const wxTreeItemId appNode = media->GetFirstChild(media->GetRootItem(), cookie);
  const wxTreeItemId images = Child(media, appNode, wxString(LoadLangString(7209) + L" ["));
  const wxTreeItemId videos = Child(media, appNode, wxString(LoadLangString(7211) + L" [0]"));
  ASSERT_TRUE(images.IsOk());
  ASSERT_TRUE(videos.IsOk());

  // No media: "Reset Media..." is drawn greyed and a click on it does nothing.
  OwnerDrawMenuPopup* popup = RightClickItem(media, videos);
  ASSERT_NE(popup, nullptr);
  const int reset = FindItem(popup, 0, LoadLangString(7665));
  ASSERT_GE(reset, 0);
  EXPECT_TRUE(popup->IsItemGreyed(0, reset));
  EXPECT_FALSE(popup->IsItemGreyed(0, FindItem(popup, 0, LoadLangString(7255))));
  ExpectRowsDrawn(popup, 0, "menu_media_group.png");
  ClickItem(popup, 0, reset);
  Pump(200);
  EXPECT_EQ(OwnerDrawMenuPopup::Current(), popup);
  EXPECT_TRUE(commands.empty());
  // "Add Media..." asks for files.
  ClickItem(popup, 0, FindItem(popup, 0, LoadLangString(7255)));
  ASSERT_TRUE(Closed());
  ASSERT_TRUE(PumpUntil([&] { return chooser.asked == 1; }));

  // The Image group with one image: both items enabled.
  popup = RightClickItem(media, images);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsItemGreyed(0, FindItem(popup, 0, LoadLangString(7664))));
  ExpectRowsDrawn(popup, 0, "menu_media_images.png");
  sim.Char(WXK_ESCAPE);
  ASSERT_TRUE(Closed());

  media->Expand(images);
  const wxTreeItemId logo = Child(media, images, "logo");
  ASSERT_TRUE(logo.IsOk());
  popup = RightClickItem(media, logo);
  ASSERT_NE(popup, nullptr);
  ExpectRowsDrawn(popup, 0, "menu_media_image.png");
  EXPECT_EQ(popup->GetItem(0, 0)->text, LoadLangString(7251));
  LeftClick(frame->GetScreenRect().GetBottomLeft() + wxPoint(200, -60));
  ASSERT_TRUE(Closed());
  pellora::ui::SetUserInterface(&ui);
}

TEST_F(ContextMenuGuiTest, ThePalettesListMenuPlacesABoundList) {
  ASSERT_TRUE(db->SetTemplateCreateDB("People", "Text|Text,image|image", app));
  db->m_tables.clear();
  CVerraneDoc* doc = OpenScreen(StoreScreen("Main"), L"Main");
  ASSERT_NE(doc, nullptr);
  const wxPoint onList = PalettesList();
  ASSERT_NE(onList, wxDefaultPosition);
  LeftClick(onList);
  OwnerDrawMenuPopup* popup = RightClick(onList);
  ASSERT_NE(popup, nullptr);
  ExpectRowsDrawn(popup, 0, "menu_palette_list.png");
  const int before = doc->m_pComponentList->GetCount();
  ClickItem(popup, 0, FindItem(popup, 0, L"People"));
  ASSERT_TRUE(Closed());
  ASSERT_TRUE(PumpUntil([&] { return doc->m_pComponentList->GetCount() == before + 1; }));
  auto* list = dynamic_cast<CUIList*>(doc->m_pComponentList->GetAt(before));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->children.size(), 2u);
}

// The table command's List asks for the table list (a job with its dialog)
// while its grid is built, and again when the posted rebuild runs. After
// it, chosen with the pointer or the keys while the palette's tip shows,
// the window still draws: a move of the List reaches the screen, and what
// the X server shows of the canvas is what the canvas drew, nothing of the
// dialog or the tip left on it.
TEST_F(ContextMenuGuiTest, TheWindowKeepsDrawingAfterThePalettesTableCommand) {
  // As the application: the active page's canvas is the active canvas,
  // which the object combo follows after each paint.
  SetActiveCanvasSource([] { return static_cast<ActiveCanvas*>(GetActiveVerraneView()); });
  struct Reset {
    ~Reset() { SetActiveCanvasSource(nullptr); }
  } reset;
  WindowManagerSession manager([] { Pump(20); });
  ASSERT_TRUE(manager.IsRunning()) << "openbox is needed (tools/setup.sh installs it)";
  frame->Raise();
  Pump(300);
  ASSERT_TRUE(db->SetTemplateCreateDB("People", "Text|Text,image|image", app));
  db->m_tables.clear();
  CVerraneDoc* doc = OpenScreen(StoreScreen("Main"), L"Main");
  ASSERT_NE(doc, nullptr);
  auto* view = static_cast<CVerraneView*>(doc->GetView());
  VerraneCanvasWindow* window = WindowOf(doc);
  const wxPoint onList = PalettesList();
  ASSERT_NE(onList, wxDefaultPosition);

  for (const bool byKeys : {false, true}) {
    SCOPED_TRACE(byKeys ? "chosen with the keys" : "chosen with the pointer");
    LeftClick(onList);
    // Resting on the item until its tip shows.
    Pump(1500);
    OwnerDrawMenuPopup* popup = RightClick(onList);
    ASSERT_NE(popup, nullptr);
    const int before = doc->m_pComponentList->GetCount();
    const int people = FindItem(popup, 0, L"People");
    ASSERT_GE(people, 0);
    if (byKeys) {
      for (int i = 0; i < 20 && popup->GetHighlight() != people; ++i) {
        sim.Char(WXK_DOWN);
        Pump(80);
      }
      ASSERT_EQ(popup->GetHighlight(), people);
      sim.Char(WXK_RETURN);
    } else {
      ClickItem(popup, 0, people);
    }
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(PumpUntil([&] { return doc->m_pComponentList->GetCount() == before + 1; }));
    CUIComponent* list = doc->m_pComponentList->GetAt(before);
    // The posted rebuild of the rows, with its job, is over.
    Pump(1000);
    // Down three times: the new List, selected with the canvas focused,
    // moves 15 points down.
    const int y = list->y;
    for (int i = 0; i < 3; ++i) {
      sim.Char(WXK_DOWN);
      Pump(100);
    }
    ASSERT_TRUE(PumpUntil([&] { return list->y == y + 15; })) << list->y;
    Pump(500);
    const ScreenPixels shown(window);
    const std::string picture = std::string(PELLORA_BUILD_DIR) + (byKeys ? "/palette_table_keys.png" : "/palette_table_pointer.png");
    EXPECT_TRUE(shown.image.SaveFile(picture, wxBITMAP_TYPE_PNG));
    ASSERT_NE(view->m_pBitmap, nullptr);
    // The scroll bars along the right and bottom edges are left out.
    constexpr int kScrollBars = 16;
    const wxPoint start = window->GetViewStart();
    int differing = 0;
    std::string first;
    for (int py = 0; py < shown.image.GetHeight() - kScrollBars; ++py)
      for (int px = 0; px < shown.image.GetWidth() - kScrollBars; ++px) {
        const int bx = px + start.x, by = py + start.y;
        if (bx >= view->m_pBitmap->GetWidth() || by >= view->m_pBitmap->GetHeight()) continue;
        const pellora::gfx::Color drawn = view->m_pBitmap->GetPixel(bx, by);
        const unsigned rgb = (drawn.R() << 16) | (drawn.G() << 8) | drawn.B();
        if (shown.At(px, py) == rgb) continue;
        if (differing++ == 0) first = std::to_string(px) + "," + std::to_string(py);
      }
    EXPECT_EQ(differing, 0) << "first at " << first << ", see " << picture;
  }
}

}  // namespace
