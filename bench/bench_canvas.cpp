// One full repaint of the canvas: skin, frame, grid, status bar, 200 mixed
// components, three of them selected (trackers and guides), and the copy of
// the buffer to the window; a 720 x 1280 device in a 1000 x 1500 client at
// 100 % and 200 %. Skin and status bar are scaled at layout, not per frame.
#include <benchmark/benchmark.h>

#include "appbase/DocTemplate.h"
#include "canvas/GridSettings.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "platform/gfx/Surface.h"
#include "tests/support/CanvasTestBed.h"

namespace {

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
  g_GridSettings.bGridUse = 1;
  g_GridSettings.nGridGap = 20;
  g_GridSettings.szGridColor = L"C0C0C0";
  g_GridSettings.nGridPos = 1;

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

}  // namespace
