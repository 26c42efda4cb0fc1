// Query round trips against a local peer on 127.0.0.1, and reply parsing.
// The goal: a small query well under 1 ms (no Nagle stall, no per-byte
// system calls) and a 1 MB reply in a few ms. The median is the figure.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/LoopPeer.h"
#include "server/DBConnection.h"

namespace {

using benchpeer::kTimeouts;
using benchpeer::LoopPeer;
using benchpeer::WithHead;

std::string SmallReply() { return WithHead("\r\n0\x02\x03" "7\x02" "abc\x02\x03" "8\x02" "de\x02\x03"); }

// About 1 MB: rows of an image list.
std::string LargeBody() {
  std::string body = "\r\n0\x02\x03";
  for (int i = 0; body.size() < 1000000; ++i) {
    body += std::to_string(i) + "\x02" + std::to_string(i + 1000) + "\x02logo " + std::to_string(i) +
            "\x02" "a description of the image\x02res/image/5/" + std::to_string(i) + ".png\x02\x03";
  }
  return body;
}

std::string LargeReply() { return WithHead(LargeBody()); }

void RoundTrip(benchmark::State& state, const std::string& reply) {
  LoopPeer peer(reply);
  for (auto _ : state) {
    CDBConnection db;
    db.SetTimeouts(kTimeouts);
    if (db.RequestGet("127.0.0.1", peer.port(), "/API/API_RESOURCE_IMAGE_LIST.asp?pAdminSeq=7&pProjectSeq=5") != 0) {
      state.SkipWithError("query failed");
      break;
    }
    benchmark::DoNotOptimize(db.m_nRows);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reply.size()));
}

void BM_QuerySmallReply(benchmark::State& state) { RoundTrip(state, SmallReply()); }
void BM_Query1MBReply(benchmark::State& state) { RoundTrip(state, LargeReply()); }

void BM_Parse1MBReply(benchmark::State& state) {
  const std::string reply = LargeReply();
  for (auto _ : state) {
    DBReply table;
    benchmark::DoNotOptimize(table.Parse(reply));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reply.size()));
}

}  // namespace

BENCHMARK(BM_QuerySmallReply)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Query1MBReply)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Parse1MBReply)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
