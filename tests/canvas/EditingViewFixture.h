// One open 480 x 800 screen (38-pixel status bar) on a canvas view with a
// recording window, frame, clipboard and history: what the editing tests
// of the canvas share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "canvas/GridSettings.h"
#include "canvas/HistoryDlg.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"

struct RecordingTextEditor : CanvasTextEditor {
  void SetText(const std::wstring& t) override { text = t; }
  std::wstring GetText() const override { return text; }
  void Show(const pellora::gfx::Rect& r) override {
    rect = r;
    shown = true;
  }
  void Hide() override { shown = false; }
  bool IsShown() const override { return shown; }
  void FocusAndSelectAll() override { ++focused; }
  std::wstring text;
  pellora::gfx::Rect rect;
  bool shown = false;
  int focused = 0;
};

struct EditingWindow : CanvasWindow {
  void Invalidate(bool) override { ++invalidates; }
  void SetScrollSizes(int, int) override {}
  pellora::gfx::Point GetScrollPosition() const override { return scroll; }
  bool GetParentClientSize(int* w, int* h) const override {
    *w = 1000;
    *h = 700;
    return true;
  }
  void SetCursor(CanvasCursor) override {}
  void SetFocus() override { ++focuses; }
  pellora::gfx::Point ScreenToClient(pellora::gfx::Point p) const override { return p; }
  pellora::gfx::Point ClientToScreen(pellora::gfx::Point p) const override { return p; }
  bool TrackPopupMenu(const pellora::ui::Menu&, int, int) override { return true; }
  void PostMessage(UINT) override {}
  CanvasTextEditor* CreateTextEditor(int id) override {
    editorId = id;
    ++editorsMade;
    return &editor;
  }
  int invalidates = 0, focuses = 0, editorId = 0, editorsMade = 0;
  pellora::gfx::Point scroll;
  RecordingTextEditor editor;
};

struct EditingFrame : CanvasFrame {
  BOOL ZoomByWheel(int) override { return TRUE; }
  void SetZoomSlider(int) override {}
  void OnZoom() override {}
  void SetZoomText(const std::wstring&) override {}
  CDocument* GetActiveDocument() override { return nullptr; }
  void OnRibbonSave() override { ++saves; }
  int saves = 0;
};

class EditingViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_nDeviceSkin = 0;
    SetCanvasFrame(&frame);
    SetHistoryDlg(&history);
    m_previousManager = g_pDBManager;
    g_pDBManager = &manager;
    manager.m_resolutions.push_back(DBResolutionInfo{1001, 480, 800, 38, "Phone"});
    docs = std::make_unique<CDocTemplate>(
        130, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); });
    doc = Open();
    view = static_cast<CVerraneView*>(doc->GetView());
  }
  void TearDown() override {
    docs.reset();
    g_pDBManager = m_previousManager;
    SetHistoryDlg(nullptr);
    SetCanvasFrame(nullptr);
    g_GridSettings = GridSettings{};
  }
  CVerraneDoc* Open() {
    auto* d = static_cast<CVerraneDoc*>(docs->OpenDocumentFile());
    d->SetResolution(1001);
    d->m_nProjectSeq = 1;
    d->m_nVersionSeq = 2;
    d->m_nUISeq = 3 + static_cast<int>(++m_opened);
    auto* v = static_cast<CVerraneView*>(d->GetView());
    v->SetWindow(&window);
    v->UpdateDeviceSize();
    v->RecalcLayout();
    return d;
  }
  CUIComponent* Add(int kind, int x, int y, int w, int h, CVerraneDoc* to = nullptr) {
    CUIComponent* c = CreateComponent(kind, x, y, 480, 762);
    c->width = w;
    c->height = h;
    (to ? to : doc)->m_pComponentList->Add(c, FALSE);
    return c;
  }
  // A cell of the list at (x, y), inside the list.
  CUIComponent* AddCell(CUIComponent* list, int kind, int x, int y, int w, int h) {
    CUIComponent* cell = CreateComponent(kind, x, y, 480, 762);
    cell->width = w;
    cell->height = h;
    list->Add(cell, FALSE, doc->m_pComponentList);
    list->hasChildren = 1;
    cell->parent = list;
    return cell;
  }
  CUIComponentList& List(CVerraneDoc* of = nullptr) { return *(of ? of : doc)->m_pComponentList; }
  std::vector<HistoryRecord> Records() {
    std::vector<HistoryRecord> all;
    for (int i = 0; i < history.m_listScreens.GetCount(); ++i)
      for (const HistoryRecord& r : history.m_listScreens.GetItemData(i)->records) all.push_back(r);
    return all;
  }

  RecordingUi ui;
  EditingWindow window;
  EditingFrame frame;
  HistoryDlg history;
  CDBManager manager;
  std::unique_ptr<CDocTemplate> docs;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;

 private:
  CDBManager* m_previousManager = nullptr;
  size_t m_opened = 0;
};
