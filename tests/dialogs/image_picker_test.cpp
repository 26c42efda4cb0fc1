/*
 * Tests the image picker pieces. The size arithmetic fits a picture into a list cell or a preview,
 * and CStaticImage paints stored PNG bytes fitted and framed. CImageListDlg turns the image rows
 * of the CDBManager singleton into thumbnails and two preview slots. The fixture swaps in three
 * known rows and restores the real ones afterwards. Slots are filled by preset numbers, by a drop
 * onto a preview rectangle or by a double click, and PickComponentImages runs that dialog through
 * the recorded UI and writes the numbers back.
 */
#include <gtest/gtest.h>

#include "appbase/ImageFit.h"
#include "appbase/StaticImage.h"
#include "dialogs/core/ImageListDlg.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Surface.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"

using namespace pellora;
using dialogs::FitSize;
using dialogs::PreviewPlacement;

namespace {

constexpr gfx::Color kRed(0xFFFF0000);
// The fill a preview paints wherever no picture lands.
constexpr gfx::Color kBackground(0xFFF0F0F0);

// A PNG file of one colour, as the service would send it.
std::vector<BYTE> PngOf(int width, int height, gfx::Color color) {
  // A surface cleared to one colour, so every decoded pixel is that colour.
  gfx::Surface surface(width, height);
  surface.Clear(color);
  return surface.EncodePng();
}

TEST(ImageFit, ThumbnailsAndPreviewsKeepTheAspect) {
  struct Case {
    int w, h;
    FitSize expected;
  };
  // A cell takes at most 100 by 65 and the tighter bound wins. 400x100 scales by 100/400 to
  // 100x25, and 100x400 scales by 65/400 to 16.25x65, truncated to 16x65. A side that would shrink
  // below 1 stays 1 (1000x1 gives 100x1), while a zero width gives 0x0.
  const Case thumbnails[] = {{400, 100, {100, 25}}, {100, 400, {16, 65}}, {100, 100, {65, 65}},
                             {1000, 1, {100, 1}},   {1, 1000, {1, 65}},   {0, 50, {0, 0}}};
  for (const Case& c : thumbnails) {
    const FitSize size = dialogs::ListThumbnailSize(c.w, c.h);
    EXPECT_EQ(size.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(size.height, c.expected.height) << c.w << "x" << c.h;
  }

  PreviewPlacement place;
  // Height binds: 300*73/200 = 109.5 is kept as 109. The offset is half the client minus half the
  // picture, 118/2 - 109/2 = 59 - 54 = 5.
  ASSERT_TRUE(dialogs::PlacePreview(300, 200, 118, 73, &place));
  EXPECT_EQ(place.scaled.width, 109);
  EXPECT_EQ(place.scaled.height, 73);
  EXPECT_EQ(place.x, 5);
  EXPECT_EQ(place.y, 0);
  // Wider than the client: fits the width, centred vertically.
  ASSERT_TRUE(dialogs::PlacePreview(400, 100, 118, 73, &place));
  EXPECT_EQ(place.scaled.width, 118);
  EXPECT_EQ(place.scaled.height, 29);
  EXPECT_EQ(place.x, 0);
  EXPECT_EQ(place.y, 36 - 14);
  EXPECT_EQ(place.copy.height, 29);
  // A zero client width or height, or a zero picture width, gives no placement.
  EXPECT_FALSE(dialogs::PlacePreview(300, 200, 0, 73, &place));
  EXPECT_FALSE(dialogs::PlacePreview(300, 200, 118, 0, &place));
  EXPECT_FALSE(dialogs::PlacePreview(0, 200, 118, 73, &place));
}

TEST(StaticImage, PaintsThePictureFittedAndFramed) {
  CStaticImage preview;
  const std::vector<BYTE> png = PngOf(300, 200, kRed);
  // The same 300x200 picture as above, so it fills columns 5 to 113 of the 118x73 client.
  preview.SetImageData(static_cast<int>(png.size()), png.data());
  ASSERT_NE(preview.GetPicture(), nullptr);
  gfx::Surface surface(118, 73);
  surface.Clear(gfx::Color(0xFF000000));
  {
    gfx::Graphics graphics(surface.Context());
    preview.OnPaint(graphics, 118, 73);
  }
  EXPECT_EQ(surface.GetPixel(3, 36), kBackground);    // left of the picture
  EXPECT_EQ(surface.GetPixel(6, 36), kRed);           // its first column
  EXPECT_EQ(surface.GetPixel(113, 36), kRed);         // its last column
  EXPECT_EQ(surface.GetPixel(116, 36), kBackground);  // right of it
  // Column 0 is the frame, drawn in one colour while not highlighted.
  EXPECT_EQ(surface.GetPixel(0, 36), gfx::Color::FromColorRef(0xD8E9EC));

  // With m_nHighlight set, the frame is painted in a second colour.
  preview.m_nHighlight = 1;
  {
    gfx::Graphics graphics(surface.Context());
    preview.OnPaint(graphics, 118, 73);
  }
  EXPECT_EQ(surface.GetPixel(0, 36), gfx::Color::FromColorRef(0x808080));
}

TEST(StaticImage, WithoutBytesOrWithRefusedBytesOrNoAreaItOnlyFills) {
  gfx::Surface surface(40, 30);
  CStaticImage empty;
  {
    surface.Clear(gfx::Color(0xFF000000));
    gfx::Graphics graphics(surface.Context());
    empty.OnPaint(graphics, 40, 30);
  }
  EXPECT_EQ(surface.GetPixel(0, 0), kBackground);
  EXPECT_EQ(surface.GetPixel(20, 15), kBackground);

  CStaticImage refused;
  const BYTE junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
  // Bytes that do not decode are still stored, but no picture is made from them.
  refused.SetImageData(sizeof junk, junk);
  EXPECT_EQ(refused.GetPicture(), nullptr);
  EXPECT_EQ(refused.GetImageData().size(), sizeof junk);
  {
    surface.Clear(gfx::Color(0xFF000000));
    gfx::Graphics graphics(surface.Context());
    refused.OnPaint(graphics, 40, 30);
  }
  EXPECT_EQ(surface.GetPixel(20, 15), kBackground);

  const std::vector<BYTE> png = PngOf(10, 10, kRed);
  CStaticImage tiny;
  tiny.SetImageData(static_cast<int>(png.size()), png.data());
  gfx::Graphics graphics(surface.Context());
  tiny.OnPaint(graphics, 0, 30);  // no crash, nothing but the fill
  // Zero bytes clear both the stored data and the picture.
  tiny.SetImageData(0, nullptr);
  EXPECT_TRUE(tiny.GetImageData().empty());
  EXPECT_EQ(tiny.GetPicture(), nullptr);
}

class ImagePickerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The manager is one instance shared by every test, so its rows are saved here and restored in
    // TearDown.
    db = CDBManager::GetInstance();
    saved = db->m_images;
    db->m_images.clear();
    // Sequences 11 to 13 with numbers 101 to 103: a wide picture, bytes that do not decode, and a
    // tall blue picture whose name is given as raw bytes.
    AddImage(11, 101, "logo", PngOf(400, 100, kRed));
    AddImage(12, 102, "broken", {1, 2, 3});
    AddImage(13, 103, "\xBB\xE7\xC1\xF8", PngOf(100, 400, gfx::Color(0xFF0000FF)));
  }
  void TearDown() override { db->m_images = saved; }
  void AddImage(int seq, int number, const char* name, std::vector<BYTE> bytes) {
    DBResourceImageInfo image;
    image.resourceSeq = seq;
    image.resourceNumber = number;
    image.name = name;
    image.bytes = std::move(bytes);
    db->m_images.push_back(std::move(image));
  }

  CDBManager* db = nullptr;
  std::vector<DBResourceImageInfo> saved;
  RecordingUi ui;
  // The two 118x73 preview slots in screen coordinates; x 618 = 500 + 118 already lies outside.
  const gfx::Rect first{500, 100, 118, 73};
  const gfx::Rect second{500, 250, 118, 73};
};

TEST_F(ImagePickerTest, TitleLabelsAndSlotsFollowTheComponentType) {
  struct Case {
    int type;
    bool secondSlot;
    const wchar_t* title;
    const wchar_t* firstLabel;
    const wchar_t* secondLabel;
  };
  // Of these types, only 10 drops the second slot. Unknown type 12 gets no component name before
  // the suffix but keeps both slots and the default labels.
  const Case cases[] = {
      {10, false, L"Label Component - Image Setting", L"Apply Image", L"Pressbackground Image"},
      {1, true, L"ToggleButton Component - Image Setting", L"Off Image", L"On Image"},
      {40, true, L"ScaleImage Component - Image Setting", L"Background Image", L"Foreground Image"},
      {0, true, L"Button Component - Image Setting", L"Apply Image", L"Pressbackground Image"},
      {12, true, L" - Image Setting", L"Apply Image", L"Pressbackground Image"},
  };
  for (const Case& c : cases) {
    CImageListDlg dialog(c.type);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.HasSecondSlot(), c.secondSlot) << c.type;
    EXPECT_EQ(dialog.GetCaption(), c.title);
    EXPECT_EQ(dialog.GetControlText(CImageListDlg::IDC_FIRST_LABEL), c.firstLabel);
    EXPECT_EQ(dialog.GetControlText(CImageListDlg::IDC_SECOND_LABEL), c.secondLabel);
    EXPECT_EQ(dialog.GetControlText(pellora::ui::IDOK), L"Select");
  }
}

TEST_F(ImagePickerTest, ThumbnailsKeepEveryRowAndFitTheCell) {
  CImageListDlg dialog(0);
  dialog.OnInitDialog();
  const auto& thumbnails = dialog.GetThumbnails();
  // Every row is kept, including the undecodable one, and the third row's byte name arrives as
  // wide text.
  ASSERT_EQ(thumbnails.size(), 3u);
  EXPECT_EQ(thumbnails[0].name, L"logo");
  EXPECT_EQ(thumbnails[2].name, L"사진");
  // 400 x 100 -> 100 x 25 at the top left; the refused picture is blank.
  EXPECT_EQ(thumbnails[0].picture->GetPixel(99, 24), kRed);
  // Row 26 is below the 25 rows the picture fills, so it is the white cell.
  EXPECT_EQ(thumbnails[0].picture->GetPixel(50, 26), gfx::Color(0xFFFFFFFF));
  EXPECT_EQ(thumbnails[1].picture->GetPixel(50, 30), gfx::Color(0xFFFFFFFF));
  // 100 x 400 -> 16 x 65.
  EXPECT_EQ(thumbnails[2].picture->GetPixel(15, 64), gfx::Color(0xFF0000FF));
  EXPECT_EQ(thumbnails[2].picture->GetPixel(17, 30), gfx::Color(0xFFFFFFFF));
}

TEST_F(ImagePickerTest, PresetDropAndDoubleClickFillTheSlots) {
  CImageListDlg dialog(1);
  dialog.OnInitDialog();
  // Zero and negative numbers both clear a slot to -1.
  dialog.SetImageSeq(0);
  dialog.SetSecondImageSeq(-3);
  EXPECT_EQ(dialog.m_nFirstImageNumber, -1);
  EXPECT_EQ(dialog.m_nSecondImageNumber, -1);
  dialog.SetImageSeq(999);  // not in the list: the number is kept, nothing shown
  EXPECT_EQ(dialog.m_nFirstImageNumber, 999);
  EXPECT_EQ(dialog.m_strFirstCaption, L"");
  EXPECT_TRUE(dialog.m_firstPreview.GetImageData().empty());

  // Slots are matched by resource number. The caption joins the row's sequence and name, so number
  // 103 is captioned with 13.
  dialog.SetSecondImageSeq(103);
  EXPECT_EQ(dialog.m_strSecondCaption, L"13-사진");
  EXPECT_NE(dialog.m_secondPreview.GetPicture(), nullptr);

  // A drag over slot 1 highlights it; the drop there takes row 0.
  dialog.OnImageListMove({510, 110}, first, second);
  // Only the slot under the point is highlighted; the drop clears the highlight again.
  EXPECT_EQ(dialog.m_firstPreview.m_nHighlight, 1);
  EXPECT_EQ(dialog.m_secondPreview.m_nHighlight, 0);
  dialog.OnImageListDrop({510, 110}, 0, first, second);
  EXPECT_EQ(dialog.m_nFirstImageNumber, 101);
  EXPECT_EQ(dialog.m_strFirstCaption, L"11-logo");
  EXPECT_EQ(dialog.m_firstPreview.m_nHighlight, 0);

  // Outside both previews (the right edge is outside), or an unknown row:
  // nothing changes.
  dialog.OnImageListDrop({618, 110}, 2, first, second);
  dialog.OnImageListDrop({100, 100}, 2, first, second);
  // Inside slot 2, but row 7 does not exist.
  dialog.OnImageListDrop({510, 260}, 7, first, second);
  EXPECT_EQ(dialog.m_nFirstImageNumber, 101);
  EXPECT_EQ(dialog.m_nSecondImageNumber, 103);

  // A double click fills slot 1 even for a two-slot type.
  dialog.OnImageListDblClk(2);
  EXPECT_EQ(dialog.m_nFirstImageNumber, 103);
  EXPECT_EQ(dialog.m_nSecondImageNumber, 103);
  // A negative row is ignored.
  dialog.OnImageListDblClk(-1);
  EXPECT_EQ(dialog.m_nFirstImageNumber, 103);
}

TEST_F(ImagePickerTest, AOneSlotTypeTakesNoDropOnTheHiddenSlot) {
  CImageListDlg dialog(10);
  dialog.OnInitDialog();
  // Type 10 has no second slot, so a point inside that rectangle neither highlights it nor takes
  // the drop.
  dialog.OnImageListMove({510, 260}, first, second);
  EXPECT_EQ(dialog.m_secondPreview.m_nHighlight, 0);
  dialog.OnImageListDrop({510, 260}, 0, first, second);
  EXPECT_EQ(dialog.m_nSecondImageNumber, -1);
}

}  // namespace

namespace {

TEST_F(ImagePickerTest, ComponentImageSettingsRunThePickerPresetAndReadItBack) {
  int first = 101;
  int second = 0;
  // Each queued answer receives the dialog being run and returns its result.
  ui.dialogAnswers.push_back([](pellora::ui::ModalDialog& dialog) {
    auto& picker = static_cast<CImageListDlg&>(dialog);
    // The presets come from the pointers: 101 is found with its caption, while 0 becomes -1.
    EXPECT_EQ(picker.m_nFirstImageNumber, 101);
    EXPECT_EQ(picker.m_strFirstCaption, L"11-logo");
    EXPECT_EQ(picker.m_nSecondImageNumber, -1);
    // OnInitDialog loads the rows, so the double click on row 2 can put 103 in slot 1.
    picker.OnInitDialog();
    picker.OnImageListDblClk(2);
    return pellora::ui::IDOK;
  });
  // On OK both slots are written back, so the 0 passed in returns as -1.
  EXPECT_TRUE(dialogs::PickComponentImages(0, &first, &second));
  EXPECT_EQ(ui.dialogTemplates, std::vector<UINT>{CImageListDlg::IDD});
  EXPECT_EQ(first, 103);
  EXPECT_EQ(second, -1);

  ui.dialogAnswers.push_back([](pellora::ui::ModalDialog&) { return pellora::ui::IDCANCEL; });
  // On cancel it returns false and leaves first at 103.
  EXPECT_FALSE(dialogs::PickComponentImages(0, &first, &second));
  EXPECT_EQ(first, 103);
}

}  // namespace
