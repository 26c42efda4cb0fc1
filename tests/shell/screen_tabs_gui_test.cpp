// Several screens open in the real main window, their tabs clicked with the
// pointer: each tab, shown a first or a later time, brings its own zoom,
// IDs and grid rows, a grid edit lands on the screen shown, and signing out
// or closing with two or three screens open asserts nothing.
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/slider.h>

#include <string>
#include <vector>

#include "appbase/CommandIds.h"
#include "canvas/view/PropertyRowNames.h"
#include "components/UIList.h"
#include "panes/core/PropertyCtrl.h"
#include "panes/gui/PropertiesWnd.h"
#include "shell/core/MainFrame.h"
#include "shell/gui/MainFrameStatusBar.h"
#include "tests/shell/screen_canvas_fixture.h"

namespace {

// wx's assertions fail the test that meets them, where the program would
// show its assertion dialog.
class AssertionsFail {
 public:
  AssertionsFail() : m_before(wxSetAssertHandler(&Fail)) {}
  ~AssertionsFail() { wxSetAssertHandler(m_before); }

 private:
  static void Fail(const wxString& file, int line, const wxString& function, const wxString& condition,
                   const wxString& message) {
    ADD_FAILURE() << "wx assertion " << file << "(" << line << ") \"" << condition << "\" in " << function << ": "
                  << message;
  }
  wxAssertHandler_t m_before;
};

class ScreenTabsGuiTest : public ActiveScreenGuiTest {
 protected:
  void Click(const wxPoint& screen) {
    sim.MouseMove(screen);
    Pump(80);
    sim.MouseClick();
    Pump(300);
  }
  // A click on the tab of the document's page, left of its close button.
  void ClickTab(CVerraneDoc* doc) {
    wxRect tab;
    wxAuiTabCtrl* tabs = TabOf(doc, &tab);
    if (!tabs) {
      ADD_FAILURE() << "no tab";
      return;
    }
    Click(tabs->ClientToScreen(wxPoint(tab.x + 16, tab.y + tab.height / 2)));
  }
  void ClickButton(wxButton* button) { Click(button->GetScreenPosition() + button->GetSize() / 2); }
  // A click on the design point of the document's screen.
  void ClickOn(CVerraneDoc* doc, int x, int y) {
    auto* view = static_cast<CVerraneView*>(doc->GetView());
    const int zoom = doc->m_nZoom;
    const wxPoint start = WindowOf(doc)->GetViewStart();
    Click(WindowOf(doc)->wxWindow::ClientToScreen(wxPoint(view->m_rcCanvas.left + zoom * x / 100 - start.x,
                                                          view->m_rcCanvas.top + zoom * y / 100 - start.y)));
  }
  MainFrameStatusBar* Bar() { return static_cast<MainFrameStatusBar*>(frame->GetStatusBar()); }
  CPropertyCtrl* Rows() { return dynamic_cast<CPropertyCtrl*>(ui.GetPropertyGrid()); }
  std::wstring RowId() { return Rows()->GetPropertyValueText(PropertyRowName(property_rows::kId)); }
  std::wstring ComboText() {
    auto* pane = static_cast<CPropertiesWnd*>(frame->GetPane(pellora::shell::PANE_PROPERTIES));
    CObjectComboBox& combo = pane->GetObjectCombo();
    return combo.GetLBText(combo.GetCurSel());
  }

  wxUIActionSimulator sim;
};

TEST_F(ScreenTabsGuiTest, EveryVisitOfATabShowsItsZoomIdsAndRowsAndTheGridEditsTheScreenShown) {
  AssertionsFail assertions;
  CVerraneDoc* a = OpenScreen(StoreScreen("Main"), L"Main");
  ASSERT_NE(a, nullptr);
  ClickOn(a, 40 + 100, 120 + 30);  // Main's Button
  CUIComponent* button = a->m_pComponentList->GetAt(0);
  ASSERT_EQ(button->selected, 1);
  CVerraneDoc* b = OpenScreen(StoreScreen("Second"), L"Second");
  ASSERT_NE(b, nullptr);
  ClickOn(b, 40 + 100, 300 + 40);  // Second's Label
  CUIComponent* label = b->m_pComponentList->GetAt(1);
  ASSERT_EQ(label->selected, 1);
  for (int i = 0; i < 5; ++i) ClickButton(Bar()->GetZoomOutButton());
  ASSERT_EQ(b->m_nZoom, 50);
  a->SetModifiedFlag(FALSE);
  b->SetModifiedFlag(FALSE);

  struct Visit {
    CVerraneDoc* doc;
    int zoom;
    std::wstring id;
    const char* picture;
  };
  const Visit visits[] = {
      {a, 100, button->ID, "tabs_main_first.png"},
      {b, 50, label->ID, "tabs_second_again.png"},
      {a, 100, button->ID, "tabs_main_again.png"},
  };
  for (const Visit& visit : visits) {
    SCOPED_TRACE(visit.picture);
    ClickTab(visit.doc);
    EXPECT_EQ(frame->GetActivePage()->GetDocument(), visit.doc);
    EXPECT_EQ(Bar()->GetSliderPos(), visit.zoom);
    EXPECT_EQ(Bar()->GetStatusText(2), wxString::Format("%d%%", visit.zoom));
    EXPECT_EQ(ComboText(), visit.id);
    EXPECT_EQ(RowId(), visit.id);
    EXPECT_TRUE(ScreenPixels(frame).image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/" + visit.picture,
                                                   wxBITMAP_TYPE_PNG));
  }
  // "+" steps the shown screen from its own zoom.
  ClickButton(Bar()->GetZoomInButton());
  EXPECT_EQ(a->m_nZoom, 110);
  EXPECT_EQ(b->m_nZoom, 50);
  EXPECT_EQ(Bar()->GetStatusText(2), "110%");

  // The grid's X, committed as the grid commits a typed value, moves the
  // Button of the screen shown; the other screen stays as it was.
  CPropertyData* x = Rows()->FindPropertyByName(PropertyRowName(property_rows::kX));
  ASSERT_NE(x, nullptr);
  ASSERT_TRUE(Rows()->AcceptEditedText(*x, L"10"));
  x->StoreEditedText(L"10");
  Rows()->OnPropertyChanged(x);
  Pump(200);
  EXPECT_EQ(button->x, 10);
  EXPECT_TRUE(a->IsModified());
  EXPECT_EQ(label->x, 40);
  EXPECT_FALSE(b->IsModified());
}

// A List selected on every screen: each page that comes to the front while
// others are removed builds its grid through the table-list job, whose
// dialog lets the remaining canvases paint.
TEST_F(ScreenTabsGuiTest, SigningOutOrClosingWithSeveralScreensAssertsNothing) {
  // The app has a table: the List's grid asks for the tables.
  ASSERT_TRUE(db->SetTemplateCreateDB("People", "Text|Text", app));
  int screensMade = 0;
  enum class End { SignOut, CloseAll };
  struct Case {
    int screens;
    End end;
    const char* what;
  };
  for (const Case& c : {Case{2, End::SignOut, "sign-out, two screens"}, Case{3, End::SignOut, "sign-out, three"},
                        Case{2, End::CloseAll, "closing, two screens"}, Case{3, End::CloseAll, "closing, three"}}) {
    SCOPED_TRACE(c.what);
    if (!db->m_bLoggedIn) {
      // Signed in again after the sign-out, with an app and a version.
      standin::UseStandIn(*db, standIn->apiPort, data.path());
      ASSERT_TRUE(standin::SignUpAndIn(*db, "again")) << db->m_nLastError;
      ASSERT_EQ(db->GetResolutionList(), 1);
      ASSERT_EQ(db->SetProjectCreate("Shop", "d", kResolution), 1) << db->m_nLastError;
      app = db->m_projects.back().projectSeq;
      ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", app, "0.1", "0.1 Version", 0), 1) << db->m_nLastError;
      version = db->m_versions.back().versionSeq;
      ASSERT_TRUE(db->SetTemplateCreateDB("People", "Text|Text", app));
    }
    AssertionsFail assertions;
    std::vector<CVerraneDoc*> docs;
    for (int i = 0; i < c.screens; ++i) {
      // Every screen of a version has a name of its own.
      const std::string name = "S" + std::to_string(++screensMade);
      CVerraneDoc* doc = OpenScreen(StoreScreen(name), std::wstring(name.begin(), name.end()));
      ASSERT_NE(doc, nullptr);
      CUIComponent* list = new CUIList(40, 450, 200, 100);
      ASSERT_TRUE(doc->m_pComponentList->Add(list, FALSE));
      static_cast<CVerraneView*>(doc->GetView())->Invalidate();
      Pump(200);
      ClickOn(doc, 40 + 100, 450 + 50);
      ASSERT_EQ(list->selected, 1);
      doc->SetModifiedFlag(FALSE);
      docs.push_back(doc);
    }
    ClickTab(docs.front());
    ClickTab(docs.back());
    if (c.end == End::SignOut) {
      wxCommandEvent logout(wxEVT_MENU, static_cast<int>(ID_LOGOUT));
      logout.SetEventObject(frame);
      frame->ProcessWindowEvent(logout);
    } else {
      GetFirstDocTemplate()->CloseAllDocuments();
    }
    Pump(500);
    EXPECT_EQ(frame->GetScreenArea()->GetPageCount(), 0u);
    EXPECT_EQ(frame->GetActivePage(), nullptr);
    if (c.end == End::SignOut) EXPECT_EQ(Bar()->GetStatusText(2), "");
  }
}

}  // namespace
