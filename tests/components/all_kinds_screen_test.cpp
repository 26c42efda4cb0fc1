// Renders one component of every palette kind, and the media player of old
// screens, onto one screen and writes it as <build>/samples/all_kinds.png,
// for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "components/ClockSource.h"
#include "components/ComponentClasses.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "tests/components/drawing_support.h"

namespace {

constexpr int kScreenWidth = 480;
constexpr int kColumnWidth = 225;

// Gives some kinds what shows them at their best on a sample screen.
void Dress(CUIComponent* c, int kind) {
  // Every cast is tried on every component, so one component can get several of these settings.
  // Three rows are asked for here because place() reserves height times viewCount for a list.
  if (auto* list = dynamic_cast<CUIList*>(c)) list->viewCount = 3;
  // Two items with "1" checked shows the second item, "Large", marked, since the check id is the
  // item's index.
  if (auto* radio = dynamic_cast<CUIRadio*>(c)) {
    radio->items.Append(L"Small", L"s");
    radio->items.Append(L"Large", L"l");
    radio->SetCheckId(L"1");
  }
  if (auto* popup = dynamic_cast<CUIPopup*>(c)) {
    popup->SetPopupType(L"1");
    popup->SetButtonText(1, L"No");
    popup->width = 200;
    popup->height = 120;
  }
  // These kinds show picture 1, the 60 by 40 green image the test puts in the fake image source;
  // the scale image also gets picture 2 as its highlight.
  if (kind == UI_ROUNDEDIMAGE || kind == UI_SCALEIMAGE || kind == UI_URLIMAGE) c->SetImageNumber(1, kTestApp);
  if (kind == UI_SCALEIMAGE) c->SetHighlightedImageSeq(2);
  if (kind == UI_VIDEO) c->width = 200, c->height = 110;
  // Kinds that show a caption get their palette name so the sample labels itself.
  if (kind == UI_SELECTBOX || kind == UI_CHECKBOX || c->type == UI_TEXTBOX) c->Text = FindComponentKind(kind)->paletteName;
  // Both caps run last, after any size set above, so every component fits a column. A component
  // 480 wide becomes 215, and one starting at x 245 then ends at 460, inside the screen.
  c->width = std::min(c->width, kColumnWidth - 10);
  c->height = std::min(c->height, 150);
}

}  // namespace

TEST(SampleScreen, OneComponentOfEveryKind) {
  FakeImageSource images;
  images.images[1] = SolidPng(60, 40, pellora::gfx::Color(0xFF2E8B57));
  images.images[2] = SolidPng(40, 20, pellora::gfx::Color(0xFFF0C040));
  // A fixed time makes clock kinds draw the same face on each run; it is cleared again after
  // drawing.
  SetClockTime(ClockTime{10, 10, 30});
  CUIComponentList list;
  // top keeps the next free y of each column; both start 10 below the screen's top edge.
  int column = 0, top[2] = {10, 10};
  auto place = [&](CUIComponent* c) {
    // The lower column wins and a tie goes to column 0: with tops 10 and 10 the first component
    // goes left, and a 35-high one moves top[0] to 57, so the next goes right.
    column = top[0] <= top[1] ? 0 : 1;
    c->x = 10 + column * (kColumnWidth + 10);
    c->y = top[column];
    list.Add(c, FALSE);
    int occupied = c->height;
    // A list's rows are drawn below one another, so it takes height times viewCount: 50 high with
    // 3 rows reserves 150 plus the gap.
    if (auto* l = dynamic_cast<CUIList*>(c)) occupied = l->height * l->viewCount;
    top[column] += occupied + 12;
  };
  for (int i = 0; i < GetPaletteKindCount(); ++i) {
    const int kind = GetPaletteKindAt(i);
    CUIComponent* c = CreateComponent(kind, 0, 0, kScreenWidth, 800);
    ASSERT_TRUE(c) << kind;
    Dress(c, kind);
    // Only the image kinds from UI_IMAGE up to but not including UI_SCALEIMAGE keep their own
    // text; every other kind is captioned with its palette name.
    if (c->type < UI_IMAGE || c->type > UI_SCALEIMAGE || c->type == UI_SCALEIMAGE) c->Text = FindComponentKind(kind)->paletteName;
    place(c);
    // Each list gets one label cell placed inside its first row. parent and hasChildren are set
    // before Add, and the test stops if the list refuses the cell.
    if (auto* l = dynamic_cast<CUIList*>(c)) {
      auto* cell = new CUILabel(c->x + 110, c->y + 10, 90, 30);
      cell->parent = l;
      l->hasChildren = 1;
      ASSERT_TRUE(l->Add(cell, FALSE, &list));
      cell->Text = L"Cell";
    }
  }
  // The media player has no palette kind, so it is built and placed by hand after the loop.
  auto* player = new CUIMediaPlayer(0, 0);
  player->width = 80;
  player->height = 80;
  place(player);

  // The taller column decides the screen height; it includes the 12-pixel gap left after the last
  // component.
  const int screenHeight = std::max(top[0], top[1]);
  TestCanvas canvas(kScreenWidth + 40, screenHeight + 40);
  canvas.surface.Clear(pellora::gfx::Color(0xFFD8D8D8));
  canvas.graphics.FillRectangle(pellora::gfx::SolidBrush(kWhite), {20, 20, kScreenWidth, screenHeight});
  // Zoom 100 with origin 20,20 draws each component 20 pixels right and down, onto the white
  // screen inside the grey margin.
  DrawContext context{100, {20, 20}};
  list.DrawAll(&canvas.graphics, &context);
  SetClockTime(std::nullopt);

  const std::filesystem::path folder = std::filesystem::path(PELLORA_BUILD_DIR) / "samples";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "all_kinds.png";
  ASSERT_TRUE(canvas.surface.WritePng(file.string()));
  EXPECT_EQ(list.GetCount(), 44);
  // Every component left its mark inside its rectangle.
  for (const CUIComponent* c : list.components) {
    // The rectangle is shifted by the canvas origin and shrunk by one pixel on each side, so only
    // pixels inside the component's own bounds count.
    auto drawn = canvas.Drawn({20 + c->x + 1, 20 + c->y + 1, c->width - 2, c->height - 2});
    EXPECT_FALSE(drawn.empty) << std::string(c->ID.begin(), c->ID.end());
  }
}

// With a null context or null graphics, Draw must leave the canvas untouched for every palette
// kind; SCOPED_TRACE names the failing kind.
TEST(SampleScreen, WithoutACanvasNoKindDrawsAnything) {
  TestCanvas canvas(300, 300);
  const DrawContext context{100, {0, 0}};
  for (int i = 0; i < GetPaletteKindCount(); ++i) {
    const int kind = GetPaletteKindAt(i);
    SCOPED_TRACE(kind);
    std::unique_ptr<CUIComponent> c(CreateComponent(kind, 10, 10, 300, 300));
    ASSERT_TRUE(c);
    c->Draw(&canvas.graphics, nullptr);
    c->Draw(nullptr, &context);
    EXPECT_TRUE(canvas.Drawn().empty);
  }
}
