/*
 * Shows two dialogs for real under wx and drives them with simulated mouse input while they run
 * modal: the external API dialog in information mode, and the image picker, whose slots are filled
 * by a double click and a drag. Each test seeds the record lists of the CDBManager singleton,
 * starts the dialog through its Run function, and lets DriveModal hand the shown dialog to a
 * lambda that checks controls, saves pictures under the build folder and clicks OK. The wx
 * application is started once for the suite and cleaned up after it.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>

#include "dialogs/core/ExternalApiDlg.h"
#include "dialogs/gui/ExternalApiDlgWx.h"
#include "dialogs/gui/ImageListDlgWx.h"
#include "dialogs/core/ImageListDlg.h"
#include "platform/gfx/Surface.h"
#include <wx/listctrl.h>
#include "server/DBManager.h"
#include "tests/support/WidgetPicture.h"
#include "tests/support/WxTestApp.h"

namespace {

// Only adds suite-level setup: every test in the file shares one wx application, which must be
// started before any window is made.
class DialogsGuiTest : public testing::Test {
 public:
  static void SetUpTestSuite() { StartWxTestApp("test_dialogs_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }
};

// The topmost shown modal dialog, once it is there.
wxDialog* OpenModalDialog() {
  // Walks wxTopLevelWindows in list order and returns the first dialog that is both shown and
  // modal; it gives nullptr while the dialog is still being built, which is how the timer knows to
  // wait.
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsShown() && dialog->IsModal()) return dialog;
  }
  return nullptr;
}

void SaveDialogPicture(wxWindow* window, const std::string& name) {
  // Lets pending paints reach the window before SaveWidgetPicture reads its pixels.
  PumpWxEvents(100);
  SaveWidgetPicture(window, std::string(PELLORA_BUILD_DIR) + "/" + name);
}

// Drives the modal dialog from a timer once it is shown; closes it with
// Escape when the driver leaves it open, so that a failing test ends.
void DriveModal(const std::function<void(wxDialog&)>& driver, const std::function<int()>& run, int* result) {
  wxTimer timer;
  bool driven = false;
  // The timer fires every 100 ms inside the modal loop that run() enters; ticks before the dialog
  // appears return early, and the driven flag keeps a later tick from driving the dialog again
  // while driver pumps events.
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* dialog = OpenModalDialog();
    if (!dialog || driven) return;
    driven = true;
    timer.Stop();
    // Lets the dialog finish its first layout and paint before the driver reads controls or
    // clicks.
    PumpWxEvents(300);
    driver(*dialog);
    // If the driver stopped on a failed ASSERT or never clicked, the dialog is still modal; ending
    // it with wxID_CANCEL makes run() return, so the test reports instead of hanging.
    if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
  });
  timer.Start(100);
  *result = run();
  // Fails when no shown modal dialog was ever found, since then none of the driver's checks ran.
  EXPECT_TRUE(driven);
}

TEST_F(DialogsGuiTest, ExternalApiInformationModeShowsTheRecordAndConfirmCloses) {
  CDBManager* db = CDBManager::GetInstance();
  // One record with seq 7, which the dialog looks up; its parameter names "ID,PW," come back as
  // "?ID=&PW=" in the rebuilt address checked below.
  db->m_externalApis = {{7, 70, "weather", "today's weather", "10.1.2.3", 8080, "/w.asp", "ID,PW,"}};
  CExternalApiDlg dialog;
  dialog.m_nResourceSeq = 7;
  int result = 0;
  DriveModal(
      [](wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "External API Information View");
        auto* address = dynamic_cast<wxTextCtrl*>(window.FindWindow(CExternalApiDlg::IDC_ADDRESS));
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(address->GetValue(), "http://10.1.2.3:8080/w.asp?ID=&PW=");
        EXPECT_FALSE(address->IsEditable());
        auto* port = dynamic_cast<wxTextCtrl*>(window.FindWindow(CExternalApiDlg::IDC_PORT));
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->GetValue(), "8080");
        wxWindow* inputComplete = window.FindWindow(CExternalApiDlg::IDC_INPUT_COMPLETE);
        ASSERT_NE(inputComplete, nullptr);
        EXPECT_FALSE(inputComplete->IsShown());
        auto* ok = dynamic_cast<wxButton*>(window.FindWindow(wxID_OK));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetLabel(), "Confirm");
        SaveDialogPicture(&window, "external_api_information.png");
        wxUIActionSimulator sim;
        // Aims 5 pixels inside the button's top-left corner so the press lands on the button
        // itself; the pumped events let the click end the modal loop with IDOK.
        sim.MouseMove(ok->GetScreenRect().GetPosition() + wxPoint(5, 5));
        sim.MouseClick();
        PumpWxEvents(300);
      },
      [&] { return RunExternalApiDialog(dialog, nullptr); }, &result);
  EXPECT_EQ(result, pellora::ui::IDOK);
  db->m_externalApis.clear();
}

// Encodes a solid-colour surface of the given size as PNG bytes, so the picker has real images to
// decode and draw.
std::vector<BYTE> PngOf(int width, int height, pellora::gfx::Color color) {
  pellora::gfx::Surface surface(width, height);
  surface.Clear(color);
  return surface.EncodePng();
}

TEST_F(DialogsGuiTest, ImagePickerDoubleClickFillsTheFirstSlotAndDragFillsTheSecond) {
  CDBManager* db = CDBManager::GetInstance();
  // The singleton's images are copied here and put back at the end, so the test can replace them
  // freely.
  const std::vector<DBResourceImageInfo> saved = db->m_images;
  db->m_images.clear();
  const pellora::gfx::Color colours[] = {pellora::gfx::Color(0xFFFF0000), pellora::gfx::Color(0xFF00A000),
                                         pellora::gfx::Color(0xFF0000FF)};
  for (int i = 0; i < 3; ++i) {
    DBResourceImageInfo image;
    image.resourceSeq = 11 + i;
    image.resourceNumber = 101 + i;
    image.name = "image" + std::to_string(i);
    // Images 0 and 1 are 400x200, image 2 is 100x400, so the thumbnails differ in shape as well as
    // colour.
    image.bytes = PngOf(i == 2 ? 100 : 400, i == 2 ? 400 : 200, colours[i]);
    db->m_images.push_back(image);
  }
  CImageListDlg dialog(1);
  // 101 is the resourceNumber of image0, so the first slot starts on it and its caption reads
  // resourceSeq, a dash and the name: "11-image0".
  dialog.SetImageSeq(101);
  int result = 0;
  DriveModal(
      [&](wxDialog& window) {
        EXPECT_EQ(window.GetTitle(), "ToggleButton Component - Image Setting");
        auto* list = dynamic_cast<wxListCtrl*>(window.FindWindow(CImageListDlg::IDC_IMAGE_LIST));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetItemCount(), 3);
        auto* caption = dynamic_cast<wxStaticText*>(window.FindWindow(CImageListDlg::IDC_FIRST_CAPTION));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetLabel(), "11-image0");
        wxRect item;
        // Item 2 is the tall image; the centre of its icon rectangle, in list client coordinates,
        // is turned into a screen point for the simulator.
        ASSERT_TRUE(list->GetItemRect(2, item, wxLIST_RECT_ICON));
        wxUIActionSimulator sim;
        sim.MouseMove(list->ClientToScreen(item.GetPosition() + wxPoint(item.width / 2, item.height / 2)));
        PumpWxEvents(100);
        sim.MouseDblClick();
        PumpWxEvents(400);
        // The double click puts item 2's resourceNumber 103 in the first slot, and its caption
        // follows as seq 13 with its name.
        EXPECT_EQ(dialog.m_nFirstImageNumber, 103);
        EXPECT_EQ(caption->GetLabel(), "13-image2");

        // Drag the second thumbnail onto slot 2.
        ASSERT_TRUE(list->GetItemRect(1, item, wxLIST_RECT_ICON));
        wxWindow* second = window.FindWindow(CImageListDlg::IDC_SECOND_PREVIEW);
        ASSERT_NE(second, nullptr);
        const wxPoint from = list->ClientToScreen(item.GetPosition() + wxPoint(item.width / 2, item.height / 2));
        const wxPoint to = second->GetScreenRect().GetPosition() + wxPoint(40, 30);
        sim.MouseMove(from);
        PumpWxEvents(100);
        sim.MouseDown();
        PumpWxEvents(100);
        // Moves in ten equal steps from the thumbnail to 40,30 inside the second preview, pumping
        // between steps so the drag is seen as motion; step 5, for example, lands halfway.
        for (int step = 1; step <= 10; ++step) {
          sim.MouseMove(from + (to - from) * step / 10);
          PumpWxEvents(40);
        }
        // Taken while the button is still held, so the picture shows the dialog mid-drag.
        SaveDialogPicture(&window, "image_picker_drag.png");
        sim.MouseUp();
        PumpWxEvents(400);
        // Dropping item 1 puts its resourceNumber 102 in the second slot.
        EXPECT_EQ(dialog.m_nSecondImageNumber, 102);
        wxWindow* secondCaption = window.FindWindow(CImageListDlg::IDC_SECOND_CAPTION);
        ASSERT_NE(secondCaption, nullptr);
        EXPECT_EQ(secondCaption->GetLabel(), "12-image1");
        PumpWxEvents(300);
        SaveDialogPicture(&window, "image_picker.png");

        wxWindow* ok = window.FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr);
        sim.MouseMove(ok->GetScreenRect().GetPosition() + wxPoint(5, 5));
        sim.MouseClick();
        PumpWxEvents(300);
      },
      [&] { return RunImageListDialog(dialog, nullptr); }, &result);
  EXPECT_EQ(result, pellora::ui::IDOK);
  // Restores the images copied at the start so later tests see the original list.
  db->m_images = saved;
}

}  // namespace
