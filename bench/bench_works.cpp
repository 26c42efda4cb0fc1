// Every save of a screen rebuilds both generated sections from the works
// table, and every load reads its WORK elements back: a screen of n full
// works in a table that holds 5,000 works of other screens, and a big
// screen of 1,000 works in a table of 20,000 (goal: both sections under
// 20 ms; its load linear in its works, whatever the table holds).
#include <benchmark/benchmark.h>

#include <string>

#include "server/DBManager.h"
#include "works/RecordWorks.h"

namespace {

constexpr int kTableSize = 5000;

// Every field set: three conditions, five actions of each kind.
WorkRecord FullWork(int ui, int seq) {
  WorkRecord w;
  w.projectSeq = 1;
  w.versionSeq = 2;
  w.uiSeq = ui;
  w.seq = seq;
  w.name = L"\uC791\uC5C5 work " + std::to_wstring(seq);
  w.description = L"a description of the work";
  w.uiType = seq % 2 ? 0 : 37;
  w.componentId = seq % 2 ? L"btn" + std::to_wstring(seq) : L"DB Result";
  w.eventNumber = seq % 2 ? 0 : 50 + seq % 50;
  w.eventParam1 = L"code";
  w.eventParam2Type = 1;
  w.eventParam2 = L"message";
  w.useIf = 1;
  w.ifCount = 3;
  for (WorkCondition& c : w.conditions) c = {1, 4, 0, L"count", 3, L"3"};
  w.trueCount = w.falseCount = 5;
  for (int i = 0; i < 5; ++i) {
    w.trueActions[i] = {1, 7, 1, {WorkActionParam{0, L"total"}, WorkActionParam{3, L"12"}}};
    w.falseActions[i] = {1, 19, 1, {WorkActionParam{0, L"tbl#12#find#" + std::to_wstring(50 + i)},
                                    WorkActionParam{0, L"name:1:title:0#age:3:20:1"}}};
  }
  return w;
}

struct Fixture {
  explicit Fixture(int works, int tableSize = kTableSize) {
    for (int i = 0; i < tableSize - works; ++i) RecordWorks(db).AddWork(FullWork(1000 + i % 50, i));
    for (int i = 0; i < works; ++i) RecordWorks(db).AddWork(FullWork(3, i));
    xml = L"<VERRANE>\r\n<HEAD>\r\n<VERSION>1</VERSION>\r\n</HEAD>\r\n<UITEMPLATE/>\r\n</VERRANE>\r\n";
    RecordWorks(db).BuildWorkManagerSection(xml, 1, 2, 3);
    RecordWorks(db).BuildScriptSection(xml, 1, 2, 3, L"user();\r\n");
  }
  CDBManager db;
  std::wstring xml;
};

// The stored document is put into one kept buffer per run, as a caller that
// keeps its document does: what is timed beyond that copy is the writer's
// own work, and a heap that has not grown yet (every large block a fresh
// mapping) shows each large block the writer asks for.
void BM_WorkManagerSection(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  std::wstring xml;
  for (auto _ : state) {
    xml.assign(f.xml);
    RecordWorks(f.db).BuildWorkManagerSection(xml, 1, 2, 3);
    benchmark::DoNotOptimize(xml);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WorkManagerSection)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

// Both sections of one screen of 1,000 works in a table of 20,000, as a save
// builds them, in a kept buffer as above.
void BM_BothSectionsOf1000In20000(benchmark::State& state) {
  Fixture f(1000, 20000);
  std::wstring xml;
  for (auto _ : state) {
    xml.assign(f.xml);
    RecordWorks(f.db).BuildWorkManagerSection(xml, 1, 2, 3);
    RecordWorks(f.db).BuildScriptSection(xml, 1, 2, 3, L"user();\r\n");
    benchmark::DoNotOptimize(xml);
  }
}
BENCHMARK(BM_BothSectionsOf1000In20000)->Unit(benchmark::kMillisecond);

void BM_ScriptSection(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  std::wstring xml;
  for (auto _ : state) {
    xml.assign(f.xml);
    RecordWorks(f.db).BuildScriptSection(xml, 1, 2, 3, L"user();\r\n");
    benchmark::DoNotOptimize(xml);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScriptSection)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

// Reads the WORK elements of a screen of n works into a table that holds
// the other screens' works, as after earlier loads. The fetched text is
// written anew, untimed, into one kept buffer before each read: the fetch
// is not the reader's work, and the reader finds its text in memory that
// the fetch has already written.
void ReadWorks(benchmark::State& state, int works, int tableSize) {
  Fixture f(works, tableSize);
  CDBManager reader;
  const size_t others = WorksOf(f.db).size() - static_cast<size_t>(works);
  WorksOf(reader).assign(WorksOf(f.db).begin(), WorksOf(f.db).begin() + static_cast<std::ptrdiff_t>(others));
  std::wstring xml;
  for (auto _ : state) {
    state.PauseTiming();
    WorksOf(reader).resize(others);
    xml.assign(f.xml);
    state.ResumeTiming();
    RecordWorks::ParseWorks(xml, &reader, 1, 2, 3);
    benchmark::DoNotOptimize(WorksOf(reader).size());
  }
}

void BM_ParseWorks(benchmark::State& state) {
  ReadWorks(state, static_cast<int>(state.range(0)), kTableSize);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseWorks)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

// The load of a big screen: 1,000 works into a table of 20,000; each added
// work is checked against the table's works for a twin.
void BM_ParseWorksOf1000In20000(benchmark::State& state) { ReadWorks(state, 1000, 20000); }
BENCHMARK(BM_ParseWorksOf1000In20000)->Unit(benchmark::kMillisecond);

}  // namespace
