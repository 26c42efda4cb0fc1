// The apps pane in the real main window against the stand-in, signed in as
// demo: double clicks read the demo app's versions and screens, a screen is
// created through its dialog, a screen opens once, and a drag moves a
// screen into a folder on the service; the resource pane lists the app's
// resources and previews the logo. Pictures go to the build folder.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>

#include "appbase/AppGlobals.h"
#include "appbase/CommandIds.h"
#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "appbase/ShellUtilities.h"
#include "appbase/gui/StaticImageWx.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "document/TemplateDescriptor.h"
#include "document/VerraneDoc.h"
#include "panes/core/ProjectDialogs.h"
#include "panes/gui/ProjectWndWx.h"
#include "panes/gui/ResourceWndWx.h"
#include "platform/propertypane.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/MD5Hash.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"
#include "tests/support/WxTestApp.h"

namespace {

void Pump(int milliseconds) { PumpWxEvents(milliseconds); }

template <typename Done>
bool PumpUntil(Done done, int milliseconds = 5000) {
  for (int waited = 0; waited < milliseconds && !done(); waited += 20) Pump(20);
  return done();
}

// The modal dialog of that template id now open, or null.
wxDialog* OpenDialog(int id) {
  // Windows on their way out are skipped before any cast.
  for (wxWindow* window : wxTopLevelWindows) {
    if (window->GetId() != id || window->IsBeingDeleted()) continue;
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsModal()) return dialog;
  }
  return nullptr;
}

// The real user interface, with message boxes answered OK and kept.
class BoxKeepingUi : public WxUserInterface {
 public:
  int MessageBox(const std::wstring& text, const std::wstring&, UINT) override {
    boxes.push_back(text);
    return pellora::ui::IDOK;
  }
  std::vector<std::wstring> boxes;
};

class ProjectPaneGuiTest : public TempSettingsTest {
 protected:
  static void SetUpTestSuite() {
    StartWxTestApp("test_panes_service_gui");
    CreateProgramFonts();
  }
  static void TearDownTestSuite() {
    DeleteProgramFonts();
    wxEntryCleanup();
  }

  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    TempSettingsTest::SetUp();
    const int port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    db = CDBManager::GetInstance();
    standin::UseStandIn(*db, port, data.path());
    pellora::ui::SetUserInterface(&ui);
    // As the application object makes it.
    AddDocTemplate(std::make_unique<CDocTemplate>(
        128, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); }));
    frame = new PelloraMainFrame();
    ASSERT_TRUE(frame->CreateFrame());
    frame->SetSize(40, 40, 1400, 900);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    pane = frame->GetProjectPane();
    ASSERT_NE(pane, nullptr);
    tree = pane->GetTreeWindow();
    // Signed in through the record's own call, as the sign-in dialog does.
    CMD5Hash md5;
    md5.SetText(L"demo");
    db->SetLoginInfo(L"demo", md5.GetHexDigest());
    ASSERT_EQ(db->Login(), 1) << db->m_nLastError;
    // The frame reads the devices once after a good sign-in.
    if (db->m_resolutions.empty()) ASSERT_EQ(db->GetResolutionList(), 1) << db->m_nLastError;
    pane->Core().ReadProjectList();
    Pump(300);
  }
  void TearDown() override {
    if (frame) {
      frame->Destroy();
      Pump(100);
    }
    RemoveAllDocTemplates();
    pellora::ui::SetUserInterface(nullptr);
    db->Close();
  }

  // The child of that text, waited for a while: on a busy machine a double
  // click's listing may still be under way.
  wxTreeItemId Child(const wxTreeItemId& parent, const wxString& text) {
    wxTreeItemId found;
    PumpUntil(
        [&] {
          wxTreeItemIdValue cookie;
          for (wxTreeItemId item = tree->GetFirstChild(parent, cookie); item.IsOk();
               item = tree->GetNextChild(parent, cookie))
            if (tree->GetItemText(item) == text) {
              found = item;
              break;
            }
          return found.IsOk();
        },
        3000);
    return found;
  }
  wxTreeItemId Account() {
    wxTreeItemIdValue cookie;
    return tree->GetFirstChild(tree->GetRootItem(), cookie);
  }
  wxPoint ScreenPointOf(const wxTreeItemId& item) {
    tree->EnsureVisible(item);
    Pump(50);
    wxRect rect;
    tree->GetBoundingRect(item, rect, true);
    return tree->ClientToScreen(wxPoint(rect.x + 8, rect.y + rect.height / 2));
  }
  void DoubleClick(const wxTreeItemId& item) {
    sim.MouseMove(ScreenPointOf(item));
    Pump(50);
    sim.MouseDblClick();
    Pump(400);
  }
  // Double clicks the app and its version 0.1: the version's screen Main.
  wxTreeItemId ShowMainOf(const wxString& appName) {
    wxTreeItemId app = Child(Account(), appName);
    if (!app.IsOk()) return app;
    DoubleClick(app);
    wxTreeItemId version = Child(app, "0.1");
    if (!version.IsOk()) return version;
    DoubleClick(version);
    return Child(version, "Main");
  }
  void SavePicture(const std::string& name) {
    frame->Refresh();
    frame->Update();
    Pump(200);
    EXPECT_TRUE(SaveScreenPicture(frame, std::string(PELLORA_BUILD_DIR) + "/" + name));
  }
  const DBUIInfo* FindUi(const std::string& name) {
    for (const DBUIInfo& ui : db->m_uis)
      if (ui.name == name && ui.uiSeq > 0) return &ui;
    return nullptr;
  }

  TempFolder data;
  CDBManager* db = nullptr;
  BoxKeepingUi ui;
  wxUIActionSimulator sim;
  PelloraMainFrame* frame = nullptr;
  CProjectWndWx* pane = nullptr;
  wxTreeCtrl* tree = nullptr;
};

TEST_F(ProjectPaneGuiTest, DoubleClicksReadTheDemoAppCreateAScreenOpenItAndMoveIt) {
  ASSERT_TRUE(Account().IsOk());
  EXPECT_TRUE(tree->GetItemText(Account()).StartsWith("demo"));
  wxTreeItemId app = Child(Account(), "Demo App");
  ASSERT_TRUE(app.IsOk());
  DoubleClick(app);
  wxTreeItemId version = Child(app, "0.1");
  ASSERT_TRUE(version.IsOk());
  DoubleClick(version);
  wxTreeItemId main = Child(version, "Main");
  wxTreeItemId pages = Child(version, "Pages");
  ASSERT_TRUE(main.IsOk());
  ASSERT_TRUE(pages.IsOk());
  EXPECT_TRUE(Child(pages, "Detail").IsOk());
  SavePicture("project_pane_read.png");

  // "Create UI Screen" on the version: the dialog is answered from a timer.
  const std::wstring name = L"gui" + std::to_wstring(::getpid()) + L"_" +
                            std::to_wstring(std::chrono::steady_clock::now().time_since_epoch().count() % 100000);
  tree->SelectItem(version);
  bool answered = false;
  wxTimer answer;
  answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* dialog = OpenDialog(CScreenNewDlg::IDD);
    if (!dialog || answered) return;
    answered = true;
    auto* edit = wxDynamicCast(dialog->FindWindow(CScreenNewDlg::IDC_NAME), wxTextCtrl);
    ASSERT_NE(edit, nullptr);
    edit->SetFocus();
    sim.Text(WideToAnsi(name).c_str());
    Pump(200);
    // Without a window manager the keys may not reach the dialog.
    if (edit->GetValue().empty()) edit->ChangeValue(name);
    auto* ok = dialog->FindWindow(wxID_OK);
    sim.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
    Pump(50);
    sim.MouseClick();
  });
  answer.Start(100);
  wxCommandEvent command(wxEVT_MENU, ID_VERSION_SCREEN_CREATE);
  frame->ProcessWindowEvent(command);
  answer.Stop();
  ASSERT_TRUE(answered);
  Pump(200);
  wxTreeItemId created = Child(version, name);
  ASSERT_TRUE(created.IsOk());
  EXPECT_EQ(tree->GetFocusedItem(), created);
  {
    CDBManagerProgress listing;
    listing.m_nRequestCode = DBREQ_UI_TEMP_LIST;
    listing.InitParams();
    const DBUIInfo* record = FindUi(WideToAnsi(name));
    ASSERT_NE(record, nullptr);
    listing.AddParamInt(record->projectSeq);
    listing.AddParamInt(record->versionSeq);
    db->m_tempUis.clear();
    listing.DoModal();
    bool listed = false;
    for (const DBUIInfo& ui : db->m_tempUis) listed = listed || ui.name == WideToAnsi(name);
    EXPECT_TRUE(listed) << "a fresh listing finds the new screen";
  }

  // "Main" opens one page; a second double click only raises it.
  auto* notebook = frame->GetScreenArea();
  const size_t pagesBefore = notebook->GetPageCount();
  DoubleClick(main);
  ASSERT_TRUE(PumpUntil([&] { return notebook->GetPageCount() == pagesBefore + 1; }));
  // Its canvas is laid out for the app's device.
  auto* view = static_cast<CVerraneView*>(GetActiveVerraneView());
  ASSERT_NE(view, nullptr);
  EXPECT_GT(view->m_nDeviceWidth, 0);
  EXPECT_GT(view->m_rcCanvas.Width(), 0);
  // The screen's own rows are in the grid before any click on it.
  pellora::ui::PropertyGrid* grid = ui.GetPropertyGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetOwner(), static_cast<pellora::ui::PropertyGridOwner*>(view));
  EXPECT_FALSE(grid->GetPropertyValueText(LoadLangString(7073)).empty()) << "the resolution row";
  DoubleClick(main);
  EXPECT_EQ(notebook->GetPageCount(), pagesBefore + 1);
  SavePicture("project_pane_open.png");

  // Drag "Main" onto "Pages".
  const DBUIInfo* mainRecord = FindUi("Main");
  const DBUIInfo* pagesRecord = FindUi("Pages");
  ASSERT_TRUE(mainRecord && pagesRecord);
  const int pagesNumber = pagesRecord->uiNumber;
  const int mainSeq = mainRecord->uiSeq;
  const wxPoint from = ScreenPointOf(main);
  const wxPoint to = ScreenPointOf(pages);
  sim.MouseMove(from);
  Pump(50);
  sim.MouseDown();
  for (int step = 1; step <= 10; ++step) {
    sim.MouseMove(from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10);
    Pump(40);
  }
  sim.MouseUp();
  Pump(400);
  const DBUIInfo* moved = db->FindUIBySeq(mainSeq);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->parentUiNumber, pagesNumber);
  pages = Child(version, "Pages");
  EXPECT_TRUE(Child(pages, "Main").IsOk());
  EXPECT_FALSE(Child(version, "Main").IsOk());
  SavePicture("project_pane_moved.png");

  // The demo account is left as it was found: Main back at the top, the
  // new screen gone.
  EXPECT_EQ(db->SetUIUpdateMove(moved->projectSeq, moved->versionSeq, mainSeq, 0, 0), 1);
  const DBUIInfo* record = FindUi(WideToAnsi(name));
  EXPECT_EQ(db->SetUIDelete(record->projectSeq, record->versionSeq, record->uiSeq, record->uiNumber), 1);
}

// End and Home move the selection without a click: the rows follow the node
// selected, and an edit would reach that node.
TEST_F(ProjectPaneGuiTest, KeysThatMoveTheSelectionMoveTheRows) {
  wxTreeItemId main = ShowMainOf("Demo App");
  ASSERT_TRUE(main.IsOk());
  sim.MouseMove(ScreenPointOf(main));
  Pump(50);
  sim.MouseClick();
  Pump(300);
  pellora::ui::PropertyGrid* grid = ui.GetPropertyGrid();
  ASSERT_NE(grid, nullptr);
  const std::wstring nameRow = LoadLangString(7010);
  ASSERT_EQ(tree->GetSelection(), main);
  EXPECT_EQ(grid->GetPropertyValueText(nameRow), L"Main");
  CProjectTreeCtrl& core = pane->Core().GetTree();

  struct Case {
    const char* key;
    int code;
  } cases[] = {{"End", WXK_END}, {"Home", WXK_HOME}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    tree->SetFocus();
    Pump(100);
    const wxTreeItemId before = tree->GetSelection();
    sim.Char(c.code);
    ASSERT_TRUE(PumpUntil([&] { return tree->GetSelection() != before; })) << "the key moved the selection";
    const wxTreeItemId selected = tree->GetSelection();
    ASSERT_TRUE(PumpUntil([&] { return core.m_pLastPropertyNode == core.GetSelectedNodeData(); }));
    EXPECT_EQ(grid->GetOwner(), &core);
    const ProjectTreeItemData* data = core.GetSelectedNodeData();
    ASSERT_NE(data, nullptr);
    if (data->nodeType != NODE_ACCOUNT)
      EXPECT_EQ(grid->GetPropertyValueText(nameRow), tree->GetItemText(selected).ToStdWstring());
    SavePicture(std::string("project_pane_key_") + c.key + ".png");
  }
}

// The resource pane beside it: opening the demo app fills the resource
// tree, and a click on the logo shows its preview and its rows.
TEST_F(ProjectPaneGuiTest, OpeningTheDemoAppListsItsResourcesAndTheLogoPreviews) {
  wxTreeItemId demo = Child(Account(), "Demo App");
  ASSERT_TRUE(demo.IsOk());
  DoubleClick(demo);

  CResourceWndWx* resources = frame->GetResourcePane();
  ASSERT_NE(resources, nullptr);
  wxTreeCtrl* media = resources->GetTreeWindow();
  EXPECT_EQ(media->GetId(), 10022);
  EXPECT_EQ(resources->GetPreviewWindow()->GetId(), 10023);
  wxTreeItemIdValue cookie;
  ASSERT_TRUE(PumpUntil([&] { return media->GetFirstChild(media->GetRootItem(), cookie).IsOk(); }));
  const wxTreeItemId app = media->GetFirstChild(media->GetRootItem(), cookie);
  EXPECT_EQ(media->GetItemText(app), "Demo App(320x480)");
  auto childOf = [&](const wxTreeItemId& parent, const wxString& text) {
    wxTreeItemIdValue at;
    for (wxTreeItemId item = media->GetFirstChild(parent, at); item.IsOk(); item = media->GetNextChild(parent, at))
      if (media->GetItemText(item) == text) return item;
    return wxTreeItemId();
  };
  const wxTreeItemId images = childOf(app, wxString(LoadLangString(7209) + L" [1]"));
  ASSERT_TRUE(images.IsOk()) << "Image [1] under the app";
  EXPECT_TRUE(childOf(app, wxString(LoadLangString(7211) + L" [0]")).IsOk());
  media->Expand(images);
  const wxTreeItemId logo = childOf(images, "logo");
  ASSERT_TRUE(logo.IsOk());

  EXPECT_EQ(resources->Core().GetPreview().GetPicture(), nullptr);
  media->EnsureVisible(logo);
  Pump(50);
  wxRect rect;
  media->GetBoundingRect(logo, rect, true);
  sim.MouseMove(media->ClientToScreen(wxPoint(rect.x + 8, rect.y + rect.height / 2)));
  Pump(50);
  sim.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return resources->Core().GetPreview().GetPicture() != nullptr; }));
  EXPECT_EQ(media->GetSelection(), logo);
  pellora::ui::PropertyGrid* grid = ui.GetPropertyGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetPropertyValueText(LoadLangString(7214)), L"logo");
  EXPECT_EQ(grid->GetOwner(), &resources->Core().GetTree());
  // The frame's update handler enables the tree's commands by its selection.
  auto enabledByFrame = [&](int id) {
    wxUpdateUIEvent update(id);
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    EXPECT_TRUE(update.GetSetEnabled()) << id;
    return update.GetEnabled();
  };
  EXPECT_TRUE(enabledByFrame(25034)) << "Delete Image is offered for the logo";
  EXPECT_FALSE(enabledByFrame(25032));
  EXPECT_FALSE(enabledByFrame(25037));
  SavePicture("resource_pane.png");

  // The logo dragged onto empty canvas of "Main" becomes an Image of it.
  wxTreeItemId version = Child(demo, "0.1");
  ASSERT_TRUE(version.IsOk());
  DoubleClick(version);
  wxTreeItemId main = Child(version, "Main");
  ASSERT_TRUE(main.IsOk());
  DoubleClick(main);
  ASSERT_TRUE(PumpUntil([&] { return GetActiveVerraneView() != nullptr; }));
  auto* view = static_cast<CVerraneView*>(GetActiveVerraneView());
  CUIComponentList* list = view->GetScreenData()->m_pComponentList;
  ASSERT_NE(list, nullptr);
  const int countBefore = list->GetCount();
  // A spot of the screen that no component covers.
  int targetX = -1, targetY = -1;
  for (int y = view->m_rcCanvas.bottom - 60; y > view->m_rcCanvas.top && targetX < 0; y -= 20) {
    for (int x = view->m_rcCanvas.left + 20; x < view->m_rcCanvas.right - 20; x += 20) {
      int dx = 0, dy = 0;
      if (view->ClientToDesign(x, y, &dx, &dy) && !list->GetTopmostAtPoint(dx, dy)) {
        targetX = x, targetY = y;
        break;
      }
    }
  }
  ASSERT_GE(targetX, 0) << "no free spot on the canvas";
  const pellora::gfx::Point scroll = view->GetWindow()->GetScrollPosition();
  const pellora::gfx::Point to = view->GetWindow()->ClientToScreen({targetX - scroll.x, targetY - scroll.y});
  media->GetBoundingRect(logo, rect, true);
  const wxPoint from = media->ClientToScreen(wxPoint(rect.x + 8, rect.y + rect.height / 2));
  sim.MouseMove(from);
  Pump(50);
  sim.MouseDown();
  for (int step = 1; step <= 12; ++step) {
    sim.MouseMove(from.x + (to.x - from.x) * step / 12, from.y + (to.y - from.y) * step / 12);
    Pump(40);
  }
  sim.MouseUp();
  ASSERT_TRUE(PumpUntil([&] { return list->GetCount() == countBefore + 1; })) << "the drop made a component";
  CUIComponent* made = list->GetAt(list->GetCount() - 1);
  EXPECT_EQ(made->type, UI_IMAGE);
  EXPECT_EQ(made->ImageSeq, db->FindImageByName("logo")->resourceNumber);
  EXPECT_EQ((std::pair{made->width, made->height}), (std::pair{150, 150}));
  EXPECT_EQ(made->selected, 1);
  SavePicture("resource_pane_drop.png");
  // The demo screen is left as it was found.
  view->GetDocument()->SetModifiedFlag(FALSE);
}

// A template applied to the open screen of one app while the media pane
// shows another: afterwards the pane shows the screen's app with the
// picture the template brought. On an account of its own.
TEST_F(ProjectPaneGuiTest, AnAppliedTemplatesPicturesShowInTheResourceTree) {
  ASSERT_TRUE(standin::SignUpAndIn(*db, "tplgui")) << db->m_nLastError;
  TempFolder files;
  const std::wstring savedTemp = g_strTempPath;
  g_strTempPath = AnsiToWide(files.path());
  struct Restore {
    std::wstring path;
    ~Restore() { g_strTempPath = path; }
  } restore{savedTemp};
  auto makeApp = [&](const char* name) {
    EXPECT_EQ(db->SetProjectCreate(name, "", 1001), 1) << db->m_nLastError;
    const int seq = db->m_projects.back().projectSeq;
    EXPECT_EQ(db->SetProjectVersionCreate("Y", "N", seq, "0.1", "", static_cast<int>(db->m_projects.size()) - 1), 1);
    EXPECT_EQ(db->SetUICreate("V", "Main", "", 1, 0, seq, db->m_versions.back().versionSeq), 1);
    return seq;
  };
  const std::string png = files.path() + "/up.png";
  {
    wxBitmap bitmap(8, 8);
    ASSERT_TRUE(bitmap.SaveFile(png, wxBITMAP_TYPE_PNG));
  }
  const int shop = makeApp("Shop");
  ASSERT_EQ(db->SetResourceImageSave("up.png", "shelf", shop, 1001, files.path() + "/", ""), 1);
  makeApp("Target");
  ASSERT_EQ(db->GetTemplateCategoryList(), 1);
  ASSERT_FALSE(db->m_templateCategories.empty());
  int templateSeq = 0;
  ASSERT_EQ(db->SetTemplateSave("Pictures", "", db->m_templateCategories[0].categorySeq, &templateSeq), 1);
  ASSERT_EQ(db->SetTemplateResourceSave("badge.png", templateSeq, png), 1);
  const std::wstring package =
      L"<VERRANE><HEAD></HEAD><UITEMPLATE></UITEMPLATE></VERRANE>" + kTemplateSeparator +
      L"<TEMPLATE>\r\n\t<RESOURCE type=\"1\" nResourceNumber=\"4\" szProperty=\" ImageSeq=&#40;4&#40;\" "
      L"szName=\"badge\" szFileName=\"badge.png\" />\r\n</TEMPLATE>";

  pane->Core().ReadProjectList();
  Pump(200);
  wxTreeItemId main = ShowMainOf("Target");
  ASSERT_TRUE(main.IsOk());
  EXPECT_EQ(tree->GetChildrenCount(tree->GetItemParent(main)), 1u) << "the screen made before the read shows once";
  DoubleClick(main);
  ASSERT_TRUE(PumpUntil([&] { return GetActiveVerraneView() != nullptr; }));
  auto* document = dynamic_cast<CVerraneDoc*>(GetActiveVerraneView()->GetDocument());
  ASSERT_NE(document, nullptr);
  // The media pane moves to the other app, the page stays Target's.
  wxTreeItemId shopItem = Child(Account(), "Shop");
  ASSERT_TRUE(shopItem.IsOk());
  DoubleClick(shopItem);
  CResourceWndWx* resources = frame->GetResourcePane();
  wxTreeCtrl* media = resources->GetTreeWindow();
  auto appItem = [&] {
    wxTreeItemIdValue cookie;
    return media->GetFirstChild(media->GetRootItem(), cookie);
  };
  ASSERT_TRUE(PumpUntil([&] { return appItem().IsOk() && media->GetItemText(appItem()).StartsWith("Shop"); }));

  ui.boxes.clear();
  ASSERT_TRUE(document->ApplyTemplate(templateSeq, package));
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back(), LoadLangString(8129));
  Pump(300);
  ASSERT_TRUE(appItem().IsOk());
  EXPECT_EQ(media->GetItemText(appItem()), "Target(320x480)");
  wxTreeItemIdValue cookie;
  const wxTreeItemId images = media->GetFirstChild(appItem(), cookie);
  ASSERT_TRUE(images.IsOk());
  EXPECT_EQ(media->GetItemText(images), wxString(LoadLangString(7209) + L" [1]"));
  wxTreeItemIdValue inner;
  const wxTreeItemId badge = media->GetFirstChild(images, inner);
  ASSERT_TRUE(badge.IsOk());
  EXPECT_EQ(media->GetItemText(badge), "badge");
  SavePicture("template_applied_resources.png");
}

// New App from the ribbon, its dialog answered with the real pointer: the
// new app's default screen ends open and selected, and the app panel shows
// the selected node's app only.
TEST_F(ProjectPaneGuiTest, NewAppEndsWithItsDefaultScreenOpenAndSelected) {
  const std::wstring name = L"new" + std::to_wstring(::getpid());
  bool answered = false;
  wxTimer answer;
  answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* dialog = OpenDialog(CServiceNewDlg::IDD);
    if (!dialog || answered) return;
    answered = true;
    auto* edit = wxDynamicCast(dialog->FindWindow(CServiceNewDlg::IDC_NAME), wxTextCtrl);
    ASSERT_NE(edit, nullptr);
    edit->ChangeValue(name);
    auto* ok = dialog->FindWindow(wxID_OK);
    sim.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
    Pump(50);
    sim.MouseClick();
  });
  answer.Start(100);
  auto* notebook = frame->GetScreenArea();
  const size_t pagesBefore = notebook->GetPageCount();
  wxCommandEvent command(wxEVT_MENU, 20008);
  frame->ProcessWindowEvent(command);
  answer.Stop();
  ASSERT_TRUE(answered);
  Pump(300);

  wxTreeItemId app = Child(Account(), wxString(name));
  ASSERT_TRUE(app.IsOk());
  const int appSeq = db->m_projects.back().projectSeq;
  wxTreeItemId version = Child(app, "0.1");
  ASSERT_TRUE(version.IsOk());
  wxTreeItemId screen = Child(version, wxString(LoadLangString(7278)));
  ASSERT_TRUE(screen.IsOk());
  EXPECT_EQ(tree->GetSelection(), screen);
  ASSERT_TRUE(PumpUntil([&] { return notebook->GetPageCount() == pagesBefore + 1; })) << "the screen is open";
  auto* view = static_cast<CVerraneView*>(GetActiveVerraneView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetDocument()->m_nUISeq, db->m_uis.back().uiSeq);
  std::wstring code, shownVersion;
  pane->Core().GetSubPanel().GetSelectedServiceCodeAndVersion(&code, &shownVersion);
  EXPECT_EQ(code, std::to_wstring(appSeq));
  EXPECT_EQ(shownVersion, L"0.1");
  SavePicture("new_app_open.png");

  // The account node has no app: the panel shows no code.
  sim.MouseMove(ScreenPointOf(Account()));
  Pump(50);
  sim.MouseClick();
  Pump(300);
  ASSERT_EQ(tree->GetSelection(), Account());
  code.clear();
  pane->Core().GetSubPanel().GetSelectedServiceCodeAndVersion(&code, &shownVersion);
  EXPECT_EQ(code, L"");

  // The demo account is left as it was found.
  view->GetDocument()->SetModifiedFlag(FALSE);
  GetFirstDocTemplate()->CloseAllDocuments();
  EXPECT_EQ(db->SetProjectDelete(db->m_adminInfo.adminSeq, appSeq), 1) << db->m_nLastError;
}

}  // namespace
