// A canvas that owns the property grid, for the tests of property changes:
// an open screen document of app 7, its view with a recording window, the
// grid shown by a recording window, the history, and a user interface that
// hands out the grid and records what the canvas asks of the panes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "canvas/ActiveCanvas.h"
#include "canvas/GridSettings.h"
#include "canvas/HistoryDlg.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "panes/core/PropertyCtrl.h"
#include "server/DBManager.h"
#include "tests/support/RecordingPropertyWindow.h"
#include "tests/support/RecordingUi.h"

namespace propertytest {

struct PostingWindow : CanvasWindow {
  void Invalidate(bool) override { ++invalidates; }
  void SetScrollSizes(int, int) override {}
  pellora::gfx::Point GetScrollPosition() const override { return {}; }
  bool GetParentClientSize(int* w, int* h) const override {
    *w = 1000;
    *h = 700;
    return true;
  }
  void SetCursor(CanvasCursor) override {}
  void SetFocus() override {}
  pellora::gfx::Point ScreenToClient(pellora::gfx::Point p) const override { return p; }
  pellora::gfx::Point ClientToScreen(pellora::gfx::Point p) const override { return p; }
  bool TrackPopupMenu(const pellora::ui::Menu&, int, int) override { return true; }
  void PostMessage(UINT message) override { posted.push_back(message); }
  int invalidates = 0;
  std::vector<UINT> posted;
};

struct GridUi : RecordingUi {
  pellora::ui::PropertyGrid* GetPropertyGrid() override { return grid; }
  void AddImageResource() override { ++imageUploads; }
  void RenameProjectTreeScreen(int uiSeq, const std::wstring& name) override {
    renamed.push_back(std::to_wstring(uiSeq) + L":" + name);
  }
  bool PickComponentImages(int kind, int* first, int* second) override {
    pickedKinds.push_back(kind);
    picked.push_back({*first, *second});
    if (!pickAnswer) return false;
    *first = pickFirst;
    *second = pickSecond;
    return true;
  }
  pellora::ui::PropertyGrid* grid = nullptr;
  int imageUploads = 0;
  std::vector<std::wstring> renamed;
  bool pickAnswer = false;
  int pickFirst = -1, pickSecond = -1;
  std::vector<int> pickedKinds;
  std::vector<std::pair<int, int>> picked;
};

inline std::wstring Row(UINT id) { return PropertyRowName(id); }

class PropertyChangesFixture : public ::testing::Test {
 protected:
  static constexpr int kApp = 7;
  static constexpr int kVersion = 70;
  static constexpr int kScreen = 700;

  void SetUp() override {
    ui.grid = &grid;
    SetHistoryDlg(&history);
    docs = std::make_unique<CDocTemplate>(
        130, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); });
    doc = static_cast<CVerraneDoc*>(docs->OpenDocumentFile());
    doc->m_nProjectSeq = kApp;
    doc->m_nVersionSeq = kVersion;
    doc->m_nUISeq = kScreen;
    doc->m_strVersionName = L"1.0";
    doc->m_strScreenName = L"Main";
    view = static_cast<CVerraneView*>(doc->GetView());
    view->SetWindow(&window);
    SetActiveCanvasSource([this] { return static_cast<ActiveCanvas*>(view); });
  }
  void TearDown() override {
    SetActiveCanvasSource(nullptr);
    docs.reset();
    SetHistoryDlg(nullptr);
    g_GridSettings = GridSettings{};
    g_pDBManager->m_images.clear();
    g_pDBManager->m_videos.clear();
    g_pDBManager->m_tables.clear();
    g_pDBManager->m_uis.clear();
  }

  CUIComponent* Add(int kind, const std::wstring& id, int x = 10, int y = 20) {
    CUIComponent* c = CreateComponent(kind, x, y, 480, 762);
    c->ID = id;
    doc->m_pComponentList->Add(c, TRUE);
    return c;
  }
  void Select(CUIComponent* c) {
    for (CUIComponent* other : doc->m_pComponentList->components) other->selected = 0;
    if (c) c->selected = 1;
  }

  // Rows as a builder adds them, the canvas the owner last.
  void BeginRows() { grid.InitProperty(); }
  void AddText(UINT id, const std::wstring& value) { grid.AddPropertyDataForString(Row(id), value, L"", TRUE); }
  void AddText(const std::wstring& name, const std::wstring& value) {
    grid.AddPropertyDataForString(name, value, L"", TRUE);
  }
  void AddNumber(UINT id, int value) { grid.AddPropertyDataForNumber(Row(id), value, L"", TRUE); }
  void AddColor(UINT id, COLORREF value) { grid.AddPropertyDataForColor(Row(id), value, L"", TRUE); }
  void EndRows() { grid.SetOwner(view); }

  // The user's edit of a row, as the wx grid stores and reports it.
  bool Edit(UINT id, const std::wstring& typed) { return gridWindow.Edit(Row(id), typed); }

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

  GridUi ui;
  CPropertyCtrl grid;
  RecordingPropertyWindow gridWindow{grid};
  HistoryDlg history;
  PostingWindow window;
  std::unique_ptr<CDocTemplate> docs;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;
};

}  // namespace propertytest
