// The screen document without the service: title, resolution, the change
// check, local variables, the commands and the search for an open screen.
#include <gtest/gtest.h>

#include <stdexcept>

#include "appbase/CommandIds.h"
#include "appbase/DocTemplate.h"
#include "components/ChoiceItems.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/ScreenDocuments.h"
#include "panes/core/ObjectComboBox.h"
#include "panes/core/PropertyCtrl.h"
#include "server/DBManager.h"
#include "tests/document/document_support.h"
#include "tests/support/RecordingUi.h"
#include "xml/DynamicValue.h"

namespace {

using namespace doctest;

// The properties pane as a screen uses it: its grid and its object combo.
class PanesUi : public RecordingUi {
 public:
  // Returning this object's own grid and combo lets the test fill them and then check them after
  // the document is gone.
  pellora::ui::PropertyGrid* GetPropertyGrid() override { return &grid; }
  pellora::ui::ObjectChooser* GetObjectChooser() override { return &combo; }
  CPropertyCtrl grid;
  CObjectComboBox combo;
};

TEST(ScreenDocument, ClosingItEmptiesTheGridAndTheObjectCombo) {
  PanesUi ui;
  auto doc = NewScreenDocument();
  ui.grid.AddPropertyDataForString(L"ID", L"Button1", L"", TRUE);
  ui.combo.AddString(L"Button1");
  ui.combo.SetCurSel(0);
  // Destroying the document is what empties both panes; the grid row and the combo selection were
  // set only to prove that.
  doc.reset();
  EXPECT_TRUE(ui.grid.GetRows().empty());
  EXPECT_EQ(ui.combo.GetCount(), 0);
  EXPECT_EQ(ui.combo.GetCurSel(), -1);
}

TEST(ScreenDocument, TitleShowsNameZoomAndTheModifiedMark) {
  RecordingDocumentUi ui;
  auto doc = NewScreenDocument();
  // The title is " <name> - <zoom>% " followed by "*" when modified, or by a space when not; a new
  // document shows zoom 100.
  EXPECT_EQ(doc->GetTitle(), L" Main - 100% ");
  EXPECT_EQ(doc->m_bScreenInfoSet, 1);
  doc->SetModifiedFlag(TRUE);
  EXPECT_EQ(doc->GetTitle(), L" Main - 100% *");
  doc->m_nZoom = 150;
  // SetScreenName and a new m_nZoom change nothing shown until UpdateTitle rebuilds the title from
  // both at once, giving " Other - 150% *".
  doc->SetScreenName(L"Other");  // not redrawn until the next update
  EXPECT_EQ(doc->GetTitle(), L" Main - 100% *");
  doc->UpdateTitle();
  EXPECT_EQ(doc->GetTitle(), L" Other - 150% *");
  // Clearing the modified flag also rebuilds the title, now from the name and zoom that
  // UpdateTitle applied.
  doc->SetModifiedFlag(FALSE);
  EXPECT_EQ(doc->GetTitle(), L" Other - 150% ");
  // Every title reached the window.
  ASSERT_FALSE(ui.titles.empty());
  EXPECT_EQ(ui.titles.back(), L" Other - 150% ");
  EXPECT_EQ(doc->GetScreenName(), L"Other");
  EXPECT_EQ(doc->GetVersionName(), L"0.1");
}

TEST(ScreenDocument, NewDocumentReplacesTheList) {
  auto doc = NewScreenDocument();
  AddComponent(*doc, UI_BUTTON);
  doc->SetModifiedFlag(TRUE);
  // OnNewDocument on a used document gives it an empty list and clears the modified flag the
  // button made.
  EXPECT_TRUE(doc->OnNewDocument());
  ASSERT_NE(doc->m_pComponentList, nullptr);
  EXPECT_EQ(doc->m_pComponentList->GetCount(), 0);
  EXPECT_FALSE(doc->IsModified());
}

TEST(ScreenDocument, ResolutionTakesTheFirstMatchAndAnUnknownCodeKeepsTheSize) {
  ASSERT_NE(g_pDBManager, nullptr);
  auto saved = g_pDBManager->m_resolutions;
  // Code 1001 appears twice: the 320 x 480 entry comes first and must win over the later 1 x 1
  // one. An unknown code, 4242 here, keeps the previous size (320 x 480) but is still stored as
  // m_nResolution.
  g_pDBManager->m_resolutions = {{1001, 320, 480, 25, "a"}, {1002, 480, 800, 38, "b"}, {1001, 1, 1, 0, "dup"}};
  auto doc = NewScreenDocument();
  struct Case {
    int code;
    int width, height;
  } cases[] = {{1002, 480, 800}, {1001, 320, 480}, {4242, 320, 480}};
  for (const Case& c : cases) {
    CVerraneDoc::ScreenSize size = doc->SetResolution(c.code);
    EXPECT_EQ(size.width, c.width) << c.code;
    EXPECT_EQ(size.height, c.height) << c.code;
    EXPECT_EQ(doc->m_nWidth, c.width) << c.code;
    EXPECT_EQ(doc->m_nResolution, c.code);
  }
  // g_pDBManager is shared by all tests, so its resolution table is put back; only EXPECTs come
  // before this line, so it is always reached.
  g_pDBManager->m_resolutions = saved;
}

TEST(ScreenDocument, OnlyAUITemplateChangeCountsAndOnlyOnce) {
  auto doc = NewScreenDocument();
  CUIComponent* button = AddComponent(*doc, UI_BUTTON);
  // The snapshot is the parser's text of the screen with its one button, so the first check finds
  // nothing changed.
  doc->m_strSnapshot = ScreenText(*doc);
  EXPECT_FALSE(doc->HasUITemplateChanged());

  button->x += 5;
  EXPECT_TRUE(doc->HasUITemplateChanged());
  // A change is reported once: the same check again, with nothing further moved, reports nothing.
  EXPECT_FALSE(doc->HasUITemplateChanged());

  // HEAD only: local variables and the version stamp.
  doc->m_arrLocalVariables.push_back(new CDynamicValue(L"count", L"String", L"0"));
  // Local variables and the version stamp live in the HEAD part, which the check leaves out.
  EXPECT_FALSE(doc->HasUITemplateChanged());
  const size_t version = doc->m_strSnapshot.find(L"<VERSION>");
  ASSERT_NE(version, std::wstring::npos);
  // Adding 9 skips the nine characters of "<VERSION>", and the 14 characters after it are replaced
  // with another 14-digit stamp, so only the stamp differs.
  doc->m_strSnapshot.replace(version + 9, 14, L"19990101000000");
  EXPECT_FALSE(doc->HasUITemplateChanged());

  // Compared exactly: a letter's case is a change.
  button->Text = L"Abc";
  EXPECT_TRUE(doc->HasUITemplateChanged());
  button->Text = L"abc";
  // Going from "Abc" to "abc" is reported, so texts are compared with case kept.
  EXPECT_TRUE(doc->HasUITemplateChanged());

  // A snapshot without the markers has an empty part.
  doc->m_strSnapshot = L"<VERRANE/>";
  // With no UITEMPLATE markers the snapshot's part is empty and differs from the screen's; after
  // the check the snapshot holds the screen's text, as the next line finds.
  EXPECT_TRUE(doc->HasUITemplateChanged());
  EXPECT_NE(doc->m_strSnapshot.find(L"<UITEMPLATE"), std::wstring::npos);
}

// Three columns; a row can be made to fail as a list control's read does.
class VariableRows : public ListControlRows {
 public:
  int GetItemCount() const override { return static_cast<int>(rows.size()); }
  std::wstring GetItemText(int row, int column) const override {
    // Throwing here plays a list control whose row cannot be read; FillDynamicValue must skip that
    // row and keep reading.
    if (row == failingRow) throw std::runtime_error("row cannot be read");
    return rows[row][column];
  }
  std::vector<std::vector<std::wstring>> rows;
  int failingRow = -1;
};

TEST(ScreenDocument, LocalVariablesAreRebuiltFromTheRowsAndABadRowIsSkipped) {
  auto doc = NewScreenDocument();
  doc->m_arrLocalVariables.push_back(new CDynamicValue(L"old", L"String", L""));
  // A null source leaves the existing variables alone, so "old" is still the only one.
  doc->FillDynamicValue(nullptr);
  ASSERT_EQ(doc->m_arrLocalVariables.size(), 1u);

  VariableRows rows;
  rows.rows = {{L"a", L"String", L"1"}, {L"b", L"File", L"x"}, {L"\uD55C", L"String", L"\uAE00"}};
  rows.failingRow = 1;
  // With rows, the old variable is dropped and the list is rebuilt: three rows less the failing
  // row 1 give two variables, a and the non-ASCII one.
  doc->FillDynamicValue(&rows);
  ASSERT_EQ(doc->m_arrLocalVariables.size(), 2u);
  EXPECT_EQ(doc->m_arrLocalVariables[0]->GetName(), L"a");
  EXPECT_EQ(doc->m_arrLocalVariables[0]->GetValue(), L"1");
  EXPECT_EQ(doc->m_arrLocalVariables[1]->GetName(), L"\uD55C");
  EXPECT_EQ(doc->m_arrLocalVariables[1]->GetType(), L"String");
  EXPECT_EQ(doc->m_arrLocalVariables[1]->GetValue(), L"\uAE00");
}

// A List on the screen with two cells.
struct ListScreen {
  // The list sits at 0, 0 and its two label cells are added through the list, not to the top-level
  // list, so the document's list counts only the list and the button, which is 2.
  ListScreen() : doc(NewScreenDocument()) {
    list = AddComponent(*doc, UI_LIST, 0, 0);
    for (CUIComponent*& cell : cells) {
      cell = CreateComponent(UI_LABEL, 5, 5, 320, 480);
      list->Add(cell, FALSE, doc->m_pComponentList);
      cell->parent = list;
    }
    list->hasChildren = 1;
    other = AddComponent(*doc, UI_BUTTON, 100, 300);
  }
  std::unique_ptr<CVerraneDoc> doc;
  CUIComponent* list;
  CUIComponent* cells[2];
  CUIComponent* other;
};

TEST(ScreenDocument, PositionLockOfASelectedListLeavesItsCells) {
  ListScreen s;
  s.list->selected = 1;
  s.cells[0]->selected = 1;
  // OnCmdMsg handles ID_POSITION_LOCK; with the List itself selected only the List is locked, and
  // its selected cell and the button keep 0.
  EXPECT_TRUE(s.doc->OnCmdMsg(ID_POSITION_LOCK));
  EXPECT_EQ(s.list->positionLock, 1);
  EXPECT_EQ(s.cells[0]->positionLock, 0);
  EXPECT_EQ(s.other->positionLock, 0);
}

TEST(ScreenDocument, PositionLockOfTwoSelectedCellsInvertsBoth) {
  ListScreen s;
  s.cells[0]->selected = 1;
  s.cells[1]->selected = 1;
  s.cells[1]->positionLock = 1;
  // With only cells selected, each cell's lock is inverted on its own: cell 0 goes from 0 to 1 and
  // cell 1 from 1 to 0, while the List is left alone.
  s.doc->OnPositionLock();
  EXPECT_EQ(s.cells[0]->positionLock, 1);
  EXPECT_EQ(s.cells[1]->positionLock, 0);
  EXPECT_EQ(s.list->positionLock, 0);
  // Nothing selected: nothing changes.
  s.cells[0]->selected = s.cells[1]->selected = 0;
  s.doc->OnPositionLock();
  EXPECT_EQ(s.cells[0]->positionLock, 1);
}

TEST(ScreenDocument, DeleteRemovesTheSelectionAndRenewsTheCanvas) {
  ListScreen s;
  DocumentCanvas canvas(*s.doc);
  // With nothing selected, delete removes nothing and does not touch the canvas.
  s.doc->OnUicomponentDelete();  // nothing selected
  EXPECT_EQ(s.doc->m_pComponentList->GetCount(), 2);
  EXPECT_EQ(canvas.initProperties, 0);

  s.other->selected = 1;
  // Deleting the selected button leaves only the List, and the canvas is renewed once: one
  // InitProperty, one Invalidate and one RefreshProperties.
  EXPECT_TRUE(s.doc->OnCmdMsg(ID_UICOMPONENT_DELETE));
  ASSERT_EQ(s.doc->m_pComponentList->GetCount(), 1);
  EXPECT_EQ(s.doc->m_pComponentList->GetAt(0), s.list);
  EXPECT_EQ(canvas.initProperties, 1);
  EXPECT_EQ(canvas.invalidates, 1);
  EXPECT_EQ(canvas.refreshProperties, 1);

  delete s.doc->m_pComponentList;
  s.doc->m_pComponentList = nullptr;
  // With no list, delete returns before the canvas, so initProperties stays at 1.
  s.doc->OnUicomponentDelete();
  EXPECT_EQ(canvas.initProperties, 1);
}

TEST(ScreenDocument, ItemSettingsOpenTheEditorOfTheSelectedKind) {
  RecordingDocumentUi ui;
  auto doc = NewScreenDocument();
  BOOL enabled = TRUE;
  // ID_ITEM_SETTINGS is the document's own command, so this returns TRUE and sets enabled to FALSE
  // while nothing is selected; ID_POSITION_LOCK and 40001 are not handled here.
  EXPECT_TRUE(doc->OnUpdateCmdUi(ID_ITEM_SETTINGS, &enabled));
  EXPECT_FALSE(enabled);  // nothing selected
  EXPECT_FALSE(doc->OnUpdateCmdUi(ID_POSITION_LOCK, &enabled));
  EXPECT_FALSE(doc->OnCmdMsg(40001));  // no command of the document

  struct Case {
    int kind;
    BOOL enabled;
    size_t selectBoxes, popups;
  } cases[] = {{UI_SELECTBOX, TRUE, 1, 0}, {UI_RADIO, TRUE, 2, 0}, {UI_POPUP, TRUE, 2, 1}, {UI_BUTTON, FALSE, 2, 1}};
  for (const Case& c : cases) {
    // Emptying the list first leaves the new component as the only selected one.
    doc->m_pComponentList->DeleteAll();
    CUIComponent* component = AddComponent(*doc, c.kind);
    ASSERT_NE(component, nullptr) << c.kind;
    component->selected = 1;
    EXPECT_EQ(doc->OnUpdateItemSettings(), c.enabled) << c.kind;
    EXPECT_TRUE(doc->OnCmdMsg(ID_ITEM_SETTINGS));
    EXPECT_EQ(ui.selectBox.size(), c.selectBoxes) << c.kind;
    EXPECT_EQ(ui.popups.size(), c.popups) << c.kind;
  }
  EXPECT_EQ(ui.selectBox, (std::vector<int>{UI_SELECTBOX, UI_RADIO}));
}

TEST(ScreenDocument, TheOpenScreenIsFoundByItsSeqAndResolution) {
  RecordingDocumentUi ui;
  RecordingUi windows;
  RemoveAllDocTemplates();
  // Each OpenDocumentFile on this template makes a new CVerraneDoc, so first and second are two
  // distinct open documents.
  AddDocTemplate(std::make_unique<CDocTemplate>(130, [] { return std::make_unique<CVerraneDoc>(); }, nullptr));
  EXPECT_EQ(FindScreenDocument(5, 1001), nullptr);  // nothing open
  auto* first = static_cast<CVerraneDoc*>(GetFirstDocTemplate()->OpenDocumentFile());
  auto* second = static_cast<CVerraneDoc*>(GetFirstDocTemplate()->OpenDocumentFile());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->m_nUISeq = second->m_nUISeq = 5;
  first->m_nResolution = 1001;
  second->m_nResolution = 1002;
  // The panel's chosen row plays no part: the caller names the resolution.
  ui.selectedSeq = 5;
  ui.selectedResolution = 1002;
  EXPECT_EQ(FindScreenDocument(5, 1001), first);
  EXPECT_EQ(FindScreenDocument(5, 1002), second);
  EXPECT_EQ(FindScreenDocument(5, 1005), nullptr);  // the same screen at another resolution
  EXPECT_EQ(FindScreenDocument(6, 1001), nullptr);
  EXPECT_EQ(FindScreenDocument(-1, 1001), nullptr);
  // The template list is shared, so it is emptied again for the tests that follow.
  RemoveAllDocTemplates();
}

}  // namespace
