// The object combo of a screen of 750 and of 3,000 components, in the real
// control of a shown frame. Listing: what an open (and every focus of the
// combo) does, the core's sorted IDs given to the control and one of them
// chosen. First use: the case a user meets after an open, the listing and
// then the open list shown once, up to its first paint. Goal: under 30 ms
// at 3,000 and within 5x of 750.
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <string>

#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "panes/core/ObjectComboBox.h"
#include "panes/gui/ObjectComboList.h"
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

// A shown combo whose core lists a screen of the given size.
struct ShownCombo {
  explicit ShownCombo(int components) {
    frame = new wxFrame(nullptr, wxID_ANY, wxS("Combo"), wxPoint(0, 0), wxSize(360, 400));
    combo = new WxObjectCombo(frame, wxID_ANY, core);
    frame->Show();
    // The focus is the combo's already: getting it lists the IDs again.
    combo->SetFocus();
    Pump();
    const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_RADIO, UI_SELECTBOX, UI_SHADOWLABEL};
    for (int i = 0; i < components; ++i) canvas.list.Add(NewComponentOfKind(kinds[i % 8], 0, 0, 10, 10), FALSE);
    core.SetCanvasSource([this] { return &canvas; });
    // A component in the middle of the list, as a click on the canvas chooses.
    chosen = canvas.list.GetAt(components / 2)->ID;
  }
  ~ShownCombo() {
    core.SetCanvasSource(nullptr);
    frame->Destroy();
    Pump();
  }
  // What an open of the screen does to the combo.
  void List() {
    core.RefreshComponentList();
    core.SelectByText(chosen);
  }
  bool ShowsTheChosenId() const {
    return core.GetLBText(core.GetCurSel()) == chosen && combo->GetValue() == wxString(chosen);
  }

  Canvas canvas;
  CObjectComboBox core;
  wxFrame* frame = nullptr;
  WxObjectCombo* combo = nullptr;
  std::wstring chosen;
};

ShownCombo* StartedCombo(benchmark::State& state, int components) {
  static const bool started = StartWx();
  if (!started) {
    state.SkipWithError("no display");
    return nullptr;
  }
  return new ShownCombo(components);
}

void BM_ListIds(benchmark::State& state) {
  ShownCombo* shown = StartedCombo(state, static_cast<int>(state.range(0)));
  if (!shown) return;
  for (auto _ : state) {
    shown->List();
    benchmark::DoNotOptimize(shown->combo->GetValue());
  }
  if (!shown->ShowsTheChosenId()) state.SkipWithError("the chosen ID is not shown");
  delete shown;
}
BENCHMARK(BM_ListIds)->Arg(750)->Arg(3000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Timed: the listing, opening the list and the events handled until the
// list has drawn its rows (rows_drawn: how many). Not timed: closing it.
void BM_FirstUseAfterAnOpen(benchmark::State& state) {
  ShownCombo* shown = StartedCombo(state, static_cast<int>(state.range(0)));
  if (!shown) return;
  int drawn = 0;
  for (auto _ : state) {
    shown->List();
    shown->combo->Popup();
    const ObjectComboList* list = shown->combo->GetList();
    for (wxStopWatch waited; list && list->RowsDrawn() == 0 && waited.Time() < 2000;) wxYield();
    state.PauseTiming();
    if (!list || list->RowsDrawn() == 0) {
      state.SkipWithError("the open list drew no rows");
      break;
    }
    drawn = list->RowsDrawn();
    shown->combo->Dismiss();
    Pump();
    state.ResumeTiming();
  }
  if (!shown->ShowsTheChosenId()) state.SkipWithError("the chosen ID is not shown");
  state.counters["rows_drawn"] = drawn;
  delete shown;
}
BENCHMARK(BM_FirstUseAfterAnOpen)
    ->Arg(750)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
