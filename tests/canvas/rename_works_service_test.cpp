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

#include "document/ScreensBeforeWorks.h"
#include "server/MD5Hash.h"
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
    uiSeq = doc->m_nUISeq;
    uiIndex = doc->m_nUIIndex;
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
      if (w.seq != -1 && w.uiSeq == uiSeq) live.emplace_back(w.name, w.componentId);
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
  // The save question answered No and the tab closed; the canvas edits
  // nothing until a screen is opened again.
  void CloseWithNo(CVerraneDoc* which) {
    ui.answers.assign({pellora::ui::IDNO});
    ASSERT_TRUE(which->SaveModified());
    if (which == doc) {
      doc = nullptr;
      view = nullptr;
    }
    docs->CloseDocument(which);
  }
  // The screen opened again at the resolution, read from the service as
  // the project tree opens it; the canvas edits it from here on.
  void Reopen(int resolution) {
    CVerraneDoc* again = canvastest::OpenScreenDocument(*docs);
    ASSERT_NE(again, nullptr);
    again->SetScreenInfo(0, version, app, uiSeq, uiIndex, L"0.1", L"Main");
    again->m_nResolution = resolution;
    ASSERT_TRUE(again->LoadXml());
    EditIn(again);
  }
  std::vector<std::wstring> ComponentIds() const {
    std::vector<std::wstring> ids;
    for (const CUIComponent* c : doc->m_pComponentList->components) ids.push_back(c->ID);
    return ids;
  }
  // The stored screen at the resolution: its components' IDs and the
  // sections as they stand.
  std::wstring StoredText(int resolution) { return LoadScreenXml(app, version, uiSeq, resolution); }

  // Button1 on the stored screen with its click work tap, stored too.
  CUIComponent* StoredButtonWithTap() {
    CUIComponent* button = Add(UI_BUTTON, L"Button1");
    if (!doc->SaveNotMessageBoxModified()) return nullptr;
    StoreNewWork(ClickWork(L"tap", L"Button1"));
    return button;
  }
  // The same at 1001, and Main open at 1002 too with a Button1 of its own
  // (OpenCopyAt1002); the canvas still edits 1001.
  bool TwoCopiesWithTap(CUIComponent** button, CVerraneDoc** at1001, CVerraneDoc** at1002) {
    *button = StoredButtonWithTap();
    *at1001 = doc;
    *at1002 = OpenCopyAt1002();
    return *button && *at1002;
  }
  void CheckDiscardedRename(bool withClash, bool thenAnotherApp = false);

  int uiSeq = 0, uiIndex = 0;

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

// Button1's click work follows it to OkButton (deleting OkButton's own
// click work with the question's Yes, withClash; then a change of another
// app restarts the history, thenAnotherApp); the tab is closed with No.
// Opened again, the screen has Button1 and the works manager lists the
// works as stored; a save stores them so, the click keeping its handler.
void RenameWorksServiceTest::CheckDiscardedRename(bool withClash, bool thenAnotherApp) {
  CUIComponent* button = StoredButtonWithTap();
  ASSERT_NE(button, nullptr);
  NamedWorks stored = {{L"tap", L"Button1"}};
  if (withClash) {
    StoreNewWork(ClickWork(L"buy", L"OkButton"));
    stored = Sorted({{L"tap", L"Button1"}, {L"buy", L"OkButton"}});
  }
  ASSERT_TRUE(TryRename(button, L"OkButton", withClash ? pellora::ui::IDYES : 0));
  ASSERT_EQ(LiveWorks(), (NamedWorks{{L"tap", L"OkButton"}}));
  if (thenAnotherApp) {
    history.AddHistory(app + 1, version + 1, uiSeq + 1, L"0.1", L"Elsewhere", HistoryRecord{}, -1);
    ASSERT_EQ(Records().size(), 1u) << "the history restarted";
  }

  CloseWithNo(doc);
  Reopen(1001);
  EXPECT_EQ(ComponentIds(), std::vector<std::wstring>{L"Button1"});
  EXPECT_EQ(WorkManagerList(), stored);
  const Saved saved = Save();
  EXPECT_EQ(NamesOf(saved.read), stored);
  EXPECT_EQ(Count(saved.script, L"Button1.onClick = function(data)"), 1u);
}

TEST_F(RenameWorksServiceTest, AScreenClosedWithNoAfterARenameOpensWithTheStoredWorks) {
  CheckDiscardedRename(false);
}

TEST_F(RenameWorksServiceTest, AScreenClosedWithNoAfterARenamesYesOpensWithTheWorkItDeleted) {
  CheckDiscardedRename(true);
}

TEST_F(RenameWorksServiceTest, AScreenClosedWithNoAfterARenameAndAnotherAppsChangeOpensWithTheStoredWorks) {
  CheckDiscardedRename(true, true);
}

// The same No in the round of a sign-out: signed in again and the screen
// opened, the works manager lists what the service stores.
TEST_F(RenameWorksServiceTest, ASignOutAnsweredNoLeavesTheStoredWorks) {
  CUIComponent* button = StoredButtonWithTap();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(TryRename(button, L"OkButton", 0));
  const std::string account = db->m_loginInfo.id;

  ui.answers.assign({pellora::ui::IDNO});
  ASSERT_TRUE(docs->SaveAllModified());
  db->Close();
  doc = nullptr;
  view = nullptr;
  docs->CloseAllDocuments();
  standin::UseStandIn(*db, standin::ApiPort(), data.path());
  CMD5Hash md5;
  md5.SetText(L"pw");
  db->SetLoginInfo(std::wstring(account.begin(), account.end()), md5.GetHexDigest());
  ASSERT_EQ(db->Login(), 1) << db->m_nLastError;

  Reopen(1001);
  EXPECT_EQ(ComponentIds(), std::vector<std::wstring>{L"Button1"});
  EXPECT_EQ(WorkManagerList(), (NamedWorks{{L"tap", L"Button1"}}));
  EXPECT_EQ(NamesOf(Save().read), (NamedWorks{{L"tap", L"Button1"}}));
}

// Main open at 1001 and 1002, both with Button1 and its click work. At 1002
// Button2's work follows it to Buy; at 1001 Button1 becomes OkButton, which
// gets a copy of the work as 1002 still has Button1. 1001 is closed with
// No: the copy goes, and 1002's save stores its own rename and no work for
// an ID neither copy has.
TEST_F(RenameWorksServiceTest, ADiscardedResolutionTakesItsCopiesAndLeavesTheOthersEdits) {
  CUIComponent* button = nullptr;
  CVerraneDoc *main = nullptr, *other = nullptr;
  ASSERT_TRUE(TwoCopiesWithTap(&button, &main, &other));
  EditIn(other);
  CUIComponent* second = Add(UI_BUTTON, L"Button2", 10, 100);
  ASSERT_TRUE(other->SaveNotMessageBoxModified());
  StoreNewWork(ClickWork(L"pay", L"Button2"));
  ASSERT_TRUE(TryRename(second, L"Buy", 0));

  EditIn(main);
  ASSERT_TRUE(TryRename(button, L"OkButton", 0));
  ASSERT_EQ(LiveWorks().size(), 3u) << "a copy for OkButton";

  CloseWithNo(main);
  const NamedWorks kept = Sorted({{L"tap", L"Button1"}, {L"pay", L"Buy"}});
  EXPECT_EQ(LiveWorks(), kept);
  EditIn(other);
  const Saved saved = Save(other);
  EXPECT_EQ(NamesOf(saved.read), kept);
  EXPECT_FALSE(Holds(saved.works, L"OkButton"));
  EXPECT_EQ(Count(saved.script, L"Buy.onClick = function(data)"), 1u);
  Reopen(1001);
  EXPECT_EQ(ComponentIds(), std::vector<std::wstring>{L"Button1"});
  EXPECT_EQ(WorkManagerList(), kept);
}

// Main open at 1001 and 1002, both with Button1 and its click work tap. At
// 1001 Button1 becomes OkButton (a copy of tap for it, 1002 still has
// Button1); then at 1002 Button1 becomes Go, and tap moves along, as 1001
// no longer has Button1. 1001 is closed with No: its Button1 is back, so
// 1002's rename gives Go a copy and Button1 keeps tap, for the screen
// opened again.
TEST_F(RenameWorksServiceTest, ADiscardBeforeAnotherResolutionsRenameKeepsTheStoredIdsWork) {
  CUIComponent* button = nullptr;
  CVerraneDoc *main = nullptr, *other = nullptr;
  ASSERT_TRUE(TwoCopiesWithTap(&button, &main, &other));
  ASSERT_TRUE(TryRename(button, L"OkButton", 0));
  EditIn(other);
  ASSERT_TRUE(TryRename(other->m_pComponentList->components[0], L"Go", 0));
  ASSERT_EQ(LiveWorks().size(), 2u) << "tap on Go, its copy on OkButton";

  CloseWithNo(main);
  const NamedWorks live = LiveWorks();
  ASSERT_EQ(live.size(), 2u);
  EXPECT_EQ(std::count(live.begin(), live.end(), std::make_pair(std::wstring(L"tap"), std::wstring(L"Button1"))), 1);
  EXPECT_EQ(std::count_if(live.begin(), live.end(), [](const auto& w) { return w.second == L"Go"; }), 1);
  EditIn(other);
  const Saved saved = Save(other);
  EXPECT_EQ(NamesOf(saved.read), live);
  EXPECT_EQ(Count(saved.script, L"Go.onClick = function(data)"), 1u);
  Reopen(1001);
  EXPECT_EQ(ComponentIds(), std::vector<std::wstring>{L"Button1"});
  EXPECT_EQ(WorkManagerList(), live);
}

// Button1 moved and saved, then moved again and closed with No. Opened
// again, the undo finds nothing of the closed copy: the button stays where
// it was stored and the screen is not marked.
TEST_F(RenameWorksServiceTest, AnUndoAfterADiscardAndAReopenChangesNothing) {
  CUIComponent* button = Add(UI_BUTTON, L"Button1", 10, 20);
  const auto moveTo = [&](CUIComponent* component, const wchar_t* x) {
    Select(component);
    BeginRows();
    AddText(rows::kX, L"");
    EndRows();
    ASSERT_TRUE(Edit(rows::kX, x));
  };
  moveTo(button, L"77");
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  moveTo(button, L"99");
  ASSERT_EQ(button->x, 99);
  CloseWithNo(doc);
  Reopen(1001);
  ASSERT_EQ(doc->m_pComponentList->components.size(), 1u);
  CUIComponent* fresh = doc->m_pComponentList->components[0];
  ASSERT_EQ(fresh->x, 77);
  // Ctrl+Z, twice, as the main frame undoes.
  for (int i = 0; i < 2; ++i) {
    const int group = history.GetNewestUndoableGroup();
    history.UndoGroup(group);
    history.DiscardGroup(group);
    history.LowerGroupCounter(group - 1);
  }
  EXPECT_EQ(fresh->x, 77);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_TRUE(Records().empty()) << "the discarded document's records went with it";
}

// Button1 moved and saved, the tab closed (nothing to ask) and the screen
// opened again: the undo leaves the fresh copy as stored.
TEST_F(RenameWorksServiceTest, AnUndoReachesNoScreenOpenedAgainAfterASave) {
  CUIComponent* button = Add(UI_BUTTON, L"Button1", 10, 20);
  Select(button);
  BeginRows();
  AddText(rows::kX, L"");
  EndRows();
  ASSERT_TRUE(Edit(rows::kX, L"77"));
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  CloseWithNo(doc);
  Reopen(1001);
  ASSERT_EQ(doc->m_pComponentList->components.size(), 1u);
  CUIComponent* fresh = doc->m_pComponentList->components[0];
  ASSERT_EQ(fresh->x, 77);
  EXPECT_EQ(history.GetNewestUndoableGroup(), 0);
  history.UndoGroup(history.m_nGroupCounter);
  EXPECT_EQ(fresh->x, 77);
  EXPECT_FALSE(doc->IsModified());
}

// After an unsaved rename the works manager is opened from the ribbon,
// which saves the open screen first, and a work is created there: the
// stored screen's components and works name OkButton alike, and closing
// asks nothing.
TEST_F(RenameWorksServiceTest, ACreateInTheRibbonsWorksManagerAfterARenameStoresMatchingIds) {
  CUIComponent* button = StoredButtonWithTap();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(TryRename(button, L"OkButton", 0));

  ASSERT_TRUE(SaveOpenScreensOfApp(docs.get(), app));
  StoreNewWork(ClickWork(L"hold", L"OkButton", 1));
  const std::wstring stored = StoredText(1001);
  EXPECT_TRUE(Holds(stored, L"ID=\"OkButton\"")) << stored;
  EXPECT_FALSE(Holds(stored, L"Button1")) << stored;
  EXPECT_EQ(Count(RecordWorks::ExtractSystemScript(stored), L"OkButton.onClick = function(data)"), 1u);
  EXPECT_FALSE(doc->IsModified());
  ui.boxes.clear();
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_TRUE(ui.boxes.empty()) << "nothing left to ask about";
}

// Two designers on Main. Here the last work, lbl, is deleted and the
// deletion stored; there, in a table that never held it, a work named lbl
// is made and gets the same seq. The next works save here keeps it and its
// handler.
TEST_F(RenameWorksServiceTest, AnotherWritersWorkOnADeletedWorksSeqAndNameIsKept) {
  Add(UI_BUTTON, L"Button1");
  Add(UI_BUTTON, L"Button2", 10, 100);
  ASSERT_TRUE(doc->SaveNotMessageBoxModified());
  StoreNewWork(ClickWork(L"tap", L"Button1"));
  StoreNewWork(ClickWork(L"lbl", L"Button1", 1));
  const auto store = [&](CDBManager& table, const std::function<void(RecordWorks&)>& change) {
    ScreenWorksSave save{app, version, uiSeq, 1001, {}, {}};
    ASSERT_TRUE(BeginScreenWorksSave(table, save));
    RecordWorks works(table);
    change(works);
    ASSERT_TRUE(FinishScreenWorksSave(table, save));
  };
  store(*db, [&](RecordWorks& works) {
    const WorkRecord* lbl = works.FindWorkByName(app, version, uiSeq, L"lbl");
    ASSERT_NE(lbl, nullptr);
    ASSERT_EQ(lbl->seq, 1);
    works.DeleteWork(*lbl);
  });
  CDBManager teammate;
  store(teammate, [&](RecordWorks& works) {
    WorkRecord theirs = ClickWork(L"lbl", L"Button2");
    theirs.seq = works.GetMaxWorkSeq(app, version, uiSeq) + 1;
    ASSERT_EQ(theirs.seq, 1);
    works.AddWork(theirs);
  });

  StoreNewWork(ClickWork(L"hold", L"Button2", 1));
  const std::wstring stored = StoredText(1001);
  std::wstring works = stored;
  CDBManager reader;
  RecordWorks::ParseWorks(works, &reader, app, version, uiSeq);
  EXPECT_EQ(NamesOf(WorksOf(reader)), Sorted({{L"tap", L"Button1"}, {L"lbl", L"Button2"}, {L"hold", L"Button2"}}));
  EXPECT_EQ(Count(RecordWorks::ExtractSystemScript(stored), L"Button2.onClick = function(data)"), 1u);
}

}  // namespace
