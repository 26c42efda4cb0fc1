// The works manager against the stand-in: a listed work deleted from the
// stored screen, a failed load that keeps it, and the user script edited.
#include <gtest/gtest.h>

#include "server/DBManager.h"
#include "tests/works/works_service_support.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "works/ShowScriptDlg.h"
#include "works/WorkManagerDlg.h"

namespace {

using namespace workstest;

class WorkManagerServiceTest : public WorksServiceTest {
 protected:
  void SetUp() override {
    WorksServiceTest::SetUp();
    StoreScreenWithTwoWorks(L"a < b;\r\n");
    // StoreScreenWithTwoWorks reports its failures through gtest assertions, so on a fatal failure
    // SetUp returns before the dialog is pointed at a screen that was never stored.
    if (HasFatalFailure()) return;
    dlg.SetScreen(app, version, ui, 1001, L"Main");
    dlg.FillWorkList(0);
    // Every test here relies on both stored works being listed, so ASSERT stops the test at once
    // if the list was not filled.
    ASSERT_EQ(dlg.m_workList.GetCount(), 2);
  }
  // Counts the works in the stored screen XML rather than in the dialog: it loads the XML again,
  // parses it into a fresh CDBManager so the shared record's list is left alone, and returns how
  // many works that reader holds.
  size_t StoredWorks() {
    std::wstring stored = LoadScreenXml(app, version, ui, 1001);
    CDBManager reader;
    RecordWorks::ParseWorks(stored, &reader, app, version, ui);
    return WorksOf(reader).size();
  }
  WorkManagerDlg dlg;
};

TEST_F(WorkManagerServiceTest, DeleteReachesTheServiceAndAFailedLoadKeepsTheWork) {
  EXPECT_TRUE(dlg.DeleteWork(0));
  EXPECT_EQ(StoredWorks(), 1u);
  // The delete posts exactly one message, and its wParam is 1.
  const auto posted = dlg.TakePostedMessages();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].wParam, 1);
  dlg.FillWorkList(1);
  ASSERT_EQ(dlg.m_workList.GetCount(), 1);

  // The screen gone from the service: the user is told, the work stays.
  dlg.SetScreen(app, version, ui + 100000, 1001, L"Main");
  // The records are moved to the same shifted ui value as the dialog, so the work is still listed
  // while loading that screen from the service fails.
  for (WorkRecord& w : WorksOf(*db)) w.uiSeq = ui + 100000;
  dlg.FillWorkList(1);
  ASSERT_EQ(dlg.m_workList.GetCount(), 1);
  counting.boxes.clear();
  EXPECT_FALSE(dlg.DeleteWork(0));
  EXPECT_EQ(counting.boxes.size(), 2u);  // the question, then the error
  EXPECT_NE(dlg.GetItemWork(0)->seq, -1);
}

TEST_F(WorkManagerServiceTest, EditScriptStoresAChangedUserScript) {
  std::wstring shown;
  // The queued answer plays the user in the script viewer: it reads the user script shown,
  // replaces it with one holding single quotes, and presses OK.
  counting.dialogAnswers.push_back([&](pellora::ui::ModalDialog& d) {
    auto& viewer = static_cast<ShowScriptDlg&>(d);
    viewer.OnInitDialog();
    shown = viewer.m_controls.GetWindowText(ShowScriptDlg::IDC_USER);
    viewer.m_controls.SetWindowText(ShowScriptDlg::IDC_USER, L"x = 'y';\r\n");
    viewer.OnOK();
    return viewer.GetResult();
  });
  dlg.OnEditScript();
  EXPECT_EQ(shown, L"a < b;\r\n");
  const std::wstring stored = LoadScreenXml(app, version, ui, 1001);
  // The quotes typed come back from the stored XML escaped as &apos;, while the script shown in
  // the viewer was the plain text.
  EXPECT_EQ(RecordWorks::ExtractUserScript(stored), L"x = &apos;y&apos;;\r\n");
  EXPECT_EQ(StoredWorks(), 2u) << "the works stay";
  // An edit that succeeds raises no message box at all.
  EXPECT_TRUE(counting.boxes.empty());
}

}  // namespace
