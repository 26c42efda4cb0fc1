// A gesture of thousands of records tells the history's window once.
#include <gtest/gtest.h>

#include "document/HistoryModel.h"

namespace {

struct CountingWindow : HistoryWindow {
  void SetWindowText(const std::wstring&) override {}
  void OnListsChanged() override { ++changes; }
  int changes = 0;
};

void AddRecords(HistoryDlg& history, int count) {
  for (int i = 0; i < count; ++i) {
    HistoryRecord r;
    InitHistoryRecord(0, HISTORY_MODIFIED, HISTORY_POSITION, r);
    r.after.ID = L"Button" + std::to_wstring(i);
    history.AddHistory(7, 70, 700, L"1.0", L"Main", r, i == 0 ? -1 : history.m_nGroupCounter);
  }
}

}  // namespace

TEST(HistoryBatch, ARecordOutsideABatchIsShownAtOnceAndABatchIsShownOnceWhenItEnds) {
  HistoryDlg history;
  CountingWindow window;
  history.SetWindow(&window);
  AddRecords(history, 1);
  window.changes = 0;
  AddRecords(history, 2);
  EXPECT_EQ(window.changes, 2);
  window.changes = 0;
  {
    const HistoryDlg::Batch outer(&history);
    {
      const HistoryDlg::Batch inner(&history);
      AddRecords(history, 2000);
    }
    EXPECT_EQ(window.changes, 0) << "not before the last batch ends";
    AddRecords(history, 5);
  }
  EXPECT_EQ(window.changes, 1);
  EXPECT_EQ(history.m_listRecords.GetCount(), 1 + 2 + 2000 + 5);
  // A batch in which nothing changed tells nothing; one with no history is
  // nothing at all.
  { const HistoryDlg::Batch idle(&history); }
  { const HistoryDlg::Batch none(nullptr); }
  EXPECT_EQ(window.changes, 1);
  history.SetWindow(nullptr);
}
