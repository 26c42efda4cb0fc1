// The item editor of a SelectBox or Radio and the Popup settings over the
// active canvas's selected component: what they open with, add, delete and
// write back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appbase/CommandIds.h"
#include "appbase/LangString.h"
#include "components/UIChoices.h"
#include "components/UIMedia.h"
#include "dialogs/core/SelectBoxValueDlg.h"
#include "dialogs/core/SetPopupComponentDlg.h"
#include "document/DocumentUi.h"
#include "platform/ui.h"
#include "tests/canvas/FakeCanvas.h"
#include "tests/document/document_support.h"
#include "tests/support/RecordingUi.h"

namespace {

// Dialogs run without windows here. The tests call the handlers directly and read the controls
// back, while the RecordingUi collects any message boxes.
class ItemDialogsTest : public ::testing::Test {
 protected:
  // The dialogs look for the selected component on the active canvas.
  void SetUp() override { canvas.Activate(); }

  // A component added to the screen and selected.
  template <class Component>
  Component* AddSelected() {
    auto* component = new Component(10, 10, 100, 40);
    canvas.list().Add(component, FALSE);
    // Marking the component selected is what lets a dialog find it.
    component->selected = 1;
    return component;
  }
  CUIRadio* RadioWith(std::vector<std::pair<std::wstring, std::wstring>> items, const std::wstring& checkId) {
    CUIRadio* radio = AddSelected<CUIRadio>();
    for (const auto& [name, value] : items) radio->items.Append(name, value);
    // The check id is text, so -1, out-of-range and non-numeric ids can be given as they are.
    radio->SetCheckId(checkId);
    return radio;
  }
  // Types a row into the two fields and presses Add.
  void Add(CSelectBoxValueDlg& dlg, const std::wstring& name, const std::wstring& value) {
    dlg.SetDlgItemText(CSelectBoxValueDlg::IDC_NAME, name);
    dlg.SetDlgItemText(CSelectBoxValueDlg::IDC_VALUE, value);
    dlg.OnAdd();
  }
  static std::vector<std::wstring> Names(const ChoiceItemList<CRadioData>& items) {
    std::vector<std::wstring> names;
    // Each item as name=value, so a whole list can be compared in one check.
    for (const auto& item : items) names.push_back(item->GetName() + L"=" + item->GetValue());
    return names;
  }

  RecordingUi ui;
  FakeCanvas canvas{1, 1};
};

TEST_F(ItemDialogsTest, ASelectBoxOpensWithItsItemsAndSavedEmptyHasNone) {
  CUISelectBox* box = AddSelected<CUISelectBox>();
  box->items.Append(L"One", L"1");
  box->items.Append(L"Two", L"2");
  CSelectBoxValueDlg dlg;
  dlg.SetComponentType(UI_SELECTBOX);
  dlg.OnInitDialog();
  // A select box gets its own caption, a Save button and no name choice, and it asks for focus in
  // the name field.
  EXPECT_EQ(dlg.GetWindowText(), L"Set SelectBox Data");
  EXPECT_EQ(dlg.GetDlgItemText(pellora::ui::IDOK), L"Save");
  EXPECT_FALSE(dlg.IsControlShown(CSelectBoxValueDlg::IDC_SELECT));
  EXPECT_FALSE(dlg.IsControlShown(CSelectBoxValueDlg::IDC_SELECT_LABEL));
  EXPECT_EQ(dlg.GetFocusRequest(), CSelectBoxValueDlg::IDC_NAME);
  ListControl& list = dlg.List(CSelectBoxValueDlg::IDC_LIST);
  ASSERT_EQ(list.GetItemCount(), 2);
  EXPECT_EQ(list.GetItemText(1, 0), L"Two");
  EXPECT_EQ(list.GetItemText(1, 1), L"2");

  // Both rows are selected, so one delete empties the list.
  list.SetSelected(0, true);
  list.SetSelected(1, true);
  dlg.OnDelete();
  EXPECT_EQ(list.GetItemCount(), 0);
  // OK writes the now empty list over the box's items and marks the canvas modified once.
  dlg.OnOK();
  EXPECT_EQ(dlg.GetResult(), pellora::ui::IDOK);
  EXPECT_TRUE(box->items.empty());
  EXPECT_EQ(canvas.modifiedMarks, 1);
}

TEST_F(ItemDialogsTest, AddTellsAnEmptyFieldAndAppendsRepeatedNames) {
  CUISelectBox* box = AddSelected<CUISelectBox>();
  CSelectBoxValueDlg dlg;
  // No SetComponentType call, yet the selected select box is still the one saved below.
  dlg.OnInitDialog();
  // First an empty name, then an empty value: each is refused with its own message and nothing is
  // added.
  Add(dlg, L"", L"1");
  Add(dlg, L"a", L"");
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8107));
  EXPECT_EQ(ui.boxes[1].text, LoadLangString(8108));
  EXPECT_EQ(ui.boxes[1].caption, L"Confirmation");
  EXPECT_EQ(ui.boxes[1].style, pellora::ui::MB_ICONINFORMATION);
  // The empty value sends focus to the value field.
  EXPECT_EQ(dlg.TakeFocusRequest(), CSelectBoxValueDlg::IDC_VALUE);
  // A repeated name is appended as a new row rather than merged with the first.
  Add(dlg, L"a", L"1");
  Add(dlg, L"a", L"2");
  EXPECT_EQ(dlg.List(CSelectBoxValueDlg::IDC_LIST).GetItemText(1, 1), L"2") << "at the end";
  dlg.OnOK();
  ASSERT_EQ(box->items.size(), 2u);
  EXPECT_EQ(box->items[1]->GetValue(), L"2");
}

TEST_F(ItemDialogsTest, AddRefusesATextTheServiceCannotKeepAndGoesToItsField) {
  AddSelected<CUISelectBox>();
  CSelectBoxValueDlg dlg;
  dlg.OnInitDialog();
  // The accented name is refused with focus on the name field. In the next try the name passes and
  // only the value is refused.
  Add(dlg, L"caf\u00E9", L"1");
  EXPECT_EQ(dlg.TakeFocusRequest(), CSelectBoxValueDlg::IDC_NAME);
  Add(dlg, L"\uD55C\uAE00", L"\u2713");
  EXPECT_EQ(dlg.TakeFocusRequest(), CSelectBoxValueDlg::IDC_VALUE);
  EXPECT_EQ(dlg.GetDlgItemText(CSelectBoxValueDlg::IDC_VALUE), L"\u2713") << "what was typed stays";
  ASSERT_EQ(ui.boxes.size(), 2u);
  // Each refusal message quotes the character that could not be kept.
  EXPECT_NE(ui.boxes[0].text.find(L"\u00E9"), std::wstring::npos);
  EXPECT_NE(ui.boxes[1].text.find(L"\u2713"), std::wstring::npos);
  EXPECT_EQ(dlg.List(CSelectBoxValueDlg::IDC_LIST).GetItemCount(), 0);
  // With another value, the same name is accepted.
  Add(dlg, L"\uD55C\uAE00", L"\u20AC");
  EXPECT_EQ(dlg.List(CSelectBoxValueDlg::IDC_LIST).GetItemCount(), 1);
}

TEST_F(ItemDialogsTest, ARadioShowsItsNamesAndCheckedItemInTheCombo) {
  struct Case {
    const wchar_t* checkId;
    int selection;
  };
  // Check id 1 selects the second name. An id of -1, 7 (past the three items) or the non-numeric x
  // leaves no selection.
  for (const Case& c : {Case{L"-1", -1}, Case{L"1", 1}, Case{L"7", -1}, Case{L"x", -1}}) {
    // Clears the previous case's radio so only one component is selected.
    canvas.list().DeleteAll();
    RadioWith({{L"r", L"1"}, {L"g", L"2"}, {L"b", L"3"}}, c.checkId);
    CSelectBoxValueDlg dlg;
    dlg.SetComponentType(UI_RADIO);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.GetWindowText(), L"Set Radio Data");
    EXPECT_TRUE(dlg.IsControlShown(CSelectBoxValueDlg::IDC_SELECT));
    EXPECT_EQ(dlg.GetDlgItemText(CSelectBoxValueDlg::IDC_SELECT_LABEL), L"Select :");
    EXPECT_EQ(dlg.Combo(CSelectBoxValueDlg::IDC_SELECT).GetEntries(), (std::vector<std::wstring>{L"r", L"g", L"b"}));
    EXPECT_EQ(dlg.Combo(CSelectBoxValueDlg::IDC_SELECT).GetCurSel(), c.selection) << c.checkId;
  }
}

TEST_F(ItemDialogsTest, ARadioSavedWithoutASelectionKeepsItsCheckId) {
  CUIRadio* radio = RadioWith({{L"r", L"1"}}, L"-1");
  CSelectBoxValueDlg dlg;
  dlg.SetComponentType(UI_RADIO);
  dlg.OnInitDialog();
  Add(dlg, L"g", L"2");
  // A row added in the dialog shows in the name choice at once.
  EXPECT_EQ(dlg.Combo(CSelectBoxValueDlg::IDC_SELECT).GetEntries(), (std::vector<std::wstring>{L"r", L"g"}));
  dlg.OnOK();
  // OK with no selection leaves the check id at -1 rather than writing one.
  EXPECT_EQ(radio->GetCheckId(), L"-1");
  EXPECT_EQ(Names(radio->items), (std::vector<std::wstring>{L"r=1", L"g=2"}));

  // A second dialog reads the two saved items back, and choosing index 1 saves check id 1.
  CSelectBoxValueDlg again;
  again.SetComponentType(UI_RADIO);
  again.OnInitDialog();
  again.Combo(CSelectBoxValueDlg::IDC_SELECT).SetCurSel(1);
  again.OnOK();
  EXPECT_EQ(radio->GetCheckId(), L"1");
}

TEST_F(ItemDialogsTest, DeletingARowOfARepeatedNameRemovesTheFirstComboEntryOnly) {
  // Items a, b, a with check id 1, so the choice opens on b.
  CUIRadio* radio = RadioWith({{L"a", L"1"}, {L"b", L"2"}, {L"a", L"3"}}, L"1");
  CSelectBoxValueDlg dlg;
  dlg.SetComponentType(UI_RADIO);
  dlg.OnInitDialog();
  ComboControl& names = dlg.Combo(CSelectBoxValueDlg::IDC_SELECT);
  ASSERT_EQ(names.GetCurSel(), 1);
  dlg.List(CSelectBoxValueDlg::IDC_LIST).SetSelected(2, true);
  // Deleting the third row removes the first a from the choice, not the last, which moves b to
  // index 0.
  dlg.OnDelete();
  EXPECT_EQ(names.GetEntries(), (std::vector<std::wstring>{L"b", L"a"}));
  EXPECT_EQ(names.GetCurSel(), 0) << "still on b";
  dlg.OnOK();
  // The items lose the deleted third row, and the check id saved is the choice's new index 0.
  EXPECT_EQ(Names(radio->items), (std::vector<std::wstring>{L"a=1", L"b=2"}));
  EXPECT_EQ(radio->GetCheckId(), L"0");
}

TEST_F(ItemDialogsTest, WithoutAMatchingComponentSaveStillEndsWithOk) {
  // The selected component is a Radio while the dialog asks for a SelectBox, so nothing is loaded
  // or written.
  AddSelected<CUIRadio>();
  CSelectBoxValueDlg dlg;
  dlg.SetComponentType(UI_SELECTBOX);
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.List(CSelectBoxValueDlg::IDC_LIST).GetItemCount(), 0);
  dlg.OnOK();
  EXPECT_EQ(dlg.GetResult(), pellora::ui::IDOK);
  EXPECT_EQ(canvas.modifiedMarks, 0);
  CSelectBoxValueDlg cancelled;
  // Cancel ends with IDCANCEL even on a dialog never initialised.
  cancelled.OnCancel();
  EXPECT_EQ(cancelled.GetResult(), pellora::ui::IDCANCEL);
}

class PopupDialogTest : public ItemDialogsTest {
 protected:
  // A selected popup of the given kind, with every text set away from the defaults.
  CUIPopup* Popup(const std::wstring& type) {
    CUIPopup* popup = AddSelected<CUIPopup>();
    popup->SetPopupType(type);
    popup->SetTitle(L"T");
    popup->SetMessage(L"M\r\nline");
    popup->SetButtonText(0, L"Sure");
    popup->SetButtonText(1, L"Never");
    popup->SetButtonText(2, L"Later");
    return popup;
  }
  static std::vector<bool> Rows(const CSetPopupComponentDlg& dlg) {
    std::vector<bool> shown;
    for (int id : {CSetPopupComponentDlg::IDC_BUTTON1, CSetPopupComponentDlg::IDC_BUTTON2,
                   CSetPopupComponentDlg::IDC_BUTTON3}) {
      shown.push_back(dlg.IsControlShown(id));
      // Each label's id is its edit's id plus 84, and the two must be shown or hidden together.
      EXPECT_EQ(dlg.IsControlShown(id), dlg.IsControlShown(id + 84)) << "the label goes with its edit";
    }
    return shown;
  }
  static std::vector<std::wstring> Buttons(const CSetPopupComponentDlg& dlg) {
    return {dlg.GetDlgItemText(CSetPopupComponentDlg::IDC_BUTTON1), dlg.GetDlgItemText(CSetPopupComponentDlg::IDC_BUTTON2),
            dlg.GetDlgItemText(CSetPopupComponentDlg::IDC_BUTTON3)};
  }
};

// With nothing selected, the dialog uses kind 0 and its single default button text.
TEST_F(PopupDialogTest, WithoutAPopupItOpensOnKindZero) {
  CSetPopupComponentDlg dlg;
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.GetWindowText(), L"Popup Setting");
  EXPECT_EQ(dlg.GetDlgItemText(CSetPopupComponentDlg::IDC_BUTTON3_LABEL), L"Button3");
  EXPECT_EQ(dlg.GetDlgItemText(CSetPopupComponentDlg::IDC_KIND_LABEL), L"Popup Type");
  EXPECT_EQ(dlg.GetDlgItemText(pellora::ui::IDOK), L"Confirmation");
  EXPECT_EQ(dlg.GetDlgItemText(pellora::ui::IDCANCEL), L"Close");
  EXPECT_EQ(dlg.Combo(CSetPopupComponentDlg::IDC_KIND).GetEntries(),
            (std::vector<std::wstring>{L"OK Popup", L"Yes/No Popup", L"Yes/No/Cancel Popup"}));
  EXPECT_EQ(dlg.Combo(CSetPopupComponentDlg::IDC_KIND).GetCurSel(), 0);
  EXPECT_EQ(Rows(dlg), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Buttons(dlg), (std::vector<std::wstring>{L"OK", L"", L""}));
  dlg.OnOK();
  EXPECT_EQ(dlg.GetResult(), pellora::ui::IDOK);
}

TEST_F(PopupDialogTest, AYesNoPopupOpensWithItsTextsAndAKindChangeWritesTheDefaults) {
  CUIPopup* popup = Popup(L"1");
  CSetPopupComponentDlg dlg;
  dlg.SetPopupComponent(popup);
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.Combo(CSetPopupComponentDlg::IDC_KIND).GetCurSel(), 1);
  EXPECT_EQ(Rows(dlg), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Buttons(dlg), (std::vector<std::wstring>{L"Sure", L"Never", L"Later"}));
  EXPECT_EQ(dlg.GetDlgItemText(CSetPopupComponentDlg::IDC_MESSAGE), L"M\r\nline");

  // Changing the kind writes that kind's defaults into all three button edits. Going back to kind
  // 1 hides the third row but keeps its text.
  dlg.Combo(CSetPopupComponentDlg::IDC_KIND).SetCurSel(2);
  dlg.OnKindChange();
  EXPECT_EQ(Rows(dlg), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Buttons(dlg), (std::vector<std::wstring>{L"Yes", L"No", L"Cancel"}));
  dlg.Combo(CSetPopupComponentDlg::IDC_KIND).SetCurSel(1);
  dlg.OnKindChange();
  EXPECT_EQ(Rows(dlg), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Buttons(dlg), (std::vector<std::wstring>{L"Yes", L"No", L"Cancel"}));

  dlg.SetDlgItemText(CSetPopupComponentDlg::IDC_TITLE, L"New");
  // OK writes the kind, the title and every button text, including the hidden third one.
  dlg.OnOK();
  EXPECT_EQ(popup->GetPopupType(), L"1");
  EXPECT_EQ(popup->GetTitle(), L"New");
  EXPECT_EQ(popup->GetButtonText(0), L"Yes");
  EXPECT_EQ(popup->GetButtonText(2), L"Cancel") << "the hidden row's text is written too";
  EXPECT_EQ(canvas.modifiedMarks, 1);
}

TEST_F(PopupDialogTest, ATextTheServiceCannotKeepKeepsTheDialogOpenAndThePopupAsItWas) {
  CUIPopup* popup = Popup(L"1");
  CSetPopupComponentDlg dlg;
  dlg.SetPopupComponent(popup);
  dlg.OnInitDialog();
  const std::wstring title = popup->GetTitle();
  dlg.SetDlgItemText(CSetPopupComponentDlg::IDC_TITLE, L"New");
  dlg.SetDlgItemText(CSetPopupComponentDlg::IDC_BUTTON2, L"OK \u2713");
  // The refused text in the second button stops OK before anything is written. The dialog stays
  // open, focus is asked for that field, and even the changed title stays unsaved.
  dlg.OnOK();
  EXPECT_FALSE(dlg.IsEnded());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find(L"\u2713"), std::wstring::npos);
  EXPECT_EQ(dlg.TakeFocusRequest(), CSetPopupComponentDlg::IDC_BUTTON2);
  EXPECT_EQ(popup->GetTitle(), title);
  EXPECT_EQ(canvas.modifiedMarks, 0);
}

TEST_F(PopupDialogTest, AKindThatNamesNoEntrySelectsNoneAndStillShowsTheTexts) {
  CUIPopup* popup = Popup(L"7");
  CSetPopupComponentDlg dlg;
  dlg.SetPopupComponent(popup);
  dlg.OnInitDialog();
  // Kind 7 names no entry, so nothing is selected and only the first row shows, yet the popup's
  // texts are loaded.
  EXPECT_EQ(dlg.Combo(CSetPopupComponentDlg::IDC_KIND).GetCurSel(), -1);
  EXPECT_EQ(Rows(dlg), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(dlg.GetDlgItemText(CSetPopupComponentDlg::IDC_TITLE), L"T");
  EXPECT_EQ(Buttons(dlg), (std::vector<std::wstring>{L"Sure", L"Never", L"Later"}));
  dlg.OnOK();
  EXPECT_EQ(popup->GetPopupType(), L"7") << "no kind chosen: its own kept";

  // Kind -1 selects entry 0 and leaves the fields at their defaults instead of loading the popup's
  // texts.
  CUIPopup* unset = Popup(L"-1");
  CSetPopupComponentDlg defaults;
  defaults.SetPopupComponent(unset);
  defaults.OnInitDialog();
  EXPECT_EQ(defaults.Combo(CSetPopupComponentDlg::IDC_KIND).GetCurSel(), 0);
  EXPECT_EQ(defaults.GetDlgItemText(CSetPopupComponentDlg::IDC_TITLE), L"") << "-1 leaves the defaults";
  EXPECT_EQ(Buttons(defaults), (std::vector<std::wstring>{L"OK", L"", L""}));
}

// The document's item-settings command, through a seam that leaves the
// editors to the default, runs the entered dialogs on its selection.
TEST(ItemSettingsCommand, RunsTheEnteredEditorOfTheSelectedKind) {
  RecordingUi ui;
  auto document = doctest::NewScreenDocument();
  doctest::DocumentCanvas canvas(*document);
  // A plain DocumentUi and custom editors are installed; both are reset at the end so later tests
  // get the defaults.
  DocumentUi selectionOnly;
  SetDocumentUi(&selectionOnly);
  std::vector<int> kinds;
  ItemSettingsEditors editors;
  // Records the kind it was called with and adds one row n=v through the dialog.
  editors.selectBox = [&](int kind, CUIComponent*) {
    kinds.push_back(kind);
    CSelectBoxValueDlg dlg;
    dlg.SetComponentType(kind);
    dlg.OnInitDialog();
    dlg.SetDlgItemText(CSelectBoxValueDlg::IDC_NAME, L"n");
    dlg.SetDlgItemText(CSelectBoxValueDlg::IDC_VALUE, L"v");
    dlg.OnAdd();
    dlg.OnOK();
  };
  editors.popup = [&](CUIComponent* component) {
    CSetPopupComponentDlg dlg;
    dlg.SetPopupComponent(dynamic_cast<CUIPopup*>(component));
    dlg.OnInitDialog();
    dlg.SetDlgItemText(CSetPopupComponentDlg::IDC_TITLE, L"Asked");
    dlg.OnOK();
  };
  SetItemSettingsEditors(editors);

  auto* box = static_cast<CUISelectBox*>(doctest::AddComponent(*document, UI_SELECTBOX));
  box->selected = 1;
  // The command is handled, runs the select box editor and leaves the document modified.
  EXPECT_TRUE(document->OnCmdMsg(ID_ITEM_SETTINGS));
  ASSERT_EQ(box->items.size(), 1u);
  EXPECT_EQ(box->items[0]->GetName(), L"n");
  EXPECT_TRUE(document->IsModified());

  // The box is deselected so the popup is the only selection.
  box->selected = 0;
  auto* popup = static_cast<CUIPopup*>(doctest::AddComponent(*document, UI_POPUP));
  popup->selected = 1;
  document->OnCmdMsg(ID_ITEM_SETTINGS);
  EXPECT_EQ(popup->GetTitle(), L"Asked");
  // The popup went only to the popup editor; the select box editor ran once in all.
  EXPECT_EQ(kinds, std::vector<int>{UI_SELECTBOX});

  SetItemSettingsEditors({});
  SetDocumentUi(nullptr);
}

}  // namespace
