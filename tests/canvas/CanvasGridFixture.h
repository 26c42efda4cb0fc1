// A canvas on an open screen whose properties pane is a recording grid:
// a 480 x 800 screen (38-pixel status bar) of app 7 with its identity, a
// server record of its own with cached images, media, tables and the
// screen's record, and a settings store of its own. For the tests of the
// canvas's property rows and their changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "appbase/DocTemplate.h"
#include "canvas/view/GridSettings.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentClasses.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "panes/core/PropertyCtrl.h"
#include "server/DBManager.h"
#include "tests/support/CanvasTestBed.h"
#include "tests/support/RecordingPropertyWindow.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempSettings.h"

// Every member the rows show set apart from its default, so that a row
// reading the wrong member shows it.
inline void SetEveryMember(CUIComponent* c) {
  c->Text = L"Hello";
  c->x = 15;
  c->y = 25;
  c->width = 120;
  c->height = 60;
  c->Visible = 0;
  c->Enable = 0;
  c->FontSize = 18.9f;
  c->FontColor = 0x123456;
  c->BackgroundMode = 0;
  c->BackgroundColor = 0x0000FF;
  c->HorizontalTextAlign = 2;
  c->VerticalTextAlign = 0;
  c->ImageSeq = 11;
  c->secondImageSeq = 12;
  if (auto* b = GetButtonMembers(c)) b->disableImageSeq = 55;  // not cached
  if (auto* l = GetLabelMembers(c)) {
    l->shadow = 1;
    l->shadowWidth = 4;
    l->shadowColor = 0x00FF00;
  }
  if (auto* t = dynamic_cast<CUIToggleButton*>(c)) t->check = L"1";
  if (auto* t = dynamic_cast<CUICheckBox*>(c)) {
    t->check = L"1";
    t->disabledImageSeq = 12;
  }
  if (auto* t = dynamic_cast<CUIImageButton*>(c)) t->foregroundImageSeq = -1;
  if (auto* t = dynamic_cast<CUIBadgeButton*>(c)) t->badge = L"3";
  if (auto* t = dynamic_cast<CUIBadgeLabel*>(c)) t->badge = L"9+";
  if (auto* t = dynamic_cast<CUISMSButton*>(c)) t->phoneNum = L"010-1";
  if (auto* t = dynamic_cast<CUICallButton*>(c)) t->phoneNum = L"010-2";
  if (auto* t = dynamic_cast<CUIMailButton*>(c)) t->address = L"a@b.c";
  if (auto* t = dynamic_cast<CUITwinkleLabel*>(c)) t->interval = 250;
  if (auto* t = dynamic_cast<CUITextBox*>(c)) {
    t->MultiLine = 1;
    t->password = 1;
    t->InputMode = 2;
    t->autoText = 0;
    t->hint = L"type here";
  }
  if (auto* t = dynamic_cast<CUIImage*>(c)) t->url = L"http://img";
  if (auto* t = dynamic_cast<CUIRoundedImage*>(c)) {
    t->url = L"http://round";
    t->roundRadius = L"8";
  }
  if (auto* t = dynamic_cast<CUIWebPage*>(c)) t->url = L"http://page";
  if (auto* t = dynamic_cast<CUIList*>(c)) {
    t->viewCount = 3;
    t->boardSeq = 40;
    t->count = 12;
  }
  if (auto* t = dynamic_cast<CUIAudio*>(c)) {
    t->AudioSeq = 22;
    t->autoStart = 1;
    t->url = L"http://song";
  }
  if (auto* t = dynamic_cast<CUIVideo*>(c)) t->VideoSeq = 99;
  if (auto* t = dynamic_cast<CUISelectBox*>(c)) t->ImageSeq = 12;  // its own, apart from the base's 11
  if (auto* t = dynamic_cast<CUIPopup*>(c)) {
    t->type = L"2";
    t->title = L"Sure?";
    t->message = L"Really";
    t->buttonText1 = L"Yes";
    t->buttonText2 = L"No";
    t->buttonText3 = L"Later";
  }
}

// The user interface with the properties pane's grid.
struct GridUi : RecordingUi {
  pellora::ui::PropertyGrid* GetPropertyGrid() override { return withGrid ? &grid : nullptr; }
  // What the property changes ask of the other panes.
  void AddImageResource() override { ++imageUploads; }
  // The server jobs (each a modal progress box), run without a window.
  int RunModalJob(pellora::ui::ModalJob& job) override {
    ++jobs;
    return RecordingUi::RunModalJob(job);
  }
  void RenameProjectTreeScreen(int versionSeq, int uiSeq, const std::wstring& name) override {
    renamed.push_back(std::to_wstring(versionSeq) + L"/" + std::to_wstring(uiSeq) + L":" + name);
  }
  CPropertyCtrl grid;
  bool withGrid = true;
  int imageUploads = 0;
  int jobs = 0;
  std::vector<std::wstring> renamed;  // "<version seq>/<ui seq>:<name>"
};

class CanvasGridTest : public TempSettingsTest {
 protected:
  static constexpr int kApp = 7;

  void SetUp() override {
    TempSettingsTest::SetUp();
    docs = canvastest::MakeScreenTemplate();
    doc = canvastest::OpenScreenDocument(*docs);
    doc->SetScreenInfo(0, 70, kApp, 700, 0, L"1.0", L"Home");
    const CVerraneDoc::ScreenSize size = doc->SetResolution(1001);
    doc->m_pComponentList->screenWidth = size.width;
    doc->m_pComponentList->screenHeight = size.height;
    view = canvastest::ViewOf(doc);
    canvastest::ShowInWindow(view, &window);
  }
  void TearDown() override {
    docs.reset();
    g_GridSettings = GridSettings{};
  }

  // A component of the palette's kind, named, on the screen.
  CUIComponent* Add(int kind) {
    CUIComponent* c = CreateComponent(kind, 10, 20, 480, 762);
    doc->m_pComponentList->Add(c, FALSE);
    return c;
  }
  // A cell of the List, named.
  CUIComponent* AddCell(CUIComponent* list, int kind) {
    return canvastest::AttachCell(list, CreateComponent(kind, list->x, list->y, 480, 762), *doc->m_pComponentList);
  }
  // That component alone is selected.
  void Select(CUIComponent* c) {
    doc->m_pComponentList->ClearSelection();
    if (c) c->selected = 1;
  }
  // The rows the canvas builds now, as text.
  std::wstring Rows() {
    view->InitProperty();
    return DumpPropertyRows(ui.grid);
  }
  // Handles the canvas's posted messages as its window would.
  void Drain() {
    while (!window.posted.empty()) {
      const UINT message = window.posted.front();
      window.posted.erase(window.posted.begin());
      view->OnMessage(message);
    }
  }

  GridUi ui;
  RecordingPropertyWindow rows{ui.grid};
  canvastest::RecordingCanvasWindow window{{1000, 1000}};
  canvastest::ProgramDBManager program;
  CDBManager& manager = program.manager;
  std::unique_ptr<CDocTemplate> docs;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;
};
