// The canvas grid fixture with what the tests of property changes add: the
// main frame's history, the canvas as the active one, rows added by hand
// as a builder adds them, and the user's edits.
#pragma once

#include <string>
#include <vector>

#include "appbase/LangString.h"
#include "canvas/view/PropertyRowNames.h"
#include "document/ActiveCanvas.h"
#include "document/HistoryModel.h"
#include "tests/canvas/CanvasGridFixture.h"

namespace propertytest {

inline std::wstring Row(UINT id) { return PropertyRowName(id); }

class PropertyChangesFixture : public CanvasGridTest {
 protected:
  void SetUp() override {
    CanvasGridTest::SetUp();
    SetHistoryDlg(&history);
    SetActiveCanvasSource([this] { return static_cast<ActiveCanvas*>(view); });
  }
  void TearDown() override {
    SetActiveCanvasSource(nullptr);
    SetHistoryDlg(nullptr);
    CanvasGridTest::TearDown();
  }

  CUIComponent* Add(int kind, const std::wstring& id, int x = 10, int y = 20) {
    CUIComponent* c = CreateComponent(kind, x, y, 480, 762);
    c->ID = id;
    doc->m_pComponentList->Add(c, TRUE);
    return c;
  }

  // Rows as a builder adds them, the canvas the owner last.
  void BeginRows() { ui.grid.InitProperty(); }
  void AddText(UINT id, const std::wstring& value) { AddText(Row(id), value); }
  void AddText(const std::wstring& name, const std::wstring& value) {
    ui.grid.AddPropertyDataForString(name, value, L"", TRUE);
  }
  void AddNumber(UINT id, int value) { ui.grid.AddPropertyDataForNumber(Row(id), value, L"", TRUE); }
  void AddColor(UINT id, COLORREF value) { ui.grid.AddPropertyDataForColor(Row(id), value, L"", TRUE); }
  void EndRows() { ui.grid.SetOwner(view); }
  // The screen's rows as the canvas builds them with nothing selected.
  void ShowScreenRows() {
    Select(nullptr);
    view->InitProperty();
  }

  // The user's edit of a row, as the wx grid stores and reports it.
  bool Edit(UINT id, const std::wstring& typed) { return rows.Edit(Row(id), typed); }
  pellora::ui::PropertyRow* Find(const std::wstring& name) { return ui.grid.FindPropertyByName(name); }
  // The component selected and the ID typed into its ID row.
  void Rename(CUIComponent* component, const std::wstring& id) {
    Select(component);
    BeginRows();
    AddText(property_rows::kId, component->ID);
    EndRows();
    ASSERT_TRUE(Edit(property_rows::kId, id));
    // A rename whose works may need the service waits for the grid's
    // notification to return.
    Deliver(WM_RENAME_COMPONENT);
    ASSERT_EQ(component->ID, id);
  }
  // Handles the posted messages of that kind as the window would, leaving
  // the others posted.
  void Deliver(UINT message) {
    for (auto it = window.posted.begin(); it != window.posted.end();) {
      if (*it != message) {
        ++it;
        continue;
      }
      window.posted.erase(it);
      view->OnMessage(message);
      it = window.posted.begin();
    }
  }

  std::vector<HistoryRecord> Records() {
    std::vector<HistoryRecord> all;
    for (int i = 0; i < history.m_listScreens.GetCount(); ++i)
      for (const HistoryRecord& r : history.m_listScreens.GetItemData(i)->records) all.push_back(r);
    return all;
  }
  int Posts(UINT message) const {
    int n = 0;
    for (UINT m : window.posted) n += m == message ? 1 : 0;
    return n;
  }
  // Undoes every group, newest first, as the main frame's undo does.
  void UndoAll() {
    while (history.m_nGroupCounter > 0) {
      history.UndoGroup(history.m_nGroupCounter);
      history.DiscardGroup(history.m_nGroupCounter);
      --history.m_nGroupCounter;
    }
  }

  HistoryDlg history;
};

}  // namespace propertytest
