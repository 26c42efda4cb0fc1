// The kinds table and new components from the palette.
#include <gtest/gtest.h>

#include <set>

#include "components/ComponentFactory.h"
#include "components/UIButtons.h"
#include "components/UILabels.h"

// Pins the palette at 43 entries, with index 43 (one past the end) answering -1, and gathers the
// palette's kinds into a set so the test can check that 34, 36 and 37 never appear.
TEST(Kinds, ThePaletteOffersFortyThreeKindsAndEveryRowIsConsistent) {
  EXPECT_EQ(GetPaletteKindCount(), 43);
  std::set<int> palette;
  for (int i = 0; i < GetPaletteKindCount(); ++i) palette.insert(GetPaletteKindAt(i));
  for (int missing : {34, 36, 37}) EXPECT_EQ(palette.count(missing), 0u);
  EXPECT_EQ(GetPaletteKindAt(43), -1);
  // Every type below UI_TYPE_COUNT must have a row whose type field equals itself. A class kind is
  // its own class, has an ID prefix and an element name, and its element name must lead back to
  // the same type.
  for (int type = 0; type < UI_TYPE_COUNT; ++type) {
    SCOPED_TRACE(type);
    const UIComponentKind* kind = FindComponentKind(type);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->type, type);
    // Rows that are neither class kinds nor presets (a negative classType) are checked only for
    // their type field.
    if (IsClassKind(type)) {
      EXPECT_EQ(kind->classType, type);
      EXPECT_NE(kind->idPrefix, nullptr);
      EXPECT_NE(kind->elementName, nullptr);
      EXPECT_EQ(FindComponentTypeByElement(kind->elementName), type);
    } else if (kind->classType >= 0) {  // a preset: named and written as its class
      // A preset's class must itself be a class kind, the preset has no ID prefix of its own, and
      // its element name must equal its class's name.
      EXPECT_TRUE(IsClassKind(kind->classType));
      EXPECT_EQ(kind->idPrefix, nullptr);
      EXPECT_STREQ(kind->elementName, GetComponentElementName(kind->classType));
    }
  }
  // Lookups outside the table, here -1 and 46, must return null rather than a row.
  EXPECT_EQ(FindComponentKind(-1), nullptr);
  EXPECT_EQ(FindComponentKind(46), nullptr);
}

// The check box is shown as Check in the palette but takes the CheckBox prefix, the radio kind is
// written as RADIOGROUP, and the check group has no element name at all.
TEST(Kinds, NamesThatDifferFromThePaletteName) {
  EXPECT_STREQ(FindComponentKind(UI_CHECKBOX)->paletteName, L"Check");
  EXPECT_STREQ(GetComponentIdPrefix(UI_CHECKBOX), L"CheckBox");
  EXPECT_STREQ(GetComponentIdPrefix(UI_CHECKGROUP), L"CheckGroup");
  EXPECT_STREQ(GetComponentElementName(UI_RADIO), L"RADIOGROUP");
  EXPECT_EQ(GetComponentElementName(UI_CHECKGROUP), nullptr);
  // Element lookup ignores case, so mixed-case input still finds the toggle button. A known
  // element without a kind gives UI_NO_KIND, while an unknown or empty name gives -1, so callers
  // must tell these two results apart.
  EXPECT_EQ(FindComponentTypeByElement(L"tOgGlEbUtToN"), UI_TOGGLEBUTTON);
  EXPECT_EQ(FindComponentTypeByElement(L"MediaPlayer"), UI_NO_KIND);
  EXPECT_EQ(FindComponentTypeByElement(L"BUTTONS"), -1);
  EXPECT_EQ(FindComponentTypeByElement(L""), -1);
}

// Each kind made at (7, 9) on a 480 by 800 screen must carry the expected class type, keep the
// given position, take the kind's default size and start with an empty ID. Several kinds share a
// class type.
TEST(CreateComponent, NewComponentsTakeTheKindsSizeAndPresets) {
  struct Case {
    int kind;
    int type, width, height;
  };
  const Case cases[] = {{UI_BUTTON, 0, 150, 35},          {UI_BLUETOOTHBUTTON, 45, 150, 35},
                        {UI_LABEL, 10, 75, 30},           {UI_SHADOWLABEL, 10, 75, 30},
                        {UI_TWINKLELABEL, 14, 120, 30},   {UI_AUTOSCALELABEL, 15, 150, 30},
                        {UI_BADGELABEL, 16, 150, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::unique_ptr<CUIComponent> made(CreateComponent(c.kind, 7, 9, 480, 800));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->type, c.type);
    EXPECT_EQ(made->x, 7);
    EXPECT_EQ(made->y, 9);
    EXPECT_EQ(made->width, c.width);
    EXPECT_EQ(made->height, c.height);
    EXPECT_EQ(made->ID, L"");
  }
  // Presets set class fields: badge button and badge label start with badge 1, the shadow label
  // with shadow 1, the ellipsize label with ellipsize 1 and marquee 0, and the marquee label with
  // marquee 1.
  std::unique_ptr<CUIComponent> badge(CreateComponent(UI_BADGEBUTTON, 0, 0, 480, 800));
  EXPECT_EQ(static_cast<CUIBadgeButton*>(badge.get())->badge, L"1");
  std::unique_ptr<CUIComponent> badgeLabel(CreateComponent(UI_BADGELABEL, 0, 0, 480, 800));
  EXPECT_EQ(static_cast<CUIBadgeLabel*>(badgeLabel.get())->badge, L"1");
  std::unique_ptr<CUIComponent> shadow(CreateComponent(UI_SHADOWLABEL, 0, 0, 480, 800));
  EXPECT_EQ(static_cast<CUILabel*>(shadow.get())->shadow, 1);
  std::unique_ptr<CUIComponent> ellipsize(CreateComponent(UI_ELLIPSIZELABEL, 0, 0, 480, 800));
  EXPECT_EQ(static_cast<CUILabel*>(ellipsize.get())->ellipsize, L"1");
  EXPECT_EQ(static_cast<CUILabel*>(ellipsize.get())->marquee, L"0");
  std::unique_ptr<CUIComponent> marquee(CreateComponent(UI_MARQUEELABEL, 0, 0, 480, 800));
  EXPECT_EQ(static_cast<CUILabel*>(marquee.get())->marquee, L"1");
  // A badge button made by its constructor (the screen reader) has no badge.
  EXPECT_EQ(CUIBadgeButton(0, 0, 1, 1).badge, L"");
}

// These kinds, together with values outside the table, make CreateComponent return null, so its
// result must be checked before use.
TEST(CreateComponent, KindsThatAreNeverCreatedGiveNull) {
  for (int kind : std::initializer_list<int>{UI_CHECKGROUP, UI_KIND36, UI_DBRESULT, -1, 46, 1000}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(CreateComponent(kind, 0, 0, 480, 800), nullptr);
  }
}

// NewComponentOfKind builds class kinds only. It uses the given width and height (3 by 4 here)
// instead of the kind's default and applies no presets, so the badge stays empty. A preset kind,
// the check group and out-of-range values give null.
TEST(NewComponentOfKind, ClassKindsOnlyWithTheGivenGeometryAndNoPresets) {
  std::unique_ptr<CUIComponent> badge(NewComponentOfKind(UI_BADGEBUTTON, 1, 2, 3, 4));
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->width, 3);
  EXPECT_EQ(badge->height, 4);
  EXPECT_EQ(static_cast<CUIBadgeButton*>(badge.get())->badge, L"");
  for (int type : std::initializer_list<int>{UI_SHADOWLABEL, UI_CHECKGROUP, -1, 46}) {
    EXPECT_EQ(NewComponentOfKind(type, 0, 0, 1, 1), nullptr) << type;
  }
}
