// The selected component's picture commands: the image picker's two slots
// handed to the canvas main slot first, and the size of the loaded picture
// taken with a record.
#include <gtest/gtest.h>

#include "appbase/CommandIds.h"
#include "appbase/LangString.h"
#include "components/UIComponentList.h"
#include "document/HistoryModel.h"
#include "server/AppResourceLists.h"
#include "server/DBManager.h"
#include "tests/document/document_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/ResourceLists.h"

namespace {

using namespace doctest;

// The picker records what it is handed. When answer is false it returns false and leaves both
// slots as they were; otherwise it writes the chosen numbers.
struct PickerUi : RecordingUi {
  bool PickComponentImages(int kind, int* first, int* second) override {
    shown.push_back({kind, *first, *second});
    if (!answer) return false;
    *first = chosenFirst;
    *second = chosenSecond;
    return true;
  }
  struct Shown {
    int kind, first, second;
  };
  std::vector<Shown> shown;
  bool answer = true;
  int chosenFirst = -1, chosenSecond = -1;
};

class DocumentImageCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second number of each entry is what a component's image slots hold, so 13 is "Sun" and
    // 14 is "Moon" in the change texts below.
    g_pDBManager->m_images = {{1, 11, "Sky"}, {2, 12, "Sea"}, {3, 13, "Sun"}, {4, 14, "Moon"}};
    // The lists are marked as this app's, so the picker opens without trying to read them again.
    MarkResourceListsOf(*g_pDBManager, kApp);
    // Every history record goes to this fixture's HistoryDlg until TearDown removes it.
    SetHistoryDlg(&history);
  }
  void TearDown() override {
    SetHistoryDlg(nullptr);
    g_pDBManager->m_images.clear();
    MarkResourceListsOf(*g_pDBManager, 0);
    // The loaded flags are reset so the next test does not find the lists already loaded.
    g_pDBManager->m_bImageListLoaded = g_pDBManager->m_bVideoListLoaded = false;
  }
  CUIComponent* Selected(int kind) {
    CUIComponent* c = AddComponent(*doc, kind);
    c->ID = L"Thing1";
    c->selected = 1;
    return c;
  }
  // Collects the records of every screen entry in the history list, in list order.
  std::vector<HistoryRecord> Records() {
    std::vector<HistoryRecord> all;
    for (int i = 0; i < history.m_listScreens.GetCount(); ++i)
      for (const HistoryRecord& r : history.m_listScreens.GetItemData(i)->records) all.push_back(r);
    return all;
  }

  PickerUi ui;
  HistoryDlg history;
  // The canvas is declared after the document so that it is built over an existing document.
  std::unique_ptr<CVerraneDoc> doc = NewScreenDocument();
  DocumentCanvas canvas{*doc};
};

TEST_F(DocumentImageCommandsTest, ImageSettingsHandTheChangedSlotsToTheCanvasMainFirst) {
  struct Case {
    int kind;
    int first, second;  // chosen
    bool ok;
    std::vector<std::wstring> changes;
    bool refreshed;
  };
  // Each change text is a number and the new image's name, one per changed slot. A slot left at
  // its old number (the toggle's 11, the scale image's 12) adds nothing. Choosing 99, which is not
  // in the list, records no change but still sets the slots and refreshes. Unchanged slots, a
  // cancelled picker or a text box change nothing.
  const Case cases[] = {
      {UI_BUTTON, 13, 14, true, {L"9014 Sun", L"9015 Moon"}, true},
      {UI_TOGGLEBUTTON, 11, 14, true, {L"9012 Moon"}, true},
      {UI_SCALEIMAGE, 13, 12, true, {L"9016 Sun"}, true},
      {UI_LABEL, 13, 14, true, {L"9010 Sun"}, true},
      // An image the list lacks ends the recording; the slots are still set,
      // and the component drops a number its app's list lacks (-1).
      {UI_BUTTON, 99, 14, true, {}, true},
      {UI_BUTTON, 11, 12, true, {}, false},
      {UI_BUTTON, 13, 14, false, {}, false},
      {UI_TEXTBOX, 13, 14, true, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Each case starts from a single selected component with slots 11 and 12 and cleared counters.
    doc->m_pComponentList->DeleteAll();
    CUIComponent* comp = Selected(c.kind);
    comp->ImageSeq = 11;
    comp->secondImageSeq = 12;
    canvas.imageChanges.clear();
    canvas.refreshPosts = 0;
    ui.shown.clear();
    ui.answer = c.ok;
    ui.chosenFirst = c.first;
    ui.chosenSecond = c.second;
    // Cleared, so IsModified shows only this command's effect.
    doc->SetModifiedFlag(FALSE);
    // The command counts as handled for every kind, even one with no image settings.
    EXPECT_TRUE(doc->OnCmdMsg(ID_IMAGE_SETTINGS));
    EXPECT_EQ(canvas.imageChanges, c.changes);
    EXPECT_EQ(canvas.refreshPosts, c.refreshed ? 1 : 0);
    EXPECT_EQ(doc->IsModified(), c.refreshed ? TRUE : FALSE);
    if (c.kind == UI_TEXTBOX) {
      EXPECT_TRUE(ui.shown.empty()) << "no image settings for that kind";
      continue;
    }
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, c.kind);
    // The picker is always handed the component's current slots, 11 and 12.
    EXPECT_EQ(ui.shown[0].first, 11);
    EXPECT_EQ(ui.shown[0].second, 12);
    if (c.refreshed) {
      // A first slot of 99 ends up as -1, while the second slot keeps what was chosen.
      EXPECT_EQ(comp->ImageSeq, c.first == 99 ? -1 : c.first);
      EXPECT_EQ(comp->secondImageSeq, c.second);
    }
  }
}

// The lists held are another app's and this app's cannot be read (nothing
// listens): the picker is not shown with the other app's pictures.
TEST_F(DocumentImageCommandsTest, ImageSettingsWithAnotherAppsListsAndNoServiceShowNoPicker) {
  // The held lists belong to another app, and the service address points at a port where nothing
  // listens, so this app's lists cannot be read.
  MarkResourceListsOf(*g_pDBManager, kApp + 1);
  const DBLoginInfo login = g_pDBManager->m_loginInfo;
  g_pDBManager->m_loginInfo.serverIp = "127.0.0.1";
  g_pDBManager->m_loginInfo.serverPort = 1;
  g_pDBManager->SetPausesEnabled(false);
  CUIComponent* comp = Selected(UI_BUTTON);
  comp->ImageSeq = 11;
  ui.chosenFirst = 12;
  EXPECT_TRUE(doc->OnCmdMsg(ID_IMAGE_SETTINGS));
  EXPECT_TRUE(ui.shown.empty());
  ASSERT_EQ(ui.boxes.size(), 1u);
  // One message is shown instead of the picker; the image and the modified flag stay unchanged,
  // and the login is restored afterwards.
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(kOtherAppResourceMessage));
  EXPECT_EQ(comp->ImageSeq, 11);
  EXPECT_FALSE(doc->IsModified());
  g_pDBManager->m_loginInfo = login;
}

TEST_F(DocumentImageCommandsTest, OriginalImageSize) {
  CUIComponent* image = Selected(UI_IMAGE);
  image->width = 100;
  image->height = 90;
  image->ImageSeq = 11;
  image->imageWidth = 64;
  image->imageHeight = 48;
  BOOL enabled = FALSE;
  // The command is enabled because the image has a slot (11) and a loaded picture size.
  EXPECT_TRUE(doc->OnUpdateCmdUi(ID_ORIGINAL_IMAGE_SIZE, &enabled));
  EXPECT_TRUE(enabled);

  doc->SetModifiedFlag(FALSE);
  EXPECT_TRUE(doc->OnCmdMsg(ID_ORIGINAL_IMAGE_SIZE));
  // The component takes the picture's 64 × 48. One record keeps the old 100 × 90 and the new size,
  // and the properties are refreshed once.
  EXPECT_EQ(image->width, 64);
  EXPECT_EQ(image->height, 48);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(canvas.refreshProperties, 1);
  ASSERT_EQ(Records().size(), 1u);
  const HistoryRecord r = Records()[0];
  EXPECT_EQ(r.changeCode, HISTORY_ORIGINAL_IMAGE_SIZE);
  EXPECT_EQ(r.before.ID, L"Thing1");
  EXPECT_EQ(r.before.Width, 100);
  EXPECT_EQ(r.before.Height, 90);
  EXPECT_EQ(r.after.Width, 64);
  EXPECT_EQ(r.after.Height, 48);

  // The same size again: nothing, not even a refresh.
  doc->OnOriginalImageSize();
  // The size already matches, so there is no record and no refresh.
  EXPECT_EQ(canvas.refreshProperties, 1);
  EXPECT_EQ(Records().size(), 1u);

  // No loaded picture: the component does not become 0 x 0.
  image->imageWidth = image->imageHeight = 0;
  // A 0 × 0 picture is ignored, so the component keeps 64 × 48.
  doc->OnOriginalImageSize();
  EXPECT_EQ(image->width, 64);
  EXPECT_EQ(canvas.refreshProperties, 1);

  // A kind without a picture size only refreshes.
  image->selected = 0;
  // With only the text box selected there is a refresh but no record, and the command is disabled
  // because the text box's ImageSeq is -1.
  Selected(UI_TEXTBOX);
  doc->OnOriginalImageSize();
  EXPECT_EQ(canvas.refreshProperties, 2);
  EXPECT_EQ(Records().size(), 1u);
  EXPECT_TRUE(doc->OnUpdateCmdUi(ID_ORIGINAL_IMAGE_SIZE, &enabled));
  EXPECT_FALSE(enabled) << "its ImageSeq is -1";
}

TEST_F(DocumentImageCommandsTest, NothingWhileAnotherScreensCanvasIsActive) {
  CUIComponent* image = Selected(UI_IMAGE);
  image->imageWidth = 64;
  image->imageHeight = 48;
  auto other = NewScreenDocument(L"Other");
  DocumentCanvas otherCanvas{*other};
  // With the other screen's canvas made after this one, neither command acts on the selected
  // image: its size stays as it was, no picker is shown, and the other canvas is not refreshed.
  doc->OnOriginalImageSize();
  doc->OnImageSettings();
  EXPECT_NE(image->width, 64);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(otherCanvas.refreshProperties, 0);
}

}  // namespace
