// The choice components: their items filled from the item editor's rows,
// the select box's own picture and stock face, the radio group's checked
// item, the check box.
#include <gtest/gtest.h>

#include <stdexcept>

#include "components/UIChoices.h"
#include "tests/components/dash_support.h"
#include "tests/components/drawing_support.h"

using pellora::gfx::Color;

namespace {

// kFrame is the select box's frame, kScreen the fixture's background, and kDot the radio's checked
// dot.
constexpr Color kBlack{0xFF000000};
constexpr Color kFrame{0xFF7F9DD1};
constexpr Color kScreen{0xFF336699};
constexpr Color kDot{0xFF3070C0};

// The rows of an item editor; a row named "throw" cannot be read.
struct Rows : ListControlRows {
  std::vector<std::pair<std::wstring, std::wstring>> rows;
  int GetItemCount() const override { return static_cast<int>(rows.size()); }
  std::wstring GetItemText(int row, int column) const override {
    if (rows.at(row).first == L"throw") throw std::runtime_error("row cannot be read");
    // Column 0 gives the item's name; any other column gives its value.
    return column == 0 ? rows.at(row).first : rows.at(row).second;
  }
};

// Names turns the items into (name, value) pairs so EXPECT_EQ can compare whole lists and print
// them on failure.
template <class Items>
std::vector<std::pair<std::wstring, std::wstring>> Names(const Items& items) {
  std::vector<std::pair<std::wstring, std::wstring>> out;
  for (const auto& item : items) out.emplace_back(item->GetName(), item->GetValue());
  return out;
}

}  // namespace

// FillValue drops the old item rather than appending; a null list changes nothing, an unreadable
// row is skipped, and an empty list clears the items.
TEST(ChoiceItems, FillValueReplacesTheItemsByTheRowsInOrder) {
  Rows two;
  two.rows = {{L"Red", L"1"}, {L"Blue", L"2"}};
  Rows empty;
  Rows bad;
  bad.rows = {{L"A", L"a"}, {L"throw", L""}, {L"C", L"c"}};
  CUISelectBox box(0, 0, 150, 35);
  CUIRadio radio(0, 0, 150, 150);
  box.items.Append(L"old", L"0");
  radio.items.Append(L"old", L"0");
  box.FillValue(&two);
  radio.FillValue(&two);
  const decltype(Names(box.items)) expected = {{L"Red", L"1"}, {L"Blue", L"2"}};
  EXPECT_EQ(Names(box.items), expected);
  EXPECT_EQ(Names(radio.items), expected);
  // No list: the items stay.
  box.FillValue(nullptr);
  radio.FillValue(nullptr);
  EXPECT_EQ(box.items.size(), 2u);
  EXPECT_EQ(radio.items.size(), 2u);
  // A row that cannot be read is skipped; the others are taken.
  box.FillValue(&bad);
  EXPECT_EQ(Names(box.items), (decltype(expected){{L"A", L"a"}, {L"C", L"c"}}));
  box.FillValue(&empty);
  radio.FillValue(&empty);
  EXPECT_TRUE(box.items.empty());
  EXPECT_TRUE(radio.items.empty());
}

// The copy holds its own item objects: the pointers differ, and refilling the original from one
// row leaves the copy's two items.
TEST(ChoiceItems, ACopyHasItsOwnItems) {
  Rows two, one;
  two.rows = {{L"Red", L"1"}, {L"Blue", L"2"}};
  one.rows = {{L"Green", L"3"}};
  CUISelectBox box(0, 0, 150, 35);
  box.FillValue(&two);
  CUISelectBox copy(box);
  ASSERT_EQ(copy.items.size(), 2u);
  EXPECT_NE(copy.items[0].get(), box.items[0].get());
  box.FillValue(&one);
  EXPECT_EQ(Names(copy.items), (decltype(Names(copy.items)){{L"Red", L"1"}, {L"Blue", L"2"}}));
}

// A new group answers "-1". "2" is past the two items, and "x", "" and a number too big for an int
// are not indexes, so each of them gives -1.
TEST(ChoiceItems, CheckIdNamesAnItemByItsIndex) {
  CUIRadio radio(0, 0, 150, 150);
  EXPECT_EQ(radio.GetCheckId(), L"-1");
  EXPECT_EQ(radio.GetCheckedIndex(), -1);
  radio.items.Append(L"a", L"1");
  radio.items.Append(L"b", L"2");
  for (auto [text, index] : std::initializer_list<std::pair<const wchar_t*, int>>{
           {L"1", 1}, {L"0", 0}, {L"2", -1}, {L"-1", -1}, {L"x", -1}, {L"", -1}, {L"99999999999999", -1}}) {
    radio.SetCheckId(text);
    EXPECT_EQ(radio.GetCheckedIndex(), index) << testing::PrintToString(std::wstring(text));
  }
}

// The fixture clears the canvas to kScreen so that untouched pixels stand out; picture 4 is a 4 by
// 4 red square.
struct Choices : DrawingTest {
  Choices() : DrawingTest(300, 300) {
    canvas.surface.Clear(kScreen);
    images.images[4] = SolidPng(4, 4, Color(0xFFFF0000));
  }
};

TEST_F(Choices, SelectBoxWithoutAPictureDrawsItsStockFaceInABlueGreyFrame) {
  CUISelectBox box(10, 10, 150, 35);
  box.ID = L"";
  box.Draw(&canvas.graphics, &at100);
  // The frame is found on the left edge at x 10, on the right edge at 10 + 150 = 160, and along
  // the top at y 10.
  EXPECT_EQ(At(10, 30), kFrame);
  EXPECT_EQ(At(160, 30), kFrame);
  EXPECT_EQ(At(80, 10), kFrame);
  // The face: a light field with the arrow at its right end.
  auto face = canvas.Drawn({12, 12, 146, 31});
  EXPECT_FALSE(face.empty);
  EXPECT_NE(At(80, 27), kScreen);
  // Invisible: dashed.
  box.Visible = 0;
  canvas.surface.Clear(kScreen);
  box.Draw(&canvas.graphics, &at100);
  EXPECT_TRUE(IsDashedRow(canvas.surface, kFrame, 10, 12, 158));
}

// The select box keeps its own ImageSeq apart from the base's, which stays -1, and takes the
// picture's width, 4.
TEST_F(Choices, SelectBoxDrawsItsOwnPicture) {
  CUISelectBox box(10, 10, 100, 30);
  box.SetImageNumber(4, kTestApp);
  EXPECT_EQ(box.ImageSeq, 4);
  EXPECT_EQ(box.CUIComponent::ImageSeq, -1);
  EXPECT_EQ(box.imageWidth, 4);
  box.ID = L"";
  box.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(10, 10), Color(0xFFFF0000));
  // The 4-pixel picture is stretched to the corners 10,10 and 10 + 100 - 1, 10 + 30 - 1 = 109,39.
  EXPECT_EQ(At(109, 39), Color(0xFFFF0000));
  // An unknown seq resets ImageSeq to -1 and drops the picture.
  box.SetImageNumber(9, kTestApp);  // not in the list
  EXPECT_EQ(box.ImageSeq, -1);
  EXPECT_FALSE(box.image);
}

TEST_F(Choices, RadioGroupMarksItsCheckedItem) {
  CUIRadio radio(0, 0, 150, 150);
  radio.ID = L"";
  radio.items.Append(L"", L"1");
  radio.items.Append(L"", L"2");
  radio.items.Append(L"", L"3");
  // Check id "1" names the second item, whose dot should appear in row 1.
  radio.SetCheckId(L"1");
  radio.Draw(&canvas.graphics, &at100);
  // Rows of 24 pixels (font 16): ring centres at x 6 + 7, y 12 + 24 i.
  auto dotIn = [&](int row) {
    // Each row is searched in an 8-pixel band around its ring's centre: for row 1 that is y 32 to
    // 39, at x 8 to 17.
    for (int y = row * 24 + 8; y < row * 24 + 16; ++y)
      for (int x = 8; x < 18; ++x)
        if (At(x, y) == kDot) return true;
    return false;
  };
  EXPECT_FALSE(dotIn(0));
  EXPECT_TRUE(dotIn(1));
  EXPECT_FALSE(dotIn(2));
  EXPECT_FALSE(canvas.Drawn({6, 0, 16, 24}).empty);  // the ring of an unchecked item
  // A new group checks nothing.
  radio.SetCheckId(L"-1");
  radio.Draw(&canvas.graphics, &at100);
  EXPECT_FALSE(dotIn(1));
}

// With no items the group draws a black frame and centres its ID; the middle of 150 pixels
// starting at 10 is 85.
TEST_F(Choices, RadioGroupWithoutItemsIsAWhiteBoxWithItsId) {
  CUIRadio radio(10, 10, 150, 150);
  radio.ID = L"Radio1";
  radio.SetFontColor(RGB(0, 0, 0));
  radio.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(10, 10), kBlack);
  EXPECT_EQ(At(159, 80), kBlack);
  EXPECT_EQ(At(80, 160), kBlack);
  auto id = canvas.Drawn({12, 12, 146, 146});
  ASSERT_FALSE(id.empty);
  EXPECT_NEAR((id.top + id.bottom) / 2, 85, 6);
}

// A new check box starts unchecked at "0", with a 15-pixel minimum width and no disabled picture.
TEST_F(Choices, CheckBoxIsAWhiteBoxWithItsText) {
  CUICheckBox check(10, 10, 150, 35);
  EXPECT_EQ(check.type, UI_CHECKBOX);
  EXPECT_EQ(check.minWidth, 15);
  EXPECT_EQ(check.GetCheck(), L"0");
  EXPECT_EQ(check.disabledImageSeq, -1);
  check.Text = L"Agree";
  check.SetFontColor(RGB(0, 0, 0));
  check.SetCheck(L"1");
  check.Draw(&canvas.graphics, &at100);
  EXPECT_EQ(At(10, 10), kBlack);
  EXPECT_EQ(At(12, 12), kWhite);
  // The caption lies right of the box, somewhere in x 40 to 129 and y 12 to 42.
  EXPECT_FALSE(canvas.Drawn({40, 12, 90, 31}).empty);
}
