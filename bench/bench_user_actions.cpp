// What a user waits for on a large screen, at 750 and 3,000 components in
// one run. The screen is read from its stored text (bench/StoredScreen.h)
// by ReadScreenText into a document opened on the canvas view, as opening
// it from the project tree does, and the record holds the app's image and
// media lists as it does then; the view is the active canvas, the
// history is installed, the object combo's core is the chooser and the
// property grid's rows are built. Each action goes through the view's own
// handlers; its time is the handlers, the messages they post (handled
// after the handler, as the window does) and the paint of what they
// invalidated (the whole window when asked) into an image surface of a
// 1000 x 700 window, the combo's follow-up of the active view after each
// paint included. What an action needs beforehand (a selection, a copy, a
// moved screen for the undo) is made untimed; the history is emptied before
// each timed action, so it holds only what the action records.
// Goals at 3,000: click, arrow, drag step, release, Delete, band select,
// a grid edit, an in-place editor's commit and a palette drop under 16 ms
// each; the select-all arrow, and the press, each step and the release of
// a select-all drag or of a select-all resize by a handle, and the undo of
// either, under 50 ms; the arrow's undo under 100 ms; a paste of 500 under
// 150 ms; each at most 5 times its cost at 750.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "appbase/DocTemplate.h"
#include "bench/ActiveScreenUi.h"
#include "bench/DragSweep.h"
#include "bench/StoredScreen.h"
#include "canvas/view/GridSettings.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "platform/gfx/Surface.h"
#include "panes/core/ComponentListCtrl.h"
#include "tests/support/CanvasTestBed.h"
#include "tests/support/EditingCanvasWindow.h"
#include "tests/support/RecordingPropertyWindow.h"
#include "tests/support/ResourceLists.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The stored text of a screen of that many components, made once.
const std::wstring& StoredScreenOf(int components) {
  static std::map<int, std::wstring> texts;
  auto found = texts.find(components);
  if (found == texts.end()) found = texts.emplace(components, benchscreen::StoredScreen(components)).first;
  return found->second;
}

// The open screen of that many components, its first frame painted, with
// the grid shown as bench_canvas shows it.
class UserScreen {
 public:
  explicit UserScreen(int components) {
    SetHistoryDlg(&history);
    doc = canvastest::OpenScreenDocument(*m_docs);
    view = canvastest::ViewOf(doc);
    ui = std::make_unique<benchui::ActiveScreenUi>(view);
    g_GridSettings.bGridUse = 1;
    g_GridSettings.nGridGap = 20;
    g_GridSettings.szGridColor = L"C0C0C0";
    g_GridSettings.nGridPos = 1;
    doc->SetScreenInfo(0, benchscreen::kVersion, benchscreen::kApp, benchscreen::kScreen, 0, L"0.1", L"Main");
    doc->SetResolution(1001);
    doc->m_pComponentList->screenWidth = doc->m_nWidth;
    doc->m_pComponentList->screenHeight = doc->m_nHeight;
    history.m_nCurrentProjectSeq = benchscreen::kApp;
    // As after an open in the designer: the record holds the app's image
    // and media lists, so the grid's rows ask the service nothing.
    MarkResourceListsOf(program.manager, benchscreen::kApp);
    view->SetWindow(&window);
    doc->ReadScreenText(StoredScreenOf(components));
    view->SetFullScreen(doc->m_bFullScreen);
    view->UpdateDeviceSize();
    view->RecalcLayout();
    view->Invalidate();
    Settle();
  }
  ~UserScreen() {
    view->SetWindow(nullptr);
    m_docs.reset();
    ui.reset();
    SetHistoryDlg(nullptr);
    g_GridSettings = GridSettings{};
  }
  UserScreen(const UserScreen&) = delete;
  UserScreen& operator=(const UserScreen&) = delete;

  CUIComponentList& List() { return *doc->m_pComponentList; }
  int Count() { return List().GetCount(); }

  // What the window does once a handler has returned: the posted messages,
  // then one paint of what was invalidated.
  void Settle() {
    while (!window.posted.empty()) {
      const UINT message = window.posted.front();
      window.posted.erase(window.posted.begin());
      view->OnMessage(message);
    }
    if (window.wholes > 0) {
      view->OnPaint(client.Context());
    } else if (!window.damaged.empty()) {
      view->OnPaint(client.Context(), window.damaged);
    }
    window.wholes = 0;
    window.damaged.clear();
    benchmark::DoNotOptimize(client.GetPixel(500, 350));
  }

  // Design points (zoom 100 %) as the client points that show them.
  int ClientX(int x) const { return view->m_rcCanvas.left + x; }
  int ClientY(int y) const { return view->m_rcCanvas.top + y; }
  void Press(int x, int y) { view->OnLButtonDown(ClientX(x), ClientY(y)); }
  void Move(int x, int y) { view->OnMouseMove(ClientX(x), ClientY(y)); }
  void Release(int x, int y) { view->OnLButtonUp(ClientX(x), ClientY(y)); }
  void Key(int key) { view->OnKeyDown(key); }

  // Untimed: a click on the component, each step settled.
  void ClickOn(const CUIComponent& c) {
    const int x = c.x + 3, y = c.y + 3;
    Press(x, y);
    Settle();
    Release(x, y);
    Settle();
  }
  // The band from above the screen's top left to below its bottom right.
  void BandSelectAll() {
    Press(-20, -20);
    Settle();
    Move(doc->m_nWidth + 20, doc->m_nHeight + 20);
    Settle();
    Release(doc->m_nWidth + 20, doc->m_nHeight + 20);
    Settle();
  }
  void Undo() { canvastest::UndoNewestGroup(history); }

  // Declared first: the documents close while it is still the program's.
  canvastest::ProgramDBManager program;
  HistoryDlg history;
  EditingWindow window;
  pellora::gfx::Surface client{1000, 700};
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;
  std::unique_ptr<benchui::ActiveScreenUi> ui;

 private:
  std::unique_ptr<CDocTemplate> m_docs = canvastest::MakeScreenTemplate();
};

// The component the k-th iteration acts on: a walk that visits the whole
// list (every kind, every part of the screen) in a scattered order.
CUIComponent* Target(UserScreen& screen, int k) {
  const int count = screen.Count();
  return count > 0 ? screen.List().GetAt(static_cast<int>((static_cast<long long>(k) * 389 + count / 2) % count))
                   : nullptr;
}

// The seconds of one action: its handlers, then the window settling.
template <class Handlers>
double Act(UserScreen& screen, Handlers&& handlers) {
  const Clock::time_point start = Clock::now();
  handlers();
  screen.Settle();
  return Seconds(Clock::now() - start);
}

// The processor time of every thread of the process so far.
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Stops the run when the action did not do what it is measured for.
bool Failed(benchmark::State& state, bool failed, const char* message) {
  if (failed) state.SkipWithError(message);
  return failed;
}

void Millis(benchmark::State& state, const char* name, double seconds) {
  state.counters[name] = benchmark::Counter(seconds * 1000.0, benchmark::Counter::kAvgIterations);
}

// A press, the moves and the release of a pointer gesture, timed apart and
// reported apart, each averaged over the iterations (the moves per move).
struct GestureTimes {
  double press = 0, moves = 0, release = 0;
  void Add(benchmark::State& state, double p, double m, double r) {
    press += p;
    moves += m;
    release += r;
    state.SetIterationTime(p + m + r);
  }
  void Report(benchmark::State& state, const char* moveName, int movesEach) const {
    Millis(state, "press_ms", press);
    Millis(state, moveName, moves / movesEach);
    Millis(state, "release_ms", release);
  }
};

int RecordCount(UserScreen& screen) { return static_cast<int>(canvastest::HistoryRecords(screen.history).size()); }

int Components(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// A click (press, paint, release, paint) on a component that is not
// selected: the selection moves, the grid shows its rows.
void BM_ClickComponent(benchmark::State& state) {
  UserScreen screen(Components(state));
  double press = 0, release = 0;
  int k = 0;
  for (auto _ : state) {
    screen.history.ClearAll();
    CUIComponent* c = Target(screen, k++);
    const int x = c->x + 3, y = c->y + 3;
    const double p = Act(screen, [&] { screen.Press(x, y); });
    const double r = Act(screen, [&] { screen.Release(x, y); });
    if (Failed(state, screen.List().CountSelected() != 1, "the click did not select one component")) break;
    press += p;
    release += r;
    state.SetIterationTime(p + r);
  }
  Millis(state, "press_ms", press);
  Millis(state, "release_ms", release);
}

// An arrow key on the one selected component, left and right in turn.
void BM_ArrowKeyOneSelected(benchmark::State& state) {
  UserScreen screen(Components(state));
  screen.ClickOn(*Target(screen, 0));
  int k = 0;
  for (auto _ : state) {
    screen.history.ClearAll();
    const int key = (k++ % 2) ? CVerraneView::KEY_RIGHT : CVerraneView::KEY_LEFT;
    state.SetIterationTime(Act(screen, [&] { screen.Key(key); }));
    if (Failed(state, RecordCount(screen) != 1, "the arrow did not move the component")) break;
  }
}

// One step of a drag whose component sweeps across the crowded screen
// (bench/DragSweep.h), so that each step repaints other components; every
// 32 steps the drag ends (untimed) and another component, of another kind
// elsewhere, is grabbed.
void BM_DragStepSweepingTheScreen(benchmark::State& state) {
  UserScreen screen(Components(state));
  constexpr int kStepsPerGrab = 32;
  // On from the last repetition: each grabs other components.
  static int grabs = 0;
  int step = 0;
  pellora::gfx::Point grabbed, pointer;
  auto grab = [&] {
    const CUIComponent* c = Target(screen, grabs++);
    grabbed = pointer = {c->x + 3, c->y + 3};
    screen.Press(grabbed.x, grabbed.y);
    screen.Settle();
  };
  auto release = [&] {
    screen.Release(pointer.x, pointer.y);
    screen.Settle();
    return RecordCount(screen) == 1;
  };
  grab();
  for (auto _ : state) {
    if (step == kStepsPerGrab) {
      if (Failed(state, !release(), "the drag moved nothing")) break;
      screen.history.ClearAll();
      step = 0;
      grab();
    }
    pointer = benchdrag::SweepPointer(grabbed, ++step, screen.doc->m_nWidth, screen.doc->m_nHeight);
    state.SetIterationTime(Act(screen, [&] { screen.Move(pointer.x, pointer.y); }));
  }
  if (!release()) state.SkipWithError("the drag moved nothing");
}

// The release that ends a drag of one component (moved untimed by a few
// pixels): the snap, the record, the grid's rows, the edit check.
void BM_DragRelease(benchmark::State& state) {
  UserScreen screen(Components(state));
  int k = 0;
  for (auto _ : state) {
    screen.history.ClearAll();
    CUIComponent* c = Target(screen, k++);
    const int x = c->x + 3, y = c->y + 3;
    screen.Press(x, y);
    screen.Settle();
    screen.Move(x + 7, y + 5);
    screen.Settle();
    state.SetIterationTime(Act(screen, [&] { screen.Release(x + 7, y + 5); }));
    if (Failed(state, RecordCount(screen) != 1, "the release recorded no move")) break;
  }
}

// A rubber band over the whole screen: the press beside the screen (which
// lets go of the previous band's selection of all), the move to the far
// corner, the release that selects every component.
void BM_BandSelectAll(benchmark::State& state) {
  UserScreen screen(Components(state));
  const int farX = screen.doc->m_nWidth + 20, farY = screen.doc->m_nHeight + 20;
  GestureTimes times;
  for (auto _ : state) {
    const double p = Act(screen, [&] { screen.Press(-20, -20); });
    const double m = Act(screen, [&] { screen.Move(farX, farY); });
    const double r = Act(screen, [&] { screen.Release(farX, farY); });
    if (Failed(state, screen.List().CountSelected() != screen.Count(), "the band did not select every component"))
      break;
    times.Add(state, p, m, r);
  }
  times.Report(state, "move_ms", 1);
}

// Delete with one component selected. Untimed, the component is copied
// first and pasted back afterwards, so the screen keeps its size.
void BM_DeleteOneComponent(benchmark::State& state) {
  UserScreen screen(Components(state));
  const int count = screen.Count();
  int k = 0;
  for (auto _ : state) {
    screen.ClickOn(*Target(screen, k++));
    screen.view->CopyToClipboard();
    const std::vector<pellora::ui::ClipboardBlock> copied = screen.ui->clipboard;
    screen.history.ClearAll();
    state.SetIterationTime(Act(screen, [&] { screen.Key(CVerraneView::KEY_DELETE); }));
    if (Failed(state, screen.Count() != count - 1, "the component was not deleted")) break;
    screen.ui->clipboard = copied;
    screen.view->m_nPasteOffsetX = screen.view->m_nPasteOffsetY = 0;
    screen.view->PasteFromClipboard();
    screen.view->OnScreenEdited(false);
    screen.Settle();
  }
}

// Ctrl+V of 500 components copied from all over the screen. Untimed, the
// pasted ones are deleted again afterwards.
void BM_Paste500(benchmark::State& state) {
  UserScreen screen(Components(state));
  const int count = screen.Count();
  for (auto _ : state) {
    screen.List().ClearSelection();
    for (int i = 0; i < 500; ++i) screen.List().GetAt(i * count / 500)->selected = 1;
    screen.view->Invalidate();
    screen.Settle();
    screen.view->CopyToClipboard();
    screen.history.ClearAll();
    state.SetIterationTime(Act(screen, [&] {
      screen.ui->leftControl = true;
      screen.view->PreTranslateMessage('V', false);
      screen.ui->leftControl = false;
    }));
    if (Failed(state, screen.Count() != count + 500, "the paste did not add 500 components")) break;
    screen.Key(CVerraneView::KEY_DELETE);
    screen.Settle();
  }
}

// Every component selected by the band (untimed), then one arrow key:
// one record per component in one group.
void BM_ArrowKeyAllSelected(benchmark::State& state) {
  UserScreen screen(Components(state));
  screen.BandSelectAll();
  int k = 0;
  for (auto _ : state) {
    screen.history.ClearAll();
    const int key = (k++ % 2) ? CVerraneView::KEY_RIGHT : CVerraneView::KEY_LEFT;
    state.SetIterationTime(Act(screen, [&] { screen.Key(key); }));
    if (Failed(state, RecordCount(screen) < screen.Count() / 2, "the arrow did not move the components")) break;
  }
}

// Ctrl+Z of the arrow that moved every component (made untimed): the
// group's records restored, the property rows refreshed, the repaint.
void BM_UndoArrowKeyAllSelected(benchmark::State& state) {
  UserScreen screen(Components(state));
  screen.BandSelectAll();
  const CUIComponent* last = screen.List().GetAt(screen.Count() - 1);
  for (auto _ : state) {
    screen.history.ClearAll();
    const int before = last->x;
    screen.Key(CVerraneView::KEY_LEFT);
    screen.Settle();
    if (Failed(state, last->x == before, "the arrow moved nothing")) break;
    state.SetIterationTime(Act(screen, [&] { screen.Undo(); }));
    if (Failed(state, last->x != before, "the undo did not put the components back")) break;
  }
}

// Untimed: every caption written anew and the screen painted, so that
// no caption was laid out before at the sizes a resize gives it, as when
// a user sizes a screen's components.
void NewCaptions(UserScreen& screen) {
  static int round = 0;
  const std::wstring mark = L" r" + std::to_wstring(++round);
  for (CUIComponent* c : screen.List().components) {
    const size_t at = c->Text.find(L" r");
    c->Text = (at == std::wstring::npos ? c->Text : c->Text.substr(0, at)) + mark;
  }
  screen.view->Invalidate();
  screen.Settle();
}

// Every component selected by the band (untimed), then a drag of them all
// by a component among them, or a resize of them all by its bottom-right
// handle (on new captions): the press, each step of 7 pixels right and
// down, the release that records the move or the sizes, each reported
// apart.
void GestureOfAll(benchmark::State& state, bool resize) {
  UserScreen screen(Components(state));
  constexpr int kSteps = 4, kStep = 7;
  GestureTimes times;
  double stepsCpu = 0;
  int k = 0;
  for (auto _ : state) {
    if (resize) NewCaptions(screen);
    screen.BandSelectAll();
    screen.history.ClearAll();
    // Near the middle, and away and back in turn, so that the screen stays
    // put. A drag grabs 11 points in, where no handle of the columns (38
    // apart, 60 wide) lies; a resize 2 points inside the corner.
    const CUIComponent* c = Target(screen, 0);
    const int x = resize ? c->x + c->width - 2 : c->x + 11, y = resize ? c->y + c->height - 2 : c->y + 5;
    const int sign = (k++ % 2) ? -1 : 1;
    const double p = Act(screen, [&] { screen.Press(x, y); });
    if (Failed(state, screen.view->m_nMouseMode != (resize ? CVerraneView::MOUSE_RESIZE : CVerraneView::MOUSE_DRAG),
               "the press did not grab the selection as meant"))
      break;
    double s = 0;
    const double cpuBefore = ProcessCpuSeconds();
    for (int i = 1; i <= kSteps; ++i) s += Act(screen, [&] { screen.Move(x + sign * kStep * i, y + sign * kStep * i); });
    stepsCpu += ProcessCpuSeconds() - cpuBefore;
    const int endX = x + sign * kStep * kSteps, endY = y + sign * kStep * kSteps;
    const double r = Act(screen, [&] { screen.Release(endX, endY); });
    if (Failed(state, RecordCount(screen) < screen.Count() / 2, "the gesture did not change the components")) break;
    times.Add(state, p, s, r);
  }
  times.Report(state, "step_ms", kSteps);
  // What the steps cost every thread together: on a busy machine the worker
  // threads wait for cores, and this tells the work from the waiting.
  Millis(state, "step_cpu_ms", stepsCpu / kSteps);
}
void BM_DragSelectAll(benchmark::State& state) { GestureOfAll(state, false); }
void BM_ResizeSelectAll(benchmark::State& state) { GestureOfAll(state, true); }

// Ctrl+Z of a gesture of every selected component (made untimed, on new
// captions: the band, a press inside a component or on its bottom-right
// handle, one step of 7 pixels, the release): the group's records
// restored, the rows refreshed, the repaint.
void UndoGestureOfAll(benchmark::State& state, bool resize) {
  UserScreen screen(Components(state));
  const CUIComponent* last = screen.List().GetAt(screen.Count() - 1);
  int k = 0;
  for (auto _ : state) {
    NewCaptions(screen);
    screen.history.ClearAll();
    const CUIComponent* c = Target(screen, 0);
    const int x = resize ? c->x + c->width - 2 : c->x + 11, y = resize ? c->y + c->height - 2 : c->y + 5;
    const int d = (k++ % 2) ? -7 : 7;
    const int before = resize ? last->width : last->x;
    screen.BandSelectAll();
    screen.Press(x, y);
    screen.Settle();
    screen.Move(x + d, y + d);
    screen.Settle();
    screen.Release(x + d, y + d);
    screen.Settle();
    if (Failed(state, (resize ? last->width : last->x) == before, "the gesture changed nothing")) break;
    state.SetIterationTime(Act(screen, [&] { screen.Undo(); }));
    if (Failed(state, (resize ? last->width : last->x) != before, "the undo did not put the components back")) break;
  }
}
void BM_UndoDragSelectAll(benchmark::State& state) { UndoGestureOfAll(state, false); }
void BM_UndoResizeSelectAll(benchmark::State& state) { UndoGestureOfAll(state, true); }

// A number typed into the grid's X row of the one selected component,
// back and forth by a pixel: the record, the repaint, the rows rebuilt.
void BM_GridEditOfX(benchmark::State& state) {
  UserScreen screen(Components(state));
  RecordingPropertyWindow rows{screen.ui->grid};
  // The click selects what is on top there.
  screen.ClickOn(*Target(screen, 0));
  CUIComponent* c = screen.List().GetFirstSelected();
  if (Failed(state, !c, "the click selected nothing")) return;
  const std::wstring row = PropertyRowName(property_rows::kX);
  int k = 0;
  for (auto _ : state) {
    screen.history.ClearAll();
    const int x = c->x + ((k++ % 2) ? -1 : 1);
    state.SetIterationTime(Act(screen, [&] { rows.Edit(row, std::to_wstring(x)); }));
    if (Failed(state, c->x != x || RecordCount(screen) != 1, "the grid did not move the component")) break;
  }
}

// Enter in the in-place editor (opened untimed) over the one selected
// component: its text written, recorded and repainted, the rows refreshed.
void BM_EditorCommit(benchmark::State& state) {
  UserScreen screen(Components(state));
  // The first scattered Button or Label a click selects.
  CUIComponent* c = nullptr;
  for (int k = 0; !c && k < screen.Count(); ++k) {
    screen.ClickOn(*Target(screen, k));
    CUIComponent* t = screen.List().GetFirstSelected();
    if (t && (t->type == UI_BUTTON || t->type == UI_LABEL)) c = t;
  }
  if (Failed(state, !c, "no Button or Label to edit")) return;
  int k = 0;
  for (auto _ : state) {
    screen.history.ClearAll();
    screen.view->BeginTextEdit();
    screen.Settle();
    const std::wstring text = L"Written " + std::to_wstring(k++);
    screen.window.editor.text = text;
    state.SetIterationTime(Act(screen, [&] { screen.view->EndTextEdit(); }));
    if (Failed(state, c->Text != text, "the editor did not write the text")) break;
  }
}

// A palette whose one selected icon is a Button, let go away from it.
struct ButtonPalette : ComponentListWindow {
  PaletteImagesResult CreateImageList() override { return PaletteImagesResult::Ok; }
  int GetFirstSelectedItem() const override { return 0; }
  int GetItemData(int) const override { return UI_BUTTON; }
  bool IsScreenPointInClient(int, int) const override { return false; }
};

// A Button let go from the palette over a scattered point of the screen:
// made, added, selected, recorded and repainted, the combo told.
void BM_PaletteDrop(benchmark::State& state) {
  UserScreen screen(Components(state));
  ButtonPalette window;
  CComponentListCtrl palette;
  palette.SetWindow(&window);
  int k = 0;
  for (auto _ : state) {
    screen.history.ClearAll();
    const CUIComponent* at = Target(screen, k++);
    const int before = screen.Count();
    palette.OnBeginDrag();
    CUIComponent* made = nullptr;
    state.SetIterationTime(
        Act(screen, [&] { made = palette.OnLButtonUp(screen.ClientX(at->x + 2), screen.ClientY(at->y + 2)); }));
    if (Failed(state, !made || (screen.Count() == before && !made->parent), "the drop made no component")) break;
  }
}

// The sizes of screen every action is measured on, with the iterations
// and repetitions of each: the medians of the repetitions are the figures.
void OnBothScreens(benchmark::internal::Benchmark* b, int iterations, int repetitions) {
  b->ArgName("components")
      ->Arg(750)
      ->Arg(3000)
      ->UseManualTime()
      ->Iterations(iterations)
      ->Repetitions(repetitions)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ClickComponent)->Apply([](auto* b) { OnBothScreens(b, 10, 5); });
BENCHMARK(BM_ArrowKeyOneSelected)->Apply([](auto* b) { OnBothScreens(b, 10, 5); });
BENCHMARK(BM_DragStepSweepingTheScreen)->Apply([](auto* b) { OnBothScreens(b, 64, 5); });
BENCHMARK(BM_DragRelease)->Apply([](auto* b) { OnBothScreens(b, 10, 5); });
BENCHMARK(BM_BandSelectAll)->Apply([](auto* b) { OnBothScreens(b, 5, 5); });
BENCHMARK(BM_DeleteOneComponent)->Apply([](auto* b) { OnBothScreens(b, 10, 5); });
BENCHMARK(BM_Paste500)->Apply([](auto* b) { OnBothScreens(b, 1, 5); });
BENCHMARK(BM_ArrowKeyAllSelected)->Apply([](auto* b) { OnBothScreens(b, 2, 5); });
BENCHMARK(BM_DragSelectAll)->Apply([](auto* b) { OnBothScreens(b, 4, 3); });
BENCHMARK(BM_UndoArrowKeyAllSelected)->Apply([](auto* b) { OnBothScreens(b, 1, 3); });
BENCHMARK(BM_ResizeSelectAll)->Apply([](auto* b) { OnBothScreens(b, 4, 3); });
BENCHMARK(BM_UndoDragSelectAll)->Apply([](auto* b) { OnBothScreens(b, 2, 3); });
BENCHMARK(BM_UndoResizeSelectAll)->Apply([](auto* b) { OnBothScreens(b, 2, 3); });
BENCHMARK(BM_GridEditOfX)->Apply([](auto* b) { OnBothScreens(b, 10, 5); });
BENCHMARK(BM_EditorCommit)->Apply([](auto* b) { OnBothScreens(b, 10, 5); });
BENCHMARK(BM_PaletteDrop)->Apply([](auto* b) { OnBothScreens(b, 10, 5); });

}  // namespace
