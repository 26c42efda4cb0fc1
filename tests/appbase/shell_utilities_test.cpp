#include "appbase/ShellUtilities.h"

#include <gtest/gtest.h>

#include "appbase/LangString.h"
#include "tests/support/RecordingUi.h"

TEST(GetValidID, KeepsLettersDigitsAndDoubleByteCharacters) {
  struct Case {
    std::wstring id;
    std::wstring valid;
    size_t messages;
  };
  const Case cases[] = {
      {L"a b_c", L"abc", 1},
      {L"버튼1", L"버튼1", 0},
      {L"Button_2 -x!", L"Button2x", 1},
      // Not in the code page: "?" in the conversion, then dropped.
      {L"café", L"caf", 1},
      {L"", L"", 0},
      {L"___", L"", 1},
  };
  for (const Case& c : cases) {
    RecordingUi ui;
    EXPECT_EQ(GetValidID(c.id), c.valid);
    ASSERT_EQ(ui.boxes.size(), c.messages);
    if (c.messages) EXPECT_EQ(ui.boxes[0].text, LoadLangString(8118));
  }
}

TEST(GetValidID, NeverStepsPastTheEnd) {
  bool dropped = false;
  // "가" in CP949 is B0 A1; a lead byte alone at the end is dropped.
  EXPECT_EQ(KeepValidIDBytes("a\xB0\xA1" "b\xB0", &dropped), "a\xB0\xA1" "b");
  EXPECT_TRUE(dropped);
  EXPECT_EQ(KeepValidIDBytes("\xB0", &dropped), "");
  EXPECT_TRUE(dropped);
  // The byte after a lead byte goes with it, whatever it is.
  EXPECT_EQ(KeepValidIDBytes("\x81 x", &dropped), "\x81 x");
  EXPECT_FALSE(dropped);
}

namespace {
class CanvasUi : public RecordingUi {
 public:
  CVerraneView* GetActiveVerraneView() override { return active; }
  CVerraneView* active = nullptr;
};
}  // namespace

TEST(GetActiveVerraneView, AsksTheUserInterface) {
  EXPECT_EQ(GetActiveVerraneView(), nullptr);
  CanvasUi ui;
  EXPECT_EQ(GetActiveVerraneView(), nullptr);
  ui.active = reinterpret_cast<CVerraneView*>(&ui);
  EXPECT_EQ(GetActiveVerraneView(), reinterpret_cast<CVerraneView*>(&ui));
}
