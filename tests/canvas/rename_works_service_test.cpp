// A component's rename among everything else the user does with the
// screen's works against the stand-in: questions answered either way, the
// works manager opened and closed (it reads the stored screen again),
// deletes, undos and saves. The screen keeps one work per ID and event, and
// no work goes without a Yes to the question that named it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/canvas/ScreenServiceFixture.h"
#include "tests/support/RecordingUi.h"
#include "works/ScreenWorksSave.h"
#include "works/WorkManagerDlg.h"

namespace {

using namespace propertytest;
namespace rows = property_rows;
using NamedWorks = std::vector<std::pair<std::wstring, std::wstring>>;  // name, component, sorted

class RenameWorksServiceTest : public ScreenPropertyServiceTest {
 protected:
  void SetUp() override {
    // The works manager reads the program's one record, as the canvas does
    // in the program.
    g_pDBManager = CDBManager::GetInstance();
    ScreenPropertyServiceTest::SetUp();
    WorksOf(*db).clear();
    doc->m_nResolution = 1001;
  }
  void TearDown() override {
    history.ClearAll();
    WorksOf(*db).clear();
    ScreenPropertyServiceTest::TearDown();
  }

  // The ID typed into the component's ID row and Enter, the question (if
  // any) answered; whether the component has the new ID.
  bool TryRename(CUIComponent* component, const std::wstring& id, int answer) {
    ui.answers.clear();
    if (answer) ui.answers.push_back(answer);
    Select(component);
    BeginRows();
    AddText(rows::kId, component->ID);
    EndRows();
    Edit(rows::kId, id);
    Deliver(WM_RENAME_COMPONENT);
    return component->ID == id;
  }
  // A click work of the component that ends the app, as the editor makes it.
  WorkRecord ClickWork(const std::wstring& name, const std::wstring& id, int event = 0) {
    WorkRecord w = ScreenWork(-1, name, UI_BUTTON, id);
    w.eventNumber = event;
    AddAction(w, WORK_ACTION_EXITAPP, L"", 0, L"");
    return w;
  }
  // The work editor's Create: the stored screen read, the work added with
  // the next seq, both sections stored.
  void StoreNewWork(WorkRecord work) {
    ScreenWorksSave save{app, version, doc->m_nUISeq, doc->m_nResolution, {}, {}};
    ASSERT_TRUE(BeginScreenWorksSave(*db, save));
    RecordWorks works(*db);
    work.seq = works.GetWorkCount(app, version, doc->m_nUISeq) == 0
                   ? 0
                   : works.GetMaxWorkSeq(app, version, doc->m_nUISeq) + 1;
    works.AddWork(work);
    ASSERT_TRUE(FinishScreenWorksSave(*db, save));
  }
  // What the works manager lists for the screen when it opens; it closes.
  NamedWorks WorkManagerList() {
    WorkManagerDlg manager;
    manager.SetScreen(app, version, doc->m_nUISeq, doc->m_nResolution, L"Main");
    manager.FillWorkList(0);
    NamedWorks listed;
    for (int i = 0; i < manager.m_workList.GetCount(); ++i)
      if (const WorkRecord* w = manager.GetItemWork(i)) listed.emplace_back(w->name, w->componentId);
    manager.OnClose();
    std::sort(listed.begin(), listed.end());
    return listed;
  }
  NamedWorks LiveWorks() {
    NamedWorks live;
    for (const WorkRecord& w : WorksOf(*db))
      if (w.seq != -1 && w.uiSeq == doc->m_nUISeq) live.emplace_back(w.name, w.componentId);
    std::sort(live.begin(), live.end());
    return live;
  }
  static NamedWorks Sorted(NamedWorks works) {
    std::sort(works.begin(), works.end());
    return works;
  }
  static NamedWorks NamesOf(const std::vector<WorkRecord>& works) {
    NamedWorks named;
    for (const WorkRecord& w : works) named.emplace_back(w.name, w.componentId);
    return Sorted(named);
  }
  // The rename questions asked since the answers were queued.
  std::vector<RecordingUi::Box> Questions() const {
    std::vector<RecordingUi::Box> asked;
    for (const RecordingUi::Box& box : ui.boxes)
      if ((box.style & 0xF) == pellora::ui::MB_YESNO) asked.push_back(box);
    return asked;
  }
};

// On Main, 버튼1 has w1 for its click; a second button, renamed OkButton,
// gets buy for its click and is deleted from the canvas. 버튼1 renamed to
// OkButton is asked about both works and answered No; the works manager
// opens and closes; the same rename answered Yes. buy gives way: the works
// manager lists w1 alone under OkButton, and the save stores one work and
// one click handler.
TEST_F(RenameWorksServiceTest, ANoThenAYesAroundTheWorkManagerLeavesOneWorkForTheClick) {
  CUIComponent* first = Add(UI_BUTTON, L"버튼1");
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  StoreNewWork(ClickWork(L"w1", L"버튼1"));
  CUIComponent* second = Add(UI_BUTTON, L"버튼2", 10, 100);
  ASSERT_TRUE(TryRename(second, L"OkButton", 0));
  StoreNewWork(ClickWork(L"buy", L"OkButton"));
  Select(second);
  doc->OnUicomponentDelete();

  ui.boxes.clear();
  EXPECT_FALSE(TryRename(first, L"OkButton", pellora::ui::IDNO));
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_TRUE(Holds(Questions()[0].text, L"\"buy\"") && Holds(Questions()[0].text, L"\"w1\""));
  EXPECT_EQ(Questions()[0].style, pellora::ui::MB_YESNO | pellora::ui::MB_ICONQUESTION | pellora::ui::MB_DEFBUTTON2)
      << "Return answers No";
  const NamedWorks both = Sorted({{L"w1", L"버튼1"}, {L"buy", L"OkButton"}});
  EXPECT_EQ(LiveWorks(), both) << "No changes nothing";
  EXPECT_EQ(WorkManagerList(), both);

  ui.boxes.clear();
  ASSERT_TRUE(TryRename(first, L"OkButton", pellora::ui::IDYES));
  EXPECT_EQ(Questions().size(), 1u);
  const NamedWorks renamed = {{L"w1", L"OkButton"}};
  EXPECT_EQ(LiveWorks(), renamed);
  EXPECT_EQ(WorkManagerList(), renamed);
  EXPECT_EQ(LiveWorks(), renamed) << "the works manager's reading brings nothing back";
  const Saved saved = Save();
  EXPECT_EQ(NamesOf(saved.read), renamed);
  EXPECT_EQ(Count(saved.script, L"OkButton.onClick = function(data)"), 1u);
}

// A long random run of what a user does with the screen's buttons and
// works, checked after every step: one live work per ID and event, every
// work the user made still there unless a question that named it was
// answered Yes, the works manager listing what the table holds and a save
// storing it.
TEST_F(RenameWorksServiceTest, RandomRenamesAnswersVisitsDeletesUndosAndSavesKeepOneWorkPerEvent) {
  std::mt19937 random(20261218);
  const auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
  const std::vector<std::wstring> ids = {L"B1", L"B2", L"B3", L"OkButton", L"Buy"};
  for (int i = 0; i < 3; ++i) Add(UI_BUTTON, ids[static_cast<size_t>(i)], 10, 20 + 80 * i);
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  std::set<std::wstring> made, mayGo;
  int nextName = 0;
  const auto makeWork = [&](const std::wstring& id, int event) {
    const std::wstring name = L"w" + std::to_wstring(nextName++);
    StoreNewWork(ClickWork(name, id, event));
    made.insert(name);
  };
  makeWork(L"B1", 0);
  makeWork(L"B2", 0);
  makeWork(L"B2", 1);

  // What the run went through: questions answered Yes, and readings of
  // the stored screen after one.
  int yesAnswered = 0, readingsAfterYes = 0;
  enum Op { kRename, kWorkManager, kDelete, kUndo, kSave, kNewWork, kOps };
  const char* const opNames[] = {"rename", "works manager", "delete", "undo", "save", "new work"};
  for (int step = 0; step < 160; ++step) {
    const Op op = static_cast<Op>(pick(kOps + 1) % kOps);  // renames twice as often
    SCOPED_TRACE(std::to_string(step) + ": " + opNames[op]);
    std::vector<CUIComponent*>& components = doc->m_pComponentList->components;
    switch (op) {
      case kRename: {
        if (components.empty()) break;
        CUIComponent* component = components[pick(components.size())];
        const int answer = pick(2) ? pellora::ui::IDYES : pellora::ui::IDNO;
        ui.boxes.clear();
        const std::wstring before = component->ID;
        TryRename(component, ids[pick(ids.size())], answer);
        for (const RecordingUi::Box& question : Questions()) {
          EXPECT_TRUE(question.style & pellora::ui::MB_DEFBUTTON2) << "Return answers No";
          if (answer != pellora::ui::IDYES) continue;
          ++yesAnswered;
          for (const std::wstring& name : made)
            if (Holds(question.text, L"\"" + name + L"\"")) mayGo.insert(name);
        }
        if (answer == pellora::ui::IDNO && !Questions().empty()) EXPECT_EQ(component->ID, before) << "No keeps the ID";
        break;
      }
      case kWorkManager: {
        const NamedWorks before = LiveWorks();
        EXPECT_EQ(WorkManagerList(), before);
        readingsAfterYes += yesAnswered > 0 ? 1 : 0;
        break;
      }
      case kDelete:
        if (components.size() < 2) break;
        Select(components[pick(components.size())]);
        doc->OnUicomponentDelete();
        break;
      case kUndo: {
        const int group = history.GetNewestUndoableGroup();
        if (group <= 0) break;
        history.UndoGroup(group);
        history.DiscardGroup(group);
        history.LowerGroupCounter(group - 1);
        break;
      }
      case kSave: {
        const NamedWorks before = LiveWorks();
        EXPECT_EQ(NamesOf(Save().read), before) << "the save stores what the table holds";
        break;
      }
      case kNewWork: {
        if (components.empty()) break;
        const std::wstring id = components[pick(components.size())]->ID;
        const int event = static_cast<int>(pick(2));
        if (!RecordWorks(*db).FindWorkByComponentEvent(id, event, app, version, doc->m_nUISeq)) makeWork(id, event);
        break;
      }
      case kOps: break;
    }
    std::map<std::pair<std::wstring, int>, int> perEvent;
    std::set<std::wstring> live;
    for (const WorkRecord& w : WorksOf(*db)) {
      if (w.seq == -1 || w.uiSeq != doc->m_nUISeq) continue;
      live.insert(w.name);
      const int count = ++perEvent[std::make_pair(w.componentId, w.eventNumber)];
      EXPECT_EQ(count, 1) << "a second work for an event: " << w.name;
    }
    for (const std::wstring& name : made)
      if (!mayGo.count(name)) EXPECT_TRUE(live.count(name)) << "lost without a Yes";
    if (HasFailure()) break;
  }
  EXPECT_GT(yesAnswered, 2);
  EXPECT_GT(readingsAfterYes, 2);
}

}  // namespace
