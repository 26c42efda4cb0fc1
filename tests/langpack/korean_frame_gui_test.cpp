// The real main window with "한국어" as the stored language and the built
// Korean pack beside the program: its ribbon and pane captions are Korean.
// A picture of it is written to the build folder.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "shell/gui/MainFrameRibbon.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/WxUserInterface.h"
#include "tests/langpack/pack_folder_support.h"
#include "tests/support/TempSettings.h"
#include "tests/support/WxTestApp.h"

namespace {

// Runs the wx event loop for about the given time, yielding and handling pending events, then
// sleeping 10 ms so the wait does not spin. The do-while makes even a zero wait handle events
// once.
void HandleEventsFor(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < end);
}

// The wx application is started once for the suite and cleaned up after its last test. Each test
// gets its own program folder holding the built pack, plus a wx user interface set as the current
// one.
class KoreanFrameGuiTest : public TempSettingsTest {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_langpack_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    // Checked before any settings are touched, so a run without a display fails at once and
    // changes nothing.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (run under xvfb-run)";
    TempSettingsTest::SetUp();
    ASSERT_TRUE(programFolder.ready()) << HANPACK_FILE;
    pellora::ui::SetUserInterface(&ui);
  }
  // Destroy only schedules the frame's removal, so events are handled for 100 ms to let it finish.
  // The interface is then unset and English restored, so later tests start in English.
  void TearDown() override {
    if (frame) {
      frame->Destroy();
      HandleEventsFor(100);
    }
    pellora::ui::SetUserInterface(nullptr);
    g_nLanguageIndex = kLanguageEnglish;
  }

  KoreanPackFolder programFolder;
  WxUserInterface ui;
  PelloraMainFrame* frame = nullptr;
};

}  // namespace

TEST_F(KoreanFrameGuiTest, RibbonAndPanesShowTheKoreanTexts) {
  // As at start: the stored setting is read before the window is made.
  WriteLanguageSetting(&g_nLanguageIndex, L"한국어");
  // Set back to English before the read, so the next two checks show that ReadLanguageSetting
  // itself found Korean, not a value left by the write.
  g_nLanguageIndex = kLanguageEnglish;
  ASSERT_TRUE(ReadLanguageSetting(&g_nLanguageIndex));
  ASSERT_EQ(g_nLanguageIndex, kLanguageKorean);

  frame = new PelloraMainFrame();
  ASSERT_TRUE(frame->CreateFrame());
  frame->SetSize(40, 40, 1400, 900);
  frame->Show();
  wxTheApp->SetTopWindow(frame);
  // Waits up to three seconds for the frame to reach the screen, handling events 20 ms at a time.
  // The extra 300 ms gives layout and painting time before the labels and picture are taken.
  const auto shown = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!frame->IsShownOnScreen() && std::chrono::steady_clock::now() < shown) HandleEventsFor(20);
  ASSERT_TRUE(frame->IsShownOnScreen());
  HandleEventsFor(300);

  const std::vector<wxString> labels = frame->GetRibbon()->Labels();
  ASSERT_GE(labels.size(), 4u);
  // The pack text for 3000 is "홈(&H)": only the "&" is removed, so "(H)" stays in the shown label.
  EXPECT_EQ(labels[0], wxString(L"홈(H)"));    // the category, its access key mark taken out
  EXPECT_EQ(labels[2], wxString(L"로그인"));   // the Login button (3100)
  EXPECT_EQ(labels[3], wxString(L"로그아웃"));
  EXPECT_EQ(frame->GetAuiManager().GetPane(frame->GetPane(pellora::shell::PANE_APPS)).caption,
            wxString(L"   프로젝트 탐색기"));
  EXPECT_EQ(frame->GetAuiManager().GetPane(frame->GetPane(pellora::shell::PANE_MEDIA)).caption,
            wxString(L"   미디어"));
  EXPECT_TRUE(frame->GetTitle().StartsWith(wxString(L"Pellora™ Studio")));

  // Copies the screen area under the frame into a bitmap. Deselecting the bitmap from the memory
  // DC before SaveFile releases it for writing.
  const wxRect rect = frame->GetScreenRect();
  wxBitmap picture(rect.width, rect.height);
  wxMemoryDC memory(picture);
  wxScreenDC screen;
  memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
  memory.SelectObject(wxNullBitmap);
  EXPECT_TRUE(picture.SaveFile(std::string(PELLORA_BUILD_DIR) + "/korean_main_frame.png", wxBITMAP_TYPE_PNG));
}
