// The players, the popup and the clocks on the canvas, and their geometry:
// a video from the screen size, an audio player always 50 x 50 and hidden,
// the popup's title and buttons by its kind, the clocks at a set time.
#include <gtest/gtest.h>

#include <cmath>

#include "components/ClockSource.h"
#include "components/ComponentFactory.h"
#include "components/UIMedia.h"
#include "tests/components/dash_support.h"
#include "tests/components/drawing_support.h"

using pellora::gfx::Color;

namespace {

constexpr Color kBlack{0xFF000000};
constexpr Color kScreen{0xFF336699};
constexpr Color kPopupGrey{0xFFD2D2D2};

struct Media : ::testing::Test {
  Media() : canvas(400, 400) { canvas.surface.Clear(kScreen); }
  ~Media() override { SetClockTime(std::nullopt); }
  Color At(int x, int y) const { return canvas.surface.GetPixel(x, y); }
  // A dark pixel (a hand; the second hand is red) in the 3 x 3 square at (x, y).
  bool Dark(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        Color c = At(x + dx, y + dy);
        if (c.R() < 128 && c.G() < 128 && c.B() < 128) return true;
      }
    return false;
  }
  TestCanvas canvas;
  DrawContext at100{100, {0, 0}};
};

}  // namespace

TEST_F(Media, VideoFillsTheScreenWidthBetweenTenthsOfItsHeight) {
  struct Case {
    int w, h;
    int x, y, width, height;
  };
  for (const Case& c : {Case{480, 800, 0, 80, 480, 640}, Case{320, 481, 0, 48, 320, 385}, Case{0, 0, 0, 0, 0, 0}}) {
    SCOPED_TRACE(c.h);
    CUIVideo video(c.w, c.h);
    EXPECT_EQ(video.x, c.x);
    EXPECT_EQ(video.y, c.y);
    EXPECT_EQ(video.width, c.width);
    EXPECT_EQ(video.height, c.height);
    EXPECT_EQ(video.type, UI_VIDEO);
    EXPECT_EQ(video.VideoSeq, -1);
    CUIMediaPlayer player(c.w, c.h);
    EXPECT_EQ(player.y, c.y);
    EXPECT_EQ(player.height, c.height);
  }
  std::unique_ptr<CUIComponent> dropped(CreateComponent(UI_VIDEO, 33, 44, 480, 800));
  ASSERT_TRUE(dropped);
  EXPECT_EQ(dropped->y, 80);
  EXPECT_EQ(dropped->width, 480);
}

TEST_F(Media, MediaPlayerHasNoKindAndNoCopy) {
  CUIMediaPlayer player(480, 800);
  EXPECT_TRUE(player.type < 0 || player.type > 45);
  EXPECT_EQ(player.minWidth, 30);
  EXPECT_EQ(player.minHeight, 15);
  EXPECT_EQ(CloneComponent(&player), nullptr);
  EXPECT_EQ(GetComponentObjectSize(&player), 0);
  EXPECT_EQ(GetComponentIdPrefix(player.type), nullptr);
  // It draws the play symbol without an outline.
  player.x = player.y = 10;
  player.width = player.height = 100;
  player.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(10, 60), kWhite);
}

TEST_F(Media, NewAudioIsAHiddenFiftyPixelPlayerWithADashedOutline) {
  std::unique_ptr<CUIComponent> made(CreateComponent(UI_AUDIO, 10, 10, 480, 800));
  auto* audio = dynamic_cast<CUIAudio*>(made.get());
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->width, 50);
  EXPECT_EQ(audio->height, 50);
  EXPECT_EQ(audio->Visible, 0);
  EXPECT_EQ(audio->AudioSeq, -1);
  EXPECT_EQ(audio->autoStart, 0);
  EXPECT_EQ(audio->minWidth, 50);
  audio->Draw(&canvas.graphics, &at100);
  // The play symbol: its grey ring in the middle of a white face.
  auto drawn = canvas.Drawn({11, 11, 48, 48});
  EXPECT_FALSE(drawn.empty);
  EXPECT_TRUE(IsDashedRow(canvas.surface, kBlack, 10, 12, 58));
}

TEST_F(Media, PopupIsAGreyDialogWithItsIdInTheMiddle) {
  CUIPopup popup(10, 10, 100, 100);
  popup.ID = L"Popup1";
  popup.SetFontColor(RGB(0, 0, 0));
  DrawContext at150{150, {0, 0}};
  popup.Draw(&canvas.graphics, &at150);
  EXPECT_EQ(At(20, 90), kPopupGrey);
  EXPECT_EQ(At(164, 90), kPopupGrey);
  EXPECT_EQ(At(166, 90), kScreen);
  EXPECT_EQ(At(167, 90), kScreen);
  auto id = canvas.Drawn({16, 60, 148, 60});
  ASSERT_FALSE(id.empty);
  EXPECT_NEAR((id.left + id.right) / 2, 90, 4);
  EXPECT_NEAR((id.top + id.bottom) / 2, 90, 6);
}

TEST_F(Media, PopupShowsItsTitleAndTheButtonsOfItsKind) {
  struct Case {
    const wchar_t* kind;
    int buttons;
  };
  for (const Case& c : {Case{L"0", 1}, Case{L"1", 2}, Case{L"2", 3}, Case{L"7", 1}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.kind)));
    TestCanvas fresh(300, 200);
    CUIPopup popup(0, 0, 300, 200);
    popup.Visible = 1;
    popup.SetPopupType(c.kind);
    popup.SetTitle(L"Title");
    for (int i = 0; i < 3; ++i) popup.SetButtonText(i, L"B");
    EXPECT_EQ(popup.GetButtonCount(), c.buttons);
    popup.Draw(&fresh.graphics, &at100);
    // White buttons along a row in the bottom band.
    int buttons = 0;
    bool inButton = false;
    for (int x = 1; x < 299; ++x) {
      bool white = fresh.surface.GetPixel(x, 177) == kWhite;  // above the captions
      if (white && !inButton) ++buttons;
      inButton = white;
    }
    EXPECT_EQ(buttons, c.buttons);
    // The title's ink in the top band.
    auto title = fresh.Drawn({100, 2, 100, 24});
    EXPECT_FALSE(title.empty);
  }
  CUIPopup popup(0, 0, 100, 100);
  popup.SetButtonText(3, L"lost");
  EXPECT_EQ(popup.GetButtonText(3), L"");
  EXPECT_EQ(popup.GetButtonText(-1), L"");
  popup.SetButtonText(1, L"No");
  EXPECT_EQ(popup.buttonText2, L"No");
}

TEST_F(Media, NewPopupCarriesThePresetTexts) {
  std::unique_ptr<CUIComponent> made(CreateComponent(UI_POPUP, 0, 0, 480, 800));
  auto* popup = dynamic_cast<CUIPopup*>(made.get());
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->CUIComponent::type, UI_POPUP);
  EXPECT_EQ(popup->GetPopupType(), L"0");
  EXPECT_EQ(popup->GetTitle(), L"Title");
  EXPECT_EQ(popup->GetMessage(), L"Content");
  EXPECT_EQ(popup->GetButtonText(0), L"OK");
  EXPECT_EQ(popup->Visible, 0);
  EXPECT_EQ(popup->minWidth, 100);
  EXPECT_EQ(popup->minHeight, 100);
  // Made by its constructor (the screen reader) it has no texts.
  CUIPopup plain(0, 0, 100, 100);
  EXPECT_EQ(plain.GetTitle(), L"");
  EXPECT_EQ(plain.GetPopupType(), L"0");
}

TEST_F(Media, AnalogClockHandsShowTheTimeItIsGiven) {
  CUIAnalogClock clock(0, 0, 200, 200);
  clock.ID = L"";
  // Three o'clock: the hour hand points right, the minute hand up.
  SetClockTime(ClockTime{15, 0, 0});
  clock.Draw(&canvas.graphics, &at100);
  EXPECT_TRUE(Dark(100 + 30, 100));
  EXPECT_TRUE(Dark(100, 100 - 50));
  EXPECT_FALSE(Dark(100 - 30, 100));
  EXPECT_FALSE(Dark(100, 100 + 30));  // nothing points down
  // Half past nine: the minute hand points down, the hour hand halfway
  // between nine and ten.
  canvas.surface.Clear(kScreen);
  SetClockTime(ClockTime{9, 30, 0});
  clock.Draw(&canvas.graphics, &at100);
  EXPECT_TRUE(Dark(100, 100 + 50));
  EXPECT_TRUE(Dark(100 - 29, 100 - 8));
  EXPECT_FALSE(Dark(100 + 30, 100));
  EXPECT_FALSE(Dark(100, 100 - 50));
}

TEST_F(Media, DigitalClockShowsTheTimeAboveItsId) {
  TestCanvas ten(200, 50), eleven(200, 50);
  CUIDigitalClock clock(0, 0, 200, 50);
  clock.ID = L"DigitalClock1";
  SetClockTime(ClockTime{10, 30, 0});
  clock.Draw(&ten.graphics, &at100);
  SetClockTime(ClockTime{11, 45, 0});
  clock.Draw(&eleven.graphics, &at100);
  auto top = [](const TestCanvas& c) { return c.surface.FindDrawnArea(kWhite, {1, 1, 197, 24}); };
  EXPECT_GT(top(ten).width, 0);
  EXPECT_NE(ten.surface.EncodePng(), eleven.surface.EncodePng());
  // The lower half (the ID) is the same at both times.
  for (int y = 26; y < 49; ++y)
    for (int x = 1; x < 198; ++x) ASSERT_EQ(ten.surface.GetPixel(x, y), eleven.surface.GetPixel(x, y)) << x << "," << y;
  EXPECT_EQ(clock.minWidth, 50);
  EXPECT_EQ(CUIAnalogClock(0, 0, 1, 1).minHeight, 50);
}
