// Components travel between two running designers through the X clipboard:
// a second instance of this test program (in its helper mode) copies a
// List with two cells and stays up, owning the clipboard, while this one
// pastes. The in-place editor opens as a real text control over the
// component in a canvas window.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <fstream>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "appbase/DocTemplate.h"
#include "canvas/gui/VerraneCanvasWindow.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "server/DBManager.h"
#include "shell/gui/LeftControlFilter.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/support/CanvasTestBed.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GtkComplaints.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowManagerSession.h"
#include "tests/support/WxTestApp.h"

namespace {

constexpr const char* kHelperEnv = "PELLORA_CLIPBOARD_HELPER";

// The program's own clipboard and windows, without a main window to hold
// the documents: the test gives the canvas its window.
struct CanvasOnlyUi : WxUserInterface {
  bool OpenDocumentWindow(CDocument&, CView*) override { return true; }
  void CloseDocumentWindow(CDocument&) override {}
  CVerraneView* GetActiveVerraneView() override { return nullptr; }
};

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

class ComponentClipboardGui : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_shell_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    pellora::ui::SetUserInterface(&ui);
    docs = canvastest::MakeScreenTemplate();
    doc = canvastest::OpenScreenDocument(*docs);
    doc->SetResolution(1001);
    view = canvastest::ViewOf(doc);
    SetHistoryDlg(&history);
  }
  void TearDown() override {
    if (frame) {
      frame->Destroy();
      PumpWxEvents(100);
    }
    docs.reset();
    SetHistoryDlg(nullptr);
    pellora::ui::SetUserInterface(nullptr);
  }
  // The canvas in a window of its own on the screen.
  void ShowCanvas() {
    frame = new wxFrame(nullptr, wxID_ANY, "Canvas", wxPoint(10, 10), wxSize(1000, 900));
    auto* page = new wxPanel(frame);
    page->SetSize(frame->GetClientSize());
    canvas = new VerraneCanvasWindow(page, view);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(canvas, 1, wxEXPAND);
    page->SetSizer(sizer);
    frame->Show();
    for (int i = 0; i < 100 && !frame->IsShownOnScreen(); ++i) PumpWxEvents(20);
    page->Layout();
    view->UpdateDeviceSize();
    view->RecalcLayout();
    PumpWxEvents(200);
  }
  void Repaint() {
    canvas->Refresh(false);
    canvas->Update();
    PumpWxEvents(200);
  }
  // The window as shown, the open editor drawn over the canvas.
  bool SavePictureWithEditor(wxTextCtrl* editor, const std::string& name) {
    Repaint();
    editor->Refresh();
    editor->Update();
    PumpWxEvents(100);
    return SaveScreenPicture(frame, std::string(PELLORA_BUILD_DIR) + "/" + name);
  }
  CUIComponent* Add(int kind, int x, int y, int w, int h) {
    return canvastest::AddComponent(*doc->m_pComponentList, kind, x, y, w, h);
  }

  CanvasOnlyUi ui;
  canvastest::ProgramDBManager program;
  HistoryDlg history;
  std::unique_ptr<CDocTemplate> docs;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;
  wxFrame* frame = nullptr;
  VerraneCanvasWindow* canvas = nullptr;
};

// The helper mode: copies a List with two cells, tells the test through
// the ready file, and serves the clipboard until the test ends it.
TEST_F(ComponentClipboardGui, HelperCopiesAListAndStaysUp) {
  const char* ready = std::getenv(kHelperEnv);
  if (!ready) GTEST_SKIP() << "run by PasteFromAnotherDesigner";
  CUIComponent* list = Add(UI_LIST, 30, 60, 300, 150);
  for (int i = 0; i < 2; ++i) {
    CUIComponent* cell =
        canvastest::AttachCell(list, CreateComponent(UI_LABEL, 40 + 100 * i, 70, 480, 762), *doc->m_pComponentList);
    cell->Text = L"셀 " + std::to_wstring(i);
  }
  list->selected = 1;
  ASSERT_TRUE(view->CopyToClipboard());
  PumpWxEvents(100);
  std::ofstream(ready) << "ready\n";
  // Ended by the test; never longer than a minute.
  for (int i = 0; i < 600; ++i) PumpWxEvents(100);
}

TEST_F(ComponentClipboardGui, PasteFromAnotherDesigner) {
  if (std::getenv(kHelperEnv)) GTEST_SKIP();
  TempFolder folder;
  const std::string ready = folder.path() + "/ready";
  // Ended when the test ends, whichever way it ends.
  ChildProcess helper;
  ASSERT_TRUE(helper.Start({"/proc/self/exe", "--gtest_filter=ComponentClipboardGui.HelperCopiesAListAndStaysUp"},
                           {std::string(kHelperEnv) + "=" + ready}));
  // A loaded machine starts the sanitized helper slowly.
  for (int i = 0; i < 1200 && !Exists(ready) && helper.Running(); ++i) PumpWxEvents(50);
  ASSERT_TRUE(Exists(ready)) << "the helper designer did not copy";

  ShowCanvas();
  Add(UI_BUTTON, 0, 400, 80, 30);
  const std::vector<std::string> names = ui.ListClipboardFormats();
  for (const char* name : {"CF_UICOMPONENT 0", "CF_UICOMPONENT 1", "CF_UICOMPONENT 2"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  view->PasteBesideOriginals();
  PumpWxEvents(200);

  // The helper is still up: the clipboard was its own.
  EXPECT_TRUE(helper.Running()) << helper.Describe();

  ASSERT_EQ(doc->m_pComponentList->GetCount(), 2);
  const CUIComponent* pasted = doc->m_pComponentList->GetAt(1);
  EXPECT_EQ(pasted->type, UI_LIST);
  EXPECT_EQ((std::pair{pasted->x, pasted->y}), (std::pair{40, 70}));
  ASSERT_EQ(pasted->children.size(), 2u);
  EXPECT_EQ((std::pair{pasted->children[1]->x, pasted->children[1]->y}), (std::pair{150, 80}));
  EXPECT_EQ(pasted->children[1]->parent, pasted);
  Repaint();
  EXPECT_TRUE(SaveScreenPicture(frame, std::string(PELLORA_BUILD_DIR) + "/component_clipboard_paste.png"));
}

TEST_F(ComponentClipboardGui, CopyAndPasteInOneDesignerAndDeleteEmpties) {
  if (std::getenv(kHelperEnv)) GTEST_SKIP();
  ShowCanvas();
  CUIComponent* button = Add(UI_BUTTON, 20, 40, 80, 30);
  button->selected = 1;
  ASSERT_TRUE(view->CopyToClipboard());
  PumpWxEvents(100);
  view->PasteBesideOriginals();
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 2);
  EXPECT_EQ((std::pair{doc->m_pComponentList->GetAt(1)->x, doc->m_pComponentList->GetAt(1)->y}),
            (std::pair{30, 50}));
  // Deleting components empties the clipboard: nothing more to paste.
  doc->m_pComponentList->DeleteSelected();
  PumpWxEvents(100);
  view->PasteBesideOriginals();
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 1);
}

TEST_F(ComponentClipboardGui, TheEditorCoversTheButtonAndTakesTyping) {
  if (std::getenv(kHelperEnv)) GTEST_SKIP();
  ShowCanvas();
  CUIComponent* button = Add(UI_BUTTON, 40, 100, 120, 40);
  button->Text = L"Old";
  button->selected = 1;
  view->BeginTextEdit();
  PumpWxEvents(200);
  auto* editor = dynamic_cast<wxTextCtrl*>(canvas->FindWindow(25008));
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->IsShown());
  EXPECT_EQ(editor->GetValue(), "Old");
  const double z = doc->m_nZoom / 100.0;
  EXPECT_EQ(editor->GetPosition(), wxPoint(view->m_rcCanvas.left + static_cast<int>(z * 40) - view->m_nScrollX,
                                           view->m_rcCanvas.top + static_cast<int>(z * 100) - view->m_nScrollY));
  EXPECT_EQ(editor->GetSize(), wxSize(static_cast<int>(z * 120), static_cast<int>(z * 40)));

  // The whole text is selected: typing replaces it.
  wxUIActionSimulator sim;
  sim.Text("New");
  PumpWxEvents(300);
  EXPECT_EQ(editor->GetValue(), "New");
  EXPECT_TRUE(SavePictureWithEditor(editor, "canvas_text_editor.png"));
  view->EndTextEdit();
  PumpWxEvents(100);
  EXPECT_FALSE(editor->IsShown());
  EXPECT_EQ(button->Text, L"New");

  // A click elsewhere takes the focus: the typing is dropped.
  view->BeginTextEdit();
  PumpWxEvents(100);
  sim.Text("Gone");
  PumpWxEvents(200);
  canvas->SetFocus();
  PumpWxEvents(300);
  EXPECT_FALSE(editor->IsShown());
  EXPECT_EQ(button->Text, L"New");
}

// F2 and the typing right after it, at a typist's pace and before the
// program has looked at any of it: every key reaches the editor in order,
// on the first opening (the editor made) and on later ones (the editor
// brought back into the canvas), at 100 % and at 30 % (an editor smaller
// than a scroll bar), and GTK does not complain.
TEST_F(ComponentClipboardGui, KeysTypedAtOnceAfterF2ReachTheEditor) {
  if (std::getenv(kHelperEnv)) GTEST_SKIP();
  GtkComplaints complaints;
  // Managed once shown: a frame mapped under the manager is laid out at
  // 2 x 1 for a moment, too small for the canvas's scroll bars.
  ShowCanvas();
  WindowManagerSession manager([] { PumpWxEvents(20); });
  ASSERT_TRUE(manager.IsRunning()) << "openbox is needed (tools/setup.sh installs it)";
  frame->Raise();
  PumpWxEvents(300);
  CUIComponent* label = Add(UI_LABEL, 40, 300, 150, 35);
  label->selected = 1;
  wxUIActionSimulator sim;
  const struct {
    const char* text;
    int zoom;
  } openings[] = {{"xyz", 100}, {"Quick", 100}, {"abc", 30}, {"x1y2", 30}, {"zzz", 100}};
  for (const auto& [text, zoom] : openings) {
    SCOPED_TRACE(text);
    doc->m_nZoom = zoom;
    view->RecalcLayout();
    canvas->SetFocus();
    PumpWxEvents(200);
    ASSERT_FALSE(view->IsTextEditing());
    // The keys are all on their way before the F2 is handled.
    sim.Char(WXK_F2);
    for (const char* c = text; *c; ++c) {
      std::this_thread::sleep_for(std::chrono::milliseconds(12));
      sim.Text(std::string(1, *c).c_str());
    }
    // Left open a moment, as a hand does, before Enter writes it.
    PumpWxEvents(300);
    auto* editor = dynamic_cast<wxTextCtrl*>(canvas->FindWindow(25008));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetValue(), text);
    sim.Char(WXK_RETURN);
    PumpWxEvents(400);
    EXPECT_FALSE(view->IsTextEditing());
    EXPECT_EQ(label->Text, wxString(text).ToStdWstring());
  }
  // Open once more with typing pending, for the picture.
  canvas->SetFocus();
  PumpWxEvents(200);
  sim.Char(WXK_F2);
  sim.Text("Seen");
  PumpWxEvents(400);
  auto* editor = dynamic_cast<wxTextCtrl*>(canvas->FindWindow(25008));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetValue(), "Seen");
  EXPECT_TRUE(SavePictureWithEditor(editor, "canvas_editor_typed_at_once.png"));
  sim.Char(WXK_ESCAPE);
  PumpWxEvents(300);
  EXPECT_EQ(label->Text, L"zzz");
  for (const std::string& line : complaints.Lines()) ADD_FAILURE() << line;
}

// Real keys while the editor is open: the canvas's copy and paste keys act
// on the editor's text, Enter writes it to the Label the editor was opened
// on, and once it closes the canvas's Ctrl+V pastes again.
TEST_F(ComponentClipboardGui, KeysTypedInTheEditorStayInTheEditor) {
  if (std::getenv(kHelperEnv)) GTEST_SKIP();
  InstallLeftControlFilter();
  struct Filter {
    ~Filter() { RemoveLeftControlFilter(); }
  } filter;
  ShowCanvas();
  CUIComponent* button = Add(UI_BUTTON, 40, 100, 120, 40);
  CUIComponent* label = Add(UI_LABEL, 40, 300, 160, 40);
  label->Text = L"Old";
  button->selected = 1;
  ASSERT_TRUE(view->CopyToClipboard());
  button->selected = 0;
  label->selected = 1;
  doc->HasUITemplateChanged();
  doc->SetModifiedFlag(FALSE);
  canvas->SetFocus();
  PumpWxEvents(200);

  wxUIActionSimulator sim;
  sim.Char(WXK_F2);
  PumpWxEvents(300);
  auto* editor = dynamic_cast<wxTextCtrl*>(canvas->FindWindow(25008));
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->IsShown());
  sim.Text("New");
  sim.Char('v', wxMOD_CONTROL);  // the Button on the clipboard is no text
  PumpWxEvents(300);
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 2) << "nothing pasted onto the screen";
  EXPECT_EQ(editor->GetValue(), "New");
  sim.Char(WXK_RETURN);
  PumpWxEvents(300);
  EXPECT_FALSE(editor->IsShown());
  EXPECT_EQ(label->Text, L"New");
  EXPECT_EQ(button->Text, L"Button1");
  EXPECT_TRUE(doc->IsModified());

  // Plain text on the clipboard goes into the editor.
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject("Pasted"));
  wxTheClipboard->Close();
  canvas->SetFocus();
  PumpWxEvents(200);
  sim.Char(WXK_F2);
  PumpWxEvents(300);
  ASSERT_TRUE(editor->IsShown());
  sim.Char('v', wxMOD_CONTROL);
  PumpWxEvents(300);
  EXPECT_EQ(editor->GetValue(), "Pasted") << "the selected text replaced";
  EXPECT_TRUE(SavePictureWithEditor(editor, "canvas_editor_paste.png"));
  sim.Char(WXK_RETURN);
  PumpWxEvents(300);
  EXPECT_EQ(label->Text, L"Pasted");
  EXPECT_EQ(label->selected, 1);
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 2);

  // Closed: the canvas's own Ctrl+V is back.
  ASSERT_TRUE(view->CopyToClipboard());
  canvas->SetFocus();
  PumpWxEvents(200);
  sim.Char('v', wxMOD_CONTROL);
  PumpWxEvents(300);
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 3);
}

}  // namespace
