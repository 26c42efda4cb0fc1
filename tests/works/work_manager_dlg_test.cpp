// The works manager's list side without a window: items by table index,
// the sentence of an item, the button hit test and hover, Edit and New
// Work through the work editor answered by a fake.
#include <gtest/gtest.h>

#include <memory>

#include "appbase/LangString.h"
#include "platform/gfx/Surface.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"
#include "works/WorkManagerDlg.h"
#include "works/WorkSetDlg.h"

namespace {

using namespace workstest;

class WorkManagerDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = CDBManager::GetInstance();
    WorksOf(*db).clear();
    // Listed without a reload: the works come from the table.
    dlg.SetScreen(kProject, kVersion, kUi, 1001, L"Main");
  }
  void TearDown() override { WorksOf(*db).clear(); }
  CDBManager* db = nullptr;
  RecordingUi ui;
  WorkManagerDlg dlg;
};

TEST_F(WorkManagerDlgTest, ListsLiveWorksOfTheScreenByTableIndex) {
  RecordWorks(*db).AddWork(Work(0, L"a"));
  WorkRecord other = Work(0, L"elsewhere");
  other.uiSeq = kUi + 1;
  RecordWorks(*db).AddWork(other);
  RecordWorks(*db).AddWork(Work(1, L"b"));
  RecordWorks(*db).DeleteWork(Work(1, L"b"));
  RecordWorks(*db).AddWork(Work(2, L"c"));
  dlg.FillWorkList(1);
  ASSERT_EQ(dlg.m_workList.GetCount(), 2);
  EXPECT_EQ(dlg.m_workList.GetText(1), L"c");
  EXPECT_EQ(dlg.m_workList.GetItemData(1), 3);
  // The table may move as it grows: the item still finds its work.
  for (int i = 0; i < 100; ++i) RecordWorks(*db).AddWork(Work(10 + i, L"more" + std::to_wstring(i)));
  ASSERT_NE(dlg.GetItemWork(1), nullptr);
  EXPECT_EQ(dlg.GetItemWork(1)->name, L"c");
  EXPECT_EQ(dlg.GetItemWork(5), nullptr);
  // No screen chosen: an empty list.
  dlg.SetScreen(kProject, -1, -1, 1001, L"");
  dlg.FillWorkList(1);
  EXPECT_EQ(dlg.m_workList.GetCount(), 0);
}

TEST_F(WorkManagerDlgTest, SummaryTexts) {
  WorkRecord screen = Work(0, L"load", WORK_SOURCE_SCREEN, L"onLoad", WORK_SCREEN_ON_LOAD);
  WorkRecord button = ExampleButtonWork();
  button.seq = 1;
  for (int k = 0; k < 3; ++k) AddTrue(button, Action(WORK_ACTION_EXITAPP));
  WorkRecord popup = Work(2, L"pop", 35, L"pop1", 2);
  RecordWorks(*db).AddWork(screen);
  RecordWorks(*db).AddWork(button);
  RecordWorks(*db).AddWork(popup);
  for (int i = 3; i < 12; ++i) RecordWorks(*db).AddWork(Work(i, L"w" + std::to_wstring(i)));
  dlg.FillWorkList(1);

  const auto first = dlg.DrawWorkSummary(0);
  EXPECT_EQ(first.number, L"1.");
  EXPECT_EQ(first.nameOffset, 27);
  EXPECT_EQ(first.source, L"Main");
  EXPECT_EQ(first.event, LoadLangString(7292));
  EXPECT_EQ(first.condition, LoadLangString(7350));
  EXPECT_EQ(first.trueActions[0], L"");
  const auto second = dlg.DrawWorkSummary(1);
  EXPECT_EQ(second.source, L"btn1");
  EXPECT_EQ(second.event, LoadLangString(7346));
  EXPECT_EQ(second.condition, L"") << "a work with conditions";
  EXPECT_EQ(second.trueActions[1], GetActionTypeText(WORK_ACTION_EXITAPP)) << "the first two of four";
  EXPECT_EQ(second.falseActions[0], GetActionTypeText(WORK_ACTION_EXITAPP));
  EXPECT_EQ(second.falseActions[1], L"");
  EXPECT_EQ(dlg.DrawWorkSummary(2).event, LoadLangString(7580));
  EXPECT_EQ(dlg.DrawWorkSummary(9).nameOffset, 35);
  EXPECT_EQ(dlg.DrawWorkSummary(9).number, L"10.");
  EXPECT_EQ(WorkManagerDlg::GetComponentEventText(27, 2), L"");
  EXPECT_EQ(WorkManagerDlg::GetScreenEventText(5), LoadLangString(7301));
}

// A Button whose ID reads like a screen event is shown as the Button.
TEST_F(WorkManagerDlgTest, AButtonNamedLikeAScreenEventIsShownAsItself) {
  RecordWorks(*db).AddWork(Work(0, L"tap", 0, L"onLoad", 0));
  RecordWorks(*db).AddWork(Work(1, L"called", 0, L"CallByWork", 0));
  dlg.FillWorkList(1);
  for (int i = 0; i < 2; ++i) {
    const auto summary = dlg.DrawWorkSummary(i);
    EXPECT_EQ(summary.source, i == 0 ? L"onLoad" : L"CallByWork");
    EXPECT_EQ(summary.event, LoadLangString(7346));
  }
}

TEST_F(WorkManagerDlgTest, ButtonsHitTestAndHover) {
  const pellora::gfx::Rect item{0, 130, 800, 130};
  struct Case {
    int x, y, code;
  };
  const Case cases[] = {{800 - 3 - 86, 133, WorkList::HIT_DELETE}, {800 - 4, 155, WorkList::HIT_DELETE},
                        {800 - 3, 140, WorkList::HIT_NONE},        {800 - 91 - 86, 140, WorkList::HIT_EDIT},
                        {800 - 92, 140, WorkList::HIT_EDIT},       {800 - 90, 140, WorkList::HIT_NONE},
                        {800 - 50, 156, WorkList::HIT_NONE},       {10, 140, WorkList::HIT_NONE}};
  for (const Case& c : cases) EXPECT_EQ(dlg.m_workList.HitTest(item, {c.x, c.y}), c.code) << c.x << "," << c.y;

  dlg.OnWorkListHover(1, WorkList::HIT_DELETE);
  EXPECT_TRUE(dlg.IsDeleteHovered());
  EXPECT_EQ(dlg.GetHoveredItem(), 1);
  dlg.OnWorkListHover(1, WorkList::HIT_EDIT);
  EXPECT_FALSE(dlg.IsDeleteHovered());
  EXPECT_TRUE(dlg.IsEditHovered());
  dlg.OnWorkListHover(1, WorkList::HIT_NONE);
  EXPECT_FALSE(dlg.IsEditHovered());
  EXPECT_EQ(dlg.GetHoveredItem(), -1);
}

TEST_F(WorkManagerDlgTest, EditAndNewWorkRunTheEditor) {
  RecordWorks(*db).AddWork(Work(0, L"a"));
  RecordWorks(*db).AddWork(Work(4, L"b"));
  dlg.FillWorkList(1);
  int editedSeq = -2;
  ui.dialogAnswers.push_back([&](pellora::ui::ModalDialog& d) {
    auto& editor = static_cast<WorkSetDlg&>(d);
    editor.OnInitDialog();
    editor.m_controls.SetWindowText(WorkSetDlg::IDC_NAME, L"x");
    editedSeq = editor.GetTitle() == LoadLangString(7299) ? 4 : -1;
    return int(pellora::ui::IDCANCEL);
  });
  dlg.OnWorkListClick(1, WorkList::HIT_EDIT);
  EXPECT_EQ(editedSeq, 4);
  EXPECT_EQ(dlg.m_workList.GetCurSel(), 1) << "the edited work is selected";
  EXPECT_TRUE(dlg.TakePostedMessages().empty()) << "Edit does not rebuild the list";

  // New Work: a refresh that selects the last item follows an OK only.
  ui.dialogAnswers.push_back([](pellora::ui::ModalDialog&) { return int(pellora::ui::IDCANCEL); });
  dlg.OnNewWork();
  EXPECT_TRUE(dlg.TakePostedMessages().empty());
  ui.dialogAnswers.push_back([](pellora::ui::ModalDialog&) { return int(pellora::ui::IDOK); });
  dlg.OnNewWork();
  const auto posted = dlg.TakePostedMessages();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].message, WorkManagerDlg::WM_WORKS_REFRESH);
  EXPECT_EQ(posted[0].wParam, 1);
  EXPECT_EQ(posted[0].lParam, 1);
  EXPECT_EQ(ui.dialogTemplates, (std::vector<UINT>{WorkSetDlg::IDD, WorkSetDlg::IDD, WorkSetDlg::IDD}));
  dlg.SelectWorkBySeq(-1);
  EXPECT_EQ(dlg.m_workList.GetCurSel(), 1);

  // Delete answered with Cancel changes nothing and asks with the name.
  ui.answers.push_back(pellora::ui::IDCANCEL);
  dlg.OnWorkListClick(0, WorkList::HIT_DELETE);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8104));
  EXPECT_EQ(ui.boxes[0].caption, L"a");
  EXPECT_EQ(ui.boxes[0].style, pellora::ui::MB_DELETING_QUESTION) << "Return cancels";
  EXPECT_EQ(WorksOf(*db)[0].seq, 0);
}

// A work renamed in the editor is shown by its new name at once: the item
// and its header follow the record, not the list's old text.
TEST_F(WorkManagerDlgTest, AnEditedWorksItemShowsItsNewName) {
  RecordWorks(*db).AddWork(Work(0, L"a"));
  RecordWorks(*db).AddWork(Work(1, L"b"));
  dlg.FillWorkList(1);
  ui.dialogAnswers.push_back([&](pellora::ui::ModalDialog&) {
    RecordWorks(*db).FindWorkByName(kProject, kVersion, kUi, L"b")->name = L"renamed";  // what the editor's OK stores
    return int(pellora::ui::IDOK);
  });
  dlg.OnWorkListClick(1, WorkList::HIT_EDIT);
  EXPECT_EQ(dlg.m_workList.GetText(1), L"renamed");
  EXPECT_EQ(dlg.DrawWorkSummary(1).name, L"renamed");
  EXPECT_EQ(dlg.DrawWorkSummary(0).name, L"a");
}

}  // namespace

namespace {

using namespace workstest;

// An item painted into a surface: the selected background, and the Delete
// button's hovered frame.
TEST(WorkManagerDrawingTest, SelectedBackgroundAndHoveredDeleteFrame) {
  CDBManager* db = CDBManager::GetInstance();
  WorksOf(*db).clear();
  RecordWorks(*db).AddWork(ExampleButtonWork());
  WorkManagerDlg dlg;
  dlg.SetScreen(kProject, kVersion, kUi, 1001, L"Main");
  dlg.FillWorkList(1);
  const pellora::gfx::Rect item{0, 0, 800, WorkList::kItemHeight};
  auto paint = [&](bool selected) {
    auto surface = std::make_unique<pellora::gfx::Surface>(800, WorkList::kItemHeight);
    pellora::gfx::Graphics graphics(surface->Context());
    dlg.OnDrawItem(graphics, 0, item, selected);
    return surface;
  };
  const auto plain = paint(false);
  EXPECT_EQ(plain->GetPixel(5, 125), (pellora::gfx::Color{255, 240, 240, 240}));
  const auto selected = paint(true);
  EXPECT_EQ(selected->GetPixel(5, 125), (pellora::gfx::Color{255, 51, 153, 255}));
  // The condition box of a work with conditions: its face colour.
  EXPECT_EQ(plain->GetPixel(200, 66), (pellora::gfx::Color{255, 204, 220, 238}));
  // "If the condition is true" is wider in this font than its place before
  // the first action's box: drawn smaller, it ends before the box instead of
  // running under it.
  for (int y = 66; y < 86; ++y)
    for (int x = 429; x < 434; ++x)
      EXPECT_EQ(plain->GetPixel(x, y), (pellora::gfx::Color{255, 240, 240, 240})) << x << "," << y;

  const pellora::gfx::Rect del = dlg.m_workList.DeleteRect(item);
  const int x = del.x + 3, y = del.y + 3;  // a corner of the face, no caption there
  const pellora::gfx::Color before = plain->GetPixel(x, y);
  dlg.OnWorkListHover(0, WorkList::HIT_DELETE);
  const auto hovered = paint(false);
  EXPECT_NE(hovered->GetPixel(x, y), before) << "the hovered frame";
  EXPECT_EQ(hovered->GetPixel(dlg.m_workList.EditRect(item).x + 3, y), plain->GetPixel(dlg.m_workList.EditRect(item).x + 3, y));
  EXPECT_TRUE(selected->WritePng(std::string(PELLORA_BUILD_DIR) + "/work_list_item.png"));
  WorksOf(*db).clear();
}

}  // namespace
