// The real main window with a stand-in of its own, signed in with an app
// and a version, in which stored screens are opened as the apps tree opens
// them; the screen's pixels read back from the X server.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/uiaction.h>
#include <gdk/gdk.h>
#include <chrono>
#include <thread>
#include "appbase/DocTemplate.h"
#include "appbase/ShellUtilities.h"
#include "canvas/gui/HistoryDialog.h"
#include "canvas/gui/VerraneCanvasWindow.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "document/DocumentUi.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "panes/core/ObjectComboBox.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "shell/gui/LeftControlFilter.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/shell/app_support.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempSettings.h"
#include "tests/support/WxTestApp.h"
#include "works/RecordWorks.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"

namespace {

constexpr int kResolution = 1002;  // the stand-in's 480 x 800 Android device, bar 38
constexpr COLORREF kScreenColor = RGB(0x30, 0x60, 0x90);

void Pump(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The app panel offers the app's device.
struct AppPanel : DocumentUi {
  int GetSelectedResolution() override { return kResolution; }
};

// The screen's colours as the X server shows them.
struct ScreenPixels {
  explicit ScreenPixels(wxWindow* window)
      : ScreenPixels(wxRect(window->GetScreenPosition(), window->GetClientSize())) {}
  // Any part of the screen; At takes points relative to its corner.
  explicit ScreenPixels(const wxRect& part) : origin(part.GetPosition()) {
    const wxSize size = part.GetSize();
    // Straight from the X server's root window.
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), origin.x, origin.y, size.x, size.y);
    image.Create(size.x, size.y);
    if (!pixbuf) return;
    const int stride = gdk_pixbuf_get_rowstride(pixbuf), channels = gdk_pixbuf_get_n_channels(pixbuf);
    const guchar* data = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x) {
        const guchar* p = data + y * stride + x * channels;
        image.SetRGB(x, y, p[0], p[1], p[2]);
      }
    g_object_unref(pixbuf);
  }
  // 0xRRGGBB at a client point.
  unsigned At(int x, int y) const {
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) return 0xFFFFFFFFu;
    return (image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) | image.GetBlue(x, y);
  }
  wxPoint origin;
  wxImage image;
};

class ScreenCanvasGuiTest : public TempSettingsTest {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_shell_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    TempSettingsTest::SetUp();
    standIn = std::make_unique<OwnStandIn>(rows.WriteFile("rows", ""));
    ASSERT_GT(standIn->apiPort, 0);
    pellora::ui::SetUserInterface(&ui);
    AddDocTemplate(std::make_unique<CDocTemplate>(
        130, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); }));

    db = g_pDBManager;
    ASSERT_NE(db, nullptr);
    standin::UseStandIn(*db, standIn->apiPort, data.path());

    frame = new PelloraMainFrame();
    ASSERT_TRUE(frame->CreateFrame());
    // After the frame: its apps pane installs its own app panel.
    SetDocumentUi(&panel);
    frame->SetSize(20, 20, 1500, 1100);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    for (int i = 0; i < 100 && !frame->IsShownOnScreen(); ++i) Pump(20);
    Pump(300);

    ASSERT_TRUE(standin::SignUpAndIn(*db, "c")) << db->m_nLastError;
    ASSERT_EQ(db->GetResolutionList(), 1);
    ASSERT_EQ(db->SetProjectCreate("Shop", "d", kResolution), 1) << db->m_nLastError;
    app = db->m_projects.back().projectSeq;
    ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", app, "0.1", "0.1 Version", 0), 1) << db->m_nLastError;
    version = db->m_versions.back().versionSeq;
  }
  void TearDown() override {
    RemoveLeftControlFilter();
    RemoveAllDocTemplates();
    if (frame) {
      frame->Destroy();
      Pump(100);
    }
    SetDocumentUi(nullptr);
    pellora::ui::SetUserInterface(nullptr);
    if (db) db->Close();
  }

  // A stored screen: the background colour, a Button and a red Label.
  int StoreScreen(const std::string& name) {
    EXPECT_EQ(db->SetUICreate("V", name, "", 0, 0, app, version), 1);
    const int ui = db->m_uis.back().uiSeq;
    CScreenData screen;
    screen.m_nWidth = 480;
    screen.m_nHeight = 800;
    screen.m_crBackground = kScreenColor;
    screen.m_pComponentList = new CUIComponentList;
    CUIComponent* button = CreateComponent(UI_BUTTON, 40, 120, 480, 762);
    button->width = 200;
    button->height = 60;
    button->Text = L"Go";
    screen.m_pComponentList->Add(button, FALSE);
    CUIComponent* label = CreateComponent(UI_LABEL, 40, 300, 200, 80);
    label->width = 200;
    label->height = 80;
    label->BackgroundMode = 0;
    label->BackgroundColor = RGB(255, 0, 0);
    label->Text.clear();
    screen.m_pComponentList->Add(label, FALSE);
    CParser parser;
    EXPECT_EQ(RecordWorks(*db).SaveXML(app, version, ui, kResolution, parser.SaveXml(&screen)), 1);
    return ui;
  }

  // What the apps tree does for a screen it opens.
  CVerraneDoc* OpenScreen(int ui, const std::wstring& name) {
    auto* doc = static_cast<CVerraneDoc*>(GetFirstDocTemplate()->OpenDocumentFile());
    if (!doc) return nullptr;
    doc->SetScreenInfo(0, version, app, ui, static_cast<int>(db->m_uis.size()) - 1, L"0.1", name);
    doc->SetResolution(kResolution);
    doc->UpdateTitle();
    EXPECT_TRUE(doc->LoadXml());
    auto* view = static_cast<CVerraneView*>(doc->GetView());
    view->SetFullScreen(doc->m_bFullScreen);
    view->RecalcLayout();
    view->Invalidate();
    Pump(300);
    return doc;
  }
  static VerraneCanvasWindow* WindowOf(CVerraneDoc* doc) {
    return static_cast<VerraneCanvasWindow*>(static_cast<CVerraneView*>(doc->GetView())->GetWindow());
  }
  // The tab control that shows the document's tab, with the tab's
  // rectangle in its client; null when none does.
  wxAuiTabCtrl* TabOf(CVerraneDoc* doc, wxRect* tab) {
    wxWindow* page = WindowOf(doc)->GetParent();
    for (wxWindow* child : frame->GetScreenArea()->GetChildren()) {
      auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child);
      const int index = tabs ? tabs->GetIdxFromWindow(page) : wxNOT_FOUND;
      if (index == wxNOT_FOUND) continue;
      *tab = tabs->GetPage(static_cast<size_t>(index)).rect;
      return tabs;
    }
    return nullptr;
  }
  // Main opened with the left-hand keys tracked, as the program does (the
  // tracking ends with the test); its canvas window, null when it failed.
  VerraneCanvasWindow* OpenMainWithLeftKeys(CVerraneDoc** doc) {
    InstallLeftControlFilter();
    *doc = OpenScreen(StoreScreen("Main"), L"Main");
    return *doc ? WindowOf(*doc) : nullptr;
  }

  TempFolder rows, data;
  std::unique_ptr<OwnStandIn> standIn;
  WxUserInterface ui;
  AppPanel panel;
  CDBManager* db = nullptr;
  PelloraMainFrame* frame = nullptr;
  int app = 0, version = 0;
};

// As the application: the active page's canvas is the active canvas (the
// object combo follows it).
class ActiveScreenGuiTest : public ScreenCanvasGuiTest {
 protected:
  void SetUp() override {
    ScreenCanvasGuiTest::SetUp();
    SetActiveCanvasSource([] { return static_cast<ActiveCanvas*>(GetActiveVerraneView()); });
  }
  void TearDown() override {
    SetActiveCanvasSource(nullptr);
    ScreenCanvasGuiTest::TearDown();
  }
};

}  // namespace
