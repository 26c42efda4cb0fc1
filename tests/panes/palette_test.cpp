// The component palette without a window: its items, the selected kind
// and tooltips, the drop of an icon onto a real screen's component list,
// and the List's menu of the app's data tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "appbase/LangString.h"
#include "appbase/OwnerDrawMenu.h"
#include "canvas/view/MenuPositionMap.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "panes/core/ComponentWnd.h"
#include "panes/core/PaletteItems.h"
#include "server/DBManager.h"
#include "tests/support/OpenScreenCanvas.h"

namespace {

using openscreen::CanvasUi;
using openscreen::OpenScreen;

// The list window: items in palette order, one selected.
struct FakeListWindow : ComponentListWindow {
  // Returns whatever images holds, so a test can make OnCreate fail by setting one of the failure
  // results first.
  PaletteImagesResult CreateImageList() override { return images; }
  // A palette position, or -1 with nothing selected; while it is -1 the list's
  // GetSelectComponentType answers -1.
  int GetFirstSelectedItem() const override { return selected; }
  // Maps a palette position back to its kind through the same PaletteItems order the list shows,
  // so position 0 gives type 0 (Button).
  int GetItemData(int item) const override { return PaletteItems()[static_cast<size_t>(item)].type; }
  // The point is ignored: overPalette alone decides whether a release counts as over the palette,
  // where a drop makes nothing.
  bool IsScreenPointInClient(int, int) const override { return overPalette; }
  // Finds the kind's position by a linear scan; a kind with no palette item leaves selected at -1.
  void Select(int type) {
    selected = -1;
    for (size_t i = 0; i < PaletteItems().size(); ++i)
      if (PaletteItems()[i].type == type) selected = static_cast<int>(i);
  }
  // Ok by default, so OnCreate succeeds unless a test sets a failure.
  PaletteImagesResult images = PaletteImagesResult::Ok;
  int selected = -1;
  bool overPalette = false;
};

// Each test gets its own database installed as g_pDBManager, an open phone screen, a palette whose
// list talks to FakeListWindow, and a history dialog whose group counter grows by one for each
// creation.
class PaletteTest : public ::testing::Test {
 protected:
  // The test database becomes the global one first, and the old pointer is kept so TearDown can
  // restore it.
  void SetUp() override {
    previous = g_pDBManager;
    g_pDBManager = &db;
    openscreen::AddPhoneResolution(db);
    screen = std::make_unique<OpenScreen>(ui);
    palette.GetList().SetWindow(&window);
    SetHistoryDlg(&history);
  }
  // Undoes SetUp in reverse: history detached, screen destroyed while the test database is still
  // global, then the old database back; the table menu map is cleared so menu ids from one test
  // never reach the next.
  void TearDown() override {
    SetHistoryDlg(nullptr);
    screen.reset();
    g_pDBManager = previous;
    GetTableMenuMap().Clear();
  }
  // Drops the kind at the design point of the screen.
  CUIComponent* Drop(int type, int designX, int designY) {
    window.Select(type);
    palette.GetList().OnBeginDrag();
    return palette.GetList().OnLButtonUp(1260 + designX, 1063 + designY);
  }

  CDBManager db;
  // The global database before SetUp, restored by TearDown.
  CDBManager* previous = nullptr;
  CanvasUi ui;
  std::unique_ptr<OpenScreen> screen;
  FakeListWindow window;
  CComponentWnd palette;
  HistoryDlg history;
};

// 43 distinct image indices whose smallest is 0 and largest is 42 leave no gap in 0..42, and the
// 43 types are distinct too; every type must also be one CreateComponent can build.
TEST(PaletteItemsTest, FortyThreeKindsEachWithItsOwnIconAndAClass) {
  const auto& items = PaletteItems();
  std::set<int> images, types;
  for (const PaletteItem& item : items) {
    images.insert(item.image);
    types.insert(item.type);
    // Any place and size will do; unique_ptr frees the component again.
    std::unique_ptr<CUIComponent> made(CreateComponent(item.type, 5, 5, 480, 800));
    EXPECT_NE(made, nullptr) << item.type;
  }
  EXPECT_EQ(images.size(), 43u);
  EXPECT_EQ(*images.begin(), 0);
  EXPECT_EQ(*images.rbegin(), 42);
  EXPECT_EQ(types.size(), 43u);
  // These type numbers have no palette item, so the lookup gives null.
  for (int none : {34, 36, 37}) EXPECT_EQ(FindPaletteItem(none), nullptr);
  struct Row {
    size_t pos;
    const wchar_t* text;
    int type, image;
  };
  // Position, type and image vary independently: position 21 is AutoTextBox with type 25 and image
  // 8, so the palette order is neither type order nor image order.
  for (const Row& row : {Row{0, L"Button", 0, 13}, Row{21, L"AutoTextBox", 25, 8}, Row{27, L"List", 27, 42},
                         Row{28, L"SMSButton", 41, 23}, Row{35, L"Video", 30, 34}, Row{42, L"ScaleImage", 40, 29}}) {
    EXPECT_STREQ(items[row.pos].text, row.text);
    EXPECT_EQ(items[row.pos].type, row.type);
    EXPECT_EQ(items[row.pos].image, row.image);
  }
  // Type 0's tip comes from language string 7285, every kind has a non-empty tip, and type 1's is
  // checked against its English text.
  EXPECT_EQ(CComponentListCtrl::GetTooltipText(0), LoadLangString(7285));
  for (const PaletteItem& item : items) EXPECT_NE(CComponentListCtrl::GetTooltipText(item.type), L"") << item.type;
  EXPECT_EQ(CComponentListCtrl::GetTooltipText(1), L"Create a toggle button.");
}

TEST_F(PaletteTest, SelectedKindTooltipsAndIconFailures) {
  CComponentListCtrl& list = palette.GetList();
  EXPECT_EQ(list.GetSelectComponentType(), -1);
  window.Select(UI_AUTOTEXTBOX);
  EXPECT_EQ(list.GetSelectComponentType(), UI_AUTOTEXTBOX);

  // Starts non-empty so the test can see OnHoverItem overwrite it.
  std::wstring tip = L"x";
  // OnHoverItem returns true only when the hovered item changes, and then writes that item's tip.
  EXPECT_TRUE(list.OnHoverItem(0, &tip));
  EXPECT_EQ(tip, LoadLangString(7285));
  EXPECT_FALSE(list.OnHoverItem(0, &tip));  // the same item: nothing changes
  EXPECT_TRUE(list.OnHoverItem(1, &tip));
  EXPECT_EQ(tip, LoadLangString(9110));
  // Leaving all items (-1) is a change too, and it empties the tip.
  EXPECT_TRUE(list.OnHoverItem(-1, &tip));
  EXPECT_EQ(tip, L"");

  // Once the pointer has left or a dialog has taken it, the item it comes
  // back over shows its tip again, whichever it is.
  EXPECT_FALSE(list.OnPointerGone());  // nothing was under it
  // With back = 2 the pointer returns to the item it left, with 3 to another; both count as a
  // change because OnPointerGone forgets the last item, and a second OnPointerGone in a row
  // returns false.
  for (int back : {2, 3}) {
    EXPECT_TRUE(list.OnHoverItem(2, &tip));
    EXPECT_TRUE(list.OnPointerGone());
    EXPECT_FALSE(list.OnPointerGone());
    tip = L"x";
    EXPECT_TRUE(list.OnHoverItem(back, &tip));
    EXPECT_EQ(tip, CComponentListCtrl::GetTooltipText(PaletteItems()[static_cast<size_t>(back)].type));
    EXPECT_TRUE(list.OnPointerGone());
  }

  // With the default Ok images OnCreate returns 0; each of the four image failures makes it return
  // -1.
  EXPECT_EQ(list.OnCreate(), 0);
  for (auto failure : {PaletteImagesResult::CreateFailed, PaletteImagesResult::StripMissing,
                       PaletteImagesResult::MaskMissing, PaletteImagesResult::AddFailed}) {
    window.images = failure;
    EXPECT_EQ(list.OnCreate(), -1);
  }
}

TEST_F(PaletteTest, DropsOnTheScreen) {
  CUIComponentList& components = screen->list();
  // The first List on the screen, so it is named List1; it covers design (100,200) and beyond,
  // where the first case drops its label.
  auto* board = CreateComponent(UI_LIST, 100, 200, 480, 762);
  ASSERT_TRUE(components.Add(board, FALSE));
  ASSERT_EQ(board->ID, L"List1");

  struct Case {
    const char* what;
    int type, x, y;
    bool overPalette;
    bool made;
    bool inList;
  };
  // The cases share one screen in order: the label becomes List1's child, the Popup, Audio and
  // last Button join the screen's list, so that Button is the list's last item and is named
  // Button1.
  const Case cases[] = {
      {"a label on the middle of the List is its cell", UI_LABEL, 150, 220, false, true, true},
      {"a List on a List makes nothing", UI_LIST, 150, 220, false, false, false},
      {"a Popup left of the screen is made there", UI_POPUP, -40, 30, false, true, false},
      {"an Audio below the screen is made there", UI_AUDIO, 10, 900, false, true, false},
      {"a Button outside the screen makes nothing", UI_BUTTON, -40, 30, false, false, false},
      {"let go over the palette makes nothing", UI_BUTTON, 20, 30, true, false, false},
      {"a Button on the screen", UI_BUTTON, 20, 30, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window.overPalette = c.overPalette;
    // Counts taken before the drop, so each case checks only what its own drop changed.
    const int before = components.GetCount();
    const size_t cells = board->children.size();
    const int records = history.m_nGroupCounter;
    CUIComponent* made = Drop(c.type, c.x, c.y);
    // Every release ends the drag, whether or not anything was made.
    EXPECT_FALSE(palette.GetList().m_bDragging);
    EXPECT_EQ(made != nullptr, c.made);
    // A creation adds exactly one history group; a refusal adds none.
    EXPECT_EQ(history.m_nGroupCounter, records + (c.made ? 1 : 0));
    if (!made) {
      EXPECT_EQ(components.GetCount(), before);
      EXPECT_EQ(board->children.size(), cells);
      continue;
    }
    EXPECT_EQ(made->x, c.x);
    EXPECT_EQ(made->y, c.y);
    EXPECT_EQ(made->selected, 1);
    // A drop inside the List joins the List's children instead of the screen's list, with parent
    // set to the List.
    EXPECT_EQ(components.GetCount(), before + (c.inList ? 0 : 1));
    EXPECT_EQ(board->children.size(), cells + (c.inList ? 1 : 0));
    EXPECT_EQ(made->parent, c.inList ? board : nullptr);
    if (c.inList) EXPECT_EQ(board->hasChildren, 1);
    // The chooser's last selection is the new component's ID.
    EXPECT_EQ(ui.chooser.selected.back(), made->ID);
  }
  EXPECT_EQ(components.GetAt(components.GetCount() - 1)->ID, L"Button1");
  EXPECT_EQ(board->children[0]->ID, L"Label1");
  EXPECT_TRUE(screen->doc->IsModified());
  // Four cases made a component (label, Popup, Audio, Button), and the window took focus once for
  // each.
  EXPECT_EQ(screen->window.focuses, 4);

  // Each creation is its own group of one Created record with the new
  // component's place and size.
  ASSERT_EQ(history.m_listScreens.GetCount(), 1);
  // One record per creation, four in all; records[3] is the Button's, with its place and default
  // size 150 by 35 after the change.
  const auto& records = history.m_listScreens.GetItemData(0)->records;
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[3].changeCode, 9051);
  EXPECT_EQ(records[3].after.ID, L"Button1");
  EXPECT_EQ(records[3].after.x, 20);
  EXPECT_EQ(records[3].after.Width, 150);
  EXPECT_EQ(records[3].after.Height, 35);
  // Consecutive creations never share a group.
  EXPECT_NE(records[2].group, records[3].group);
}

// A Video ignores the drop point: dropped at (200,300) it is placed at (0,80) and sized 480 by 640
// on this phone screen.
TEST_F(PaletteTest, AVideoTakesTheSizeOfTheScreenItIsDroppedOn) {
  CUIComponent* video = Drop(UI_VIDEO, 200, 300);
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->x, 0);
  EXPECT_EQ(video->y, 80);
  EXPECT_EQ(video->width, 480);
  EXPECT_EQ(video->height, 640);
}

// A drop needs both an active canvas and the document's component list; without either it returns
// null and records no history group.
TEST_F(PaletteTest, NothingWithoutAnActiveCanvasOrAComponentList) {
  ui.active = nullptr;
  EXPECT_EQ(Drop(UI_BUTTON, 20, 30), nullptr);
  ui.active = screen->view;
  // The list is deleted and nulled so the document holds no component list.
  delete screen->doc->m_pComponentList;
  screen->doc->m_pComponentList = nullptr;
  EXPECT_EQ(Drop(UI_BUTTON, 20, 30), nullptr);
  EXPECT_EQ(history.m_nGroupCounter, 0);
}

// Only tables of the active app get menu items: projectSeq 11 keeps Notes and Photos, while -1 and
// 99 are left out.
TEST_F(PaletteTest, TheListMenuOffersTheLiveTablesOfTheActiveApp) {
  auto table = [](int projectSeq, int boardSeq, const char* name) {
    DBTableInfo t;
    t.projectSeq = projectSeq;
    t.boardSeq = boardSeq;
    t.name = name;
    return t;
  };
  db.m_tables = {table(11, 1, "old"), table(-1, 2, "stale"), table(99, 3, "other app"), table(11, 4, "Photos")};
  // The first table is renamed after it is built.
  db.m_tables[0].name = "Notes";
  pellora::ui::Menu menu;
  window.Select(UI_BUTTON);
  // With a Button selected the table menu is not built at all.
  EXPECT_FALSE(palette.BuildTableMenu(menu));  // only for the List
  // Emptied before the menu is shown, so the last check sees what showing the menu itself left.
  ResetOwnerDrawMenuTable();
  window.Select(UI_LIST);
  palette.OnContextMenu(5, 5);
  ASSERT_EQ(ui.menus.size(), 1u);
  std::vector<UINT> ids;
  for (const auto& item : ui.menus[0].Items()) ids.push_back(item.id);
  // Two items with consecutive ids from 25050; the map ties each id to the table's index in
  // m_tables, so 25051 gives index 3 (Photos) and the unused 25052 gives -1.
  EXPECT_EQ(ids, (std::vector<UINT>{25050, 25051}));
  EXPECT_EQ(GetTableMenuMap().IndexOf(25050), 0);
  EXPECT_EQ(GetTableMenuMap().IndexOf(25051), 3);
  EXPECT_EQ(GetTableMenuMap().IndexOf(25052), -1);
  EXPECT_EQ(GetOwnerDrawMenuTable().last, -1);  // emptied once shown

  // Without a canvas there is no menu.
  ui.active = nullptr;
  // No second menu is recorded without a canvas.
  palette.OnContextMenu(5, 5);
  EXPECT_EQ(ui.menus.size(), 1u);
}

TEST_F(PaletteTest, TheCloseBoxTogglesThePalettePane) {
  std::vector<int> posted;
  // The callback records the pane number instead of posting it; one press posts pane 3 once.
  palette.postTogglePane = [&](int pane) { posted.push_back(pane); };
  palette.OnPressCloseButton();
  EXPECT_EQ(posted, std::vector<int>{3});
}

}  // namespace
