// The project tree of one version of 2,000 and of 8,000 screens in nested
// folders, built in memory from the cached list as reading a version builds
// it (goal: 8,000 at most 5 times 2,000).
#include <benchmark/benchmark.h>

#include "platform/MemoryTreeCtrl.h"
#include "panes/core/ProjectWnd.h"
#include "server/DBManager.h"

namespace {

// Folders of 19 screens each, every tenth folder inside the one before, so
// the tree is both wide and deep; children come before their parents now
// and then, as a moved screen does.
void FillVersion(CDBManager& db, int count) {
  db.m_uis.clear();
  int folderNumber = 0;
  for (int number = 1; number <= count; ++number) {
    DBUIInfo ui;
    ui.projectSeq = 1;
    ui.versionSeq = 10;
    ui.uiSeq = 1000 + number;
    ui.uiNumber = number;
    ui.name = "Screen " + std::to_string(number);
    if (number % 20 == 1) {
      ui.kind = "F";
      ui.parentUiNumber = (number / 20) % 10 == 0 ? 0 : folderNumber;
      folderNumber = number;
    } else {
      ui.kind = "V";
      ui.parentUiNumber = folderNumber;
    }
    db.m_uis.push_back(ui);
  }
  // A few children listed ahead of their folder.
  for (size_t i = 40; i + 25 < db.m_uis.size(); i += 400) std::swap(db.m_uis[i], db.m_uis[i + 25]);
}

void BM_VersionTreeOfScreens(benchmark::State& state) {
  CDBManager& db = *CDBManager::GetInstance();
  FillVersion(db, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MemoryTreeCtrl tree;
    CProjectWnd pane(tree);
    HTREEITEM version = pane.InsertItem(nullptr, L"0.1", 2, NODE_VERSION, 0, 10, 1);
    pane.InsertScreenNodes(version, 1, 10);
    benchmark::DoNotOptimize(tree.GetCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VersionTreeOfScreens)
    ->ArgName("screens")
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
