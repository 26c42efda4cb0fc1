// The rename question in the program's own message box under a display:
// a new ID typed into the properties pane's ID row with Enter, and a
// second Return as the question comes up. It answers No: the button keeps
// its ID and the work the question named stays. A picture of the question
// is written to the build folder.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "canvas/view/PropertyRowNames.h"
#include "panes/gui/PropertiesWnd.h"
#include "server/DBManager.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/support/CanvasOnPane.h"
#include "tests/support/PaneRowTyping.h"
#include "tests/support/ShownMessageBox.h"
#include "tests/support/WindowManagerSession.h"
#include "tests/support/WxTestApp.h"
#include "works/RecordWorks.h"
#include "works/WorkRecord.h"

namespace {

// The program's user interface, with the test's pane as the properties
// pane; it keeps what each box was asked with and answered.
struct PaneWxUi : WxUserInterface {
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) override {
    styles.push_back(style);
    const int answer = WxUserInterface::MessageBox(text, caption, style);
    answers.push_back(answer);
    return answer;
  }
  pellora::ui::PropertyGrid* GetPropertyGrid() override { return grid; }
  CPropertyCtrl* grid = nullptr;
  std::vector<UINT> styles;
  std::vector<int> answers;
};

WorkRecord ClickWork(const CVerraneDoc& doc, int seq, const std::wstring& name, const std::wstring& id) {
  WorkRecord w;
  w.projectSeq = doc.m_nProjectSeq, w.versionSeq = doc.m_nVersionSeq, w.uiSeq = doc.m_nUISeq;
  w.seq = seq, w.name = name, w.uiType = UI_BUTTON, w.componentId = id;
  return w;
}

class RenameQuestionGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_shell_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    previousRecord = g_pDBManager;
    g_pDBManager = &record;
    frame = new wxFrame(nullptr, wxID_ANY, wxS("Properties"), wxPoint(0, 0), wxSize(360, 720));
    pane = new CPropertiesWnd(frame);
    frame->Show();
    frame->Raise();
    wxTheApp->SetTopWindow(frame);
    PumpWxEvents(300);
  }
  void TearDown() override {
    frame->Destroy();
    PumpWxEvents(50);
    g_pDBManager = previousRecord;
  }

  CDBManager record;
  CDBManager* previousRecord = nullptr;
  wxFrame* frame = nullptr;
  CPropertiesWnd* pane = nullptr;
  wxUIActionSimulator sim;
};

// Button1 has its click work "tap"; the deleted OkButton's click work
// "buy" is still the screen's. Typing OkButton asks whether tap replaces
// buy, and the Return that follows the row's Enter keeps buy.
TEST_F(RenameQuestionGuiTest, AReturnRightAfterTheIdRowsEnterAnswersNoAndKeepsTheWork) {
  WindowManagerSession manager([] { PumpWxEvents(20); });
  ASSERT_TRUE(manager.IsRunning()) << "keys need a window manager to give the focus";
  CanvasOnPane screen(pane->GetPropertyCtrl());
  ASSERT_NE(screen.view, nullptr);
  PaneWxUi ui;
  ui.grid = &pane->GetPropertyCtrl();
  pellora::ui::SetUserInterface(&ui);
  CUIComponent* button = screen.AddSelected(UI_BUTTON);
  ASSERT_EQ(button->ID, L"Button1");
  WorksOf(record).clear();
  RecordWorks(record).AddWork(ClickWork(*screen.doc, 0, L"tap", L"Button1"));
  RecordWorks(record).AddWork(ClickWork(*screen.doc, 1, L"buy", L"OkButton"));
  // No service here: the app's pictures were asked for once and not given,
  // so the rows leave them out without a word.
  record.m_resourceListsFailedOf = screen.doc->m_nProjectSeq;
  screen.view->InitProperty();
  PumpWxEvents(100);

  // Inside the question's own loop: once it holds the keyboard, its
  // picture and a Return; a box that never gets it is closed unanswered.
  bool pictured = false, returned = false, closedUnanswered = false;
  const auto start = std::chrono::steady_clock::now();
  wxTimer watch;
  watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    GtkWidget* box = ShownMessageBox();
    if (!box) return;
    if (!returned && gtk_window_is_active(GTK_WINDOW(box))) {
      PumpWxEvents(200);  // drawn
      pictured = SaveWindowPicture(box, std::string(PELLORA_BUILD_DIR) + "/rename_question_return.png");
      returned = true;
      sim.Char(WXK_RETURN);
      return;
    }
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
      closedUnanswered = true;
      gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
    }
  });
  watch.Start(100);

  TypeIntoPaneRow(*pane, PropertyRowName(property_rows::kId), "OkButton", sim);
  for (int i = 0; i < 300 && ui.answers.empty(); ++i) PumpWxEvents(20);
  PumpWxEvents(200);  // the rows rebuilt
  watch.Stop();

  ASSERT_EQ(ui.answers.size(), 1u) << "one question";
  EXPECT_FALSE(closedUnanswered) << "the question never had the keyboard";
  EXPECT_TRUE(returned && pictured);
  EXPECT_EQ(ui.styles[0] & pellora::ui::MB_DEFBUTTON2, pellora::ui::MB_DEFBUTTON2);
  EXPECT_EQ(ui.answers[0], pellora::ui::IDNO) << "Return answers No";
  EXPECT_EQ(button->ID, L"Button1");
  std::vector<std::pair<std::wstring, std::wstring>> live;
  for (const WorkRecord& w : WorksOf(record))
    if (w.seq != -1) live.emplace_back(w.name, w.componentId);
  const std::vector<std::pair<std::wstring, std::wstring>> kept = {{L"tap", L"Button1"}, {L"buy", L"OkButton"}};
  EXPECT_EQ(live, kept);
  EXPECT_EQ(pane->GetPropertyCtrl().GetPropertyValueText(PropertyRowName(property_rows::kId)), L"Button1");
  pellora::ui::SetUserInterface(&screen.ui);
  WorksOf(record).clear();
}

}  // namespace
