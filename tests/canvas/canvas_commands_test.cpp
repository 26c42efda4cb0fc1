// The canvas's own commands: z-order, align and same size, save; the
// in-place editor; the Button's "Set Action" menu.
#include <functional>

#include "appbase/CheckedFormat.h"
#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "appbase/OwnerDrawMenu.h"
#include "canvas/view/MenuPositionMap.h"
#include "components/UIImages.h"
#include "components/UIMedia.h"
#include "platform/codepage.h"
#include "tests/canvas/EditingViewFixture.h"
#include "works/RecordWorks.h"

namespace {

using CommandsTest = EditingViewTest;

// Gives the component IDs in list order, which is the drawing order that the front and back
// commands rearrange.
std::vector<std::wstring> Order(CUIComponentList& list) {
  std::vector<std::wstring> ids;
  for (CUIComponent* c : list.components) ids.push_back(c->ID);
  return ids;
}

// Each command is checked against the anchor, the current component at index 1. For example, 25014
// puts each right edge at the anchor's 40+100 = 140, so first goes to x 140-60 = 80 and second to
// 140-120 = 20. Command 25016 puts each bottom at 250, giving y 220 and 170.
TEST_F(CommandsTest, AlignAndSameSizeFollowTheAnchor) {
  struct Case {
    UINT id;
    // (x, y, width, height) of the two others after the command.
    std::array<int, 4> first, second;
  };
  // The anchor at (40, 200, 100, 50); the others at (100, 100, 60, 30) and
  // (70, 300, 120, 80).
  const Case cases[] = {
      {25013, {40, 100, 60, 30}, {40, 300, 120, 80}},  {25014, {80, 100, 60, 30}, {20, 300, 120, 80}},
      {25015, {100, 200, 60, 30}, {70, 200, 120, 80}}, {25016, {100, 220, 60, 30}, {70, 170, 120, 80}},
      {25017, {100, 100, 100, 30}, {70, 300, 100, 80}}, {25018, {100, 100, 60, 50}, {70, 300, 120, 50}},
      {25019, {100, 100, 100, 50}, {70, 300, 100, 50}},
  };
  // Every case starts from an empty list, and the modified flag is cleared before the command, so
  // IsModified shows that this command set it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    List().DeleteAll();
    CUIComponent* first = Add(UI_BUTTON, 100, 100, 60, 30);
    CUIComponent* anchor = Add(UI_BUTTON, 40, 200, 100, 50);
    CUIComponent* second = Add(UI_LIST, 70, 300, 120, 80);
    CUIComponent* cell = AddCell(second, UI_LABEL, 80, 310, 20, 20);
    first->selected = anchor->selected = second->selected = 1;
    List().currentIndex = 1;
    doc->SetModifiedFlag(FALSE);
    EXPECT_TRUE(view->OnCommand(c.id));
    EXPECT_EQ((std::array{first->x, first->y, first->width, first->height}), c.first);
    EXPECT_EQ((std::array{second->x, second->y, second->width, second->height}), c.second);
    EXPECT_EQ((std::array{anchor->x, anchor->y, anchor->width, anchor->height}), (std::array{40, 200, 100, 50}));
    // The List's cell at (80, 310) stays (10, 10) from the List wherever the List goes.
    EXPECT_EQ((std::pair{cell->x - second->x, cell->y - second->y}), (std::pair{10, 10})) << "the cells move along";
    EXPECT_TRUE(doc->IsModified());
  }
  // None of the align or size commands leaves a history record.
  EXPECT_TRUE(Records().empty());
}

// Among cells, current index 1 makes the anchor the List's cell at index 1, b at x 90. So the
// left-align puts a at 90, while c, not selected, stays at 130.
TEST_F(CommandsTest, AlignAmongCellsTakesTheListsCellAtTheSelectedIndex) {
  CUIComponent* list = Add(UI_LIST, 0, 100, 400, 300);
  CUIComponent* a = AddCell(list, UI_LABEL, 50, 120, 40, 20);
  CUIComponent* b = AddCell(list, UI_LABEL, 90, 160, 40, 20);
  CUIComponent* c = AddCell(list, UI_LABEL, 130, 200, 40, 20);
  a->selected = b->selected = 1;
  List().currentIndex = 1;
  view->OnAlignOrSameSize(25013);
  EXPECT_EQ(a->x, 90);
  EXPECT_EQ(c->x, 130) << "not selected";

  // No anchor: nothing moves.
  List().currentIndex = -1;
  // With current index -1 there is no anchor, so a's y stays at 120.
  view->OnAlignOrSameSize(25015);
  EXPECT_EQ(a->y, 120);
}

// Labels 1 and 3 are selected. Command 32812 moves them to the end in their own order, giving 0,
// 2, 4, 1, 3.
TEST_F(CommandsTest, FrontKeepsTheOrderOfTheSelectionAndBackReversesIt) {
  for (int i = 0; i < 5; ++i) Add(UI_LABEL, 0, 50 * i + 40, 40, 20);
  const std::vector<std::wstring> start = Order(List());  // Label1 .. Label5
  List().GetAt(1)->selected = List().GetAt(3)->selected = 1;
  view->OnCommand(32812);
  EXPECT_EQ(Order(List()), (std::vector<std::wstring>{start[0], start[2], start[4], start[1], start[3]}));
  EXPECT_TRUE(doc->IsModified());
  EXPECT_GT(window.invalidates, 0);

  doc->SetModifiedFlag(FALSE);
  // From that order, command 32813 takes the selected labels at positions 3 and 4 to the front
  // reversed, giving 3, 1, 0, 2, 4. Neither command records history.
  view->OnCommand(32813);
  EXPECT_EQ(Order(List()), (std::vector<std::wstring>{start[3], start[1], start[0], start[2], start[4]}));
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(Records().empty());
}

// The save command reaches the frame once, and adding an image is counted by the resource pane.
// Command 25010 returns false from the view.
TEST_F(CommandsTest, SaveGoesToTheFrameAndAddImageToTheResourcePane) {
  EXPECT_TRUE(view->OnCommand(57603));
  EXPECT_EQ(frame.saves, 1);
  EXPECT_EQ(view->OnAddImageResource(), 0);
  EXPECT_EQ(ui.imageResourceAdds, 1);
  EXPECT_FALSE(view->OnCommand(25010)) << "the document's";
}

// An image has no text, so no editor opens for it.
TEST_F(CommandsTest, TheEditorOpensOverTheComponentOnlyForKindsWithText) {
  Add(UI_IMAGE, 10, 10, 100, 100)->selected = 1;
  view->BeginTextEdit();
  EXPECT_FALSE(view->IsTextEditing());

  List().DeleteAll();
  CUIComponent* button = Add(UI_BUTTON, 30, 40, 100, 25);
  button->Text = L"Send";
  button->selected = 1;
  // At zoom 200 the editor covers the scaled component, moved by the scroll. Its left is the
  // canvas left + 30×2 − 15, its top is the canvas top + 40×2 − 25, and its size is 200 by 50.
  doc->m_nZoom = 200;
  view->RecalcLayout();
  view->m_nScrollX = 15;
  view->m_nScrollY = 25;
  view->BeginTextEdit();
  ASSERT_TRUE(view->IsTextEditing());
  EXPECT_EQ(window.editorId, 25008);
  EXPECT_EQ(window.editor.text, L"Send");
  EXPECT_EQ(window.editor.rect, (pellora::gfx::Rect{view->m_rcCanvas.left + 60 - 15, view->m_rcCanvas.top + 80 - 25,
                                                    200, 50}));
  EXPECT_EQ(window.editor.focused, 1);

  // Two selected: no editor.
  Add(UI_LABEL, 0, 300, 50, 20)->selected = 1;
  // With two components selected the editor does not open. The editor window was made only once
  // across these calls.
  view->BeginTextEdit();
  EXPECT_FALSE(view->IsTextEditing());
  EXPECT_EQ(window.editorsMade, 1) << "made once";
}

TEST_F(CommandsTest, EnterRecordsAChangedTextAndEscOrFocusLossDiscards) {
  CUIComponent* label = Add(UI_LABEL, 30, 40, 100, 25);
  label->Text = L"Old";
  label->selected = 1;

  // Both Cancel and the loss of focus close the editor and keep "Old".
  view->BeginTextEdit();
  window.editor.text = L"Typed";
  view->CancelTextEdit();
  EXPECT_FALSE(view->IsTextEditing());
  EXPECT_EQ(label->Text, L"Old");
  view->BeginTextEdit();
  window.editor.text = L"Typed";
  view->OnEditKillFocus();
  EXPECT_EQ(label->Text, L"Old");

  // Ending with the text unchanged records nothing and leaves the document unmodified.
  view->BeginTextEdit();
  view->EndTextEdit();  // unchanged
  EXPECT_TRUE(Records().empty());
  EXPECT_FALSE(doc->IsModified());

  // A changed text gives one HISTORY_TEXT record that holds the before text, the after text and
  // the label's ID.
  view->BeginTextEdit();
  window.editor.text = L"새 글";
  view->EndTextEdit();
  EXPECT_FALSE(view->IsTextEditing());
  EXPECT_EQ(label->Text, L"새 글");
  EXPECT_TRUE(doc->IsModified());
  const std::vector<HistoryRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].changeCode, HISTORY_TEXT);
  EXPECT_EQ(records[0].before.Text, L"Old");
  EXPECT_EQ(records[0].after.Text, L"새 글");
  EXPECT_EQ(records[0].after.ID, label->ID);

  // The editor is already closed, so this End adds no second record.
  view->EndTextEdit();  // the editor is closed: nothing
  EXPECT_EQ(Records().size(), 1u);
}

TEST_F(CommandsTest, TheEditorRefusesATextTheServiceCannotKeepAndStaysOpenWithIt) {
  // The message box takes the focus from the editor while it is shown.
  struct FocusTakingUi : RecordingUi {
    std::function<void()> onBox;
    int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) override {
      if (onBox) onBox();
      return RecordingUi::MessageBox(text, caption, style);
    }
  } focusUi;
  focusUi.onBox = [this] { view->OnEditKillFocus(); };
  CUIComponent* label = Add(UI_LABEL, 30, 40, 100, 25);
  label->Text = L"Old";
  label->selected = 1;
  view->BeginTextEdit();
  // The box names the é, not the emoji; Enter is consumed, and the editor keeps the refused text.
  window.editor.text = L"caf\u00E9 \U0001F600";
  // Enter in the editor: refused, and kept from the editor.
  EXPECT_TRUE(view->PreTranslateMessage(CVerraneView::KEY_RETURN, true));
  ASSERT_EQ(focusUi.boxes.size(), 1u);
  EXPECT_EQ(focusUi.boxes[0].text, CheckedFormat(LoadLangString(9090), {L"\u00E9", LoadLangString(7204)}));
  EXPECT_TRUE(view->IsTextEditing()) << "the user mends the text in place";
  EXPECT_EQ(window.editor.text, L"caf\u00E9 \U0001F600");
  EXPECT_EQ(label->Text, L"Old");
  EXPECT_TRUE(Records().empty());
  EXPECT_FALSE(doc->IsModified());

  // Text made of Hangul and the euro sign passes without a second box and is written to the label.
  window.editor.text = L"\uCE74\uD398 \u20AC";
  view->EndTextEdit();
  EXPECT_EQ(focusUi.boxes.size(), 1u);
  EXPECT_FALSE(view->IsTextEditing());
  EXPECT_EQ(label->Text, L"\uCE74\uD398 \u20AC");
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(CommandsTest, TheWheelClosesTheEditorUnapplied) {
  CUIComponent* label = Add(UI_LABEL, 30, 40, 100, 25);
  label->Text = L"Old";
  label->selected = 1;
  view->BeginTextEdit();
  window.editor.text = L"Typed";
  // Releasing the middle button without the left Ctrl leaves the editor open. The wheel then
  // closes it, empties its text and leaves the label unchanged.
  view->OnMButtonUp();  // without the left Ctrl: nothing
  EXPECT_TRUE(view->IsTextEditing());
  view->OnMouseWheel(-120, false);
  EXPECT_FALSE(view->IsTextEditing());
  EXPECT_EQ(window.editor.text, L"");
  EXPECT_EQ(label->Text, L"Old");
}

// A WebPage edits its url and a Popup its message, each marking the document modified. Neither
// leaves a history record.
TEST_F(CommandsTest, AWebPageEditsItsAddressAndAPopupItsMessageWithoutRecords) {
  auto* page = static_cast<CUIWebPage*>(Add(UI_WEBPAGE, 0, 100, 200, 200));
  auto* popup = static_cast<CUIPopup*>(Add(UI_POPUP, 0, 100, 200, 200));
  page->url = L"http://a";
  popup->message = L"Hello";
  const std::pair<CUIComponent*, std::wstring*> cases[] = {{page, &page->url}, {popup, &popup->message}};
  // Each pass selects only the one component and clears the modified flag, so each check applies
  // to that kind alone.
  for (auto [component, edited] : cases) {
    SCOPED_TRACE(component->type);
    List().ClearSelection();
    component->selected = 1;
    doc->SetModifiedFlag(FALSE);
    const std::wstring before = *edited;
    view->BeginTextEdit();
    EXPECT_EQ(window.editor.text, before);
    window.editor.text = before + L"!";
    view->EndTextEdit();
    EXPECT_EQ(*edited, before + L"!");
    EXPECT_TRUE(doc->IsModified());
  }
  EXPECT_TRUE(Records().empty());
}

// The keys of the open editor are its own: the canvas's copy, paste and
// stacked paste wait until it closes, and Enter writes to the component
// the editor was opened on.
class EditorKeysTest : public EditingViewTest {
 protected:
  struct LeftControlUi : RecordingUi {
    // Reports the left Ctrl as down only while held is set.
    bool IsLeftControlDown() override { return held; }
    bool held = false;
  };
  void SetUp() override {
    EditingViewTest::SetUp();
    button = Add(UI_BUTTON, 10, 100, 80, 30);
    label = Add(UI_LABEL, 10, 300, 80, 30);
    label->Text = L"Old";
  }
  // Holds the left Ctrl for just this one key. toEditor tells whether the key is aimed at the open
  // editor or at the canvas.
  void ControlKey(int key, bool toEditor) {
    keys.held = true;
    view->PreTranslateMessage(key, toEditor);
    keys.held = false;
  }
  LeftControlUi keys;  // installed over the fixture's while the test runs
  CUIComponent* button = nullptr;
  CUIComponent* label = nullptr;
};

TEST_F(EditorKeysTest, APasteWhileEditingGoesToTheEditorAndEnterWritesToTheEditedLabel) {
  List().ClearSelection();
  button->selected = 1;
  // The copy happens before any editor opens, so the clipboard holds the Button for the later
  // pastes.
  ControlKey('C', false);
  ASSERT_FALSE(keys.clipboard.empty()) << "the Button is copied";
  List().ClearSelection();
  label->selected = 1;
  view->PreTranslateMessage(CVerraneView::KEY_F2, false);
  ASSERT_TRUE(view->IsTextEditing());
  window.editor.text = L"New";
  // With Ctrl held, V, 1, 5, C, X and A all go to the editor. None of them pastes, copies or
  // changes the selection on the canvas.
  for (int key : {int('V'), int('1'), int('5'), int('C'), int('X'), int('A')}) ControlKey(key, true);
  view->PreTranslateMessage(CVerraneView::KEY_F2, true);
  EXPECT_EQ(window.editor.text, L"New") << "F2 does not open the editor again over the typed text";
  EXPECT_EQ(List().GetCount(), 2) << "nothing pasted onto the screen";
  EXPECT_EQ(label->selected, 1);

  // Enter writes "New" to the label and leaves one text record. The Button keeps its default text.
  view->PreTranslateMessage(CVerraneView::KEY_RETURN, true);
  EXPECT_FALSE(view->IsTextEditing());
  EXPECT_EQ(label->Text, L"New");
  EXPECT_EQ(button->Text, L"Button1");
  const std::vector<HistoryRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].changeCode, HISTORY_TEXT);
  EXPECT_EQ(records[0].after.ID, label->ID);
  EXPECT_TRUE(doc->IsModified());

  // Closed: the canvas's keys are back.
  ControlKey('V', false);
  // With the editor closed, Ctrl+V pastes the copied Button as a third component.
  EXPECT_EQ(List().GetCount(), 3);
}

TEST_F(EditorKeysTest, EnterWritesToTheEditedComponentWhateverIsSelectedAndEscDiscards) {
  List().ClearSelection();
  label->selected = 1;
  view->BeginTextEdit();
  window.editor.text = L"Typed";
  // Plain text pasted into the editor; the selection moves meanwhile.
  List().ClearSelection();
  button->selected = 1;
  view->PreTranslateMessage(CVerraneView::KEY_RETURN, true);
  EXPECT_EQ(label->Text, L"Typed");
  EXPECT_EQ(button->Text, L"Button1");

  List().ClearSelection();
  label->selected = 1;
  view->BeginTextEdit();
  window.editor.text = L"Dropped";
  // Escape closes the editor and keeps the text written by the earlier Enter.
  view->PreTranslateMessage(CVerraneView::KEY_ESCAPE, true);
  EXPECT_FALSE(view->IsTextEditing());
  EXPECT_EQ(label->Text, L"Typed");

  // The edited component went while the editor was open: nothing written.
  view->BeginTextEdit();
  window.editor.text = L"Gone";
  // The label, the one selected, is deleted while its editor is open. Enter then closes the
  // editor, writes to nothing, and the record count stays at 1.
  List().DeleteSelected();
  view->PreTranslateMessage(CVerraneView::KEY_RETURN, true);
  EXPECT_FALSE(view->IsTextEditing());
  EXPECT_EQ(button->Text, L"Button1");
  EXPECT_EQ(Records().size(), 1u);
}

class SetActionMenuTest : public EditingViewTest {
 protected:
  // The stored work for Label9 belongs to another component; it fills the screen's works so the
  // menu needs no service call.
  void SetUp() override {
    EditingViewTest::SetUp();
    button = Add(UI_BUTTON, 10, 100, 80, 30);
    // The screen's works are held: the menu asks the service nothing.
    WorkRecord other;
    other.projectSeq = 1, other.versionSeq = 2, other.uiSeq = doc->m_nUISeq;
    other.componentId = L"Label9";
    RecordWorks(manager).AddWork(other);
    // As the context menu does before it builds.
    ResetOwnerDrawMenuTable();
  }
  // Appends one screen to the manager's list, by default in app 1, version 2 and of kind "S". Its
  // position in that list is what the menu map's IndexOf reports.
  void AddScreen(const char* name, int uiSeq, int number, const char* kind = "S", int app = 1, int version = 2) {
    DBUIInfo ui;
    ui.projectSeq = app, ui.versionSeq = version, ui.uiSeq = uiSeq, ui.uiNumber = number;
    ui.name = name;
    ui.kind = kind;
    manager.m_uis.push_back(ui);
  }
  // The button's click work, moving to the page of that number.
  void AddClickMoveTo(const std::wstring& page) {
    WorkRecord work;
    work.projectSeq = 1, work.versionSeq = 2, work.uiSeq = doc->m_nUISeq;
    work.seq = 1;
    work.componentId = button->ID;
    work.trueCount = 1;
    work.trueActions[0].bUseAction = 1;
    work.trueActions[0].uiActionType = 1;
    work.trueActions[0].params[0].value = page;
    RecordWorks(manager).AddWork(work);
  }
  const pellora::ui::Menu& Popup(const pellora::ui::Menu& menu, size_t index) { return *menu.Items().at(index).popup; }
  // Gives the table entry's icon, or -2 when the item has no entry. The tests expect 393 for the
  // marked item and -1 for the others.
  int Icon(const pellora::ui::MenuItem& item) {
    const OwnerDrawMenuItem* entry = GetOwnerDrawMenuTable().Find(item.id);
    return entry ? entry->icon : -2;
  }

  CUIComponent* button = nullptr;
};

TEST_F(SetActionMenuTest, AWorkMovingToBMarksB) {
  AddScreen("Folder", 10, 10, "F");
  AddScreen("This", doc->m_nUISeq, 11);
  AddScreen("A", 12, 12);
  AddScreen("B", 13, 13);
  AddClickMoveTo(L"13");

  // The folder and this screen are left out of the items, so only A and B appear. B is marked
  // because the stored "13" matches its UI number 13.
  pellora::ui::Menu main;
  auto pages = std::make_shared<pellora::ui::Menu>(), items = std::make_shared<pellora::ui::Menu>();
  view->BuildPageMoveMenu(main, pages, items, button);
  ASSERT_EQ(main.Items().size(), 1u);
  EXPECT_EQ(main.Items()[0].popup, pages);
  EXPECT_EQ(OwnerDrawItemText(*GetOwnerDrawMenuTable().Find(main.Items()[0].id)), LoadLangString(7678));
  ASSERT_EQ(pages->Items().size(), 2u);
  EXPECT_EQ(pages->Items()[0].id, 25200u);
  EXPECT_EQ(Icon(pages->Items()[0]), -1) << "None is not the choice";
  EXPECT_EQ(pages->Items()[1].popup, items);
  EXPECT_EQ(Icon(pages->Items()[1]), 393);
  EXPECT_EQ(OwnerDrawItemText(*GetOwnerDrawMenuTable().Find(pages->Items()[1].id)), GetActionTypeText(1));

  ASSERT_EQ(items->Items().size(), 2u) << "the folder and this screen are skipped";
  EXPECT_EQ(items->Items()[0].id, 25100u);
  EXPECT_EQ(items->Items()[1].id, 25101u);
  EXPECT_EQ(Icon(items->Items()[0]), -1);
  EXPECT_EQ(Icon(items->Items()[1]), 393);
  // IndexOf gives each item's position in the manager's list: A at 2 and B at 3, after the folder
  // and this screen.
  EXPECT_EQ(GetPageMoveMenuMap().IndexOf(25100), 2);
  EXPECT_EQ(GetPageMoveMenuMap().IndexOf(25101), 3);
  EXPECT_EQ(GetPageMoveMenuMap().Find(25101)->name, L"B");
  EXPECT_EQ(GetPageMoveMenuMap().IndexOf(25102), -1);
}

// Two apps read, and another version of this one: UI numbers restart in
// each version, so only this version's other screens are offered and the
// stored number marks this version's screen of that number.
TEST_F(SetActionMenuTest, OnlyThisVersionsOtherScreensAreOfferedAndMarked) {
  // App 5 (Main 1, DetailOfA 2, ExtraOfA 4) was read first; then this
  // screen's app 1, version 2 (MainOfB 1 is this screen, DetailOfB 2,
  // ListOfB 3), and its version 3 (MainOfB 1, OldOfB 5).
  AddScreen("Main", 50, 1, "S", 5, 6);
  AddScreen("DetailOfA", 51, 2, "S", 5, 6);
  AddScreen("ExtraOfA", 52, 4, "S", 5, 6);
  AddScreen("MainOfB", doc->m_nUISeq, 1);
  AddScreen("DetailOfB", 61, 2);
  AddScreen("ListOfB", 62, 3);
  AddScreen("MainOfB", 70, 1, "S", 1, 3);
  AddScreen("OldOfB", 71, 5, "S", 1, 3);
  // Stored 2 and 3 mark this version's DetailOfB and ListOfB. Stored 1 is this screen, 4 exists
  // only in app 5 and 5 only in version 3, so none of these is marked.
  struct Case {
    const wchar_t* stored;
    int markedItem;  // -1: none
  };
  const Case cases[] = {{L"2", 0}, {L"3", 1}, {L"1", -1}, {L"4", -1}, {L"5", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(pellora::codepage::WideToUtf8(c.stored));
    // Each case clears the works and resets the owner-draw table, so only that case's work marks
    // an item.
    WorksOf(manager).clear();
    AddClickMoveTo(c.stored);
    ResetOwnerDrawMenuTable();
    pellora::ui::Menu main;
    auto pages = std::make_shared<pellora::ui::Menu>(), items = std::make_shared<pellora::ui::Menu>();
    view->BuildPageMoveMenu(main, pages, items, button);
    ASSERT_EQ(items->Items().size(), 2u);
    EXPECT_EQ(GetPageMoveMenuMap().Find(25100)->name, L"DetailOfB");
    // DetailOfB and ListOfB sit at positions 4 and 5 in the manager's list, after app 5's three
    // screens.
    EXPECT_EQ(GetPageMoveMenuMap().IndexOf(25100), 4);
    EXPECT_EQ(GetPageMoveMenuMap().Find(25101)->name, L"ListOfB");
    EXPECT_EQ(GetPageMoveMenuMap().IndexOf(25101), 5);
    for (int item = 0; item < 2; ++item)
      EXPECT_EQ(Icon(items->Items()[static_cast<size_t>(item)]), item == c.markedItem ? 393 : -1) << item;
  }
}

// The work has no action, so None is marked and the action-type item is not.
TEST_F(SetActionMenuTest, NoActionMarksNoneAndTheRangeHoldsAHundredScreens) {
  for (int i = 0; i < 150; ++i) AddScreen(("S" + std::to_string(i)).c_str(), 100 + i, 100 + i);
  WorkRecord work;
  work.projectSeq = 1, work.versionSeq = 2, work.uiSeq = doc->m_nUISeq;
  work.seq = 1;
  work.componentId = button->ID;
  RecordWorks(manager).AddWork(work);
  pellora::ui::Menu main;
  auto pages = std::make_shared<pellora::ui::Menu>(), items = std::make_shared<pellora::ui::Menu>();
  view->BuildPageMoveMenu(main, pages, items, button);
  EXPECT_EQ(Icon(pages->Items()[0]), 393);
  EXPECT_EQ(Icon(pages->Items()[1]), -1);
  // The items stop at 100 of the 150 screens, ending at 25199, just below None's id 25200.
  ASSERT_EQ(items->Items().size(), 100u);
  EXPECT_EQ(items->Items().back().id, 25199u);
  EXPECT_EQ(GetPageMoveMenuMap().Count(), 100);

  // Only a Button has the menu.
  pellora::ui::Menu none;
  // Building for a Label adds nothing and empties the map.
  view->BuildPageMoveMenu(none, pages, items, Add(UI_LABEL, 0, 0, 10, 10));
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(GetPageMoveMenuMap().Count(), 0);
}

TEST(MenuPositionMapTest, PositionsBeyondTheRangeAreRefused) {
  // Ids start at 25050 with two slots, so the third Add gets 0. IndexOf returns the stored index,
  // 9, for an id, and -1 outside the range or after Clear.
  MenuPositionMap map(25050, 2);
  EXPECT_EQ(map.Add(7, L"a"), 25050u);
  EXPECT_EQ(map.Add(9), 25051u);
  EXPECT_EQ(map.Add(11), 0u);
  EXPECT_EQ(map.IndexOf(25051), 9);
  for (UINT outside : {25049u, 25052u, 0u}) EXPECT_EQ(map.IndexOf(outside), -1);
  map.Clear();
  EXPECT_EQ(map.IndexOf(25050), -1);
}

}  // namespace
