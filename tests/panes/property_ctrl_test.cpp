// The property grid's own rows: adding, reading back by name, notifying the
// owner, and storing edits as the wx grid hands them over.
#include <gtest/gtest.h>

#include <climits>
#include <cwchar>
#include <string>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "appbase/DynamicValueEditors.h"
#include "panes/core/PropertyCtrl.h"
#include "panes/core/TypedValues.h"
#include "tests/support/RecordingPropertyWindow.h"
#include "tests/support/RecordingUi.h"

namespace {

using pellora::ui::WM_PROPERTY_DATA_CHANGED;
using pellora::ui::WM_PROPERTY_SELECTION_CHANGED;

// An owner that records each message with what the grid held when it came.
struct RecordingOwner : pellora::ui::PropertyGridOwner {
  // One snapshot per message, taken at the moment it arrives, so a test can check which row the
  // grid named as changed during that call rather than afterwards.
  struct Seen {
    UINT message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    std::wstring changed;
  };
  explicit RecordingOwner(CPropertyCtrl& grid) : grid(grid) {}
  // Records the message along with the grid's changed-row name as it reads at that moment, then
  // runs the optional hook so the test can act from inside the notification; always answers 1.
  std::intptr_t SendMessage(UINT message, std::uintptr_t wParam, std::intptr_t lParam) override {
    seen.push_back({message, wParam, lParam, grid.GetChangedPropertyName()});
    if (onMessage) onMessage();
    return 1;
  }
  CPropertyCtrl& grid;
  std::vector<Seen> seen;
  // Left empty unless a test needs to act during a notification, for example to rebuild the grid
  // while it is still delivering the edit.
  std::function<void()> onMessage;
};

// A fill as an owner makes it: two groups, each kind of row, owner last.
void Fill(CPropertyCtrl& grid) {
  // InitProperty comes first, so the window's first call is "remove all", and it also drops any
  // owner and changed name, as the notification test shows.
  grid.InitProperty();
  grid.AddGroup(L"Base");
  grid.AddPropertyDataForString(L"ID", L"Button1", L"the id", TRUE);
  grid.AddPropertyDataForNumber(L"Font Size", 16, L"size", TRUE);
  grid.AddOption(L"12");
  grid.AddOption(L"16");
  // This repeats "12", yet the dump shows {12|16} and the window receives only two option calls,
  // so a repeated option on a row is not added again.
  grid.AddOption(L"12");
  // The fourth and fifth arguments are maximum then minimum, so X dumps as 0..480, while Y passes
  // 0 and 800 and ends up with reversed limits, 800..0.
  grid.AddPropertyDataForSpinNumber(L"X", 10, L"left", 480, 0);
  grid.AddPropertyDataForSpinNumber(L"Y", 20, L"top", 0, 800);
  grid.AddGroup(L"Look");
  // On a colour row FALSE means the colour can only be picked, not typed; the dump writes the
  // COLORREF as RRGGBB hex, giving 123456.
  grid.AddPropertyDataForColor(L"Font Color", RGB(0x12, 0x34, 0x56), L"colour", FALSE);
  // An empty description leaves the ": ..." tail out of the dump line.
  grid.AddPropertyDataForColor(L"Background", RGB(255, 0, 0), L"", TRUE);
  // The last two numbers are the editor kind and its data, dumped as "6/0".
  grid.AddPropertyDataForDynamicValue(L"Items", L"(Edit...)", L"items", 6, 0);
  // On a text row FALSE disables it, shown as "disabled" in the dump.
  grid.AddPropertyDataForString(L"Text", L"greyed", L"", FALSE);
  grid.ExpandAll();
}

TEST(PropertyCtrl, KeepsRowsInAddingOrderAndShowsThemInTheWindow) {
  CPropertyCtrl grid;
  RecordingPropertyWindow window(grid);
  Fill(grid);

  EXPECT_EQ(DumpPropertyRows(grid),
            L"[Base]\n"
            L"  ID = Button1 (text) : the id\n"
            L"  Font Size = 16 (number) {12|16} : size\n"
            L"  X = 10 (spin 0..480) : left\n"
            L"  Y = 20 (spin 800..0) : top\n"
            L"[Look]\n"
            L"  Font Color = 123456 (colour picked only) : colour\n"
            L"  Background = FF0000 (colour)\n"
            L"  Items = (Edit...) (button editor 6/0) : items\n"
            L"  Text = greyed (text) disabled\n");
  // The window hears each row once, in adding order, with its group, and options follow their own
  // row.
  const std::vector<std::wstring> expected = {
      L"remove all",          L"group Base",          L"text ID in Base",
      L"number Font Size in Base", L"option Font Size: 12", L"option Font Size: 16",
      L"spin X in Base",      L"spin Y in Base",      L"group Look",
      L"colour Font Color in Look", L"colour Background in Look", L"button Items in Look",
      L"text Text in Look",   L"expand all"};
  EXPECT_EQ(window.calls, expected);
  EXPECT_EQ(grid.GetOwner(), nullptr) << "filling sets no owner";
}

TEST(PropertyCtrl, ReadsBackTheFirstRowOfANameInTheValuesFormOfItsKind) {
  CPropertyCtrl grid;
  RecordingPropertyWindow window(grid);
  // With no rows, a colour lookup falls back to white and a text lookup to the empty string.
  EXPECT_EQ(grid.GetPropertyColor(L"Background"), 0xFFFFFFu) << "white on an empty grid";
  EXPECT_EQ(grid.GetPropertyValueText(L"X"), L"");
  EXPECT_EQ(grid.FindPropertyByName(L"X"), nullptr);

  Fill(grid);
  grid.AddGroup(L"Dup");
  // A second "X" in a later group; lookups must still return the first one.
  grid.AddPropertyDataForNumber(L"X", -5, L"", TRUE);
  grid.AddPropertyDataForNumber(L"Negative", -5, L"", TRUE);
  // A text row with the same name as the earlier "Look" group, used to show that the group wins.
  grid.AddPropertyDataForString(L"Look", L"a row named as a group", L"", TRUE);

  struct Case {
    const wchar_t* name;
    const wchar_t* text;
  } cases[] = {
      {L"X", L"10"},                  // the first of two rows
      {L"Negative", L"-5"},
      {L"Look", L""},                 // the group, added before the row
      {L"Text", L"greyed"},           // disabled rows read as usual
      {L"Font Color", L"5649426"},    // 0x563412: the decimal COLORREF
      {L"Items", L"(Edit...)"},
      {L"x", L""},                    // names compare with case
      {L"Missing", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(grid.GetPropertyValueText(c.name), c.text) << c.name;

  EXPECT_EQ(grid.GetPropertyColor(L"Font Color"), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(grid.GetPropertyColor(L"ID"), 0xFFFFFFu) << "a row holding no colour";
  // Groups count as rows but options do not: [0] Base, [1] ID, [2] Font Size, [3] the first X.
  EXPECT_EQ(grid.FindPropertyByName(L"X"), grid.GetRows()[3].get());
  // Name lookup also matches group headers.
  EXPECT_TRUE(grid.FindPropertyByName(L"Dup")->IsGroup());
}

TEST(PropertyCtrl, EnablingAFoundRowReachesTheWindow) {
  CPropertyCtrl grid;
  RecordingPropertyWindow window(grid);
  Fill(grid);
  window.calls.clear();
  // Goes through the PropertyGrid interface, the same view an owner has.
  pellora::ui::PropertyGrid& seam = grid;
  pellora::ui::PropertyRow* row = seam.FindPropertyByName(L"Text");
  ASSERT_NE(row, nullptr);
  row->Enable(TRUE);
  EXPECT_TRUE(row->IsEnabled());
  seam.FindPropertyByName(L"ID")->Enable(FALSE);
  EXPECT_EQ(window.calls, (std::vector<std::wstring>{L"enable Text", L"disable ID"}));
  // After Enable(FALSE) the window refuses edits to the row.
  EXPECT_FALSE(window.Edit(L"ID", L"other")) << "a disabled row cannot be edited";
}

TEST(PropertyCtrl, EditsNotifyOnlyASetOwnerWithTheChangedRowNamed) {
  CPropertyCtrl grid;
  RecordingPropertyWindow window(grid);
  RecordingOwner owner(grid);
  Fill(grid);

  // While filling and after InitProperty nobody is told.
  EXPECT_TRUE(window.Edit(L"ID", L"Label1"));
  EXPECT_TRUE(window.Select(L"X"));
  EXPECT_TRUE(owner.seen.empty());

  grid.SetOwner(&owner);
  window.calls.clear();
  // 5000 is above X's maximum of 480, yet the typed value is kept as it is.
  EXPECT_TRUE(window.Edit(L"X", L"5000"));
  EXPECT_TRUE(window.Select(L"Y"));
  ASSERT_EQ(owner.seen.size(), 2u);
  EXPECT_EQ(owner.seen[0].message, WM_PROPERTY_DATA_CHANGED);
  EXPECT_EQ(owner.seen[0].wParam, 0u);
  EXPECT_EQ(owner.seen[0].lParam, 0);
  // GetChangedPropertyName already returns "X" while the message is being delivered.
  EXPECT_EQ(owner.seen[0].changed, L"X");
  EXPECT_EQ(owner.seen[1].message, WM_PROPERTY_SELECTION_CHANGED);
  EXPECT_EQ(grid.GetPropertyValueText(L"X"), L"5000") << "typed values are kept outside the limits";
  // Only the edit marks a row in the window; the selection change adds no window call.
  EXPECT_EQ(window.calls, std::vector<std::wstring>{L"modified X"});

  // Reinitialising clears both the owner and the changed name, so the edit below goes unheard.
  grid.InitProperty();
  EXPECT_EQ(grid.GetOwner(), nullptr);
  EXPECT_EQ(grid.GetChangedPropertyName(), L"");
  Fill(grid);
  EXPECT_TRUE(window.Edit(L"Y", L"1"));
  EXPECT_EQ(owner.seen.size(), 2u);

  grid.SetOwner(&owner);
  // Releasing with the same pointer that was set detaches the owner.
  grid.ReleaseOwner(&owner);
  EXPECT_TRUE(window.Edit(L"Y", L"2"));
  EXPECT_EQ(owner.seen.size(), 2u) << "a released owner hears nothing";
}

TEST(PropertyCtrl, AnOwnerThatRebuildsInsideTheNotificationLeavesNoStaleRow) {
  CPropertyCtrl grid;
  RecordingPropertyWindow window(grid);
  RecordingOwner owner(grid);
  // The owner refills the grid while the edit is still being delivered, which replaces the row
  // being edited.
  owner.onMessage = [&] { Fill(grid); };
  Fill(grid);
  grid.SetOwner(&owner);
  window.calls.clear();
  EXPECT_TRUE(window.Edit(L"X", L"7"));
  ASSERT_EQ(owner.seen.size(), 1u);
  // No "modified X" comes after the refill's "expand all", so nothing is applied to the replaced
  // row.
  EXPECT_EQ(window.calls.back(), L"expand all") << "the rebuilt rows are not marked";
  // The rebuilt X holds Fill's 10, not the typed 7.
  EXPECT_EQ(grid.GetPropertyValueText(L"X"), L"10");
}

TEST(PropertyCtrl, StoresEditsAsTheirKindReadsThem) {
  CPropertyCtrl grid;
  RecordingPropertyWindow window(grid);
  Fill(grid);
  struct Case {
    const wchar_t* name;
    const wchar_t* typed;
    const wchar_t* text;
  } cases[] = {
      {L"X", L"abc", L"0"},  {L"X", L"12abc", L"12"},  {L"Font Size", L" -7", L"-7"},
      {L"ID", L" spaced ", L" spaced "},  {L"Background", L"0000FF", L"16711680"},
  };
  // Spin and number rows parse like ParseTypedNumber ("12abc" gives 12, " -7" gives -7), text rows
  // keep spaces, and the colour hex 0000FF, being blue, is stored as the COLORREF 0xFF0000, or
  // 16711680.
  for (const Case& c : cases) {
    EXPECT_TRUE(window.Edit(c.name, c.typed));
    EXPECT_EQ(grid.GetPropertyValueText(c.name), c.text) << c.name << " " << c.typed;
  }
  // Font Color was added with FALSE, so typing is refused and only a picked colour is stored.
  EXPECT_FALSE(window.Edit(L"Font Color", L"00FF00")) << "this colour can only be picked";
  EXPECT_TRUE(window.PickColor(L"Font Color", RGB(1, 2, 3)));
  EXPECT_EQ(grid.GetPropertyColor(L"Font Color"), RGB(1, 2, 3));
  EXPECT_FALSE(window.Edit(L"Items", L"typed")) << "a button row's text is read-only";
}

TEST(PropertyCtrl, AButtonRunsTheEditorOfItsKindAndChangesNothing) {
  CPropertyCtrl grid;
  RecordingPropertyWindow window(grid);
  RecordingOwner owner(grid);
  std::vector<int> ran;
  // Registers a recorder as the editor for kind 6; it receives the row's editor data.
  SetDynamicValueEditor(6, [&](int data) { ran.push_back(data); });
  grid.AddGroup(L"G");
  grid.AddPropertyDataForDynamicValue(L"Items", L"(Edit...)", L"", 6, 42);
  // Kind 2 has no editor registered, so clicking it runs nothing.
  grid.AddPropertyDataForDynamicValue(L"Other", L"(Edit...)", L"", 2, 0);
  grid.SetOwner(&owner);

  EXPECT_TRUE(window.ClickButton(L"Items"));
  EXPECT_TRUE(window.ClickButton(L"Other"));
  // Only Items' editor ran, and it received Items' data of 42.
  EXPECT_EQ(ran, std::vector<int>{42});
  // A button click sends no message to the owner and leaves the row's text unchanged.
  EXPECT_TRUE(owner.seen.empty());
  EXPECT_EQ(grid.GetPropertyValueText(L"Items"), L"(Edit...)");
  EXPECT_FALSE(RunDynamicValueEditor(2, 0));
  // Registering nullptr removes the kind-6 editor, so running it then fails and the global
  // registry is left empty for other tests.
  SetDynamicValueEditor(6, nullptr);
  EXPECT_FALSE(RunDynamicValueEditor(6, 0));

  CDynamicValueProperty fresh(nullptr, L"n", L"v", L"");
  // A row built directly has kind -1 and data 0, so no registered editor is picked for it.
  EXPECT_EQ(fresh.m_nEditorKind, -1);
  EXPECT_EQ(fresh.m_nEditorData, 0);
}

// A text row's value is escaped into the screen's attributes, but XML holds
// no control character, U+FFFE or U+FFFF even so: those are refused naming
// the row; a pasted TAB or line break goes in as before.
TEST(PropertyCtrl, TextRowsRefuseCharactersXmlCannotHoldNamingTheRow) {
  // Captures the message boxes the grid shows, so each refusal can be counted and its text
  // checked.
  RecordingUi ui;
  CPropertyCtrl grid;
  RecordingPropertyWindow window(grid);
  grid.InitProperty();
  grid.AddGroup(L"Base");
  grid.AddPropertyDataForString(L"Title", L"kept", L"", TRUE);
  grid.AddPropertyDataForNumber(L"Font Size", 16, L"size", TRUE);
  // 0x09, 0x0A and 0x0D are left out on purpose; the accepted list below shows that TAB and line
  // breaks pass.
  for (wchar_t c : {0x01, 0x08, 0x0B, 0x0C, 0x0E, 0x1F, 0xFFFE, 0xFFFF}) {
    wchar_t code[12];
    // Formats the code point as U+XXXX, the same form the refusal message is expected to contain.
    std::swprintf(code, 12, L"U+%04X", static_cast<unsigned>(c));
    // Each character is tried alone and inside other text, so the whole string is checked, not
    // just its start.
    for (const std::wstring& typed : {std::wstring(1, c), L"ab" + std::wstring(1, c) + L"cd"}) {
      ui.boxes.clear();
      EXPECT_FALSE(window.Edit(L"Title", typed)) << int(c);
      ASSERT_EQ(ui.boxes.size(), 1u);
      // Exactly one box per refusal, with message 9090 filled in with the code point and the row's
      // name.
      EXPECT_EQ(ui.boxes[0].text, FormatLangString(9090, {code, L"Title"}));
      EXPECT_EQ(grid.GetPropertyValueText(L"Title"), L"kept") << "nothing stored";
    }
  }
  ui.boxes.clear();
  // Hangul, TAB, CRLF and LF, XML markup characters, and a 40K-character string are all stored
  // unchanged.
  const std::wstring accepted[] = {L"\uD55C\uAE00 \uC81C\uBAA9", L"a\tb", L"one\r\ntwo\nthree", L"'<>&\"",
                                   std::wstring(40 * 1024, L'v')};
  for (const std::wstring& typed : accepted) {
    EXPECT_TRUE(window.Edit(L"Title", typed));
    EXPECT_EQ(grid.GetPropertyValueText(L"Title"), typed);
  }
  // Number rows skip the character check, so no box appears.
  EXPECT_TRUE(window.Edit(L"Font Size", std::wstring(1, 0x01) + L"12")) << "a number row reads digits";
  EXPECT_TRUE(ui.boxes.empty());
}

TEST(TypedValues, NumbersReadAsWcstolReadsThem) {
  struct Case {
    const wchar_t* typed;
    int value;
  } cases[] = {
      {L"", 0},          {L"abc", 0},          {L"12abc", 12},         {L"  -7", -7},
      {L"+3", 3},        {L"-", 0},            {L"1 2", 1},            {L"0x10", 0},
      {L"2147483647", INT_MAX},  {L"99999999999999999999", INT_MAX},  {L"-99999999999", INT_MIN},
  };
  // Reads base 10 only ("0x10" gives 0), stops at the first non-digit, and clamps anything out of
  // range to INT_MAX or INT_MIN.
  for (const Case& c : cases) EXPECT_EQ(ParseTypedNumber(c.typed), c.value) << c.typed;
}

TEST(TypedValues, SpinArrowsRunFromMinimumToMaximumAndStopAtTheLimits) {
  struct Case {
    int value, maximum, minimum;
    bool up;
    int next;
  } cases[] = {
      {10, 100, 0, true, 11},  {10, 100, 0, false, 9},   {100, 100, 0, true, 100},
      {0, 100, 0, false, 0},   {5000, 320, 0, true, 320}, {-40, 320, 0, false, 0},
      // Reversed limits: the up arrow lowers the value.
      {5, 0, 10, true, 4},     {5, 0, 10, false, 6},     {0, 0, 10, true, 0},
      {7, 7, 7, true, 7},      {INT_MAX, INT_MAX, INT_MIN, true, INT_MAX},
  };
  // One step toward the maximum for up and toward the minimum for down, clamped to the limits; a
  // value already outside them snaps to the nearer limit, so 5000 with a maximum of 320 goes to
  // 320.
  for (const Case& c : cases)
    EXPECT_EQ(SpinStep(c.value, c.maximum, c.minimum, c.up), c.next)
        << c.value << " " << c.maximum << " " << c.minimum << " " << c.up;
}

}  // namespace
