// The owner-drawn menus' records, item sizes and painting, and the pane
// caption, drawn into memory surfaces.
#include <gtest/gtest.h>

#include "appbase/CommandIds.h"
#include "appbase/OwnerDrawMenu.h"
#include "platform/gfx/ResourceDrawing.h"
#include "platform/gfx/ResourceImage.h"
#include "platform/gfx/Surface.h"
#include "shell/core/OwnerDrawMenuPainter.h"
#include "shell/core/PaneCaption.h"

using namespace pellora;
using namespace pellora::shell;
using gfx::Color;
using gfx::Rect;

namespace {

// A fully opaque white ground, so that anything drawn differs from the background.
constexpr Color kWhite{0xFFFFFFFF};

// One font for both measuring and drawing, so the widths the tests expect match what the menu code
// computes.
gfx::Font Arial14() { return gfx::Font(L"Arial", 14); }

// The pixel of area closest to a colour's darkness, i.e. the darkest one
// (text is drawn dark on a light ground).
Color Darkest(const gfx::Surface& s, const Rect& area) {
  Color best(0xFFFFFFFF);
  // The sum starts one above white's 765, so the first pixel always replaces the start value. An
  // empty area returns white.
  int bestSum = 3 * 255 + 1;
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x) {
      Color c = s.GetPixel(x, y);
      int sum = c.R() + c.G() + c.B();
      if (sum < bestSum) bestSum = sum, best = c;
    }
  return best;
}

// A separator gets ID_OWNER_DRAW_SEPARATOR as its menu id. String id 7064 fills the menu text with
// "My Apps" while the table keeps an empty text. An unresolved string id with a text of "ignored"
// leaves both empty. A popup's id is its submenu's handle. The five records, including the
// submenu's, give last = 4.
TEST(OwnerDrawMenu, RecordsItemsButNotSeparators) {
  ResetOwnerDrawMenuTable();
  ui::Menu menu;
  AppendOwnerDrawItem(menu, L"", 400, 7064, 25020);
  AppendOwnerDrawItem(menu, L"", -1, 0, ui::MF_SEPARATOR);
  AppendOwnerDrawItem(menu, L"Given", 401, -1, 25021);
  AppendOwnerDrawItem(menu, L"ignored", 402, 987654, 25022);
  auto sub = std::make_shared<ui::Menu>();
  AppendOwnerDrawItem(*sub, L"Inside", -1, -1, 25100);
  AppendOwnerDrawPopup(menu, L"Arrange", 403, -1, sub);

  ASSERT_EQ(menu.Items().size(), 5u);
  EXPECT_TRUE(menu.Items()[1].IsSeparator());
  EXPECT_EQ(menu.Items()[1].id, ID_OWNER_DRAW_SEPARATOR);
  EXPECT_EQ(menu.Items()[0].text, L"My Apps");
  EXPECT_EQ(menu.Items()[0].flags, ui::MF_OWNERDRAW);
  EXPECT_EQ(menu.Items()[2].text, L"Given");
  EXPECT_EQ(menu.Items()[3].text, L"");
  EXPECT_EQ(menu.Items()[4].popup, sub);
  EXPECT_EQ(menu.Items()[4].id, sub->GetHandle());

  const auto& table = GetOwnerDrawMenuTable();
  ASSERT_EQ(table.last, 4);  // four items of the menu and one of its submenu
  EXPECT_EQ(table.items[0].stringId, 7064);
  EXPECT_EQ(table.items[0].text, L"");  // only given texts are kept
  EXPECT_EQ(table.items[1].text, L"Given");
  EXPECT_EQ(OwnerDrawItemText(table.items[2]), L"");
  EXPECT_EQ(table.items[2].icon, 402);
  ASSERT_NE(table.Find(sub->GetHandle()), nullptr);
  EXPECT_EQ(table.Find(sub->GetHandle())->text, L"Arrange");
  EXPECT_EQ(table.Find(25100)->text, L"Inside");
  EXPECT_EQ(table.Find(27000), nullptr);

  ResetOwnerDrawMenuTable();
  EXPECT_EQ(GetOwnerDrawMenuTable().last, -1);
  EXPECT_EQ(GetOwnerDrawMenuTable().Find(25020), nullptr);
}

// Twenty-five records give last 24, and the last one still returns its own text.
TEST(OwnerDrawMenu, LongMenusKeepEveryText) {
  ResetOwnerDrawMenuTable();
  ui::Menu menu;
  for (int i = 0; i < 25; ++i) AppendOwnerDrawItem(menu, L"Page " + std::to_wstring(i), -1, -1, 25100 + i);
  EXPECT_EQ(GetOwnerDrawMenuTable().last, 24);
  EXPECT_EQ(OwnerDrawItemText(*GetOwnerDrawMenuTable().Find(25124)), L"Page 24");
}

// Shared width is the widest recorded text, and 0 when the table is empty. The ASSERT_GT makes
// sure the long text is the one that wins. A level adds 45 to its widest item, and 16 more when it
// holds a popup.
TEST(OwnerDrawMenu, ItemsShareTheWidestTextPlus45) {
  gfx::Surface s(10, 10);
  gfx::Graphics g(s.Context());
  ResetOwnerDrawMenuTable();
  EXPECT_EQ(MeasureOwnerDrawItem(&g, Arial14()), 0);
  ui::Menu menu;
  const std::wstring texts[] = {L"Copy", L"Bring to front of all", L"Paste"};
  for (int i = 0; i < 3; ++i) AppendOwnerDrawItem(menu, texts[i], -1, -1, 25010 + i);
  gfx::StringFormat oneLine;
  oneLine.SetWrap(false);
  int widest = 0;
  for (const auto& t : texts) {
    int w = 0, h = 0;
    g.MeasureString(t, Arial14(), -1, oneLine, &w, &h);
    widest = std::max(widest, w);
  }
  ASSERT_GT(widest, 100);
  EXPECT_EQ(MeasureOwnerDrawItem(&g, Arial14()), widest);
  EXPECT_EQ(MeasureMenuLevelWidth(&g, menu, Arial14()), widest + 45);
  EXPECT_EQ(kMenuItemHeight, 25);
  // Each level by its own items; a submenu item leaves room for its arrow.
  auto sub = std::make_shared<ui::Menu>();
  AppendOwnerDrawItem(*sub, L"Copy", -1, -1, 25020);
  int copy = 0, h = 0;
  g.MeasureString(L"Copy", Arial14(), -1, oneLine, &copy, &h);
  EXPECT_EQ(MeasureMenuLevelWidth(&g, *sub, Arial14()), copy + 45);
  AppendOwnerDrawPopup(menu, L"More", -1, -1, sub);
  EXPECT_EQ(MeasureMenuLevelWidth(&g, menu, Arial14()), widest + 45 + 16);
  ResetOwnerDrawMenuTable();
}

// The highlighted item fills rows 0-24 and the greyed one rows 25-49. Pixel 25 equals pixel 24 on
// the highlighted row, so no band line is drawn there. The greyed row shows the band line at x =
// 25.
TEST(OwnerDrawMenu, HighlightedAndGreyedItems) {
  const OwnerDrawMenuItem entry{25010, -1, L"Copy", -1};
  gfx::Surface s(160, 50);
  s.Clear(kWhite);
  gfx::Graphics g(s.Context());
  DrawOwnerDrawMenuItem(&g, entry, Rect{0, 0, 160, 25}, true, false, Arial14());
  DrawOwnerDrawMenuItem(&g, entry, Rect{0, 25, 160, 25}, false, true, Arial14());

  // The highlighted item: frame on its edges, gradient inside, dark-blue text.
  EXPECT_EQ(s.GetPixel(0, 0), kMenuHighlightFrame);
  EXPECT_EQ(s.GetPixel(159, 24), kMenuHighlightFrame);
  EXPECT_EQ(s.GetPixel(80, 0), kMenuHighlightFrame);
  Color top = s.GetPixel(5, 1), bottom = s.GetPixel(5, 23);
  EXPECT_NEAR(top.B(), 251, 6);
  EXPECT_NEAR(bottom.G(), 235, 3);
  EXPECT_NEAR(bottom.B(), 157, 8);
  EXPECT_EQ(s.GetPixel(25, 12), s.GetPixel(24, 12));  // no band line when highlighted
  EXPECT_EQ(Darkest(s, Rect{37, 1, 100, 23}), kMenuItemText);

  // The greyed item: icon band, band line, grey text from x = 37 on.
  EXPECT_EQ(s.GetPixel(10, 30), kMenuIconBand);
  EXPECT_EQ(s.GetPixel(25, 30), gfx::kMenuBandLineColor);
  EXPECT_EQ(s.GetPixel(30, 30), kMenuBackground);
  EXPECT_EQ(Darkest(s, Rect{26, 26, 134, 23}), kMenuGreyedText);
  EXPECT_EQ(s.FindDrawnArea(kMenuBackground, Rect{26, 25, 11, 25}).width, 0);
}

// The caption is drawn both active and inactive. Its band is built from left, middle and right
// bitmaps, and the right piece begins at 239 - 44 = 195, so pixel 215 matches the right image's
// column 20.
TEST(PaneCaption, BandTitleLinesAndIcon) {
  const gfx::Font verdana(L"Verdana", 15, gfx::FontStyle::Bold);
  for (bool active : {true, false}) {
    gfx::Surface s(240, 22);
    s.Clear(kWhite);
    gfx::Graphics g(s.Context());
    DrawPaneCaption(&g, L"   My Apps", active, Rect{0, 0, 240, 22}, verdana);

    const gfx::Image* left = gfx::GetResourceImage("BITMAP", kCaptionBandLeft);
    const gfx::Image* middle = gfx::GetResourceImage("BITMAP", kCaptionBandMiddle);
    const gfx::Image* right = gfx::GetResourceImage("BITMAP", kCaptionBandRight);
    ASSERT_TRUE(left && middle && right);
    EXPECT_EQ(s.GetPixel(0, 10), left->GetPixel(0, 10));
    EXPECT_EQ(s.GetPixel(150, 15), middle->GetPixel(0, 15));
    EXPECT_EQ(s.GetPixel(239 - 44 + 20, 9), right->GetPixel(20, 9));

    // The title's shadow and its text.
    Color darkest = Darkest(s, Rect{18, 2, 100, 17});
    EXPECT_EQ(darkest, kCaptionTextColor);
    bool shadow = false;
    for (int y = 3; y < 20 && !shadow; ++y)
      for (int x = 18; x < 120 && !shadow; ++x) shadow = s.GetPixel(x, y) == kCaptionShadowColor;
    EXPECT_TRUE(shadow);

    // Rows 20 and 21 carry the state's line colour from x 2 to 237, but not in the outermost
    // columns 0 and 239.
    const Color line = active ? kCaptionActiveLine : kCaptionInactiveLine;
    for (int y : {20, 21}) {
      EXPECT_EQ(s.GetPixel(2, y), line);
      EXPECT_EQ(s.GetPixel(237, y), line);
      EXPECT_NE(s.GetPixel(0, y), line);
      EXPECT_NE(s.GetPixel(239, y), line);
    }
    // The icon's centre at (7, 7) + 4.
    EXPECT_EQ(s.GetPixel(11, 11), gfx::GetResourceImage("PNG", kCaptionIconPng)->GetPixel(4, 4));
  }
}

}  // namespace
