// Renders every button and label kind onto one screen and writes it as
// <build>/samples/buttons_and_labels.png, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "tests/components/drawing_support.h"

namespace {

// Fifteen button kinds, placed two to a row.
const int kButtonKinds[] = {UI_BUTTON,       UI_TOGGLEBUTTON,  UI_IMAGEBUTTON, UI_GALLERYBUTTON, UI_CAMERABUTTON,
                            UI_QRCODEBUTTON, UI_CONTACTBUTTON, UI_LOCKBUTTON,  UI_HOMEBUTTON,    UI_BADGEBUTTON,
                            UI_SMSBUTTON,    UI_CALLBUTTON,    UI_MAILBUTTON,  UI_WIFIBUTTON,    UI_BLUETOOTHBUTTON};
// Seven label kinds, placed two to a row below the buttons.
const int kLabelKinds[] = {UI_LABEL,        UI_SHADOWLABEL,    UI_ELLIPSIZELABEL, UI_MARQUEELABEL,
                           UI_TWINKLELABEL, UI_AUTOSCALELABEL, UI_BADGELABEL};

// Makes a component for a 480 x 800 screen and adds it to the list; on failure it records a
// non-fatal failure and returns null, otherwise it sets the text to the kind's palette name so
// each sample shows which kind it is.
CUIComponent* Place(CUIComponentList& list, int kind, int x, int y) {
  CUIComponent* c = CreateComponent(kind, x, y, 480, 800);
  EXPECT_TRUE(c) << kind;
  if (!c) return nullptr;
  list.Add(c, FALSE);
  c->Text = FindComponentKind(kind)->paletteName;
  return c;
}

}  // namespace

TEST(SampleScreen, EveryButtonAndLabelKind) {
  FakeImageSource images;
  images.images[1] = SolidPng(60, 20, pellora::gfx::Color(0xFF2E8B57));
  CUIComponentList list;
  int y = 10;
  // Even indexes go at x 10 and odd ones at 170, and y grows by 45 after each odd one: the
  // fifteenth button lands at y 10 + 7 * 45 = 325.
  for (size_t i = 0; i < std::size(kButtonKinds); ++i) {
    Place(list, kButtonKinds[i], i % 2 ? 170 : 10, y);
    if (i % 2) y += 45;
  }
  // y becomes 370 for the invisible button and the button with a picture.
  y += 45;
  CUIComponent* hidden = Place(list, UI_BUTTON, 10, y);
  hidden->Visible = 0;
  hidden->Text = L"Invisible";
  CUIComponent* pictured = Place(list, UI_BUTTON, 170, y);
  pictured->SetImageNumber(1, kTestApp);
  pictured->Text = L"With image";
  pictured->SetFontColor(RGB(255, 255, 255));
  // y becomes 425; the seven labels end with the last one at 545, and then y 585 for the opaque
  // and invisible labels and 625 for the last pair.
  y += 55;
  for (size_t i = 0; i < std::size(kLabelKinds); ++i) {
    Place(list, kLabelKinds[i], i % 2 ? 170 : 10, y);
    if (i % 2) y += 40;
  }
  y += 40;
  CUIComponent* opaque = Place(list, UI_LABEL, 10, y);
  opaque->BackgroundMode = 0;
  opaque->BackgroundColor = RGB(255, 230, 160);
  opaque->Text = L"Opaque";
  opaque->width = 150;
  CUIComponent* invisible = Place(list, UI_LABEL, 170, y);
  invisible->Visible = 0;
  invisible->Text = L"Invisible";
  invisible->width = 150;
  y += 40;
  CUIComponent* locked = Place(list, UI_LABEL, 10, y);
  locked->positionLock = 1;
  locked->width = 150;
  locked->height = 40;
  locked->Text = L"Locked 잠김";
  CUIComponent* left = Place(list, UI_LABEL, 170, y);
  left->HorizontalTextAlign = 0;
  left->VerticalTextAlign = 0;
  left->width = 150;
  left->height = 40;
  left->Text = L"Top left";

  // With y at 625 the screen is 685 tall, on a 725-pixel canvas.
  const int screenHeight = y + 60;
  TestCanvas canvas(360, screenHeight + 40);
  // A grey surround with a white 330-pixel-wide screen at (20, 20); the context's origin (20, 20)
  // puts the components on that screen.
  canvas.surface.Clear(pellora::gfx::Color(0xFFD8D8D8));
  canvas.graphics.FillRectangle(pellora::gfx::SolidBrush(pellora::gfx::Color(0xFFFFFFFF)),
                                {20, 20, 330, screenHeight});
  DrawContext context{100, {20, 20}};
  list.DrawAll(&canvas.graphics, &context);

  const std::filesystem::path folder = std::filesystem::path(PELLORA_BUILD_DIR) / "samples";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "buttons_and_labels.png";
  ASSERT_TRUE(canvas.surface.WritePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  // Every component left its mark inside the screen.
  for (const CUIComponent* c : list.components) {
    // Drawn reports non-white pixels, so each component must leave some non-white pixel in its own
    // box, shifted by the 20-pixel origin, on the white screen.
    auto drawn = canvas.Drawn({20 + c->x, 20 + c->y, c->width, c->height});
    EXPECT_FALSE(drawn.empty) << std::string(c->ID.begin(), c->ID.end());
  }
}
