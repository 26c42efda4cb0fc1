// The controls' state the dialogs keep: a combo's selection follows its
// entry, a list's rows keep their numbers through inserts and sorts, the
// exact sort orders by UTF-16 code units, and a dialog's calls by id make
// the control they set while a control's own calls need it there.
#include <gtest/gtest.h>

#include <set>

#include "appbase/DialogControls.h"

namespace {

// The combo holds a, b, c, b with c (index 2) selected. FindStringExact finds the first "b" at
// index 1, so deleting it shifts c down to 1, and the selection moves with c instead of staying at
// index 2.
TEST(ComboControl, TheSelectionFollowsItsEntryAndNeverNamesNone) {
  ComboControl combo;
  for (const wchar_t* name : {L"a", L"b", L"c", L"b"}) combo.AddString(name);
  combo.SetCurSel(2);
  combo.DeleteString(combo.FindStringExact(L"b"));
  EXPECT_EQ(combo.GetEntries(), (std::vector<std::wstring>{L"a", L"c", L"b"})) << "the first equal entry only";
  EXPECT_EQ(combo.GetCurSel(), 1) << "still on c";
  // Deleting index 1 removes the selected entry itself, so the selection becomes -1 rather than
  // moving to a neighbour.
  combo.DeleteString(1);
  EXPECT_EQ(combo.GetCurSel(), -1) << "its entry went";
  // Only two entries are left, so 7, -1 and 3 each fall outside them, and the selection stays -1
  // after every call.
  for (int index : {7, -1, 3}) {
    combo.SetCurSel(index);
    EXPECT_EQ(combo.GetCurSel(), -1) << index;
  }
  combo.SetCurSel(1);
  EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), L"b");
  EXPECT_EQ(combo.GetLBText(5), L"");
}

// Inserting at 0 twice puts a before b, and the insert at 99 lands after both. Each row gets its
// own item-data number, which the set of three confirms.
TEST(ListControl, RowsInsertedAnywhereKeepTheirOwnNumbersThroughASort) {
  ListControl list;
  list.InsertColumn(L"Name", 100);
  list.InsertColumn(L"Value", 250);
  list.InsertItem(0, L"b");
  list.InsertItem(0, L"a");
  list.InsertItem(99, L"c");  // past the end: appended
  list.SetItemText(2, 1, L"3");
  ASSERT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetItemText(0, 0), L"a");
  EXPECT_EQ(list.GetItemText(2, 1), L"3");
  // A row or column outside the list reads as an empty text, not as an error.
  EXPECT_EQ(list.GetItemText(3, 0), L"");
  EXPECT_EQ(list.GetItemText(0, 5), L"");
  std::set<std::uintptr_t> numbers;
  for (int row = 0; row < 3; ++row) numbers.insert(list.GetItemData(row));
  EXPECT_EQ(numbers.size(), 3u);
  const std::uintptr_t ofC = list.GetItemData(2);
  list.SetSelected(2, true);
  // The arguments to CompareCodeUnits are swapped, which sorts descending, so c moves to row 0 and
  // its number and selection move with it.
  list.SortItems([](const ListControl::Row& l, const ListControl::Row& r) { return CompareCodeUnits(r.cells[0], l.cells[0]); });
  EXPECT_EQ(list.GetItemText(0, 0), L"c");
  EXPECT_EQ(list.GetItemData(0), ofC);
  EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{0});
  // Only rows 0 to 2 exist, so deleting row 3 fails. Deleting row 0 removes the only selected row,
  // which leaves nothing selected.
  EXPECT_FALSE(list.DeleteItem(3));
  EXPECT_TRUE(list.DeleteItem(0));
  EXPECT_TRUE(list.GetSelectedRows().empty());
}

TEST(CompareCodeUnits, OrdersAsUtf16CodeUnits) {
  struct Case {
    std::wstring lhs, rhs;
    int sign;
  };
  // 0x1F600 lies above U+FFFF, so in UTF-16 it starts with a high surrogate (D800 to DBFF). That
  // unit sorts below U+E000 but above U+D7FF, whereas a comparison by code point would order both
  // cases the other way.
  const std::wstring beyond(1, static_cast<wchar_t>(0x1F600));  // a surrogate pair in UTF-16
  for (const Case& c : {Case{L"Count", L"count", -1}, Case{L"a", L"ab", -1}, Case{L"b", L"ab", 1}, Case{L"x", L"x", 0},
                        Case{beyond, L"\uE000", -1}, Case{L"\uD7FF", beyond, -1}, Case{L"가", L"나", -1}}) {
    const int result = CompareCodeUnits(c.lhs, c.rhs);
    // Only the sign of the result is compared, so any negative or positive magnitude passes.
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
  }
}

TEST(DialogControls, ADialogsCallsMakeTheControlAControlsCallsNeedIt) {
  DialogControls controls;
  // Calls on an id that has no control do nothing and do not create one, so control 5 is still
  // absent afterwards.
  controls.SetWindowText(5, L"lost");
  controls.ShowWindow(5, false);
  EXPECT_FALSE(controls.Has(5));
  EXPECT_EQ(controls.GetWindowText(5), L"");
  EXPECT_FALSE(controls.IsVisible(5)) << "a control that is not there";
  EXPECT_TRUE(controls.IsControlShown(5)) << "a dialog's control is shown unless hidden";
  controls.SetDlgItemText(5, L"kept");
  EXPECT_TRUE(controls.Has(5));
  EXPECT_EQ(controls.GetWindowText(5), L"kept");

  controls.Add(7, ControlKind::DropDown, {0, 0, 100, 20});
  for (const wchar_t* entry : {L"a", L"b"}) controls.AddString(7, entry, 40);
  controls.SetCurSel(7, 1);
  EXPECT_EQ(controls.GetComboText(7), L"b") << "an editable combo shows its choice";
  controls.SetCurSel(7, 5);
  EXPECT_EQ(controls.GetCurSel(7), 1) << "a control's call outside the entries is ignored";
  controls.Combo(7).SetCurSel(5);
  EXPECT_EQ(controls.GetCurSel(7), -1) << "the combo's own selects none";
  // The number passed as the third argument of AddString is kept per entry and is read back by
  // entry index.
  EXPECT_EQ(controls.GetItemData(7, 0), 40);

  controls.SetWindowText(L"Title");
  controls.GotoDlgCtrl(5);
  controls.RequestFocus(7, 0, 1);
  EXPECT_EQ(controls.GetFocusRequest(), 7) << "the last request wins";
  controls.EndDialog(2);
  // RemoveAll drops the controls but keeps the dialog's title, its ended state and the pending
  // focus request.
  controls.RemoveAll();
  EXPECT_FALSE(controls.Has(7));
  EXPECT_EQ(controls.GetWindowText(), L"Title");
  EXPECT_TRUE(controls.IsEnded());
  // TakeFocusRequest hands the request out once and clears it, so the second call returns 0 and no
  // requests remain.
  EXPECT_EQ(controls.TakeFocusRequest(), 7);
  EXPECT_EQ(controls.TakeFocusRequest(), 0);
  EXPECT_TRUE(controls.TakeFocusRequests().empty());
}

}  // namespace
