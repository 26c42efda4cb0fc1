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
#include "canvas/view/GridSettings.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "platform/gfx/Surface.h"
#include "platform/propertypane.h"
#include "server/DBManager.h"
#include "tests/support/CanvasTestBed.h"
#include "tests/support/RecordingUi.h"

// The object combo: what it was shown and chosen; a choice selects that
// ID (top level or cell) on the list, as the pane's combo does.
struct RecordingChooser : pellora::ui::ObjectChooser {
  void RefreshComponentList() override { ++refreshes; }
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
  int refreshes = 0;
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
    manager.m_resolutions.push_back(DBResolutionInfo{2001, 640, 1136, 40, "iPhone"});
    docs = canvastest::MakeScreenTemplate();
    doc = Open(1001);
    view = canvastest::ViewOf(doc);
  }
  void TearDown() override {
    docs.reset();
    SetCanvasFrame(nullptr);
    g_GridSettings = GridSettings{};
  }
  CVerraneDoc* Open(int resolution) {
    auto* d = canvastest::OpenScreenDocument(*docs);
    d->SetResolution(resolution);
    d->m_crBackground = RGB(0x20, 0x40, 0x60);
    canvastest::ShowInWindow(canvastest::ViewOf(d), &window);
    return d;
  }
  CUIComponent* Add(int kind, int x, int y, int w, int h) {
    return canvastest::AddComponent(*doc->m_pComponentList, kind, x, y, w, h);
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
  canvastest::RecordingCanvasWindow window{{1000, 700}, 1000};
  canvastest::RecordingCanvasFrame frame;
  canvastest::ProgramDBManager program;
  CDBManager& manager = program.manager;
  std::unique_ptr<CDocTemplate> docs;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;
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
    return canvastest::AddCell(*doc->m_pComponentList, list, UI_BUTTON, x, y, w, h);
  }
  void Select(std::initializer_list<CUIComponent*> components) {
    doc->m_pComponentList->ClearSelection();
    for (CUIComponent* c : components) c->selected = 1;
  }
  std::vector<HistoryRecord> Records() const { return canvastest::HistoryRecords(history); }

 public:
  HistoryDlg history;
};
