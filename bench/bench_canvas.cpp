// One full repaint of the canvas: skin, frame, grid, status bar, 200 mixed
// components, three of them selected (trackers and guides), and the copy of
// the buffer to the window; a 720 x 1280 device in a 1000 x 1500 client at
// 100 % and 200 %. Skin and status bar are scaled at layout, not per frame.
// Then a crowded screen of 3,000 components on a 320 x 480 device: one full
// frame, and one drag step of a selected component (the move and the paint
// of what it damaged): wiggling in place, and sweeping across the screen on
// the active canvas, whose every paint the object combo follows. The first
// frame of pages stacked one over another, its captions laid out before or
// new. Last, full frames of 8,000 and 8,400 stacked components.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "appbase/DocTemplate.h"
#include "bench/ActiveScreenUi.h"
#include "bench/DragSweep.h"
#include "canvas/view/GridSettings.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "platform/gfx/Surface.h"
#include "tests/support/CanvasTestBed.h"

namespace {

// Grey dots every 20 pixels, over the components.
void ShowGrid() {
  g_GridSettings.bGridUse = 1;
  g_GridSettings.nGridGap = 20;
  g_GridSettings.szGridColor = L"C0C0C0";
  g_GridSettings.nGridPos = 1;
}

void BM_CanvasFullRepaint(benchmark::State& state) {
  const std::unique_ptr<CDocTemplate> docs = canvastest::MakeScreenTemplate();
  CVerraneDoc* doc = canvastest::OpenScreenDocument(*docs);
  CVerraneView* view = canvastest::ViewOf(doc);
  canvastest::RecordingCanvasWindow window{{1000, 1500}};
  view->SetWindow(&window);
  view->m_nDeviceWidth = 720;
  view->m_nDeviceHeight = 1280;
  view->m_nStatusBarHeight = 50;
  doc->m_nZoom = static_cast<int>(state.range(0));
  ShowGrid();

  const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_RADIO, UI_SELECTBOX, UI_SHADOWLABEL};
  for (int i = 0; i < 200; ++i) {
    CUIComponent* c = CreateComponent(kinds[i % 8], (i % 4) * 180, 60 + (i / 4) * 24, 720, 1230);
    c->width = 170;
    c->height = 22;
    c->Text = L"Caption " + std::to_wstring(i);
    doc->m_pComponentList->Add(c, FALSE);
  }
  for (int i : {10, 11, 12}) doc->m_pComponentList->GetAt(i)->selected = 1;
  doc->m_pComponentList->currentIndex = 12;
  view->m_assistant.m_bMultipleSelection = 1;
  view->RecalcLayout();

  pellora::gfx::Surface client(1000, 1500);
  for (auto _ : state) {
    view->OnPaint(client.Context());
    benchmark::DoNotOptimize(client.GetPixel(500, 700));
  }
  g_GridSettings = GridSettings{};
}
BENCHMARK(BM_CanvasFullRepaint)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The crowded screen, laid out in a 800 x 700 client with the grid on:
// stacked 40 x 20 components at scattered places (3,000: each pixel under
// about sixteen), or side by side in 50 columns and 60 rows.
struct CrowdedCanvas {
  std::unique_ptr<CDocTemplate> docs = canvastest::MakeScreenTemplate();
  CVerraneDoc* doc = canvastest::OpenScreenDocument(*docs);
  CVerraneView* view = canvastest::ViewOf(doc);
  canvastest::RecordingCanvasWindow window{{800, 700}};
  pellora::gfx::Surface client{800, 700};
  CUIComponent* grabbed = nullptr;

  explicit CrowdedCanvas(bool sideBySide, int components = 3000) {
    view->SetWindow(&window);
    view->m_nDeviceWidth = 320;
    view->m_nDeviceHeight = 480;
    view->m_nStatusBarHeight = 25;
    ShowGrid();
    const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_RADIO, UI_SELECTBOX, UI_SHADOWLABEL};
    for (int i = 0; i < components; ++i) {
      CUIComponent* c = sideBySide ? CreateComponent(kinds[i % 8], (i % 50) * 6 + 10, (i / 50) * 7 + 10, 320, 455)
                                   : CreateComponent(kinds[i % 8], (i * 37) % 280, (i * 53) % 430, 320, 455);
      c->width = sideBySide ? 5 : 40;
      c->height = sideBySide ? 6 : 20;
      c->Text = L"Caption " + std::to_wstring(i);
      doc->m_pComponentList->Add(c, FALSE);
    }
    view->RecalcLayout();
    grabbed = doc->m_pComponentList->GetAt(1500);
    view->OnPaint(client.Context());
  }
  ~CrowdedCanvas() {
    view->SetWindow(nullptr);
    g_GridSettings = GridSettings{};
  }
  int ClientX(int x) const { return view->m_rcCanvas.left + x; }
  int ClientY(int y) const { return view->m_rcCanvas.top + y; }
};

void BM_CrowdedCanvasFullFrame(benchmark::State& state) {
  CrowdedCanvas canvas(state.range(0) == 1);
  for (auto _ : state) {
    canvas.view->Invalidate();
    canvas.view->OnPaint(canvas.client.Context());
    benchmark::DoNotOptimize(canvas.client.GetPixel(400, 300));
  }
}
BENCHMARK(BM_CrowdedCanvasFullFrame)->ArgName("sideBySide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first frame of a new canvas whose screen holds pages stacked as users
// stack them: 750 components on each page's opaque background, so that only
// the top page shows. Goal: four pages cost about what one does. With
// fresh captions, every iteration's captions are new to the process, as
// those of a screen opened for the first time are: no layout kept helps.
void BM_FirstFrameOfStackedPages(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const bool freshCaptions = state.range(1) == 1;
  static int run = 0;
  for (auto _ : state) {
    const std::wstring mark = freshCaptions ? L" run " + std::to_wstring(++run) : L"";
    state.PauseTiming();
    auto canvas = std::make_unique<CrowdedCanvas>(false, 0);
    for (int page = 0; page < pages; ++page) {
      CUIComponent* background = CreateComponent(UI_LABEL, 0, 0, 320, 455);
      background->width = 320;
      background->height = 455;
      canvas->doc->m_pComponentList->Add(background, FALSE);
      const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_RADIO, UI_SELECTBOX, UI_SHADOWLABEL};
      for (int i = 0; i < 750; ++i) {
        CUIComponent* c = CreateComponent(kinds[i % 8], 10 + (i * 37) % 260, 10 + (i * 53) % 410, 320, 455);
        c->width = 40;
        c->height = 20;
        c->Text = L"Page " + std::to_wstring(page) + L" caption " + std::to_wstring(i) + mark;
        canvas->doc->m_pComponentList->Add(c, FALSE);
      }
    }
    canvas->view->Invalidate();
    state.ResumeTiming();
    canvas->view->OnPaint(canvas->client.Context());
    benchmark::DoNotOptimize(canvas->client.GetPixel(400, 300));
    state.PauseTiming();
    canvas.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstFrameOfStackedPages)
    ->ArgNames({"pages", "freshCaptions"})
    ->ArgsProduct({{1, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A full frame of a screen of many components, stacked: the same frame
// again, or every frame at the other of two zooms, so that each component
// is drawn afresh at a zoom whose captions were shaped before. Goal: a
// frame of 8,400 at most 1.3 times one of 8,000.
void BM_FullFrameOfManyComponents(benchmark::State& state) {
  CrowdedCanvas canvas(false, static_cast<int>(state.range(0)));
  const bool alternateZoom = state.range(1) == 1;
  int frame = 0;
  for (auto _ : state) {
    if (alternateZoom) {
      canvas.doc->m_nZoom = (++frame % 2) ? 110 : 100;
      canvas.view->RecalcLayout();
    }
    canvas.view->Invalidate();
    canvas.view->OnPaint(canvas.client.Context());
    benchmark::DoNotOptimize(canvas.client.GetPixel(400, 300));
  }
}
BENCHMARK(BM_FullFrameOfManyComponents)
    ->ArgNames({"components", "alternateZoom"})
    ->ArgsProduct({{8000, 8400}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_CrowdedCanvasDragStep(benchmark::State& state) {
  CrowdedCanvas canvas(state.range(0) == 1);
  const int x = canvas.grabbed->x + 2, y = canvas.grabbed->y + 2;
  canvas.view->OnLButtonDown(canvas.ClientX(x), canvas.ClientY(y));
  canvas.view->OnPaint(canvas.client.Context());
  int step = 0;
  for (auto _ : state) {
    const int d = (step++ % 2) ? 0 : 3;
    canvas.window.damaged.clear();
    canvas.view->OnMouseMove(canvas.ClientX(x + d), canvas.ClientY(y + d));
    canvas.view->OnPaint(canvas.client.Context(), canvas.window.damaged);
    benchmark::DoNotOptimize(canvas.client.GetPixel(400, 300));
  }
  canvas.view->OnLButtonUp(canvas.ClientX(x), canvas.ClientY(y));
}
BENCHMARK(BM_CrowdedCanvasDragStep)->ArgName("sideBySide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The drag as a user makes it: the component sweeps across the crowded
// screen (bench/DragSweep.h), each step uncovering and covering others,
// on the active canvas with the object combo's core listing the screen's
// IDs and following the canvas after every paint.
void BM_CrowdedCanvasDragSweepActiveView(benchmark::State& state) {
  CrowdedCanvas canvas(state.range(0) == 1);
  benchui::ActiveScreenUi ui(canvas.view);
  ui.combo.RefreshComponentList();
  const pellora::gfx::Point grab{canvas.grabbed->x + 2, canvas.grabbed->y + 2};
  canvas.view->OnLButtonDown(canvas.ClientX(grab.x), canvas.ClientY(grab.y));
  canvas.view->OnPaint(canvas.client.Context());
  const int contentHeight = canvas.view->m_nDeviceHeight - canvas.view->m_nStatusBarHeight;
  pellora::gfx::Point pointer = grab;
  int step = 0;
  for (auto _ : state) {
    pointer = benchdrag::SweepPointer(grab, ++step, canvas.view->m_nDeviceWidth, contentHeight);
    canvas.window.damaged.clear();
    canvas.window.wholes = 0;
    canvas.view->OnMouseMove(canvas.ClientX(pointer.x), canvas.ClientY(pointer.y));
    if (canvas.window.wholes > 0)
      canvas.view->OnPaint(canvas.client.Context());
    else
      canvas.view->OnPaint(canvas.client.Context(), canvas.window.damaged);
    benchmark::DoNotOptimize(canvas.client.GetPixel(400, 300));
  }
  canvas.view->OnLButtonUp(canvas.ClientX(pointer.x), canvas.ClientY(pointer.y));
}
BENCHMARK(BM_CrowdedCanvasDragSweepActiveView)->ArgName("sideBySide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
