// The creation dialogs' logic without a service: the device buttons and
// the custom device list, the refusals before anything is sent, and the
// viewer page's address.
#include <gtest/gtest.h>

#include "platform/MemoryTreeCtrl.h"
#include "panes/core/ProjectDialogs.h"
#include "panes/core/ProjectWnd.h"
#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"

namespace {

// The midpoint of the rectangle with integer division, used to click a device button at its
// centre.
std::pair<int, int> Centre(const TreeRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

TEST(ServiceNewDialog, DeviceButtonsAndTheCustomList) {
  CServiceNewDlg dialog;
  EXPECT_EQ(dialog.m_nResolution, 1008);
  // Unselected button i shows frame 2i and selected shows 2i+1: button 0 starts selected (1),
  // buttons 1 and 2 show 2 and 4.
  EXPECT_EQ(dialog.FrameOf(0), 1);
  EXPECT_EQ(dialog.FrameOf(1), 2);
  EXPECT_EQ(dialog.FrameOf(2), 4);
  int listRuns = 0;
  // Counts how often the device list runs and always cancels it.
  auto never = [&](DeviceListDlg&) {
    ++listRuns;
    return pellora::ui::IDCANCEL;
  };
  auto [ax, ay] = Centre(dialog.m_rcButtons[1]);
  std::vector<int> changed;
  // Clicking button 1 selects it with resolution 2003 and reports the old and new buttons, 0 and
  // 1, as changed.
  dialog.OnLButtonUp(ax, ay, never, &changed);
  EXPECT_EQ(dialog.m_nResolution, 2003);
  EXPECT_EQ(changed, (std::vector<int>{0, 1}));
  EXPECT_EQ(dialog.FrameOf(1), 3);
  EXPECT_EQ(dialog.FrameOf(0), 0);

  // Custom cancelled: 1008, Custom stays selected.
  auto [cx, cy] = Centre(dialog.m_rcButtons[2]);
  dialog.OnLButtonUp(cx, cy, never);
  // Custom always opens the device list; cancelling it still leaves Custom selected, with
  // resolution back at 1008.
  EXPECT_EQ(listRuns, 1);
  EXPECT_EQ(dialog.m_nResolution, 1008);
  EXPECT_EQ(dialog.m_nDeviceType, CServiceNewDlg::DEVICE_CUSTOM);
  EXPECT_EQ(dialog.FrameOf(2), 5);

  // Custom chosen: the model's code; the next time the list opens there.
  auto chooseApple4 = [&](DeviceListDlg& devices) {
    ++listRuns;
    // Maker 5 is Apple in DeviceTable order and model 3 its fourth model; OnOK turns that choice
    // into resolution 2001.
    devices.m_nMakerIndex = 5;
    devices.m_nModelIndex = 3;
    return devices.OnOK() ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
  };
  dialog.OnLButtonUp(cx, cy, chooseApple4);
  EXPECT_EQ(dialog.m_nResolution, 2001);
  int reopenedMaker = -1, reopenedModel = -1;
  // Reopened, the list starts at the maker and model chosen last, 5 and 3.
  dialog.OnLButtonUp(cx, cy, [&](DeviceListDlg& devices) {
    reopenedMaker = devices.m_nMakerIndex;
    reopenedModel = devices.m_nModelIndex;
    return pellora::ui::IDCANCEL;
  });
  EXPECT_EQ(reopenedMaker, 5);
  EXPECT_EQ(reopenedModel, 3);

  // Outside the buttons nothing changes.
  dialog.OnLButtonUp(5, 5, never);
  EXPECT_EQ(dialog.m_nDeviceType, CServiceNewDlg::DEVICE_CUSTOM);
  // Android back.
  auto [dx, dy] = Centre(dialog.m_rcButtons[0]);
  // Selecting Android again brings back its resolution 1008.
  dialog.OnLButtonUp(dx, dy, never);
  EXPECT_EQ(dialog.m_nResolution, 1008);
}

TEST(DeviceList, TheTableInItsOrder) {
  const auto& table = DeviceTable();
  ASSERT_EQ(table.size(), 6u);
  const wchar_t* makers[] = {L"Samsung", L"LG", L"HTC", L"SONY", L"Motorola", L"Apple"};
  // 30 models over six makers; Samsung's fifth model, Galaxy Grand2, maps to resolution 1005.
  const size_t counts[] = {8, 5, 4, 5, 3, 5};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_STREQ(table[i].name, makers[i]);
    EXPECT_EQ(table[i].models.size(), counts[i]);
  }
  EXPECT_STREQ(table[0].models[4].name, L"Galaxy Grand2");
  EXPECT_EQ(table[0].models[4].resolution, 1005);
  DeviceListDlg none;
  // Index 9 is past the six makers, so OnOK refuses and the dialog stays open.
  none.m_nMakerIndex = 9;
  EXPECT_FALSE(none.OnOK()) << "no maker: the dialog stays";
}

// Each OnOK refuses empty input, puts focus on the field to fix and shows one box: 8004 for the
// app name, 8015 for the version, 8018 for the screen name.
TEST(CreationDialogs, EmptyNamesAreRefusedBeforeAnythingIsSent) {
  RecordingUi ui;
  CServiceNewDlg app;
  EXPECT_FALSE(app.OnOK());
  EXPECT_EQ(app.m_focus, DialogFocus::Name);
  CVersionNewDlg version(1, 0);
  EXPECT_FALSE(version.OnOK());
  EXPECT_EQ(version.m_focus, DialogFocus::Version);
  // The screen dialog starts with kind F; the screen radio switches it to V.
  CScreenNewDlg screen(1, 2, 1, 0, TRUE);
  EXPECT_EQ(screen.m_strKind, L"F");
  screen.OnClickScreenRadio();
  EXPECT_EQ(screen.m_strKind, L"V");
  EXPECT_FALSE(screen.OnOK());
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8004));
  EXPECT_EQ(ui.boxes[1].text, LoadLangString(8015));
  EXPECT_EQ(ui.boxes[2].text, LoadLangString(8018));
}

TEST(CreationDialogs, BlankNamesAndTextsTheServiceCannotKeepAreRefusedBeforeAnythingIsSent) {
  RecordingUi ui;
  CServiceNewDlg app;
  // Blanks only are refused like an empty name, with box 8004.
  app.m_strName = L" \t ";
  EXPECT_FALSE(app.OnOK());
  EXPECT_EQ(app.m_focus, DialogFocus::Name);
  // Refused naming é; in the screen name below the Hangul and € pass and only the emoji is named.
  app.m_strName = L"Caf\u00E9 \U0001F3E0";
  EXPECT_FALSE(app.OnOK());
  EXPECT_EQ(app.m_focus, DialogFocus::Name);
  EXPECT_EQ(app.m_strName, L"Caf\u00E9 \U0001F3E0") << "what was typed stays";
  CVersionNewDlg version(1, 0);
  // A valid version lets the check reach the description, where the tick is refused and focus goes
  // to Description.
  version.m_strVersion = L"0.2";
  version.m_strDescription = L"\u2713 done";
  EXPECT_FALSE(version.OnOK());
  EXPECT_EQ(version.m_focus, DialogFocus::Description);
  CScreenNewDlg screen(1, 2, 1, 0, TRUE);
  screen.m_strName = L"\uD654\uBA74 \u20AC \U0001F600";
  EXPECT_FALSE(screen.OnOK());
  EXPECT_EQ(screen.m_focus, DialogFocus::Name);
  // No job ran: a job without a service would have told its failure too.
  ASSERT_EQ(ui.boxes.size(), 4u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8004));
  // Each names the character and the field.
  EXPECT_EQ(ui.boxes[1].text, CheckedFormat(LoadLangString(9090), {L"\u00E9", LoadLangString(7214)}));
  EXPECT_EQ(ui.boxes[2].text, CheckedFormat(LoadLangString(9090), {L"\u2713", LoadLangString(7216)}));
  EXPECT_EQ(ui.boxes[3].text, CheckedFormat(LoadLangString(9090), {L"\U0001F600", LoadLangString(7214)}));
}

// In the query a space becomes +, & becomes %26 and @ stays, both in the signed-in id and in the
// version text.
TEST(ViewerPage, TheQueryValuesAreEncoded) {
  CDBManager* db = CDBManager::GetInstance();
  db->Close();
  db->m_loginInfo.id = "a b&c@d.e";
  db->m_projects = {{7, "App", "", 1008}};
  db->m_versions = {{7, 70, "1.0 beta"}};
  MemoryTreeCtrl tree;
  CProjectWnd pane(tree);
  // Seqs 7 and 70 match the records above, so the selected version gives code=7 and ver=1.0 beta.
  HTREEITEM app = pane.InsertItem(nullptr, L"App", 1, NODE_APP, 0, 7, 1);
  HTREEITEM version = pane.InsertItem(app, L"1.0 beta", 2, NODE_VERSION, 0, 70, 1);
  tree.SelectItem(version);
  EXPECT_EQ(pane.GetSubPanel().GetViewerAddress(L"web.example", 8080),
            L"http://web.example:8080/resource/resource_qr_view.do?id=a+b%26c@d.e&code=7&ver=1.0+beta");
  db->Close();
}

}  // namespace
