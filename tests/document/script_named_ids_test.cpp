// The IDs of a screen that its script cannot name, cells of Lists
// included, and the one message at open that lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appbase/CheckedFormat.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "document/ScriptNamedIds.h"
#include "tests/document/document_support.h"
#include "tests/support/RecordingUi.h"

namespace {

using namespace doctest;

// IDs are listed in list order, with a List's cells after the List and before later components; an
// empty ID is skipped, and "undefined" is listed beside IDs with a symbol, a full-width digit or
// an invisible character.
TEST(ScriptNamedIds, TheScreenListsEveryIdItsScriptCannotNameInItsOrder) {
  auto doc = NewScreenDocument();
  AddComponent(*doc, UI_BUTTON)->ID = L"Button1";
  AddComponent(*doc, UI_BUTTON)->ID = L"btn\u2605";
  CUIComponent* list = AddComponent(*doc, UI_LIST, 0, 200);
  list->ID = L"list1";
  for (const wchar_t* id : {L"cell1", L"\uFF11st", L"a\u200Bb"}) {
    CUIComponent* cell = CreateComponent(UI_LABEL, 5, 210, doc->m_nWidth, doc->m_nHeight);
    cell->ID = id;
    // The cells go into the List, not the top-level list, so the search must walk into the List to
    // find them.
    list->Add(cell, TRUE, doc->m_pComponentList);
    cell->parent = list;
  }
  list->hasChildren = 1;
  AddComponent(*doc, UI_LABEL)->ID = L"";  // nothing to show
  AddComponent(*doc, UI_LABEL)->ID = L"undefined";
  AddComponent(*doc, UI_LABEL)->ID = L"\uBC84\uD2BC1";

  EXPECT_EQ(FindIdsTheScriptCannotName(*doc->m_pComponentList),
            (std::vector<std::wstring>{L"btn\u2605", L"\uFF11st", L"a\u200Bb", L"undefined"}));

  RecordingUi ui;
  TellIdsTheScriptCannotName(*doc->m_pComponentList);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text,
            FormatLangString(9135, {std::wstring(L"btn\u2605\n\uFF11st\naU+200Bb\nundefined")}));
}

TEST(ScriptNamedIds, AScreenWhoseIdsTheScriptCanNameTellsNothing) {
  auto doc = NewScreenDocument();
  AddComponent(*doc, UI_BUTTON)->ID = L"Button1";
  AddComponent(*doc, UI_LABEL)->ID = L"\uBC84\uD2BC\uFF12";
  // A Hangul ID ending in a full-width digit is one the script can name, so no box is shown.
  RecordingUi ui;
  TellIdsTheScriptCannotName(*doc->m_pComponentList);
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
