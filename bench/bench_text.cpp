// Code-page conversion runs for every cell of every reply and every request
// parameter.
#include <benchmark/benchmark.h>

#include "platform/text/TextFunctions.h"

static void BM_ReplyCellToWide(benchmark::State& state) {
  // The cell is built once, outside the timed loop, from range(0) wide characters; throughput
  // counts its encoded byte length, not its characters.
  const std::string cell = WideToAnsi(std::wstring(static_cast<size_t>(state.range(0)), L'한'));
  for (auto _ : state) benchmark::DoNotOptimize(AnsiToWide(cell));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(cell.size()));
}
// The largest argument, 1 << 20, is 1,048,576 characters before encoding.
BENCHMARK(BM_ReplyCellToWide)->Arg(16)->Arg(4096)->Arg(1 << 20);

static void BM_UrlEncode(benchmark::State& state) {
  // range(0) encoded Hangul characters and then an ASCII tail with a space and a dot, so UrlEncode
  // gets both kinds of input.
  const std::string text = WideToAnsi(std::wstring(static_cast<size_t>(state.range(0)), L'가')) + " abc.def";
  for (auto _ : state) benchmark::DoNotOptimize(UrlEncode(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_UrlEncode)->Arg(16)->Arg(40960);
