// Opening a stored screen of 3,000 components and 300 works from the
// project tree, headless: the service's reply comes from a peer on
// 127.0.0.1, the screen is fetched through the load job, read into a new
// document (works, components, snapshot) and its first frame is painted by
// the canvas view into an image surface of an 1000 x 700 window. Goal: the
// whole open under 300 ms.
// The open a user meets is the first in the designer's process: nothing of
// the screen laid out or drawn before. It runs in a fresh child process of
// this program, once per repetition, which reports its own times. The same
// open repeated in this warm process, and its steps one by one (the fetch,
// the XML parse alone, the read into the document, the first paint), are
// measured beside it. Memory is reported beside the times: the rise of the
// peak over the fresh process's own before the open, and the heap kept
// after each warm open is closed against after the second. Last, one and
// five such screens open at once as tabs in a fresh process, each shown and
// painted: the peak, the pixels every canvas keeps (one budget for all),
// and what stays of the heap and the resident size once they are closed.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "appbase/DocTemplate.h"
#include "canvas/view/KeptPixelBudget.h"
#include "bench/LoopPeer.h"
#include "bench/StoredScreen.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"
#include "platform/process.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "tests/support/CanvasTestBed.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "works/RecordWorks.h"
#include "xml/Parser.h"

namespace {

using benchscreen::kApp;
using benchscreen::kScreen;
using benchscreen::kVersion;
constexpr int kComponents = 3000;

const std::wstring& Screen() {
  static const std::wstring text = benchscreen::StoredScreen(kComponents);
  return text;
}

// The service's answer to the screen's load: the document in CP949.
std::string LoadReply() { return benchpeer::WithHead("\r\n0\x02\x03" + WideToAnsi(Screen()) + "\x02\x03"); }

// The program's server record signed in against the peer on that port.
void SignIn(CDBManager& db, int port) {
  db.m_loginInfo.serverIp = "127.0.0.1";
  db.m_loginInfo.serverPort = port;
  db.m_adminInfo.adminSeq = 7;
  db.SetPausesEnabled(false);
}

// The peer, and the program's record signed in against it.
struct Service {
  benchpeer::LoopPeer peer{LoadReply()};
  canvastest::ProgramDBManager record;

  Service() { SignIn(record.manager, peer.port()); }
};

// What the tree's open does, from the new document to its first frame.
struct OpenedScreen {
  std::unique_ptr<CDocTemplate> docs = canvastest::MakeScreenTemplate();
  canvastest::RecordingCanvasWindow window{{1000, 700}};
  pellora::gfx::Surface client{1000, 700};
  CVerraneDoc* doc = nullptr;

  // The document made, fetched and read, its view laid out.
  bool Load(int screen = kScreen) {
    doc = canvastest::OpenScreenDocument(*docs);
    CVerraneView* view = canvastest::ViewOf(doc);
    view->SetWindow(&window);
    doc->SetScreenInfo(0, kVersion, kApp, screen, 0, L"0.1", L"Main");
    doc->SetResolution(1001);
    doc->m_pComponentList->screenWidth = doc->m_nWidth;
    doc->m_pComponentList->screenHeight = doc->m_nHeight;
    if (!doc->LoadXml()) return false;
    view->SetFullScreen(doc->m_bFullScreen);
    view->UpdateDeviceSize();
    view->RecalcLayout();
    view->Invalidate();
    return doc->m_pComponentList->GetCount() == kComponents;
  }
  void Paint() {
    canvastest::ViewOf(doc)->OnPaint(client.Context());
    benchmark::DoNotOptimize(client.GetPixel(500, 350));
  }
  ~OpenedScreen() {
    if (doc) canvastest::ViewOf(doc)->SetWindow(nullptr);
  }
};

double Megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

// The heap in use now, in bytes (the designer's worker threads' arenas too).
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// A size the kernel tells of this process, in bytes.
double StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, length, field) == 0) return std::strtod(line.c_str() + length, nullptr) * 1024.0;
  return 0;
}

// The process's peak resident size so far, in bytes: its own, which
// getrusage is not after an exec (that keeps the parent's peak).
double PeakResident() { return StatusBytes("VmHWM:"); }
double Resident() { return StatusBytes("VmRSS:"); }

// One open from the tree and its first frame, closed again; false, with
// the benchmark told, when the screen did not open.
bool OpenPaintAndClose(benchmark::State& state) {
  OpenedScreen screen;
  if (!screen.Load()) {
    state.SkipWithError("the screen did not open");
    return false;
  }
  screen.Paint();
  return true;
}

// The open repeated in one process: from the second on, every caption is
// already laid out. Kept beside the fresh process's for comparison.
void BM_OpenScreen3000WarmProcess(benchmark::State& state) {
  Service service;
  for (auto _ : state) {
    if (!OpenPaintAndClose(state)) break;
    state.PauseTiming();
    WorksOf(service.record.manager).clear();  // as before the first open
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenScreen3000WarmProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Forty opens and closes in one process: the heap in use after the last
// is closed, over that after the second, should be a few megabytes at most.
void BM_OpenScreen3000FortyTimesHeapKept(benchmark::State& state) {
  Service service;
  int opens = 0;
  double afterSecond = 0;
  for (auto _ : state) {
    if (!OpenPaintAndClose(state)) break;
    state.PauseTiming();
    WorksOf(service.record.manager).clear();
    malloc_trim(0);
    if (++opens == 2) afterSecond = HeapInUse();
    state.ResumeTiming();
  }
  if (opens > 2) state.counters["heap_kept_mb"] = Megabytes(HeapInUse() - afterSecond);
}
BENCHMARK(BM_OpenScreen3000FortyTimesHeapKept)->Iterations(40)->Unit(benchmark::kMillisecond);

// The fetch alone: the load job, the reply read and turned into text.
void BM_OpenStepFetch(benchmark::State& state) {
  Service service;
  for (auto _ : state) {
    bool loaded = false;
    const std::wstring xml = LoadScreenXml(kApp, kVersion, kScreen, 1001, &loaded);
    if (!loaded || xml.size() != Screen().size()) {
      state.SkipWithError("the fetch failed");
      break;
    }
  }
}
BENCHMARK(BM_OpenStepFetch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The XML parse alone: the element index of the fetched text.
void BM_OpenStepParse(benchmark::State& state) {
  const std::wstring& xml = Screen();
  for (auto _ : state) {
    CXmlDocument document;
    document.SetDocumentText(xml.c_str());
    benchmark::DoNotOptimize(document.BuildElementIndex());
  }
}
BENCHMARK(BM_OpenStepParse)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The fetched text read into a new document: works, parse, components, snapshot.
void BM_OpenStepRead(benchmark::State& state) {
  canvastest::ProgramDBManager record;
  for (auto _ : state) {
    CVerraneDoc doc;
    doc.OnNewDocument();
    doc.SetScreenInfo(0, kVersion, kApp, kScreen, 0, L"0.1", L"Main");
    doc.SetResolution(1001);
    doc.ReadScreenText(Screen());
    benchmark::DoNotOptimize(doc.m_pComponentList->GetCount());
    state.PauseTiming();
    WorksOf(record.manager).clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenStepRead)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first frame of a screen just opened, in a process that has drawn the
// same screen before (its captions' layouts are kept).
void BM_OpenStepFirstPaintWarmProcess(benchmark::State& state) {
  Service service;
  for (auto _ : state) {
    state.PauseTiming();
    auto screen = std::make_unique<OpenedScreen>();
    if (!screen->Load()) {
      state.SkipWithError("the screen did not open");
      break;
    }
    state.ResumeTiming();
    screen->Paint();
    state.PauseTiming();
    screen.reset();
    WorksOf(service.record.manager).clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenStepFirstPaintWarmProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- The first open in a fresh process ----
// The child is this program started with the flag, the peer's port and
// whether the designer's text system is started first; it prints the
// milliseconds of the load (fetch, read, layout) and of the first paint,
// and how far the open raised the process's peak resident size, in bytes.
constexpr const char* kFirstOpenFlag = "--first-open-of-screen";

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// What the designer's own windows have done before the user opens a
// screen: fonts found and one text shaped, in a face the screen's
// captions do not use.
void StartTextSystem() {
  pellora::gfx::Surface surface(200, 40);
  pellora::gfx::Graphics graphics(surface.Context());
  graphics.DrawString(L"Pellora Studio", pellora::gfx::Font(L"Sans", 12),
                      pellora::gfx::SolidBrush(pellora::gfx::Color(255, 0, 0, 0)), pellora::gfx::Rect{0, 0, 200, 40},
                      pellora::gfx::StringFormat());
}

int RunFirstOpen(int port, bool textSystemStarted) {
  if (textSystemStarted) StartTextSystem();
  canvastest::ProgramDBManager record;
  SignIn(record.manager, port);
  const double peakBefore = PeakResident();
  const Clock::time_point start = Clock::now();
  OpenedScreen screen;
  if (!screen.Load()) return 1;
  const Clock::time_point loaded = Clock::now();
  screen.Paint();
  const Clock::time_point painted = Clock::now();
  std::printf("%.3f %.3f %.0f\n", Milliseconds(loaded - start), Milliseconds(painted - loaded),
              PeakResident() - peakBefore);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// This program started as a child with the flag and its arguments, owned
// by its guard until it ends; what it printed, or none (the benchmark
// told) when it failed.
std::optional<std::string> RunChild(benchmark::State& state, const std::vector<std::string>& arguments) {
  const std::string program = pellora::process::ExecutablePath();
  if (program.empty()) {
    state.SkipWithError("this program's file is not known");
    return std::nullopt;
  }
  TempFolder folder;
  std::vector<std::string> command{program};
  command.insert(command.end(), arguments.begin(), arguments.end());
  ChildProcess child;
  if (!child.Start(command, {}, folder.path() + "/printed.txt") || !child.WaitExit(std::chrono::minutes(3)) ||
      !child.ExitedCleanly()) {
    state.SkipWithError(("the fresh process failed: " + child.Describe()).c_str());
    return std::nullopt;
  }
  return folder.ReadFile("printed.txt");
}

// One child per iteration; the time is the child's own from the fetch to
// the end of the first paint.
void BM_OpenScreen3000FreshProcess(benchmark::State& state) {
  benchpeer::LoopPeer peer{LoadReply()};
  double load = 0, paint = 0, peakRise = 0;
  for (auto _ : state) {
    const std::optional<std::string> printed =
        RunChild(state, {kFirstOpenFlag, std::to_string(peer.port()), std::to_string(state.range(0))});
    if (!printed) break;
    std::istringstream times(*printed);
    double loadMs = -1, paintMs = -1, peakBytes = -1;
    times >> loadMs >> paintMs >> peakBytes;
    if (loadMs < 0 || paintMs < 0 || peakBytes < 0) {
      state.SkipWithError("the fresh process reported no times");
      break;
    }
    load += loadMs;
    paint += paintMs;
    peakRise += peakBytes;
    state.SetIterationTime((loadMs + paintMs) / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  if (n > 0) {
    state.counters["load_ms"] = load / n;
    state.counters["first_paint_ms"] = paint / n;
    state.counters["peak_rise_mb"] = Megabytes(peakRise / n);
  }
}
BENCHMARK(BM_OpenScreen3000FreshProcess)
    ->ArgName("textSystemStarted")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// ---- Large screens open at once in a fresh process ----
// The child opens that many 3,000-component screens, one tab after
// another, each shown in front and painted whole as its tab is when
// opened, then closes them all. It prints the milliseconds of the opens,
// how far they raised the peak resident size, the pixels all canvases keep
// and the heap in use with all open, and the heap and the resident size
// left after closing them (all in bytes, over the process's own before).
constexpr const char* kScreensOpenFlag = "--screens-open-at-once";

int RunScreensOpen(int port, int count) {
  StartTextSystem();
  canvastest::ProgramDBManager record;
  SignIn(record.manager, port);
  const double peakBefore = PeakResident(), residentBefore = Resident(), heapBefore = HeapInUse();
  const Clock::time_point start = Clock::now();
  {
    std::vector<std::unique_ptr<OpenedScreen>> screens;
    for (int i = 0; i < count; ++i) {
      screens.push_back(std::make_unique<OpenedScreen>());
      if (!screens.back()->Load(kScreen + i)) return 1;
      canvastest::ViewOf(screens.back()->doc)->OnActivateView(TRUE);
      screens.back()->Paint();
    }
    const double opened = Milliseconds(Clock::now() - start);
    std::printf("%.3f %.0f %.0f %.0f ", opened, PeakResident() - peakBefore,
                4.0 * static_cast<double>(KeptPixelBudget::Program().Pixels()), HeapInUse() - heapBefore);
  }
  std::printf("%.0f %.0f\n", HeapInUse() - heapBefore, Resident() - residentBefore);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// One child per iteration; its time is the child's own for the opens.
void BM_LargeScreensOpenAtOnceFreshProcess(benchmark::State& state) {
  benchpeer::LoopPeer peer{LoadReply()};
  double peakRise = 0, kept = 0, heapOpen = 0, heapLeft = 0, residentLeft = 0;
  for (auto _ : state) {
    const std::optional<std::string> printed =
        RunChild(state, {kScreensOpenFlag, std::to_string(peer.port()), std::to_string(state.range(0))});
    if (!printed) break;
    std::istringstream sizes(*printed);
    double ms = -1, peak = -1, pixels = -1, open = 0, left = 0, resident = 0;
    sizes >> ms >> peak >> pixels >> open >> left >> resident;
    if (ms < 0 || peak < 0 || pixels < 0) {
      state.SkipWithError("the fresh process reported nothing");
      break;
    }
    peakRise += peak;
    kept += pixels;
    heapOpen += open;
    heapLeft += left;
    residentLeft += resident;
    state.SetIterationTime(ms / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  if (n > 0) {
    state.counters["peak_rise_mb"] = Megabytes(peakRise / n);
    state.counters["kept_pixels_mb"] = Megabytes(kept / n);
    state.counters["heap_open_mb"] = Megabytes(heapOpen / n);
    state.counters["heap_left_mb"] = Megabytes(heapLeft / n);
    state.counters["resident_left_mb"] = Megabytes(residentLeft / n);
  }
}
BENCHMARK(BM_LargeScreensOpenAtOnceFreshProcess)
    ->ArgName("screens")
    ->Arg(1)
    ->Arg(5)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == kFirstOpenFlag)
    return RunFirstOpen(std::atoi(argv[2]), std::string(argv[3]) != "0");
  if (argc == 4 && std::string(argv[1]) == kScreensOpenFlag)
    return RunScreensOpen(std::atoi(argv[2]), std::atoi(argv[3]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
