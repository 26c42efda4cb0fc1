// The resource pane in the real main window against the stand-in, signed
// in as demo: opening the demo app in the apps pane fills the resource
// tree, and a click on the logo shows its preview. The picture goes to the
// build folder.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/uiaction.h>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "canvas/view/VerraneView.h"
#include "dialogs/gui/StaticImageWx.h"
#include "document/VerraneDoc.h"
#include "panes/gui/ProjectWndWx.h"
#include "panes/gui/ResourceWndWx.h"
#include "server/DBManager.h"
#include "server/MD5Hash.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempSettings.h"
#include "tests/support/WxTestApp.h"

namespace {

// Polls done every 20 ms, pumping wx events in between, until it holds or the time runs out; it
// returns the final check so the caller can assert on it.
template <typename Done>
bool PumpUntil(Done done, int milliseconds = 5000) {
  for (int waited = 0; waited < milliseconds && !done(); waited += 20) PumpWxEvents(20);
  return done();
}

// Returns the first direct child whose text matches exactly, or an invalid id if there is none.
wxTreeItemId Child(wxTreeCtrl* tree, const wxTreeItemId& parent, const wxString& text) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = tree->GetFirstChild(parent, cookie); item.IsOk(); item = tree->GetNextChild(parent, cookie))
    if (tree->GetItemText(item) == text) return item;
  return wxTreeItemId();
}

wxTreeItemId FirstChild(wxTreeCtrl* tree, const wxTreeItemId& parent) {
  wxTreeItemIdValue cookie;
  return tree->GetFirstChild(parent, cookie);
}

class ResourcePaneGuiTest : public TempSettingsTest {
 protected:
  // The wx app and the program fonts live for the whole suite and are torn down in reverse order.
  static void SetUpTestSuite() {
    StartWxTestApp("test_panes_service_gui");
    CreateProgramFonts();
  }
  static void TearDownTestSuite() {
    DeleteProgramFonts();
    wxEntryCleanup();
  }
  void SetUp() override {
    // Creating real windows and simulating input need an X display.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    TempSettingsTest::SetUp();
    const int port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    db = CDBManager::GetInstance();
    standin::UseStandIn(*db, port, data.path());
    // Registered so the test can later reach the property grid through ui.
    pellora::ui::SetUserInterface(&ui);
    AddDocTemplate(std::make_unique<CDocTemplate>(
        128, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); }));
    frame = new PelloraMainFrame();
    ASSERT_TRUE(frame->CreateFrame());
    frame->SetSize(40, 40, 1400, 900);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    // The simulated clicks need the frame to be on screen first.
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    // Logs in as demo, sending the MD5 hex digest of the password.
    CMD5Hash md5;
    md5.SetText(L"demo");
    db->SetLoginInfo(L"demo", md5.GetHexDigest());
    ASSERT_EQ(db->Login(), 1) << db->m_nLastError;
    // The DB manager is a singleton that outlives each test, so the resolutions are fetched only
    // if they are still missing.
    if (db->m_resolutions.empty()) ASSERT_EQ(db->GetResolutionList(), 1) << db->m_nLastError;
    frame->GetProjectPane()->Core().ReadProjectList();
    PumpWxEvents(300);
  }
  void TearDown() override {
    if (frame) {
      // Destroy is deferred, so events are pumped for the deletion to actually happen.
      frame->Destroy();
      PumpWxEvents(100);
    }
    RemoveAllDocTemplates();
    pellora::ui::SetUserInterface(nullptr);
    db->Close();
  }
  // Scrolls the item into view, then aims 8 px into its label at mid-height, converted to screen
  // coordinates for the simulator.
  wxPoint ScreenPointOf(wxTreeCtrl* tree, const wxTreeItemId& item) {
    tree->EnsureVisible(item);
    PumpWxEvents(50);
    wxRect rect;
    tree->GetBoundingRect(item, rect, true);
    return tree->ClientToScreen(wxPoint(rect.x + 8, rect.y + rect.height / 2));
  }

  TempFolder data;
  CDBManager* db = nullptr;
  WxUserInterface ui;
  PelloraMainFrame* frame = nullptr;
  wxUIActionSimulator sim;
};

TEST_F(ResourcePaneGuiTest, OpeningTheDemoAppListsItsResourcesAndTheLogoPreviews) {
  wxTreeCtrl* apps = frame->GetProjectPane()->GetTreeWindow();
  const wxTreeItemId account = FirstChild(apps, apps->GetRootItem());
  ASSERT_TRUE(account.IsOk());
  apps->Expand(account);
  const wxTreeItemId demo = Child(apps, account, "Demo App");
  ASSERT_TRUE(demo.IsOk());
  sim.MouseMove(ScreenPointOf(apps, demo));
  PumpWxEvents(50);
  // A double click on the app in the apps pane opens it, which fills the resource tree
  // asynchronously.
  sim.MouseDblClick();

  CResourceWndWx* pane = frame->GetResourcePane();
  ASSERT_NE(pane, nullptr);
  wxTreeCtrl* tree = pane->GetTreeWindow();
  EXPECT_EQ(tree->GetId(), 10022);
  EXPECT_EQ(pane->GetPreviewWindow()->GetId(), 10023);
  // Waits until the resource tree has its first item.
  ASSERT_TRUE(PumpUntil([&] { return FirstChild(tree, tree->GetRootItem()).IsOk(); }));
  const wxTreeItemId app = FirstChild(tree, tree->GetRootItem());
  EXPECT_EQ(tree->GetItemText(app), "Demo App(320x480)");
  // Group labels are the language string followed by the item count in brackets.
  const wxTreeItemId images = Child(tree, app, wxString(LoadLangString(7209) + L" [1]"));
  ASSERT_TRUE(images.IsOk()) << "Image [1] under the app";
  EXPECT_TRUE(Child(tree, app, wxString(LoadLangString(7211) + L" [0]")).IsOk());
  tree->Expand(images);
  const wxTreeItemId logo = Child(tree, images, "logo");
  ASSERT_TRUE(logo.IsOk());

  // No preview exists until a resource is clicked.
  EXPECT_EQ(pane->Core().GetPreview().GetPicture(), nullptr);
  sim.MouseMove(ScreenPointOf(tree, logo));
  PumpWxEvents(50);
  sim.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return pane->Core().GetPreview().GetPicture() != nullptr; }));
  EXPECT_EQ(tree->GetSelection(), logo);
  // The grid shows the image's rows, the tree its owner.
  auto* grid = ui.GetPropertyGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetPropertyValueText(LoadLangString(7214)), L"logo");
  // The grid reports to the resource tree's core, not to the pane itself.
  EXPECT_EQ(grid->GetOwner(), &pane->Core().GetTree());

  // The resource commands are enabled by the selection.
  bool enabled = false;
  // True means the command was handled; the flag gives its enabled state for the current
  // selection.
  EXPECT_TRUE(pane->Core().OnUpdateCommand(25034, &enabled));
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(pane->Core().OnUpdateCommand(25032, &enabled));
  EXPECT_FALSE(enabled);

  frame->Refresh();
  frame->Update();
  PumpWxEvents(200);
  // Repaints and pumps events first so the saved picture shows the final state.
  EXPECT_TRUE(SaveScreenPicture(frame, std::string(PELLORA_BUILD_DIR) + "/resource_pane.png"));
}

}  // namespace
