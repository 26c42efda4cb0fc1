// LoadLangString is called for every text the designer builds, on the
// user-interface thread and the job worker: it must stay far below 1 µs.
#include <benchmark/benchmark.h>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/LanguagePack.h"
#include "platform/process.h"

namespace {

void BM_LoadLangStringEnglish(benchmark::State& state) {
  g_nLanguageIndex = kLanguageEnglish;
  for (auto _ : state) benchmark::DoNotOptimize(LoadLangString(8116));
}
BENCHMARK(BM_LoadLangStringEnglish);

// The Korean pack built beside the program (bench/ and bin/ share a parent).
void BM_LoadLangStringKoreanPack(benchmark::State& state) {
  pellora::SetLanguagePackFolder(pellora::process::ExecutableFolder() + "/../bin");
  g_nLanguageIndex = kLanguageKorean;
  if (LoadLangString(3000).empty()) state.SkipWithError("Hanpack.so not built beside the program");
  for (auto _ : state) benchmark::DoNotOptimize(LoadLangString(3000));
  g_nLanguageIndex = kLanguageEnglish;
}
BENCHMARK(BM_LoadLangStringKoreanPack);

}  // namespace
