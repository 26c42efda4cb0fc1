// The designer from start to a saved screen, as a user gets there: the
// program's own application object starts in this process against a
// private stand-in (where start-up puts the development servers), and the
// mouse and keys do the rest: sign in as demo, open "Main", drag a Button
// out of the palette, type its text into the grid, drag the logo from the
// resource tree onto empty canvas and save. The stored screen is read back
// with a request of the test's own, and the reopened page draws both.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "appbase/ShellUtilities.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "document/VerraneDoc.h"
#include "panes/core/PaletteItems.h"
#include "panes/gui/ComponentWndWx.h"
#include "panes/gui/ProjectWndWx.h"
#include "panes/gui/PropertiesWnd.h"
#include "panes/gui/ResourceWndWx.h"
#include "panes/gui/WxPropertyGrid.h"
#include "server/DBConnection.h"
#include "server/DBManager.h"
#include "shell/core/FrameCommands.h"
#include "shell/gui/MainFrameRibbon.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/PelloraApp.h"
#include "tests/shell/app_support.h"
#include "tests/shell/gtk_window_support.h"
#include "tests/shell/service_gui_support.h"
#include "tests/support/WxTestApp.h"

namespace {

// The program's application, its main window made where the development
// servers were chosen, at the private stand-in's ports.
class StandInPelloraApp : public PelloraApp {
 public:
  static const OwnStandIn* service;
  bool CreateMainWindow() override {
    PointAtStandIn(*service);
    return PelloraApp::CreateMainWindow();
  }
};
const OwnStandIn* StandInPelloraApp::service = nullptr;

const wchar_t kTypedText[] = L"Saved and drawn again";

// The button of a message dialog whose label reads label (its mnemonic
// mark aside), or null.
struct ButtonSearch {
  std::string label;
  GtkWidget* found = nullptr;
};
void SearchButton(GtkWidget* widget, gpointer data) {
  auto* search = static_cast<ButtonSearch*>(data);
  if (search->found) return;
  if (GTK_IS_BUTTON(widget)) {
    const gchar* raw = gtk_button_get_label(GTK_BUTTON(widget));
    std::string text = raw ? raw : "";
    text.erase(std::remove(text.begin(), text.end(), '_'), text.end());
    if (text == search->label) search->found = widget;
  }
  // Internal children too: a dialog's buttons lie in its action area.
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), SearchButton, search);
}
GtkWidget* ButtonLabelled(GtkWidget* widget, const std::string& label) {
  ButtonSearch search{label};
  SearchButton(widget, &search);
  return search.found;
}

// Clicks the middle of a GTK widget as the user does.
void ClickWidget(wxUIActionSimulator& sim, GtkWidget* widget) {
  GtkAllocation area;
  gtk_widget_get_allocation(widget, &area);
  int x = 0, y = 0;
  gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
  sim.MouseMove(x + area.x + area.width / 2, y + area.y + area.height / 2);
  sim.MouseClick();
}

template <typename Done>
bool PumpUntil(Done done, int milliseconds = 8000) {
  for (int waited = 0; waited < milliseconds && !done(); waited += 20) PumpWxEvents(20);
  return done();
}

class DesignerEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    ASSERT_GT(service.apiPort, 0) << "the private stand-in did not start";
    folders.Prepare(theApp);
    StandInPelloraApp::service = &service;
    // Started as the program is, with the development servers' marker.
    static int argc = 2;
    static char name[] = "test_shell_service_gui";
    static char marker[] = "#SKOGV#";
    static char* argv[] = {name, marker, nullptr};
    wxApp::SetInstance(new StandInPelloraApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    started = true;
    // The development notice comes while the main window is made: Enter
    // over it, as the user answers it.
    bool noticed = false;
    Driver notice(
        [&] {
          GtkWidget* dialog = ShownMessageDialog();
          if (!dialog) return false;
          noticed = true;
          GdkWindow* window = gtk_widget_get_window(dialog);
          int x = 0, y = 0;
          gdk_window_get_origin(window, &x, &y);
          sim.MouseMove(x + gdk_window_get_width(window) / 2, y + gdk_window_get_height(window) / 2);
          sim.Char(WXK_RETURN);
          return true;
        },
        20000);
    ASSERT_TRUE(wxTheApp->CallOnInit());
    EXPECT_FALSE(notice.TimedOut());
    EXPECT_TRUE(noticed);
    frame = dynamic_cast<PelloraMainFrame*>(wxTheApp->GetTopWindow());
    ASSERT_NE(frame, nullptr);
    frame->SetSize(0, 0, 1500, 1000);
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    PumpWxEvents(300);
  }
  void TearDown() override {
    if (!started) return;
    if (wxTheApp->GetTopWindow()) wxTheApp->GetTopWindow()->Close(true);
    PumpWxEvents(300);
    wxTheApp->OnExit();
    wxEntryCleanup();
  }

  void Click(const wxPoint& at) {
    sim.MouseMove(at);
    PumpWxEvents(60);
    sim.MouseClick();
    PumpWxEvents(150);
  }
  // Presses at from, moves there in small steps and lets go.
  void Drag(const wxPoint& from, const wxPoint& to) {
    sim.MouseMove(from);
    PumpWxEvents(80);
    sim.MouseDown();
    PumpWxEvents(80);
    // A few short moves first start the drag where it was pressed.
    for (int step = 1; step <= 4; ++step) {
      sim.MouseMove(from + wxSize(step * 4, step * 4));
      PumpWxEvents(40);
    }
    const wxPoint start = from + wxSize(16, 16);
    for (int step = 1; step <= 12; ++step) {
      sim.MouseMove(start + (to - start) * step / 12);
      PumpWxEvents(40);
    }
    sim.MouseUp();
    PumpWxEvents(300);
  }

  wxTreeCtrl* Apps() { return frame->GetProjectPane()->GetTreeWindow(); }
  static wxTreeItemId Child(wxTreeCtrl* tree, const wxTreeItemId& parent, const wxString& text) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(parent, cookie); item.IsOk(); item = tree->GetNextChild(parent, cookie))
      if (tree->GetItemText(item) == text) return item;
    return wxTreeItemId();
  }
  static wxPoint ScreenPointOf(wxTreeCtrl* tree, const wxTreeItemId& item) {
    tree->EnsureVisible(item);
    PumpWxEvents(50);
    wxRect rect;
    tree->GetBoundingRect(item, rect, true);
    return tree->ClientToScreen(wxPoint(rect.x + 8, rect.y + rect.height / 2));
  }
  void DoubleClick(wxTreeCtrl* tree, const wxTreeItemId& item) {
    sim.MouseMove(ScreenPointOf(tree, item));
    PumpWxEvents(50);
    sim.MouseDblClick();
    PumpWxEvents(400);
  }
  // Opens "Main" of the demo app's 0.1 from the apps tree: its view.
  CVerraneView* OpenMain() {
    const wxTreeItemId account = Apps()->GetFirstChild(Apps()->GetRootItem(), cookie);
    const wxTreeItemId demo = Child(Apps(), account, "Demo App");
    EXPECT_TRUE(demo.IsOk());
    if (!demo.IsOk()) return nullptr;
    if (!Child(Apps(), demo, "0.1").IsOk()) DoubleClick(Apps(), demo);
    const wxTreeItemId version = Child(Apps(), demo, "0.1");
    EXPECT_TRUE(version.IsOk());
    if (!version.IsOk()) return nullptr;
    if (!Child(Apps(), version, "Main").IsOk()) DoubleClick(Apps(), version);
    const wxTreeItemId main = Child(Apps(), version, "Main");
    EXPECT_TRUE(main.IsOk());
    if (!main.IsOk()) return nullptr;
    DoubleClick(Apps(), main);
    PumpUntil([] { return GetActiveVerraneView() != nullptr; });
    auto* view = static_cast<CVerraneView*>(GetActiveVerraneView());
    // Drawn at least once into its back buffer.
    PumpWxEvents(500);
    return view;
  }
  // Signs in as demo with the ribbon's button, typing into the dialog, and
  // waits for the apps tree.
  void SignInAsDemo() {
    wxRibbonButtonBar* signIn = frame->GetRibbon()->ButtonBarOf(ID_LOGIN);
    ASSERT_NE(signIn, nullptr);
    int phase = 0;
    Driver login(
        [&] {
          const SignInFields shown = ShownSignInDialog();
          if (!shown.dialog) return false;
          wxTextCtrl* id = shown.id;
          wxTextCtrl* password = shown.password;
          if (!id || !password) return true;
          if (phase == 0) {
            id->SetFocus();
            id->SelectAll();
            sim.Text("demo");
            phase = 1;
          } else if (phase == 1 && id->GetValue() == "demo") {
            password->SetFocus();
            sim.Text("demo");
            phase = 2;
          } else if (phase == 2 && password->GetValue() == "demo") {
            sim.Char(WXK_RETURN);
            return true;
          }
          return false;
        },
        30000);
    ClickRibbon(ID_LOGIN);
    ASSERT_TRUE(PumpUntil([&] { return g_pDBManager && g_pDBManager->m_bLoggedIn == 1; }, 30000));
    EXPECT_FALSE(login.TimedOut());
    ASSERT_TRUE(PumpUntil([&] { return Apps()->GetFirstChild(Apps()->GetRootItem(), cookie).IsOk(); }));
  }
  void ClickRibbon(UINT id) {
    wxRibbonButtonBar* bar = frame->GetRibbon()->ButtonBarOf(id);
    ASSERT_NE(bar, nullptr) << id;
    Click(bar->ClientToScreen(bar->GetItemRect(id).GetPosition() + bar->GetItemRect(id).GetSize() / 2));
  }
  // Drags a Button out of the palette onto design point (x, y).
  void DropButton(CVerraneView* view, int x, int y) {
    auto* palette = dynamic_cast<CComponentWndWx*>(frame->GetPane(pellora::shell::PANE_PALETTE));
    ASSERT_NE(palette, nullptr);
    long buttonItem = -1;
    for (int i = 0; i < kPaletteItemCount; ++i)
      if (PaletteItems()[static_cast<size_t>(i)].type == UI_BUTTON) buttonItem = i;
    ASSERT_GE(buttonItem, 0);
    wxListCtrl* icons = palette->GetListWindow();
    icons->EnsureVisible(buttonItem);
    PumpWxEvents(50);
    wxRect icon;
    ASSERT_TRUE(icons->GetItemRect(buttonItem, icon, wxLIST_RECT_ICON));
    Drag(icons->ClientToScreen(icon.GetPosition() + icon.GetSize() / 2), DesignToScreen(view, x, y));
  }
  // The stored screen of the document, read with a request of the test's own.
  std::string StoredScreen(const CVerraneDoc& doc) {
    const std::string url =
        "/API/API_UI_LOAD.asp?pAdminSeq=" + std::to_string(g_pDBManager->m_adminInfo.adminSeq) +
        "&pProjectSeq=" + std::to_string(doc.m_nProjectSeq) + "&pProjectVersionSeq=" +
        std::to_string(doc.m_nVersionSeq) + "&pUISeq=" + std::to_string(doc.m_nUISeq) +
        "&pResolution=" + std::to_string(doc.m_nResolution);
    CDBConnection load;
    if (load.RequestGet("127.0.0.1", service.apiPort, url) != 0 || !load.HasTable()) return std::string();
    return load.Cell(0, 0);
  }
  // Where design point (x, y) of the view's screen is on the display.
  static wxPoint DesignToScreen(CVerraneView* view, int x, int y) {
    const int zoom = view->GetAssistantZoom();
    const pellora::gfx::Point scroll = view->GetWindow()->GetScrollPosition();
    const pellora::gfx::Point at = view->GetWindow()->ClientToScreen(
        {view->m_rcCanvas.left + x * zoom / 100 - scroll.x, view->m_rcCanvas.top + y * zoom / 100 - scroll.y});
    return wxPoint(at.x, at.y);
  }
  // The back buffer's pixel under design point (x, y).
  static pellora::gfx::Color BufferPixel(CVerraneView* view, int x, int y) {
    const int zoom = view->GetAssistantZoom();
    return view->m_pBitmap->GetPixel(view->m_rcCanvas.left + x * zoom / 100, view->m_rcCanvas.top + y * zoom / 100);
  }

  AppRunFolders folders;
  TempFolder rows;
  OwnStandIn service{rows.WriteFile("rows.tsv", ""), true};
  wxUIActionSimulator sim;
  PelloraMainFrame* frame = nullptr;
  bool started = false;
  wxTreeItemIdValue cookie;
};

TEST_F(DesignerEndToEndTest, SignInDesignMainSaveItAndFindItStoredAndDrawn) {
  SignInAsDemo();
  if (HasFatalFailure()) return;

  CVerraneView* view = OpenMain();
  ASSERT_NE(view, nullptr);
  auto* doc = static_cast<CVerraneDoc*>(view->GetDocument());
  CUIComponentList* list = doc->m_pComponentList;
  ASSERT_NE(list, nullptr);
  const int before = list->GetCount();

  // A Button out of the palette onto an empty spot near the screen's top.
  ASSERT_EQ(list->GetTopmostAtPoint(20, 70), nullptr) << "the demo screen's top is empty";
  DropButton(view, 20, 70);
  ASSERT_TRUE(PumpUntil([&] { return list->GetCount() == before + 1; })) << "the palette drop made no component";
  CUIComponent* button = list->GetAt(list->GetCount() - 1);
  ASSERT_EQ(button->type, UI_BUTTON);
  const std::wstring buttonId = button->ID;

  // Its text typed into the grid's row, as the user types it.
  auto* properties = dynamic_cast<CPropertiesWnd*>(frame->GetPane(pellora::shell::PANE_PROPERTIES));
  ASSERT_NE(properties, nullptr);
  const auto* row = properties->GetPropertyCtrl().FindPropertyByName(LoadLangString(property_rows::kSubjectText));
  ASSERT_NE(row, nullptr) << "the button's rows are in the grid";
  wxPropertyGrid* grid = properties->GetGridWindow()->GetGrid();
  wxPGProperty* textRow = WxPropertyGrid::PropertyOf(*row);
  grid->EnsureVisible(textRow);
  PumpWxEvents(100);
  const wxRect rowRect = grid->GetPropertyRect(textRow, textRow);
  const wxPoint rowAt = grid->CalcScrolledPosition(rowRect.GetPosition());
  Click(grid->ClientToScreen(wxPoint(grid->GetSplitterPosition() + 20, rowAt.y + rowRect.height / 2)));
  auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
  ASSERT_NE(editor, nullptr) << "a click on the row opens its editor";
  editor->SetFocus();
  editor->SelectAll();
  PumpWxEvents(50);
  sim.Text(wxString(kTypedText).utf8_str());
  sim.Char(WXK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return button->Text == kTypedText; })) << "the typed text reached the button";

  // The logo from the resource tree onto empty canvas below the button.
  wxTreeCtrl* media = frame->GetResourcePane()->GetTreeWindow();
  const wxTreeItemId app = media->GetFirstChild(media->GetRootItem(), cookie);
  ASSERT_TRUE(app.IsOk());
  EXPECT_EQ(media->GetItemText(app), "Demo App(320x480)");
  const wxTreeItemId images = Child(media, app, wxString(LoadLangString(7209) + L" [1]"));
  ASSERT_TRUE(images.IsOk());
  media->Expand(images);
  const wxTreeItemId logo = Child(media, images, "logo");
  ASSERT_TRUE(logo.IsOk());
  ASSERT_EQ(list->GetTopmostAtPoint(30, 200), nullptr);
  Drag(ScreenPointOf(media, logo), DesignToScreen(view, 30, 200));
  ASSERT_TRUE(PumpUntil([&] { return list->GetCount() == before + 2; })) << "the resource drop made no component";
  CUIComponent* image = list->GetAt(list->GetCount() - 1);
  ASSERT_EQ(image->type, UI_IMAGE);
  const int logoNumber = g_pDBManager->FindImageByName("logo")->resourceNumber;
  EXPECT_EQ(image->ImageSeq, logoNumber);
  EXPECT_TRUE(doc->IsModified());

  // Ctrl+S over the canvas saves the screen.
  sim.MouseMove(DesignToScreen(view, 300, 20));
  PumpWxEvents(50);
  sim.Char('s', wxMOD_CONTROL);
  ASSERT_TRUE(PumpUntil([&] { return !doc->IsModified(); }, 15000)) << "Ctrl+S saved the screen";
  SaveWindowShot(frame->GetHandle(), std::string(PELLORA_BUILD_DIR) + "/designer_end_to_end_saved.png");

  // The stored screen, read with a request of the test's own.
  const std::string stored = StoredScreen(*doc);
  ASSERT_FALSE(stored.empty());
  const std::string idText(buttonId.begin(), buttonId.end());
  const std::string typed = wxString(kTypedText).ToStdString();
  std::smatch found;
  EXPECT_TRUE(std::regex_search(stored, found, std::regex("<BUTTON [^>]*ID=\"" + idText + "\"[^>]*Text=\"" + typed + "\"")) ||
              std::regex_search(stored, found, std::regex("<BUTTON [^>]*Text=\"" + typed + "\"[^>]*ID=\"" + idText + "\"")))
      << stored;
  EXPECT_TRUE(std::regex_search(stored, found, std::regex("<IMAGE [^>]*ImageSeq=\"" + std::to_string(logoNumber) + "\"")))
      << stored;

  // The page closed with its tab's close button, then opened again.
  wxAuiNotebook* screens = frame->GetScreenArea();
  const size_t pages = screens->GetPageCount();
  wxAuiTabCtrl* tabs = nullptr;
  for (wxWindow* child : screens->GetChildren())
    if (auto* ctrl = dynamic_cast<wxAuiTabCtrl*>(child); ctrl && ctrl->GetPageCount() > 0) tabs = ctrl;
  ASSERT_NE(tabs, nullptr);
  const wxRect tab = tabs->GetPage(static_cast<size_t>(tabs->GetActivePage())).rect;
  Click(tabs->ClientToScreen(wxPoint(tab.GetRight() - 12, tab.y + tab.height / 2)));
  ASSERT_TRUE(PumpUntil([&] { return screens->GetPageCount() == pages - 1; })) << "the tab's close button closed it";

  view = OpenMain();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->m_pBitmap, nullptr);
  list = static_cast<CVerraneDoc*>(view->GetDocument())->m_pComponentList;
  const CUIComponent* drawnButton = nullptr;
  const CUIComponent* drawnImage = nullptr;
  for (int i = 0; i < list->GetCount(); ++i) {
    const CUIComponent* c = list->GetAt(i);
    if (c->type == UI_BUTTON && c->Text == kTypedText) drawnButton = c;
    if (c->type == UI_IMAGE && c->ImageSeq == logoNumber) drawnImage = c;
  }
  ASSERT_NE(drawnButton, nullptr);
  ASSERT_NE(drawnImage, nullptr);
  // The logo's blue fills the middle of the image.
  const pellora::gfx::Color middle =
      BufferPixel(view, drawnImage->x + drawnImage->width / 2, drawnImage->y + drawnImage->height / 2);
  EXPECT_NEAR(static_cast<int>((middle.argb >> 16) & 0xFF), 0x2E, 8);
  EXPECT_NEAR(static_cast<int>((middle.argb >> 8) & 0xFF), 0x86, 8);
  EXPECT_NEAR(static_cast<int>(middle.argb & 0xFF), 0xDE, 8);
  // The text's strokes stand out of the button's face along its middle,
  // across most of its width.
  const int y = drawnButton->y + drawnButton->height / 2;
  const pellora::gfx::Color face = BufferPixel(view, drawnButton->x + 3, y);
  int strokes = 0, left = drawnButton->width, right = 0;
  for (int dy = -5; dy <= 5; ++dy)
    for (int x = 6; x < drawnButton->width - 6; ++x) {
      const pellora::gfx::Color c = BufferPixel(view, drawnButton->x + x, y + dy);
      int apart = 0;
      for (int shift : {0, 8, 16})
        apart = std::max(apart, std::abs(static_cast<int>((c.argb >> shift) & 0xFF) -
                                         static_cast<int>((face.argb >> shift) & 0xFF)));
      if (apart < 48) continue;
      ++strokes;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  EXPECT_GT(strokes, 30);
  EXPECT_GT(right - left, drawnButton->width / 2) << "the whole text is drawn, not a mark";
  frame->Refresh();
  frame->Update();
  PumpWxEvents(200);
  EXPECT_TRUE(SaveWindowShot(frame->GetHandle(), std::string(PELLORA_BUILD_DIR) + "/designer_end_to_end.png"));
}

// A template chosen in the market with Main holding a button in front asks
// first, naming the screen and the template: No leaves the canvas and the
// stored screen as they were; Yes applies the template as before.
TEST_F(DesignerEndToEndTest, ATemplateReplacesAScreenThatHoldsSomethingOnlyAfterYes) {
  SignInAsDemo();
  if (HasFatalFailure()) return;
  CVerraneView* view = OpenMain();
  ASSERT_NE(view, nullptr);
  auto* doc = static_cast<CVerraneDoc*>(view->GetDocument());
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 0);
  DropButton(view, 20, 70);
  ASSERT_TRUE(PumpUntil([&] { return doc->m_pComponentList->GetCount() == 1; }));
  sim.MouseMove(DesignToScreen(view, 300, 20));
  PumpWxEvents(50);
  sim.Char('s', wxMOD_CONTROL);
  ASSERT_TRUE(PumpUntil([&] { return !doc->IsModified(); }, 15000)) << "Ctrl+S saved the screen";
  const std::string saved = StoredScreen(*doc);
  ASSERT_NE(saved.find("<BUTTON "), std::string::npos) << saved;
  // The market's choice: the demo template (its web page has tests of its own).
  frame->Core().m_dialogs.templateView = [](int* seq) {
    *seq = 1;
    return true;
  };
  const std::string question = "Replace everything on the screen \"Main\" (its components and works) with template 1?";

  // No: the question is the only message, and nothing changes.
  std::string asked;
  Driver no(
      [&] {
        GtkWidget* box = ShownMessageDialog();
        if (!box) return false;
        asked = DialogText(box);
        EXPECT_TRUE(SaveWindowShot(box, std::string(PELLORA_BUILD_DIR) + "/template_replace_question.png"));
        GtkWidget* button = ButtonLabelled(box, "No");
        if (!button) {
          ADD_FAILURE() << "the question has no No button";
          gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_NO);
          return true;
        }
        ClickWidget(sim, button);
        return true;
      },
      15000);
  ClickRibbon(ID_TEMPLATE_MARKET);
  ASSERT_TRUE(PumpUntil([&] { return !asked.empty() && !ShownMessageDialog(); }, 15000));
  PumpWxEvents(1000);
  if (GtkWidget* more = ShownMessageDialog()) {
    ADD_FAILURE() << "a second message after No: " << DialogText(more);
    gtk_dialog_response(GTK_DIALOG(more), GTK_RESPONSE_OK);
  }
  EXPECT_EQ(asked, question);
  ASSERT_EQ(doc->m_pComponentList->GetCount(), 1) << "No kept the canvas";
  EXPECT_EQ(doc->m_pComponentList->GetAt(0)->type, UI_BUTTON);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(StoredScreen(*doc), saved) << "No kept the stored screen";

  // Yes: the template replaces Main and is saved, as before the question.
  asked.clear();
  std::string told;
  Driver yes(
      [&] {
        GtkWidget* box = ShownMessageDialog();
        if (!box) return false;
        const std::string text = DialogText(box);
        if (text == asked) return false;
        GtkWidget* button = ButtonLabelled(box, asked.empty() ? "Yes" : "OK");
        if (asked.empty()) asked = text; else told = text;
        if (!button) {
          ADD_FAILURE() << "no button to answer \"" << text << "\"";
          gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
          return true;
        }
        ClickWidget(sim, button);
        return !told.empty();
      },
      60000);
  ClickRibbon(ID_TEMPLATE_MARKET);
  ASSERT_TRUE(PumpUntil([&] { return !told.empty() && !ShownMessageDialog(); }, 60000));
  EXPECT_EQ(asked, question);
  EXPECT_EQ(told, "The template is downloaded.");
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 0) << "the demo template is an empty screen";
  const std::string replaced = StoredScreen(*doc);
  EXPECT_FALSE(replaced.empty());
  EXPECT_EQ(replaced.find("<BUTTON "), std::string::npos) << replaced;
  frame->Refresh();
  frame->Update();
  PumpWxEvents(200);
  EXPECT_TRUE(SaveWindowShot(frame->GetHandle(), std::string(PELLORA_BUILD_DIR) + "/template_replaced.png"));
}

}  // namespace
