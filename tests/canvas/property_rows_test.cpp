// The canvas's property rows on a recording grid: what every kind shows,
// the screen's rows, and the builds' edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "appbase/LangString.h"
#include "appbase/Settings.h"
#include "canvas/view/PropertyRowNames.h"
#include "components/ComponentClasses.h"
#include "platform/codepage.h"
#include "platform/olvlog.h"
#include "tests/support/TempFolder.h"
#include "tests/canvas/CanvasGridFixture.h"
#include "tests/support/ResourceLists.h"

namespace {

using namespace property_rows;

// Short form for the localized row names that the assertions look up.
std::wstring T(UINT id) { return LoadLangString(id); }

// Columns fill columnNames from slot 0 in the given order, and an empty string keeps its slot, so
// {"title", "", "price"} puts price in slot 2.
DBTableInfo Table(int projectSeq, int boardSeq, const char* name, std::vector<const char*> columns) {
  DBTableInfo table;
  table.projectSeq = projectSeq;
  table.boardSeq = boardSeq;
  table.name = name;
  for (size_t i = 0; i < columns.size(); ++i) table.columnNames[i] = columns[i];
  return table;
}

class PropertyRowsTest : public CanvasGridTest {
 protected:
  // The images repeat the name "sky" under seqs 11 and 13, so the tests can show that options list
  // a name once while the shown value is found by seq.
  void SetUp() override {
    CanvasGridTest::SetUp();
    // Two images of one name, one of another.
    manager.m_images.push_back(DBResourceImageInfo{1, 11, "sky", "", "", {}});
    manager.m_images.push_back(DBResourceImageInfo{2, 12, "sea", "", "", {}});
    manager.m_images.push_back(DBResourceImageInfo{3, 13, "sky", "", "", {}});
    manager.m_videos.push_back(DBResourceVideoInfo{4, 21, "intro", "", ""});
    manager.m_videos.push_back(DBResourceVideoInfo{5, 22, "song", "", ""});
    MarkResourceListsOf(manager, kApp);
    // Board 40 of this app, the same board left from an earlier read, and
    // another app's table.
    manager.m_tables.push_back(Table(-1, 40, "stale", {"old"}));
    manager.m_tables.push_back(Table(kApp, 40, "orders", {"title", "", "price"}));
    manager.m_tables.push_back(Table(kApp, 41, "people", {"name"}));
    manager.m_tables.push_back(Table(8, 42, "elsewhere", {"note"}));
    // The cached screen record whose name and description the screen rows show.
    DBUIInfo screen;
    screen.uiSeq = 700;
    screen.name = "Home";
    screen.description = "The first page";
    manager.m_uis.push_back(screen);
  }

  // Returns null when the grid has no row of that name.
  const CPropertyData* Row(const std::wstring& name) { return ui.grid.FindPropertyByName(name); }
  // A missing row fails the test, names the row in the failure, and reads as disabled.
  bool Enabled(const std::wstring& name) {
    const CPropertyData* row = Row(name);
    EXPECT_TRUE(row) << pellora::codepage::WideToUtf8(name);
    return row && row->IsEnabled();
  }
  std::wstring Value(const std::wstring& name) { return ui.grid.GetPropertyValueText(name); }
};

// Reads the file as raw bytes; a missing file gives an empty string, which then differs from any
// non-empty dump.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Compared with the reviewed dump; PELLORA_UPDATE_GOLDEN=1 writes it anew.
void ExpectGolden(const std::string& name, const std::wstring& dump) {
  // The dump is compared as UTF-8 bytes; only a variable equal to exactly "1" rewrites the file,
  // and that run returns without comparing.
  const std::string path = std::string(PELLORA_SOURCE_DIR) + "/tests/canvas/golden/" + name;
  const std::string text = pellora::codepage::WideToUtf8(dump);
  if (const char* update = std::getenv("PELLORA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  EXPECT_EQ(ReadFile(path), text) << "rows differ from " << path;
}

// Every kind below UI_TYPE_COUNT that VisitComponentClass visits is added with every member set;
// each section is headed by its kind number, so a diff against the golden file names the kind
// whose rows changed.
TEST_F(PropertyRowsTest, EveryKindShowsItsRows) {
  std::wstring dump;
  for (int kind = 0; kind < UI_TYPE_COUNT; ++kind) {
    bool hasClass = false;
    VisitComponentClass(kind, [&]<class>() { hasClass = true; });
    if (!hasClass) continue;
    CUIComponent* c = Add(kind);
    ASSERT_TRUE(c) << kind;
    SetEveryMember(c);
    Select(c);
    dump += L"== kind " + std::to_wstring(kind) + L" ==\n" + Rows();
  }
  ExpectGolden("property_rows_kinds.txt", dump);
}

// Board 40 is cached under kApp and under projectSeq -1, so the cells cover a live column (price,
// title), a column only in the -1 row (old), and no column.
TEST_F(PropertyRowsTest, ABoardBoundListsCellsAndTheScreen) {
  CUIComponent* list = Add(UI_LIST);
  static_cast<CUIList*>(list)->boardSeq = 40;
  std::wstring dump;
  struct Cell {
    int kind;
    const wchar_t* column;
  } cells[] = {{UI_LABEL, L"price"}, {UI_BUTTON, L"old"}, {UI_IMAGE, L""}, {UI_TEXTBOX, L"title"}};
  for (const Cell& cell : cells) {
    CUIComponent* c = AddCell(list, cell.kind);
    c->columnName = cell.column;
    Select(c);
    dump += L"== cell of kind " + std::to_wstring(cell.kind) + L", column \"" + cell.column + L"\" ==\n" + Rows();
  }
  // With nothing selected, the build shows the screen's rows.
  Select(nullptr);
  dump += L"== the screen ==\n" + Rows();
  // The Popup types and line modes whose rows interlock.
  for (const wchar_t* type : {L"1", L"7"}) {
    auto* popup = static_cast<CUIPopup*>(Add(UI_POPUP));
    popup->type = type;
    Select(popup);
    dump += L"== popup of type " + std::wstring(type) + L" ==\n" + Rows();
  }
  struct Lines {
    const wchar_t *multiLine, *ellipsize, *marquee;
  } lines[] = {{L"1", L"0", L"1"}, {L"0", L"1", L"1"}};
  for (const Lines& l : lines) {
    CUIComponent* label = Add(UI_LABEL);
    GetLabelMembers(label)->MultiLine = l.multiLine;
    GetLabelMembers(label)->ellipsize = l.ellipsize;
    GetLabelMembers(label)->marquee = l.marquee;
    Select(label);
    dump += L"== label, MultiLine " + std::wstring(l.multiLine) + L" ellipsize " + l.ellipsize + L" marquee " +
            l.marquee + L" ==\n" + Rows();
  }
  ExpectGolden("property_rows_cells_and_screen.txt", dump);
}

// For each kind, whether the visible-mode and subject-text rows are built; the disabled row is
// expected for every kind.
TEST_F(PropertyRowsTest, RowsLeftOutByKind) {
  struct Case {
    int kind;
    bool visible, subject;
  } cases[] = {
      {UI_BUTTON, true, true},      {UI_IMAGEBUTTON, true, false}, {UI_LABEL, true, true},
      {UI_LIST, true, false},       {UI_AUDIO, false, false},      {UI_SELECTBOX, true, false},
      {UI_POPUP, false, false},     {UI_CHECKBOX, true, true},     {UI_BLUETOOTHBUTTON, true, true},
      {UI_ANALOGCLOCK, true, false}, {UI_IMAGE, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Select(Add(c.kind));
    view->InitProperty();
    EXPECT_EQ(Row(T(kVisibleMode)) != nullptr, c.visible);
    EXPECT_EQ(Row(T(kSubjectText)) != nullptr, c.subject);
    EXPECT_TRUE(Row(T(kDisabled)));
  }
}

// From the table: ellipsize is enabled only when MultiLine and marquee are both "0", marquee only
// when MultiLine and ellipsize are both "0", and both shadow rows only when shadow is nonzero;
// each case runs on all four label kinds, and only the auto-scale label has no font-size row.
TEST_F(PropertyRowsTest, LabelLineModesAndShadowDisableEachOther) {
  struct Case {
    const wchar_t *multiLine, *ellipsize, *marquee;
    BYTE shadow;
    bool ellipsizeOn, marqueeOn, shadowRowsOn;
  } cases[] = {
      {L"1", L"0", L"1", 0, false, false, false}, {L"0", L"1", L"1", 1, false, false, true},
      {L"0", L"1", L"0", 1, true, false, true},   {L"0", L"0", L"1", 0, false, true, false},
      {L"0", L"0", L"0", 2, true, true, true},
  };
  for (int kind : {UI_LABEL, UI_TWINKLELABEL, UI_AUTOSCALELABEL, UI_BADGELABEL}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << kind << " " << c.multiLine << c.ellipsize << c.marquee << int(c.shadow));
      CUIComponent* label = Add(kind);
      UILabelMembers* members = GetLabelMembers(label);
      members->MultiLine = c.multiLine;
      members->ellipsize = c.ellipsize;
      members->marquee = c.marquee;
      members->shadow = c.shadow;
      Select(label);
      view->InitProperty();
      EXPECT_EQ(Enabled(T(kEllipsize)), c.ellipsizeOn);
      EXPECT_EQ(Enabled(T(kMarquee)), c.marqueeOn);
      EXPECT_EQ(Enabled(T(kShadowWidth)), c.shadowRowsOn);
      EXPECT_EQ(Enabled(T(kShadowColor)), c.shadowRowsOn);
      EXPECT_TRUE(Enabled(T(kMultiLine)));
      EXPECT_EQ(Row(T(kFontSize)) != nullptr, kind != UI_AUTOSCALELABEL);
    }
  }
}

// Per the cases, the type is read as a leading number after optional spaces, so " 1x" behaves like
// "1" and "abc" like "0"; type 7 shows the same name id as "0" but enables both extra buttons,
// while button 1 is always enabled.
TEST_F(PropertyRowsTest, PopupTypeNamesTheKindAndEnablesItsButtons) {
  struct Case {
    const wchar_t* type;
    UINT shown;
    bool second, third;
  } cases[] = {
      {L"0", 7417, false, false}, {L"1", 7418, true, false}, {L"2", 7419, true, true},
      {L"7", 7417, true, true},   {L"abc", 7417, false, false}, {L" 1x", 7418, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto* popup = static_cast<CUIPopup*>(Add(UI_POPUP));
    popup->type = c.type;
    Select(popup);
    view->InitProperty();
    EXPECT_EQ(Value(T(kPopupType)), T(c.shown));
    EXPECT_EQ(PopupButtonRowName(1), L"Button1");
    EXPECT_TRUE(Enabled(PopupButtonRowName(1)));
    EXPECT_EQ(Enabled(PopupButtonRowName(2)), c.second);
    EXPECT_EQ(Enabled(PopupButtonRowName(3)), c.third);
    EXPECT_EQ(popup->type, c.type) << "building changes nothing";
  }
}

// The shown value is the cached name of the image's seq: -1 shows None, 11 and 13 both show "sky",
// and an uncached seq (55) or 0 shows nothing; options keep the first-seen order of distinct
// names.
TEST_F(PropertyRowsTest, ImageRowsNameTheCachedImage) {
  struct Case {
    int seq;
    const wchar_t* shown;
  } cases[] = {{-1, L"None"}, {11, L"sky"}, {12, L"sea"}, {13, L"sky"}, {55, L""}, {0, L""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seq);
    CUIComponent* image = Add(UI_IMAGE);
    image->ImageSeq = c.seq;
    Select(image);
    view->InitProperty();
    EXPECT_EQ(Value(T(kSetImage)), c.shown);
    EXPECT_EQ(Row(T(kSetImage))->GetOptions(), (std::vector<std::wstring>{L"None", L"sky", L"sea", L"(Add Image...)"}));
  }
}

// Both components are selected, but only the first one's rows are built, so the ID row appears
// once; the recorded calls begin with "remove all" and end with "expand all".
TEST_F(PropertyRowsTest, TheGridShowsTheFirstSelectedAndBecomesTheCanvasLast) {
  CUIComponent* first = Add(UI_BUTTON);
  CUIComponent* second = Add(UI_LABEL);
  first->selected = 1;
  second->selected = 1;
  view->InitProperty();
  EXPECT_EQ(Value(T(kId)), first->ID);
  EXPECT_EQ(ui.grid.GetOwner(), view);
  EXPECT_EQ(rows.calls.front(), L"remove all");
  EXPECT_EQ(rows.calls.back(), L"expand all");
  int idRows = 0;
  for (const auto& row : ui.grid.GetRows()) idRows += row->GetName() == T(kId);
  EXPECT_EQ(idRows, 1) << "one component's rows";
}

// Each block restores what it changed, so the next block starts from a normal button build.
TEST_F(PropertyRowsTest, WhatStopsABuild) {
  CUIComponent* c = Add(UI_BUTTON);
  Select(c);

  // No pane: nothing is asked of any grid.
  ui.withGrid = false;
  rows.calls.clear();
  view->InitProperty();
  EXPECT_TRUE(rows.calls.empty());
  ui.withGrid = true;

  // A component of no kind: its ID alone, and no owner.
  c->type = UI_NO_KIND;
  // With no kind, the grid keeps exactly two rows, one of them the ID, and it has no owner.
  view->InitProperty();
  ASSERT_EQ(ui.grid.GetRows().size(), 2u);
  EXPECT_EQ(Value(T(kId)), c->ID);
  EXPECT_EQ(ui.grid.GetOwner(), nullptr);
  c->type = UI_BUTTON;

  // No component list: an empty grid without owner, for the builders too.
  view->InitProperty();
  // Confirms the owner is set before the list is removed, so the null owner that follows is caused
  // by the missing list.
  ASSERT_EQ(ui.grid.GetOwner(), view);
  CUIComponentList* list = doc->m_pComponentList;
  doc->m_pComponentList = nullptr;
  view->InitProperty();
  EXPECT_TRUE(ui.grid.GetRows().empty());
  EXPECT_EQ(ui.grid.GetOwner(), nullptr);
  view->InitPropertyUILabel(&ui.grid, c);
  view->InitPropertyUIPopup(&ui.grid, c);
  EXPECT_TRUE(ui.grid.GetRows().empty());
  doc->m_pComponentList = list;

  // Kinds outside the table build nothing of their own.
  view->InitProperty();
  const size_t common = ui.grid.GetRows().size();
  // The last build's common rows are the baseline; per-kind calls for these kinds must add none.
  view->InitPropertyByType(&ui.grid, c, -1);
  view->InitPropertyByType(&ui.grid, c, 46);
  view->InitPropertyByType(&ui.grid, c, 13);
  EXPECT_EQ(ui.grid.GetRows().size(), common);
}

// Destroying the documents clears the grid's owner, so later edits in the grid reach no view.
TEST_F(PropertyRowsTest, TheCanvasGoneTheGridSendsToNobody) {
  Select(Add(UI_BUTTON));
  view->InitProperty();
  ASSERT_EQ(ui.grid.GetOwner(), view);
  docs.reset();
  EXPECT_EQ(ui.grid.GetOwner(), nullptr);
}

// Stored modes other than 0 and 1 are written back to the component as 0, the value the grid
// shows; the background-colour row is disabled only in mode 1.
TEST_F(PropertyRowsTest, TextBoxModeReadsBackAsShown) {
  struct Case {
    int stored, kept;
  } cases[] = {{0, 0}, {1, 1}, {5, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    CUIComponent* box = Add(UI_TEXTBOX);
    box->BackgroundMode = c.stored;
    Select(box);
    view->InitProperty();
    EXPECT_EQ(box->BackgroundMode, c.kept);
    EXPECT_EQ(Enabled(T(kBackGroundColor)), c.kept != 1);
  }
  // The write-back does not mark the document modified.
  EXPECT_FALSE(doc->IsModified());
}

// Table options are always this app's live tables; a board not among them (42 of app 8, or the
// uncached 77) shows an empty table, a column missing from the board shows No Settings, and a
// board of -1 offers only No Settings.
TEST_F(PropertyRowsTest, ListTablesAndColumnsComeFromTheLiveRowsOfTheApp) {
  auto* list = static_cast<CUIList*>(Add(UI_LIST));
  CUIComponent* cell = AddCell(list, UI_LABEL);
  struct Case {
    int board;
    const wchar_t* column;
    const wchar_t *table, *shownColumn;
    std::vector<std::wstring> columns;
  } cases[] = {
      {-1, L"title", L"No Settings", L"No Settings", {L"No Settings"}},
      {40, L"title", L"orders", L"title", {L"No Settings", L"title", L"price"}},
      {40, L"old", L"orders", L"No Settings", {L"No Settings", L"title", L"price"}},
      {40, L"", L"orders", L"No Settings", {L"No Settings", L"title", L"price"}},
      {42, L"note", L"", L"No Settings", {L"No Settings"}},  // another app's board
      {77, L"x", L"", L"No Settings", {L"No Settings"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    list->boardSeq = c.board;
    cell->columnName = c.column;
    Select(list);
    view->InitProperty();
    EXPECT_EQ(Value(T(kDataTable)), c.table);
    EXPECT_EQ(Row(T(kDataTable))->GetOptions(), (std::vector<std::wstring>{L"No Settings", L"orders", L"people"}));
    Select(cell);
    view->InitProperty();
    EXPECT_EQ(Value(T(kColumnSetting)), c.shownColumn);
    EXPECT_EQ(Row(T(kColumnSetting))->GetOptions(), c.columns);
  }
}

// Without a service the table list fails: the message, then the rows of
// the cache.
TEST_F(PropertyRowsTest, AFailedTableListIsToldAndTheCacheShown) {
  // No service is set up here, so the list build fails; board 41 is still shown by its cached
  // name.
  auto* list = static_cast<CUIList*>(Add(UI_LIST));
  list->boardSeq = 41;
  Select(list);
  view->InitProperty();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, T(8143));
  EXPECT_EQ(Value(T(kDataTable)), L"people");
  EXPECT_EQ(ui.grid.GetOwner(), view);
}

// A rebuild asked while the table job's window is open waits for nothing:
// it is not started, and the rows are built once.
struct ReenteringUi : GridUi {
  // Starts a nested build each time a modal job runs, before the job itself runs.
  int RunModalJob(pellora::ui::ModalJob& job) override {
    if (view) view->InitProperty();
    return GridUi::RunModalJob(job);
  }
  // The view to rebuild; left null, no nested build is started.
  CVerraneView* view = nullptr;
};

TEST_F(PropertyRowsTest, ARebuildDuringTheTableJobIsNotStarted) {
  ReenteringUi reentering;
  RecordingPropertyWindow reenteringRows(reentering.grid);
  reentering.view = view;
  Select(Add(UI_LIST));
  view->InitProperty();
  int viewCounts = 0;
  // One view-count row proves the nested build added no rows.
  for (const auto& row : reentering.grid.GetRows()) viewCounts += row->GetName() == T(kViewCount);
  EXPECT_EQ(viewCounts, 1);
  EXPECT_EQ(reentering.grid.GetOwner(), view);
  // The view's ownership of this local grid is released before the grid goes out of scope.
  reentering.grid.ReleaseOwner(view);
}

TEST_F(PropertyRowsTest, BuildsAreLoggedUnderTheirOwnNames) {
  TempFolder logs;
  // Logging goes to a file in a temporary folder; it is closed and g_hLog nulled at the end so
  // that later tests log nothing there.
  g_hLog = InitLog(logs.path() + "/rows.log");
  CUIComponent* label = Add(UI_LABEL);
  view->InitProperty();
  Select(label);
  view->InitProperty();
  CUIComponentList* list = doc->m_pComponentList;
  doc->m_pComponentList = nullptr;
  // The null list makes both this build and the label builder below log the error line, hence the
  // count of 2.
  view->InitProperty();
  view->InitPropertyUILabel(&ui.grid, label);
  doc->m_pComponentList = list;
  CloseLog(g_hLog);
  g_hLog = nullptr;
  const std::string log = logs.ReadFile("rows.log");
  auto count = [&](const std::string& text) {
    int n = 0;
    // Counts every occurrence, overlapping included, by searching again one byte after each hit.
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  };
  // The colon right after the method name keeps the InitPropertyDefault and InitPropertyUILabel
  // lines out of this count.
  EXPECT_EQ(count("[CVerraneView::InitProperty:"), 5) << log;
  EXPECT_EQ(count("] 속성 설정\n"), 3);
  EXPECT_EQ(count("] 컴포넌트 속성 설정\n"), 1);
  EXPECT_EQ(count("[CVerraneView::InitPropertyDefault:"), 1);
  EXPECT_EQ(count("] 화면 속성 설정\n"), 1);
  EXPECT_EQ(count("] [ERROR] 컴포넌트 리스트가 없음.\n"), 2);
  EXPECT_EQ(count("[CVerraneView::InitPropertyUILabel:"), 1);
}

// ---- the screen's rows ------------------------------------------------------

TEST_F(PropertyRowsTest, ScreenRowsWithoutGridEntries) {
  // With no grid settings stored, grid use shows None, spacing 20, line colour C0C0C0 and arrange
  // "to Bottom", and those three dependent rows are disabled; the resolution row is shown but
  // disabled.
  view->InitProperty();
  EXPECT_EQ(Value(T(kAppName)), L"Home");
  EXPECT_EQ(Value(T(kAppDescription)), L"The first page");
  EXPECT_EQ(Value(T(kResolution)), L"480x800");
  EXPECT_FALSE(Enabled(T(kResolution)));
  EXPECT_EQ(Value(T(kUseGrid)), L"None");
  EXPECT_EQ(Value(T(kGridSpacing)), L"20");
  EXPECT_EQ(Row(T(kGridLineColor))->GetDisplayText(), L"C0C0C0");
  EXPECT_EQ(Value(T(kGridArrange)), L"to Bottom");
  for (UINT id : {kGridSpacing, kGridLineColor, kGridArrange}) EXPECT_FALSE(Enabled(T(id))) << id;
  EXPECT_TRUE(Enabled(T(kUseGrid)));
  EXPECT_EQ(ui.grid.GetOwner(), view);
}

// Spacing of -5 or 0 falls back to 20, an empty colour to C0C0C0, and "12" is padded with F to
// 12FFFF; a nonzero position, 257 included, shows "to Top", and only "1" turns grid use on, which
// also enables arrange.
TEST_F(PropertyRowsTest, ScreenRowsShowTheRegistrysGrid) {
  struct Case {
    const wchar_t *use, *gap, *color, *pos;
    const wchar_t *shownUse, *shownGap, *shownColor, *shownPos;
    bool enabled;
  } cases[] = {
      {L"1", L"-5", L"", L"257", L"Use", L"20", L"C0C0C0", L"to Top", true},
      {L"1", L"15", L"FF0000", L"0", L"Use", L"15", L"FF0000", L"to Bottom", true},
      {L"true", L"0", L"12", L"1", L"None", L"20", L"12FFFF", L"to Top", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    WriteSettingText(kSettingGridUse, c.use);
    WriteSettingText(kSettingGridGap, c.gap);
    WriteSettingText(kSettingGridColor, c.color);
    WriteSettingText(kSettingGridPos, c.pos);
    g_GridSettings = GridSettings{};  // an applied, unsaved state is not shown
    view->InitProperty();
    EXPECT_EQ(Value(T(kUseGrid)), c.shownUse);
    EXPECT_EQ(Value(T(kGridSpacing)), c.shownGap);
    EXPECT_EQ(Row(T(kGridLineColor))->GetDisplayText(), c.shownColor);
    EXPECT_EQ(Value(T(kGridArrange)), c.shownPos);
    EXPECT_EQ(Enabled(T(kGridArrange)), c.enabled);
  }
}

TEST_F(PropertyRowsTest, ScreenRowsNeedTheScreensIdentity) {
  // The screen's record missing: no name rows, the rest as ever.
  doc->m_nUIIndex = 3;
  view->InitProperty();
  EXPECT_EQ(Row(T(kAppName)), nullptr);
  EXPECT_TRUE(Row(T(kFullScreen)));
  EXPECT_EQ(ui.grid.GetOwner(), view);

  // With no screen info set, no rows are built at all, but the view still owns the grid.
  doc->m_bScreenInfoSet = 0;
  view->InitProperty();
  EXPECT_TRUE(ui.grid.GetRows().empty());
  EXPECT_EQ(ui.grid.GetOwner(), view);
}

}  // namespace
