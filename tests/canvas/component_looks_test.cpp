// A component's looks decide whether its kept copy is laid down again: two
// components whose looks are equal must draw alike, and any change a
// drawing reads must make them unequal (an equal that is false shows
// stale pixels).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/view/ComponentLooks.h"
#include "components/ComponentClasses.h"
#include "components/ComponentDrawing.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "platform/gfx/Image.h"

namespace {

// AppendComponentLooks writes the component's looks into a byte vector, and its result is checked.
// When fromItsPlace is set, the component's own (x, y) is passed, so a move measured from there
// leaves the looks equal. Otherwise null is passed, and a move changes them.
std::vector<std::uint8_t> LooksOf(const CUIComponent& c, bool withSelection, bool fromItsPlace) {
  std::vector<std::uint8_t> looks;
  const pellora::gfx::Point place{c.x, c.y};
  EXPECT_TRUE(AppendComponentLooks(looks, c, withSelection, fromItsPlace ? &place : nullptr));
  return looks;
}

// Makes a 4 by 3 image filled with one ARGB colour, held as a shared pointer to const so it can be
// assigned to a component's image.
std::shared_ptr<const pellora::gfx::Image> Picture(unsigned argb) {
  return std::shared_ptr<const pellora::gfx::Image>(pellora::gfx::Image::Filled(4, 3, pellora::gfx::Color(argb)));
}

// A caption longer than any one piece the looks are written in.
std::wstring LongCaption() {
  // Ninety numbered pieces that include non-ASCII letters. Changing only the last letter of this
  // text must still make the looks unequal.
  std::wstring text;
  for (int i = 0; i < 90; ++i) text += L"Caption " + std::to_wstring(i) + L" 한글 ";
  return text;
}

// A List with one cell, as a screen holds it.
struct Board {
  // The List is created and then shrunk to 200 by 60. The cell is added through the List with the
  // screen passed in, and hasChildren and the cell's parent are set by hand.
  explicit Board(int cellWidth) {
    list = CreateComponent(UI_LIST, 10, 200, 480, 762);
    list->width = 200;
    list->height = 60;
    screen.Add(list, FALSE);
    cell = CreateComponent(UI_LABEL, 20, 210, 480, 762);
    cell->width = cellWidth;
    list->Add(cell, FALSE, &screen);
    list->hasChildren = 1;
    cell->parent = list;
  }
  CUIComponentList screen;
  CUIComponent* list;
  CUIComponent* cell;
};

}  // namespace

TEST(ComponentLooks, WhatADrawingReadsTellsLooksApartAndNothingElseDoes) {
  struct Change {
    const char* what;
    // False where the kind has no such member.
    std::function<bool(CUIComponent&)> apply;
    // By default, looks are taken without the selection and without an origin, and the two
    // components are expected to differ.
    bool withSelection = false, fromItsPlace = false;
    bool equal = false;
  };
  const std::vector<Change> changes = {
      {"nothing", [](CUIComponent&) { return true; }, false, false, true},
      {"wider by one", [](CUIComponent& c) { return ++c.width, true; }},
      {"taller by one", [](CUIComponent& c) { return ++c.height, true; }},
      {"elsewhere", [](CUIComponent& c) { return c.x += 7, true; }},
      {"elsewhere, counted from its place", [](CUIComponent& c) { return c.x += 7, c.y -= 3, true; }, false, true,
       true},
      {"sized, counted from its place", [](CUIComponent& c) { return c.width -= 7, true; }, false, true, false},
      {"another caption", [](CUIComponent& c) { return c.Text += L"!", true; }},
      {"a long caption", [](CUIComponent& c) { return c.Text = LongCaption(), true; }},
      {"a long caption's last letter", [](CUIComponent& c) { return c.Text = LongCaption() + L"a", true; }},
      {"another colour", [](CUIComponent& c) { return c.FontColor ^= 1, true; }},
      {"another face", [](CUIComponent& c) { return c.logFont.lfFaceName = L"Serif", true; }},
      {"its ID", [](CUIComponent& c) { return c.ID += L"x", true; }},
      {"a picture", [](CUIComponent& c) { return c.image = Picture(0xFF00FF00), true; }},
      {"selected, with the selection", [](CUIComponent& c) { return c.selected = TRUE, true; }, true},
      {"selected, without it", [](CUIComponent& c) { return c.selected = TRUE, true; }, false, false, true},
      {"grabbed elsewhere", [](CUIComponent& c) { return c.dragOffsetX = 9, c.dragOffsetY = 4, true; }, false,
       false, true},
      {"a select box's own picture",
       [](CUIComponent& c) {
         // For any other kind the cast gives null, so apply returns false and the case is skipped
         // for that kind.
         auto* box = dynamic_cast<CUISelectBox*>(&c);
         return box && (box->image = Picture(0xFF0000FF), true);
       }},
      {"a label's shadow",
       [](CUIComponent& c) {
         auto* label = dynamic_cast<CUILabel*>(&c);
         return label && (label->shadowWidth += 1, true);
       }},
      {"a text box's hint",
       [](CUIComponent& c) {
         auto* box = dynamic_cast<CUITextBox*>(&c);
         return box && (box->hint += L"?", true);
       }},
  };
  // Each kind starts with a caption, an ID and a picture, so the changes alter members the base
  // already uses.
  for (const int kind : {UI_BUTTON, UI_LABEL, UI_SELECTBOX, UI_TEXTBOX, UI_CHECKBOX}) {
    std::unique_ptr<CUIComponent> base(CreateComponent(kind, 30, 40, 480, 762));
    base->Text = L"Caption 7 한글";
    base->ID = L"Component7";
    base->image = Picture(0xFFFF0000);
    for (const Change& change : changes) {
      std::unique_ptr<CUIComponent> changed(CloneComponent(base.get()));
      ASSERT_TRUE(changed);
      // The clone's ID is set to the base's, so an ID difference can come only from the "its ID"
      // change.
      changed->ID = base->ID;
      if (!change.apply(*changed)) continue;
      const bool equal = LooksOf(*base, change.withSelection, change.fromItsPlace) ==
                         LooksOf(*changed, change.withSelection, change.fromItsPlace);
      EXPECT_EQ(equal, change.equal) << "kind " << kind << ": " << change.what;
    }
  }
  // A cell's change is a change of its List.
  Board board(100);
  // Taken from its place twice with nothing changed, the List's looks are equal. Widening its cell
  // by one makes them differ, so a cell's change is a change of the List.
  const std::vector<std::uint8_t> before = LooksOf(*board.list, false, true);
  EXPECT_EQ(LooksOf(*board.list, false, true), before);
  ++board.cell->width;
  EXPECT_NE(LooksOf(*board.list, false, true), before);
}
