// The List's rows against the stand-in service: the table job that every
// build runs, and what the rows show when it fails.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "appbase/LangString.h"
#include "canvas/view/PropertyRowNames.h"
#include "components/ComponentClasses.h"
#include "platform/net.h"
#include "server/DBManagerProgress.h"
#include "tests/canvas/CanvasGridFixture.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace property_rows;

// Returns the whole request log that the service writes under the build directory, or an empty
// string when the file cannot be opened.
std::string RequestLog() {
  std::ifstream in(std::string(PELLORA_BUILD_DIR) + "/devservice/requests.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Lines of the log after `from` that end with that text.
int CountRequests(const std::string& log, size_t from, const std::string& ending) {
  // `from` is a byte offset into `log` and must not exceed its size, or substr throws
  // std::out_of_range; each remaining line counts when its last characters equal `ending`.
  int count = 0;
  std::istringstream lines(log.substr(from));
  for (std::string line; std::getline(lines, line);)
    if (line.size() >= ending.size() && line.compare(line.size() - ending.size(), ending.size(), ending) == 0)
      ++count;
  return count;
}

class PropertyRowsServiceTest : public CanvasGridTest {
 protected:
  // Order matters: the base fixture builds the canvas first, then the service port is required,
  // the manager is pointed at it with the temporary data folder, and an account is signed up and
  // in; a failed ASSERT here skips the test body.
  void SetUp() override {
    CanvasGridTest::SetUp();
    port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    standin::UseStandIn(manager, port, data.path());
    ASSERT_TRUE(standin::SignUpAndIn(manager, "rows")) << manager.m_nLastError;
  }
  // The manager is closed before the base fixture tears the canvas down.
  void TearDown() override {
    manager.Close();
    CanvasGridTest::TearDown();
  }
  // Returns the projectSeq of the last cached project, taken to be the one just created, or 0 when
  // the cache is empty; EXPECT lets the test go on after a failed create.
  int CreateApp(const char* name) {
    EXPECT_EQ(manager.SetProjectCreate(name, "", 1001), 1) << manager.m_nLastError;
    return manager.m_projects.empty() ? 0 : manager.m_projects.back().projectSeq;
  }
  // Runs the table-create request as a modal job, with parameters in the order app, table name,
  // column spec; the spec lists columns as "name|Type" joined by commas, and a result of 1 is
  // success.
  void CreateTable(int app, const char* name, const char* columns) {
    CDBManagerProgress job;
    job.m_nRequestCode = DBREQ_TEMPLATE_CREATE_DB;
    job.InitParams();
    job.AddParamInt(app);
    job.AddParamString(name);
    job.AddParamString(columns);
    job.DoModal();
    ASSERT_EQ(job.m_nResult, 1) << manager.m_nLastError;
  }
  // The screen belongs to that app.
  void OpenIn(int app) {
    // Sets both the screen info and m_nProjectSeq to `app`, so list rows only offer that app's
    // boards.
    doc->SetScreenInfo(0, 70, app, 700, 0, L"1.0", L"Home");
    doc->m_nProjectSeq = app;
  }
  // Cached rows whose projectSeq is -1 are skipped, so only live tables count; returns -1 when no
  // such table exists.
  int BoardOf(const char* name) {
    for (const DBTableInfo& t : manager.m_tables)
      if (t.name == name && t.projectSeq != -1) return t.boardSeq;
    return -1;
  }

  // Filled from ApiPort in SetUp; 0 until then.
  int port = 0;
  TempFolder data;
};

// The first build, under the other app, caches its table too, so the count for `notes` shows that
// a build asks only about boards of the open app.
TEST_F(PropertyRowsServiceTest, EveryBuildAsksEachLiveBoardOnce) {
  const int app = CreateApp("rows-app");
  const int other = CreateApp("rows-other");
  CreateTable(app, "orders", "title|Text,price|Text");
  CreateTable(app, "people", "name|Text");
  CreateTable(other, "notes", "body|Content");
  OpenIn(other);
  auto* list = static_cast<CUIList*>(Add(UI_LIST));
  Select(list);
  view->InitProperty();  // the other app's tables are cached too
  OpenIn(app);
  view->InitProperty();  // and this app's rows are read once before
  const int orders = BoardOf("orders"), people = BoardOf("people"), notes = BoardOf("notes");
  ASSERT_GT(orders, 0);
  list->boardSeq = orders;
  CUIComponent* cell = AddCell(list, UI_LABEL);
  cell->columnName = L"price";

  // The offset is taken after the setup builds, so only the requests of the builds below are
  // counted.
  const size_t from = RequestLog().size();
  for (int build = 0; build < 3; ++build) view->InitProperty();
  Select(cell);
  view->InitProperty();  // a cell's rows run no job
  const std::string log = RequestLog();
  // Three list builds give one table-list request each; the cell's build adds none, which is why
  // each count is 3, not 4.
  EXPECT_EQ(CountRequests(log, from, "pProjectSeq=" + std::to_string(app)), 3);
  EXPECT_EQ(CountRequests(log, from, "pBoardSeq=" + std::to_string(orders)), 3);
  EXPECT_EQ(CountRequests(log, from, "pBoardSeq=" + std::to_string(people)), 3);
  EXPECT_EQ(CountRequests(log, from, "pBoardSeq=" + std::to_string(notes)), 0) << "another app's board";
  // No message box means every request in those builds succeeded.
  EXPECT_TRUE(ui.boxes.empty());

  Select(list);
  view->InitProperty();
  EXPECT_EQ(ui.grid.GetPropertyValueText(LoadLangString(kDataTable)), L"orders");
  const CPropertyData* tables = ui.grid.FindPropertyByName(LoadLangString(kDataTable));
  ASSERT_TRUE(tables);
  // Options start with "No Settings", then this app's tables in cache order; `notes` is absent
  // because it belongs to the other app.
  EXPECT_EQ(tables->GetOptions(), (std::vector<std::wstring>{L"No Settings", L"orders", L"people"}));
  Select(cell);
  view->InitProperty();
  EXPECT_EQ(ui.grid.GetPropertyValueText(LoadLangString(kColumnSetting)), L"price");
  const CPropertyData* columns = ui.grid.FindPropertyByName(LoadLangString(kColumnSetting));
  ASSERT_TRUE(columns);
  // The cell's column options are the columns of the list's board, in stored order.
  EXPECT_EQ(columns->GetOptions(), (std::vector<std::wstring>{L"No Settings", L"title", L"price"}));
}

TEST_F(PropertyRowsServiceTest, AFailedTableListIsToldAndTheCachedRowsShown) {
  const int app = CreateApp("rows-fail");
  CreateTable(app, "orders", "title|Text");
  OpenIn(app);
  auto* list = static_cast<CUIList*>(Add(UI_LIST));
  Select(list);
  view->InitProperty();
  ASSERT_TRUE(ui.boxes.empty());
  list->boardSeq = BoardOf("orders");

  // The service goes away.
  pellora::net::TcpListener closed;
  // Listening and then closing gives a port on which nothing accepts, so the next build's requests
  // fail to connect.
  ASSERT_TRUE(closed.Listen());
  manager.m_loginInfo.serverPort = closed.Port();
  closed.Close();
  view->InitProperty();
  // Exactly one message box for the failed build; the grid still shows the cached table and is
  // still owned by the view.
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8143));
  EXPECT_EQ(ui.grid.GetPropertyValueText(LoadLangString(kDataTable)), L"orders");
  EXPECT_EQ(ui.grid.GetOwner(), view);
}

}  // namespace
