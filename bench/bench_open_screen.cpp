// Opening a stored screen of 3,000 components and 300 works from the
// project tree, headless: the service's reply comes from a peer on
// 127.0.0.1, the screen is fetched through the load job, read into a new
// document (works, components, snapshot) and its first frame is painted by
// the canvas view into an image surface of an 1000 x 700 window. Goal: the
// whole open under 300 ms. The steps are also measured one by one: the
// fetch, the XML parse alone, the read into the document, the first paint.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "appbase/DocTemplate.h"
#include "bench/LoopPeer.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentType.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "platform/gfx/Surface.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "tests/support/CanvasTestBed.h"
#include "works/ScreenWorksSave.h"
#include "xml/Parser.h"

namespace {

constexpr int kApp = 11, kVersion = 22, kScreen = 33;
constexpr int kComponents = 3000, kWorks = 300;

// A click work of the component of that ID.
WorkRecord ClickWork(int seq, const std::wstring& componentId) {
  WorkRecord w;
  w.projectSeq = kApp;
  w.versionSeq = kVersion;
  w.uiSeq = kScreen;
  w.seq = seq;
  w.name = L"click " + std::to_wstring(seq);
  w.uiType = UI_BUTTON;
  w.componentId = componentId;
  w.trueCount = 1;
  w.trueActions[0] = {1, 7, 1, {WorkActionParam{0, L"total"}, WorkActionParam{3, L"12"}}};
  return w;
}

// The stored screen as a save writes it: a phone screen (480 x 800) of
// mixed components in rows, about eight under each point, with captions in
// two scripts, and a click work on every tenth component.
std::wstring StoredScreen() {
  CVerraneDoc source;
  source.OnNewDocument();
  source.m_nWidth = 480;
  source.m_nHeight = 800;
  source.m_pComponentList->screenWidth = 480;
  source.m_pComponentList->screenHeight = 800;
  CDBManager works;
  const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_RADIO, UI_SELECTBOX, UI_SHADOWLABEL};
  for (int i = 0; i < kComponents; ++i) {
    CUIComponent* c = CreateComponent(kinds[i % 8], (i % 12) * 38 + 4, (i / 12) * 3 + 4, 480, 762);
    c->width = 60;
    c->height = 24;
    c->Text = L"Caption " + std::to_wstring(i) + L" \uD55C\uAE00";
    source.m_pComponentList->Add(c, FALSE);
    if (i % (kComponents / kWorks) == 0) works.AddWork(ClickWork(i, c->ID));
  }
  std::wstring xml = CParser().SaveXml(&source);
  works.BuildWorkManagerSection(xml, kApp, kVersion, kScreen);
  works.BuildScriptSection(xml, kApp, kVersion, kScreen, L"function user() {}\r\n");
  return xml;
}

const std::wstring& Screen() {
  static const std::wstring text = StoredScreen();
  return text;
}

// The service's answer to the screen's load: the document in CP949.
std::string LoadReply() { return benchpeer::WithHead("\r\n0\x02\x03" + WideToAnsi(Screen()) + "\x02\x03"); }

// The program's server record, signed in against the peer.
struct Service {
  benchpeer::LoopPeer peer{LoadReply()};
  canvastest::ProgramDBManager record;

  Service() {
    CDBManager& db = record.manager;
    db.m_loginInfo.serverIp = "127.0.0.1";
    db.m_loginInfo.serverPort = peer.port();
    db.m_adminInfo.adminSeq = 7;
    db.SetPausesEnabled(false);
  }
};

// What the tree's open does, from the new document to its first frame.
struct OpenedScreen {
  std::unique_ptr<CDocTemplate> docs = canvastest::MakeScreenTemplate();
  canvastest::RecordingCanvasWindow window{{1000, 700}};
  pellora::gfx::Surface client{1000, 700};
  CVerraneDoc* doc = nullptr;

  // The document made, fetched and read, its view laid out.
  bool Load() {
    doc = canvastest::OpenScreenDocument(*docs);
    CVerraneView* view = canvastest::ViewOf(doc);
    view->SetWindow(&window);
    doc->SetScreenInfo(0, kVersion, kApp, kScreen, 0, L"0.1", L"Main");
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

void BM_OpenScreen3000(benchmark::State& state) {
  Service service;
  for (auto _ : state) {
    OpenedScreen screen;
    if (!screen.Load()) {
      state.SkipWithError("the screen did not open");
      break;
    }
    screen.Paint();
    state.PauseTiming();
    service.record.manager.m_works.clear();  // as before the first open
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenScreen3000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
    record.manager.m_works.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenStepRead)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first frame of a screen just opened: nothing of it drawn before.
void BM_OpenStepFirstPaint(benchmark::State& state) {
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
    service.record.manager.m_works.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenStepFirstPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
