// The object combo listing the IDs of a screen of 3,000 components, as it
// does when the screen opens and whenever the combo gets the focus: the
// core's sorted entries given to the real GTK control of a shown frame,
// one of them chosen (an ID of the screen, so the control shows it). Goal: a small share of the 300 ms a screen of that
// size may take to open. Then the first use of the combo after a listing,
// when the control makes its rows (as a click on its arrow or a key does).
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <string>

#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "panes/core/ObjectComboBox.h"
#include "panes/gui/WxObjectCombo.h"

namespace {

struct Canvas : ObjectComboCanvas {
  CUIComponentList* GetComponentList() override { return &list; }
  void InitProperty() override {}
  void RefreshProperties() override {}
  void Invalidate() override {}
  CUIComponentList list;
};

bool StartWx() {
  static int argc = 1;
  static char program[] = "bench_object_combo";
  static char* argv[] = {program, nullptr};
  wxApp::SetInstance(new wxApp);
  return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

void Pump() {
  for (int i = 0; i < 20; ++i) wxYield();
}

// Lists the IDs of 3,000 components into a shown combo, then, when
// makeRows, lets the control make its rows.
void ListIdsOf3000Components(benchmark::State& state, bool makeRows) {
  static const bool started = StartWx();
  if (!started) {
    state.SkipWithError("no display");
    return;
  }
  auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Combo"), wxPoint(0, 0), wxSize(360, 120));
  CObjectComboBox core;
  auto* combo = new WxObjectCombo(frame, wxID_ANY, core);
  frame->Show();
  Pump();
  Canvas canvas;
  const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_RADIO, UI_SELECTBOX, UI_SHADOWLABEL};
  for (int i = 0; i < 3000; ++i) canvas.list.Add(NewComponentOfKind(kinds[i % 8], 0, 0, 10, 10), FALSE);
  core.SetCanvasSource([&] { return &canvas; });
  // A component in the middle of the list, as a click on the canvas chooses.
  const std::wstring chosen = canvas.list.GetAt(1500)->ID;
  for (auto _ : state) {
    core.RefreshComponentList();
    core.SelectByText(chosen);
    if (makeRows) benchmark::DoNotOptimize(combo->GetCount());
    benchmark::DoNotOptimize(combo->GetValue());
  }
  if (core.GetLBText(core.GetCurSel()) != chosen || combo->GetValue() != wxString(chosen))
    state.SkipWithError("the chosen ID is not shown");
  core.SetCanvasSource(nullptr);
  frame->Destroy();
  Pump();
}

void BM_ListIdsOf3000Components(benchmark::State& state) { ListIdsOf3000Components(state, false); }
BENCHMARK(BM_ListIdsOf3000Components)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ListIdsOf3000ComponentsAndMakeTheRows(benchmark::State& state) { ListIdsOf3000Components(state, true); }
BENCHMARK(BM_ListIdsOf3000ComponentsAndMakeTheRows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
