// New components of the image, text box, List, media, popup, clock and
// choice kinds from the palette: their class, size and presets.
#include <gtest/gtest.h>

#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIImages.h"
#include "tests/components/drawing_support.h"

// Every kind must make an object of the expected class type and default size, and
// GetComponentObjectSize must report a positive size for it. Several kinds share one class type
// and differ only in presets.
TEST(Presets, NewComponentsTakeTheClassSizeAndPresetsOfTheirKind) {
  struct Case {
    int kind;
    int type, width, height;
  };
  const Case cases[] = {{UI_IMAGE, 17, 150, 150},     {UI_URLIMAGE, 17, 150, 150},   {UI_ROUNDEDIMAGE, 19, 150, 150},
                        {UI_TEXTBOX, 20, 150, 35},    {UI_TEXTAREA, 20, 150, 35},    {UI_ALPHANUMERIC, 20, 150, 35},
                        {UI_NUMERIC, 20, 150, 35},    {UI_PASSWORD, 20, 150, 35},    {UI_AUTOTEXTBOX, 20, 150, 35},
                        {UI_WEBPAGE, 26, 150, 150},   {UI_LIST, 27, 200, 50},        {UI_AUDIO, 28, 50, 50},
                        {UI_URLAUDIO, 28, 50, 50},    {UI_VIDEO, 30, 480, 640},      {UI_SELECTBOX, 31, 150, 35},
                        {UI_RADIO, 32, 150, 150},     {UI_CHECKBOX, 33, 150, 35},    {UI_POPUP, 35, 100, 100},
                        {UI_ANALOGCLOCK, 38, 120, 120}, {UI_DIGITALCLOCK, 39, 200, 50}, {UI_SCALEIMAGE, 40, 150, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::unique_ptr<CUIComponent> made(CreateComponent(c.kind, 7, 9, 480, 800));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->type, c.type);
    EXPECT_EQ(made->width, c.width);
    EXPECT_EQ(made->height, c.height);
    EXPECT_GT(GetComponentObjectSize(made.get()), 0);
    // For text box kinds: background mode is 0; the text area is multi-line; alphanumeric sets
    // input mode 1 and numeric sets 2, numeric also starting with text 123; password and autoText
    // are set only for their own kinds.
    if (c.type == UI_TEXTBOX) {
      auto* box = static_cast<CUITextBox*>(made.get());
      EXPECT_EQ(box->BackgroundMode, 0);
      EXPECT_EQ(box->MultiLine, c.kind == UI_TEXTAREA ? 1 : 0);
      EXPECT_EQ(box->InputMode, c.kind == UI_ALPHANUMERIC ? 1 : c.kind == UI_NUMERIC ? 2 : 0);
      EXPECT_EQ(box->Text, c.kind == UI_NUMERIC ? L"123" : L"");
      EXPECT_EQ(box->password, c.kind == UI_PASSWORD ? 1 : 0);
      EXPECT_EQ(box->autoText, c.kind == UI_AUTOTEXTBOX ? 1 : 0);
    }
  }
}

// IDs come from the class, not the kind: a text area is numbered TextBox1, and a check box takes
// the CheckBox prefix.
TEST(Presets, ATextAreaIsNamedAsATextBox) {
  CUIComponentList screen;
  CUIComponent* area = CreateComponent(UI_TEXTAREA, 0, 0, 480, 800);
  ASSERT_TRUE(area);
  screen.Add(area, FALSE);
  EXPECT_EQ(area->ID, L"TextBox1");
  CUIComponent* check = CreateComponent(UI_CHECKBOX, 0, 0, 480, 800);
  screen.Add(check, FALSE);
  EXPECT_EQ(check->ID, L"CheckBox1");
  // A new text box made by its constructor (the screen reader) keeps the base's mode.
  EXPECT_EQ(CUITextBox(0, 0, 1, 1).BackgroundMode, 1);
}
