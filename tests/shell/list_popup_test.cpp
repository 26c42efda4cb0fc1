// The main frame's table-menu command without the service: a new List
// bound to the table of the chosen menu position, with a cell per column.
#include <gtest/gtest.h>

#include "canvas/view/MenuPositionMap.h"
#include "components/UIComponentList.h"
#include "components/UIList.h"
#include "platform/text/TextFunctions.h"
#include "shell/core/MainFrame.h"
#include "tests/support/OpenScreenCanvas.h"
#include "tests/support/TempSettings.h"

namespace {

using openscreen::CanvasUi;
using openscreen::OpenScreen;
using pellora::shell::CMainFrame;

DBTableInfo Table(int boardSeq, const char* name, std::vector<std::pair<const char*, const char*>> columns) {
  DBTableInfo t;
  t.projectSeq = 11;
  t.boardSeq = boardSeq;
  t.name = name;
  for (size_t i = 0; i < columns.size(); ++i) {
    t.columnNames[i] = columns[i].first;
    t.columnTypes[i] = columns[i].second;
  }
  return t;
}

class ListPopupTest : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    previous = g_pDBManager;
    g_pDBManager = &db;
    openscreen::AddPhoneResolution(db);
    screen = std::make_unique<OpenScreen>(ui);
    frame = std::make_unique<CMainFrame>();
  }
  void TearDown() override {
    frame.reset();
    screen.reset();
    g_pDBManager = previous;
    GetTableMenuMap().Clear();
  }
  // The table menu as the palette builds it: one item per table given.
  void Offer(std::vector<int> indices) {
    GetTableMenuMap().Clear();
    for (int i : indices) GetTableMenuMap().Add(i, AnsiToWide(db.m_tables[static_cast<size_t>(i)].name));
  }
  CUIList* LastList() {
    CUIComponentList& list = screen->list();
    return list.GetCount() ? dynamic_cast<CUIList*>(list.GetAt(list.GetCount() - 1)) : nullptr;
  }

  CDBManager db;
  CDBManager* previous = nullptr;
  CanvasUi ui;
  std::unique_ptr<OpenScreen> screen;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(ListPopupTest, AThreeColumnTableGivesAListWithALabelAnImageAndALabel) {
  db.m_tables = {Table(5, "Other", {{"a", "Text"}}),
                 Table(7, "DemoTable", {{"Text", "Text"}, {"image", "image"}, {"Content", "Content"}})};
  Offer({1});
  ASSERT_TRUE(frame->OnCommand(25050));
  CUIList* list = LastList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->ID, L"List1");
  EXPECT_EQ((std::vector<int>{list->x, list->y, list->width, list->height}), (std::vector<int>{10, 10, 200, 50}));
  EXPECT_EQ(list->boardSeq, 7);
  EXPECT_EQ(list->boardBound, 1);
  EXPECT_EQ(list->hasChildren, 1);
  EXPECT_EQ(list->selected, 1);
  ASSERT_EQ(list->children.size(), 3u);
  struct Cell {
    int type, x;
    const wchar_t* column;
  };
  const Cell expected[] = {{UI_LABEL, 5, L"Text"}, {UI_IMAGE, 76, L"image"}, {UI_LABEL, 137, L"Content"}};
  for (size_t k = 0; k < 3; ++k) {
    const CUIComponent* cell = list->children[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(cell->type, expected[k].type);
    EXPECT_EQ(cell->x, expected[k].x);
    EXPECT_EQ(cell->y, 10);
    EXPECT_EQ(cell->width, 66);
    EXPECT_EQ(cell->height, 50);
    EXPECT_EQ(cell->parent, list);
    EXPECT_EQ(cell->columnName, expected[k].column);
    EXPECT_EQ(cell->boardBound, 1);
  }
  EXPECT_EQ(list->children[1]->ID, L"Image1");
  EXPECT_TRUE(screen->doc->IsModified());
  EXPECT_EQ(screen->window.posted, std::vector<UINT>{WM_REFRESH_PROPERTY});
  EXPECT_EQ(ui.chooser.selected, std::vector<std::wstring>{L"List1"});
  EXPECT_EQ(screen->window.focuses, 1);
}

TEST_F(ListPopupTest, UnboundTablesOtherTypesAndStaleRows) {
  db.m_tables = {Table(-1, "Loose", {{"n", "Number"}, {"t", "Text"}}), Table(9, "Gone", {{"t", "Text"}})};
  // A board of -1: the List is unbound, its cells still bound; a column of
  // another type makes no cell but counts in the width.
  Offer({0});
  frame->OnCommand(25050);
  CUIList* list = LastList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->boardSeq, -1);
  EXPECT_EQ(list->boardBound, 0);
  ASSERT_EQ(list->children.size(), 1u);
  EXPECT_EQ(list->children[0]->x, 105);
  EXPECT_EQ(list->children[0]->width, 100);
  EXPECT_EQ(list->children[0]->boardBound, 1);

  // A row re-read since the menu was built, a position never offered, no
  // canvas: nothing is made.
  const int count = screen->list().GetCount();
  Offer({1});
  db.m_tables[1].projectSeq = -1;
  frame->OnCommand(25050);
  frame->OnCommand(25051);
  db.m_tables[1].projectSeq = 11;
  ui.active = nullptr;
  frame->OnCommand(25050);
  EXPECT_EQ(screen->list().GetCount(), count);
}

}  // namespace
