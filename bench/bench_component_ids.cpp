// New component IDs on a growing screen: n Buttons added one by one through
// the palette and paste path (no ID kept), each given the first free ID
// (goal: 1,000 under 10 ms, 4,000 under 40 ms), beside the same adds with
// their IDs kept.
#include <benchmark/benchmark.h>

#include <string>

#include "components/UIButtons.h"
#include "components/UIComponentList.h"

namespace {

void BM_AddButtonsWithNewIds(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    CUIComponentList list;
    for (int i = 0; i < count; ++i) list.Add(new CUIButton(i % 300, i % 400, 40, 20), FALSE);
    benchmark::DoNotOptimize(list.GetCount());
  }
}
BENCHMARK(BM_AddButtonsWithNewIds)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_AddButtonsKeepingIds(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    CUIComponentList list;
    for (int i = 0; i < count; ++i) {
      auto* button = new CUIButton(i % 300, i % 400, 40, 20);
      button->ID = L"Button" + std::to_wstring(i + 1);
      list.Add(button, TRUE);
    }
    benchmark::DoNotOptimize(list.GetCount());
  }
}
BENCHMARK(BM_AddButtonsKeepingIds)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
