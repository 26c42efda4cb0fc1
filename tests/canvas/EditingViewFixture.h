// One open 480 x 800 screen (38-pixel status bar) on a canvas view with a
// recording window, frame, clipboard and history: what the editing tests
// of the canvas share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "canvas/view/GridSettings.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "server/DBManager.h"
#include "tests/support/CanvasTestBed.h"
#include "tests/support/EditingCanvasWindow.h"
#include "tests/support/RecordingUi.h"

// A frame without a zoom slider, whose Save App the tests count.
struct EditingFrame : canvastest::RecordingCanvasFrame {
  EditingFrame() { hasSlider = false; }
};

class EditingViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_nDeviceSkin = 0;
    SetCanvasFrame(&frame);
    SetHistoryDlg(&history);
    docs = canvastest::MakeScreenTemplate();
    doc = Open();
    view = canvastest::ViewOf(doc);
  }
  void TearDown() override {
    docs.reset();
    SetHistoryDlg(nullptr);
    SetCanvasFrame(nullptr);
    g_GridSettings = GridSettings{};
  }
  CVerraneDoc* Open() {
    auto* d = canvastest::OpenScreenDocument(*docs);
    d->SetResolution(1001);
    d->m_nProjectSeq = 1;
    d->m_nVersionSeq = 2;
    d->m_nUISeq = 3 + static_cast<int>(++m_opened);
    canvastest::ShowInWindow(canvastest::ViewOf(d), &window);
    return d;
  }
  CUIComponent* Add(int kind, int x, int y, int w, int h, CVerraneDoc* to = nullptr) {
    return canvastest::AddComponent(*(to ? to : doc)->m_pComponentList, kind, x, y, w, h);
  }
  // A cell of the list at (x, y), inside the list.
  CUIComponent* AddCell(CUIComponent* list, int kind, int x, int y, int w, int h) {
    return canvastest::AddCell(*doc->m_pComponentList, list, kind, x, y, w, h);
  }
  CUIComponentList& List(CVerraneDoc* of = nullptr) { return *(of ? of : doc)->m_pComponentList; }
  std::vector<HistoryRecord> Records() { return canvastest::HistoryRecords(history); }

  RecordingUi ui;
  EditingWindow window;
  EditingFrame frame;
  HistoryDlg history;
  canvastest::ProgramDBManager program;
  CDBManager& manager = program.manager;
  std::unique_ptr<CDocTemplate> docs;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;

 private:
  size_t m_opened = 0;
};
