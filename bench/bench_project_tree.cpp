// The project tree of one version of 2,000 and of 8,000 screens in nested
// folders, built in memory from the cached list as reading a version builds
// it (goal: 8,000 at most 5 times 2,000, in either list order).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "platform/MemoryTreeCtrl.h"
#include "panes/core/ProjectWnd.h"
#include "server/DBManager.h"

namespace {

// The record of one screen of the version (a folder every 20th).
DBUIInfo Record(int number, int parentNumber) {
  DBUIInfo ui;
  ui.projectSeq = 1;
  ui.versionSeq = 10;
  ui.uiSeq = 1000 + number;
  ui.uiNumber = number;
  ui.name = "Screen " + std::to_string(number);
  ui.kind = number % 20 == 1 ? "F" : "V";
  ui.parentUiNumber = parentNumber;
  return ui;
}

// Folders of 19 screens each, every tenth folder inside the one before, so
// the tree is both wide and deep; children come before their parents now
// and then, as a moved screen does.
void FillVersion(CDBManager& db, int count) {
  db.m_uis.clear();
  int folderNumber = 0;
  for (int number = 1; number <= count; ++number) {
    const bool folder = number % 20 == 1;
    db.m_uis.push_back(Record(number, folder && (number / 20) % 10 == 0 ? 0 : folderNumber));
    if (folder) folderNumber = number;
  }
  // A few children listed ahead of their folder.
  for (size_t i = 40; i + 25 < db.m_uis.size(); i += 400) std::swap(db.m_uis[i], db.m_uis[i + 25]);
}

// Folders of 19 screens each, every folder inside the one before, listed
// from the innermost on, each folder's screens ahead of it: every folder
// waits for the one listed after it, the worst order for a read.
void FillInnermostFirst(CDBManager& db, int count) {
  db.m_uis.clear();
  int folderNumber = 0;
  for (int number = 1; number <= count; ++number) {
    db.m_uis.push_back(Record(number, folderNumber));
    if (number % 20 == 1) folderNumber = number;
  }
  std::reverse(db.m_uis.begin(), db.m_uis.end());
}

void BuildTree(benchmark::State& state) {
  for (auto _ : state) {
    MemoryTreeCtrl tree;
    CProjectWnd pane(tree);
    HTREEITEM version = pane.InsertItem(nullptr, L"0.1", 2, NODE_VERSION, 0, 10, 1);
    pane.InsertScreenNodes(version, 1, 10);
    // Every screen has its node: the version's plus one each.
    if (tree.GetCount() != state.range(0) + 1) {
      state.SkipWithError("a screen has no node");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_VersionTreeOfScreens(benchmark::State& state) {
  FillVersion(*CDBManager::GetInstance(), static_cast<int>(state.range(0)));
  BuildTree(state);
}

void BM_VersionTreeListedInnermostFirst(benchmark::State& state) {
  FillInnermostFirst(*CDBManager::GetInstance(), static_cast<int>(state.range(0)));
  BuildTree(state);
}

void Sizes(benchmark::internal::Benchmark* bench) {
  bench->ArgName("screens")->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
  bench->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_VersionTreeOfScreens)->Apply(Sizes);
BENCHMARK(BM_VersionTreeListedInnermostFirst)->Apply(Sizes);

}  // namespace
