// The canvas view's tests without a window: a window and a main frame that
// record what the view asks of them, the left-hand modifiers held by the
// test, and one open screen of 480 x 800 with a 38-pixel status bar.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "canvas/GridSettings.h"
#include "canvas/HistoryDlg.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "platform/gfx/Surface.h"
#include "platform/propertypane.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"

struct RecordingWindow : CanvasWindow {
  void Invalidate(bool erase) override { ++invalidates; }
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
  pellora::gfx::Point ScreenToClient(pellora::gfx::Point p) const override { return {p.x - 1000, p.y - 1000}; }
  pellora::gfx::Point ClientToScreen(pellora::gfx::Point p) const override { return {p.x + 1000, p.y + 1000}; }
  bool TrackPopupMenu(const pellora::ui::Menu& menu, int x, int y) override {
    shown = menu.Items().size();
    return true;
  }
  void PostMessage(UINT message) override { posted.push_back(message); }
  void ScrollTo(int x, int y) override { scroll = {x, y}; }

  int invalidates = 0, cursors = 0, focuses = 0;
  size_t shown = 0;
  pellora::gfx::Point scrollSize, scroll, client{1000, 700};
  bool hasParent = true;
  CanvasCursor cursor = CanvasCursor::Arrow;
  std::vector<UINT> posted;
};

struct RecordingFrame : CanvasFrame {
  BOOL ZoomByWheel(int direction) override {
    wheel.push_back(direction);
    return answer;
  }
  void SetZoomSlider(int position) override { slider = position; }
  void OnZoom() override { ++zooms; }
  void SetZoomText(const std::wstring& t) override { text = t; }
  CDocument* GetActiveDocument() override { return active; }
  int GetZoomSlider() const override { return slider; }
  void ToggleHistoryDialog() override { ++historyToggles; }
  std::vector<int> wheel;
  BOOL answer = TRUE;
  int slider = -1, zooms = 0, historyToggles = 0;
  std::wstring text;
  CDocument* active = nullptr;
};

// The object combo: what it was shown and chosen; a choice selects that
// ID (top level or cell) on the list, as the pane's combo does.
struct RecordingChooser : pellora::ui::ObjectChooser {
  void RefreshComponentList() override {}
  void SelectByText(const std::wstring& id) override { shown.push_back(id); }
  void ClearChoice() override { shown.push_back(L"(none)"); }
  void SelectComponent(const std::wstring& id) override {
    chosen.push_back(id);
    if (!list) return;
    list->ClearSelection();
    for (CUIComponent* c : list->components) {
      if (!c) continue;
      if (CUIComponent* found = c->FindById(id)) {
        found->selected = 1;
        return;
      }
    }
  }
  void ResetContent() override {}
  CUIComponentList* list = nullptr;
  std::vector<std::wstring> shown, chosen;
};

// The left-hand modifiers as a test holds them, and the object combo.
struct ControlUi : RecordingUi {
  bool IsLeftControlDown() override { return leftControl; }
  bool IsLeftShiftDown() override { return leftShift; }
  pellora::ui::ObjectChooser* GetObjectChooser() override { return &chooser; }
  bool leftControl = false;
  bool leftShift = false;
  RecordingChooser chooser;
};

// One open screen of 480 x 800 with a 38-pixel status bar.
class CanvasViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_nDeviceSkin = 0;
    SetCanvasFrame(&frame);
    m_previousManager = g_pDBManager;
    g_pDBManager = &manager;
    manager.m_resolutions.push_back(DBResolutionInfo{1001, 480, 800, 38, "Phone"});
    manager.m_resolutions.push_back(DBResolutionInfo{2001, 640, 1136, 40, "iPhone"});
    docs = std::make_unique<CDocTemplate>(
        130, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); });
    doc = Open(1001);
    view = static_cast<CVerraneView*>(doc->GetView());
  }
  void TearDown() override {
    docs.reset();
    g_pDBManager = m_previousManager;
    SetCanvasFrame(nullptr);
    g_GridSettings = GridSettings{};
  }
  CVerraneDoc* Open(int resolution) {
    auto* d = static_cast<CVerraneDoc*>(docs->OpenDocumentFile());
    d->SetResolution(resolution);
    d->m_crBackground = RGB(0x20, 0x40, 0x60);
    auto* v = static_cast<CVerraneView*>(d->GetView());
    v->SetWindow(&window);
    v->UpdateDeviceSize();
    v->RecalcLayout();
    return d;
  }
  CUIComponent* Add(int kind, int x, int y, int w, int h) {
    CUIComponent* c = CreateComponent(kind, x, y, 480, 762);
    c->width = w;
    c->height = h;
    doc->m_pComponentList->Add(c, FALSE);
    return c;
  }
  // Paints the view as its window would, into a client-sized target.
  std::unique_ptr<pellora::gfx::Surface> Paint(CVerraneView* v) {
    auto target = std::make_unique<pellora::gfx::Surface>(v->m_nBufferWidth, v->m_nBufferHeight);
    v->OnPaint(target->Context());
    cairo_surface_flush(target->CairoSurface());
    return target;
  }
  std::vector<UINT> Commands(const pellora::ui::Menu& menu) {
    std::vector<UINT> ids;
    for (const auto& item : menu.Items()) ids.push_back(item.IsSeparator() ? 0 : item.id);
    return ids;
  }

  ControlUi ui;
  RecordingWindow window;
  RecordingFrame frame;
  CDBManager manager;
  std::unique_ptr<CDocTemplate> docs;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;
  CDBManager* m_previousManager = nullptr;
};

// The same screen with the program's history installed, for the editing
// gestures and keys.
class CanvasEditingTest : public CanvasViewTest {
 protected:
  void SetUp() override {
    CanvasViewTest::SetUp();
    doc->m_nProjectSeq = 7;
    history.m_nCurrentProjectSeq = 7;
    SetHistoryDlg(&history);
    ui.chooser.list = doc->m_pComponentList;
    // Whatever the settings hold: no grid unless a test turns it on.
    g_GridSettings.bGridUse = 0;
  }
  void TearDown() override {
    SetHistoryDlg(nullptr);
    CanvasViewTest::TearDown();
  }
  // A cell of list at (x, y), as the screen reader adds one.
  CUIComponent* AddCell(CUIComponent* list, int x, int y, int w, int h) {
    CUIComponent* cell = CreateComponent(UI_BUTTON, x, y, 480, 762);
    cell->width = w;
    cell->height = h;
    list->Add(cell, FALSE, doc->m_pComponentList);
    cell->parent = list;
    list->hasChildren = 1;
    return cell;
  }
  void Select(std::initializer_list<CUIComponent*> components) {
    doc->m_pComponentList->ClearSelection();
    for (CUIComponent* c : components) c->selected = 1;
  }
  std::vector<HistoryRecord> Records() const {
    std::vector<HistoryRecord> all;
    for (int i = 0; i < history.m_listScreens.GetCount(); ++i)
      for (const HistoryRecord& r : history.m_listScreens.GetItemData(i)->records) all.push_back(r);
    return all;
  }

 public:
  HistoryDlg history;
};
