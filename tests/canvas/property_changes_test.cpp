// The canvas applying the grid's edits: one changed row at a time, each
// change recorded before it is made, the checks of IDs, images, tables and
// numbers, the rows that follow other rows, and the screen's grid rows.
#include <gtest/gtest.h>

#include "appbase/CheckedFormat.h"
#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "components/ComponentClasses.h"
#include "document/HistoryRecorder.h"
#include "platform/text/TextFunctions.h"
#include "tests/canvas/PropertyChangesFixture.h"
#include "tests/support/ResourceLists.h"

namespace {

using namespace propertytest;
namespace rows = property_rows;

// Adds one helper to the shared fixture, ListTheScreen, for the tests that show or edit the
// screen's own rows rather than a component's.
class PropertyChangesTest : public PropertyChangesFixture {
 protected:
  // The screen named "Main" in the server record, white.
  void ListTheScreen() {
    // The entry carries the document's own screen sequence, and index 0 points at it as the only
    // entry in the replaced list.
    DBUIInfo entry;
    entry.uiSeq = doc->m_nUISeq;
    entry.name = "Main";
    g_pDBManager->m_uis = {entry};
    doc->m_nUIIndex = 0;
    doc->m_crBackground = 0xFFFFFF;
  }
};

// Number rows are parsed as leading decimal digits and compared with the current value before
// anything is recorded, so an unchanged result leaves no record, no modified flag and no refresh.
TEST_F(PropertyChangesTest, NumberRowsAreReadAsDecimalAndCompared) {
  CUIComponent* button = Add(UI_BUTTON, L"Button1", 10, 20);
  button->FontSize = 16.7f;
  CUIList* list = static_cast<CUIList*>(Add(UI_LIST, L"List1"));
  // One edit per case: the component and row edited, the text typed, the change code expected (0
  // for no record), and a check run on the component afterwards.
  struct Case {
    CUIComponent* component;
    UINT row;
    std::wstring typed;
    int code;  // 0: nothing recorded
    std::function<bool()> holds;
  };
  // Worked cases: "abc" parses to 0, moving x from 10 to 0 while y keeps 20; "  -35px" skips the
  // blanks and stops at "px", giving -35; ViewCount "0" is raised to 1 and recorded, then "-4" is
  // also raised to 1, equals the current value and records nothing.
  const Case cases[] = {
      {button, rows::kX, L"abc", HISTORY_POSITION, [&] { return button->x == 0 && button->y == 20; }},
      {button, rows::kY, L"  -35px", HISTORY_POSITION, [&] { return button->x == 0 && button->y == -35; }},
      {button, rows::kWidth, L"5000", HISTORY_SIZE, [&] { return button->width == 5000; }},
      // The row shows the size truncated: 16 against 16.7 is no change.
      {button, rows::kFontSize, L"16", 0, [&] { return button->FontSize == 16.7f; }},
      {list, rows::kViewCount, L"0", HISTORY_VIEW_COUNT, [&] { return list->viewCount == 1; }},
      {list, rows::kViewCount, L"-4", 0, [&] { return list->viewCount == 1; }},
      {list, rows::kSearchCount, L"7", HISTORY_SEARCH_COUNT, [&] { return list->count == 7; }},
  };
  // Each case rebuilds the grid with just its own row, empty, so only that row can be applied.
  for (const Case& c : cases) {
    SCOPED_TRACE(Row(c.row) + L" = " + c.typed);
    Select(c.component);
    BeginRows();
    AddText(c.row, L"");
    EndRows();
    // Counts are taken and the flag cleared right before the edit, so each case checks only what
    // its own edit did.
    const size_t before = Records().size();
    const int refreshes = Posts(WM_REFRESH_PROPERTY);
    doc->SetModifiedFlag(FALSE);
    ASSERT_TRUE(Edit(c.row, c.typed));
    EXPECT_TRUE(c.holds());
    // A case with no change must leave the record list, the modified flag and the count of posted
    // refreshes all as they were.
    if (c.code == 0) {
      EXPECT_EQ(Records().size(), before);
      EXPECT_FALSE(doc->IsModified());
      EXPECT_EQ(Posts(WM_REFRESH_PROPERTY), refreshes);
    } else {
      ASSERT_EQ(Records().size(), before + 1);
      EXPECT_EQ(Records().back().changeCode, c.code);
      EXPECT_TRUE(doc->IsModified());
      EXPECT_EQ(Posts(WM_REFRESH_PROPERTY), refreshes + 1);
    }
  }
  // The first record is the "abc" edit of X, so its blocks hold x 10 before and 0 after.
  const HistoryRecord first = Records().front();
  EXPECT_EQ(first.before.x, 10);
  EXPECT_EQ(first.after.x, 0);
  EXPECT_EQ(first.after.y, 20) << "the other coordinate is kept";
  EXPECT_EQ(first.after.ID, L"Button1");
  EXPECT_EQ(first.before.ID, L"") << "only an ID change fills the before block's ID";
  // Groups are numbered from 1 in the order the edits were made.
  EXPECT_EQ(first.group, 1);
  EXPECT_EQ(Records()[1].group, 2) << "every change is a group of its own";
}

// A notification without an edited row applies nothing, and an edit applies only the row it names,
// even when other rows show values that differ from the component.
TEST_F(PropertyChangesTest, OnlyTheChangedRowIsAppliedAndAnEmptyNotificationChangesNothing) {
  CUIComponent* label = Add(UI_LABEL, L"Label1", 10, 20);
  label->Text = L"Hello";
  Select(label);
  // "Stale" and "99" differ from the label's Hello and x 10, so any row applied by mistake would
  // show up in the checks below.
  BeginRows();
  AddText(rows::kSubjectText, L"Stale");
  AddText(rows::kX, L"99");
  AddText(rows::kHorizontalAlign, L"Left");
  EndRows();
  // Nothing has been edited yet: the grid names no row.
  EXPECT_EQ(view->PropertyDataChanged(), 1);
  EXPECT_EQ(label->Text, L"Hello");
  EXPECT_EQ(label->x, 10);
  EXPECT_TRUE(Records().empty());

  // Right is stored as 2; the label started at 1, which the record's before block shows.
  ASSERT_TRUE(Edit(rows::kHorizontalAlign, L"Right"));
  EXPECT_EQ(label->HorizontalTextAlign, 2);
  EXPECT_EQ(label->Text, L"Hello") << "rows that were not edited stay unapplied";
  EXPECT_EQ(label->x, 10);
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].before.HorizontalTextAlign, 1);
  EXPECT_EQ(Records()[0].after.HorizontalTextAlign, 2);
}

// ID edits: characters that are not allowed are dropped, names that clash with an existing ID are
// refused, and an empty result keeps the old ID.
TEST_F(PropertyChangesTest, IdChecks) {
  CUIComponent* button = Add(UI_BUTTON, L"Button1");
  Add(UI_LABEL, L"Label1");
  Select(button);
  struct Case {
    std::wstring typed;
    std::wstring message;  // "" none
    std::wstring id;       // after
    bool recorded;
    bool refreshed;
  };
  // Both message texts come from the language table, so the expectations follow whatever language
  // is loaded.
  const std::wstring dropped = LoadLangString(8118);
  const std::wstring existed = LoadLangString(8034);
  // "Button1 !" loses the blank and "!" and equals the current ID: a message, but no record and no
  // refresh. "LABEL1" and "BUTTON1" clash with existing IDs regardless of case. "!!" drops to
  // nothing. Only "Ok_Button", becoming "OkButton", is recorded.
  const Case cases[] = {
      {L"Button1 !", dropped, L"Button1", false, false},
      {L"LABEL1", existed, L"Button1", false, true},
      {L"BUTTON1", existed, L"Button1", false, true},
      {L"!!", dropped, L"Button1", false, true},
      {L"Ok_Button", dropped, L"OkButton", true, true},
  };
  // The ID row is rebuilt from the button's current ID before each case, since earlier cases may
  // have posted a refresh.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    BeginRows();
    AddText(rows::kId, button->ID);
    EndRows();
    // Boxes are cleared so each case sees only the message its own edit raised.
    ui.boxes.clear();
    const size_t records = Records().size();
    const int refreshes = Posts(WM_REFRESH_PROPERTY);
    ASSERT_TRUE(Edit(rows::kId, c.typed));
    EXPECT_EQ(button->ID, c.id);
    if (c.message.empty()) {
      EXPECT_TRUE(ui.boxes.empty());
    } else {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, c.message);
    }
    EXPECT_EQ(Records().size(), records + (c.recorded ? 1 : 0));
    EXPECT_EQ(Posts(WM_REFRESH_PROPERTY), refreshes + (c.refreshed ? 1 : 0));
  }
  // The only recorded case is the last one, so the last record is the rename from Button1 to
  // OkButton.
  const HistoryRecord renamed = Records().back();
  EXPECT_EQ(renamed.changeCode, HISTORY_ID);
  EXPECT_EQ(renamed.before.ID, L"Button1");
  EXPECT_EQ(renamed.after.ID, L"OkButton");
}

// Image rows take an image by name and store its number, record only a real change, and post an
// upload request for the add-image choice instead of changing the image.
TEST_F(PropertyChangesTest, ImageRows) {
  // Sky has number 11 and Sea 12, the values ImageSeq holds.
  g_pDBManager->m_images = {{1, 11, "Sky"}, {2, 12, "Sea"}};
  MarkResourceListsOf(*g_pDBManager, kApp);
  CUIComponent* button = Add(UI_BUTTON, L"Button1");
  button->ImageSeq = 11;
  CUIComponent* box = Add(UI_SELECTBOX, L"SelectBox1");
  static_cast<CUISelectBox*>(box)->ImageSeq = 12;
  struct Case {
    CUIComponent* component;
    UINT row;
    std::wstring choice;
    int code;
    int seqAfter;
    bool uploads;
  };
  // "(Add Image...)" posts one upload and changes nothing; "Sky" equals the current 11; "Sea"
  // records 11 to 12; "none" in lower case records 12 to -1; an unknown name on the select image
  // records nothing; the SelectBox's "None" records HISTORY_IMAGE.
  const Case cases[] = {
      {button, rows::kDefaultButtonImage, L"(Add Image...)", 0, 11, true},
      {button, rows::kDefaultButtonImage, L"Sky", 0, 11, false},
      {button, rows::kDefaultButtonImage, L"Sea", HISTORY_DEFAULT_BUTTON_IMAGE, 12, false},
      {button, rows::kDefaultButtonImage, L"none", HISTORY_DEFAULT_BUTTON_IMAGE, -1, false},
      {button, rows::kSelectButtonImage, L"Gone", 0, -1, false},
      {box, rows::kSetImage, L"None", HISTORY_IMAGE, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    Select(c.component);
    BeginRows();
    AddText(c.row, L"");
    EndRows();
    const size_t records = Records().size();
    const int uploads = Posts(WM_ADD_IMAGE_RESOURCE);
    ASSERT_TRUE(Edit(c.row, c.choice));
    // c.code doubles as a flag: nonzero means exactly one new record.
    EXPECT_EQ(Records().size(), records + (c.code ? 1 : 0));
    if (c.code) EXPECT_EQ(Records().back().changeCode, c.code);
    EXPECT_EQ(Posts(WM_ADD_IMAGE_RESOURCE), uploads + (c.uploads ? 1 : 0));
    // Only the default image row writes the base ImageSeq, so seqAfter is checked for that row
    // alone.
    if (c.row == rows::kDefaultButtonImage) EXPECT_EQ(c.component->ImageSeq, c.seqAfter);
  }
  EXPECT_EQ(static_cast<CUISelectBox*>(box)->ImageSeq, -1) << "the SelectBox's own slot, by the literal NONE";
  // The first two cases record nothing, so all[1] is the "none" edit, from 12 to -1.
  const std::vector<HistoryRecord> all = Records();
  EXPECT_EQ(all[1].before.defaultButtonImageSeq, 12);
  EXPECT_EQ(all[1].after.defaultButtonImageSeq, -1);
  // The upload itself waits for the posted message.
  EXPECT_EQ(ui.imageUploads, 0);
  // Handling the posted message is what runs the upload.
  view->OnMessage(WM_ADD_IMAGE_RESOURCE);
  EXPECT_EQ(ui.imageUploads, 1);
}

// The data table row offers tables by name but binds only one whose project is the screen's app.
TEST_F(PropertyChangesTest, DataTableOnlyFromTheScreensApp) {
  DBTableInfo own, other;
  own.projectSeq = kApp;
  own.boardSeq = 41;
  own.name = "Goods";
  other.projectSeq = 8;
  other.boardSeq = 42;
  other.name = "Orders";
  // Two tables with different projects: Goods (41) in kApp and Orders (42) in project 8.
  g_pDBManager->m_tables = {other, own};
  CUIList* list = static_cast<CUIList*>(Add(UI_LIST, L"List1"));
  list->height = 333;
  Select(list);
  BeginRows();
  AddText(rows::kDataTable, L"");
  EndRows();
  // Goods binds boardSeq 41 and sets boardBound to 1.
  ASSERT_TRUE(Edit(rows::kDataTable, L"Goods"));
  EXPECT_EQ(list->boardSeq, 41);
  EXPECT_EQ(list->boardBound, 1);
  EXPECT_EQ(list->cellHeight, 333) << "a List's cells take its height at every edit";
  // Orders exists, but in project 8, so the list ends unbound at -1 and the change from 41 is
  // recorded.
  ASSERT_TRUE(Edit(rows::kDataTable, L"Orders"));
  EXPECT_EQ(list->boardSeq, -1) << "another app's table";
  EXPECT_EQ(list->boardBound, 0);
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[1].before.boardSeq, 41);
  EXPECT_EQ(Records()[1].after.boardSeq, -1);
}

// Flag rows turn other rows on and off: shadow enables its width and colour rows, marquee disables
// ellipsize, multi-line disables marquee.
TEST_F(PropertyChangesTest, RowsThatFollowOtherRows) {
  CUIComponent* label = Add(UI_LABEL, L"Label1");
  Select(label);
  BeginRows();
  // Every flag row starts at the no-settings text, so each edit below is a real change.
  AddText(rows::kShadowEffect, LoadLangString(rows::kValueNoSettings));
  AddNumber(rows::kShadowWidth, 3);
  AddColor(rows::kShadowColor, 0xC0C0C0);
  AddText(rows::kMultiLine, LoadLangString(rows::kValueNoSettings));
  AddText(rows::kEllipsize, LoadLangString(rows::kValueNoSettings));
  AddText(rows::kMarquee, LoadLangString(rows::kValueNoSettings));
  EndRows();
  ASSERT_TRUE(Edit(rows::kShadowEffect, LoadLangString(rows::kValueSettings)));
  EXPECT_TRUE(Find(Row(rows::kShadowWidth))->IsEnabled());
  ASSERT_TRUE(Edit(rows::kShadowEffect, LoadLangString(rows::kValueNoSettings)));
  EXPECT_FALSE(Find(Row(rows::kShadowWidth))->IsEnabled());
  EXPECT_FALSE(Find(Row(rows::kShadowColor))->IsEnabled());

  // Label flags are stored as the text "1", not as a number.
  ASSERT_TRUE(Edit(rows::kMarquee, LoadLangString(rows::kValueSettings)));
  EXPECT_EQ(GetLabelMembers(label)->marquee, L"1");
  EXPECT_FALSE(Find(Row(rows::kEllipsize))->IsEnabled());
  ASSERT_TRUE(Edit(rows::kMultiLine, LoadLangString(rows::kValueSettings)));
  EXPECT_EQ(GetLabelMembers(label)->MultiLine, L"1");
  EXPECT_FALSE(Find(Row(rows::kMarquee))->IsEnabled());
  EXPECT_EQ(Records().back().changeCode, HISTORY_MULTILINE);
}

// Choosing a popup kind enables only the button rows that kind uses and leaves the other button
// texts as they were.
TEST_F(PropertyChangesTest, PopupButtonsFollowItsKind) {
  CUIPopup* popup = static_cast<CUIPopup*>(Add(UI_POPUP, L"Popup1"));
  // Type "2" is stored as text; the record's before block later reads it as the number 2.
  popup->SetPopupType(L"2");
  popup->buttonText1 = L"Yes";
  popup->buttonText2 = L"No";
  popup->buttonText3 = L"Cancel";
  Select(popup);
  BeginRows();
  AddText(rows::kPopupType, L"");
  for (int i = 1; i <= 3; ++i) AddText(PopupButtonRowName(i), L"");
  EndRows();
  // The kind is chosen by its display text; it is stored as "0", and only button 1 stays enabled.
  ASSERT_TRUE(Edit(rows::kPopupType, LoadLangString(7417)));  // "OK Popup"
  EXPECT_EQ(popup->GetPopupType(), L"0");
  EXPECT_TRUE(Find(PopupButtonRowName(1))->IsEnabled());
  EXPECT_FALSE(Find(PopupButtonRowName(2))->IsEnabled());
  EXPECT_FALSE(Find(PopupButtonRowName(3))->IsEnabled());
  EXPECT_EQ(popup->buttonText2, L"No");
  EXPECT_EQ(popup->buttonText3, L"Cancel");
  ASSERT_TRUE(rows.Edit(PopupButtonRowName(1), L"Fine"));
  EXPECT_EQ(popup->buttonText1, L"Fine");
  // Two records in order: the kind change, then the first button's text from Yes.
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[0].changeCode, HISTORY_POPUP_TYPE);
  EXPECT_EQ(Records()[0].before.popupType, 2);
  EXPECT_EQ(Records()[1].changeCode, HISTORY_BUTTON1);
  EXPECT_EQ(Records()[1].before.buttonText1, L"Yes");
}

// A cell's column row sets the column name and binding without making a record, but still marks
// the document and refreshes the grid.
TEST_F(PropertyChangesTest, ListCellColumnIsSetWithoutARecord) {
  CUIComponent* list = Add(UI_LIST, L"List1");
  // The cell is built by hand inside the list and marked selected directly, with no Select call,
  // and starts bound to column "price".
  CUIComponent* cell = NewComponentOfKind(UI_BUTTON, 0, 0, 40, 20);
  list->Add(cell, FALSE, doc->m_pComponentList);
  cell->parent = list;
  list->hasChildren = 1;
  cell->selected = 1;
  cell->columnName = L"price";
  cell->boardBound = 1;
  BeginRows();
  AddText(rows::kColumnSetting, L"");
  EndRows();
  doc->SetModifiedFlag(FALSE);
  // The no-settings text is stored as the column name itself, and the cell becomes unbound.
  ASSERT_TRUE(Edit(rows::kColumnSetting, LoadLangString(rows::kValueNoSettings)));
  EXPECT_EQ(cell->columnName, LoadLangString(rows::kValueNoSettings));
  EXPECT_EQ(cell->boardBound, 0);
  EXPECT_TRUE(Records().empty());
  EXPECT_TRUE(doc->IsModified()) << "nothing else would keep the change from being closed away";
  EXPECT_EQ(Posts(WM_REFRESH_PROPERTY), 1);
  // Choosing what the cell already holds changes nothing and marks nothing.
  doc->SetModifiedFlag(FALSE);
  ASSERT_TRUE(Edit(rows::kColumnSetting, LoadLangString(rows::kValueNoSettings)));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(Posts(WM_REFRESH_PROPERTY), 2) << "the grid is rebuilt even so";
}

// Every kind of row applier, on a screen just saved, followed by a click
// that moves nothing: the screen stays marked, so closing it asks.
TEST_F(PropertyChangesTest, EveryRowsChangeOutlivesAClickThatMovesNothing) {
  // The screen entry is listed for the two cases that edit the screen's own rows.
  ListTheScreen();
  DBTableInfo table;
  table.projectSeq = kApp;
  table.boardSeq = 41;
  table.name = "Goods";
  // One table, two images and the resource lists give the data table, image and column cases real
  // options to pick.
  g_pDBManager->m_tables = {table};
  g_pDBManager->m_images = {{1, 11, "Sky"}, {2, 12, "Sea"}};
  MarkResourceListsOf(*g_pDBManager, kApp);
  // applier only names the case in the trace; colour marks rows changed by picking a colour
  // instead of typing.
  struct Case {
    const char* applier;
    int kind;        // -1: the screen's rows
    UINT row;        // 0: the popup's first button
    std::wstring typed;
    bool colour = false;
  };
  // The font colour case types the colour as a decimal number; RGB(9, 8, 7) is 9 + 8*256 + 7*65536
  // = 460809.
  const Case cases[] = {
      {"text", UI_LABEL, rows::kSubjectText, L"Changed"},
      {"number", UI_LABEL, rows::kX, L"44"},
      {"colour", UI_LABEL, rows::kBackGroundColor, L"", true},
      {"number as text colour", UI_LABEL, rows::kFontColor, std::to_wstring(RGB(9, 8, 7))},
      {"flag with rows that follow", UI_LABEL, rows::kShadowEffect, LoadLangString(rows::kValueSettings)},
      {"choice", UI_LABEL, rows::kHorizontalAlign, GetHorizontalAlignText(2)},
      {"ID", UI_LABEL, rows::kId, L"Renamed"},
      {"image", UI_BUTTON, rows::kDefaultButtonImage, L"Sea"},
      {"data table", UI_LIST, rows::kDataTable, L"Goods"},
      {"popup button", UI_POPUP, 0, L"Fine"},
      {"column of a cell", UI_BUTTON, rows::kColumnSetting, L"price"},
      {"screen's full screen", -1, rows::kFullScreen, LoadLangString(rows::kValueSettings)},
      {"screen's background", -1, rows::kBackGroundColor, L"", true},
  };
  // The canvas is emptied before each case, so only that case's component is on the screen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.applier);
    doc->m_pComponentList->DeleteAll();
    CUIComponent* component = nullptr;
    // A column row exists only on a cell inside a bound List, so that case puts the cell in a List
    // at (10, 300) bound to table 41.
    if (c.row == rows::kColumnSetting) {
      CUIComponent* list = Add(UI_LIST, L"List1", 10, 300);
      static_cast<CUIList*>(list)->boardSeq = 41;
      list->boardBound = 1;
      component = AddCell(list, c.kind);
      component->ID = L"Cell1";
    } else if (c.kind >= 0) {
      component = Add(c.kind, L"Item1");
    }
    // Popups start with type "2" before their first button row is edited, as in the popup test
    // above.
    if (auto* popup = dynamic_cast<CUIPopup*>(component)) popup->SetPopupType(L"2");
    // A row of 0 stands for the popup's first button, whose name comes from PopupButtonRowName.
    const std::wstring row = c.row ? Row(c.row) : PopupButtonRowName(1);
    if (component) {
      Select(component);
      BeginRows();
      // Colour rows are added as colour rows starting white, so the pick of RGB(1, 2, 3) is a
      // change.
      if (c.colour)
        AddColor(c.row, 0xFFFFFF);
      else
        AddText(row, L"");
      EndRows();
    } else {
      ShowScreenRows();
    }
    // The template check runs and the flag is cleared right after it, so the edit starts from the
    // state of a screen just saved.
    doc->HasUITemplateChanged();
    doc->SetModifiedFlag(FALSE);
    ASSERT_TRUE(c.colour ? rows.PickColor(row, RGB(1, 2, 3)) : rows.Edit(row, c.typed));
    Drain();
    EXPECT_TRUE(doc->IsModified()) << "the change itself";
    // Down and up at the same point, 400 right and 700 down from the canvas corner, make a click
    // on empty screen that moves nothing.
    const int x = view->m_rcCanvas.left + 400, y = view->m_rcCanvas.top + 700;
    view->OnLButtonDown(x, y);
    view->OnLButtonUp(x, y);
    EXPECT_TRUE(doc->IsModified()) << "after a click on the empty screen";
  }
}

// Five edits of different row kinds, then one undo per group, must give back every original value.
TEST_F(PropertyChangesTest, UndoingEachChangeGivesTheOriginalBack) {
  CUIComponent* label = Add(UI_LABEL, L"Label1", 10, 20);
  label->Text = L"Hello";
  label->BackgroundMode = 0;
  Select(label);
  BeginRows();
  AddText(rows::kId, L"Label1");
  AddText(rows::kSubjectText, L"Hello");
  AddText(rows::kX, L"10");
  AddColor(rows::kBackGroundColor, 0xFFFFFF);
  AddText(rows::kFontColor, L"0");
  EndRows();
  // The text is over 300 characters long; the record keeps it whole.
  ASSERT_TRUE(Edit(rows::kSubjectText, L"A longer text than a record would ever have held, " + std::wstring(300, L'x')));
  ASSERT_TRUE(rows.PickColor(Row(rows::kBackGroundColor), RGB(1, 2, 3)));
  // Typed as the decimal 460809, which is read back as RGB(9, 8, 7).
  ASSERT_TRUE(Edit(rows::kFontColor, std::to_wstring(RGB(9, 8, 7))));
  ASSERT_TRUE(Edit(rows::kX, L"77"));
  ASSERT_TRUE(Edit(rows::kId, L"Title"));
  EXPECT_EQ(label->BackgroundColor, RGB(1, 2, 3));
  EXPECT_EQ(label->FontColor, RGB(9, 8, 7));
  EXPECT_EQ(Records().size(), 5u);
  EXPECT_EQ(Records()[0].after.Text.size(), label->Text.size()) << "recorded texts are never cut";
  // Undo runs through the groups in reverse, the ID change first.
  UndoAll();
  EXPECT_EQ(label->ID, L"Label1");
  EXPECT_EQ(label->Text, L"Hello");
  EXPECT_EQ(label->x, 10);
  EXPECT_EQ(label->BackgroundColor, 0xFFFFFFu);
  // The undo restores the label's own starting font colour, not the "0" the row was seeded with.
  EXPECT_EQ(label->FontColor, 0x808080u);
}

// The screen's grid rows write the global grid settings directly: no record, no modified flag.
TEST_F(PropertyChangesTest, ScreenGridRowsAreStoredWithoutARecord) {
  ListTheScreen();
  ShowScreenRows();
  // Each choice lands in g_GridSettings: use becomes 1, spacing 12, and the to-top arrangement 1.
  ASSERT_TRUE(Edit(rows::kUseGrid, LoadLangString(rows::kValueUse)));
  Drain();
  EXPECT_EQ(g_GridSettings.bGridUse, 1);
  ASSERT_TRUE(Edit(rows::kGridSpacing, L"12"));
  Drain();
  EXPECT_EQ(g_GridSettings.nGridGap, 12);
  ASSERT_TRUE(Edit(rows::kGridArrange, LoadLangString(rows::kValueToTop)));
  Drain();
  EXPECT_EQ(g_GridSettings.nGridPos, 1);
  // Turning the grid off keeps the stored spacing and disables the three rows that depend on it.
  ASSERT_TRUE(Edit(rows::kUseGrid, LoadLangString(rows::kValueNone)));
  EXPECT_EQ(g_GridSettings.bGridUse, 0);
  EXPECT_EQ(g_GridSettings.nGridGap, 12) << "kept while the grid is off";
  for (UINT row : {rows::kGridSpacing, rows::kGridLineColor, rows::kGridArrange})
    EXPECT_FALSE(Find(Row(row))->IsEnabled());
  EXPECT_TRUE(Records().empty());
  EXPECT_FALSE(doc->IsModified());
}

// A text holding a character the service cannot store is refused in the grid, with a message
// naming the first such character and the row, and nothing is applied.
TEST_F(PropertyChangesTest, ATextTheServiceCannotKeepIsRefusedWhereItIsTyped) {
  CUIComponent* label = Add(UI_LABEL, L"Label1", 10, 20);
  label->Text = L"Hello";
  Select(label);
  // Each case pairs the typed text with the character the message must name.
  const struct {
    UINT row;
    std::wstring typed;
    std::wstring named;
  } cases[] = {
      {rows::kSubjectText, L"caf\u00E9 \u2713", L"\u00E9"},
      {rows::kId, L"Label\U0001F600", L"\U0001F600"},
      {rows::kHint, L"a\u00F1o", L"\u00F1"},
      {rows::kUrl, L"http://a/\u2713", L"\u2713"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    ui.boxes.clear();
    BeginRows();
    AddText(c.row, L"Hello");
    EndRows();
    // Edit returns false when the value is refused before it is committed.
    EXPECT_FALSE(Edit(c.row, c.typed));
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The message is the language text formatted with the offending character and the row's name.
    EXPECT_EQ(ui.boxes[0].text, CheckedFormat(LoadLangString(9090), {c.named, Row(c.row)}));
    EXPECT_EQ(ui.grid.GetPropertyValueText(Row(c.row)), L"Hello") << "nothing committed";
  }
  EXPECT_EQ(label->Text, L"Hello");
  EXPECT_EQ(label->ID, L"Label1");
  EXPECT_TRUE(Records().empty());
  EXPECT_FALSE(doc->IsModified());

  // Korean, Hanja and the euro sign are kept by the service.
  ui.boxes.clear();
  BeginRows();
  AddText(rows::kSubjectText, L"Hello");
  EndRows();
  // The same check lets these characters through, and the text is applied with no message.
  ASSERT_TRUE(Edit(rows::kSubjectText, L"\uD55C\uAE00 \u4E00 \u20AC"));
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(label->Text, L"\uD55C\uAE00 \u4E00 \u20AC");
}

// The screen name is checked by byte length before anything is set.
TEST_F(PropertyChangesTest, TooLongScreenNameIsRefusedBeforeAnythingIsSet) {
  DBUIInfo entry;
  entry.uiSeq = doc->m_nUISeq;
  entry.name = "Main";
  g_pDBManager->m_uis = {entry};
  doc->m_nUIIndex = 0;
  doc->m_strScreenName = L"Main";
  ShowScreenRows();
  // 32 Hangul syllables are 64 CP949 bytes.
  ASSERT_TRUE(Edit(rows::kAppName, std::wstring(32, L'\uD654')));
  ASSERT_EQ(ui.boxes.size(), 1u);
  // The message is shown, the name stays Main, a refresh shows the screen's rows again, and no
  // rename is sent.
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8145));
  EXPECT_EQ(doc->m_strScreenName, L"Main");
  EXPECT_EQ(Posts(WM_REFRESH_PROPERTY), 1) << "the rows show the screen again";
  EXPECT_TRUE(ui.renamed.empty());
}

}  // namespace
