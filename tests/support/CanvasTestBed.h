// What every test of the canvas view sets up: a window and a main frame
// that record what the view asks of them, the program's server record
// with the phone resolution (480 x 800, 38-pixel status bar), and screens
// opened on the document template with their canvas view.
// Header only: for programs that link the canvas view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "appbase/DocTemplate.h"
#include "canvas/view/CanvasWindow.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "server/DBManager.h"

namespace canvastest {

// The canvas's window: the client size of the frame around it, screen
// points offset from client ones by screenOffset, and a record of the
// view's calls. Posted messages are kept, to be handled on demand.
struct RecordingCanvasWindow : CanvasWindow {
  explicit RecordingCanvasWindow(pellora::gfx::Point clientSize = {1000, 700}, int offset = 0)
      : client(clientSize), screenOffset(offset) {}

  void Invalidate(bool) override {
    ++invalidates;
    ++wholes;
  }
  void InvalidateRects(const std::vector<pellora::gfx::Rect>& rects) override {
    ++invalidates;
    damaged.insert(damaged.end(), rects.begin(), rects.end());
  }
  void SetScrollSizes(int w, int h) override { scrollSize = {w, h}; }
  pellora::gfx::Point GetScrollPosition() const override { return scroll; }
  bool GetParentClientSize(int* w, int* h) const override {
    *w = client.x;
    *h = client.y;
    return hasParent;
  }
  void SetCursor(CanvasCursor c) override {
    cursor = c;
    ++cursors;
  }
  void SetFocus() override { ++focuses; }
  pellora::gfx::Point ScreenToClient(pellora::gfx::Point p) const override {
    return {p.x - screenOffset, p.y - screenOffset};
  }
  pellora::gfx::Point ClientToScreen(pellora::gfx::Point p) const override {
    return {p.x + screenOffset, p.y + screenOffset};
  }
  bool TrackPopupMenu(const pellora::ui::Menu& menu, int, int) override {
    shown = menu.Items().size();
    return true;
  }
  void PostMessage(UINT message) override { posted.push_back(message); }
  void ScrollTo(int x, int y) override { scroll = {x, y}; }

  pellora::gfx::Point client;
  int screenOffset = 0;
  bool hasParent = true;
  int invalidates = 0, cursors = 0, focuses = 0;
  int wholes = 0;  // of the invalidates, those of the whole window
  size_t shown = 0;  // items of the last menu shown
  pellora::gfx::Point scrollSize, scroll;
  CanvasCursor cursor = CanvasCursor::Arrow;
  std::vector<UINT> posted;
  // Buffer rectangles of the partial repaints asked for since last cleared.
  std::vector<pellora::gfx::Rect> damaged;
};

// The main frame: records the zoom it is asked for; without a slider
// (hasSlider false) it answers -1 for the slider's position, as a frame
// that has none.
struct RecordingCanvasFrame : CanvasFrame {
  BOOL ZoomByWheel(int direction) override {
    wheel.push_back(direction);
    return answer;
  }
  void SetZoomSlider(int position) override { slider = position; }
  void OnZoom() override { ++zooms; }
  void SetZoomText(const std::wstring& t) override { text = t; }
  CDocument* GetActiveDocument() override { return active; }
  int GetZoomSlider() const override { return hasSlider ? slider : -1; }
  void ToggleHistoryDialog() override { ++historyToggles; }
  void OnRibbonSave() override { ++saves; }

  bool hasSlider = true;
  std::vector<int> wheel;
  BOOL answer = TRUE;
  int slider = -1, zooms = 0, historyToggles = 0, saves = 0;
  std::wstring text;
  CDocument* active = nullptr;
};

// The phone resolution the opened screens use, for a record that has none.
inline void AddPhoneResolution(CDBManager& db) {
  for (const DBResolutionInfo& r : db.m_resolutions)
    if (r.resolutionCode == 1001) return;
  db.m_resolutions.push_back(DBResolutionInfo{1001, 480, 800, 38, "Phone"});
}

// A server record of the test's own, the program's while it lives, that
// lists the phone resolution. Declare it before the documents, so that
// they close while it is still the program's.
class ProgramDBManager {
 public:
  ProgramDBManager() : m_previous(g_pDBManager) {
    g_pDBManager = &manager;
    AddPhoneResolution(manager);
  }
  ~ProgramDBManager() { g_pDBManager = m_previous; }
  ProgramDBManager(const ProgramDBManager&) = delete;
  ProgramDBManager& operator=(const ProgramDBManager&) = delete;

  CDBManager manager;

 private:
  CDBManager* m_previous;
};

// The document template of screens with their canvas views.
inline std::unique_ptr<CDocTemplate> MakeScreenTemplate() {
  return std::make_unique<CDocTemplate>(
      130, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); });
}

inline CVerraneDoc* OpenScreenDocument(CDocTemplate& docs) {
  return static_cast<CVerraneDoc*>(docs.OpenDocumentFile());
}

inline CVerraneView* ViewOf(CVerraneDoc* doc) { return static_cast<CVerraneView*>(doc->GetView()); }

// The view in that window, laid out for the screen's resolution.
inline void ShowInWindow(CVerraneView* view, CanvasWindow* window) {
  view->SetWindow(window);
  view->UpdateDeviceSize();
  view->RecalcLayout();
}

// A component of that kind and size at (x, y) on a 480 x 762 screen area,
// added to the list.
inline CUIComponent* AddComponent(CUIComponentList& list, int kind, int x, int y, int w, int h) {
  CUIComponent* c = CreateComponent(kind, x, y, 480, 762);
  c->width = w;
  c->height = h;
  list.Add(c, FALSE);
  return c;
}

// Makes cell a cell of the List parent, on the screen's list.
inline CUIComponent* AttachCell(CUIComponent* parent, CUIComponent* cell, CUIComponentList& screen) {
  parent->Add(cell, FALSE, &screen);
  parent->hasChildren = 1;
  cell->parent = parent;
  return cell;
}

// A cell of that kind and size at (x, y) in the List parent.
inline CUIComponent* AddCell(CUIComponentList& screen, CUIComponent* parent, int kind, int x, int y, int w, int h) {
  CUIComponent* cell = CreateComponent(kind, x, y, 480, 762);
  cell->width = w;
  cell->height = h;
  return AttachCell(parent, cell, screen);
}

// Every record of the history, screen after screen.
inline std::vector<HistoryRecord> HistoryRecords(const HistoryDlg& history) {
  std::vector<HistoryRecord> all;
  for (int i = 0; i < history.m_listScreens.GetCount(); ++i)
    for (const HistoryRecord& r : history.m_listScreens.GetItemData(i)->records) all.push_back(r);
  return all;
}

// Ctrl+Z as the main frame's Undo runs it: the newest group the active
// canvas can undo, undone, discarded, and the counter lowered.
inline void UndoNewestGroup(HistoryDlg& history) {
  const int group = history.GetNewestUndoableGroup();
  if (group <= 0) return;
  history.UndoGroup(group);
  history.DiscardGroup(group);
  history.LowerGroupCounter(group - 1);
}

}  // namespace canvastest
